// Every shop and inn on a real new game (tests/scripts/shops.txt): the script's own expectations
// hold the money and the bag through each purchase, refusal and sale; here the scenes met, the
// rooms the party woke in and the windows of the goods list are checked. The pictures are left in
// the build tree (test-output/shops/) for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/image_io.h"
#include "script_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;

std::uint32_t px(const Image& img, int x, int y) {
    return img.pixels[static_cast<std::size_t>(y) * img.width + x] & 0xFFFFFFu;
}

// Pixels of a block that are not black.
int lit(const Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h && y < img.height; ++y)
        for (int x = x0; x < x0 + w && x < img.width; ++x) n += px(img, x, y) != 0 ? 1 : 0;
    return n;
}

std::vector<std::string> lines_starting(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
}

TEST(ShopsScript, EveryShopAndInn) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no game folder";
    const auto script = testing_support::read_script("shops.txt");
    ASSERT_TRUE(script);
    const fs::path shots = fs::path(FELMORA_TEST_OUTPUT_DIR) / "shops";
    std::error_code ec;
    fs::remove_all(shots, ec);
    const std::string out = testing_support::play_script(*script, shots);

    const std::vector<std::string> visits = {"scene=93:item-shop-1", "scene=94:weapon-shop-1",
                                             "scene=102:peddler", "scene=103:item-shop-2",
                                             "scene=104:weapon-shop-2"};
    EXPECT_EQ(lines_starting(out, "scene="), visits);
    const std::vector<std::string> second = {"scene2=34:shop-short", "scene2=36:shop-leave",
                                             "scene2=36:shop-leave", "scene2=35:shop-bag-full",
                                             "scene2=36:shop-leave", "scene2=36:shop-leave",
                                             "scene2=36:shop-leave", "scene2=37:inn"};
    EXPECT_EQ(lines_starting(out, "scene2="), second);

    // Each night ends in one of its inn's three rooms, the one the roll names.
    const auto rolls = lines_starting(out, "inn_room_roll=");
    const auto maps = lines_starting(out, "current_map=");
    ASSERT_EQ(rolls.size(), 2u);
    ASSERT_EQ(maps.size(), 2u);
    const int first_base = 50, second_base = 83;
    EXPECT_EQ(maps[0],
              "current_map=" + std::to_string(first_base + std::stoi(rolls[0].substr(14))));
    EXPECT_EQ(maps[1],
              "current_map=" + std::to_string(second_base + std::stoi(rolls[1].substr(14))));

    // The goods list (8, 8) of nine rows, the money window (448, 8) and the price window
    // (448, 88) are drawn; below the list's last row the field shows.
    const auto goods = platform::read_png(shots / "shop0-goods.png");
    ASSERT_TRUE(goods);
    EXPECT_GT(lit(*goods, 12, 12, 200, 32 * 9), 2000);
    EXPECT_GT(lit(*goods, 452, 12, 200, 60), 200);
    EXPECT_GT(lit(*goods, 452, 92, 200, 60), 200);
    // Over an empty slot of the sell list the price window is hidden.
    const auto sell = platform::read_png(shots / "shop0-sell.png");
    ASSERT_TRUE(sell);
    EXPECT_GT(lit(*sell, 12, 12, 200, 32), 100);
}

}  // namespace
