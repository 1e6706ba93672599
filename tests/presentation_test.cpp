// The presentation script: runs it on the built game folder and checks its pictures where a
// pixel shows a fault (glyph cells, colours, the continue mark, the numbers, wipe geometry).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/driver.h"
#include "app/headless.h"
#include "platform/image_io.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using platform::Image;
using platform::rgb;

std::uint32_t px(const Image& img, int x, int y) {
    return img.pixels[static_cast<std::size_t>(y) * img.width + x];
}

// Whether any pixel of the 32 x 32 cell at (x, y) has exactly colour c.
bool cell_has(const Image& img, int x, int y, std::uint32_t c) {
    for (int j = 0; j < 32; ++j) {
        for (int i = 0; i < 32; ++i) {
            if (px(img, x + i, y + j) == c) return true;
        }
    }
    return false;
}

class PresentationTest : public ::testing::Test {
  protected:
    // A failure here is reported by every test, not by the set-up: gtest skips every test of a
    // suite whose set-up fails, and a skip would hide it.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<testing_support::TempDir>("presentation");
        if (!testing_support::link_built_game(dir_->path())) {
            failure_ = "no built game folder";
            return;
        }
        std::ifstream in(fs::path(FELMORA_SOURCE_DIR) / "tests/scripts/presentation.txt");
        std::ostringstream text;
        text << in.rdbuf();
        app::ScriptError error;
        const auto script = app::parse_script(text.str(), error);
        if (!script) {
            failure_ = "presentation.txt:" + std::to_string(error.line) + ": " + error.message;
            return;
        }
        app::HeadlessGame game(dir_->path());
        if (!game.start(script->seed)) {
            failure_ = "the game did not start";
            return;
        }
        std::ostringstream out;
        if (!app::run_script(*script, game, out, dir_->path() / "out", error)) {
            failure_ = "line " + std::to_string(error.line) + ": " + error.message;
            return;
        }
        const auto bg = game.game.folder.read_bytes("graphic\\bg\\bg2.");
        const auto decoded = bg ? platform::decode_bmp(*bg) : std::nullopt;
        if (!decoded) {
            failure_ = "graphic\\bg\\bg2. cannot be read";
            return;
        }
        background_ = *decoded;
    }
    static void TearDownTestSuite() { dir_.reset(); }
    void SetUp() override {
        if (!failure_.empty()) FAIL() << failure_;
    }

    static Image shot(const std::string& name) {
        auto img = platform::read_png(dir_->path() / "out/presentation" / (name + ".png"));
        EXPECT_TRUE(img.has_value()) << name;
        return img.value_or(Image{});
    }

    static std::unique_ptr<testing_support::TempDir> dir_;
    static Image background_;
    static std::string failure_;
};

std::unique_ptr<testing_support::TempDir> PresentationTest::dir_;
Image PresentationTest::background_;
std::string PresentationTest::failure_;

TEST_F(PresentationTest, MessageWindowShowsThreeRowsAndTheContinueMark) {
    const Image img = shot("message");
    // Inside the window (8, 397) and its 2-pixel frame: rows of glyphs start at (10, 399).
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(cell_has(img, 10 + 32 * 21, 399 + 32 * row, platform::kWhite)) << row;
    }
    EXPECT_TRUE(cell_has(img, 10, 399 + 96, rgb(0, 255, 255)));   // the cyan mark, 4th row
    EXPECT_FALSE(cell_has(img, 42, 399 + 96, rgb(0, 255, 255)));  // and nothing after it
}

TEST_F(PresentationTest, TextShowsEveryColourAMissingCharacterAndThreeFonts) {
    const Image img = shot("text");
    // "Ｃ0灰色Ｃ1青…": cell k of the first line holds the colour of its code.
    const struct {
        int cell;
        std::uint32_t colour;
    } colours[] = {{0, rgb(64, 64, 64)},  {2, rgb(0, 0, 255)},   {3, rgb(255, 0, 0)},
                   {4, rgb(255, 0, 255)}, {5, rgb(0, 255, 0)},   {6, rgb(0, 255, 255)},
                   {8, rgb(255, 255, 0)}, {10, platform::kWhite}};
    for (const auto& c : colours) {
        EXPECT_TRUE(cell_has(img, 16 + 32 * c.cell, 16, c.colour)) << "cell " << c.cell;
    }
    // The missing character is a red square filling its whole cell.
    const int red_x = 16 + 32 * 7;
    for (const int d : {0, 15, 31}) EXPECT_EQ(px(img, red_x + d, 64 + d), rgb(255, 0, 0));
    // The same line in three fonts: three different pictures, each with white glyph pixels.
    auto row = [&](int y) {
        std::vector<std::uint32_t> r;
        for (int j = 0; j < 32; ++j) {
            for (int i = 0; i < 32 * 10; ++i) r.push_back(px(img, 16 + i, y + j));
        }
        return r;
    };
    EXPECT_NE(row(128), row(176));
    EXPECT_NE(row(176), row(224));
    EXPECT_NE(row(128), row(224));
    for (const int y : {128, 176, 224}) EXPECT_TRUE(cell_has(img, 16, y, platform::kWhite)) << y;
}

TEST_F(PresentationTest, BattleNumbersShowAMissAndFourDigits) {
    const Image img = shot("numbers");
    auto differs = [&](int x, int y, int w) {
        int n = 0;
        for (int j = 0; j < 32; ++j) {
            for (int i = 0; i < w; ++i) n += px(img, x + i, y + j) != px(background_, x + i, y + j);
        }
        return n;
    };
    EXPECT_GT(differs(120, 300, 64), 100);                                           // MISS
    for (int d = 0; d < 4; ++d) EXPECT_GT(differs(280 + 16 * d, 300, 16), 20) << d;  // 1234
    EXPECT_GT(differs(440, 300, 32), 40);                                            // 56
    EXPECT_EQ(differs(472, 300, 32), 0);  // nothing after two digits
}

TEST_F(PresentationTest, WipesShowTheirShapeHalfway) {
    auto shows = [&](const Image& img, int x, int y) {
        return px(img, x, y) == px(background_, x, y);
    };
    // Rectangle, 4 of 8 frames at 35 pixels: half-height 140 (opening) / 131.5 (closing).
    const Image w1 = shot("wipe1");
    EXPECT_TRUE(shows(w1, 367, 272));
    EXPECT_TRUE(shows(w1, 272 - 140, 272 - 140));
    EXPECT_EQ(px(w1, 272 - 142, 272), 0u);
    EXPECT_EQ(px(w1, 367, 272 + 142), 0u);
    const Image w2 = shot("wipe2");
    EXPECT_TRUE(shows(w2, 367, 272 + 130));
    EXPECT_EQ(px(w2, 367, 272 + 134), 0u);
    // Disc, 8 of 16 frames at 30 pixels: radius 240 (opening) / 220 (closing).
    const Image w3 = shot("wipe3");
    EXPECT_TRUE(shows(w3, 367 + 238, 272));
    EXPECT_EQ(px(w3, 367 + 200, 272 + 200), 0u);  // outside the disc, inside its box
    EXPECT_EQ(px(w3, 2, 2), 0u);
    const Image w4 = shot("wipe4");
    EXPECT_TRUE(shows(w4, 367 - 218, 272));
    EXPECT_EQ(px(w4, 367 - 222, 272), 0u);
}

}  // namespace
