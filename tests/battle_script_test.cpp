// Battles on a real game (tests/scripts/battle.txt): a new game started as a player starts one,
// the walk into the cave, a battle won by attacks, a battle fled and a battle lost. The game runs
// on a temporary game folder that shares the built pictures; the pictures are left in the build
// tree (test-output/battle/) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::built_game_exists;
using testing_support::play_script;

// The script checks each stage itself (expect); here: it runs to its end, and the same seed
// gives the same output and the same pictures, byte for byte.
TEST(BattleScript, WonAndFledTheSameWayForTheSameSeed) {
    if (!built_game_exists()) GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR;
    const auto script = testing_support::read_script("battle.txt");
    ASSERT_TRUE(script);
    const fs::path a = fs::path(FELMORA_TEST_OUTPUT_DIR) / "battle";
    std::error_code ec;
    fs::remove_all(a, ec);
    testing_support::TempDir other("battle-shots");
    const fs::path b = other.path() / "b";
    const std::string first = play_script(*script, a);
    EXPECT_NE(first.find("battle_outcome=1"), std::string::npos) << first;
    EXPECT_NE(first.find("scene2=1:defeat"), std::string::npos) << first;
    EXPECT_NE(first.find("scene=1:"), std::string::npos) << first;  // the game from its start
    EXPECT_EQ(first, play_script(*script, b));
    EXPECT_GE(testing_support::expect_same_pictures(a, b), 4);
}

}  // namespace
