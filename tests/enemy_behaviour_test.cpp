// The rules of conditions and of the enemies' choices without a screen: who a condition takes
// hold on, the poison fog, a confused combatant's draw, the enemy's decision and its technique by
// special type, and the damage of each technique.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "battle/condition_rules.h"
#include "battle/enemy_kinds.h"
#include "battle/rules.h"
#include "frame/game.h"
#include "given_numbers.h"

namespace {

using namespace battle;

using Script = testing_support::GivenNumbers;

// ---------------------------------------------------------------------------------------------
// Inflictions

TEST(Inflictions, OnlyOnGoodHealthAndNeverThroughTheirAccessory) {
    using I = Infliction;
    // code is the member's current condition code, confused a separate flag, accessory the item
    // worn.
    struct Case {
        I what;
        int code, confused, accessory;
        bool takes;
    };
    // Traced over the table: accessory 7 keeps off every infliction, 2 only poison, 3 only
    // paralysis, 4 silence, sleep and confusion, 5 only stone; any other accessory keeps none off.
    const Case cases[] = {
        // Each code infliction on a healthy member, and its own accessory and the charm.
        {I::poison, 0, 0, 0, true},
        {I::poison, 0, 0, 2, false},
        {I::poison, 0, 0, 7, false},
        {I::poison, 0, 0, 4, true},
        {I::silence, 0, 0, 0, true},
        {I::silence, 0, 0, 4, false},
        {I::silence, 0, 0, 7, false},
        {I::paralysis, 0, 0, 0, true},
        {I::paralysis, 0, 0, 3, false},
        {I::paralysis, 0, 0, 7, false},
        {I::sleep, 0, 0, 0, true},
        {I::sleep, 0, 0, 4, false},
        {I::sleep, 0, 0, 7, false},
        {I::stone, 0, 0, 0, true},
        {I::stone, 0, 0, 5, false},
        {I::stone, 0, 0, 7, false},
        {I::stone, 0, 0, 3, true},
        // A member with a condition takes no other: a poisoned one does not fall asleep.
        {I::sleep, 1, 0, 0, false},
        {I::poison, 1, 0, 0, false},
        {I::paralysis, 2, 0, 0, false},
        {I::stone, 6, 0, 0, false},
        // Being confused does not keep a code off.
        {I::poison, 0, 1, 0, true},
        // Confusion goes on any code, once.
        {I::confusion, 1, 0, 0, true},
        {I::confusion, 2, 0, 0, true},
        {I::confusion, 0, 1, 0, false},
        {I::confusion, 0, 0, 4, false},
        {I::confusion, 0, 0, 7, false},
        {I::confusion, 0, 0, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "infliction " << static_cast<int>(c.what) << " code " << c.code
                     << " confused " << c.confused << " accessory " << c.accessory);
        EXPECT_EQ(inflicts(c.what, c.code, c.confused, c.accessory), c.takes);
    }
    // The codes written by each infliction, the same codes the code column above reads.
    EXPECT_EQ(infliction_code(I::poison), 1);
    EXPECT_EQ(infliction_code(I::silence), 2);
    EXPECT_EQ(infliction_code(I::paralysis), 3);
    EXPECT_EQ(infliction_code(I::sleep), 4);
    EXPECT_EQ(infliction_code(I::stone), 5);
}

TEST(Inflictions, ThePoisonFogTakesEveryHealthyUnwardedMember) {
    struct Case {
        const char* what;
        std::array<int, 4> condition, accessory;
        std::array<int, 4> after, now, misses;
        bool everybody;
    };
    const Case cases[] = {
        {"all four healthy",
         {0, 0, 0, 0},
         {0, 1, 3, 8},
         {1, 1, 1, 1},
         {1, 1, 1, 1},
         {0, 0, 0, 0},
         true},
        {"the antidote charm and the amulet ward it off",
         {0, 0, 0, 0},
         {2, 0, 7, 0},
         {0, 1, 0, 1},
         {0, 1, 0, 1},
         {1, 0, 1, 0},
         false},
        // Somebody already poisoned, silenced or fallen is not poisoned now; the fallen one is
        // shown no miss.
        {"conditions already there",
         {1, 2, 6, 0},
         {0, 0, 0, 0},
         {1, 2, 6, 1},
         {0, 0, 0, 1},
         {1, 1, 0, 0},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The misses are computed from the result, not from the inputs.
        const GroupPoison r = group_poison(c.condition, c.accessory);
        EXPECT_EQ(r.condition, c.after);
        EXPECT_EQ(r.poisoned_now, c.now);
        EXPECT_EQ(r.everybody, c.everybody);
        EXPECT_EQ(group_poison_misses(r.condition, r.poisoned_now), c.misses);
    }
}

TEST(Inflictions, BossesNeitherSleepNorGetConfused) {
    // A second argument of 1 refuses both sleep and confusion; a nonzero condition 2 or 4 refuses
    // sleep, and a nonzero first argument refuses confusion.
    EXPECT_TRUE(enemy_falls_asleep(0, 0));
    EXPECT_FALSE(enemy_falls_asleep(0, 1));
    EXPECT_FALSE(enemy_falls_asleep(4, 0));  // asleep already
    EXPECT_FALSE(enemy_falls_asleep(2, 0));
    EXPECT_TRUE(enemy_gets_confused(0, 0));
    EXPECT_FALSE(enemy_gets_confused(1, 0));
    EXPECT_FALSE(enemy_gets_confused(0, 1));
}

// ---------------------------------------------------------------------------------------------
// Confusion and targets

TEST(Confusion, AnEvenDrawBetweenActingAndAHurtOnItself) {
    // Script supplies the given numbers in turn; 0.5 is the boundary, below it acts and from it on
    // it hurts itself.
    EXPECT_EQ(draw_confused_choice(Script{0.0}), ConfusedChoice::acts);
    EXPECT_EQ(draw_confused_choice(Script{0.4999}), ConfusedChoice::acts);
    EXPECT_EQ(draw_confused_choice(Script{0.5}), ConfusedChoice::hurts_itself);
    EXPECT_EQ(draw_confused_choice(Script{0.9999}), ConfusedChoice::hurts_itself);
    Random rng;
    rng.seed(11);
    int hurt = 0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        hurt += draw_confused_choice(rng) == ConfusedChoice::hurts_itself ? 1 : 0;
    }
    // 20000 seeded draws must land within two points of one half.
    EXPECT_NEAR(hurt / static_cast<double>(kDraws), 0.5, 0.02);
}

TEST(Targets, DrawnAgainUntilOneStands) {
    // Member 0 fallen, member 1 stone: the draws 1 and 2 are thrown away, 3 stays.
    Script s{0.0, 0.3, 0.6};
    EXPECT_EQ(draw_standing({6, 5, 0, 0, 7}, 4, s), 3);
    EXPECT_EQ(s.drawn(), 3U);
    // Nobody standing: nothing is drawn.
    EXPECT_EQ(draw_standing({6, 6, 5, 7, 7}, 4, Script{}), 0);
    // The enemy side draws among five.
    EXPECT_EQ(draw_standing({0, 0, 0, 0, 0}, 5, Script{0.99}), 5);
    // Every standing member equally likely.
    Random rng;
    rng.seed(3);
    std::map<int, int> seen;
    // Slot 2, condition 6, is never drawn; slots 1, 3 and 4 with conditions 0, 1 and 4 stand and
    // are each drawn about a third of the time.
    for (int i = 0; i < 30000; ++i) ++seen[draw_standing({0, 6, 1, 4, 7}, 4, rng)];
    EXPECT_EQ(seen.count(2), 0U);
    for (int t : {1, 3, 4}) EXPECT_NEAR(seen[t] / 30000.0, 1.0 / 3, 0.02) << t;
}

// ---------------------------------------------------------------------------------------------
// The enemy's decision

TEST(EnemyDecision, WithoutTechniquesOrSilencedNoRollIsDrawn) {
    // A first argument of 0 or a second of 2 gives roll 1 without consuming a number, and roll 1
    // is an attack.
    EXPECT_EQ(draw_enemy_roll(0, 0, Script{}), 1);
    EXPECT_EQ(draw_enemy_roll(3, 2, Script{}), 1);
    EXPECT_TRUE(enemy_attacks(1));
    EXPECT_EQ(draw_enemy_roll(3, 0, Script{0.0}), 1);
    // The roll is floor(u × 100) + 1, so 0.6999 gives 70 and 0.70 gives 71; a second argument of 1
    // still draws.
    EXPECT_EQ(draw_enemy_roll(3, 1, Script{0.6999}), 70);
    EXPECT_EQ(draw_enemy_roll(3, 0, Script{0.70}), 71);
    EXPECT_EQ(draw_enemy_roll(3, 0, Script{0.9999}), 100);
    // Rolls 1 to 70 attack and 71 to 100 do not.
    EXPECT_TRUE(enemy_attacks(70));
    EXPECT_FALSE(enemy_attacks(71));
}

TEST(EnemyDecision, SeventyInAHundredAttackOverManySeeds) {
    for (const std::uint64_t seed : {1ULL, 2ULL, 99ULL}) {
        Random rng;
        rng.seed(seed);
        int attacks = 0;
        constexpr int kTurns = 20000;
        for (int i = 0; i < kTurns; ++i) attacks += enemy_attacks(draw_enemy_roll(15, 0, rng));
        // Over each of three seeds the share of attacks stays within 1.5 points of 70 %.
        EXPECT_NEAR(attacks / static_cast<double>(kTurns), 0.70, 0.015) << "seed " << seed;
    }
}

// The technique of each type by the roll, written as the first roll of each range.
struct TypeRanges {
    int type;
    // Each range runs from its first roll to just before the next one, or to 100; type 3, for
    // example, gives 14 for rolls 1–34, 16 for 35–66 and 18 for 67–100.
    std::vector<std::pair<int, int>> from;  // (first roll, technique)
};
const std::vector<TypeRanges>& type_table() {
    static const std::vector<TypeRanges> t = {
        {1, {{1, 21}}},
        {2, {{1, 14}}},
        {3, {{1, 14}, {35, 16}, {67, 18}}},
        {4, {{1, 2}}},
        {5, {{1, 22}}},
        {6, {{1, 2}, {26, 6}, {51, 7}, {76, 17}}},
        {7, {{1, 11}, {21, 10}}},
        {8, {{1, 4}, {26, 12}, {51, 13}, {76, 15}}},
        {9, {{1, 20}, {21, 23}}},
        {10, {{1, 8}, {51, 9}}},
        {11, {{1, 3}, {51, 19}}},
        {12, {{1, 22}, {51, 24}}},
        {13, {{1, 6}, {41, 7}}},
        {14, {{1, 10}, {26, 11}, {51, 22}, {76, 24}}},
        {15, {{1, 2}, {51, 22}, {76, 23}}},
        {16, {{1, 3}, {26, 21}, {51, 22}, {76, 24}}},
        {17, {{1, 6}, {26, 7}, {51, 20}, {76, 22}}},
        {18,
         {{1, 3},
          {11, 6},
          {21, 7},
          {31, 8},
          {41, 9},
          {51, 10},
          {61, 11},
          {71, 12},
          {81, 13},
          {91, 14}}},
    };
    return t;
}

// Takes the last pair whose first roll is at most roll, which needs the pairs in rising order; a
// roll below the first pair, such as 0, gives 0.
int expected_technique(const TypeRanges& t, int roll) {
    int n = 0;
    for (const auto& [first, technique] : t.from) {
        if (roll >= first) n = technique;
    }
    return n;
}

TEST(EnemyDecision, EveryTypeAndRollGivesTheTableTechnique) {
    for (const TypeRanges& t : type_table()) {
        for (int roll = 1; roll <= 100; ++roll) {
            EXPECT_EQ(special_technique(t.type, roll), expected_technique(t, roll))
                << "type " << t.type << " roll " << roll;
        }
    }
    // Outside the table: no technique.
    EXPECT_EQ(special_technique(0, 50), 0);
    EXPECT_EQ(special_technique(19, 50), 0);
    EXPECT_EQ(special_technique(3, 0), 0);
    EXPECT_EQ(special_technique(3, 101), 0);
    // Every type an enemy kind carries is in the table.
    for (int k = 1; k < kEnemyKindCount; ++k) {
        const int type = enemy_kind(k).special;
        if (type != 0) {
            EXPECT_NE(special_technique(type, 1), 0) << "kind " << k;
        }
    }
}

TEST(EnemyDecision, ATypesTechniquesComeAsOftenAsTheirRanges) {
    Random rng;
    rng.seed(5);
    constexpr int kDraws = 40000;
    for (const int type : {3, 13, 15, 18}) {
        // Indexing by type − 1 relies on the table listing types 1 to 18 in that order.
        const TypeRanges& t = type_table()[static_cast<std::size_t>(type - 1)];
        std::map<int, int> seen;
        // below(100) plus 1 gives rolls 1 to 100, matched against each technique's width in rolls,
        // e.g. 34 % for type 3's technique 14.
        for (int i = 0; i < kDraws; ++i) ++seen[special_technique(type, 1 + rng.below(100))];
        std::map<int, int> width;
        for (int roll = 1; roll <= 100; ++roll) ++width[expected_technique(t, roll)];
        for (const auto& [technique, w] : width) {
            EXPECT_NEAR(seen[technique] / static_cast<double>(kDraws), w / 100.0, 0.015)
                << "type " << type << " technique " << technique;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The techniques

TEST(EnemyTechniques, NamesTargetsAndFactors) {
    EXPECT_EQ(enemy_technique(1).name, "ヒーリングα");
    EXPECT_EQ(enemy_technique(5).name, "ヒーリングスγ");
    EXPECT_EQ(enemy_technique(6).name, "フレイムシュート");
    EXPECT_EQ(enemy_technique(22).name, "超音波");
    EXPECT_EQ(enemy_technique(24).name, "ミサイル");
    // Numbers 0 and 25 lie outside 1..kEnemyTechniques and have empty names.
    EXPECT_TRUE(enemy_technique(0).name.empty());
    EXPECT_TRUE(enemy_technique(25).name.empty());
    for (int n = 1; n <= kEnemyTechniques; ++n) EXPECT_FALSE(enemy_technique(n).name.empty());
    EXPECT_EQ(enemy_technique(3).target, EnemyTechniqueTarget::enemy);
    EXPECT_EQ(enemy_technique(4).target, EnemyTechniqueTarget::enemies);
    EXPECT_EQ(enemy_technique(13).target, EnemyTechniqueTarget::members);
    EXPECT_EQ(enemy_technique(15).target, EnemyTechniqueTarget::members);
    EXPECT_EQ(enemy_technique(16).target, EnemyTechniqueTarget::member);
    // Techniques 21, 23 and 24 launch projectiles 2, 3 and 4; 22 launches none.
    EXPECT_EQ(technique_projectile(21), 2);
    EXPECT_EQ(technique_projectile(23), 3);
    EXPECT_EQ(technique_projectile(24), 4);
    EXPECT_EQ(technique_projectile(22), 0);
}

// An enemy of attack 3000 on members of effective defence 200 (15 a point of factor), and on
// 300 (10 a point): the integer part of factor × attack ÷ defence.
TEST(EnemyTechniques, EachDamageAgainstItsHandComputedValue) {
    struct Case {
        int technique;
        int single_on_200;  // one member of defence 200, the blow landing
        int each_on_300;    // or every member of defence 300 (group techniques)
    };
    const Case cases[] = {
        {6, 22, 0},   // 1.5 × 15 = 22.5
        {7, 0, 15},   // 1.5 × 10
        {8, 25, 0},   // 1.7 × 15 = 25.5
        {9, 0, 17},   // 1.7 × 10
        {10, 45, 0},  // 3 × 15
        {11, 0, 30},  // 3 × 10
        {12, 25, 0},  // 1.7 × 15 = 25.5
        {13, 0, 17},  // 1.75 × 10 = 17.5
        {21, 24, 0},  // the pistol: 1.6 × 15
        {23, 25, 0},  // the knife: 1.7 × 15 = 25.5
        {24, 37, 0},  // the missile: 2.5 × 15 = 37.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "technique " << c.technique);
        const EnemyTechnique& t = enemy_technique(c.technique);
        Side party;
        // 999 HP keeps every member up; member 3 is fallen (6) and slot 4 is empty (7), so neither
        // is struck.
        party.hp = {999, 999, 999, 999, 0};
        party.condition = {0, 0, 0, 6, 7};
        if (c.single_on_200 != 0) {
            EXPECT_EQ(t.target, EnemyTechniqueTarget::member);
            party.defence = {200, 200, 200, 200, 0};
            // Target 2 lands on index 1, and the single draw 0.5 lets the blow land.
            const Damage d = damage_party(party, 2, t.factor, 3000, Script{0.5});
            EXPECT_EQ(d.hit_amount[1], c.single_on_200);
            EXPECT_EQ(d.hp[1], 999 - c.single_on_200);
        } else {
            EXPECT_EQ(t.target, EnemyTechniqueTarget::members);
            party.defence = {300, 300, 300, 300, 0};
            // Target 5 strikes the whole side with no draw at all.
            const Damage d = damage_party(party, 5, t.factor, 3000, Script{});
            // Members 0 to 2 take the same amount; the fallen member and the empty slot take 0.
            EXPECT_EQ(d.hit_amount,
                      (std::array{c.each_on_300, c.each_on_300, c.each_on_300, 0, 0}));
        }
    }
    // The techniques without damage carry no factor.
    for (int n : {1, 2, 3, 4, 5, 14, 15, 16, 17, 18, 19, 20, 22}) {
        EXPECT_EQ(enemy_technique(n).factor, 0) << n;
    }
}

}  // namespace
