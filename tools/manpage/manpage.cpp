#include "manpage.h"

#include <cctype>
#include <sstream>
#include <vector>

namespace manpage {

namespace {

std::vector<std::string> lines_of(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

std::size_t indent_of(const std::string& line) {
    const std::size_t n = line.find_first_not_of(' ');
    return n == std::string::npos ? line.size() : n;
}

bool is_heading(const std::string& line) {
    return !line.empty() && line[0] != ' ' && line.back() == ':' &&
           line.find(": ") == std::string::npos;
}

std::string trim(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Text of a line: words that are options keep their hyphens as hyphens ("\-"), so the page
// shows them as they are typed; other hyphens are the writing's own.
std::string prose(const std::string& text) {
    std::string out, word;
    auto flush = [&] {
        if (word.starts_with("-")) {
            for (const char c : word)
                out += c == '-' ? std::string("\\-") : escape(std::string(1, c));
        } else {
            out += escape(word);
        }
        word.clear();
    };
    for (const char c : text) {
        if (c == ' ') {
            flush();
            out += ' ';
        } else {
            word += c;
        }
    }
    flush();
    if (out.starts_with(".") || out.starts_with("'")) out = "\\&" + out;
    return out;
}

// A list entry's term: its first word (an option, a variable) bold, the rest (placeholders such
// as DIR or N) italic.
std::string term(const std::string& text) {
    std::istringstream words(text);
    std::string word, out;
    while (words >> word) {
        out += out.empty() ? "\\fB" + prose(word) + "\\fR" : " \\fI" + prose(word) + "\\fR";
    }
    return out;
}

std::string upper(const std::string& s) {
    std::string out = s;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> from_help(std::string_view help, const Page& page, std::string* error) {
    const std::vector<std::string> lines = lines_of(help);
    std::size_t i = 0;
    while (i < lines.size() && trim(lines[i]).empty()) ++i;
    const std::string usage_prefix = "Usage: ";
    if (i == lines.size() || !lines[i].starts_with(usage_prefix)) {
        if (error) *error = "the help text does not start with \"Usage: \"";
        return std::nullopt;
    }
    std::ostringstream out;
    out << ".\\\" -*- coding: UTF-8 -*-\n"
        << ".\\\" Made from the text of " << page.name << " --help when the game was built.\n"
        << ".TH " << upper(page.name) << ' ' << page.section << " \"\" \"" << escape(page.version)
        << "\" \"" << escape(page.manual) << "\"\n"
        << ".SH NAME\n"
        << prose(page.name) << " \\- " << prose(page.summary) << '\n'
        << ".SH SYNOPSIS\n";
    {
        std::istringstream words(lines[i].substr(usage_prefix.size()));
        std::string word;
        bool first = true;
        while (words >> word) {
            if (first) {
                out << ".B " << escape(word) << '\n';
                first = false;
            } else if (word.starts_with("[") && word.ends_with("]")) {
                out << "[\\fI" << escape(word.substr(1, word.size() - 2)) << "\\fR]\n";
            } else {
                out << prose(word) << '\n';
            }
        }
    }
    ++i;

    // The paragraphs before the first heading describe the program.
    out << ".SH DESCRIPTION\n";
    bool in_list = false;   // the section's last line was an entry of a list
    bool new_para = false;  // a blank line since the last text: the next text starts a paragraph
    bool has_text = false;  // the section has text already
    for (; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (trim(line).empty()) {
            new_para = true;
            continue;
        }
        if (is_heading(line)) {
            if (!page.until.empty() && line == page.until) break;
            out << ".SH " << escape(upper(line.substr(0, line.size() - 1))) << '\n';
            in_list = false;
            new_para = false;
            has_text = false;
            continue;
        }
        const std::size_t indent = indent_of(line);
        const std::string body = line.substr(indent);
        const std::size_t gap = body.find("  ");
        if (indent > 0 && indent <= 2 && gap != std::string::npos) {
            // "  TERM   text": an entry of a list.
            out << ".TP\n"
                << term(body.substr(0, gap)) << '\n'
                << prose(trim(body.substr(gap))) << '\n';
            in_list = true;
        } else if (in_list && indent > 2 && !new_para) {
            out << prose(trim(body)) << '\n';  // the entry above goes on
        } else {
            if ((new_para && has_text) || in_list) out << ".PP\n";
            in_list = false;
            out << prose(trim(body)) << '\n';
        }
        new_para = false;
        has_text = true;
    }
    return out.str();
}

}  // namespace manpage
