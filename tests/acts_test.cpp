// The story played act by act (tests/scripts/prologue.txt, act1.txt ... act5.txt, finale.txt):
// each act's script starts from the save the previous act's script made through the game's own
// save menu, loads it through the title's file screen, walks the act's way with its techniques
// and battles, checks the flags and maps the act ends with, and saves to slot 1 again; the
// finale instead plays on through the ending and the staff roll to the reward.
//
// An act runs on a fresh game folder that shares the built pictures, maps, music and sounds; a
// later act first gets the player's files the previous act left. What an act leaves is kept in
// the build tree (test-output/acts/<act>/game, with the act's pictures beside it) for the next
// act: CTest runs the acts in order (a fixture chain, tests/CMakeLists.txt), and the test binary
// run whole runs them in the order they are written here.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <utility>
#include <vector>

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

fs::path acts_dir() {
    return fs::path(FELMORA_TEST_OUTPUT_DIR) / "acts";
}

// The player's files: the plain files at the top of a game folder.
bool copy_player_files(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (!entry.is_regular_file() || entry.is_symlink()) continue;
        fs::copy_file(entry.path(), to / entry.path().filename(),
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    return !ec;
}

struct ActRun {
    bool ok = false;
    std::string out;
    double seconds = 0;
};

// Plays tests/scripts/<act>.txt on a fresh game folder holding the player's files `previous`
// left (none for the first act), and keeps the player's files it leaves.
ActRun play_act(const std::string& act, const std::string& previous) {
    ActRun run;
    const fs::path kept = acts_dir() / act;
    std::error_code ec;
    fs::remove_all(kept, ec);
    testing_support::TempDir dir("act-" + act);
    if (!testing_support::link_built_game(dir.path())) {
        ADD_FAILURE() << "no built game folder";
        return run;
    }
    if (!previous.empty()) {
        const fs::path saved = acts_dir() / previous / "game";
        if (!fs::exists(saved / "Save1")) {
            ADD_FAILURE() << "no save from the act before (" << saved << "): run Acts." << previous
                          << " first";
            return run;
        }
        if (!copy_player_files(saved, dir.path())) {
            ADD_FAILURE() << "cannot copy the player's files of " << saved;
            return run;
        }
    }
    const auto script = testing_support::read_script(act + ".txt");
    if (!script) return run;
    const auto started = std::chrono::steady_clock::now();
    app::HeadlessGame game(dir.path());
    EXPECT_TRUE(game.start(script->seed));
    std::ostringstream out;
    app::ScriptError error;
    run.ok = app::run_script(*script, game, out, acts_dir(), error);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.out = out.str();
    EXPECT_TRUE(run.ok) << act << ".txt line " << error.line << ": " << error.message << "\n"
                        << run.out;
    EXPECT_TRUE(copy_player_files(dir.path(), kept / "game"));
    std::cout << act << ": " << run.seconds << " s\n";
    return run;
}

Image shot(const std::string& act, const std::string& name) {
    auto img = platform::read_png(acts_dir() / act / (name + ".png"));
    EXPECT_TRUE(img.has_value()) << act << "/" << name;
    return img.value_or(Image{731, 544, std::vector<std::uint32_t>(731 * 544, 0)});
}

Image event_picture(const std::string& name) {
    platform::GameFolder folder(fs::path(FELMORA_GAME_DIR));
    const auto bytes = folder.read_bytes("graphic\\event\\" + name + ".");
    EXPECT_TRUE(bytes.has_value()) << name;
    return platform::decode_bmp(bytes.value_or(""))
        .value_or(Image{800, 544, std::vector<std::uint32_t>(800 * 544, 0)});
}

// The share of points, every 8 pixels above the message window, where a picture seen shows an
// event picture as drawn.
double shows_picture(const Image& seen, const Image& drawn) {
    int same = 0, all = 0;
    for (int y = 0; y < 390; y += 8) {
        for (int x = 0; x < 731; x += 8, ++all) same += px(seen, x, y) == px(drawn, x, y) ? 1 : 0;
    }
    return static_cast<double>(same) / all;
}

// How many of the counted fights were won, and whether any was lost.
int fights_won(const std::string& out, bool& lost) {
    int won = 0;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        won += line == "fight=won" ? 1 : 0;
        lost = lost || line == "fight=lost";
    }
    return won;
}

// What an act must show besides its script's own checks.
struct ActCheck {
    std::string act, previous;
    bool fights;  // random battles or a boss were fought and won (act 2 meets none)
    std::vector<std::pair<std::string, std::string>> pictures;  // shot, event picture shown
};

// Plays the act and checks it: no battle lost, the save (or, for the finale, the reward the
// System file keeps) written, and each shot showing its event picture above the message window.
void play_and_check(const ActCheck& c) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no game folder";
    const ActRun run = play_act(c.act, c.previous);
    ASSERT_TRUE(run.ok);
    bool lost = false;
    const int won = fights_won(run.out, lost);
    if (c.fights) {
        EXPECT_GT(won, 0) << run.out;
    }
    EXPECT_FALSE(lost);
    if (c.act == "finale") {
        // The game is over: the staff roll has run to the reward, which the System file keeps.
        EXPECT_NE(run.out.find("scene=1000:"), std::string::npos) << run.out;
        EXPECT_TRUE(fs::exists(acts_dir() / "finale/game/System"));
    } else {
        EXPECT_TRUE(fs::exists(acts_dir() / c.act / "game/Save1"));
    }
    for (const auto& [name, picture] : c.pictures) {
        EXPECT_GT(shows_picture(shot(c.act, name), event_picture(picture)), 0.9) << name;
    }
}

// The doctor's arrival and the first picture, found in the hollow.
TEST(Acts, Prologue) {
    play_and_check(
        {"prologue", "", true, {{"01-doctor", "doctor1"}, {"04-picture-1", "picture1"}}});
}

// The dragon wakes over its crystal; the second picture is found behind the iron screen.
TEST(Acts, Act1) {
    play_and_check(
        {"act1", "prologue", true, {{"01-dragon", "dragon1"}, {"02-picture-2", "picture2"}}});
}

TEST(Acts, Act2) {
    play_and_check({"act2", "act1", false, {}});
}

// The squid rises in the hold, the elves play in the clean forest, ミヨ knows the rhythm.
TEST(Acts, Act3) {
    play_and_check({"act3",
                    "act2",
                    true,
                    {{"01-squid", "squid1"}, {"02-concert", "forest2"}, {"03-miyo", "miyo1"}}});
}

// The master bows in the dojo, the finger key opens the cell, the thieves take the stage.
TEST(Acts, Act4) {
    play_and_check(
        {"act4",
         "act3",
         true,
         {{"01-dojo", "dojo1"}, {"02-prisoners", "prison1"}, {"03-thieves", "rubato1"}}});
}

// The beast rises from the crater; the fifth picture is found in the cottage.
TEST(Acts, Act5) {
    play_and_check(
        {"act5", "act4", true, {{"01-beast", "volcano1"}, {"02-picture-5", "picture5"}}});
}

// The masked painter at the great palette, and the palette's question after the victory.
TEST(Acts, Finale) {
    play_and_check({"finale", "act5", true, {{"03-segno", "tower3"}, {"04-choice", "finale3"}}});
}

}  // namespace
