// The walk through the first region of the world (tests/scripts/first_region.txt) on the game
// folder the build made from content/world: a new game started from the first run's settings
// through the title, the name entry and the opening; then every map of the region is reached,
// through its real exits, on foot, and the party comes home. The game runs on a temporary game
// folder that shares the built pictures and maps; the pictures of the walk are left in the
// build tree (test-output/first-region/) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::built_game_exists;
using testing_support::play_script;
using testing_support::read_script;

TEST(FirstRegion, TheWalkReachesEveryMapAndComesHome) {
    if (!built_game_exists()) {
        GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR
                     << " (build the game_folder target)";
    }
    const auto script = read_script("first_region.txt");
    ASSERT_TRUE(script);
    const fs::path shots = fs::path(FELMORA_TEST_OUTPUT_DIR) / "first-region";
    std::error_code ec;
    fs::remove_all(shots, ec);
    const std::string out = play_script(*script, shots);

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
    const auto script = read_script("first_region.txt");
    ASSERT_TRUE(script);
    testing_support::TempDir shots("first-region-shots");
    const fs::path a = shots.path() / "a";
    const fs::path b = shots.path() / "b";
    EXPECT_EQ(play_script(*script, a), play_script(*script, b));
    EXPECT_GT(testing_support::expect_same_pictures(a, b), 20);
}

}  // namespace
