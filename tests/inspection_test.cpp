// Inspection and the cell patches: people, objects, switches and levers, pedestals, finds
// falling through to the furniture lines, and the patch rectangles.
#include <gtest/gtest.h>

#include "field/field.h"
#include "field_fixture.h"
#include "frame/game.h"
#include "platform/keys.h"

namespace {

namespace vk = platform::vk;
using testing_support::FieldGame;
using testing_support::FixtureMap;
using testing_support::Point;

// A map of floor with event positions 0..n at (1 + k, 1) and the hero's entry at (0, 3).
FixtureMap row_of_objects(int number, int objects) {
    // The row is objects + 3 columns wide: 4 objects give 7 columns with events at (1, 1) through
    // (4, 1), and 5 rows leave room below them to stand and look up.
    FixtureMap m;
    m.number = number;
    m.rows.assign(5, std::string(static_cast<std::size_t>(objects + 3), '.'));
    for (int k = 0; k < objects; ++k) m.events.push_back({1 + k, 1});
    m.entries = {{0, 3}};
    return m;
}

// The progress record's one reader reaches each table's own entries and nothing beyond them.
TEST(ProgressRecord, EachTableIsReachedWholeAndNothingOutside) {
    // flag returns a pointer into the chosen table, or nullptr for an index below 0 or at its
    // size; flag_value reads 0 outside.
    field::ProgressState p;
    using field::FlagTable;
    struct Case {
        FlagTable table;
        int* first;
        int* last;
        int size;
    };
    const Case cases[] = {
        {FlagTable::story, &p.story_flags.front(), &p.story_flags.back(), 41},
        {FlagTable::story2, &p.story_flags2.front(), &p.story_flags2.back(), 11},
        {FlagTable::story3, &p.story_flags3.front(), &p.story_flags3.back(), 8},
        {FlagTable::map, &p.map_flags.front(), &p.map_flags.back(), 1000},
        {FlagTable::valuable, &p.valuable_flags.front(), &p.valuable_flags.back(), 6},
        {FlagTable::picture, &p.picture_flags.front(), &p.picture_flags.back(), 6},
        {FlagTable::treasure, &p.treasure_opened.front(), &p.treasure_opened.back(), 201},
    };
    for (const Case& c : cases) {
        const int t = static_cast<int>(c.table);
        EXPECT_EQ(field::ProgressState::size(c.table), c.size) << t;
        EXPECT_EQ(p.flag(c.table, 0), c.first) << t;
        EXPECT_EQ(p.flag(c.table, c.size - 1), c.last) << t;
        EXPECT_EQ(p.flag(c.table, c.size), nullptr) << t;
        EXPECT_EQ(p.flag(c.table, -1), nullptr) << t;
        *c.last = 3;
        EXPECT_EQ(p.flag_value(c.table, c.size - 1), 3) << t;
        EXPECT_EQ(p.flag_value(c.table, c.size), 0) << t;
    }
}

class InspectionTest : public ::testing::Test {
  protected:
    // Stands below event position k of a row_of_objects map, looking up at it, and presses Enter.
    void inspect_object(int k) {
        // Row 2 lies just below the events, and direction 0 faces up.
        fg.place(1 + k, 2, 0);
        fg.tap(vk::kEnter);
    }
    // Runs a find's message (rows 32 and 33 of the second scene table) to its key wait.
    bool run_to_message() {
        // Ticks for at most 10 ticks, and reports success only in mode 6 at step 3.
        for (int i = 0; i < 10 && g.frame.scene_step != 3; ++i) fg.game.tick();
        return g.frame.game_mode == 6 && g.frame.scene_step == 3;
    }
    // Closes a shown line with a key, back to walking.
    void dismiss() {
        // Taps only when a line is shown (mode 2), then requires walking (mode 5).
        if (g.frame.game_mode == 2) fg.tap(vk::kEnter);
        ASSERT_EQ(g.frame.game_mode, 5);
    }
    FieldGame fg{"inspect"};
    Game& g = fg.g;
};

TEST_F(InspectionTest, TheMonkeyTalksEvenToAnInvisibleHeroOthersSeeAGhost) {
    FixtureMap m = row_of_objects(5, 1);
    m.npcs = {{3, 2, 3, 2}};
    fg.add(m);
    fg.enter(5);
    // With the hero invisible, the person on map 5 still opens scene 7 (mode 4) and turns to dir
    // 3, while the one on map 22 shows invisible_message (mode 2) and keeps dir 2.
    g.field.invisible = 1;
    fg.place(2, 2, 1);
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 7);
    EXPECT_EQ(g.field.npc_dir[0], 3);  // turned to face the hero

    FixtureMap office = row_of_objects(22, 1);
    office.npcs = {{4, 2, 3, 2}};
    fg.add(office);
    fg.enter(22);
    g.field.invisible = 1;
    fg.place(2, 2, 1);
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 2);
    EXPECT_EQ(g.field.inspect_text, g.field.invisible_message);
    EXPECT_EQ(g.field.npc_dir[0], 2);  // a ghost is not turned to
}

TEST_F(InspectionTest, TheCouchOfMap33AnswersOnlyFromTheRight) {
    FixtureMap m;
    m.number = 33;
    m.rows.assign(4, std::string(6, '.'));
    // Every event except 7 sits on (5, 3), so only event 7, at (1, 1), is in reach.
    m.events.assign(9, Point{5, 3});
    m.events[7] = {1, 1};
    m.entries = {{3, 3}};
    m.npcs = {{2, 2, 5, 0}};
    fg.add(m);
    fg.enter(33);
    fg.place(1, 2, 0);  // below it, looking up
    fg.tap(vk::kEnter);
    // Inspecting from below does nothing (mode 5); only from the right, facing direction 3, does
    // scene 18 open.
    EXPECT_EQ(g.frame.game_mode, 5);
    fg.place(2, 1, 3);  // to its right, looking left
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 18);
}

TEST_F(InspectionTest, AnOpenedFindFallsThroughToTheFurnitureLine) {
    // Treasure 26 lies in drawers, object 3 of map 23: item 6, announced by row 33.
    FixtureMap m = row_of_objects(23, 4);
    // 'D' at column 4 of row 1 lies on event 3, the drawers.
    m.rows[1][4] = 'D';
    fg.add(m);
    fg.enter(23);
    inspect_object(3);
    EXPECT_EQ(g.frame.game_mode, 6);
    EXPECT_EQ(g.frame.scene2_id, 33);
    EXPECT_TRUE(g.field.inspect_text.empty());
    ASSERT_TRUE(run_to_message());
    EXPECT_EQ(g.dialogue.message_line, "Ｃ7聖水Cを見つけた！Ｃ5↓");
    fg.tap(vk::kEnter);
    ASSERT_TRUE(fg.run_until_mode(5, 10));
    // Treasure 26 is stored at index 25, and the item goes into the first slot of the empty box.
    EXPECT_EQ(g.progress.treasure_opened[25], 1);
    EXPECT_EQ(g.party.item_box[0], 6);
    // Once opened, the same spot shows its furniture line in mode 2 instead of the find.
    inspect_object(3);
    EXPECT_EQ(g.frame.game_mode, 2);
    EXPECT_EQ(g.field.inspect_text, "Ｐ00：引き出しだ。");
    dismiss();
}

TEST_F(InspectionTest, AFullItemBoxLeavesTheFindClosedUntilThereIsRoom) {
    FixtureMap m = row_of_objects(23, 4);
    m.rows[1][4] = 'D';
    fg.add(m);
    fg.enter(23);
    // Every slot is taken, so the find shows its full-box line, stays unopened and leaves slot 39
    // as it was; the loop proves the refusal repeats.
    g.party.item_box.fill(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        inspect_object(3);
        ASSERT_EQ(g.frame.game_mode, 6) << attempt;
        ASSERT_TRUE(run_to_message());
        EXPECT_EQ(g.dialogue.message_line, "Ｃ7荷物がいっぱいだ。Ｃ5↓") << attempt;
        fg.tap(vk::kEnter);
        ASSERT_TRUE(fg.run_until_mode(5, 10)) << attempt;
        EXPECT_EQ(g.progress.treasure_opened[25], 0) << attempt;
        EXPECT_EQ(g.party.item_box[39], 1) << attempt;
    }
    g.party.item_box[39] = 0;
    inspect_object(3);
    ASSERT_TRUE(run_to_message());
    fg.tap(vk::kEnter);
    ASSERT_TRUE(fg.run_until_mode(5, 10));
    EXPECT_EQ(g.progress.treasure_opened[25], 1);
    // Once slot 39 is emptied the item lands there, and the treasure is marked opened.
    EXPECT_EQ(g.party.item_box[39], 6);
}

TEST_F(InspectionTest, AnOpenedBoxShowsItsOpenedCell) {
    FixtureMap m = row_of_objects(2, 10);
    // Column 9 of row 1 is event 8.
    m.rows[1][9] = 'B';  // object 8: treasure 1
    fg.add(m);
    fg.enter(2);
    EXPECT_EQ(g.field.cell(9, 1), testing_support::kBox);
    g.progress.treasure_opened[0] = 1;
    // The cell changes only after the event refresh reads the opened flag.
    field::マップイベント更新(g);
    EXPECT_EQ(g.field.cell(9, 1), 75);
}

TEST_F(InspectionTest, LaterFurnitureRulesWin) {
    FixtureMap m = row_of_objects(40, 1);
    m.rows[1][1] = 'I';  // an iron wall: the arm-saw hint replaces the iron-wall line
    fg.add(m);
    fg.enter(40);
    // Once this text is set, the later rule's line replaces the iron-wall line.
    g.dialogue.scenario_text[33][4] = "ライト：アームソーで切れそうだ。";  // the arm-saw hint
    inspect_object(0);
    EXPECT_EQ(g.field.inspect_text, "ライト：アームソーで切れそうだ。");
    dismiss();
}

TEST_F(InspectionTest, PlatesOpenTheDoorOfMap103) {
    FixtureMap m = row_of_objects(103, 4);
    fg.add(m);
    fg.enter(103);
    g.dialogue.scenario_text[28][4] = "扉に二つのくぼみがある。";  // the door's sign
    // Object 1 shows scenario_text[28][4], and object 2 shows a fixed line until both valuables 4
    // and 5 are held.
    inspect_object(1);
    EXPECT_EQ(g.field.inspect_text, "扉に二つのくぼみがある。");
    dismiss();
    inspect_object(2);
    EXPECT_EQ(g.field.inspect_text, "ここに何かを差し込むのか？");
    dismiss();
    g.progress.valuable_flags[4] = 1;
    g.progress.valuable_flags[5] = 1;
    inspect_object(2);
    EXPECT_EQ(g.frame.game_mode, 5);
    // One plate sets flag 23 and the other flag 24; flag 22 is set only once both are in, and only
    // then do the three cells change.
    EXPECT_EQ(g.progress.map_flags[23], 1);
    EXPECT_EQ(g.progress.map_flags[22], 0);
    inspect_object(3);
    EXPECT_EQ(g.progress.map_flags[24], 1);
    EXPECT_EQ(g.progress.map_flags[22], 1);
    EXPECT_EQ(g.field.cell(2, 1), 502);
    EXPECT_EQ(g.field.cell(3, 1), 498);
    EXPECT_EQ(g.field.cell(4, 1), 500);
    inspect_object(1);  // the sign is gone with the door
    EXPECT_EQ(g.frame.game_mode, 5);
    inspect_object(2);
    EXPECT_EQ(g.field.inspect_text, "Ｃ6天Ｃ7と描かれたプレートがある。");
    dismiss();
}

TEST_F(InspectionTest, TheLeversOfMap96) {
    FixtureMap m = row_of_objects(96, 3);
    fg.add(m);
    fg.enter(96);
    EXPECT_EQ(g.field.cell(2, 1), 209);
    // The timed lever sets flag 34, starts lever_timer at 73 and turns its cell from 209 to 210.
    inspect_object(1);  // the timed lever
    EXPECT_EQ(g.progress.map_flags[34], 1);
    EXPECT_EQ(g.field.lever_timer, 73);
    EXPECT_EQ(g.field.cell(2, 1), 210);
    // Pulling the second lever while the timer still runs sets flags 35 and 32; after that the
    // first lever refuses with a line.
    inspect_object(2);  // the second lever while the first still holds: solved
    EXPECT_EQ(g.progress.map_flags[35], 1);
    EXPECT_EQ(g.progress.map_flags[32], 1);
    inspect_object(1);
    EXPECT_EQ(g.field.inspect_text, "Ｐ00：レバーが動かせない。");
    dismiss();
}

TEST_F(InspectionTest, TheSwitchesOfMap21ToggleBothStates) {
    FixtureMap m = row_of_objects(21, 8);
    fg.add(m);
    fg.enter(21);
    EXPECT_EQ(g.field.cell(3, 1), 209);  // object 2
    EXPECT_EQ(g.field.cell(8, 1), 206);  // object 7
    // Object 2 toggles flag 10 each time, and each toggle also changes the cells of objects 2 and
    // 7.
    inspect_object(2);
    EXPECT_EQ(g.progress.map_flags[10], 1);
    EXPECT_EQ(g.field.cell(3, 1), 210);
    EXPECT_EQ(g.field.cell(8, 1), 207);
    inspect_object(2);
    EXPECT_EQ(g.progress.map_flags[10], 0);
    EXPECT_EQ(g.field.cell(3, 1), 209);
}

TEST_F(InspectionTest, TheSlabOfMap114WantsAllSixPictures) {
    FixtureMap m = row_of_objects(114, 3);
    fg.add(m);
    fg.enter(114);
    g.dialogue.scenario_text[9][3] = "まだ足りない。";
    // A single picture flag at 1 instead of 2 gives scenario_text[9][3] and no exit; only all six
    // at 2 set pending_exit 277.
    g.progress.picture_flags = {2, 2, 2, 2, 2, 1};
    inspect_object(1);
    EXPECT_EQ(g.field.inspect_text, "まだ足りない。");
    EXPECT_EQ(g.field.pending_exit, 0);
    dismiss();
    g.progress.picture_flags = {2, 2, 2, 2, 2, 2};
    inspect_object(1);
    EXPECT_EQ(g.field.pending_exit, 277);
}

TEST_F(InspectionTest, AnExitFromAnInspectionIsTakenOnTheNextTick) {
    FixtureMap m = row_of_objects(54, 2);
    fg.add(m);
    fg.enter(54);
    inspect_object(1);
    EXPECT_EQ(g.field.pending_exit, 278);
    // The exit is taken by begin_map_change on the next tick, which starts wipe mode 1 with action
    // 2.
    EXPECT_EQ(g.frame.game_mode, 5);  // the Enter tick does not leave
    fg.game.tick();
    EXPECT_EQ(g.frame.game_mode, 1);
    EXPECT_EQ(g.frame.after_effect_action, 2);
}

TEST(CellPatches, RectanglesAndTheirLaterCells) {
    FieldGame fg("patches");
    struct Case {
        int map, flag;
        std::vector<std::pair<Point, int>> cells;  // (column, row) -> value
    };
    const Case cases[] = {
        {19, 8, {{{13, 7}, 173}, {{19, 7}, 173}, {{18, 8}, 173}, {{19, 8}, 334}, {{20, 8}, 23}}},
        {44, 32, {{{32, 20}, 313}, {{34, 20}, 313}, {{35, 20}, 314}, {{35, 21}, 316}}},
        {28, 8, {{{14, 10}, 324}, {{15, 31}, 25}, {{16, 20}, 325}, {{14, 32}, 23}}},
    };
    for (const Case& c : cases) {
        FixtureMap m;
        m.number = c.map;
        // A 40 by 40 map is large enough to hold every patched cell in the cases.
        m.rows.assign(40, std::string(40, '.'));
        m.entries = {{1, 1}};
        fg.add(m);
        // The flag is cleared before entry because the one FieldGame is shared by every case;
        // fin_prces then applies the patches once the flag is set.
        fg.g.progress.map_flags[static_cast<std::size_t>(c.flag)] = 0;
        fg.enter(c.map);
        fg.g.progress.map_flags[static_cast<std::size_t>(c.flag)] = 1;
        field::fin_prces(fg.g);
        for (const auto& [p, v] : c.cells) {
            EXPECT_EQ(fg.g.field.cell(p.x, p.y), v) << c.map << " (" << p.x << ", " << p.y << ")";
        }
    }
}

}  // namespace
