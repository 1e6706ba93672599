// The scene runner: the table, the monkey's talk, the plate, the president's door, the lab's
// return, a boss hand-over, the flashback counter and the scenes still to be written.
#include "scenes/scenes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "field/field.h"
#include "field_fixture.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "platform/keys.h"
#include "scenes/scene_language.h"
#include "scenes/scene_table.h"

namespace {

namespace vk = platform::vk;
using testing_support::FieldGame;
using testing_support::FixtureMap;

// Scene numbers as the design gives them: lower-case English words joined by '-'.
bool well_formed_slug(std::string_view s) {
    if (s.empty() || s.front() == '-' || s.back() == '-') return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

TEST(SceneTable, BothTablesHaveEveryRowOnceInOrderWithItsOwnName) {
    struct Case {
        std::span<const scenes::SceneRow> rows;
        std::size_t count;
        std::vector<int> present, absent;
    };
    const Case cases[] = {
        {scenes::scene_table(),
         127,
         {1, 24, 26, 63, 105, 777, 780, 901, 918, 1000},
         {0, 25, 106, 781, 900, 919}},
        {scenes::second_scene_table(), 9, {1, 2, 32, 33, 34, 35, 36, 37, 38}, {3, 31, 39}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rows.size(), c.count);
        std::set<std::string_view> slugs;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const scenes::SceneRow& r = c.rows[i];
            if (i > 0) {
                EXPECT_LT(c.rows[i - 1].id, r.id);
            }
            EXPECT_TRUE(well_formed_slug(r.slug)) << r.id << " '" << r.slug << "'";
            EXPECT_TRUE(slugs.insert(r.slug).second) << r.slug << " is used twice";
            EXPECT_FALSE(r.program.steps.empty()) << r.id;
        }
        for (const int id : c.present) EXPECT_NE(scenes::find_scene(c.rows, id), nullptr) << id;
        for (const int id : c.absent) EXPECT_EQ(scenes::find_scene(c.rows, id), nullptr) << id;
    }
    EXPECT_EQ(scenes::scene_slug(3), "opening");
    EXPECT_EQ(scenes::second_scene_slug(38), "wiped-out");
    EXPECT_EQ(scenes::scene_slug(25), "");
}

class SceneTest : public ::testing::Test {
  protected:
    SceneTest() {
        FixtureMap m;
        m.rows.assign(5, std::string(8, '.'));
        m.entries = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}};
        m.npcs = {{3, 2, 4, 3}};
        for (const int n : {5, 33, 32}) {
            m.number = n;
            fg.add(m);
        }
        fg.enter(5);
    }
    // Runs scene ticks until the scene waits for a key or leaves mode 4 (at most 50 ticks).
    void run_scene() {
        for (int i = 0; i < 50 && g.frame.game_mode == 4; ++i) {
            const int step = g.frame.scene_step;
            fg.game.tick();
            if (g.frame.scene_step == step && g.frame.game_mode == 4) break;  // waiting
        }
    }
    FieldGame fg{"scenes"};
    Game& g = fg.g;
};

TEST_F(SceneTest, AnUnknownSceneDoesNothing) {
    scenes::evttr(g, 25);
    fg.game.tick(3);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_step, 1);
}

TEST_F(SceneTest, TheMonkeyWithoutAndWithTheFruit) {
    g.dialogue.scenario_text[0][2] = "ウキー！";
    scenes::evttr(g, 7);
    run_scene();
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    EXPECT_EQ(g.frame.scene_step, 3);
    EXPECT_EQ(g.dialogue.message_line, "ウキー！Ｃ5↓");
    fg.tap(vk::kEnter);
    run_scene();
    EXPECT_EQ(g.frame.scene_step, 9);
    EXPECT_EQ(g.frame.after_key_action, 4);
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 5);  // the key returned to walking
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
    EXPECT_EQ(g.progress.story_flags[0], 0);

    g.progress.valuable_flags[0] = 1;
    scenes::evttr(g, 7);
    run_scene();
    EXPECT_EQ(g.frame.scene_step, 7);
    fg.tap(vk::kEnter);
    run_scene();
    EXPECT_EQ(g.progress.valuable_flags[0], 2);
    EXPECT_EQ(g.progress.story_flags[0], 1);
    fg.tap(vk::kEnter);
    EXPECT_EQ(g.frame.game_mode, 5);
    EXPECT_EQ(g.field.npc_visible[0], 0);  // the monkey has gone
}

TEST_F(SceneTest, ThePlateSceneRedrawsTheMapAndReturns) {
    scenes::evttr(g, 83);
    run_scene();
    EXPECT_EQ(g.frame.scene_step, 4);
    fg.tap(vk::kEnter);
    run_scene();
    EXPECT_EQ(g.frame.game_mode, 5);
}

TEST_F(SceneTest, ThePresidentsDoor) {
    g.progress.story_flags[3] = 1;
    scenes::evttr(g, 101);
    fg.game.tick();
    EXPECT_EQ(g.field.current_map, 33);  // straight in
    EXPECT_EQ(g.frame.game_mode, 1);
    EXPECT_EQ(g.frame.scene_step, 0);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
    ASSERT_TRUE(fg.run_until_mode(5));

    fg.enter(32);
    g.progress.story_flags[3] = 0;
    scenes::evttr(g, 101);
    run_scene();
    EXPECT_EQ(g.frame.scene_step, 3);
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    fg.tap(vk::kEnter);
    ASSERT_TRUE(fg.run_until_mode(5));
    EXPECT_EQ(g.field.current_map, 32);
    EXPECT_EQ(g.field.hero_x, 2);  // entry point 1 of the same map
}

// The pods, the bosses and the story evenings are played on the built game with their pictures
// (story_scenes_test.cpp); here, what the language's way back does on any map.
TEST_F(SceneTest, HandingBackClearsTheExitThatStartedTheScene) {
    // Through the opening wipe and straight back (the tablet's answer): either way the exit is
    // spent.
    for (const scenes::Instr& back : {scenes::hand_back(), scenes::to_field()}) {
        const scenes::Program p = scenes::program({back});
        g.field.pending_exit = 3;
        frame::総合(g, frame::GameMode::scene);
        g.frame.scene_step = 1;
        scenes::run_step(g, p);
        EXPECT_EQ(g.field.pending_exit, 0);
        EXPECT_TRUE(fg.run_until_mode(5));
        fg.game.tick(3);
        EXPECT_EQ(g.frame.game_mode, 5);  // the exit is not taken again
    }
}

TEST_F(SceneTest, SomeoneTalksAndTheLastKeyReturnsToTheField) {
    const scenes::Program p = scenes::program({scenes::talk(0, 24, 26)});
    frame::総合(g, frame::GameMode::scene);
    g.frame.scene_step = 1;
    std::vector<std::string> lines;
    for (int i = 0; i < 40 && g.frame.game_mode == 4; ++i) {
        const int step = g.frame.scene_step;
        scenes::run_step(g, p);
        if (g.frame.scene_step == step && g.frame.game_mode == 4) {  // a key wait
            lines.push_back(g.dialogue.message_line);
            g.frame.key_code = 5;
        }
    }
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(g.frame.game_mode, 5);
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
}

TEST_F(SceneTest, TheFieldWipeOutShowsItsLineAndStartsTheGameAgain) {
    scenes::evttr2(g, 38);
    EXPECT_EQ(g.frame.game_mode, 6);
    fg.game.tick();
    EXPECT_TRUE(g.gfx.s.msgbx.visible);
    EXPECT_EQ(g.dialogue.message_line, "全滅した・・・・・。Ｃ5↓");
    EXPECT_EQ(g.frame.scene_step, 2);
    fg.game.tick(5);
    EXPECT_EQ(g.frame.scene_step, 2);  // waits for a key
    fg.tap(vk::kEnter);
    for (int i = 0; i < 10 && g.frame.game_mode == 6; ++i) fg.game.tick();
    EXPECT_FALSE(g.gfx.s.msgbx.visible);
    EXPECT_EQ(g.frame.game_mode, 4);  // the notice, the title: the game starts again
    EXPECT_EQ(g.frame.scene_id, 1);
    EXPECT_EQ(g.frame.scene_step, 1);
}

// A shop's farewell and an inn that turns the party away for want of money go back to the field
// on a key and change nothing.
TEST_F(SceneTest, TheFarewellAndAnInnTurnedAwayReturnToTheField) {
    g.party.party_size = 4;
    g.party.money = 399;
    g.shop.inn_id = 0;
    for (const int row : {36, 37}) {
        scenes::evttr2(g, row);
        for (int i = 0; i < 8 && g.frame.game_mode != 5; ++i) {
            fg.game.tick(3);
            fg.tap(vk::kEnter);
        }
        EXPECT_TRUE(fg.run_until_mode(5)) << row;
        EXPECT_EQ(g.party.money, 399) << row;
    }
}

}  // namespace
