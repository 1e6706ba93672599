/*
 * Exercises the gfx composition routines on a headless game: number pieces cut from digit sheets,
 * damage numbers placed over combatants, screen wipes stepped one frame at a time, and the sprite
 * pass that draws party, command-button and projectile sheets into Buffer1. The fixture loads
 * synthetic sheets whose colours encode the digit, column or cell they came from, so one sampled
 * pixel tells which source cell was copied. ComposeTest fills the frame speed tables and loads the
 * number and miss sheets. SpriteTest adds a party sheet, a grey buffer2 background and button
 * pictures on top of that fixture.
 */
#include "gfx/compose.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/headless.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "gfx/numbers.h"
#include "test_support.h"

namespace {

using platform::Image;
using platform::rgb;

Image plain(int w, int h, std::uint32_t c) {
    // The size is widened to std::size_t before the multiply, so the product is computed in that
    // type rather than in int.
    return Image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, c)};
}

// Digit d of an image sheet is coloured (d + 1, 0, 0) all over; the mask digits are black.
Image digits(bool mask) {
    // Ten cells of 16×32 side by side: column x belongs to digit x / 16.
    Image img = plain(160, 32, 0);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 160; ++x) {
            // The red channel is d + 1 so digit 0 (red 1) differs from the black that marks a
            // blank cell.
            img.pixels[static_cast<std::size_t>(y) * 160 + x] = mask ? 0u : rgb(x / 16 + 1, 0, 0);
        }
    }
    return img;
}

class ComposeTest : public ::testing::Test {
  protected:
    // Members are built in declaration order, so dir_ already exists when game_ reads its path; g
    // is a reference into game_.
    ComposeTest() : game_(dir_.path()), g(game_.game) {
        frame::fill_speed_tables(g.frame);
        auto& s = g.gfx.s;
        s.numm.load_picture(digits(true));
        s.Numw.load_picture(digits(false));
        s.numG.load_picture(digits(false));
        // Miss sheets: a black mask and a picture of blue 99, the colour NegativeValueShowsMiss
        // looks for.
        s.missm.load_picture(plain(64, 32, 0));
        s.misss.load_picture(plain(64, 32, rgb(0, 0, 99)));
    }
    testing_support::TempDir dir_{"compose"};
    app::HeadlessGame game_;
    Game& g;
};

TEST_F(ComposeTest, NumberPiecesHoldUpToFourDigits) {
    struct Case {
        int value;
        std::vector<int> digits;  // expected digits from the left, then blank
    };
    const Case cases[] = {
        {0, {0}}, {7, {7}}, {1234, {1, 2, 3, 4}}, {12345, {1, 2, 3, 4}}, {90, {9, 0}}};
    for (const Case& c : cases) {
        // With slot 1 passed, the mask lands in numk[1] and the picture in numk[6], five slots
        // further on.
        gfx::nummk(g, c.value, 1);
        const auto& mask = g.gfx.s.numk[1];
        const auto& image = g.gfx.s.numk[6];
        for (int k = 0; k < 4; ++k) {
            // The centre of digit cell k, e.g. k = 2 samples x = 40, inside the 16-pixel cell
            // starting at 32.
            const int x = 16 * k + 8;
            if (k < static_cast<int>(c.digits.size())) {
                EXPECT_EQ(image.pixel(x, 10), rgb(c.digits[k] + 1, 0, 0))
                    << c.value << " digit " << k;
                EXPECT_EQ(mask.pixel(x, 10), 0u);
            } else {
                // Cells past the last digit: a black picture under a white mask.
                EXPECT_EQ(image.pixel(x, 10), 0u) << c.value << " blank " << k;
                EXPECT_EQ(mask.pixel(x, 10), platform::kWhite);
            }
        }
    }
}

TEST_F(ComposeTest, NegativeValueShowsMiss) {
    // With slot 2 the picture lands in numk[8]; a negative value fills it with the miss sheet's
    // blue.
    gfx::nummk3(g, -1, 2);
    EXPECT_EQ(g.gfx.s.numk[8].pixel(40, 10), rgb(0, 0, 99));
    gfx::nummk3(g, 5, 2);  // refilled completely
    EXPECT_EQ(g.gfx.s.numk[8].pixel(40, 10), 0u);
}

TEST_F(ComposeTest, NumbersSitOverTheirCombatantsAndStartBouncing) {
    // Enemy 0 stands at (100, 50) with size 3, for which the expected offset below it is 64: the
    // number at y 50 + 64 − 16 = 98 and the bounce floor at 114.
    g.battle.battle_positions[1][0] = {100, 50};
    g.battle.enemy_size[0] = 3;
    gfx::敵ダメージ数値セット(g, 12, 0, 0, 0, 0);
    EXPECT_EQ(g.battle.sprite_x[10], 100);
    EXPECT_EQ(g.battle.sprite_y[10], 50 + 64 - 16);
    EXPECT_EQ(g.battle.bounce_floor[0], 50 + 64);
    EXPECT_EQ(g.battle.bounce_count, 5);
    EXPECT_EQ(g.battle.anim_kind, 5);
    EXPECT_EQ(g.frame.game_mode, 9);
    // 数値出現 shows sprite slot 12 and 数値消去 hides it again.
    gfx::数値出現(g, 1, 0, 1, 0, 0);
    EXPECT_EQ(g.battle.sprite_visible[12], 1);
    gfx::数値消去(g);
    EXPECT_EQ(g.battle.sprite_visible[12], 0);
}

TEST_F(ComposeTest, WipesTakeTheirFrameCountsAtEachSpeed) {
    struct Case {
        int kind, speed, frames;
    };
    // Kinds 1 and 2 take 8 frames at speeds 0 and 1 and 55 at speed 2; kinds 3 and 4 take 16 and
    // 46.
    const Case cases[] = {{1, 0, 8},  {2, 1, 8},  {1, 2, 55}, {2, 2, 55},
                          {3, 1, 16}, {4, 0, 16}, {3, 2, 46}, {4, 2, 46}};
    for (const Case& c : cases) {
        g.frame.speed_setting = c.speed;
        gfx::画面エフェクト初期(g, c.kind);
        int frames = 0;
        // The cap of 200 stops a wipe that never clears effect_kind; such a case then reports 200
        // and fails.
        while (g.gfx.effect_kind != 0 && frames < 200) {
            gfx::画面エフェクト処理2(g);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << "kind " << c.kind << " speed " << c.speed;
    }
}

TEST_F(ComposeTest, WipeRevealsThroughARectangleAndADisc) {
    // A green buffer2 makes every revealed pixel of Form1 green and every hidden one black.
    g.gfx.s.buffer2.fill_box(0, 0, 800, 600, rgb(10, 200, 30));
    g.frame.speed_setting = 1;
    gfx::画面エフェクト初期(g, 1);
    for (int i = 0; i < 3; ++i) gfx::画面エフェクト処理2(g);  // half-height 105
    const auto& w = g.gfx.s.Form1;
    // The rectangle runs from 272 − p to 463 + p across and 272 ± p down, so with p = 105 the
    // centre and the corner (167, 167) are inside while one pixel further left or below is not.
    EXPECT_EQ(w.pixel(367, 272), rgb(10, 200, 30));
    EXPECT_EQ(w.pixel(272 - 105, 272 - 105), rgb(10, 200, 30));
    EXPECT_EQ(w.pixel(272 - 106, 272), 0u);
    EXPECT_EQ(w.pixel(367, 272 + 106), 0u);

    gfx::画面エフェクト初期(g, 4);
    for (int i = 0; i < 10; ++i) gfx::画面エフェクト処理2(g);  // radius 160
    // Against radius 160: (120, 120) from the centre is about 169.7 away and stays black, (100,
    // 100) is about 141.4 and shows.
    EXPECT_EQ(w.pixel(367 + 159, 272), rgb(10, 200, 30));
    EXPECT_EQ(w.pixel(367 + 161, 272), 0u);
    EXPECT_EQ(w.pixel(367 + 120, 272 + 120), 0u);
    EXPECT_EQ(w.pixel(367 + 100, 272 + 100), rgb(10, 200, 30));
}

// A wipe frame is, by definition, three whole-picture steps: the mask drawn over the view (black,
// then the shape in white), the picture combined with the mask into the composition buffer, and
// that buffer copied to the window. The frame, made in one pass, leaves the same pixels in all
// three, whatever lay in them before.
TEST_F(ComposeTest, AWipeFrameLeavesWhatItsThreeStepsWouldLeave) {
    auto& s = g.gfx.s;
    // Every pixel gets a different 24-bit value from its index, so any pixel copied from the wrong
    // place shows up as a mismatch.
    Image noise = plain(785, 587, 0);
    for (std::size_t i = 0; i < noise.pixels.size(); ++i)
        noise.pixels[i] = (i * 2654435761u) & 0xFFFFFF;
    s.buffer2.load_picture(noise);
    // The XOR gives efect contents that differ from buffer2 at every pixel.
    for (std::size_t i = 0; i < noise.pixels.size(); ++i) noise.pixels[i] ^= 0x5A5A5A;
    s.efect.load_picture(noise);  // the mask's columns past the view keep what they hold
    g.frame.speed_setting = 1;
    for (const int kind : {1, 2, 3, 4}) {
        gfx::画面エフェクト初期(g, kind);
        for (int frame = 0; frame < 20 && g.gfx.effect_kind != 0; ++frame) {
            // The three steps on copies, from the state before the frame.
            platform::Surface mask("mask", 785, 587), out("out", 785, 587), window("w", 731, 544);
            // The snapshots are taken before the real frame runs, so the expected result starts
            // from the same state.
            blit(mask, 0, 0, 785, 587, s.efect, 0, 0, platform::Rop::SrcCopy);
            blit(out, 0, 0, 785, 587, s.Buffer1, 0, 0, platform::Rop::SrcCopy);
            double p = g.gfx.effect_pos;
            // At speed 1 the position moves 35 a frame for the rectangle kinds and 30 for the disc
            // kinds; kinds 1 and 3 grow, 2 and 4 shrink.
            const double step = kind <= 2 ? 5.0 * 7 : 10.0 * 3;
            p += (kind == 1 || kind == 3) ? step : -step;
            mask.fill_box(0, 0, 735, 543, 0);
            // A shrinking wipe that has reached zero leaves the mask all black.
            if (!((kind == 2 || kind == 4) && p <= 0)) {
                if (kind <= 2) {
                    // std::nearbyint rounds in the current rounding mode before the edges are
                    // turned into ints.
                    const auto r = [](double v) { return static_cast<int>(std::nearbyint(v)); };
                    // The right and bottom edges are clamped to 735 and 543, the last column and
                    // row of the black fill.
                    mask.fill_box(r(272 - p), r(272 - p), std::min(735, r(463 + p)),
                                  std::min(543, r(272 + p)), platform::kWhite);
                } else {
                    mask.fill_colour = platform::kWhite;
                    mask.fill_style = platform::FillStyle::Solid;
                    // The disc is drawn on a separate view-sized surface and copied over, so it is
                    // cut off at the view's edge and the mask's further columns keep their noise.
                    platform::Surface view("view", 736, 544);
                    view.fill_colour = platform::kWhite;
                    view.fill_style = platform::FillStyle::Solid;
                    view.fill_circle(367, 272, p);
                    blit(mask, 0, 0, 736, 544, view, 0, 0, platform::Rop::SrcCopy);
                }
            }
            platform::copy_and(out, s.buffer2, mask, 800, 0, 576);
            blit(window, 0, 0, 800, 576, out, 0, 0, platform::Rop::SrcCopy);

            gfx::画面エフェクト処理2(g);
            auto same = [](const platform::Surface& a, const platform::Surface& b) {
                // std::equal reads b only as far as a's length.
                return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin());
            };
            ASSERT_TRUE(same(s.efect, mask)) << "kind " << kind << " frame " << frame;
            ASSERT_TRUE(same(s.Buffer1, out)) << "kind " << kind << " frame " << frame;
            ASSERT_TRUE(same(s.Form1, window)) << "kind " << kind << " frame " << frame;
        }
    }
}

TEST_F(ComposeTest, EffectWithNoWipeRunningMovesTheSceneOn) {
    // No wipe has been started, so effect_kind is still 0 when 画面エフェクト処理 runs.
    g.frame.scene_step = 3;
    g.frame.tick_interval = 1;
    gfx::画面エフェクト処理(g);
    EXPECT_EQ(g.frame.scene_step, 4);
    EXPECT_EQ(g.frame.tick_interval, 50);
}

class SpriteTest : public ComposeTest {
  protected:
    SpriteTest() {
        auto& s = g.gfx.s;
        // Party sheet 1: column c coloured (c, 1, row); mask black everywhere.
        Image sheet = plain(896, 192, 0);
        for (int y = 0; y < 192; ++y) {
            for (int x = 0; x < 896; ++x)
                sheet.pixels[static_cast<std::size_t>(y) * 896 + x] = rgb(x / 64, 1, y / 64);
        }
        s.good[1].load_picture(sheet);
        s.goodm[1].load_picture(plain(896, 64, 0));
        s.buffer2.fill_box(0, 0, 800, 600, rgb(5, 5, 5));
        s.buttons.load_picture(plain(256, 32, rgb(0, 0, 200)));
        // Sprite 1 sits at (100, 100), so at(130, 130) samples 30 pixels into whichever 64×64 cell
        // was drawn.
        g.battle.sprite_x[1] = 100;
        g.battle.sprite_y[1] = 100;
    }
    // Reads Buffer1, where スプライト composes before the window is presented.
    std::uint32_t at(int x, int y) { return g.gfx.s.Buffer1.pixel(x, y); }
};

TEST_F(SpriteTest, PartyColumnFollowsPoseAndCondition) {
    struct Case {
        int pose, condition, weapon;
        std::uint32_t colour;
    };
    // Traced from the colours: pose 0 gives column 0 and pose −1 column 1; pose 1 gives column 4
    // with weapon 3 and column 6 with weapon 11; condition 1 uses row 1 (column 7 with pose 2) and
    // condition 2 row 2 (column 9 with pose 4); conditions 3, 5 and 6 give columns 10, 11 and 13
    // on row 0.
    const Case cases[] = {
        {0, 0, 0, rgb(0, 1, 0)},  {-1, 0, 0, rgb(1, 1, 0)}, {1, 0, 3, rgb(4, 1, 0)},
        {1, 0, 11, rgb(6, 1, 0)}, {2, 1, 0, rgb(7, 1, 1)},  {4, 2, 0, rgb(9, 1, 2)},
        {0, 3, 0, rgb(10, 1, 0)}, {0, 5, 0, rgb(11, 1, 0)}, {0, 6, 0, rgb(13, 1, 0)},
    };
    g.battle.sprite_visible[1] = 1;
    for (const Case& c : cases) {
        g.battle.party_pose[0] = c.pose;
        g.party.condition[0] = c.condition;
        g.battle.party_weapon_pose[0] = c.weapon;
        gfx::スプライト(g);
        EXPECT_EQ(at(130, 130), c.colour) << "pose " << c.pose << " condition " << c.condition;
    }
}

TEST_F(SpriteTest, HiddenSlotsAreSkippedAndHoldFlagSkipsOneShowing) {
    g.battle.sprite_visible[1] = 0;
    gfx::スプライト(g);
    // A hidden slot leaves buffer2's grey showing through.
    EXPECT_EQ(at(130, 130), rgb(5, 5, 5));
    const auto gen = g.gfx.s.Form1.generation();
    g.battle.skip_present = 1;
    g.battle.sprite_visible[1] = 1;
    gfx::スプライト(g);
    // With skip_present set, Form1's generation stays the same and the flag is cleared, yet
    // Buffer1 still receives the sprite; the next call presents again.
    EXPECT_EQ(g.gfx.s.Form1.generation(), gen);
    EXPECT_EQ(g.battle.skip_present, 0);
    EXPECT_EQ(at(130, 130), rgb(0, 1, 0));
    gfx::スプライト(g);
    EXPECT_GT(g.gfx.s.Form1.generation(), gen);
}

TEST_F(SpriteTest, ChosenCommandButtonIsInvertedOverItsBox) {
    g.battle.sprite_visible[27] = 1;  // attack
    g.battle.sprite_x[27] = 200;
    g.battle.sprite_y[27] = 400;
    // battle_command 2 selects button slot 27 in this test.
    g.battle.battle_command = 2;
    gfx::スプライト(g);
    // The button picture's (0, 0, 200) inverted gives (255, 255, 55), and the grey 5 under the
    // rest of the box inverts to 250.
    EXPECT_EQ(at(200, 400), rgb(255, 255, 255 - 200));
    EXPECT_EQ(at(264, 432), rgb(250, 250, 250));  // the box's far corner is included
    // The box spans 200..264 and 400..432 inclusive, so one pixel beyond its far corner keeps the
    // grey.
    EXPECT_EQ(at(265, 433), rgb(5, 5, 5));
}

// Each projectile kind draws its own sheet; the shots run through frames, the others do not.
TEST_F(SpriteTest, ProjectileKindPicksItsSheetAndFrame) {
    auto& s = g.gfx.s;
    // Each sheet's cell c is coloured (sheet, c, 7); every mask is black.
    const auto sheet = [](int id) {
        // Nine 32-pixel cells in a row; cell c is x / 32.
        Image img = plain(288, 32, 0);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 288; ++x)
                img.pixels[static_cast<std::size_t>(y) * 288 + x] = rgb(id, x / 32, 7);
        }
        return img;
    };
    platform::Surface* pictures[] = {&s.blt1, &s.blt2,   &s.blt3,    &s.blt4,
                                     &s.blt5, &s.soundw, &s.soundw2, &s.things};
    for (int n = 0; n < 8; ++n) pictures[n]->load_picture(sheet(n + 1));
    for (platform::Surface* m :
         {&s.bltm1, &s.bltm2, &s.bltm3, &s.bltm4, &s.soundwt, &s.soundw2t, &s.thingst})
        m->load_picture(plain(288, 32, 0));
    struct Case {
        int kind;
        std::uint32_t colour;  // with bullet_frame 2
    };
    // Kinds 1 and 2 show cell 2 (bullet_frame) of blt1 and blt2; kinds 3 to 7 show cell 0 of the
    // third to eighth sheets, skipping blt5, which kind 15 uses at cell 2; kind 14 shows cell 7 of
    // things; kinds 0 and 16 draw nothing.
    const Case cases[] = {
        {1, rgb(1, 2, 7)},  {2, rgb(2, 2, 7)}, {3, rgb(3, 0, 7)},  {4, rgb(4, 0, 7)},
        {5, rgb(6, 0, 7)},  {6, rgb(7, 0, 7)}, {7, rgb(8, 0, 7)},  {14, rgb(8, 7, 7)},
        {15, rgb(5, 2, 7)}, {0, rgb(5, 5, 5)}, {16, rgb(5, 5, 5)},
    };
    // Slot 31 at (300, 200) is sampled at (310, 210), inside its first 32×32 cell.
    g.battle.sprite_visible[31] = 1;
    g.battle.sprite_x[31] = 300;
    g.battle.sprite_y[31] = 200;
    g.battle.bullet_frame = 2;
    for (const Case& c : cases) {
        g.battle.bullet_kind = c.kind;
        gfx::スプライト(g);
        EXPECT_EQ(at(310, 210), c.colour) << "kind " << c.kind;
    }
}

}  // namespace
