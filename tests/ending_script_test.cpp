// Both endings on a real game folder (tests/scripts/ending.txt): the choice after the last battle
// read as a player reads it, each option taken with the keys, the ending read to its last
// picture, the staff roll over that picture to its end, and the reward of scene 1000 kept in the
// system file across a restart. The pictures are left in the build tree (test-output/ending/).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/game_folder.h"
#include "platform/image_io.h"
#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;
using testing_support::same_share;

Image event_picture(const std::string& name) {
    const auto bytes = platform::GameFolder(FELMORA_GAME_DIR).read_bytes("graphic\\event\\" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return platform::decode_bmp(bytes.value_or("")).value_or(Image{});
}

Image shot(const fs::path& dir, const std::string& name) {
    auto img = platform::read_png(dir / (name + ".png"));
    EXPECT_TRUE(img.has_value()) << name;
    return img.value_or(Image{731, 544, std::vector<std::uint32_t>(731 * 544, 0)});
}

TEST(EndingScript, BothEndingsPlayThroughTheStaffRollToTheReward) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no built game folder";
    const auto script = testing_support::read_script("ending.txt");
    ASSERT_TRUE(script);
    const fs::path shots = fs::path(FELMORA_TEST_OUTPUT_DIR) / "ending";
    std::error_code ec;
    fs::remove_all(shots, ec);
    testing_support::play_script(*script, shots);

    struct Seen {
        const char* shot;
        const char* picture;  // the event picture behind it
        int rows;             // how far down it must match: the window or the roll covers the rest
    };
    const Seen cases[] = {
        {"choice", "finale3.", 380},         // the palette's question over the choice
        {"roll-revenge", "end1f.", 250},     // the knock at the door stays for the roll
        {"roll-repainting", "end2h.", 250},  // everyone, laughing, under the roll
    };
    for (const Seen& c : cases) {
        const Image seen = shot(shots, c.shot);
        const Image art = event_picture(c.picture);
        EXPECT_GT(same_share(seen, 0, 0, art, 0, 0, 731, c.rows), 0.95) << c.shot;
    }
    // The two endings' last pictures are not the same picture.
    EXPECT_LT(
        same_share(shot(shots, "roll-revenge"), 0, 0, event_picture("end2h."), 0, 0, 731, 250),
        0.5);
}

}  // namespace
