// The layers hold: every #include "folder/..." in src/ names a folder that the table in
// docs/ARCHITECTURE.md allows its folder to include, the table allows nothing the code does not
// do, and the table has no circle of more than two folders, with the platform and the frame in
// none at all.
//
// A folder's plain state headers (*_state.h), which the game object gathers, may be included
// from anywhere and are not counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Table = std::map<std::string, std::set<std::string>>;

// The repository root, passed in by the build as a macro; the sources under src/ and
// docs/ARCHITECTURE.md are both found from it.
const fs::path kSource = FELMORA_SOURCE_DIR;
// Files directly in src/ (the executable's main) are listed under this name.
const std::string kRootFiles = "main.cpp";

// Strips spaces, tabs and backticks from both ends, so a markdown cell " `b` " reads as "b"; a
// cell of nothing but those characters gives "".
std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t`");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t`");
    return s.substr(b, e - b + 1);
}

// The rows between the two markers: "| folder | folder, folder |".
Table read_table(const std::string& text, std::string& error) {
    Table table;
    std::istringstream in(text);
    // Rows count only after the begin marker, so any other table in the document is ignored.
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("<!-- allowed-includes: begin -->") != std::string::npos) {
            inside = true;
            continue;
        }
        // The end marker returns at once, so nothing after it is read.
        if (line.find("<!-- allowed-includes: end -->") != std::string::npos) return table;
        // Only lines starting with '|' are rows; prose or blank lines between the markers are
        // skipped.
        if (!inside || line.empty() || line[0] != '|') continue;
        std::vector<std::string> cells;
        // Dropping the leading '|' makes the folder the first cell; the closing '|' gives no extra
        // empty cell, because getline stops at the end of the stream.
        std::istringstream row(line.substr(1));
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(trim(cell));
        // Skips the heading row, whose first cell is "folder", and the separator row, whose first
        // cell holds only dashes, colons and spaces, such as "---".
        if (cells.size() < 2 || cells[0].empty() || cells[0] == "folder" ||
            cells[0].find_first_not_of("-: ") == std::string::npos) {
            continue;  // the heading and its rule
        }
        // The row is created even when its list is empty, so "| b | – |" still records b as a
        // folder that includes nothing; a repeated row adds to the first.
        std::set<std::string>& allowed = table[cells[0]];
        std::istringstream names(cells[1]);
        for (std::string name; std::getline(names, name, ',');) {
            name = trim(name);
            // An en dash or a hyphen stands for "nothing allowed" and is not taken as a folder
            // name.
            if (!name.empty() && name != "–" && name != "-") allowed.insert(name);
        }
    }
    // Reached only when the text runs out before the end marker; the empty table is what the
    // caller checks.
    error = inside ? "the table has no end marker" : "no table between the markers";
    return {};
}

// One include from one folder of src/ into another: the file relative to the repository, its
// 1-based line, and both folder names.
struct Include {
    std::string file;  // relative to the repository
    int line;
    std::string from, to;
};

// Every #include "folder/file" of a source under src/ that names another folder of src/.
std::vector<Include> includes_between_folders(const std::set<std::string>& folders) {
    std::vector<Include> out;
    const fs::path src = kSource / "src";
    // Every file under src/, at any depth, is scanned.
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const fs::path rel = fs::relative(entry.path(), src);
        // The owning folder is the first path component below src/, so src/field/sub/x.cpp belongs
        // to "field"; files directly in src/ are filed under kRootFiles.
        const std::string from = rel.has_parent_path() ? rel.begin()->string() : kRootFiles;
        std::ifstream in(entry.path());
        int line_no = 0;
        for (std::string line; std::getline(in, line);) {
            ++line_no;
            // Leading whitespace before '#' is allowed, and "include" is searched from there, so
            // "#  include" is found too.
            const auto hash = line.find_first_not_of(" \t");
            if (hash == std::string::npos || line[hash] != '#') continue;
            const auto inc = line.find("include", hash);
            const auto quote = line.find('"', hash);
            // The quote must follow "include", so angle-bracket includes, which have no quote, are
            // skipped.
            if (inc == std::string::npos || quote == std::string::npos || quote < inc) continue;
            const auto slash = line.find('/', quote);
            const auto close = line.find('"', quote + 1);
            // A quoted name without a slash, or with its first slash after the closing quote,
            // names no folder and is skipped.
            if (slash == std::string::npos || close == std::string::npos || slash > close) continue;
            // For "field/field.h", to is "field" and header is "field.h".
            const std::string to = line.substr(quote + 1, slash - quote - 1);
            const std::string header = line.substr(slash + 1, close - slash - 1);
            // Includes within the same folder, and prefixes that are not top-level folders of
            // src/, are not counted.
            if (to == from || !folders.count(to)) continue;
            // The size check keeps a header named exactly "_state.h" counted; "party_state.h" is
            // exempt.
            if (header.size() > 8 && header.ends_with("_state.h")) continue;
            out.push_back({("src" / rel).string(), line_no, from, to});
        }
    }
    // Directory iteration order is unspecified, so the result is sorted by file and line to keep
    // fault lists stable.
    std::sort(out.begin(), out.end(), [](const Include& a, const Include& b) {
        return std::tie(a.file, a.line) < std::tie(b.file, b.line);
    });
    return out;
}

// Only the immediate subdirectories of src/ count as folders.
std::set<std::string> source_folders() {
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(kSource / "src")) {
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    }
    return folders;
}

// The strongly connected groups of a table's graph that hold more than one folder.
std::vector<std::set<std::string>> circles(const Table& table) {
    // Tarjan's algorithm: index is the visit order, and low is the smallest index reachable from v
    // through folders still on the stack.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<std::set<std::string>> out;
    int next = 0;
    // Held in a std::function so that the lambda can call itself.
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        on_stack.insert(v);
        const auto it = table.find(v);
        if (it != table.end()) {
            for (const std::string& w : it->second) {
                // A folder named only in a list, with no row of its own, is still visited; it
                // simply has no outgoing edges.
                if (!index.count(w)) {
                    visit(w);
                    low[v] = std::min(low[v], low[w]);
                } else if (on_stack.count(w)) {
                    low[v] = std::min(low[v], index[w]);
                }
            }
        }
        // Only the root of a group has low equal to index; any other folder stays on the stack for
        // its ancestor. For a→b→c→a, c sees a on the stack, so low[c] = 0, which passes to b, and
        // a pops {a, b, c}.
        if (low[v] != index[v]) return;
        std::set<std::string> group;
        for (;;) {
            const std::string w = stack.back();
            stack.pop_back();
            on_stack.erase(w);
            group.insert(w);
            if (w == v) break;
        }
        // Single folders are dropped, even one that lists itself; that case is reported by the
        // test that checks the table's names.
        if (group.size() > 1) out.push_back(group);
    };
    // Starting from every row also reaches parts of the graph that no other row points into.
    for (const auto& [v, _] : table) {
        if (!index.count(v)) visit(v);
    }
    return out;
}

// Joins the names with ", " in set order, for failure messages.
std::string names(const std::set<std::string>& s) {
    std::string out;
    for (const std::string& n : s) out += (out.empty() ? "" : ", ") + n;
    return out;
}

class LayersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::ifstream in(kSource / "docs/ARCHITECTURE.md");
        ASSERT_TRUE(in) << "cannot read docs/ARCHITECTURE.md";
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        table_ = read_table(text.str(), error);
        // An empty table is treated as unreadable; markers with no rows between them fail here
        // too, with no error text.
        ASSERT_FALSE(table_.empty()) << "docs/ARCHITECTURE.md: " << error;
        folders_ = source_folders();
    }

    Table table_;
    std::set<std::string> folders_;
};

// If the including folder has no row, every one of its includes is reported.
TEST_F(LayersTest, EverySourceIncludesOnlyTheFoldersItsFolderMay) {
    std::string faults;
    for (const Include& inc : includes_between_folders(folders_)) {
        const auto row = table_.find(inc.from);
        if (row != table_.end() && row->second.count(inc.to)) continue;
        faults += inc.file + ":" + std::to_string(inc.line) + ": " + inc.from +
                  " may not include " + inc.to + "/\n";
    }
    EXPECT_TRUE(faults.empty()) << "includes the table in docs/ARCHITECTURE.md does not allow:\n"
                                << faults;
}

// Checks the other direction: each pair that the table allows must be used by at least one
// include.
TEST_F(LayersTest, EveryFolderTheTableAllowsIsIncluded) {
    std::set<std::pair<std::string, std::string>> used;
    for (const Include& inc : includes_between_folders(folders_)) used.insert({inc.from, inc.to});
    for (const auto& [folder, allowed] : table_) {
        for (const std::string& to : allowed) {
            EXPECT_TRUE(used.count({folder, to}))
                << "the table lets " << folder << " include " << to
                << ", which none of its sources does: take it out of docs/ARCHITECTURE.md";
        }
    }
}

// Each folder of src/ needs a row, as does main.cpp; every row and every allowed name must be a
// real folder, and no row may list itself.
TEST_F(LayersTest, TheTableNamesEveryFolderAndOnlyFolders) {
    for (const std::string& folder : folders_) {
        EXPECT_TRUE(table_.count(folder)) << "src/" << folder << "/ has no row in the table";
    }
    EXPECT_TRUE(table_.count(kRootFiles)) << "src/main.cpp has no row in the table";
    for (const auto& [folder, allowed] : table_) {
        EXPECT_TRUE(folder == kRootFiles || folders_.count(folder))
            << "the table names " << folder << ", which is not a folder of src/";
        for (const std::string& to : allowed) {
            EXPECT_TRUE(folders_.count(to))
                << folder << " may include " << to << ", which is not a folder of src/";
            EXPECT_NE(to, folder) << folder << " lists itself";
        }
    }
}

// A pair of folders may include each other, but no larger circle is allowed, and platform and
// frame may be in no circle at all.
TEST_F(LayersTest, TheTableHasNoCircleOfMoreThanTwoFoldersAndNoneThroughTheBottom) {
    for (const std::set<std::string>& group : circles(table_)) {
        EXPECT_LE(group.size(), 2u)
            << "a circle of " << group.size() << " folders: " << names(group);
        EXPECT_FALSE(group.count("platform")) << "the platform is in a circle: " << names(group);
        EXPECT_FALSE(group.count("frame")) << "the frame is in a circle: " << names(group);
    }
}

// The reader and the circle finder themselves, on small tables.
TEST(LayersTable, ReadsTheRowsBetweenTheMarkers) {
    // The table before the begin marker must be ignored; backticks are trimmed and the en dash
    // means an empty row.
    std::string error;
    const Table t = read_table(
        "| folder | may include |\n|---|---|\n| x | y |\n"  // outside: not read
        "<!-- allowed-includes: begin -->\n"
        "| folder | may include |\n|---|---|\n| `a` | `b`, c |\n| b | – |\n"
        "<!-- allowed-includes: end -->\n",
        error);
    EXPECT_EQ(t, (Table{{"a", {"b", "c"}}, {"b", {}}}));
    // With no markers at all, the table is empty and the error is set.
    EXPECT_TRUE(read_table("| a | b |\n", error).empty());
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(read_table("<!-- allowed-includes: begin -->\n| a | b |\n", error).empty());
    EXPECT_EQ(error, "the table has no end marker");
}

// A chain gives no circle, a pair gives one, and in the triangle with d pointing into it, d stays
// out of the group.
TEST(LayersTable, FindsCircles) {
    struct Case {
        Table table;
        std::vector<std::set<std::string>> circles;
    };
    const Case cases[] = {
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {}}}, {}},
        {{{"a", {"b"}}, {"b", {"a"}}}, {{"a", "b"}}},
        {{{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}, {"d", {"a"}}}, {{"a", "b", "c"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(circles(c.table), c.circles);
}

}  // namespace
