// The field command menu on a real new game (tests/scripts/field_menus.txt): every entry opened,
// an item used, a weapon worn, each member's status and the valuables. The pictures are left in
// the build tree (test-output/field-menus/) for a look; the ones that matter are checked here by
// their pixels against the built art.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/driver.h"
#include "app/headless.h"
#include "platform/game_folder.h"
#include "platform/image_io.h"
#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;

using testing_support::px;
using testing_support::same_share;

// How many pixels of a block are not black.
int lit(const Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += px(img, x, y) != 0 ? 1 : 0;
    return n;
}

class FieldMenusScript : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!fs::exists(fs::path(FELMORA_GAME_DIR) / "map" / "data" / "map1")) return;
        dir_ = std::make_unique<testing_support::TempDir>("field-menus-script");
        // A failure here is reported by every test, not by the set-up: gtest skips every test
        // of a suite whose set-up fails, and a skip would hide it.
        if (!testing_support::link_built_game(dir_->path())) {
            failure_ = "cannot link the built game folder";
            return;
        }
        std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/field_menus.txt");
        std::stringstream text;
        text << in.rdbuf();
        app::ScriptError error;
        const auto script = app::parse_script(text.str(), error);
        if (!script) {
            failure_ = "field_menus.txt:" + std::to_string(error.line) + ": " + error.message;
            return;
        }
        app::HeadlessGame game(dir_->path());
        if (!game.start(script->seed)) {
            failure_ = "the game did not start";
            return;
        }
        // Each test process plays the script into its own folder (the tests may run side by
        // side); the pictures are then copied to the build tree for a look.
        shots_ = dir_->path() / "shots";
        std::ostringstream out;
        ok_ = app::run_script(*script, game, out, shots_, error);
        if (!ok_) {
            failure_ =
                "line " + std::to_string(error.line) + ": " + error.message + "\n" + out.str();
        }
        const fs::path look = fs::path(FELMORA_TEST_OUTPUT_DIR) / "field-menus";
        std::error_code ec;
        fs::create_directories(look, ec);
        for (const auto& entry : fs::directory_iterator(shots_, ec)) {
            fs::copy_file(entry.path(), look / entry.path().filename(),
                          fs::copy_options::overwrite_existing, ec);
        }
    }
    static void TearDownTestSuite() { dir_.reset(); }

    void SetUp() override {
        if (!dir_) GTEST_SKIP() << "no game folder at " << FELMORA_GAME_DIR;
        if (!failure_.empty()) FAIL() << failure_;
    }

    static Image shot(const std::string& name) {
        auto img = platform::read_png(shots_ / (name + ".png"));
        EXPECT_TRUE(img.has_value()) << name;
        return img.value_or(Image{731, 544, std::vector<std::uint32_t>(731 * 544, 0)});
    }
    static Image art(const std::string& file) {
        platform::GameFolder folder(dir_->path());
        const auto bytes = folder.read_bytes(file);
        EXPECT_TRUE(bytes.has_value()) << file;
        return platform::decode_bmp(bytes.value_or("")).value_or(Image{});
    }

    static std::unique_ptr<testing_support::TempDir> dir_;
    static fs::path shots_;
    static bool ok_;
    static std::string failure_;
};

std::unique_ptr<testing_support::TempDir> FieldMenusScript::dir_;
fs::path FieldMenusScript::shots_;
bool FieldMenusScript::ok_ = false;
std::string FieldMenusScript::failure_;

// Inside corners of the windows (each has a 2-pixel border).
constexpr int kListX = 176 + 2, kListY = 8 + 2;
constexpr int kPictureX = 8 + 2, kPictureY = 208 + 2;
constexpr int kFaceX = 8 + 2, kFaceY = 8 + 2;
constexpr int kValuablesX = 136 + 2, kValuablesY = 232 + 2;

TEST_F(FieldMenusScript, TheScriptRunsThroughEveryEntry) {
    EXPECT_TRUE(ok_);
}

TEST_F(FieldMenusScript, TheItemListShowsItsBarAndThePictureOfTheItem) {
    const Image list = shot("03-items-sorted");
    // Row 0 carries the bar, past its text; row 1 does not.
    EXPECT_EQ(px(list, kListX + 400, kListY + 2), 0xFFFFFFu);
    EXPECT_EQ(px(list, kListX + 400, kListY + 32 + 2), 0u);
    // Rows 0..9 have names, drawn in the list's window.
    for (int r = 1; r < 10; ++r) EXPECT_GT(lit(list, kListX, kListY + 32 * r, 96, 32), 20) << r;
    // The picture of item 1 (the first row) in its window.
    const Image pictures = art("charact\\magic\\itemc.");
    EXPECT_GT(same_share(list, kPictureX, kPictureY, pictures, 0, 0, 128, 128), 0.95);
    // The empty list shows neither picture nor bar text.
    const Image empty = shot("02-items-empty");
    EXPECT_LT(same_share(empty, kPictureX, kPictureY, pictures, 0, 0, 128, 128), 0.95);
}

TEST_F(FieldMenusScript, TheStatusScreenShowsTheFaceAndTheLines) {
    const char* shots[] = {"12-status-0", "13-status-1", "14-status-2", "15-status-3"};
    for (int m = 0; m < 4; ++m) {
        const Image status = shot(shots[m]);
        const Image face = art("charact\\face\\face" + std::to_string(m + 1) + ".");
        EXPECT_GT(same_share(status, kFaceX, kFaceY, face, 0, 0, 128, 128), 0.95) << m;
        // Every line of the left column has text; member 0..3 all are below level 64, so the
        // line "あと" is there too.
        for (int y = 32; y <= 384; y += 32) {
            EXPECT_GT(lit(status, 81, y, 731 - 81, 32), 20) << "member " << m << " y " << y;
        }
        // Nothing of the field shows through below the lines.
        EXPECT_EQ(lit(status, 0, 420, 731, 124), 0) << m;
    }
}

TEST_F(FieldMenusScript, TheValuablesShowTheChipWithItsCountAndEmptyFrames) {
    const Image seen = shot("11-valuables");
    const Image icons = art("charact\\magic\\import.");
    // The chip (icon 1): its lower half as drawn, the count over the upper half.
    EXPECT_GT(same_share(seen, kValuablesX, kValuablesY + 32, icons, 64, 32, 64, 32), 0.95);
    EXPECT_LT(same_share(seen, kValuablesX, kValuablesY, icons, 64, 0, 64, 32), 0.99);
    // No valuable and no picture yet: every other cell is the empty frame (icon 0).
    for (int c = 1; c < 7; ++c) {
        EXPECT_GT(same_share(seen, kValuablesX + 64 * c, kValuablesY, icons, 0, 0, 64, 64), 0.95)
            << c;
    }
    for (int c = 0; c < 6; ++c) {
        EXPECT_GT(same_share(seen, kValuablesX + 64 * c, kValuablesY + 64, icons, 0, 0, 64, 64),
                  0.95)
            << c;
    }
}

}  // namespace
