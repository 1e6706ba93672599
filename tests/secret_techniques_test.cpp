// The secret techniques: the list each stage offers and the movement modes as rules; then on a
// game the object techniques before the right and the wrong object, the warp list opened by the
// statue and the lift's floor select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless.h"
#include "app/wiring.h"
#include "dialogue/dialogue.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"
#include "party/technique_tables.h"
#include "script_support.h"
#include "test_support.h"

namespace {

using party::Modes;
using party::Secret;

// ---- Rules ----

TEST(SecretRules, RowsOfferedAtEachStage) {
    // Stage -1 gives 4 rows as stage 0 does, and stage 12 gives 9 as stage 7 does. Warp rows
    // follow the count, except that 0 warps still give 1 row and 20 give 8.
    const std::pair<int, int> cases[] = {{0, 4}, {1, 4}, {2, 5}, {3, 6},  {4, 7},
                                         {5, 8}, {6, 8}, {7, 9}, {-1, 4}, {12, 9}};
    for (const auto& [stage, rows] : cases) EXPECT_EQ(party::secret_rows(stage), rows) << stage;
    const std::pair<int, int> warps[] = {{4, 4}, {1, 1}, {8, 8}, {0, 1}, {20, 8}};
    for (const auto& [count, rows] : warps) EXPECT_EQ(party::warp_rows(count), rows) << count;
}

TEST(SecretRules, MovementModes) {
    struct Case {
        const char* what;
        Secret s;
        Modes before;
        bool refused;
        Modes after;
    };
    // Dive and wall walk go to 1 when made ready and are refused once at 2. The invisible and
    // presto waves toggle, so casting them again turns their mode off.
    const Case cases[] = {
        {"dive ready", Secret::golden_lung, {}, false, {.dive = 1}},
        {"no dive while running", Secret::golden_lung, {.fast_run = 1}, true, {}},
        {"no dive while unseen", Secret::golden_lung, {.invisible = 1}, true, {}},
        {"no dive under water", Secret::golden_lung, {.dive = 2}, true, {}},
        {"wall walk ready",
         Secret::wall_walk,
         {.fast_run = 1},
         false,
         {.wall_walk = 1, .fast_run = 1}},
        {"no wall walk jumping and running",
         Secret::wall_walk,
         {.gravity_jump = 1, .fast_run = 1},
         true,
         {}},
        {"no wall walk on a wall", Secret::wall_walk, {.wall_walk = 2}, true, {}},
        {"unseen", Secret::invisible_wave, {}, false, {.invisible = 1}},
        {"seen again", Secret::invisible_wave, {.invisible = 1}, false, {}},
        {"not unseen under water", Secret::invisible_wave, {.dive = 2}, true, {}},
        {"running", Secret::presto_wave, {.dive = 1}, false, {.dive = 1, .fast_run = 1}},
        {"walking again", Secret::presto_wave, {.fast_run = 1}, false, {}},
        {"no running jumping unseen",
         Secret::presto_wave,
         {.gravity_jump = 1, .invisible = 1},
         true,
         {}},
        {"jumps", Secret::gravity, {}, false, {.gravity_jump = 1}},
        {"no jumps unseen", Secret::gravity, {.invisible = 1}, true, {}},
        {"no jumps on walls running", Secret::gravity, {.wall_walk = 1, .fast_run = 1}, true, {}},
        {"the saw is no movement", Secret::arm_saw, {}, true, {}},
    };
    for (const Case& c : cases) {
        const auto got = party::switch_mode(c.s, c.before);
        EXPECT_EQ(!got.has_value(), c.refused) << c.what;
        // Modes are compared only for an allowed switch; the after value of a refused case is not
        // used.
        if (got && !c.refused) {
            EXPECT_EQ(*got, c.after) << c.what;
        }
    }
}

// ---- On a game ----

// A wired game with no pictures, the hero at (10, 10) facing right on the map the case names.
class Techniques : public ::testing::Test {
  protected:
    Techniques() {
        frame::fill_speed_tables(g.frame);
        // wire installs the mode handlers that key() calls. The direction table puts facing 1 at
        // (1, 0), so the tile in front of the hero is (11, 10).
        app::wire(g);
        g.field.dir_vectors = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        g.field.hero_x = 10;
        g.field.hero_y = 10;
        g.field.facing = 1;
        // Drains the sounds made while setting up, so each test hears only its own.
        heard();
    }
    void key(int code) {
        g.frame.key_code = code;
        // One call runs the menu handler once with that key, as one tick of the menu mode would.
        g.hooks.mode_handlers[frame::GameMode::menu](g);
    }
    std::vector<std::string> heard() { return testing_support::sounds_heard(game_.audio); }

    testing_support::TempDir dir_{"secret-techniques"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

TEST_F(Techniques, ObjectTechniquesOnTheRightAndTheWrongObject) {
    struct Case {
        const char* what;
        int map;
        Secret s;
        int event;  // the event position placed in front of the hero (-1: none)
        int flag;   // the map flag of that obstacle
        int flag_before;
        bool removed;
        const char* sound;  // "" for none
        int wait_action;
        int pending_exit;
    };
    const Case cases[] = {
        {"the saw on the third wall of map 2", 2, Secret::arm_saw, 5, 2, 0, true, "wave se/saw.wav",
         frame::WaitAction::wall_sawn, 0},
        {"the saw on the first wall of map 2", 2, Secret::arm_saw, 3, 0, 0, true, "wave se/saw.wav",
         frame::WaitAction::wall_sawn, 0},
        {"the saw on a wall already cut", 2, Secret::arm_saw, 5, 2, 1, true, "",
         frame::WaitAction::none, 0},
        {"the saw facing nothing", 2, Secret::arm_saw, -1, 2, 0, false, "", frame::WaitAction::none,
         0},
        {"the pick on an iron wall", 2, Secret::arm_pick, 5, 2, 0, false, "",
         frame::WaitAction::none, 0},
        {"the pick on rock", 37, Secret::arm_pick, 7, 13, 0, true, "wave se/pick.wav",
         frame::WaitAction::wall_picked, 0},
        {"the pick on ice", 99, Secret::arm_pick, 1, 20, 0, true, "wave se/pick.wav",
         frame::WaitAction::wall_picked_hard, 0},
        {"the saw on rock", 37, Secret::arm_saw, 7, 13, 0, false, "", frame::WaitAction::none, 0},
        {"the key in the lock", 95, Secret::finger_key, 1, 33, 0, false, "",
         frame::WaitAction::none, 275},
        {"the key on another map", 96, Secret::finger_key, 1, 33, 0, false, "",
         frame::WaitAction::none, 0},
    };
    // Each case resets the map flags, the event positions, the pending exit and the wait action,
    // so nothing carries over from the previous case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.progress.map_flags.fill(0);
        g.progress.map_flags[static_cast<std::size_t>(c.flag)] = c.flag_before;
        g.field.current_map = c.map;
        g.field.event_x.fill(0);
        g.field.event_y.fill(0);
        g.field.pending_exit = 0;
        g.frame.wait_action = frame::WaitAction::none;
        if (c.event >= 0) {
            // (11, 10) is the tile the hero faces, so this event is the object the technique acts
            // on.
            g.field.event_x[static_cast<std::size_t>(c.event)] = 11;
            g.field.event_y[static_cast<std::size_t>(c.event)] = 10;
        }
        // Made visible before the technique, so the check below shows that every technique hides
        // the list.
        g.gfx.s.items2.visible = true;
        field::special(g, static_cast<int>(c.s));
        EXPECT_FALSE(g.gfx.s.items2.visible);
        // The flag ends at 1 when the obstacle is removed or was already gone. The already-cut
        // wall counts as removed, yet it plays no sound and starts no wait.
        EXPECT_EQ(g.progress.map_flags[static_cast<std::size_t>(c.flag)],
                  c.removed || c.flag_before ? 1 : 0);
        const auto sounds = heard();
        // A technique that acts plays its sound and enters a timed wait carrying its wait action.
        // One that does nothing leaves the game on the field in silence.
        if (*c.sound) {
            EXPECT_EQ(sounds, std::vector<std::string>{c.sound});
            EXPECT_EQ(g.frame.game_mode, frame::GameMode::timed_wait);
        } else {
            EXPECT_TRUE(sounds.empty());
            EXPECT_EQ(g.frame.game_mode, frame::GameMode::field);
        }
        EXPECT_EQ(g.frame.wait_action, c.wait_action);
        // Only the finger key on map 95 sets a pending exit, 275; the same key on map 96 sets
        // none.
        EXPECT_EQ(g.field.pending_exit, c.pending_exit);
    }
}

TEST_F(Techniques, ARefusalBuzzesAndChangesNoMode) {
    g.field.current_map = 1;
    g.field.fast_run = 1;
    // Fast run at 1 refuses the dive, as in the movement rules above.
    field::special(g, static_cast<int>(Secret::golden_lung));  // no dive while running
    EXPECT_EQ(g.field.dive, 0);
    EXPECT_EQ(g.field.fast_run, 1);
    EXPECT_EQ(heard(), std::vector<std::string>{"wave se/Buzzer.wav"});
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::field);
}

// On the built game folder, which has the music: invisibility on and off, the map's music chosen
// again each time.
TEST(TechniquesOnTheBuiltGame, InvisibilityTwiceRestartsTheMusicEachTime) {
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no game folder";
    testing_support::TempDir dir("secret-techniques-music");
    ASSERT_TRUE(testing_support::link_built_game(dir.path()));
    app::HeadlessGame game(dir.path());
    Game& g = game.game;
    g.field.current_map = 1;
    // Drains the earlier sounds, so on holds only what turning invisibility on played.
    testing_support::sounds_heard(game.audio);
    field::special(g, static_cast<int>(Secret::invisible_wave));
    EXPECT_EQ(g.field.invisible, 1);
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::field);
    const auto on = testing_support::sounds_heard(game.audio);
    field::special(g, static_cast<int>(Secret::invisible_wave));
    EXPECT_EQ(g.field.invisible, 0);
    const auto off = testing_support::sounds_heard(game.audio);
    EXPECT_FALSE(on.empty());
    EXPECT_FALSE(off.empty());
    // Turning invisibility on and off must each play something, and the two must differ.
    EXPECT_NE(on, off);
}

TEST_F(Techniques, TheListStopsAtTheStagesLastRow) {
    g.party.secret_stage = 0;
    party::秘伝選択画面セット(g);
    EXPECT_EQ(g.dialogue.select_context, dialogue::MenuContext::secret_techniques);
    // Stage 0 lists 4 rows, giving a height of 4 + 32 * 4 = 132.
    EXPECT_EQ(g.gfx.s.items2.height(), 4 + 32 * 4);
    // Five presses down stop at row 3, the last of the four rows, so the cursor does not wrap.
    for (int i = 0; i < 5; ++i) key(frame::KeyCode::down);
    EXPECT_EQ(g.party.secret_cursor, 3);
    // Shift leaves the list and returns to the recovery-or-technique choice on row 1.
    key(frame::KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, dialogue::MenuContext::recovery_or_technique);
    EXPECT_EQ(g.dialogue.choice_row, 1);
    EXPECT_FALSE(g.gfx.s.items2.visible);
}

TEST_F(Techniques, CancellingTheStatuesWarpKeepsTheStatue) {
    g.party.warp_count = 4;
    g.party.item_box = {};
    g.party.item_box[0] = 43;
    g.party.item_list_mode = 1;
    g.party.chosen_slot = 0;
    // A warp_count of 4 gives 4 rows, as warp_rows(4) does above.
    party::ワープ準備(g, -1);
    EXPECT_EQ(g.dialogue.select_context, dialogue::MenuContext::warp);
    EXPECT_EQ(g.gfx.s.Warpch.height(), 4 + 32 * 4);
    // Six presses down stop at row 3, the last of the four rows.
    for (int i = 0; i < 6; ++i) key(frame::KeyCode::down);
    EXPECT_EQ(g.party.warp_cursor, 3);
    key(frame::KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, dialogue::MenuContext::field_items);
    EXPECT_FALSE(g.gfx.s.Warpch.visible);
    // Cancelling leaves item 43 in slot 0, the slot chosen above.
    EXPECT_EQ(g.party.item_box[0], 43);
}

TEST_F(Techniques, TheLiftRidesOnlyToAnotherFloor) {
    g.field.current_floor = 2;
    party::階数選択準備(g);
    // The cursor starts on the floor the lift is on.
    EXPECT_EQ(g.party.floor_cursor, 2);
    EXPECT_TRUE(g.gfx.s.floor.visible);
    EXPECT_EQ(g.gfx.s.floor.width(), 68);
    EXPECT_EQ(g.gfx.s.floor.height(), 164);
    key(frame::KeyCode::enter);  // the floor it is on
    // Choosing the current floor buzzes and returns to the field without riding.
    EXPECT_EQ(heard(), std::vector<std::string>{"wave se/Buzzer.wav"});
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::field);
    party::階数選択準備(g);
    // Four presses up from floor 2 stop at floor 0.
    for (int i = 0; i < 4; ++i) key(frame::KeyCode::up);
    EXPECT_EQ(g.party.floor_cursor, 0);
    heard();
    key(frame::KeyCode::enter);
    EXPECT_EQ(heard(), std::vector<std::string>{"wave se/door2.wav"});
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::timed_wait);
    // The floor changes only when the timed wait ends, not when the choice is made.
    EXPECT_EQ(g.field.current_floor, 2);
    // At most 30 timer runs are allowed, so a wait that never ends fails the checks below instead
    // of hanging.
    for (int i = 0; i < 30 && g.frame.game_mode == frame::GameMode::timed_wait; ++i) {
        frame::total_Timer(g);
    }
    EXPECT_EQ(g.field.current_floor, 0);
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::field);
    EXPECT_FALSE(g.gfx.s.floor.visible);
}

}  // namespace
