// Walking: turning, walls, water and walls to climb, damage and deadly floors, conveyors, the
// step slide and its pace, the encounter roll and the timed lever's budget.
#include <gtest/gtest.h>

#include "field/field.h"
#include "field_fixture.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "platform/keys.h"

namespace {

namespace vk = platform::vk;
using testing_support::FieldGame;
using testing_support::FixtureMap;

// A seed whose first roll out of 100 is below `below` (or at least `below` when `hit` is false).
std::uint64_t seed_for_first_roll(bool hit, int below = 7) {
    for (std::uint64_t s = 1;; ++s) {
        Random r;
        r.seed(s);
        if ((r.below(100) < below) == hit) return s;
    }
}

class WalkingTest : public ::testing::Test {
  protected:
    WalkingTest() {
        // Map 1 has no encounters; row 1 is the walk, with a wall, water and a cliff to climb.
        FixtureMap m;
        m.number = 1;
        m.rows = {
            "##########",
            "#..#~.|..#",
            "#*!......#",
            "##########",
        };
        m.entries = {{1, 1}, {5, 1}, {2, 1}};
        fg.add(m);
        fg.enter(1, 0);
    }
    FieldGame fg{"walking"};
    Game& g = fg.g;
};

TEST_F(WalkingTest, ARefusedStepTurnsTheHeroCostsPoisonAndStillRolls) {
    fg.place(2, 1, 2);  // a wall to the right
    g.party.condition[0] = 1;
    g.party.max_hp[0] = 300;
    g.party.hp[0] = 100;
    g.rng.seed(77);
    Random reference;
    reference.seed(77);
    reference.next();  // the step's roll
    fg.tap(vk::kRight);
    EXPECT_EQ(g.field.hero_x, 2);
    EXPECT_EQ(g.field.facing, 1);
    EXPECT_EQ(g.field.step_dx, 0);
    EXPECT_EQ(g.party.hp[0], 97);  // 1 % of 300
    EXPECT_EQ(g.rng.next(), reference.next());
    // The slide is shown in place: 32 frames and the final picture, and the red flash.
    EXPECT_EQ(g.presents_in_tick, 34);
}

TEST_F(WalkingTest, WaterAndClimbingNeedTheirTechniques) {
    struct Case {
        int x, facing, dive, wall_walk;  // start (x, 1) and states before the step
        int end_x, dive_after, wall_after;
    };
    const Case cases[] = {
        {5, 3, 0, 0, 5, 0, 0},  // water without diving: refused
        {5, 3, 1, 0, 4, 2, 0},  // ready to dive: under water
        {4, 1, 2, 0, 5, 0, 0},  // out of the water onto ground: diving ends
        {5, 1, 0, 0, 5, 0, 0},  // the cliff without wall walking: refused
        {5, 1, 0, 1, 6, 0, 2},  // ready: on the wall
        {6, 1, 0, 2, 7, 0, 0},  // off the wall onto ground: wall walking ends
    };
    for (const Case& c : cases) {
        fg.place(c.x, 1, c.facing);
        g.field.dive = c.dive;
        g.field.wall_walk = c.wall_walk;
        fg.tap(c.facing == 1 ? vk::kRight : vk::kLeft);
        EXPECT_EQ(g.field.hero_x, c.end_x) << c.x << " " << c.dive << " " << c.wall_walk;
        EXPECT_EQ(g.field.dive, c.dive_after) << c.x;
        EXPECT_EQ(g.field.wall_walk, c.wall_after) << c.x;
        EXPECT_EQ(g.frame.game_mode, 5);
    }
}

TEST_F(WalkingTest, DamageFloorsSpareTheFallenAndTheShielded) {
    g.party.condition = {0, 0, 6, 0};
    g.party.hp = {50, 50, 0, 10};
    g.party.accessory = {0, 8, 0, 0};
    fg.place(1, 1, 2);
    fg.tap(vk::kDown);  // onto the hot plate
    EXPECT_EQ(g.party.hp, (std::array<int, 4>{26, 50, 0, 0}));
    EXPECT_EQ(g.party.condition, (std::array<int, 4>{0, 0, 6, 6}));
    EXPECT_EQ(g.frame.game_mode, 5);
}

TEST_F(WalkingTest, ADeadlyFloorWipesThePartyOutAtOnce) {
    g.party.condition = {0, 1, 7, 0};
    g.party.hp = {50, 50, 0, 10};
    fg.place(2, 1, 2);
    fg.tap(vk::kDown);
    EXPECT_EQ(g.party.condition, (std::array<int, 4>{6, 6, 7, 6}));
    EXPECT_EQ(g.party.hp, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(g.frame.game_mode, 6);  // the game-over scene of the second table
    EXPECT_EQ(g.frame.scene2_id, 38);
}

TEST_F(WalkingTest, EnterWithAnArrowHeldTurnsAndInspectsWithoutMoving) {
    fg.place(1, 1, 2);
    frame::Form_KeyDown(g, vk::kRight, 0);
    frame::Form_KeyDown(g, vk::kEnter, 0);
    fg.game.tick();
    EXPECT_EQ(g.field.hero_x, 1);
    EXPECT_EQ(g.field.facing, 1);
    EXPECT_EQ(g.field.look_x, 2);
    EXPECT_EQ(g.field.look_y, 1);
}

TEST(SlideOffsets, HalvesRoundToEven) {
    struct Case {
        int d, n, granularity, offset;
    };
    const Case cases[] = {
        {1, 0, 2, 0},    {1, 1, 2, 16}, {-1, 1, 2, -16},   {1, 2, 2, 31},
        {-1, 2, 2, -31}, {1, 7, 31, 7}, {-1, 31, 31, -31}, {0, 1, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(field::slide_offset(c.d, c.n, c.granularity), c.offset)
            << c.d << " " << c.n << " " << c.granularity;
    }
    // The middle frame of a step at granularity 2 copies from x = 32 + 16 = 48 to the right and
    // 32 - 16 = 16 to the left (47.5 and 16.5, halves to even).
    EXPECT_EQ(32 + field::slide_offset(1, 1, 2), 48);
    EXPECT_EQ(32 + field::slide_offset(-1, 1, 2), 16);
}

TEST(StepSlide, FramesAndGameTimeBySpeedClass) {
    struct Case {
        int speed;
        unsigned presents;  // slide frames and the final picture
        std::int64_t ms;    // the step's tick in game time
    };
    const Case cases[] = {{0, 4, 20}, {1, 33, 165}, {2, 33, 165}};
    for (const Case& c : cases) {
        FieldGame fg("slide", c.speed);
        FixtureMap m;
        m.number = 1;
        m.rows = {"....", "...."};
        m.entries = {{0, 0}};
        fg.add(m);
        fg.enter(1, 0);
        const auto t0 = fg.game.runner.now();
        fg.tap(vk::kRight);
        EXPECT_EQ(static_cast<unsigned>(fg.g.presents_in_tick), c.presents) << c.speed;
        EXPECT_EQ(fg.game.runner.now() - t0, c.ms) << c.speed;
        EXPECT_EQ(fg.g.field.hero_x, 1);
    }
}

TEST(Conveyors, CarryTheHeroToAWallThenUnlockTheKeyboard) {
    FieldGame fg("conveyor");
    FixtureMap m;
    m.number = 1;
    m.rows = {"#######", "#.>>>>#", "#######"};
    m.events = {{0, 0}, {0, 0}, {4, 1}};  // event 2 of map 1 is an exit, on the belt
    m.entries = {{1, 1}};
    fg.add(m);
    fg.enter(1, 0);
    fg.tap(vk::kRight);
    EXPECT_EQ(fg.g.field.hero_x, 2);
    EXPECT_EQ(fg.g.frame.input_lock, -1);
    EXPECT_EQ(fg.g.frame.key_dir, 2);
    frame::Form_KeyDown(fg.g, vk::kLeft, 0);  // ignored on the belt
    for (int i = 0; i < 10 && fg.g.frame.input_lock == -1; ++i) fg.game.tick();
    EXPECT_EQ(fg.g.field.hero_x, 5);  // the last belt cell; the wall refused the next step
    EXPECT_EQ(fg.g.frame.input_lock, 0);
    EXPECT_EQ(fg.g.frame.key_dir, 0);
    EXPECT_EQ(fg.g.field.pending_exit, 0);  // belt cells skip the exit check
    EXPECT_EQ(fg.g.frame.game_mode, 5);
}

TEST(Encounters, AStepRollsUnlessItFoundAnExit) {
    // Map 4 has encounters; its event 0 is exit 8.
    FixtureMap m;
    m.number = 4;
    m.rows = {"......"};
    m.events = {{3, 0}};
    m.entries = {{2, 0}};  // not next to (0, 0), where the positions the file leaves out lie
    {
        FieldGame fg("encounter");
        fg.add(m);
        fg.enter(4, 0);
        fg.g.field.dive = 1;
        fg.g.rng.seed(seed_for_first_roll(true));
        fg.tap(vk::kLeft);
        EXPECT_EQ(fg.g.frame.game_mode, 1);
        EXPECT_EQ(fg.g.frame.after_effect_action, 3);
        EXPECT_EQ(fg.g.field.dive, 0);  // the diving technique must be used again
        // Until battles exist, the encounter hands back to the field.
        EXPECT_TRUE(fg.run_until_mode(5));
    }
    {
        FieldGame fg("encounter-exit");
        fg.add(m);
        fg.enter(4, 0);
        fg.place(2, 0, 1);
        fg.g.rng.seed(seed_for_first_roll(true));
        fg.tap(vk::kRight);
        EXPECT_EQ(fg.g.frame.after_effect_action, 2);  // leaving by exit 8, no battle
    }
}

TEST(TimedLever, ItsBudgetRunsOutAndTheLeverSnapsBack) {
    struct Case {
        int fast_run, held, steps, timer_after, lever_after;
    };
    const Case cases[] = {
        {0, 0, 1, 1, 1},  // 3 - 2
        {0, 0, 2, 0, 0},  // run out: the lever snaps back
        {1, 0, 2, 1, 1},  // fast running uses 1 a step
        {0, 1, 2, 0, 1},  // the second lever holds it for good
    };
    for (const Case& c : cases) {
        FieldGame fg("lever");
        FixtureMap m;
        m.number = 96;
        m.rows = {"........"};
        m.entries = {{0, 0}};
        fg.add(m);
        fg.enter(96, 0);
        fg.g.field.lever_timer = 3;
        fg.g.field.fast_run = c.fast_run;
        fg.g.progress.map_flags[34] = 1;
        fg.g.progress.map_flags[35] = c.held;
        for (int i = 0; i < c.steps; ++i) fg.tap(vk::kRight);
        EXPECT_EQ(fg.g.field.lever_timer, c.timer_after) << c.fast_run << c.held << c.steps;
        EXPECT_EQ(fg.g.progress.map_flags[34], c.lever_after) << c.fast_run << c.held << c.steps;
    }
}

TEST(Map121, TheBandStartsTheSceneUnlessInvisible) {
    for (const int invisible : {0, 1}) {
        FieldGame fg("map121");
        FixtureMap m;
        m.number = 121;
        m.rows = {"....................."};
        m.entries = {{16, 0}};
        fg.add(m);
        fg.enter(121, 0);
        fg.g.field.invisible = invisible;
        fg.tap(vk::kRight);
        EXPECT_EQ(fg.g.field.hero_x, 17);
        EXPECT_EQ(fg.g.frame.game_mode, invisible == 0 ? 4 : 5);
        if (invisible == 0) {
            EXPECT_EQ(fg.g.frame.scene_id, 12);
        }
    }
}

}  // namespace
