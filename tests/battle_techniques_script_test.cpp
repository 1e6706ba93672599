// The party's techniques on a real game (tests/scripts/techniques.txt): a party of four that
// knows every technique meets the cave's creatures, and each member casts each of its
// techniques in turn. The script's expectations hold the lists and targets; here the output of
// the same seed is the same twice, and the key pictures show what they should where they
// should. The pictures are left in the build tree (test-output/techniques/) for a look.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/image_io.h"
#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;
using testing_support::px;

struct Rgb {
    int r, g, b;
};
// A picture's pixels are 0x00BBGGRR.
Rgb rgb_at(const Image& img, int x, int y) {
    const std::uint32_t c = px(img, x, y);
    return {static_cast<int>(c & 0xFF), static_cast<int>(c >> 8 & 0xFF),
            static_cast<int>(c >> 16 & 0xFF)};
}

// Pixels of a block that pass `is`.
template <typename Is>
int count(const Image& img, int x0, int y0, int x1, int y1, Is is) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += is(rgb_at(img, x, y)) ? 1 : 0;
    return n;
}

TEST(BattleTechniquesScript, EveryMemberCastsEveryTechnique) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no game folder";
    const auto script = testing_support::read_script("techniques.txt");
    ASSERT_TRUE(script);
    const fs::path a = fs::path(FELMORA_TEST_OUTPUT_DIR) / "techniques";
    std::error_code ec;
    fs::remove_all(a, ec);
    testing_support::TempDir other("techniques-shots");
    const fs::path b = other.path() / "b";
    const std::string first = testing_support::play_script(*script, a);
    EXPECT_EQ(first, testing_support::play_script(*script, b));
    EXPECT_GE(testing_support::expect_same_pictures(a, b), 10);

    const auto shot = [&a](const char* name) {
        auto img = platform::read_png(a / name);
        EXPECT_TRUE(img.has_value()) << name;
        return img ? *img : Image{};
    };
    const auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    const auto grey = [](Rgb c) {
        return c.r > 60 && c.r < 200 && std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 16;
    };
    const auto fiery = [](Rgb c) { return c.r > 220 && c.b < 140 && c.r > c.b + 100; };
    const auto icy = [](Rgb c) { return c.b > 180 && c.b > c.r + 40; };
    const auto yellow = [](Rgb c) { return c.r > 200 && c.g > 180 && c.b < 120; };
    const auto red = [](Rgb c) { return c.r > 200 && c.g < 110 && c.b < 110; };
    const auto cyan = [](Rgb c) { return c.b > 200 && c.g > 170 && c.r < 190; };

    // Member 3's list with 9 MP: below the cursor's row nothing white, every name grey; member
    // 2's list with plenty of MP in white.
    const Image greyed = shot("01-list-greyed.png");
    const Image list = shot("02-list.png");
    EXPECT_EQ(count(greyed, 12, 44, 430, 264, white), 0);
    EXPECT_GT(count(greyed, 12, 44, 430, 264, grey), 500);
    EXPECT_GT(count(list, 12, 44, 430, 232, white), 500);

    // The fire bolt in flight between member 3 and the slime, on bare ground before it.
    const Image bolt = shot("04-fire-bolt.png");
    EXPECT_GT(count(bolt, 240, 300, 470, 480, fiery), 60);
    // The ice falling from the top edge over the slime.
    const Image ice = shot("06-ice.png");
    EXPECT_GT(count(ice, 440, 0, 540, 60, icy), 40);
    EXPECT_EQ(count(bolt, 440, 0, 540, 60, icy), 0);
    // The power-up's red arrows over member 0.
    const Image up = shot("07-attack-up.png");
    EXPECT_GT(count(up, 80, 310, 145, 370, red), count(bolt, 80, 310, 145, 370, red) + 40);
    // The HP check's number over the slime, in the status digits.
    const Image hp = shot("09-hp-check.png");
    EXPECT_GT(count(hp, 470, 100, 550, 140, cyan), 60);
    EXPECT_LT(count(bolt, 470, 100, 550, 140, cyan), 5);
    // The lightning over the slime, the group form.
    const Image lightning = shot("11-lightning-on-all.png");
    EXPECT_GT(count(lightning, 470, 100, 550, 180, yellow), 60);
    EXPECT_LT(count(bolt, 470, 100, 550, 180, yellow), 5);
}

}  // namespace
