// The desktop icon: every size the desktop draws, see-through around the badge, and faulty
// drawing files refused with the file and line.
#include "icon.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/image_io.h"
#include "test_support.h"

namespace {

using assetbuild_test::kContent;
using assetbuild_test::TempDir;

// Each icon from draw_icons must be exactly size by size pixels, with its four corner pixels
// uncovered and its centre and edge midpoints covered. Sizes are collected in the order they are
// returned, so the final check also fixes that order.
TEST(Icon, EverySizeIsDrawnSquareWithSeeThroughCorners) {
    const auto icons = assetbuild::draw_icons(kContent);
    std::vector<int> sizes;
    for (const assetbuild::Icon& icon : icons) {
        sizes.push_back(icon.size);
        const kit::Canvas& c = icon.canvas;
        ASSERT_EQ(c.width(), icon.size);
        ASSERT_EQ(c.height(), icon.size);
        // last is the far pixel index, for example 15 for a 16-pixel icon, so the four pairs below
        // are the corners.
        const int last = icon.size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
            EXPECT_FALSE(c.covered(x, y)) << icon.size << ": corner " << x << "," << y;
        }
        // The badge is solid inside: the middle and the middle of each edge.
        const int mid = icon.size / 2;
        // For a 16-pixel icon, mid is 8, giving (8,8), (8,0), (0,8) and (15,8). The badge must
        // reach the middle of every edge while the corners stay clear.
        for (const auto& [x, y] : {std::pair{mid, mid}, {mid, 0}, {0, mid}, {last, mid}}) {
            EXPECT_TRUE(c.covered(x, y)) << icon.size << ": " << x << "," << y;
        }
    }
    // The sizes must match this list exactly: the same order, no repeats and no extra sizes.
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 128, 256}));
}

TEST(Icon, WrittenInTheLayoutOfAnIconTheme) {
    TempDir out;
    // The status must be 0. Each size is then read back from <size>x<size>/apps/<id>.png under the
    // output folder, for example 16x16/apps/org.example.game.png.
    ASSERT_EQ(assetbuild::write_icons(kContent, out.path(), "org.example.game"), 0);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string s = std::to_string(size);
        const auto png =
            platform::read_png(out.path() / (s + "x" + s) / "apps" / "org.example.game.png");
        // ASSERT ends this test before png-> is dereferenced when the file is missing or
        // unreadable.
        ASSERT_TRUE(png.has_value()) << size;
        EXPECT_EQ(png->width, size);
        EXPECT_EQ(png->height, size);
    }
}

TEST(Icon, FaultyDrawingFilesAreRefusedWithTheirPlace) {
    // A single 2x2 grid named one is used by most cases. Going by the expected messages, a size
    // line gives the pixel size, the grid name and the enlargement, so "size 4 one 1" asks for 4
    // pixels from a 2-pixel grid and must fail.
    const std::string grid = "sprite one 2x2\nKK\nKK\n";
    struct Case {
        const char* what;
        std::string def;
        std::string px;
        const char* error;
    };
    // Expected errors are matched as substrings. A case can therefore give only the stable start
    // of a message, and an "icon.def:2" or "icon.px:3" prefix pins the file and line.
    const Case cases[] = {
        {"a grid too small for its size", "palette K 000000\nsize 4 one 1\n", grid,
         "icon.def:2: grid one enlarged 1 times is not 4 pixels square"},
        {"a grid that is missing", "palette K 000000\nsize 2 two 1\n", grid,
         "icon.def:2: no grid two"},
        {"a role without a colour", "palette A 000000\nsize 2 one 1\n", grid,
         "grid one uses role 'K'"},
        {"a bad colour", "palette K 0000zz\nsize 2 one 1\n", grid, "icon.def:1: bad palette"},
        {"an unknown line", "palette K 000000\nsizes 2 one 1\n", grid, "icon.def:2: expected"},
        {"no sizes", "palette K 000000\n", grid, "icon.def: no sizes"},
        {"a size given twice", "palette K 000000\nsize 2 one 1\nsize 2 one 1\n", grid,
         "size 2 given twice"},
        {"a ragged grid", "palette K 000000\nsize 2 one 1\n", "sprite one 2x2\nKK\nK\n",
         "icon.px:3: row of sprite one"},
    };
    // Each case gets a fresh scratch folder, so one case's files never reach the next.
    for (const Case& c : cases) {
        TempDir content;
        content.write("desktop/icon.def", c.def);
        content.write("desktop/icon.px", c.px);
        try {
            // draw_icons must throw std::runtime_error. Returning normally fails the case, and an
            // exception of another type leaves the loop and fails the whole test.
            assetbuild::draw_icons(content.path());
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

}  // namespace
