// The font's character table: which character sits in which 32 x 32 cell of the font sheet.
//
// Order, for a player choosing a name on the palette of 22 x 10 cells a page: page 0 holds the
// kana as two syllabaries in columns (hiragana above, katakana below), page 1 starts with the
// full-width letters and digits, then come punctuation and symbols, then on a fresh page the
// kanji of both JIS levels and the vendor extension kanji, and last the half-width characters
// (ASCII and half-width katakana) so that strings like "10G" still find their glyphs.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace font {

constexpr int kPaletteCols = 22;
constexpr int kPaletteRows = 10;
constexpr int kPageCells = kPaletteCols * kPaletteRows;
constexpr int kTableCapacity = 10001;
constexpr std::string_view kBlank = "＊";      // a cell without a character
constexpr std::string_view kOpenQuote = "＠";  // the cell of the opening quotation mark

struct Table {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> cells;  // rows * cols entries, one UTF-8 character each

    int index_of(std::string_view ch) const;  // first cell holding ch, or -1
};

// Every character the table carries, in table order with "＊" for empty palette cells
// (before padding to whole sheet rows).
std::vector<std::string> table_order();

// The table laid out in sheet rows of cols cells, padded with "＊".
Table make_table(int cols);

// The text of "font\word_t." (UTF-8; the builder stores it as Shift-JIS): the row count and the
// column count on the first line, then one line per row.
std::string format_word_t(const Table& table);
// Reads that text back (UTF-8). A short row leaves its remaining entries empty.
std::optional<Table> parse_word_t(std::string_view text, std::string* error);

}  // namespace font
