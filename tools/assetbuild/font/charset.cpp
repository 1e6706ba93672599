#include "font/charset.h"

#include <set>
#include <sstream>

#include "platform/text.h"

namespace font {

namespace {

// Page 0: each string is one palette column read top to bottom (rows 0..4 hiragana, 5..9
// katakana); "＊" leaves a cell empty.
constexpr std::string_view kHiraganaColumns[kPaletteCols] = {
    "あいうえお", "かきくけこ", "さしすせそ", "たちつてと", "なにぬねの", "はひふへほ",
    "まみむめも", "や＊ゆ＊よ", "らりるれろ", "わゐ＊ゑを", "ん＊＊＊＊", "＊＊＊＊＊",
    "がぎぐげご", "ざじずぜぞ", "だぢづでど", "ばびぶべぼ", "ぱぴぷぺぽ", "＊＊＊＊＊",
    "ぁぃぅぇぉ", "っゃゅょゎ", "＊＊＊＊＊", "＊＊＊＊＊"};
constexpr std::string_view kKatakanaColumns[kPaletteCols] = {
    "アイウエオ", "カキクケコ", "サシスセソ", "タチツテト", "ナニヌネノ", "ハヒフヘホ",
    "マミムメモ", "ヤ＊ユ＊ヨ", "ラリルレロ", "ワヰ＊ヱヲ", "ンー＊＊＊", "＊＊＊＊＊",
    "ガギグゲゴ", "ザジズゼゾ", "ダヂヅデド", "バビブベボ", "パピプペポ", "＊＊＊＊＊",
    "ァィゥェォ", "ッャュョヮ", "ヴヵヶ＊＊", "＊＊＊＊＊"};

// Page 1 begins with letters and digits in four rows.
constexpr std::string_view kLetterRows[] = {
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭ＊０１２３４５６７", "ＮＯＰＱＲＳＴＵＶＷＸＹＺ＊８９＊＊＊＊＊＊",
    "ａｂｃｄｅｆｇｈｉｊｋｌｍ＊＊＊＊＊＊＊＊＊", "ｎｏｐｑｒｓｔｕｖｗｘｙｚ＊＊＊＊＊＊＊＊＊"};

// The symbols most used in names and lines come first; "＊" and "＠" are left out on purpose
// (the one marks empty cells, the other is the opening quote's cell, placed right after).
constexpr std::string_view kFirstSymbols =
    "、。・！？…‥「」『』（）【】～♪☆★○●◎◇◆□■△▲▽▼※♂♀＠“”‘’：；，．＋－×÷＝／＆％＃＄￥";

bool is_kanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// Every character of the Shift-JIS (CP932) double-byte area that is not a user-defined code,
// in code order, once each.
std::vector<std::string> double_byte_chars() {
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto lead_ok = [](int a) {
        return (a >= 0x81 && a <= 0x84) || (a >= 0x87 && a <= 0x9F) || (a >= 0xE0 && a <= 0xEA) ||
               (a >= 0xED && a <= 0xEE) || (a >= 0xFA && a <= 0xFC);
    };
    for (int a = 0x81; a <= 0xFC; ++a) {
        if (!lead_ok(a)) continue;
        for (int b = 0x40; b <= 0xFC; ++b) {
            if (b == 0x7F) continue;
            const std::string code{static_cast<char>(a), static_cast<char>(b)};
            auto utf8 = platform::sjis_to_utf8(code);
            if (!utf8 || utf8->empty() || platform::utf8_count(*utf8) != 1) continue;
            const char32_t cp = platform::utf8_decode(*utf8);
            if (cp >= 0xE000 && cp <= 0xF8FF) continue;  // user-defined area
            if (cp == 0x3000) continue;                  // the full-width space is not drawn
            if (seen.insert(*utf8).second) out.push_back(*utf8);
        }
    }
    return out;
}

void pad_to_row(std::vector<std::string>& v) {
    while (v.size() % kPaletteCols != 0) v.emplace_back(kBlank);
}
void pad_to_page(std::vector<std::string>& v) {
    while (v.size() % kPageCells != 0) v.emplace_back(kBlank);
}

}  // namespace

int Table::index_of(std::string_view ch) const {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == ch) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> table_order() {
    std::vector<std::string> out;
    std::set<std::string> used;
    // Layout strings may leave cells empty with "＊"; the sweeps over the whole character set
    // skip "＊" itself, whose glyph lives in the first empty cell.
    auto add = [&](std::string_view ch) {
        if (ch == kBlank) {
            out.emplace_back(kBlank);
            return;
        }
        if (used.insert(std::string(ch)).second) out.emplace_back(ch);
    };
    auto add_char = [&](std::string_view ch) {
        if (ch != kBlank) add(ch);
    };

    // Page 0: the kana palette, cell (row, col) = column string's character row.
    for (int half = 0; half < 2; ++half) {
        const auto& cols = half == 0 ? kHiraganaColumns : kKatakanaColumns;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < kPaletteCols; ++c)
                add(platform::utf8_chars(cols[c])[static_cast<std::size_t>(r)]);
    }
    // Kana the columns do not show (none in the standard set today) still get a cell.
    const auto all = double_byte_chars();
    for (const auto& ch : all) {
        const char32_t cp = platform::utf8_decode(ch);
        if ((cp >= 0x3041 && cp <= 0x3096) || (cp >= 0x30A1 && cp <= 0x30FA)) add_char(ch);
    }
    pad_to_page(out);

    // Letters and digits.
    for (auto row : kLetterRows)
        for (auto ch : platform::utf8_chars(row)) add(ch);
    for (const auto& ch : all) {
        const char32_t cp = platform::utf8_decode(ch);
        if ((cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A) ||
            (cp >= 0xFF41 && cp <= 0xFF5A))
            add_char(ch);
    }
    pad_to_row(out);

    // Punctuation and symbols.
    for (auto ch : platform::utf8_chars(kFirstSymbols)) add_char(ch);
    for (const auto& ch : all)
        if (!is_kanji(platform::utf8_decode(ch))) add_char(ch);
    pad_to_page(out);

    // Kanji: level 1, level 2 and the vendor kanji, in code order.
    for (const auto& ch : all)
        if (is_kanji(platform::utf8_decode(ch))) add_char(ch);
    pad_to_row(out);

    // Half-width characters.
    for (char c = 0x21; c < 0x7F; ++c) add_char(std::string(1, c));
    for (char32_t cp = 0xFF61; cp <= 0xFF9F; ++cp) add_char(platform::utf8_encode(cp));
    return out;
}

Table make_table(int cols) {
    Table t;
    t.cols = cols;
    t.cells = table_order();
    while (t.cells.size() % static_cast<std::size_t>(cols) != 0) t.cells.emplace_back(kBlank);
    t.rows = static_cast<int>(t.cells.size()) / cols;
    return t;
}

std::string format_word_t(const Table& table) {
    std::string out = std::to_string(table.rows) + "," + std::to_string(table.cols) + "\n";
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.cols; ++c)
            out += table.cells[static_cast<std::size_t>(r * table.cols + c)];
        out += "\n";
    }
    return out;
}

std::optional<Table> parse_word_t(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<Table> {
        if (error) *error = why;
        return std::nullopt;
    };
    std::vector<std::string> lines;
    {
        std::string cur;
        for (char ch : text) {
            if (ch == '\n') {
                if (!cur.empty() && cur.back() == '\r') cur.pop_back();
                lines.push_back(cur);
                cur.clear();
            } else {
                cur += ch;
            }
        }
        if (!cur.empty()) lines.push_back(cur);
    }
    // The two numbers, separated by a comma or a line break.
    std::vector<int> nums;
    std::size_t li = 0;
    for (; li < lines.size() && nums.size() < 2; ++li) {
        std::stringstream ss(lines[li]);
        std::string part;
        while (std::getline(ss, part, ',') && nums.size() < 2) {
            try {
                nums.push_back(std::stoi(part));
            } catch (...) {
                return fail("line " + std::to_string(li + 1) + ": not a number: '" + part + "'");
            }
        }
    }
    if (nums.size() < 2) return fail("the row and column counts are missing");
    Table t;
    t.rows = nums[0];
    t.cols = nums[1];
    if (t.rows <= 0 || t.cols <= 0 || static_cast<long>(t.rows) * t.cols > kTableCapacity)
        return fail("the table of " + std::to_string(t.rows) + " x " + std::to_string(t.cols) +
                    " does not fit the " + std::to_string(kTableCapacity) + " entries");
    t.cells.assign(static_cast<std::size_t>(t.rows) * t.cols, std::string());
    for (int r = 0; r < t.rows; ++r, ++li) {
        if (li >= lines.size()) return fail("row " + std::to_string(r) + " is missing");
        const auto chars = platform::utf8_chars(lines[li]);
        for (int c = 0; c < t.cols && c < static_cast<int>(chars.size()); ++c)
            t.cells[static_cast<std::size_t>(r * t.cols + c)] =
                std::string(chars[static_cast<std::size_t>(c)]);
    }
    return t;
}

}  // namespace font
