// The play-through script: from an empty game folder through the settings, the title, a new
// game and the opening, a save, a restart and the load. The script checks the game's state at
// each screen itself; this test runs it and checks what the pictures show where a fault would.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "app/driver.h"
#include "app/headless.h"
#include "platform/image_io.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;

std::uint32_t px(const Image& img, int x, int y) {
    return img.pixels[static_cast<std::size_t>(y) * img.width + x];
}

class PlaythroughTest : public ::testing::Test {
  protected:
    // A failure here is reported by every test, not by the set-up: gtest skips every test of a
    // suite whose set-up fails, and a skip would hide it.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testing_support::TempDir>("playthrough");
        if (!testing_support::link_built_game(dir_->path())) {
            failure_ = "no built game folder";
            return;
        }
        for (const char* file : {"System", "Savelist", "fontcfg.txt", "Save1", "Save2", "Save3"}) {
            if (fs::exists(dir_->path() / file)) {
                failure_ = std::string("the fresh folder already holds ") + file;
                return;
            }
        }
        std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/playthrough.txt");
        std::ostringstream text;
        text << in.rdbuf();
        app::ScriptError error;
        const auto script = app::parse_script(text.str(), error);
        if (!script) {
            failure_ = "playthrough.txt:" + std::to_string(error.line) + ": " + error.message;
            return;
        }
        auto game = std::make_unique<app::HeadlessGame>(dir_->path());
        if (!game->start(script->seed)) {
            failure_ = "the game did not start";
            return;
        }
        restarts_ = 0;
        const app::Restarter restart = [&]() -> app::HeadlessGame& {
            game.reset();
            game = std::make_unique<app::HeadlessGame>(dir_->path());
            EXPECT_TRUE(game->start(script->seed));
            ++restarts_;
            return *game;
        };
        std::ostringstream out;
        ok_ = app::run_script(*script, *game, out, dir_->path() / "out", error, restart);
        if (!ok_) failure_ = "line " + std::to_string(error.line) + ": " + error.message;
    }
    static void TearDownTestSuite() { dir_.reset(); }
    void SetUp() override {
        if (!failure_.empty()) FAIL() << failure_;
    }

    static Image shot(const std::string& name) {
        auto img = platform::read_png(dir_->path() / "out/playthrough" / (name + ".png"));
        EXPECT_TRUE(img.has_value()) << name;
        return img.value_or(Image{731, 544, std::vector<std::uint32_t>(731 * 544, 0)});
    }
    static Image event_picture(const std::string& name) {
        platform::GameFolder folder(dir_->path());
        const auto bytes = folder.read_bytes("graphic\\event\\" + name + ".");
        EXPECT_TRUE(bytes.has_value()) << name;
        return platform::decode_bmp(bytes.value_or(""))
            .value_or(Image{800, 544, std::vector<std::uint32_t>(800 * 544, 0)});
    }

    static std::unique_ptr<testing_support::TempDir> dir_;
    static bool ok_;
    static int restarts_;
    static std::string failure_;
};

std::unique_ptr<testing_support::TempDir> PlaythroughTest::dir_;
bool PlaythroughTest::ok_ = false;
int PlaythroughTest::restarts_ = 0;
std::string PlaythroughTest::failure_;

TEST_F(PlaythroughTest, TheScriptRunsToTheLoadedSlot) {
    EXPECT_TRUE(ok_);
    EXPECT_EQ(restarts_, 1);
}

TEST_F(PlaythroughTest, TheFirstRunLeavesTheSettingsFilesAndTheSlots) {
    platform::GameFolder folder(dir_->path());
    for (const char* file : {"System.", "Savelist.", "fontcfg.txt", "Save1", "Save3"}) {
        EXPECT_TRUE(folder.exists(file)) << file;
    }
    EXPECT_EQ(folder.read_bytes("Save1"), std::optional<std::string>(""));
    EXPECT_GT(folder.read_bytes("Save2").value_or("").size(), 417u * 3);
}

TEST_F(PlaythroughTest, TheSettingsScreenHighlightsTheChosenRow) {
    // The settings window's rows: row 0 highlighted on the speed page, the font page after.
    const Image speed = shot("01-settings-speed");
    const int left = 124 + 2, top = 216 + 2;
    EXPECT_EQ(px(speed, left + 470, top + 1), 0xFFFFFFu);  // row 0, past its text
    EXPECT_EQ(px(speed, left + 470, top + 32 + 1), 0u);    // row 1
    const Image font = shot("02-settings-font");
    EXPECT_EQ(px(font, left + 470, top + 1), 0xFFFFFFu);
}

TEST_F(PlaythroughTest, TheNoticeAndTheTitleShowTheirPictures) {
    for (const auto& [name, picture] : {std::pair{"03-notice", "author"}, {"04-title", "title"}}) {
        const Image seen = shot(name);
        const Image drawn = event_picture(picture);
        int same = 0;
        for (int y = 0; y < 544; y += 16)
            for (int x = 0; x < 731; x += 16) same += px(seen, x, y) == px(drawn, x, y) ? 1 : 0;
        EXPECT_GT(same, 46 * 34 * 9 / 10) << name;
    }
}

TEST_F(PlaythroughTest, TheFileScreenAndTheNameEntryShowTheirRows) {
    const Image list = shot("05-file-screen");
    // The first slot row is highlighted, the start row is not.
    EXPECT_EQ(px(list, 8 + 2 + 700, 176 + 2 + 34), 0xFFFFFFu);
    EXPECT_EQ(px(list, 8 + 2 + 700, 320 + 2 + 34), 0u);
    const Image typed = shot("07-name-typed");
    // The palette cursor is on た (row 0, column 3): its cell is inverted.
    EXPECT_EQ(px(typed, 16 + 3 * 32, 200), 0xFFFFFFu);
    EXPECT_EQ(px(typed, 16 + 4 * 32, 200), 0u);
    // The name has three characters: the fourth cell of the name box is empty.
    int lit = 0;
    for (int y = 48; y < 80; ++y)
        for (int x = 240 + 3 * 32; x < 240 + 4 * 32; ++x) lit += px(typed, x, y) != 0 ? 1 : 0;
    EXPECT_EQ(lit, 0);
}

TEST_F(PlaythroughTest, TheOpeningShowsItsPicturesUnderTheWindow) {
    const char* shots[] = {"09-opening-house", "10-opening-paper", "11-opening-henchman",
                           "12-opening-path"};
    const char* pictures[] = {"opening1", "opening2", "opening3", "opening4"};
    for (int i = 0; i < 4; ++i) {
        const Image seen = shot(shots[i]);
        const Image drawn = event_picture(pictures[i]);
        // Above the message window the picture shows as drawn.
        int same = 0, all = 0;
        for (int y = 0; y < 390; y += 10)
            for (int x = 0; x < 731; x += 10, ++all)
                same += px(seen, x, y) == px(drawn, x, y) ? 1 : 0;
        EXPECT_GT(same, all * 9 / 10) << shots[i];
        // The window's frame is there.
        EXPECT_NE(px(seen, 8, 450), px(drawn, 8, 450)) << shots[i];
    }
}

TEST_F(PlaythroughTest, TheLoadedGameShowsTheFieldAsItWasSaved) {
    const Image walked = shot("14-map1-walked");
    const Image loaded = shot("17-loaded");
    int same = 0, all = 0;
    for (int y = 0; y < 544; y += 4)
        for (int x = 0; x < 731; x += 4, ++all)
            same += px(walked, x, y) == px(loaded, x, y) ? 1 : 0;
    EXPECT_GT(same, all * 97 / 100);
    // The field is not the black of a screen still fading.
    const Image arrived = shot("13-map1");
    int black = 0;
    for (int y = 0; y < 544; y += 8)
        for (int x = 0; x < 731; x += 8) black += px(arrived, x, y) == 0 ? 1 : 0;
    EXPECT_LT(black, 92 * 68 / 10);
}

}  // namespace
