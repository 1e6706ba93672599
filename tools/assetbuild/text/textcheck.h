// The text check: every character the game can show must have a glyph in the font's character
// table. Game text is the string and character literals of the game's C++ sources (comments are
// skipped) and the text files of content/ (every *.txt except README files, and except folders
// whose README.md carries the line "textcheck: not game text").
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font/charset.h"

namespace textcheck {

struct Use {
    int line = 0;
    std::string ch;  // one UTF-8 character
};

// The non-ASCII characters inside the string and character literals of a C++ source, with their
// line numbers. Handles escapes, raw strings, prefixes, digit separators and both comment kinds.
std::vector<Use> literal_chars(std::string_view source);
// The non-ASCII characters of a text file. An invalid UTF-8 sequence is reported as a use of
// the replacement character U+FFFD.
std::vector<Use> text_chars(std::string_view text);

struct Report {
    std::vector<std::string> errors;  // "path:line: ..." one per missing character use
    int files = 0;
    int uses = 0;
};

// Checks one text against the table; name is used in the messages.
void check_uses(const std::vector<Use>& uses, const std::string& name, const font::Table& table,
                Report& report);

// Walks src (*.cpp, *.h) and content (*.txt) and checks everything. Paths in messages are
// relative to root.
Report check_tree(const std::filesystem::path& root, const std::filesystem::path& src,
                  const std::filesystem::path& content, const font::Table& table);

}  // namespace textcheck
