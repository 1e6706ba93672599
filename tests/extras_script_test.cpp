// The game's closing and its rewards on a real game folder (tests/scripts/extras.txt): the staff
// roll over the ending's last picture, the file screen's bonus row after the game starts again,
// the bonus mode's icons and the return from an extra scene, and a jukebox visit that plays a
// piece to its end and copies it. The pictures are left in the build tree (test-output/extras/).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/headless.h"
#include "extras/tracks.h"
#include "platform/game_folder.h"
#include "platform/image_io.h"
#include "platform/midi.h"
#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;

using testing_support::px;
using testing_support::same_share;

int white(const Image& img, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) n += px(img, x, y) == 0xFFFFFFu ? 1 : 0;
    return n;
}

class ExtrasScript : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!testing_support::built_game_exists()) return;
        dir_ = std::make_unique<testing_support::TempDir>("extras-script");
        if (!testing_support::link_built_game(dir_->path())) {
            failure_ = "cannot link the built game folder";
            return;
        }
        std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/extras.txt");
        std::ostringstream text;
        text << in.rdbuf();
        app::ScriptError error;
        const auto script = app::parse_script(text.str(), error);
        if (!script) {
            failure_ = "extras.txt:" + std::to_string(error.line) + ": " + error.message;
            return;
        }
        auto game = std::make_unique<app::HeadlessGame>(dir_->path());
        if (!game->start(script->seed)) {
            failure_ = "the game did not start";
            return;
        }
        const app::Restarter restart = [&]() -> app::HeadlessGame& {
            game.reset();
            game = std::make_unique<app::HeadlessGame>(dir_->path());
            EXPECT_TRUE(game->start(script->seed));
            return *game;
        };
        shots_ = dir_->path() / "shots";
        std::ostringstream out;
        // A failure here is reported by the first test, not by the set-up: gtest skips every test
        // of a suite whose set-up fails, and a skip would hide it.
        ok_ = app::run_script(*script, *game, out, shots_, error, restart);
        if (!ok_) {
            failure_ =
                "line " + std::to_string(error.line) + ": " + error.message + "\n" + out.str();
        }
        const fs::path look = fs::path(FELMORA_TEST_OUTPUT_DIR) / "extras";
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
    }

    static Image shot(const std::string& name) {
        auto img = platform::read_png(shots_ / (name + ".png"));
        EXPECT_TRUE(img.has_value()) << name;
        return img.value_or(Image{731, 544, std::vector<std::uint32_t>(731 * 544, 0)});
    }
    static Image art(const std::string& file) {
        const auto bytes = platform::GameFolder(dir_->path()).read_bytes(file);
        EXPECT_TRUE(bytes.has_value()) << file;
        return platform::decode_bmp(bytes.value_or("")).value_or(Image{});
    }

    static std::unique_ptr<testing_support::TempDir> dir_;
    static fs::path shots_;
    static bool ok_;
    static std::string failure_;
};

std::unique_ptr<testing_support::TempDir> ExtrasScript::dir_;
fs::path ExtrasScript::shots_;
bool ExtrasScript::ok_ = false;
std::string ExtrasScript::failure_;

TEST_F(ExtrasScript, TheScriptRunsToTheEnd) {
    EXPECT_TRUE(ok_) << failure_;
}

TEST_F(ExtrasScript, TheCreditsRiseOverTheLastPicture) {
    const Image roll = shot("roll");
    const Image picture = art("graphic\\event\\gate12.");
    // White letters in the lower half, the picture everywhere else.
    EXPECT_GT(white(roll, 0, 272, 731, 272), 500);
    EXPECT_GT(same_share(roll, 0, 0, picture, 0, 0, 731, 100), 0.95);
}

TEST_F(ExtrasScript, TheBonusModeShowsItsIconsAndComesBackToTheIconPlayed) {
    const Image bonus = shot("bonus");
    const Image face = art("charact\\face\\face4.");
    const Image book = art("charact\\face\\book.");
    // Icon 0 (a face) under the inverted highlight; icon 1 a face as it is; icon 4 a book.
    EXPECT_GT(same_share(bonus, 152 + 2, 16 + 2, face, 0, 0, 128, 128), 0.95);
    EXPECT_GT(same_share(bonus, 584 + 2, 16 + 2, book, 0, 0, 128, 128), 0.95);
    EXPECT_LT(same_share(bonus, 8 + 2, 16 + 2, face, 0, 0, 128, 128), 0.05);
    const Image back = shot("bonus-back");
    EXPECT_LT(same_share(back, 584 + 2, 16 + 2, book, 0, 0, 128, 128), 0.05);
    EXPECT_GT(same_share(back, 8 + 2, 16 + 2, face, 0, 0, 128, 128), 0.95);
}

TEST_F(ExtrasScript, TheCopyIsThePieceAsAMidiFile) {
    const std::string copy = testing_support::file_bytes(dir_->path() / "jukebox" / "jukebox1.mid");
    const auto piece = platform::GameFolder(dir_->path()).read_bytes(extras::track_file(0));
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(copy, *piece);
    EXPECT_TRUE(platform::midi_length_ms(copy).has_value());
}

}  // namespace
