// Battles on a real game (tests/scripts/battle.txt): a new game started as a player starts one,
// the walk into the cave, a battle won by attacks, a battle fled and a battle lost. The game runs
// on a temporary game folder that shares the built pictures; the pictures are left in the build
// tree (test-output/battle/) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/driver.h"
#include "app/headless.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::optional<app::Script> read_script() {
    std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/battle.txt");
    std::stringstream text;
    text << in.rdbuf();
    app::ScriptError error;
    auto script = app::parse_script(text.str(), error);
    EXPECT_TRUE(script) << "line " << error.line << ": " << error.message;
    return script;
}

std::string play(const app::Script& script, const fs::path& shots) {
    testing_support::TempDir dir("battle-script");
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

// The script checks each stage itself (expect); here: it runs to its end, and the same seed
// gives the same output and the same pictures, byte for byte.
TEST(BattleScript, WonAndFledTheSameWayForTheSameSeed) {
    if (!built_game_exists()) GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR;
    const auto script = read_script();
    ASSERT_TRUE(script);
    const fs::path a = fs::path(FELMORA_TEST_OUTPUT_DIR) / "battle";
    std::error_code ec;
    fs::remove_all(a, ec);
    testing_support::TempDir other("battle-shots");
    const fs::path b = other.path() / "b";
    const std::string first = play(*script, a);
    EXPECT_NE(first.find("battle_outcome=1"), std::string::npos) << first;
    EXPECT_NE(first.find("scene2=1:defeat"), std::string::npos) << first;
    EXPECT_NE(first.find("scene=1:"), std::string::npos) << first;  // the game from its start
    EXPECT_EQ(first, play(*script, b));
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(a)) {
        const auto copy = b / entry.path().filename();
        ASSERT_TRUE(fs::exists(copy)) << copy;
        EXPECT_EQ(bytes(entry.path()), bytes(copy)) << entry.path().filename();
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

}  // namespace
