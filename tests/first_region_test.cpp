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

namespace {

// Runs the walk with its seed, its pictures into shots; the driver's output.
std::string walk(const frame::Script& script, const std::filesystem::path& shots) {
    frame::HeadlessGame game(FELMORA_GAME_DIR);
    EXPECT_TRUE(game.start(script.seed, false));
    std::ostringstream out;
    frame::ScriptError error;
    EXPECT_TRUE(frame::run_script(script, game, out, shots, error))
        << "line " << error.line << ": " << error.message;
    return out.str();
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

    frame::HeadlessGame game(game_dir);
    ASSERT_TRUE(game.start(script->seed, false));
    std::ostringstream out;
    const std::filesystem::path shots = std::filesystem::current_path() / "first-region";
    const bool ok = frame::run_script(*script, game, out, shots, error);
    ASSERT_TRUE(ok) << "line " << error.line << ": " << error.message << "\n" << out.str();

    std::set<int> reached;
    std::vector<int> order;
    std::istringstream lines(out.str());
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
