// Battles on a real game (tests/scripts/battle.txt): a new game started as a player starts one,
// the walk into the cave, a battle won by attacks, a battle fled and a battle lost. The game runs
// on a temporary game folder that shares the built pictures; the pictures are left in the build
// tree (test-output/battle/) for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/image_io.h"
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

    // The potion on Oto: its green number bounces over him once it has healed, and not before;
    // the bag's find is read out in the window at the top.
    const auto count = [&a](const std::string& shot, int x0, int y0, int x1, int y1, auto is) {
        const auto img = platform::read_png(a / shot);
        EXPECT_TRUE(img.has_value()) << shot;
        if (!img) return 0;
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t c = img->pixels[static_cast<std::size_t>(y * img->width + x)];
                const int r = static_cast<int>(c >> 16 & 0xFF), g = static_cast<int>(c >> 8 & 0xFF),
                          bl = static_cast<int>(c & 0xFF);
                n += is(r, g, bl) ? 1 : 0;
            }
        }
        return n;
    };
    const auto green = [](int r, int g, int bl) { return g > r + 60 && g > bl + 60; };
    const auto white = [](int r, int g, int bl) { return r > 200 && g > 200 && bl > 200; };
    EXPECT_GT(count("16-item-numbers.png", 70, 340, 120, 385, green), 30);
    EXPECT_LT(count("13-item-target.png", 70, 340, 120, 385, green), 5);
    EXPECT_GT(count("17-bag-find.png", 240, 12, 330, 44, white), 40);
    EXPECT_LT(count("16-item-numbers.png", 240, 12, 330, 44, white), 5);
}

}  // namespace
