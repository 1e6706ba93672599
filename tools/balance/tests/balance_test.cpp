// The balance tool's fights: they follow the seed, a strong party wins and a weak one loses, and
// every row ends.
#include <gtest/gtest.h>

#include "frame/game.h"
#include "plan.h"
#include "simulate.h"

namespace {

balance::PlanRow row_of(int zone, int boss, int level) {
    balance::PlanRow row;
    row.label = "test";
    row.zone = zone;
    row.boss = boss;
    row.level = level;
    return row;
}

int wins(const balance::PlanRow& row, int battles) {
    Random rng;
    rng.seed(3);
    int won = 0;
    for (int i = 0; i < battles; ++i) won += balance::fight(row, rng).won ? 1 : 0;
    return won;
}

TEST(BalanceFight, TheSameSeedFightsTheSameBattle) {
    const balance::PlanRow row = balance::plan()[8];
    Random a, b;
    a.seed(11);
    b.seed(11);
    for (int i = 0; i < 20; ++i) {
        const balance::Outcome x = balance::fight(row, a);
        const balance::Outcome y = balance::fight(row, b);
        EXPECT_EQ(x.won, y.won);
        EXPECT_EQ(x.rounds, y.rounds);
        EXPECT_EQ(x.hp_left, y.hp_left);
    }
}

TEST(BalanceFight, StrengthDecides) {
    struct Case {
        balance::PlanRow row;
        int at_least, at_most;  // wins of 50
    };
    const Case cases[] = {
        {row_of(0, 0, 64), 50, 50},  // the last level sweeps the cave
        {row_of(-1, 8, 1), 0, 0},    // bare hands at level 1 never beat the last boss
    };
    for (const Case& c : cases) {
        const int won = wins(c.row, 50);
        EXPECT_GE(won, c.at_least) << "zone " << c.row.zone << " boss " << c.row.boss;
        EXPECT_LE(won, c.at_most) << "zone " << c.row.zone << " boss " << c.row.boss;
    }
}

TEST(BalanceFight, BattlesInARowCarryTheWoundsOver) {
    Random rng;
    rng.seed(9);
    EXPECT_EQ(balance::battles_in_a_row(row_of(0, 0, 64), rng, 20), 20);  // never tires
    EXPECT_EQ(balance::battles_in_a_row(row_of(7, 0, 1), rng, 20), 0);    // the snow at level 1
    // A middling party tires: the chain ends before the cap more often than a single battle
    // is lost.
    int short_chains = 0;
    for (int i = 0; i < 20; ++i) {
        short_chains += balance::battles_in_a_row(balance::plan()[21], rng, 20) < 20 ? 1 : 0;
    }
    EXPECT_GT(short_chains, 10);
}

TEST(BalanceFight, EveryRowEndsWithinTheRoundLimit) {
    for (const balance::PlanRow& row : balance::plan()) {
        Random rng;
        rng.seed(5);
        const balance::Outcome o = balance::fight(row, rng);
        EXPECT_GE(o.rounds, 1) << row.label;
        EXPECT_LE(o.rounds, balance::kRoundLimit) << row.label;
        EXPECT_GE(o.hp_left, 0) << row.label;
        EXPECT_LE(o.hp_left, 100) << row.label;
    }
}

}  // namespace
