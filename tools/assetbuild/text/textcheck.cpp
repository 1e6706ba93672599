/*
 * Finds the non-ASCII characters that game text uses and reports the ones missing from the font
 * table. literal_chars runs a small lexer over C++ source that skips comments, numbers and
 * identifiers, and passes each literal's body to collect; text_chars passes a whole file to
 * collect. check_against turns the resulting uses into "path:line: ..." messages and updates the
 * counters of a shared Report. check_tree gathers the files and checks sources before text files,
 * each group in sorted order, so the output is stable.
 */
#include "text/textcheck.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <unordered_set>

#include "common/files.h"
#include "platform/text.h"

namespace textcheck {

namespace fs = std::filesystem;

namespace {

// Bytes of 0x80 and above count as identifier bytes, so a UTF-8 identifier such as 位置 is skipped
// whole and never read as text.
bool is_ident(unsigned char c) {
    return std::isalnum(c) || c == '_' || c >= 0x80;
}

// Appends the non-ASCII characters of s[begin, end) with their line numbers (line counted from
// line_at_begin, advancing at each newline).
void collect(std::string_view s, std::size_t begin, std::size_t end, int line,
             std::vector<Use>& out) {
    std::size_t i = begin;
    while (i < end) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == '\n') {
            ++line;
            ++i;
            continue;
        }
        if (b < 0x80) {
            ++i;
            continue;
        }
        // A sequence is accepted only if its lead byte announces more than one byte, it fits
        // before end, and every following byte has the 10xxxxxx continuation form.
        std::size_t n = platform::utf8_length(b);
        // The i + n <= end test rejects a character cut off by the end of a literal or file.
        bool ok = n > 1 && i + n <= end;
        for (std::size_t k = 1; ok && k < n; ++k)
            ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok) {
            out.push_back({line, std::string(s.substr(i, n))});
            i += n;
        } else {
            // An invalid byte is recorded as U+FFFD in UTF-8, and only one byte is skipped, so
            // each stray byte becomes its own use.
            out.push_back({line, "\xEF\xBF\xBD"});
            ++i;
        }
    }
}

// A file's text; an unreadable file reads as empty.
std::string read_text(const fs::path& p) {
    return tool::read_file(p).value_or(std::string());
}

// Look-alikes that Shift-JIS files cannot hold, and the character to use instead.
const char* lookalike(char32_t cp) {
    // Any other code point returns nullptr, and check_against then appends no suggestion.
    switch (cp) {
        case 0x301C:
            return "～";
        case 0x2212:
            return "－";
        case 0x2014:
            return "―";
        case 0x2016:
            return "∥";
        case 0x00A2:
            return "￠";
        case 0x00A3:
            return "￡";
        case 0x00AC:
            return "￢";
        case 0xFF5F:
            return "（";
        default:
            return nullptr;
    }
}

bool readme_says_not_game_text(const fs::path& dir) {
    const fs::path readme = dir / "README.md";
    if (!fs::exists(readme)) return false;
    std::istringstream in(read_text(readme));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The marker may sit anywhere within a line; only the first matching line is needed.
        if (line.find("textcheck: not game text") != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Walks the source once, keeping line in step with every newline it passes. A skipped span's
// newlines are counted by count_lines, and the main loop counts the rest.
std::vector<Use> literal_chars(std::string_view s) {
    std::vector<Use> out;
    int line = 1;
    std::size_t i = 0;
    const std::size_t n = s.size();
    // count_lines advances the shared line counter over a span. For a literal it runs after
    // collect, because collect needs the line at the literal's start.
    auto count_lines = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (s[k] == '\n') ++line;
    };
    while (i < n) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '/') {
            // Line comment, continued by a backslash at the end of a line.
            std::size_t j = i + 2;
            while (j < n && !(s[j] == '\n' && s[j - 1] != '\\')) ++j;
            // The inner loop stops at a newline not preceded by a backslash, so "// 続く \\\n行"
            // stays one comment. The newlines continued inside it are counted here, and the final
            // newline is left to the main loop.
            count_lines(i, j);
            i = j;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            std::size_t j = s.find("*/", i + 2);
            // An unterminated block comment runs to the end of the source.
            j = j == std::string_view::npos ? n : j + 2;
            count_lines(i, j);
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                   (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            // A number, with its digit separators.
            std::size_t j = i + 1;
            // Identifier bytes cover hex digits and suffixes. A quote counts only when followed by
            // a letter or digit, so 1'000'000 is one token, and a sign right after e, E, p or P
            // stays in the exponent, as in 1e-5.
            while (j < n &&
                   (is_ident(static_cast<unsigned char>(s[j])) || s[j] == '.' ||
                    (s[j] == '\'' && j + 1 < n &&
                     std::isalnum(static_cast<unsigned char>(s[j + 1]))) ||
                    ((s[j] == '+' || s[j] == '-') &&
                     (s[j - 1] == 'e' || s[j - 1] == 'E' || s[j - 1] == 'p' || s[j - 1] == 'P'))))
                ++j;
            i = j;
        } else if (is_ident(static_cast<unsigned char>(c))) {
            std::size_t j = i;
            while (j < n && is_ident(static_cast<unsigned char>(s[j]))) ++j;
            const std::string_view word = s.substr(i, j - i);
            // A raw string needs one of these exact prefixes followed directly by a quote. A plain
            // u8 or L prefix ends the word here, and the next pass takes the quote as an ordinary
            // literal.
            const bool raw =
                (word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR") &&
                j < n && s[j] == '"';
            if (raw) {
                // R"delim( ... )delim"
                const std::size_t open = s.find('(', j + 1);
                // Without an opening parenthesis the rest of the source is dropped.
                if (open == std::string_view::npos) {
                    i = n;
                    continue;
                }
                // The terminator is a parenthesis, the delimiter and a quote, for example )x" for
                // R"x(. A )" inside the body therefore does not end the string.
                const std::string close = ")" + std::string(s.substr(j + 1, open - j - 1)) + "\"";
                std::size_t end = s.find(close, open + 1);
                if (end == std::string_view::npos) end = n;
                collect(s, open + 1, end, line, out);
                count_lines(j, std::min(n, end + close.size()));
                i = std::min(n, end + close.size());
            } else {
                i = j;  // identifiers (UTF-8 ones included) are not text; a prefix ends here
            }
        } else if (c == '"' || c == '\'') {
            // A backslash skips the following character, so \" does not close the literal.
            // Scanning also stops at a newline, so an unclosed literal ends on its own line.
            std::size_t j = i + 1;
            while (j < n && s[j] != c && s[j] != '\n') {
                if (s[j] == '\\' && j + 1 < n) ++j;
                ++j;
            }
            collect(s, i + 1, std::min(j, n), line, out);
            count_lines(i, std::min(j, n));
            // j + 1 steps over the closing quote.
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<Use> text_chars(std::string_view text) {
    std::vector<Use> out;
    collect(text, 0, text.size(), 1, out);
    return out;
}

namespace {

// Every call counts one file, even one with no uses, and every use is counted before any
// filtering.
void check_against(const std::vector<Use>& uses, const std::string& name,
                   const std::unordered_set<std::string>& present, Report& report) {
    ++report.files;
    for (const Use& u : uses) {
        ++report.uses;
        if (u.ch == "　") continue;  // the full-width space only advances the pen
        if (present.count(u.ch)) continue;
        const char32_t cp = platform::utf8_decode(u.ch);
        char code[16];
        // %04X pads to at least four hex digits: 0x2603 prints as U+2603, and 0xA2 as U+00A2.
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
        std::string msg = name + ":" + std::to_string(u.line) + ": the character '" + u.ch + "' (" +
                          code + ") is not in the font's character table";
        // For U+FFFD the whole message is replaced; lookalike has no entry for it, so nothing is
        // appended.
        if (cp == 0xFFFD)
            msg = name + ":" + std::to_string(u.line) + ": the text is not valid UTF-8";
        if (const char* alt = lookalike(cp)) msg += std::string("; use '") + alt + "' instead";
        report.errors.push_back(msg);
    }
}

// Lookups match whole UTF-8 character strings against the table's cells.
std::unordered_set<std::string> cell_set(const font::Table& table) {
    return {table.cells.begin(), table.cells.end()};
}

}  // namespace

void check_uses(const std::vector<Use>& uses, const std::string& name, const font::Table& table,
                Report& report) {
    // The cell set is rebuilt on every call; check_tree builds it once for all files.
    check_against(uses, name, cell_set(table), report);
}

Report check_tree(const fs::path& root, const fs::path& src, const fs::path& content,
                  const font::Table& table) {
    Report report;
    // Paths are made relative to root with forward slashes, so root/src/field/talk.cpp becomes
    // src/field/talk.cpp.
    auto rel = [&](const fs::path& p) { return fs::relative(p, root).generic_string(); };
    std::vector<fs::path> sources, texts;
    // A missing src or content folder contributes no files and causes no error.
    if (fs::exists(src)) {
        for (const auto& e : fs::recursive_directory_iterator(src)) {
            if (!e.is_regular_file()) continue;
            const auto ext = e.path().extension();
            if (ext == ".cpp" || ext == ".h") sources.push_back(e.path());
        }
    }
    if (fs::exists(content)) {
        // A folder whose README says so is skipped as the walk enters it; the walk never enters
        // the top folder, so its README is read here once.
        const bool top_not_text = readme_says_not_game_text(content);
        for (auto it = fs::recursive_directory_iterator(content);
             it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory()) {
                // disable_recursion_pending keeps the walk out of the marked folder and every
                // folder below it.
                if (readme_says_not_game_text(it->path())) it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || it->path().extension() != ".txt") continue;
            if (it.depth() == 0 && top_not_text) continue;
            std::string stem = it->path().stem().string();
            // The stem is upper-cased, so README.txt, readme.txt and Readme.txt are all skipped.
            std::transform(stem.begin(), stem.end(), stem.begin(),
                           [](unsigned char ch) { return std::toupper(ch); });
            if (stem == "README") continue;
            texts.push_back(it->path());
        }
    }
    // Sorting makes message order independent of the directory iteration order.
    std::sort(sources.begin(), sources.end());
    std::sort(texts.begin(), texts.end());
    // The cell set is built once and shared by every file checked below.
    const auto present = cell_set(table);
    for (const auto& p : sources)
        check_against(literal_chars(read_text(p)), rel(p), present, report);
    for (const auto& p : texts) check_against(text_chars(read_text(p)), rel(p), present, report);
    return report;
}

}  // namespace textcheck
