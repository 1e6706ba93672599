// The walk through the first region of the world (tests/scripts/first_region.txt) on the game
// folder the build made from content/world: every map of the region is reached, through its real
// exits, on foot, and the party comes home. The pictures of the walk are left in the build tree
// (first-region/) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "frame/driver.h"
#include "frame/headless.h"
#include "test_support.h"

namespace {

// Runs the walk with its seed on the built game folder, with an empty folder of the player's
// files (so the first run's settings come first, whatever an earlier run left), its pictures into
// shots; the driver's output, or nothing when the walk stops early.
std::string walk(const frame::Script& script, const std::filesystem::path& shots) {
    const testing_support::TempDir player("first-region-player");
    frame::HeadlessGame game(platform::GameFolder(FELMORA_GAME_DIR, player.path()));
    EXPECT_TRUE(game.start(script.seed, false));
    std::ostringstream out;
    frame::ScriptError error;
    const bool ok = frame::run_script(script, game, out, shots, error);
    EXPECT_TRUE(ok) << "line " << error.line << ": " << error.message << "\n" << out.str();
    return ok ? out.str() : std::string();
}

std::string bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(FirstRegion, TheWalkReachesEveryMapAndComesHome) {
    const std::filesystem::path game_dir = FELMORA_GAME_DIR;
    if (!std::filesystem::exists(game_dir / "map" / "data" / "map1")) {
        GTEST_SKIP() << "no game folder at " << game_dir << " (build the game_folder target)";
    }
    std::ifstream in(std::filesystem::path(FELMORA_SOURCE_DIR) / "tests/scripts/first_region.txt");
    std::stringstream text;
    text << in.rdbuf();
    frame::ScriptError error;
    const auto script = frame::parse_script(text.str(), error);
    ASSERT_TRUE(script) << "line " << error.line << ": " << error.message;

    const std::filesystem::path shots = std::filesystem::current_path() / "first-region";
    const std::string out = walk(*script, shots);
    ASSERT_FALSE(out.empty());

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
    EXPECT_TRUE(std::filesystem::exists(shots / "002-ruins-box-opened.png"));
}

}  // namespace

namespace {

// The same game folder, seed and script give the same pictures, byte for byte, and the same
// output: random encounter rolls and all.
TEST(FirstRegion, TheSameSeedGivesTheSamePictures) {
    const std::filesystem::path game_dir = FELMORA_GAME_DIR;
    if (!std::filesystem::exists(game_dir / "map" / "data" / "map1")) {
        GTEST_SKIP() << "no game folder at " << game_dir;
    }
    std::ifstream in(std::filesystem::path(FELMORA_SOURCE_DIR) / "tests/scripts/first_region.txt");
    std::stringstream text;
    text << in.rdbuf();
    frame::ScriptError error;
    const auto script = frame::parse_script(text.str(), error);
    ASSERT_TRUE(script) << "line " << error.line << ": " << error.message;
    const std::filesystem::path a = std::filesystem::current_path() / "first-region-a";
    const std::filesystem::path b = std::filesystem::current_path() / "first-region-b";
    EXPECT_EQ(walk(*script, a), walk(*script, b));
    int compared = 0;
    for (const auto& entry : std::filesystem::directory_iterator(a)) {
        const auto other = b / entry.path().filename();
        ASSERT_TRUE(std::filesystem::exists(other)) << other;
        EXPECT_EQ(bytes(entry.path()), bytes(other)) << entry.path().filename();
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

}  // namespace
