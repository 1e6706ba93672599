/*
 * Loads bitmap files from the game folder into surfaces, stopping the game with GameError on a
 * missing or bad file. It moves pictures between buffer2 (background), Buffer1 (composition) and
 * Form1 (window). スプライト rebuilds the battle picture each frame from buffer2, then draws every
 * sprite slot marked visible at sprite_x/sprite_y in a fixed order, so later layers cover earlier
 * ones. It then presents Buffer1 unless skip_present asks it to hold one frame.
 */
#include "gfx/compose.h"

#include <filesystem>
#include <string>
#include <utility>

#include "frame/game.h"
#include "platform/image_io.h"

namespace gfx {

using platform::Rop;

namespace {

// Where a picture file of the game folder lies; a missing one stops the game.
std::filesystem::path picture_file(const Game& g, std::string_view file) {
    const auto path = g.folder.resolve(file);
    std::error_code ec;
    // The error_code overload keeps is_regular_file from throwing, so an unresolved or unreadable
    // path becomes one GameError naming the file.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        throw GameError(std::string(file) + ": picture file missing or unreadable");
    }
    return *path;
}

}  // namespace

void load_picture(Game& g, platform::Surface& surface, std::string_view file) {
    std::string why;
    auto picture = platform::read_bmp(picture_file(g, file), &why);
    if (!picture) throw GameError(std::string(file) + ": not a readable bitmap (" + why + ")");
    surface.load_picture(picture->width, picture->height, std::move(picture->pixels));
}

void load_picture(Game& g, platform::PalettePicture& picture, std::string_view file) {
    std::string why;
    if (!picture.read_bmp(picture_file(g, file), why)) {
        throw GameError(std::string(file) + ": not a readable bitmap (" + why + ")");
    }
}

void 背景転送(Game& g) {
    blit(g.gfx.s.Buffer1, 0, 0, 800, 576, g.gfx.s.buffer2, 0, 0, Rop::SrcCopy);
}

void 画面描き換え(Game& g) {
    blit(g.gfx.s.Form1, 0, 0, 800, 576, g.gfx.s.Buffer1, 0, 0, Rop::SrcCopy);
}

void grpl(Game& g, std::string_view a) {
    load_picture(g, g.gfx.s.buffer2, a);
    g.frame.scene_step += 1;
}

void grpl2(Game& g, std::string_view a) {
    Surfaces& s = g.gfx.s;
    load_picture(g, s.buffer2, a);
    // Only the top 800 x 544 rows reach the window and Buffer1, and the rows below keep what they
    // held.
    blit(s.Form1, 0, 0, 800, 544, s.buffer2, 0, 0, Rop::SrcCopy);
    blit(s.Buffer1, 0, 0, 800, 544, s.buffer2, 0, 0, Rop::SrcCopy);
    g.frame.scene_step += 1;
}

namespace {

// A masked sprite: AND of the mask, then XOR of the image, both to (x, y) of Buffer1.
void masked(Game& g, int slot, int w, int h, const platform::Surface& mask, int mx, int my,
            const platform::Surface& image, int ix, int iy) {
    platform::Surface& b = g.gfx.s.Buffer1;
    const int x = g.battle.sprite_x[static_cast<std::size_t>(slot)];
    const int y = g.battle.sprite_y[static_cast<std::size_t>(slot)];
    // AND keeps the background where the mask is white and clears it where it is black. XOR then
    // lays the image over the cleared pixels, and black image pixels leave the background as it
    // is.
    blit(b, x, y, w, h, mask, mx, my, Rop::SrcAnd);
    blit(b, x, y, w, h, image, ix, iy, Rop::SrcInvert);
}

bool shown(const Game& g, int slot) {
    return g.battle.sprite_visible[static_cast<std::size_t>(slot)] != 0;
}

// The attack frame's column of a member's sheet, by member and weapon.
int attack_column(int member, int w) {
    switch (member) {
        case 0:
        case 1:
            // Example: member 0 with weapon 2 gives 64 * 3 = 192, and weapon 11 gives 384. Member
            // 2 with weapon 5 gives 64 * 3 = 192. Member 3 with weapon 7 gives 128.
            return w == 11 ? 384 : 64 * (1 + w);
        case 2:
            return (w == 0 || w == 1) ? 64 * (1 + w) : w == 12 ? 384 : 64 * (w - 2);
        default:
            return (w == 0 || w == 1) ? 64 * (1 + w) : w == 13 ? 384 : 64 * (w - 5);
    }
}

void draw_enemies(Game& g) {
    const battle::BattleState& b = g.battle;
    Surfaces& s = g.gfx.s;
    for (int n = 1; n <= 5; ++n) {
        // Enemies use slots 5..9 and index 0..4 of the enemy arrays, but 1..5 of the enemy sheets.
        const int slot = 4 + n;
        if (!shown(g, slot)) continue;
        const auto e = static_cast<std::size_t>(n - 1);
        // enemy_size counts 32-pixel units and the frame picks the column. Example: size 2, frame
        // 3 gives a 64 x 64 cell at x 192.
        const int size = 32 * b.enemy_size[e];
        masked(g, slot, size, size, s.enemym[static_cast<std::size_t>(n)], size * b.enemy_frame[e],
               0, s.enemy[static_cast<std::size_t>(n)], size * b.enemy_frame[e], 0);
        // Condition 4 adds the sleep overlay at 64 x 64, whatever the enemy's size.
        if (b.enemy_condition[e] == 4) masked(g, slot, 64, 64, s.sleepm, 0, 0, s.sleep, 0, 0);
    }
}

void draw_party(Game& g) {
    const battle::BattleState& b = g.battle;
    Surfaces& s = g.gfx.s;
    // Because x lives outside the loop, a member whose pose and condition set no column reuses the
    // x of the member drawn before it.
    int x = 0;  // a pose without a column keeps the previous member's
    for (int m = 0; m < 4; ++m) {
        const int slot = m + 1;
        if (!shown(g, slot)) continue;
        const auto mi = static_cast<std::size_t>(m);
        const int c = g.party.condition[mi];
        const int p = b.party_pose[mi];
        const int w = b.party_weapon_pose[mi];
        // Standing, hurt and in the three weaker conditions the pose picks the column and the
        // condition the row; the four worst conditions have a column of their own.
        constexpr int kPoseColumn[6] = {64, 0, -1, 448, 512, 576};  // by pose + 1; -1 attack
        constexpr int kConditionRow[3] = {0, 64, 128};
        constexpr int kConditionColumn[4] = {640, 768, 704, 832};  // conditions 3..6
        int y = 0;
        // Conditions 0..2 choose the row. Conditions 3..6 choose a column on row 0, and any other
        // condition leaves x unchanged on row 0.
        if (c >= 0 && c <= 2) {
            if (p + 1 >= 0 && p + 1 <= 5) {
                const int col = kPoseColumn[p + 1];
                x = col < 0 ? attack_column(m, w) : col;
            }
            y = kConditionRow[c];
        } else if (c >= 3 && c <= 6) {
            x = kConditionColumn[c - 3];
        }
        const auto n = static_cast<std::size_t>(m + 1);
        // Members 0 and 3 always draw from their good sheets. Members 1 and 2 with a larger pose
        // draw from their own sheets instead. Example: pose 7 gives x 64. Poses past 98 draw
        // nothing for them.
        if (m == 0 || m == 3 || (p + 1 >= 0 && p + 1 <= 5)) {
            masked(g, slot, 64, 64, s.goodm[n], x, 0, s.good[n], x, y);
        } else if (p + 1 >= 6 && p + 1 <= 99) {
            x = 64 * (p - 6);
            const platform::Surface& mask = m == 1 ? s.good2st : s.good3st;
            const platform::Surface& image = m == 1 ? s.good2s : s.good3s;
            masked(g, slot, 64, 64, mask, x, 0, image, x, 0);
        }
    }
}

void draw_effects(Game& g) {
    const battle::BattleState& b = g.battle;
    Surfaces& s = g.gfx.s;
    for (int n = 1; n <= 5; ++n) {
        const int slot = 14 + n;
        if (!shown(g, slot)) continue;
        // effect_picture is one value shared by all five slots 15..19. Each slot still draws from
        // its own sheet.
        const int k = b.effect_picture;
        const auto i = static_cast<std::size_t>(n);
        if (k >= 1 && k <= 9) {
            const int e = 32 * b.effect_size;
            masked(g, slot, e, e, s.paracm[i], 0, 0, s.parac[i], 0, 0);
        } else if (k == 10) {
            masked(g, slot, 64, 64, s.powerdownm, 0, 0, s.powerdown, 0, 0);
        } else if (k == 11) {
            masked(g, slot, 64, 64, s.confuset, 0, 0, s.confuse, 0, 0);
        }
    }
    for (int n = 1; n <= 5; ++n) {
        const int slot = 19 + n;
        if (!shown(g, slot)) continue;
        const int k = b.spell_effect_kind;
        if (k == 1) {
            // Kind 1 draws a single sound cell, at column 32, in slot 20 alone. Kind 2 takes a
            // frame per slot from item_frame.
            if (slot == 20) masked(g, slot, 32, 32, s.soundwt, 32, 0, s.soundw, 32, 0);
        } else if (k == 2) {
            const int f = 32 * b.item_frame[static_cast<std::size_t>(n - 1)];
            masked(g, slot, 32, 32, s.thingst, f, 0, s.things, f, 0);
        } else {
            const auto i = static_cast<std::size_t>(n);
            masked(g, slot, 64, 32, s.magicm[i], 0, 0, s.magic[i], 0, 0);
        }
    }
}

// The projectiles by bullet_kind: mask and picture, and whether the picture runs through frames.
struct Projectile {
    int kind;
    platform::Surface Surfaces::*mask;
    platform::Surface Surfaces::*picture;
    bool animated;
};
// The first entry whose kind matches is drawn, and an unlisted kind draws nothing. Kind 15 reuses
// the bltm1 mask with blt5. Animated entries pick the column as 32 * bullet_frame.
constexpr Projectile kProjectiles[] = {
    {1, &Surfaces::bltm1, &Surfaces::blt1, true},
    {2, &Surfaces::bltm2, &Surfaces::blt2, true},
    {3, &Surfaces::bltm3, &Surfaces::blt3, false},
    {4, &Surfaces::bltm4, &Surfaces::blt4, false},
    {5, &Surfaces::soundwt, &Surfaces::soundw, false},
    {6, &Surfaces::soundw2t, &Surfaces::soundw2, false},
    {15, &Surfaces::bltm1, &Surfaces::blt5, true},
};

void draw_projectile(Game& g) {
    const battle::BattleState& b = g.battle;
    Surfaces& s = g.gfx.s;
    if (!shown(g, 31)) return;
    const int k = b.bullet_kind;
    // Example: kind 9 gives cell x = 32 * 2 = 64.
    if (k >= 7 && k <= 14) {  // the thrown things, one cell each
        masked(g, 31, 32, 32, s.thingst, 32 * (k - 7), 0, s.things, 32 * (k - 7), 0);
        return;
    }
    for (const Projectile& p : kProjectiles) {
        if (p.kind != k) continue;
        const int f = p.animated ? 32 * b.bullet_frame : 0;
        masked(g, 31, 32, 32, s.*p.mask, f, 0, s.*p.picture, f, 0);
        return;
    }
}

void draw_commands(Game& g) {
    const battle::BattleState& b = g.battle;
    Surfaces& s = g.gfx.s;
    // kButtonX maps slots 26..29 to button columns on the buttons sheet.
    constexpr int kButtonX[4] = {64, 0, 192, 128};  // item, attack, escape, magic
    for (int n = 0; n < 4; ++n) {
        const int slot = 26 + n;
        if (!shown(g, slot)) continue;
        const auto i = static_cast<std::size_t>(slot);
        blit(s.Buffer1, b.sprite_x[i], b.sprite_y[i], 64, 32, s.buttons, kButtonX[n], 0,
             Rop::SrcCopy);
        if (b.battle_command == n + 1) {
            // A white XOR fill inverts the 64 x 32 button to highlight the chosen command. The pen
            // goes back to Copy so later drawing is not XORed.
            s.Buffer1.pen_mode = platform::PenMode::Xor;
            s.Buffer1.pen_colour = platform::kWhite;
            s.Buffer1.fill_box(b.sprite_x[i], b.sprite_y[i], b.sprite_x[i] + 64,
                               b.sprite_y[i] + 32);
            s.Buffer1.pen_mode = platform::PenMode::Copy;
        }
    }
}

}  // namespace

void スプライト(Game& g) {
    Surfaces& s = g.gfx.s;
    背景転送(g);
    draw_enemies(g);
    draw_party(g);
    draw_effects(g);
    draw_projectile(g);
    // Slot 25 holds the cursor, slot 30 the item icon and slots 10..14 the numbers. Each number
    // uses numk[n] as its mask and numk[n + 5] as its picture.
    if (shown(g, 25)) masked(g, 25, 32, 32, s.cursolem, 0, 0, s.cursole, 0, 0);
    draw_commands(g);
    if (shown(g, 30)) {
        const int icon = 32 * g.battle.item_icon;
        masked(g, 30, 32, 32, s.itmthm, icon, 0, s.itmth, icon, 0);
    }
    for (int n = 1; n <= 5; ++n) {
        if (shown(g, 9 + n)) {
            const auto i = static_cast<std::size_t>(n);
            masked(g, 9 + n, 64, 32, s.numk[i], 0, 0, s.numk[i + 5], 0, 0);
        }
    }
    if (g.battle.skip_present == 0) {
        画面描き換え(g);
    } else {
        // A skip holds only one showing, because the flag is cleared here.
        g.battle.skip_present = 0;
    }
}

}  // namespace gfx
