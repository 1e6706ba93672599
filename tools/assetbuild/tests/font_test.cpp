/*
 * Tests the font pieces: the character table's layout, coverage and Shift-JIS round trip, and
 * parsing of table text. It also tests the rendered glyph sheet, the glyph margins, and that
 * compact bitmaps decode to the pixels they were made from. The table tests build the table with
 * the build's own column count.
 */
#include <gtest/gtest.h>

#include <set>

#include "build.h"
#include "font/charset.h"
#include "font/fontsheet.h"
#include "kit/bmp.h"
#include "platform/image_io.h"
#include "platform/text.h"
#include "test_support.h"

namespace {

using assetbuild_test::kFonts;

TEST(CharacterTable, RoundTripsThroughShiftJis) {
    const font::Table t = font::make_table(assetbuild::kFontColumns);
    // The table is formatted, converted to Shift-JIS and back, and reparsed; rows, columns and
    // every cell must survive the trip.
    const auto sjis = platform::utf8_to_sjis(font::format_word_t(t));
    ASSERT_TRUE(sjis.has_value());
    const auto utf8 = platform::sjis_to_utf8(*sjis);
    ASSERT_TRUE(utf8.has_value());
    std::string error;
    const auto back = font::parse_word_t(*utf8, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->rows, t.rows);
    EXPECT_EQ(back->cols, t.cols);
    EXPECT_EQ(back->cells, t.cells);
}

TEST(CharacterTable, FitsAndCoversTheStandardCharacterSet) {
    const font::Table t = font::make_table(assetbuild::kFontColumns);
    EXPECT_LE(t.rows * t.cols, font::kTableCapacity);
    std::set<std::string> seen;
    for (const auto& c : t.cells) {
        // Blank cells may repeat, but any other character may appear only once.
        if (c == font::kBlank) continue;
        EXPECT_TRUE(seen.insert(c).second) << "twice: " << c;
    }
    // Every character of the JIS X 0208 rows (kana, symbols, letters, both kanji levels).
    int missing = 0;
    // Walks two-byte codes with lead bytes 0x81 to 0xEA, skipping 0x85 to 0x87 and 0xA0 to 0xDF,
    // and trail bytes 0x40 to 0xFC. Codes that fail to convert, or convert to the full-width space
    // or asterisk, are not counted.
    for (int a = 0x81; a <= 0xEA; ++a) {
        if (a > 0x84 && a < 0x88) continue;
        if (a > 0x9F && a < 0xE0) continue;
        for (int b = 0x40; b <= 0xFC; ++b) {
            const auto ch =
                platform::sjis_to_utf8(std::string{static_cast<char>(a), static_cast<char>(b)});
            if (!ch || ch->empty() || *ch == "　" || *ch == "＊") continue;
            if (!seen.count(*ch)) ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_GE(seen.size(), 6879u);
}

TEST(CharacterTable, PutsTheKanaFirstForTheNamePalette) {
    const font::Table t = font::make_table(assetbuild::kFontColumns);
    // Cells are addressed as 220 per page and 22 per row, so at(1, 0, 14) is cell 234. The kana
    // checks show the vowels running down a column, with the next consonant in the next column.
    auto at = [&](int page, int row, int col) {
        return t.cells[static_cast<std::size_t>(page * 220 + row * 22 + col)];
    };
    EXPECT_EQ(at(0, 0, 0), "あ");
    EXPECT_EQ(at(0, 4, 0), "お");
    EXPECT_EQ(at(0, 0, 1), "か");
    EXPECT_EQ(at(0, 5, 0), "ア");
    EXPECT_EQ(at(1, 0, 0), "Ａ");
    EXPECT_EQ(at(1, 0, 14), "０");
    EXPECT_GE(t.index_of("＠"), 220) << "with the symbols, after the letters";
    EXPECT_LT(t.index_of("＠"), 2 * 220);
    // Kanji start on a fresh page (the ditto kanji 仝 of the symbol rows leads them).
    EXPECT_EQ(t.index_of("仝") % 220, 0);
    EXPECT_EQ(t.index_of("亜"), t.index_of("仝") + 1);
    EXPECT_GT(t.index_of("A"), t.index_of("亜")) << "half-width characters come last";
}

TEST(CharacterTable, ParsingAShortRowLeavesTheRestEmpty) {
    std::string error;
    // "2,3" means 2 rows of 3, and a short row is padded with empty cells. A missing row, a header
    // without a column count, or a size beyond capacity fails.
    const auto t = font::parse_word_t("2,3\nあい\nかきく\n", &error);
    ASSERT_TRUE(t.has_value()) << error;
    EXPECT_EQ(t->cells, (std::vector<std::string>{"あ", "い", "", "か", "き", "く"}));
    EXPECT_FALSE(font::parse_word_t("2\n", &error).has_value());
    EXPECT_FALSE(font::parse_word_t("2,3\nあいう\n", &error).has_value()) << "a row is missing";
    EXPECT_FALSE(font::parse_word_t("200,200\n", &error).has_value())
        << "more than the table holds";
}

TEST(FontSheet, GlyphCellsArePureWhiteOnBlack) {
    font::Table t;
    t.rows = 1;
    t.cols = 8;
    // Cells 1 and 2 hold the full-width asterisk, and only the first of them is drawn. Cell 3
    // needs the fallback font, and cells 4 and 5 must render alike.
    t.cells = {"あ", "＊", "＊", "牙", "＠", "“", "g", "国"};
    font::SheetReport report;
    const platform::Image sheet = font::render_sheet(t, kFonts, &report);
    ASSERT_EQ(sheet.width, 256);
    ASSERT_EQ(sheet.height, 32);
    auto lit = [&](int cell) {
        int n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                n += sheet.pixels[static_cast<std::size_t>(y) * 256 + cell * 32 + x] != 0;
        return n;
    };
    // Every pixel must be exactly black or exactly white, with no values in between.
    for (auto p : sheet.pixels)
        ASSERT_TRUE(p == platform::kBlack || p == platform::kWhite) << std::hex << p;
    EXPECT_GT(lit(0), 40);
    EXPECT_GT(lit(1), 10) << "the first empty cell carries the asterisk";
    EXPECT_EQ(lit(2), 0) << "later empty cells stay blank";
    EXPECT_GT(lit(3), 40) << "a character the pixel font lacks comes from the fallback";
    EXPECT_EQ(report.from_fallback, std::vector<std::string>{"牙"});
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(sheet.pixels[static_cast<std::size_t>(y) * 256 + 4 * 32 + x],
                      sheet.pixels[static_cast<std::size_t>(y) * 256 + 5 * 32 + x])
                << "＠ is drawn as the opening quote";
}

TEST(FontSheet, LeavesAGapBetweenNeighbouringGlyphs) {
    font::GlyphSource src(kFonts, 32);
    font::Glyph g;
    for (char32_t cp : {U'あ', U'国', U'鬱', U'ー', U'■', U'W', U'g', U'牙'}) {
        ASSERT_TRUE(src.cell(cp, g));
        // Each flag stays true while its edge line of the 32 x 32 glyph is all off. A glyph passes
        // with one clear side horizontally and one vertically, so neighbouring glyphs never touch.
        bool left = true, right = true, top = true, bottom = true;
        for (int i = 0; i < 32; ++i) {
            left &= g.on[static_cast<std::size_t>(i) * 32] == 0;
            right &= g.on[static_cast<std::size_t>(i) * 32 + 31] == 0;
            top &= g.on[static_cast<std::size_t>(i)] == 0;
            bottom &= g.on[31 * 32 + static_cast<std::size_t>(i)] == 0;
        }
        EXPECT_TRUE(left || right) << "U+" << std::hex << static_cast<unsigned>(cp);
        EXPECT_TRUE(top || bottom) << "U+" << std::hex << static_cast<unsigned>(cp);
    }
}

struct BmpCase {
    const char* name;
    int colours;
};
// Lets the test output name a case by its name field.
void PrintTo(const BmpCase& c, std::ostream* os) {
    *os << c.name;
}

class CompactBitmap : public testing::TestWithParam<BmpCase> {};

TEST_P(CompactBitmap, DecodesToTheSamePixels) {
    platform::Image img;
    img.width = 37;  // odd widths exercise the row padding
    img.height = 5;
    for (int i = 0; i < img.width * img.height; ++i) {
        // k cycles through the colour count in steps of 7. With 2 colours each pixel is black or
        // white; otherwise the colour comes from k, and k >> 8 adds to blue past 255: k = 300
        // gives rgb(132, 220, 45).
        const int k = (i * 7) % GetParam().colours;
        img.pixels.push_back(GetParam().colours == 2
                                 ? (k ? platform::kWhite : 0u)
                                 : platform::rgb(k * 3 % 256, k * 5 % 256, k % 256 + (k >> 8)));
    }
    // Encoded with the compact encoder and read back with decode_bmp; the size and every pixel
    // must match.
    const std::string bytes = kit::encode_bmp_compact(img);
    std::string error;
    const auto back = platform::decode_bmp(bytes, &error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->width, img.width);
    EXPECT_EQ(back->height, img.height);
    EXPECT_EQ(back->pixels, img.pixels);
}

// The three cases use 2, 200 and 700 colours and are named by their name field.
INSTANTIATE_TEST_SUITE_P(Depths, CompactBitmap,
                         testing::Values(BmpCase{"one_bit", 2}, BmpCase{"eight_bit", 200},
                                         BmpCase{"true_colour", 700}),
                         [](const testing::TestParamInfo<BmpCase>& tp) {
                             return std::string(tp.param.name);
                         });

}  // namespace
