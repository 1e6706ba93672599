// textgen: turns the scenario text files into a C++ table compiled into the game.
//
//   textgen OUTPUT.cpp FILE...
//
// Each file is content/story/scenarioNN.txt for scenario NN (0..30). Lines are
// "<line number><TAB><text>"; lines starting with '#' and blank lines are skipped. A fault
// (a bad line number, a line given twice, a line too long for the message window) stops the build
// with the file and line named.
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
constexpr int kMaxVisible = 66;  // three rows of 22 cells

std::vector<std::string> chars(const std::string& s) {
    std::vector<std::string> out;
    platform::Utf8Walker walk(s);
    while (!walk.done()) out.emplace_back(walk.next());
    return out;
}

// Cells a line fills once its codes are taken out ("Ｐ00" counts as four, a name's length).
int visible_cells(const std::string& text) {
    const auto cs = chars(text);
    int n = 0;
    for (std::size_t i = 0; i < cs.size(); ++i) {
        const std::string& c = cs[i];
        if (c == "Ｃ" || c == "ｃ") {
            i += 1;
        } else if (c == "Ｓ" || c == "ｓ" || c == "Ｖ" || c == "ｖ") {
            i += 4;
        } else if (c == "Ｑ" || c == "ｑ" || c == "#") {
        } else if (c == "Ｐ" || c == "ｐ") {
            i += 2;
            n += 4;
        } else {
            ++n;
        }
    }
    return n;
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
            if (visible_cells(text) > kMaxVisible) {
                std::cerr << path << ":" << n << ": line " << line << " fills "
                          << visible_cells(text) << " cells; the window holds " << kMaxVisible
                          << "\n";
                ok = false;
            }
            if (!lines.emplace(std::make_pair(scenario, line), text).second) {
                std::cerr << path << ":" << n << ": line " << line << " is given twice\n";
                ok = false;
            }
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
