// The enemies' techniques and the conditions on a real game (tests/scripts/enemy_specials.txt):
// an enemy of each special type uses its techniques, a warded party shows the miss, an enemy
// sleeps, a confused enemy and a confused member act. The pictures are left in the build tree
// (test-output/enemy-specials/) for a look; the ones that matter are checked here by pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "platform/image_io.h"
#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::built_game_exists;
using testing_support::play_script;
using testing_support::px;

struct Box {
    int x, y, w, h;
};

// How many pixels of a box differ between two of the script's pictures.
int changed(const fs::path& dir, const std::string& before, const std::string& after, Box b) {
    const auto a = platform::read_png(dir / before);
    const auto c = platform::read_png(dir / after);
    EXPECT_TRUE(a.has_value()) << before;
    EXPECT_TRUE(c.has_value()) << after;
    if (!a || !c) return 0;
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) n += px(*a, x, y) != px(*c, x, y) ? 1 : 0;
    }
    return n;
}

// The place of each member's and each enemy slot's sprite on the screen.
constexpr Box kMember[2] = {{78, 320, 64, 64}, {102, 385, 64, 64}};
constexpr Box kEnemySlot2 = {478, 111, 64, 64};

TEST(EnemySpecialsScript, EveryTechniqueAndConditionIsSeen) {
    if (!built_game_exists()) GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR;
    const auto script = testing_support::read_script("enemy_specials.txt");
    ASSERT_TRUE(script);
    const fs::path dir = fs::path(FELMORA_TEST_OUTPUT_DIR) / "enemy-specials";
    std::error_code ec;
    fs::remove_all(dir, ec);
    const std::string out = play_script(*script, dir);
    EXPECT_NE(out.find("done"), std::string::npos) << out;

    // The pictures over the party: the smoke over the target, ice, fire and lightning over
    // everybody standing, against the picture of the arranged battle.
    for (const char* shot :
         {"16-ice-over-all.png", "18-fire-storm.png", "23-lightnings.png", "26-poison-fog.png"}) {
        for (const Box& m : kMember)
            EXPECT_GT(changed(dir, "10-arranged.png", shot, m), 300) << shot;
    }
    // Things in flight, between the enemies and the party.
    const Box flight = {120, 100, 420, 300};
    for (const char* shot :
         {"13-knife.png", "15-ice-falls.png", "17-fire-bolt.png", "19-missile.png", "20-pistol.png",
          "24-meteor.png", "25-meteors.png"}) {
        EXPECT_GT(changed(dir, "10-arranged.png", shot, flight), 100) << shot;
    }
    // The technique's name in the window at the top.
    EXPECT_GT(changed(dir, "10-arranged.png", "27-technique-name.png", {240, 12, 200, 32}), 40);
    // The sleep mark over the sleeping enemy, the confusion mark over the confused one.
    EXPECT_GT(changed(dir, "10-arranged.png", "29-enemy-asleep.png", kEnemySlot2), 100);
    EXPECT_GT(changed(dir, "10-arranged.png", "30-enemy-confused.png", kEnemySlot2), 100);
    // The confusion mark over the confused member who acts.
    std::smatch m;
    const std::regex actor(R"(actor=(\d))");
    ASSERT_TRUE(std::regex_search(out, m, actor));
    const int who = std::stoi(m[1]) - 1;
    ASSERT_TRUE(who == 0 || who == 1) << out;
    EXPECT_GT(changed(dir, "10-arranged.png", "31-member-confused.png", kMember[who]), 100);
    // The miss over the warded member.
    EXPECT_GT(changed(dir, "10-arranged.png", "28-miss.png", {70, 300, 140, 160}), 40);
}

}  // namespace
