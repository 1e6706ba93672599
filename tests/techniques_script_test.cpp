// The warp and the lift on a real new game (tests/scripts/warps_and_lift.txt): the warp to each
// destination a new game knows, by the technique and by the statue, and a lift ride. The
// script's expectations hold the maps reached; here the lists' pictures are checked. The pictures
// are left in the build tree (test-output/warps-and-lift/) for a look.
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

// Pixels of a block that are not black.
int lit(const Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h && y < img.height; ++y) {
        for (int x = x0; x < x0 + w && x < img.width; ++x) {
            n += (img.pixels[static_cast<std::size_t>(y) * img.width + x] & 0xFFFFFFu) != 0 ? 1 : 0;
        }
    }
    return n;
}

TEST(TechniquesScript, EveryWarpAndALiftRide) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no game folder";
    const auto script = testing_support::read_script("warps_and_lift.txt");
    ASSERT_TRUE(script);
    const fs::path shots = fs::path(FELMORA_TEST_OUTPUT_DIR) / "warps-and-lift";
    std::error_code ec;
    fs::remove_all(shots, ec);
    const std::string out = testing_support::play_script(*script, shots);

    std::vector<std::string> maps;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("current_map=", 0) == 0) maps.push_back(line.substr(12));
    }
    EXPECT_EQ(maps, (std::vector<std::string>{"1", "9", "13", "19", "9"}));
    EXPECT_NE(out.find("current_floor=4"), std::string::npos);

    // The warp list (176, 8): four place names; the floor list (216, 8): five floors.
    const auto warp = platform::read_png(shots / "warp-list.png");
    ASSERT_TRUE(warp);
    EXPECT_GT(lit(*warp, 180, 12, 250, 4 * 32), 1000);
    const auto floors = platform::read_png(shots / "lift-floors.png");
    ASSERT_TRUE(floors);
    EXPECT_GT(lit(*floors, 220, 12, 60, 5 * 32), 500);
}

}  // namespace
