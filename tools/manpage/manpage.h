// The manual page of the game, made from the text of `felmora3 --help`: its usage line becomes
// the synopsis, its first paragraph the description, and every section under a heading line
// ("Options:") a section of the page; a line "  TERM   text" is an entry of a list, a line
// indented further goes on with the entry above.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace manpage {

struct Page {
    std::string name;     // the program, "felmora3"
    std::string section;  // "6", games
    std::string summary;  // the NAME line's text after the dash
    std::string version;  // "felmora3 1.0.0" in the footer
    std::string manual;   // the footer's middle, "Games"
    std::string until;    // a heading the page stops before ("" : none)
};

// The page in roff (man macros), or nothing with error set when the help text has no usage line.
std::optional<std::string> from_help(std::string_view help, const Page& page, std::string* error);

// Escapes text for roff: a backslash becomes "\e".
std::string escape(std::string_view text);

}  // namespace manpage
