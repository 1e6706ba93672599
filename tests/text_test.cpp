#include "gfx/text.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless.h"
#include "dialogue/dialogue.h"
#include "dialogue/messages.h"
#include "frame/tick.h"
#include "gfx/font.h"
#include "party/party.h"
#include "test_support.h"

namespace {

using platform::rgb;

// A game with a tiny bitmap font: every glyph is a white cell with a one-pixel black frame, so
// a drawn cell shows its colour inside and black at its edge.
class TextTest : public ::testing::Test {
  protected:
    TextTest() : game_(dir_.path()), g(game_.game) {
        gfx::fill_text_colours(g);
        std::string error;
        EXPECT_TRUE(gfx::parse_font_table("1,14\nあいうえお＠ＳＡＭＣＱ#ｓｖ\n", g, error))
            << error;
        constexpr int kWidth = 14 * 32;
        platform::Image sheet{kWidth, 32,
                              std::vector<std::uint32_t>(kWidth * 32, platform::kWhite)};
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (x % 32 == 0 || y == 0) {
                    sheet.pixels[static_cast<std::size_t>(y) * kWidth + x] = 0;
                }
            }
        }
        g.gfx.s.FTS.load_picture(sheet);
        g.gfx.text_names[0] = "ゆうき";
        target().clear();
    }
    platform::Surface& target() { return g.gfx.s.Buffer1; }
    std::uint32_t cell(int x, int y) { return target().pixel(x + 16, y + 16); }
    testing_support::TempDir dir_{"text"};
    app::HeadlessGame game_;
    Game& g;
};

TEST_F(TextTest, ColourCodesTakeOneCharacter) {
    // "Ｃ6" then three letters: all yellow.
    gfx::Fprces(g, 0, 0, "Ｃ6あいう", 8);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cell(32 * i, 0), rgb(255, 255, 0)) << i;
    // "Ｃ" followed by two letters: the first is taken as the digit (0, grey) and not drawn.
    target().clear();
    gfx::Fprces(g, 0, 0, "ＣあいＣ2う", 8);
    EXPECT_EQ(cell(0, 0), rgb(64, 64, 64));
    EXPECT_EQ(cell(32, 0), rgb(255, 0, 0));
    EXPECT_EQ(cell(64, 0), 0u);
    // Lower case works too; text starts white.
    target().clear();
    gfx::Fprces(g, 0, 0, "あｃ4い", 8);
    EXPECT_EQ(cell(0, 0), platform::kWhite);
    EXPECT_EQ(cell(32, 0), rgb(0, 255, 0));
}

TEST_F(TextTest, LinesBreakAtHashAndWrapAfterTwentyTwoCells) {
    gfx::Fprces(g, 64, 32, "あ#い", 8);
    EXPECT_EQ(cell(64, 32), platform::kWhite);
    EXPECT_EQ(cell(64, 64), platform::kWhite);
    EXPECT_EQ(cell(96, 32), 0u);

    // 30 glyphs from x 0: 22 on the first row, 8 on the second.
    target().clear();
    std::string text;
    for (int i = 0; i < 30; ++i) text += "う";
    gfx::Fprces(g, 0, 0, text, 8);
    EXPECT_EQ(cell(32 * 21, 0), platform::kWhite);
    EXPECT_EQ(cell(32 * 22, 0), 0u);
    EXPECT_EQ(cell(32 * 7, 32), platform::kWhite);
    EXPECT_EQ(cell(32 * 8, 32), 0u);

    // A space at x 704 is not wrapped; the glyph after it is.
    target().clear();
    text.clear();
    for (int i = 0; i < 22; ++i) text += "え";
    gfx::Fprces(g, 0, 0, text + "　お", 8);
    EXPECT_EQ(cell(0, 32), platform::kWhite);
    EXPECT_EQ(cell(32, 32), 0u);
}

TEST_F(TextTest, MissingCharacterIsARedSquare) {
    gfx::Fprces(g, 0, 0, "あ漢い", 8);
    EXPECT_EQ(cell(32, 0), rgb(255, 0, 0));
    EXPECT_EQ(target().pixel(32, 0), rgb(255, 0, 0));  // the whole cell, frame included
    EXPECT_EQ(cell(64, 0), platform::kWhite);
    EXPECT_EQ(target().pen_mode, platform::PenMode::Copy);
    gfx::Fprces(g, 0, 0, "漢", 8);
    EXPECT_EQ(target().pen_mode, platform::PenMode::Mask);
}

// The cells of "あいう" as the text renderer draws them now, with the frame of each cell.
std::vector<std::uint32_t> drawn(Game& g) {
    g.gfx.s.Buffer1.clear();
    gfx::Fprces(g, 0, 0, "あいう", 8);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 96; ++x) out.push_back(g.gfx.s.Buffer1.pixel(x, y));
    }
    return out;
}

TEST_F(TextTest, WithoutASystemFontTheBitmapFontDrawsNeverNothing) {
    const auto bitmap = drawn(g);
    for (const int choice : {1, 2}) {
        g.gfx.font_choice = choice;
        g.gfx.system_fonts = std::make_unique<gfx::SystemFonts>(
            std::array<std::string, 2>{"", (dir_.path() / "no-such-font.ttf").string()});
        EXPECT_EQ(drawn(g), bitmap) << "choice " << choice;
    }
}

TEST_F(TextTest, TheFontConfigurationFindsAJapaneseSystemFont) {
    const std::string gothic = gfx::system_font_file(0);
    const std::string mincho = gfx::system_font_file(1);
    if (gothic.empty() || mincho.empty()) GTEST_SKIP() << "no Japanese system font installed";
    EXPECT_TRUE(std::filesystem::is_regular_file(gothic)) << gothic;
    EXPECT_TRUE(std::filesystem::is_regular_file(mincho)) << mincho;
    const auto bitmap = drawn(g);
    g.gfx.font_choice = 1;
    g.gfx.system_fonts = std::make_unique<gfx::SystemFonts>();
    const auto system = drawn(g);
    EXPECT_NE(system, bitmap);
    // Every cell shows something: the glyph is drawn, not an empty cell.
    for (int c = 0; c < 3; ++c) {
        bool lit = false;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x)
                lit = lit || system[static_cast<std::size_t>(y * 96 + 32 * c + x)] != 0;
        }
        EXPECT_TRUE(lit) << "cell " << c;
    }
}

TEST_F(TextTest, ACharacterNoSystemFontHasComesFromTheBitmapFont) {
    std::string error;
    // A private-use character: in the game's own font, in no system font.
    ASSERT_TRUE(gfx::parse_font_table("1,6\nあいう\uE000お＠\n", g, error)) << error;
    if (gfx::system_font_file(0).empty()) GTEST_SKIP() << "no Japanese system font installed";
    gfx::Fprces(g, 0, 0, "\uE000", 8);
    const std::uint32_t bitmap = target().pixel(16, 16);
    ASSERT_EQ(bitmap, platform::kWhite);
    g.gfx.font_choice = 2;
    target().clear();
    gfx::Fprces(g, 0, 0, "\uE000", 8);
    EXPECT_EQ(target().pixel(16, 16), bitmap);
    EXPECT_EQ(target().pixel(0, 0), 0u);  // the bitmap glyph's frame
}

TEST_F(TextTest, OpeningQuoteHasItsOwnCell) {
    EXPECT_EQ(gfx::font_cell(g, "＠"), 5);
    EXPECT_EQ(gfx::font_cell(g, "“"), -1);
}

TEST_F(TextTest, NameCodesInsertTheHerosName) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Ｐ00：やあ", "ゆうき：やあ"},
        {"やあＰ0", "やあ"},
        {"Ｐab！", "ゆうき！"},
        {"ｐ00", "ゆうき"},
        {"Ｐ01と", "と"},
        {"なし", "なし"},
    };
    for (const Case& c : cases) EXPECT_EQ(gfx::キャラクター名変換(g, c.in), c.out) << c.in;
}

// Letters the name palette offers are codes of the renderer; a typed name shows them as typed.
TEST_F(TextTest, ANameIsDrawnAsTypedWhereverItAppears) {
    testing_support::sounds_heard(game_.audio);
    const std::string name = "ＳＡＭ#ＣｓＱｖ";  // eight letters, each of them a code
    g.gfx.text_names[0] = name;
    g.party.member_name[0] = name;
    // In a story line, through the name code.
    g.dialogue.scenario_text[2][3] = "Ｐ00あＳ0001い";
    g.frame.scene_step = 1;
    dialogue::Message(g, 3, 2);
    platform::Surface& window = g.gfx.s.msgbx;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(window.pixel(32 * i + 16, 16), platform::kWhite) << "cell " << i;
    }
    EXPECT_EQ(window.pixel(16, 32 + 16), 0u);  // no line break
    // The line's own code after the name still works: one sound, the line's, and "い" follows.
    EXPECT_EQ(window.pixel(32 * 9 + 16, 16), platform::kWhite);
    EXPECT_EQ(testing_support::sounds_heard(game_.audio).size(), 1u);
    // In the member picker, five cells wide.
    g.dialogue.select_context = 8;
    g.party.who_window = 0;
    g.party.who_cursor = 3;  // the highlight away from the hero's row
    party::member_picker_list(g);
    platform::Surface& picker = *g.gfx.s.surfaces[17];
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(picker.pixel(32 * i + 16, 16), platform::kWhite) << "picker cell " << i;
    }
    EXPECT_EQ(picker.pixel(16, 32 + 16), 0u);  // member 1's row stays as it was
    EXPECT_TRUE(testing_support::sounds_heard(game_.audio).empty());
    // The marks take no cell, and text without code letters is left as it is.
    EXPECT_EQ(gfx::literal_text("オト"), "オト");
    EXPECT_EQ(gfx::literal_text("Ｃ"), std::string(gfx::kLiteralMark) + "Ｃ");
}

TEST_F(TextTest, MessageShowsTheLineWithTheContinueMark) {
    g.dialogue.scenario_text[5][3] =
        "あいうえおあいうえおあいうえおあいうえおあい"
        "あいうえおあいうえおあいうえおあいうえおあい"
        "あいうえおあいうえおあいうえおあいうえおあい";
    g.frame.scene_step = 1;
    dialogue::メッセージウインドゥ出現(g);
    dialogue::Message(g, 3, 5);
    EXPECT_EQ(g.frame.scene_step, 2);
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    // Three full rows; the mark starts the fourth row and is missing from this font: red.
    EXPECT_EQ(g.gfx.s.msgbx.pixel(16, 96 + 16), rgb(255, 0, 0));
    // An empty line shows only the mark.
    dialogue::Message(g, 3, 6);
    EXPECT_EQ(g.dialogue.message_line, "Ｃ5↓");
    // Closing the window moves the scene on once and prepares the closing wipe.
    dialogue::メッセージウインドゥ消去(g);
    EXPECT_EQ(g.frame.scene_step, 4);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
    EXPECT_EQ(g.gfx.effect_kind, 2);
}

TEST_F(TextTest, TopBarRedrawsInPlace) {
    dialogue::文章表示上2(g, "あい");
    EXPECT_TRUE(g.gfx.s.Msgbx3.visible);
    const auto gen = g.gfx.s.Msgbx3.generation();
    dialogue::文章表示上2(g, "う");
    EXPECT_TRUE(g.gfx.s.Msgbx3.visible);
    EXPECT_GT(g.gfx.s.Msgbx3.generation(), gen);
    EXPECT_EQ(g.gfx.s.Msgbx3.pixel(48, 16), 0u);  // the old second character is gone
}

}  // namespace
