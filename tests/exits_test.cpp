// Exits: the detection rows with their facings and flags, later rows winning, and the
// destinations with the states they change on the way.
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

std::uint64_t quiet_seed() {
    for (std::uint64_t s = 1;; ++s) {
        Random r;
        r.seed(s);
        if (r.below(100) >= 7) return s;
    }
}

FixtureMap open_map(int number, std::vector<Point> events, std::vector<Point> entries = {{1, 1}}) {
    FixtureMap m;
    m.number = number;
    m.rows.assign(6, std::string(10, '.'));
    m.events = std::move(events);
    m.entries = std::move(entries);
    return m;
}

// Steps from `from` in direction `key` and returns the exit found (0 none).
int exit_after_step(FieldGame& fg, Point from, int facing, int key) {
    fg.place(from.x, from.y, facing);
    fg.g.rng.seed(quiet_seed());
    fg.tap(key);
    return fg.g.field.pending_exit;
}

TEST(ExitDetection, Map10SidePassagesNeedTheirFacing) {
    FieldGame fg("map10");
    fg.add(open_map(10, {{8, 5}, {8, 4}, {8, 3}, {4, 2}, {6, 2}}));
    struct Case {
        Point from;
        int facing, key, exit;
    };
    const Case cases[] = {
        {{3, 2}, 1, vk::kRight, 24},  // position 3 facing right
        {{4, 1}, 2, vk::kDown, 0},    // position 3 reached facing down
        {{7, 2}, 3, vk::kLeft, 25},   // position 4 facing left
        {{5, 2}, 1, vk::kRight, 0},   // position 4 reached facing right
    };
    for (const Case& c : cases) {
        fg.enter(10);
        EXPECT_EQ(exit_after_step(fg, c.from, c.facing, c.key), c.exit)
            << c.from.x << "," << c.from.y;
        EXPECT_EQ(fg.g.frame.game_mode, c.exit != 0 ? 1 : 5);
    }
}

TEST(ExitDetection, FlagsDecideAndLaterRowsWin) {
    FieldGame fg("exitflags");
    // Map 18: position 0 leads to the boss only while story_flags2[0] is 0.
    fg.add(open_map(18, {{3, 1}, {5, 1}}));
    fg.enter(18);
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 47);
    fg.g.progress.story_flags2[0] = 1;
    fg.enter(18);
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 0);
    fg.enter(18);
    EXPECT_EQ(exit_after_step(fg, {4, 1}, 1, vk::kRight), 48);

    // Map 9: the jump pad (position 4) needs the gravity jump and the sixth seal.
    fg.add(open_map(9, {{0, 5}, {0, 5}, {0, 5}, {0, 5}, {3, 1}}));
    fg.enter(9);
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 0);
    fg.g.progress.story_flags3[6] = 1;
    fg.g.field.gravity_jump = 1;
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 21);

    // Map 1: positions 2 and 4 on one cell: the later row (4, exit 3) wins over (2, exit 2).
    fg.add(open_map(1, {{0, 5}, {0, 5}, {3, 1}, {0, 5}, {3, 1}}));
    fg.enter(1);
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 3);
}

class DestinationTest : public ::testing::Test {
  protected:
    DestinationTest() {
        for (const int n : {3, 9, 10, 11, 70, 71, 87})
            fg.add(open_map(n, {{0, 5}}, {{1, 1}, {2, 1}}));
    }
    // Takes exit n as the end of a closing wipe does.
    void take(int n) {
        g.field.pending_exit = n;
        field::マップ変更(g);
    }
    FieldGame fg{"dest"};
    Game& g = fg.g;
};

TEST_F(DestinationTest, MapRowsSetUpTheMapAndChangeStatesOnTheWay) {
    g.party.warp_count = 1;
    take(10);
    EXPECT_EQ(g.field.current_map, 9);
    EXPECT_EQ(g.party.warp_count, 2);
    EXPECT_EQ(g.frame.game_mode, 1);  // the opening wipe of the new map
    g.party.warp_count = 5;
    take(10);
    EXPECT_EQ(g.party.warp_count, 5);  // never lowered

    g.field.wall_walk = 2;
    take(19);
    EXPECT_EQ(g.field.wall_walk, 0);
    EXPECT_EQ(g.field.current_map, 11);

    take(18);
    EXPECT_EQ(g.field.facing, 3);
    EXPECT_EQ(g.field.current_map, 10);
    EXPECT_EQ(g.field.hero_x, 1);

    g.progress.map_flags[16] = 1;
    take(154);
    EXPECT_EQ(g.progress.map_flags[16], 0);
    EXPECT_EQ(g.field.current_map, 71);
    take(157);
    EXPECT_EQ(g.field.current_floor, 2);
    EXPECT_EQ(g.field.current_map, 70);
    EXPECT_TRUE(fg.run_until_mode(5));
    EXPECT_EQ(g.field.pending_exit, 0);  // cleared when the new field is shown
}

TEST_F(DestinationTest, SceneRowsAndTheirConditions) {
    fg.enter(3);
    take(3);
    EXPECT_EQ(g.frame.game_mode, 4);
    EXPECT_EQ(g.frame.scene_id, 5);
    EXPECT_EQ(g.field.pending_exit, 3);  // until the scene shows a map
    g.progress.story_flags3[0] = 1;
    take(3);
    EXPECT_EQ(g.field.current_map, 3);
    EXPECT_EQ(g.field.hero_x, 2);  // entry point 1

    take(20);
    EXPECT_EQ(g.field.return_door, 1);
    EXPECT_EQ(g.frame.scene_id, 6);
}

TEST_F(DestinationTest, TheLiftLeavesByTheChosenFloor) {
    fg.add(open_map(70, {{3, 1}, {0, 5}}, {{2, 1}}));
    fg.enter(70);
    g.field.current_floor = 0;
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 273);
    fg.enter(70);
    g.field.current_floor = 3;
    EXPECT_EQ(exit_after_step(fg, {2, 1}, 1, vk::kRight), 155);
}

TEST_F(DestinationTest, AnExitWithoutARowBringsTheFieldBack) {
    fg.enter(3);
    take(272);
    EXPECT_EQ(g.frame.game_mode, 1);
    EXPECT_EQ(g.field.pending_exit, 0);
    EXPECT_TRUE(fg.run_until_mode(5));
    EXPECT_EQ(g.field.current_map, 3);
}

}  // namespace
