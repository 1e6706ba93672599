/*
 * Tests for the headless runner and its scripts: how long ticks last, how held, tapped and quickly
 * repeated keys reach the game, how a recording replays, when panels are presented, how scripts
 * are parsed and run, and how state variables are named, read and set, plus start-up checks. The
 * fixture builds an unstarted HeadlessGame on a fresh temporary folder, and tests drive it with
 * press, release, tap, tick and wait_ms. They then read the runner's clock, the screen's present
 * count or a recording written by record_to. Script tests parse text with parse_script and play it
 * with run_script against a HeadlessGame, which usually starts on a fixture game folder.
 */
#include "app/runner.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "app/headless.h"
#include "app/state_vars.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "platform/image_io.h"
#include "platform/keys.h"
#include "test_support.h"

namespace {

namespace vk = platform::vk;

class RunnerTest : public ::testing::Test {
  protected:
    // The game is never started here, so the speed tables are filled before any test ticks it. The
    // replay test below prepares its second game the same way.
    RunnerTest() : game_(dir_.path()), g(game_.game) { frame::fill_speed_tables(g.frame); }
    // Counts matches that do not overlap, resuming the search just past each match. "keyup Down"
    // does not contain "key Down", so count("key Down\nkeyup Down\nkey Down", "key Down") is 2.
    int count(const std::string& text, const std::string& word) {
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos;
             at = text.find(word, at + word.size())) {
            ++n;
        }
        return n;
    }
    // Must stay declared before game_: members are built in declaration order, and game_'s
    // constructor reads dir_.path().
    testing_support::TempDir dir_{"runner"};
    app::HeadlessGame game_;
    Game& g;
};

TEST(RealInterval, TheShortestIntervalIsPacedByDrawing) {
    // An interval of 1 is the only value here not returned as given; it becomes 25 ms, the
    // per-frame time the wipe test below measures.
    EXPECT_EQ(app::real_interval_ms(1), 25);
    EXPECT_EQ(app::real_interval_ms(10), 10);
    EXPECT_EQ(app::real_interval_ms(47), 47);
    EXPECT_EQ(app::real_interval_ms(50), 50);
    EXPECT_EQ(app::real_interval_ms(70), 70);
}

TEST_F(RunnerTest, ATickLastsItsIntervalOrItsDrawingWhicheverIsLonger) {
    g.frame.tick_interval = 50;
    auto t0 = game_.runner.now();
    game_.tick();
    // With nothing extra to draw, one tick moves the runner's clock by exactly the tick interval.
    EXPECT_EQ(game_.runner.now() - t0, 50);
    // A rectangle wipe at speed class 1: eight frames of 25 ms each.
    g.frame.speed_setting = 1;
    g.frame.scene_step = 0;
    // after_effect_action 1 makes the finished wipe hand over to the field, game_mode 5, as the
    // guard test near the end also expects.
    g.frame.after_effect_action = 1;
    gfx::画面エフェクト初期(g, 1);
    frame::総合(g, frame::GameMode::wipe);
    t0 = game_.runner.now();
    const auto shown = game_.screen.presents();
    // Runs while the wipe mode (1) lasts; the cap of 100 ticks keeps a wipe that never ends from
    // hanging the test, which then fails the time check instead.
    for (int guard = 0; guard < 100 && g.frame.game_mode == 1; ++guard) game_.tick();
    // The tick that ends it hands over to the field, whose 10 ms interval it then lasts.
    EXPECT_EQ(game_.runner.now() - t0, 8 * 25 + 10);
    // At least one present per wipe frame; more may come from the handover tick.
    EXPECT_GE(game_.screen.presents() - shown, 8u);
}

TEST_F(RunnerTest, HeldArrowWalksOnFromTheFirstStepWhileMenusPause) {
    std::ostringstream log;
    // The second argument is the seed written at the top of the recording, as "seed 77" shows in
    // the replay test.
    game_.runner.record_to(&log, 1);
    g.frame.game_mode = 5;  // the field, 10 ms ticks
    g.frame.tick_interval = 10;
    game_.press(vk::kRight);
    game_.wait_ms(500);  // key-downs at 0, 160, 320, 480
    game_.release(vk::kRight);
    // In the field the held key repeats every 160 ms from the first step, so 0, 160, 320 and 480
    // fall inside 500 ms: four key-downs.
    EXPECT_EQ(count(log.str(), "key Right"), 4);

    std::ostringstream menu;
    game_.runner.record_to(&menu, 1);
    g.frame.game_mode = 3;  // a menu, 50 ms ticks
    g.frame.tick_interval = 50;
    game_.press(vk::kDown);
    game_.wait_ms(500);  // key-downs at 0, 350, 450
    game_.release(vk::kDown);
    // In a menu the repeat starts only after a 350 ms pause, then comes every 100 ms, so 0, 350
    // and 450 fit into 500 ms: three.
    EXPECT_EQ(count(menu.str(), "key Down"), 3);
}

TEST_F(RunnerTest, TappedArrowMovesOnce) {
    std::ostringstream log;
    game_.runner.record_to(&log, 1);
    g.frame.game_mode = 5;
    g.frame.tick_interval = 10;
    game_.tap(vk::kLeft);
    game_.wait_ms(400);
    EXPECT_EQ(count(log.str(), "key Left"), 1);
    // A tap gives exactly one key-down and one key-up, with no repeat over the following 400 ms.
    EXPECT_EQ(count(log.str(), "keyup Left"), 1);
}

TEST_F(RunnerTest, EveryPressBetweenTwoTicksCountsOnce) {
    std::ostringstream log;
    game_.runner.record_to(&log, 1);
    g.frame.game_mode = 3;  // a menu, 50 ms ticks
    g.frame.tick_interval = 50;
    // Six taps of Down and an Enter, all before the next tick, as a quick player or a
    // key-injecting tool sends them.
    for (int i = 0; i < 6; ++i) {
        game_.press(vk::kDown);
        game_.release(vk::kDown);
    }
    game_.press(vk::kEnter);
    game_.release(vk::kEnter);
    EXPECT_EQ(g.frame.key_code, 4);  // the first press is down until a tick has run with it
    // Ten ticks are more than the seven presses need; each press is held for one tick and released
    // at the next.
    game_.tick(10);
    EXPECT_EQ(g.frame.key_code, 0);  // everything was let go
    // One press a tick, each released before the next: what the recording replays.
    std::string expected = "key Down\n";
    // Seven presses (six Downs and an Enter) give seven key lines, each followed by "tick 1" and
    // its keyup.
    for (int i = 0; i < 5; ++i) expected += "tick 1\nkeyup Down\nkey Down\n";
    expected += "tick 1\nkeyup Down\nkey Enter\ntick 1\nkeyup Enter\n";
    EXPECT_NE(log.str().find(expected), std::string::npos) << log.str();
    // No repeat came of the latched presses.
    game_.wait_ms(1000);
    // Still six after a second of waiting, so a latched press never starts a repeat.
    EXPECT_EQ(count(log.str(), "key Down"), 6);
}

TEST(KeyLatch, QuickTapsOnTheFirstRunFontChoiceMoveTheCursorOneRowEach) {
    testing_support::TempDir dir("latch");
    testing_support::write_fixture_game(dir.path());
    app::HeadlessGame game(dir.path());
    ASSERT_TRUE(game.start(1, false));
    ASSERT_EQ(game.game.dialogue.select_context, 12);  // no settings yet: the first-run screen
    game.tap(vk::kEnter);                              // the speed
    ASSERT_EQ(game.game.dialogue.select_context, 23);  // the font
    // Lets the font screen run a few ticks before the two quick taps, which then arrive between
    // two ticks.
    game.tick(3);
    game.press(vk::kDown);
    game.release(vk::kDown);
    game.press(vk::kDown);
    game.release(vk::kDown);
    game.tick(4);
    // Both downs landed between the same pair of ticks, yet the cursor ends on row 2, one row per
    // tap.
    EXPECT_EQ(game.game.save.settings_cursor, 2);
}

TEST_F(RunnerTest, RecordingReplaysToTheSameKeyState) {
    std::ostringstream log;
    game_.runner.record_to(&log, 77);
    g.frame.game_mode = 3;
    game_.tick(3);
    game_.press(vk::kUp);
    game_.tick(2);
    game_.press(vk::kEnter);
    game_.tick();
    game_.release(vk::kEnter);
    const std::string text = log.str();
    // Idle ticks are written as one line with their count ("tick 3") before the next key.
    EXPECT_NE(text.find("seed 77\ntick 3\nkey Up\n"), std::string::npos) << text;

    app::ScriptError error;
    const auto script = app::parse_script(text, error);
    ASSERT_TRUE(script.has_value()) << error.message;
    EXPECT_EQ(script->seed, 77u);
    testing_support::TempDir other("replay");
    app::HeadlessGame replay(other.path());
    // The replay game is prepared like the fixture's, since neither is started: same speed tables,
    // same game_mode.
    frame::fill_speed_tables(replay.game.frame);
    replay.game.frame.game_mode = 3;
    std::ostringstream out;
    ASSERT_TRUE(app::run_script(*script, replay, out, other.path(), error)) << error.message;
    // Same number of ticks and the same key state mean the recording captured every press, release
    // and tick in order.
    EXPECT_EQ(replay.runner.ticks(), game_.runner.ticks());
    EXPECT_EQ(replay.game.frame.key_code, g.frame.key_code);
    EXPECT_EQ(replay.game.frame.key_dir, g.frame.key_dir);
}

TEST_F(RunnerTest, PanelChangesReachTheScreenOnce) {
    g.frame.game_mode = 0;
    // A first tick settles the screen, so the count taken next holds no pending present.
    game_.tick();
    const auto before = game_.screen.presents();
    g.gfx.s.msgbx.visible = true;
    game_.tick();
    // Making the message box visible presents once; a tick with no change presents nothing more.
    EXPECT_EQ(game_.screen.presents(), before + 1);
    game_.tick();
    EXPECT_EQ(game_.screen.presents(), before + 1);
    // Drawing into a visible panel marks it changed, so the next tick presents once more.
    g.gfx.s.msgbx.fill_box(0, 0, 5, 5, platform::kWhite);
    game_.tick();
    EXPECT_EQ(game_.screen.presents(), before + 2);
}

TEST(Script, BadLinesAreReportedWithTheirNumbers) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"tick\nfly away\n", 2, "unknown command"},
        {"# a comment\n\npress Tab\n", 3, "unknown key"},
        {"tick -3\n", 1, "not a count"},
        {"tick\nseed 4\n", 2, "seed must come"},
        {"until game_mode 5 max\n", 1, "until takes"},
        {"set game_mode\n", 1, "wrong number"},
        {"tick\nend\n", 2, "end without a repeat"},
        {"repeat 2\ntick\n", 1, "repeat without an end"},
        {"repeat 2\nrepeat 3\ntick\nend\n", 1, "repeat without an end"},
        {"repeat 0\nend\n", 1, "repeat takes"},
        {"repeat 101\nend\n", 1, "repeat takes"},
        {"repeat 100\nrepeat 100\nrepeat 100\ntick\nend\nend\nend\n", 7, "more than"},
    };
    for (const Case& c : cases) {
        app::ScriptError error;
        // A bad script yields no value and fills error.line and error.message.
        EXPECT_FALSE(app::parse_script(c.text, error).has_value()) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << error.message;
    }
}

// A repeat block is played its count of times, nested blocks inside one another, each command
// keeping the line it was written on.
TEST(Script, RepeatsABlock) {
    app::ScriptError error;
    const auto script =
        app::parse_script("tick 1\nrepeat 2\ntick 2\nrepeat 3\ntick 3\nend\nend\ntick 4\n", error);
    ASSERT_TRUE(script.has_value()) << error.message;
    std::vector<int> lines;
    for (const app::ScriptCommand& c : script->commands) lines.push_back(c.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 3, 5, 5, 5, 3, 5, 5, 5, 8}));
}

TEST(Script, RunsAndChecksState) {
    testing_support::TempDir dir("script");
    testing_support::write_fixture_game(dir.path());
    app::HeadlessGame game(dir.path());
    ASSERT_TRUE(game.start(5));
    app::ScriptError error;
    const auto script = app::parse_script(
        "set game_mode 3\ntick 2\nprint ticks time game_mode\nexpect game_mode 3\n"
        "set member_name[0] ゆうき\nexpect member_name[0] ゆうき\nexpect key_code 1\n",
        error);
    ASSERT_TRUE(script.has_value()) << error.message;
    std::ostringstream out;
    EXPECT_FALSE(app::run_script(*script, game, out, dir.path(), error));
    // Two ticks in game_mode 3 give time=100, 50 ms each.
    EXPECT_EQ(out.str(), "ticks=2 time=100 game_mode=3\n");
    EXPECT_EQ(error.line, 7);
    EXPECT_EQ(error.message, "expected key_code=1, found 0 (none)");
}

// The named values: a script may write a value's name or its number; print shows the number, a
// failure both. Names belong to their variable: "field" is no key code.
TEST(Script, TakesTheNamesOfNumberedValues) {
    testing_support::TempDir dir("names");
    testing_support::write_fixture_game(dir.path());
    struct Case {
        const char* text;
        bool ok;
        const char* out;
        const char* error;
    };
    const Case cases[] = {
        {"set game_mode menu\nexpect game_mode 3\nexpect game_mode menu\nprint game_mode\n", true,
         "game_mode=3\n", ""},
        {"set select_context command_menu\nexpect select_context 1\nset key_code enter\n"
         "expect key_code 5\nexpect after_key_action next_step\n",
         true, "", ""},
        {"set game_mode idle\nset after_effect_action encounter\nexpect after_effect_action 3\n",
         true, "", ""},
        {"set game_mode menu\nexpect game_mode field\n", false, "",
         "expected game_mode=field, found 3 (menu)"},
        {"set game_mode idle\nuntil game_mode field max 2\n", false, "",
         "game_mode did not become field within 2 ticks (it is 0 (idle))"},
        {"set key_code field\n", false, "", "cannot set 'key_code' to 'field'"},
        {"expect key_code field\n", false, "", "expected key_code=field, found 0 (none)"},
    };
    for (const Case& c : cases) {
        // A fresh game for each case keeps one case's state out of the next. It is destroyed at
        // the end of each pass, before the next starts on the same folder, which a second live
        // copy could not do (see SecondCopyOnTheSameFolderEndsAtOnce).
        app::HeadlessGame game(dir.path());
        ASSERT_TRUE(game.start(5, false));
        app::ScriptError error;
        const auto script = app::parse_script(c.text, error);
        ASSERT_TRUE(script.has_value()) << error.message;
        std::ostringstream out;
        EXPECT_EQ(app::run_script(*script, game, out, dir.path(), error), c.ok) << c.text;
        EXPECT_EQ(out.str(), c.out) << c.text;
        if (!c.ok) {
            EXPECT_EQ(error.message, c.error) << c.text;
        }
    }
}

// ---- State variables by name
// ---------------------------------------------------------------------

TEST(StateVars, ReadAndSetByName) {
    testing_support::TempDir dir("vars");
    app::HeadlessGame game(dir.path());
    Game& g = game.game;
    g.party.hp = {10, 20, 30, 40};
    g.progress.story_flags3[7] = 1;
    g.party.member_name[2] = "ゆうき";
    EXPECT_EQ(app::read_state(g, "hp[2]"), "30");
    // A whole array reads as its elements joined by commas; a string element never set reads as
    // empty.
    EXPECT_EQ(app::read_state(g, "hp"), "10,20,30,40");
    EXPECT_EQ(app::read_state(g, "story_flags3"), "0,0,0,0,0,0,0,1");
    EXPECT_EQ(app::read_state(g, "member_name[2]"), "ゆうき");
    EXPECT_EQ(app::read_state(g, "member_name[1]"), "");

    struct Case {
        const char* name;
        const char* value;
        bool accepted;
    };
    // map_flags takes index 999 but not 1000. A whole array such as hp cannot be set by one value,
    // and malformed or negative indexes are refused.
    const Case cases[] = {
        {"game_mode", "5", true},
        {"map_flags[999]", "1", true},
        {"who_cursor", "2", true},
        {"money_mark", "β", true},
        {"game_mode", "five", false},
        {"game_mode[0]", "1", false},
        {"map_flags[1000]", "1", false},
        {"hp", "3", false},
        {"hp[", "3", false},
        {"hp[-1]", "3", false},
        {"no_such_variable", "1", false},
        {"file_cursor_prev", "1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::write_state(g, c.name, c.value), c.accepted) << c.name;
        if (c.accepted) {
            // Each accepted value reads back exactly as it was written.
            EXPECT_EQ(app::read_state(g, c.name), c.value) << c.name;
        }
    }
    EXPECT_EQ(g.frame.game_mode, 5);
    EXPECT_EQ(g.progress.map_flags[999], 1);
    EXPECT_EQ(g.party.who_cursor, 2);
    // read_state gives no value for an index on a plain variable or past a table's end.
    EXPECT_FALSE(app::read_state(g, "game_mode[0]").has_value());
    EXPECT_FALSE(app::read_state(g, "text_names[100]").has_value());
}

TEST(StateVars, EveryNameIsGivenOnce) {
    testing_support::TempDir dir("names");
    app::HeadlessGame game(dir.path());
    const std::vector<std::string> names = app::state_names(game.game);
    const std::set<std::string> distinct(names.begin(), names.end());
    // A name listed twice would collapse in the set and make the sizes differ.
    EXPECT_EQ(distinct.size(), names.size());
}

TEST(Script, PrintsTheRunningScenesByName) {
    testing_support::TempDir dir("script-scene");
    testing_support::write_fixture_game(dir.path());
    app::HeadlessGame game(dir.path());
    ASSERT_TRUE(game.start(5));
    app::ScriptError error;
    const auto script = app::parse_script(
        "set scene_id 3\nset scene2_id 38\nprint scene scene2\nset scene_id 25\nprint scene\n",
        error);
    ASSERT_TRUE(script.has_value()) << error.message;
    std::ostringstream out;
    EXPECT_TRUE(app::run_script(*script, game, out, dir.path(), error)) << error.message;
    // Scenes with a known name print as number:name; scene 25 prints its number alone.
    EXPECT_EQ(out.str(), "scene=3:opening scene2=38:wiped-out\nscene=25\n");
}

TEST(Script, ValuesThatIndexTablesOrEndAWipeAreGuardedWhereTheyEnter) {
    testing_support::TempDir dir("guards");
    testing_support::write_fixture_game(dir.path());
    struct Case {
        const char* script;
        bool ok;
    };
    const Case cases[] = {
        {"set speed_setting 3\n", false},
        {"set speed_setting -1\n", false},
        {"set speed_setting 2\nexpect speed_setting 2\n", true},
        {"set effect_kind 5\n", false},
        {"set settings_cursor 7\n", false},
        // A wipe of a kind that has no end is no wipe: mode 1 hands over at once.
        {"set after_effect_action 1\nset scene_step 0\ncall 画面エフェクト初期 7\n"
         "call 総合 1\ntick 2\nexpect effect_kind 0\nexpect game_mode 5\n",
         true},
        {"call 画面エフェクト初期 -2\nexpect effect_kind 0\n", true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh started game, so a refused value in one case cannot leak into the
        // next.
        app::HeadlessGame game(dir.path());
        ASSERT_TRUE(game.start(5));
        app::ScriptError error;
        const auto script = app::parse_script(c.script, error);
        ASSERT_TRUE(script.has_value()) << c.script << error.message;
        std::ostringstream out;
        EXPECT_EQ(app::run_script(*script, game, out, dir.path(), error), c.ok)
            << c.script << error.message;
        // Whether a case passes or fails, speed_setting stays within 0 to 2: refused values leave
        // it unchanged.
        EXPECT_GE(game.game.frame.speed_setting, 0);
        EXPECT_LE(game.game.frame.speed_setting, 2);
    }
}

TEST(Startup, SecondCopyOnTheSameFolderEndsAtOnce) {
    testing_support::TempDir dir("instance");
    testing_support::write_fixture_game(dir.path());
    app::HeadlessGame first(dir.path());
    ASSERT_TRUE(first.start(1));
    app::HeadlessGame second(dir.path());
    // While the first copy is alive, start on the same folder returns false before anything is
    // presented.
    EXPECT_FALSE(second.start(1));
    EXPECT_EQ(second.screen.presents(), 0u);
}

TEST(Startup, MissingPictureOrFontTableStopsWithTheFileNamed) {
    struct Case {
        const char* remove;
        const char* says;
    };
    const Case cases[] = {
        {"charact/magic/curssolm", "charact\\magic\\curssolm."},
        {"font/word_t", "font/word_t"},
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir("fatal");
        testing_support::write_fixture_game(dir.path());
        // The picture is named in the game's own form (backslashes, trailing dot), the font table
        // by its folder path.
        std::filesystem::remove(dir.path() / c.remove);
        app::HeadlessGame game(dir.path());
        try {
            game.start(1);
            // Reached only if start returned without throwing GameError.
            ADD_FAILURE() << "start-up went on without " << c.remove;
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Startup, SetsTheStartingValues) {
    testing_support::TempDir dir("values");
    testing_support::write_fixture_game(dir.path());
    app::HeadlessGame game(dir.path());
    // Pins values that start-up sets before any tick, as read directly from the Game.
    ASSERT_TRUE(game.start(1));
    const Game& g = game.game;
    EXPECT_EQ(g.frame.after_key_action, 1);
    EXPECT_EQ(g.party.money_mark, "α");
    EXPECT_EQ(g.party.condition_names[6], "戦闘不能");
    EXPECT_EQ(g.gfx.quote_open, "“");
    EXPECT_EQ(g.field.view_cols, 25);
    EXPECT_EQ(g.field.hero_screen_row, 9);
    EXPECT_EQ(g.field.facing, 2);
    EXPECT_EQ(g.party.warp_count, 10);
    EXPECT_EQ(g.shop.shop_id, 1);
    EXPECT_EQ(g.field.dir_vectors[3], std::make_pair(-1, 0));
    EXPECT_EQ(g.gfx.font_rows, 1);
    EXPECT_EQ(g.gfx.font_chars[4], "お");
    EXPECT_EQ(g.gfx.s.msgbx.pen_mode, platform::PenMode::Mask);
    EXPECT_EQ(g.gfx.s.efect.pen_mode, platform::PenMode::Copy);
    EXPECT_FALSE(g.gfx.s.Form1.persistent);
}

}  // namespace
