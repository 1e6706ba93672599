/*
 * Runs gfx::parse_font_table on a headless game and reads back font_rows, font_cols and
 * font_chars. The table's size comes first, either as "rows,cols" on one line or as two lines, and
 * each later line is one row of full-width characters. The first test checks where characters
 * land; the second feeds tables that must be refused and looks for a phrase in the error text.
 */
#include <gtest/gtest.h>

#include "app/headless.h"
#include "gfx/font.h"
#include "test_support.h"

namespace {

TEST(FontTable, ReadsRowsOfCharacters) {
    testing_support::TempDir dir("font");
    app::HeadlessGame game(dir.path());
    std::string error;
    // Dimensions split over two lines; a short row leaves the rest of its row empty.
    ASSERT_TRUE(gfx::parse_font_table("2\r\n3\r\nあい＠\r\nＡ\r\n", game.game, error)) << error;
    // A reference, so it also shows the second parse's table; entries are row-major, so with 3
    // columns "Ａ", the first character of row 1, lands at index 1 * 3 + 0 = 3.
    const auto& chars = game.game.gfx.font_chars;
    EXPECT_EQ(game.game.gfx.font_rows, 2);
    EXPECT_EQ(game.game.gfx.font_cols, 3);
    EXPECT_EQ(chars[2], "＠");
    EXPECT_EQ(chars[3], "Ａ");
    EXPECT_EQ(chars[4], "");
    // A row longer than the columns: the rest is ignored.
    ASSERT_TRUE(gfx::parse_font_table("1,2\nかきく\n", game.game, error)) << error;
    EXPECT_EQ(chars[1], "き");
    // Index 2 held "＠" from the first table and now reads empty.
    EXPECT_EQ(chars[2], "");
}

TEST(FontTable, RefusesTablesThatCannotBeRead) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Both an unreadable size and a size of zero rows are refused.
    const Case cases[] = {
        {"", "rows and of columns"},
        {"x,3\n", "rows and of columns"},
        {"101,100\n", "does not fit"},
        {"0,5\n", "does not fit"},
        {"3,2\nあい\nうえ\n", "3 rows promised, 2 found"},
    };
    testing_support::TempDir dir("font");
    app::HeadlessGame game(dir.path());
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(gfx::parse_font_table(c.text, game.game, error)) << c.text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
