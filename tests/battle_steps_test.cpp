// The battle's continuation tables and movements: every wait action and motion kind a chain
// starts has a row and no row is left unused (read from the sources), numbers without a row
// never hang a mode, and the movements arrive on the tick the rules give.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/headless.h"
#include "app/wiring.h"
#include "battle/battle.h"
#include "battle/steps.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// name = number, as an enumeration in a header lists them.
std::map<std::string, int> enum_values(const std::string& header, const std::string& first) {
    const std::string text = read(fs::path(FELMORA_SOURCE_DIR) / header);
    std::map<std::string, int> values;
    const auto start = text.find(first);
    const std::regex row(R"(^\s*(\w+)\s*=\s*(\d+),)");
    std::istringstream lines(text.substr(start == std::string::npos ? 0 : start));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("};") != std::string::npos) break;
        std::smatch m;
        if (std::regex_search(line, m, row)) values[m[1]] = std::stoi(m[2]);
    }
    return values;
}

// The names used after `prefix` in the sources of src/, but for the table itself.
std::set<std::string> used_names(const std::string& prefix) {
    std::set<std::string> names;
    const std::regex use(prefix + R"((\w+))");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(FELMORA_SOURCE_DIR) / "src")) {
        if (e.path().extension() != ".cpp" || e.path().filename() == "steps.cpp") continue;
        const std::string text = read(e.path());
        for (std::sregex_iterator it(text.begin(), text.end(), use), end; it != end; ++it) {
            names.insert((*it)[1]);
        }
    }
    names.erase("none");
    return names;
}

struct TableCase {
    const char* what;
    const char* header;
    const char* enum_start;
    const char* prefix;
    std::set<int> (*rows)();
    std::set<int> unused_by_design;  // rows that no chain starts, on purpose
};

std::set<int> wait_rows() {
    std::set<int> r;
    for (const auto& row : battle::wait_steps()) r.insert(row.action);
    return r;
}
std::set<int> motion_rows() {
    std::set<int> r;
    for (const auto& row : battle::motion_steps()) r.insert(row.kind);
    return r;
}

TEST(BattleSteps, EveryNumberStartedHasARowAndEveryRowIsStarted) {
    const TableCase cases[] = {
        {"wait action",
         "src/frame/frame_state.h",
         "enum WaitAction",
         "WaitAction::",
         wait_rows,
         {}},
        // Kind 27 only redraws: nothing starts it, and it has a row so that it never ends a
        // battle's movement by the fallback.
        {"motion kind",
         "src/battle/battle_state.h",
         "enum MotionKind",
         "MotionKind::",
         motion_rows,
         {battle::MotionKind::still}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto values = enum_values(c.header, c.enum_start);
        ASSERT_FALSE(values.empty());
        const std::set<int> rows = c.rows();
        std::set<int> used;
        for (const std::string& name : used_names(c.prefix)) {
            const auto it = values.find(name);
            ASSERT_NE(it, values.end()) << name;
            used.insert(it->second);
            EXPECT_TRUE(rows.count(it->second)) << name << " is started but has no row";
        }
        for (const int r : rows) {
            EXPECT_TRUE(used.count(r) || c.unused_by_design.count(r))
                << "row " << r << " is never started";
        }
    }
}

class BattleMotion : public ::testing::Test {
  protected:
    BattleMotion() : game_(dir_.path()), g(game_.game) {
        frame::fill_speed_tables(g.frame);
        g.frame.speed_setting = 0;
        app::wire(g);
    }
    testing_support::TempDir dir_{"battle-motion"};
    app::HeadlessGame game_;
    Game& g;
};

// A number without a row runs the fallback: the mode moves on instead of waiting for ever.
TEST_F(BattleMotion, NumbersWithoutARowNeverHang) {
    struct Case {
        const char* what;
        int mode;
        int number;
    };
    const Case cases[] = {
        {"wait action 2", frame::GameMode::timed_wait, 2},
        {"wait action 16", frame::GameMode::timed_wait, 16},
        {"motion kind 11", frame::GameMode::sprite_motion, 11},
        {"motion kind 99", frame::GameMode::sprite_motion, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.battle.in_battle = 0;
        frame::総合(g, static_cast<frame::GameMode>(c.mode));
        if (c.mode == frame::GameMode::timed_wait) {
            frame::タイマー待機初期(g, 0.05, static_cast<frame::WaitAction>(c.number));
        } else {
            g.battle.anim_kind = c.number;
        }
        frame::total_Timer(g);
        EXPECT_EQ(g.frame.game_mode, frame::GameMode::idle);
        EXPECT_EQ(g.frame.wait_action, frame::WaitAction::none);
    }
}

// A member's approach: factor 10 at speed 0 is 30 pixels a tick upwards, x scaled so that both
// arrive together; the end test is on x alone, and the arrival comes on the first tick at or
// beyond the end x.
TEST_F(BattleMotion, StraightMovementArrivesOnTheTickItPassesTheEnd) {
    battle::Chrst(g, 1, 10, 79, 320, 319, 133, 1);
    g.battle.anim_kind = battle::MotionKind::still;  // moves nothing: look at the set-up
    EXPECT_DOUBLE_EQ(g.battle.anim_step_y, 30);
    EXPECT_NEAR(g.battle.anim_step_x, 30.0 * 240 / 187, 1e-9);
    // Now the real kind: x 79 + 7 steps of 38.5 is 348.5, past 319, so the 8th tick arrives.
    g.battle.anim_kind = battle::MotionKind::member_attack;
    g.battle.sprite_visible[1] = 1;
    frame::総合(g, frame::GameMode::sprite_motion);
    int ticks = 0;
    while (g.frame.game_mode == frame::GameMode::sprite_motion && ticks < 100) {
        if (ticks == 0) {
            frame::total_Timer(g);
            EXPECT_EQ(g.battle.sprite_x[1], 118);  // 117.5, halves to even
            EXPECT_EQ(g.battle.sprite_y[1], 290);
        } else {
            frame::total_Timer(g);
        }
        ++ticks;
    }
    EXPECT_EQ(ticks, 8);
    EXPECT_EQ(g.frame.game_mode, frame::GameMode::timed_wait);
    EXPECT_EQ(g.frame.wait_action, frame::WaitAction::member_blow_lands);
    EXPECT_EQ(g.battle.party_pose[0], 1);
}

// The numbers bounce lower each time and stop once the last one's apex sinks below its floor.
TEST_F(BattleMotion, BounceEndsWhenTheApexSinksBelowTheFloor) {
    battle::BattleState& b = g.battle;
    b.bounce_count = 1;
    b.sprite_y[10] = b.bounce_y[0] = b.bounce_top[0] = 100;
    b.bounce_floor[0] = 116;
    b.bounce_phase[0] = 0;
    b.bounce_end_count = 0;
    b.in_battle = 0;
    b.anim_kind = battle::MotionKind::member_recovery_numbers;
    frame::総合(g, frame::GameMode::sprite_motion);
    int ticks = 0;
    while (g.frame.game_mode == frame::GameMode::sprite_motion && ticks < 1000) {
        frame::total_Timer(g);
        ++ticks;
    }
    EXPECT_LT(ticks, 1000);
    EXPECT_GT(b.bounce_top[0], b.bounce_floor[0]);
    EXPECT_GT(ticks, 8);  // it falls 16 pixels at 4 a tick before the first bounce
}

}  // namespace
