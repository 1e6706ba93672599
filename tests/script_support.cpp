/*
 * Helpers that run the driver scripts on a real game and compare the pictures a run writes.
 * read_script parses a script from the source tree's tests/scripts. play_script gives the script a
 * fresh temporary folder linked to the built game and starts a headless game with the script's
 * seed. The driver then plays the script, with a restart that replaces the game on the same
 * folder. expect_same_pictures compares two picture folders byte for byte, while px and same_share
 * compare pictures by sampled pixels.
 */
#include "script_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/headless.h"
#include "test_support.h"

namespace testing_support {

namespace fs = std::filesystem;

bool built_game_exists() {
    return fs::exists(fs::path(FELMORA_GAME_DIR) / "map" / "data" / "map1");
}

std::optional<app::Script> read_script(const std::string& name) {
    const std::string text = file_bytes(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts" / name);
    app::ScriptError error;
    auto script = app::parse_script(text, error);
    EXPECT_TRUE(script) << name << ":" << error.line << ": " << error.message;
    return script;
}

std::string play_script(const app::Script& script, const fs::path& shots) {
    TempDir dir("script");
    if (!link_built_game(dir.path())) {
        ADD_FAILURE() << "no built game folder";
        return {};
    }
    auto game = std::make_unique<app::HeadlessGame>(dir.path());
    EXPECT_TRUE(game->start(script.seed));
    // `restart` quits and starts the game again on the same folder, as a player would.
    const app::Restarter restart = [&]() -> app::HeadlessGame& {
        game.reset();
        game = std::make_unique<app::HeadlessGame>(dir.path());
        EXPECT_TRUE(game->start(script.seed));
        return *game;
    };
    std::ostringstream out;
    app::ScriptError error;
    EXPECT_TRUE(app::run_script(script, *game, out, shots, error, restart))
        << "line " << error.line << ": " << error.message << "\n"
        << out.str();
    return out.str();
}

std::string file_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int expect_same_pictures(const fs::path& a, const fs::path& b) {
    int compared = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(a, ec)) {
        const fs::path twin = b / entry.path().filename();
        EXPECT_TRUE(fs::exists(twin)) << twin;
        EXPECT_EQ(file_bytes(entry.path()), file_bytes(twin)) << entry.path().filename();
        ++compared;
    }
    return compared;
}

std::uint32_t px(const platform::Image& img, int x, int y) {
    // Pixels inside the picture are masked to 24 bits, so the opaque black returned outside never
    // equals a pixel inside, only another point outside.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0xFF000000u;
    return img.pixels[static_cast<std::size_t>(y) * img.width + x] & 0xFFFFFFu;
}

double same_share(const platform::Image& seen, int sx, int sy, const platform::Image& art, int ax,
                  int ay, int w, int h) {
    int same = 0, all = 0;
    for (int y = 0; y < h; y += 4) {
        // Sampling every 4 pixels, an 8 x 8 block compares 4 points. A block with no width or
        // height gives 0.
        for (int x = 0; x < w; x += 4, ++all) {
            same += px(seen, sx + x, sy + y) == px(art, ax + x, ay + y) ? 1 : 0;
        }
    }
    return all == 0 ? 0 : static_cast<double>(same) / all;
}

}  // namespace testing_support
