// The walk through the first region of the world (tests/scripts/first_region.txt) on the game
// folder the build made from content/world: a new game started from the first run's settings
// through the title, the name entry and the opening; then every map of the region is reached,
// through its real exits, on foot, and the party comes home. The game runs on a temporary game
// folder that shares the built pictures and maps; the pictures of the walk are left in the
// build tree (test-output/first-region/) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "app/driver.h"
#include "app/headless.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::optional<app::Script> read_walk() {
    std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/first_region.txt");
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptError error;
    auto script = app::parse_script(text.str(), error);
    EXPECT_TRUE(script) << "line " << error.line << ": " << error.message;
    return script;
}

// Runs the walk with its seed on a fresh game folder, its pictures into shots; the driver's
// output.
std::string walk(const app::Script& script, const fs::path& shots) {
    testing_support::TempDir dir("first-region");
    if (!testing_support::link_built_game(dir.path())) {
        ADD_FAILURE() << "no built game folder";
        return {};
    }
    app::HeadlessGame game(dir.path());
    EXPECT_TRUE(game.start(script.seed));
    std::ostringstream out;
    app::ScriptError error;
    EXPECT_TRUE(app::run_script(script, game, out, shots, error))
        << "line " << error.line << ": " << error.message << "\n"
        << out.str();
    return out.str();
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool built_game_exists() {
    return fs::exists(fs::path(FELMORA_GAME_DIR) / "map" / "data" / "map1");
}

TEST(FirstRegion, TheWalkReachesEveryMapAndComesHome) {
    if (!built_game_exists()) {
        GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR
                     << " (build the game_folder target)";
    }
    const auto script = read_walk();
    ASSERT_TRUE(script);
    const fs::path shots = fs::path(FELMORA_TEST_OUTPUT_DIR) / "first-region";
    std::error_code ec;
    fs::remove_all(shots, ec);
    const std::string out = walk(*script, shots);

    std::set<int> reached;
    std::vector<int> order;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("current_map=", 0) == 0) {
            order.push_back(std::stoi(line.substr(12)));
            reached.insert(order.back());
        }
    }
    const std::set<int> expected = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13, 14,
                                    15, 16, 17, 18, 47, 48, 49, 50, 54, 55, 66, 105, 107};
    EXPECT_EQ(reached, expected);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), 1);
    EXPECT_EQ(order.back(), 1);  // home again
    EXPECT_TRUE(fs::exists(shots / "002-ruins-box-opened.png"));
}

// The same game folder, seed and script give the same pictures, byte for byte, and the same
// output: random encounter rolls and all.
TEST(FirstRegion, TheSameSeedGivesTheSamePictures) {
    if (!built_game_exists()) GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR;
    const auto script = read_walk();
    ASSERT_TRUE(script);
    testing_support::TempDir shots("first-region-shots");
    const fs::path a = shots.path() / "a";
    const fs::path b = shots.path() / "b";
    EXPECT_EQ(walk(*script, a), walk(*script, b));
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        const auto other = b / entry.path().filename();
        ASSERT_TRUE(fs::exists(other)) << other;
        EXPECT_EQ(bytes(entry.path()), bytes(other)) << entry.path().filename();
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
