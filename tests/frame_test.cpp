/*
 * Tests the frame layer on a headless game. Form_KeyDown and Form_KeyUp set key_code and key_dir,
 * kwtt consumes them during a key wait, 総合 enters a mode and sets its tick interval and view, and
 * total_Timer does one tick of the current mode, including timed waits and wipes. Map changes and
 * the window repaint are checked the same way, through the fields they leave behind.
 */
#include <gtest/gtest.h>

#include "app/headless.h"
#include "app/runner.h"
#include "app/startup.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "platform/keys.h"
#include "test_support.h"

namespace {

namespace vk = platform::vk;
using frame::Form_KeyDown;
using frame::Form_KeyUp;

// A game object with its tables filled, as start-up leaves them, on an empty folder.
class FrameTest : public ::testing::Test {
  protected:
    // The speed tables must be filled before 総合 runs, because the mode intervals depend on
    // speed_setting.
    FrameTest() : game_(dir_.path()), g(game_.game) {
        frame::fill_speed_tables(g.frame);
        g.frame.after_key_action = 1;
    }
    // Declared before game_ so that it is built first: members are initialised in declaration
    // order, and game_ needs dir_.path().
    testing_support::TempDir dir_{"frame"};
    app::HeadlessGame game_;
    Game& g;
};

TEST_F(FrameTest, KeyDownRecordsTheGameKeyAndDirection) {
    struct Case {
        int key, code, dir;
    };
    // Enter, Shift and the arrows each get their own code, and only the arrows set a direction (Up
    // 1, Right 2, Down 3, Left 4); any other key, Space included, gives code 20.
    const Case cases[] = {
        {vk::kEnter, 5, 0}, {vk::kShift, 6, 0}, {vk::kLeft, 7, 4}, {vk::kUp, 2, 1},
        {vk::kRight, 8, 2}, {vk::kDown, 4, 3},  {'A', 20, 0},      {vk::kSpace, 20, 0},
    };
    for (const Case& c : cases) {
        // Cleared first, so that each case sees only its own press.
        g.frame.key_code = 0;
        g.frame.key_dir = 0;
        Form_KeyDown(g, c.key, 0);
        EXPECT_EQ(g.frame.key_code, c.code) << c.key;
        EXPECT_EQ(g.frame.key_dir, c.dir) << c.key;
    }
    // Another key leaves the held direction as it was.
    Form_KeyDown(g, vk::kUp, 0);
    Form_KeyDown(g, 'Q', 0);
    EXPECT_EQ(g.frame.key_code, 20);
    EXPECT_EQ(g.frame.key_dir, 1);
}

TEST_F(FrameTest, ReleasingAnyKeyClearsKeyAndDirection) {
    Form_KeyDown(g, vk::kLeft, 0);
    Form_KeyDown(g, vk::kUp, 0);
    // A release does not check which key went up, so it clears both fields while another key is
    // still held.
    Form_KeyUp(g, vk::kLeft, 0);  // Up is still held
    EXPECT_EQ(g.frame.key_code, 0);
    EXPECT_EQ(g.frame.key_dir, 0);
}

TEST_F(FrameTest, InputLockHidesPressesAndReleases) {
    Form_KeyDown(g, vk::kRight, 0);
    // Set after Right was pressed, so Right's code 8 and direction 2 stay through the release and
    // the Enter press that follow.
    g.frame.input_lock = -1;
    Form_KeyUp(g, vk::kRight, 0);
    Form_KeyDown(g, vk::kEnter, 0);
    EXPECT_EQ(g.frame.key_code, 8);  // the key held when the lock was set stays
    EXPECT_EQ(g.frame.key_dir, 2);
}

TEST_F(FrameTest, KeyPressedAndReleasedBetweenTicksIsSeenOnce) {
    frame::総合(g, frame::GameMode::key_wait);
    const int step = g.frame.scene_step;
    game_.runner.press(vk::kEnter);
    game_.runner.release(vk::kEnter);
    // A press and its release in the same tick still advance the scene once.
    game_.tick();
    EXPECT_EQ(g.frame.scene_step, step + 1);
    frame::総合(g, frame::GameMode::key_wait);
    // After the scene re-enters the key wait, three idle ticks change nothing, which shows the
    // earlier press is not seen a second time.
    game_.tick(3);
    EXPECT_EQ(g.frame.scene_step, step + 1);
}

TEST_F(FrameTest, KeyWaitAdvancesTheSceneAndRemembersEnterAndShift) {
    struct Case {
        int key, step_after, dismiss_after;
    };
    // dismiss_key starts at 9 so that "unchanged" shows.
    const Case cases[] = {{vk::kEnter, 1, 1}, {vk::kShift, 1, 2}, {'X', 1, 9}, {0, 0, 9}};
    for (const Case& c : cases) {
        g.frame.scene_step = 0;
        g.frame.dismiss_key = 9;
        g.frame.key_code = 0;
        if (c.key != 0) Form_KeyDown(g, c.key, 0);
        frame::kwtt(g);
        EXPECT_EQ(g.frame.scene_step, c.step_after) << c.key;
        EXPECT_EQ(g.frame.dismiss_key, c.dismiss_after) << c.key;
        EXPECT_EQ(g.frame.key_code, 0);
    }
}

TEST_F(FrameTest, KeyWaitActionsReturnToActionOne) {
    // Action 3 enters mode 3 with select_context 1 and hides the import surface. Action 2 enters
    // mode 5 with view 1, resets the command cursor and hides Chface1. Both set the action back to
    // 1.
    g.frame.after_key_action = 3;
    g.gfx.s.import.visible = true;
    g.frame.key_code = 5;
    frame::kwtt(g);
    EXPECT_EQ(g.frame.game_mode, 3);
    EXPECT_EQ(g.dialogue.select_context, 1);
    EXPECT_FALSE(g.gfx.s.import.visible);
    EXPECT_EQ(g.frame.after_key_action, 1);

    g.frame.after_key_action = 2;
    g.party.command_cursor = 4;
    g.gfx.s.Chface1.visible = true;
    g.frame.key_code = 6;
    frame::kwtt(g);
    EXPECT_EQ(g.frame.game_mode, 5);
    EXPECT_EQ(g.gfx.view_kind, 1);
    EXPECT_EQ(g.party.command_cursor, 0);
    EXPECT_FALSE(g.gfx.s.Chface1.visible);
    EXPECT_EQ(g.frame.after_key_action, 1);
}

TEST_F(FrameTest, EnteringAModeSetsItsIntervalAndView) {
    using frame::GameMode;
    struct Case {
        GameMode mode;
        int speed, interval, view;  // view -1: left as it was
    };
    // The interval depends on both mode and speed: a wipe takes 1 at speed 0 but 10 at speed 2,
    // and the field takes 10 at speed 0 but 70 at speed 2.
    const Case cases[] = {
        {GameMode::idle, 0, 50, -1},        {GameMode::wipe, 0, 1, 0},
        {GameMode::wipe, 2, 10, 0},         {GameMode::key_wait, 1, 50, -1},
        {GameMode::menu, 0, 50, -1},        {GameMode::scene, 2, 50, -1},
        {GameMode::field, 0, 10, 1},        {GameMode::field, 2, 70, 1},
        {GameMode::scene2, 0, 50, -1},      {GameMode::staff_roll, 1, 10, 0},
        {GameMode::staff_roll, 2, 47, 0},   {GameMode::timed_wait, 0, 50, -1},
        {GameMode::sprite_motion, 1, 1, 0}, {GameMode::sprite_motion, 2, 10, 0},
    };
    for (const Case& c : cases) {
        g.frame.speed_setting = c.speed;
        // Set to 7, which no case expects, so a mode that leaves the view alone shows up as 7.
        g.gfx.view_kind = 7;
        frame::総合(g, c.mode);
        EXPECT_EQ(g.frame.game_mode, c.mode);
        EXPECT_EQ(g.frame.tick_interval, c.interval) << c.mode << "/" << c.speed;
        EXPECT_EQ(g.gfx.view_kind, c.view < 0 ? 7 : c.view) << c.mode;
    }
}

TEST_F(FrameTest, TimedWaitRunsItsContinuationOnTheRightTick) {
    struct Case {
        double seconds;
        int ticks;
    };
    // The counts match one tick per 50 ms, rounded up, with at least one: 0.07 s is 1.4 intervals
    // and gives 2, and 0.128 s gives 3.
    const Case cases[] = {{0, 1}, {0.05, 1}, {0.07, 2}, {0.128, 3}, {0.3, 6}, {1.25, 25}};
    for (const Case& c : cases) {
        frame::タイマー待機初期(g, c.seconds, frame::WaitAction::member_ice_damage);
        EXPECT_EQ(g.frame.game_mode, 8);
        EXPECT_EQ(g.frame.tick_interval, 50);
        int n = 0;
        do {
            frame::total_Timer(g);
            ++n;
        } while (g.frame.wait_counter > 0 && n < 1000);
        EXPECT_EQ(n, c.ticks) << c.seconds;
        // The ice's damage has no row until the techniques come: the fallback clears it.
        EXPECT_EQ(g.frame.wait_action, frame::WaitAction::none);
    }
}

TEST_F(FrameTest, WipeEndRunsItsActionInTheSameTick) {
    g.frame.speed_setting = 1;
    g.frame.after_effect_action = 1;  // back to the field
    g.frame.scene_step = 0;
    gfx::画面エフェクト初期(g, 1);
    frame::総合(g, frame::GameMode::wipe);
    int frames = 0;
    while (g.gfx.effect_kind != 0 && frames < 100) {
        frame::total_Timer(g);
        ++frames;
    }
    // At speed 1, wipe kind 1 takes 8 ticks. The tick that ends it still leaves mode 1, so the
    // action waits for one more tick.
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(g.frame.game_mode, 1);  // the last frame is shown first
    frame::total_Timer(g);            // then one tick: interval 50, step 1, the action
    EXPECT_EQ(g.frame.game_mode, 5);
    EXPECT_EQ(g.frame.after_effect_action, 0);
    EXPECT_EQ(g.frame.tick_interval, 10);
}

TEST_F(FrameTest, UnknownModesAndActionsDoNothing) {
    // Mode 12 and action 9 have no handler, so the state is left exactly as it was.
    g.frame.game_mode = 12;
    frame::total_Timer(g);
    EXPECT_EQ(g.frame.game_mode, 12);
    g.frame.after_effect_action = 9;
    frame::効果処理後(g);
    EXPECT_EQ(g.frame.after_effect_action, 9);
}

TEST_F(FrameTest, MapChangeWaitsForAPendingExit) {
    field::begin_map_change(g);
    // With no pending exit the call stays in mode 0.
    EXPECT_EQ(g.frame.game_mode, 0);
    g.field.pending_exit = 3;
    g.gfx.s.sprite.fill_box(0, 0, 10, 10, platform::rgb(9, 9, 9));
    field::begin_map_change(g);
    EXPECT_EQ(g.frame.game_mode, 1);
    EXPECT_EQ(g.frame.after_effect_action, 2);
    EXPECT_EQ(g.gfx.effect_kind, 2);
    // The wipe starts from a copy of the sprite surface in buffer2, so the filled pixel shows up
    // there.
    EXPECT_EQ(g.gfx.s.buffer2.pixel(5, 5), platform::rgb(9, 9, 9));
}

TEST_F(FrameTest, RepaintCopiesThePictureOfTheViewKind) {
    const auto scene = platform::rgb(1, 2, 3), field = platform::rgb(4, 5, 6);
    g.gfx.s.Buffer1.fill_box(0, 0, 800, 600, scene);
    g.gfx.s.mapfd.fill_box(0, 0, 800, 600, field);
    g.gfx.view_kind = 0;
    // View 0 copies Buffer1. Views 1 and 2 copy mapfd, clipped to the 25 by 19 cell view, so x 735
    // on row 0 stays unpainted. View 2 shows the field even after Buffer1 is filled again.
    app::Form_Paint(g);
    EXPECT_EQ(g.gfx.s.Form1.pixel(700, 500), scene);
    g.gfx.view_kind = 1;
    g.field.view_cols = 25;
    g.field.view_rows = 19;
    app::Form_Paint(g);
    EXPECT_EQ(g.gfx.s.Form1.pixel(700, 500), field);
    EXPECT_EQ(g.gfx.s.Form1.pixel(735, 0), 0u);  // past the view: outside the window
    g.gfx.s.Buffer1.fill_box(0, 0, 800, 600, scene);
    g.gfx.view_kind = 2;
    app::Form_Paint(g);
    EXPECT_EQ(g.gfx.s.Form1.pixel(700, 500), field);
}

}  // namespace
