/*
 * Reads the character table file into font_chars. The first two numbers give rows and columns, and
 * each of the next rows lines is split into UTF-8 characters, filled row by row. font_index then
 * maps each decoded character to its cell. Any error becomes a GameError with the reason.
 * fill_text_colours sets the eight text colours separately.
 */
#include "gfx/font.h"

#include <charconv>
#include <vector>

#include "frame/game.h"
#include "platform/text.h"

namespace gfx {

namespace {

constexpr const char* kTableFile = "font\\word_t.";

// Reads list-input integers (separated by commas, spaces or line ends) from the lines; returns
// the index of the line after the one holding the last number read.
bool read_numbers(const std::vector<std::string_view>& lines, int count, std::vector<int>& out,
                  std::size_t& next_line) {
    std::size_t line = 0;
    // Numbers may span several lines. Once count is reached, the rest of that line is skipped, and
    // a token that does not parse fails the read.
    while (static_cast<int>(out.size()) < count && line < lines.size()) {
        std::string_view rest = lines[line];
        while (static_cast<int>(out.size()) < count) {
            while (!rest.empty() &&
                   (rest.front() == ' ' || rest.front() == ',' || rest.front() == '\t')) {
                rest.remove_prefix(1);
            }
            if (rest.empty()) break;
            int value = 0;
            const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
            if (ec != std::errc()) return false;
            out.push_back(value);
            rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        }
        ++line;
    }
    next_line = line;
    return static_cast<int>(out.size()) == count;
}

}  // namespace

void fill_text_colours(Game& g) {
    g.gfx.text_colours = {platform::rgb(64, 64, 64),  platform::rgb(0, 0, 255),
                          platform::rgb(255, 0, 0),   platform::rgb(255, 0, 255),
                          platform::rgb(0, 255, 0),   platform::rgb(0, 255, 255),
                          platform::rgb(255, 255, 0), platform::rgb(255, 255, 255)};
}

bool parse_font_table(std::string_view text, Game& g, std::string& error) {
    const auto lines = platform::split_lines(text);
    std::vector<int> dims;
    std::size_t line = 0;
    if (!read_numbers(lines, 2, dims, line)) {
        error = "the first line must hold the number of rows and of columns";
        return false;
    }
    const int rows = dims[0], cols = dims[1];
    // The product is taken as long long so a huge table cannot overflow before it is compared.
    // Example: 10 rows of 20 need 200 entries.
    if (rows <= 0 || cols <= 0 ||
        static_cast<long long>(rows) * cols > static_cast<long long>(g.gfx.font_chars.size())) {
        error = "a table of " + std::to_string(rows) + " rows and " + std::to_string(cols) +
                " columns does not fit the " + std::to_string(g.gfx.font_chars.size()) + " entries";
        return false;
    }
    if (lines.size() < line + static_cast<std::size_t>(rows)) {
        error = std::to_string(rows) + " rows promised, " + std::to_string(lines.size() - line) +
                " found";
        return false;
    }
    // Every check comes before this point, so a rejected table leaves the previous one intact.
    std::fill(g.gfx.font_chars.begin(), g.gfx.font_chars.end(), std::string());
    for (int r = 0; r < rows; ++r) {
        platform::Utf8Walker walk(lines[line + static_cast<std::size_t>(r)]);
        // A short line leaves its remaining cells empty, and characters past cols are ignored.
        for (int j = 0; j < cols && !walk.done(); ++j) {
            g.gfx.font_chars[static_cast<std::size_t>(r) * cols + j] = std::string(walk.next());
        }
    }
    g.gfx.font_rows = rows;
    g.gfx.font_cols = cols;
    g.gfx.font_index.clear();
    for (int k = 0; k < rows * cols; ++k) {
        const std::string& ch = g.gfx.font_chars[static_cast<std::size_t>(k)];
        if (!ch.empty())
            g.gfx.font_index.emplace(platform::utf8_decode(ch), k);  // the first cell wins
    }
    return true;
}

void read_font_table(Game& g) {
    const auto text = g.folder.read_text(kTableFile);
    if (!text) throw GameError("font/word_t: character table missing or not Shift-JIS text");
    std::string error;
    if (!parse_font_table(*text, g, error)) throw GameError("font/word_t: " + error);
}

}  // namespace gfx
