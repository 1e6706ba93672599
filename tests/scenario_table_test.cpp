// The story's text files against the scenario plan (docs/scenarios.md): which line numbers each
// scenario fills, the exact words of the lines the game's rules address by number, and no line
// shared by two different places unless the plan says so. Lengths and the font are checked by the
// build (textgen and the asset builder's text check).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Range {
    int first;
    int last;
};

// The line numbers each scenario fills, from the plan's overview table.
std::vector<Range> planned_ranges(int scenario) {
    auto blocks = [](int count, int step, int size) {
        std::vector<Range> out;
        for (int b = 0; b < count; ++b) out.push_back({b * step, b * step + size - 1});
        return out;
    };
    static const int kLast[] = {26, 79, 36, 14, 36, 54, 23, 89, 27, 37, 39, 79, 194, 83,
                                59, 32, 54, 3,  23, 85, 29, 35, 13, 69, 59, -1, 149};
    switch (scenario) {
        case 25:
            return {{0, 29}, {40, 69}, {80, 119}};
        case 27:
            return blocks(10, 20, 17);
        case 28:
            return blocks(4, 40, 35);
        case 29:
            return {{76, 76}, {91, 101}, {126, 136}, {160, 162}};
        case 30:
            return {{0, 16}, {20, 36}, {40, 56}, {100, 139}};
        default:
            return {{0, kLast[scenario]}};
    }
}

using Key = std::pair<int, int>;  // scenario, line

fs::path story_dir() {
    return fs::path(FELMORA_SOURCE_DIR) / "content" / "story";
}

std::string file_name(int scenario) {
    char name[32];
    std::snprintf(name, sizeof name, "scenario%02d.txt", scenario);
    return name;
}

// One scenario file as line number -> text; nothing when the file is not there yet.
std::optional<std::map<int, std::string>> read_scenario(int scenario) {
    std::ifstream in(story_dir() / file_name(scenario));
    if (!in) return std::nullopt;
    std::map<int, std::string> lines;
    std::string row;
    while (std::getline(in, row)) {
        if (row.empty() || row[0] == '#') continue;
        const auto tab = row.find('\t');
        if (tab == std::string::npos) continue;  // textgen names such a row at build time
        lines[std::stoi(row.substr(0, tab))] = row.substr(tab + 1);
    }
    return lines;
}

std::map<int, std::map<int, std::string>> all_written() {
    std::map<int, std::map<int, std::string>> out;
    for (int s = 0; s <= 30; ++s) {
        if (auto lines = read_scenario(s)) out[s] = std::move(*lines);
    }
    return out;
}

// The start-up tokens as the game fills them in, so stored lines compare with the plan's words.
std::string as_shown(std::string text) {
    for (const auto& [token, value] :
         {std::pair<std::string, std::string>{"{money_mark}", "α"}, {"{quote_close}", "”"}}) {
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token))
            text.replace(at, token.size(), value);
    }
    return text;
}

TEST(ScenarioTable, EveryScenarioFillsExactlyThePlannedLines) {
    const auto written = all_written();
    for (int s = 0; s <= 30; ++s) EXPECT_TRUE(written.count(s)) << file_name(s) << " is missing";
    for (const auto& [scenario, lines] : written) {
        const auto ranges = planned_ranges(scenario);
        std::set<int> planned;
        for (const auto& r : ranges)
            for (int n = r.first; n <= r.last; ++n) planned.insert(n);
        for (const auto& [n, text] : lines) {
            EXPECT_TRUE(planned.count(n))
                << file_name(scenario) << ": line " << n << " is not planned";
            EXPECT_FALSE(text.empty()) << file_name(scenario) << ": line " << n << " is empty";
        }
        for (int n : planned) {
            EXPECT_TRUE(lines.count(n))
                << file_name(scenario) << ": planned line " << n << " is missing";
        }
    }
}

TEST(ScenarioTable, FixedLinesHaveThePlansWords) {
    std::ifstream plan(fs::path(FELMORA_SOURCE_DIR) / "docs" / "scenarios.md");
    ASSERT_TRUE(plan) << "docs/scenarios.md cannot be read";
    const auto written = all_written();
    const std::regex fixed(R"(^S(\d+)-L(\d+)(\[bar\])? \| (.*)$)");
    std::string row;
    int checked = 0;
    while (std::getline(plan, row)) {
        std::smatch m;
        if (!std::regex_match(row, m, fixed)) continue;
        const int scenario = std::stoi(m[1]);
        const int n = std::stoi(m[2]);
        const auto file = written.find(scenario);
        if (file == written.end()) continue;  // the test above names a missing file
        const auto line = file->second.find(n);
        ASSERT_NE(line, file->second.end()) << file_name(scenario) << ": line " << n;
        EXPECT_EQ(as_shown(line->second), m[4].str()) << file_name(scenario) << ": line " << n;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no fixed line of the plan was recognised";
}

// A code letter takes the characters after it as its argument, so one used as an ordinary letter
// ("ＣＯＭＥ") silently eats the next character; the build cannot tell, so it is checked here.
TEST(ScenarioTable, CodeLettersAppearOnlyAsCodes) {
    const std::regex codes("(Ｃ|ｃ)[0-9]|(Ｓ|ｓ|Ｖ|ｖ)[0-9]{4}|(Ｐ|ｐ)[0-9]{2}|Ｑ|ｑ");
    const std::regex letter("Ｃ|ｃ|Ｓ|ｓ|Ｖ|ｖ|Ｐ|ｐ|Ｑ|ｑ");
    for (const auto& [scenario, lines] : all_written()) {
        for (const auto& [n, text] : lines) {
            const std::string rest = std::regex_replace(text, codes, "");
            EXPECT_FALSE(std::regex_search(rest, letter))
                << file_name(scenario) << ": line " << n << " uses a code letter as text: " << text;
        }
    }
}

TEST(ScenarioTable, NoTwoPlacesShareALineUnlessPlanned) {
    // The weapon shops' greeting stands twice on purpose (scenario 2 line 36, scenario 4 line 12).
    const std::set<std::set<Key>> allowed = {{{2, 36}, {4, 12}}};
    std::map<std::string, std::set<Key>> by_text;
    for (const auto& [scenario, lines] : all_written())
        for (const auto& [n, text] : lines) by_text[text].insert({scenario, n});
    for (const auto& [text, keys] : by_text) {
        if (keys.size() < 2 || allowed.count(keys)) continue;
        std::ostringstream where;
        for (const auto& [s, n] : keys) where << " " << s << ":" << n;
        ADD_FAILURE() << "the same line stands at" << where.str() << ": " << text;
    }
}

}  // namespace
