// textgen: turns the scenario text files into a C++ table compiled into the game.
//
//   textgen OUTPUT.cpp FILE...
//
// Each file is content/story/scenarioNN.txt for scenario NN (0..30). Lines are
// "<line number><TAB><text>"; lines starting with '#' and blank lines are skipped. A fault
// (an unreadable file, a bad line number, a line given twice, a line of more than 66 visible
// characters or one that needs more rows than the message window shows) stops the build with the
// file and line named.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/dialogue_state.h"
#include "platform/text.h"

namespace {

using dialogue::kScenarioCount;
using dialogue::kScenarioLines;
// The lower message window as the renderer draws into it: 32-pixel cells from x = 0; a glyph that
// would start past x = 672 goes to the next row (so 22 glyphs fill a row; a space only moves on
// and never wraps); "#" starts a new row. The window is 138 pixels high with a 2-pixel border, so
// 4 rows of 32 show whole.
constexpr int kCell = 32;
constexpr int kWrapX = 672;
constexpr int kWindowRows = (138 - 2 * 2) / kCell;
// A line holds at most this many visible characters (three rows of 22) once its codes are out.
constexpr int kMostVisible = 66;
// Shown with the continue mark, a cyan arrow, after its last character.
constexpr const char* kContinueMark = "Ｃ5↓";
// A name ("Ｐ00") is at most this many characters; the tokens start-up fills in are one each.
constexpr const char* kLongestName = "名名名名";
constexpr std::pair<const char*, const char*> kStartupTokens[] = {{"{money_mark}", "α"},
                                                                  {"{quote_close}", "”"}};

std::vector<std::string> chars(const std::string& s) {
    std::vector<std::string> out;
    platform::Utf8Walker walk(s);
    while (!walk.done()) out.emplace_back(walk.next());
    return out;
}

struct Fit {
    int rows = 0;     // rows filled in the message window, the continue mark included
    int visible = 0;  // characters drawn or spaced, the continue mark not counted
};

// How a line fills the message window, drawn as the renderer draws it: names and the tokens
// filled in at start-up put in, the control codes taken out, the continue mark added.
Fit fit_of(const std::string& text) {
    std::string line;
    const auto cs = chars(text);
    for (std::size_t i = 0; i < cs.size(); ++i) {
        if (cs[i] == "Ｐ" || cs[i] == "ｐ") {
            line += kLongestName;
            i += 2;
        } else {
            line += cs[i];
        }
    }
    for (const auto& [token, value] : kStartupTokens) {
        for (std::size_t at = line.find(token); at != std::string::npos;
             at = line.find(token, at + std::string_view(value).size())) {
            line.replace(at, std::string_view(token).size(), value);
        }
    }
    line += kContinueMark;
    const auto drawn = chars(line);
    int x = 0, row = 0;
    Fit fit;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::string& c = drawn[i];
        if (c == " " || c == "　") {
            x += kCell;
            ++fit.visible;
        } else if (c == "Ｃ" || c == "ｃ") {
            i += 1;
        } else if (c == "#") {
            ++row;
            x = 0;
        } else if (c == "Ｓ" || c == "ｓ" || c == "Ｖ" || c == "ｖ") {
            i += 4;
        } else if (c == "Ｑ" || c == "ｑ") {
        } else {
            if (x > kWrapX) {
                x = 0;
                ++row;
            }
            fit.rows = row + 1;
            ++fit.visible;
            x += kCell;
        }
    }
    fit.visible -= 1;  // the continue mark
    return fit;
}

std::string literal(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

int scenario_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    if (name.rfind("scenario", 0) != 0 || name.size() != 14 || name.substr(10) != ".txt") return -1;
    const std::string digits = name.substr(8, 2);
    if (digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9') return -1;
    return std::stoi(digits);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: textgen OUTPUT.cpp FILE...\n";
        return 2;
    }
    std::map<std::pair<int, int>, std::string> lines;
    bool ok = true;
    for (int a = 2; a < argc; ++a) {
        const std::string path = argv[a];
        const int scenario = scenario_of(path);
        if (scenario < 0 || scenario >= kScenarioCount) {
            std::cerr << path << ": not named scenarioNN.txt with NN from 00 to 30\n";
            ok = false;
            continue;
        }
        std::ifstream in(path);
        if (!in) {
            std::cerr << path << ": cannot be read\n";
            ok = false;
            continue;
        }
        std::string raw;
        int n = 0;
        while (std::getline(in, raw)) {
            ++n;
            if (!raw.empty() && raw.back() == '\r') raw.pop_back();
            if (raw.empty() || raw[0] == '#') continue;
            const std::size_t tab = raw.find('\t');
            const std::string number = raw.substr(0, tab);
            int line = -1;
            if (!number.empty() && number.find_first_not_of("0123456789") == std::string::npos &&
                number.size() <= 3) {
                line = std::stoi(number);
            }
            if (line < 0 || line >= kScenarioLines) {
                std::cerr << path << ":" << n
                          << ": a line starts with its number 0..200 and a tab\n";
                ok = false;
                continue;
            }
            const std::string text = tab == std::string::npos ? "" : raw.substr(tab + 1);
            const Fit fit = fit_of(text);
            if (fit.visible > kMostVisible) {
                std::cerr << path << ":" << n << ": line " << line << " has " << fit.visible
                          << " visible characters; a line holds " << kMostVisible << "\n";
                ok = false;
            }
            if (fit.rows > kWindowRows) {
                std::cerr << path << ":" << n << ": line " << line << " needs " << fit.rows
                          << " rows; the message window shows " << kWindowRows << "\n";
                ok = false;
            }
            if (!lines.emplace(std::make_pair(scenario, line), text).second) {
                std::cerr << path << ":" << n << ": line " << line << " is given twice\n";
                ok = false;
            }
        }
        if (in.bad()) {
            std::cerr << path << ": cannot be read past line " << n << "\n";
            ok = false;
        }
    }
    if (!ok) return 1;

    std::ostringstream out;
    out << "// Made by textgen from content/story; edit those files, not this one.\n"
        << "#include \"dialogue/scenario_data.h\"\n\nnamespace dialogue {\n\n"
        << "const ScenarioLine kStoryLines[] = {\n";
    for (const auto& [key, text] : lines) {
        out << "    {" << key.first << ", " << key.second << ", " << literal(text) << "},\n";
    }
    if (lines.empty()) out << "    {-1, -1, \"\"},\n";
    out << "};\nconst std::size_t kStoryLineCount = " << lines.size()
        << ";\n\n}  // namespace dialogue\n";

    // Only replace the output when it changes, so that nothing recompiles for nothing.
    const std::string text = out.str();
    {
        std::ifstream old(argv[1]);
        std::ostringstream was;
        was << old.rdbuf();
        if (old && was.str() == text) return 0;
    }
    std::ofstream file(argv[1]);
    file << text;
    return file ? 0 : 1;
}
