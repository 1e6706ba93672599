// The party's techniques in battle, driven by keys on a game that shares the built pictures:
// the list from the command cross with its refusals, the MP each technique costs and when, and
// each technique's damage, recovery, raise or condition against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/headless.h"
#include "battle/battle.h"
#include "battle/techniques.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/master_tables.h"
#include "party/party.h"
#include "test_support.h"

namespace {

using dialogue::MenuContext;
using frame::GameMode;
using frame::KeyCode;

constexpr const char* kBuzz = "wave se/Buzzer.wav";
constexpr int kAttack = 40;   // every member's attack, bare-handed
constexpr int kDefence = 10;  // every enemy's defence

// Every technique a table row names is the one the member learns in that slot, and each code
// and purpose belongs to one technique only.
TEST(TechniqueTable, RowsMatchTheLearnedSlots) {
    std::vector<int> codes, purposes;
    for (const battle::TechniqueUse& u : battle::technique_uses()) {
        SCOPED_TRACE(u.id);
        EXPECT_EQ(party::learn_magic()[static_cast<std::size_t>(u.slot)]
                                      [static_cast<std::size_t>(u.member)],
                  u.id);
        codes.push_back(u.code);
        purposes.push_back(u.purpose);
    }
    EXPECT_EQ(battle::technique_uses().size(), 31u);  // member 2's slot 7 is empty
    std::sort(codes.begin(), codes.end());
    std::sort(purposes.begin(), purposes.end());
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
    EXPECT_EQ(std::adjacent_find(purposes.begin(), purposes.end()), purposes.end());
}

TEST(TechniqueTable, ProjectilesAndRefusals) {
    struct P {
        int type;
        double factor;
        int sound;
    };
    for (const P& p : {P{1, 2, 29}, P{5, 0, 33}, P{7, 2, 3}, P{14, 2, 3}, P{15, 5, 63}, P{0, 0, 28},
                       P{17, 0, 45}}) {
        SCOPED_TRACE(p.type);
        EXPECT_DOUBLE_EQ(battle::projectile_factor(p.type), p.factor);
        EXPECT_EQ(battle::projectile_hit_sound(p.type), p.sound);
    }
    struct R {
        int mp, cost, helped;
        bool refused;
    };
    for (const R& r : {R{5, 5, -1, false}, R{4, 5, -1, true}, R{5, 5, 0, true}, R{9, 5, 2, false},
                       R{0, 0, -1, false}}) {
        EXPECT_EQ(battle::technique_refused(r.mp, r.cost, r.helped), r.refused)
            << r.mp << " " << r.cost << " " << r.helped;
    }
}

// Four members at level 20 who know every technique, full points, attack 40 bare-handed, facing
// two enemies of defence 10 with plenty of HP; only the members take turns.
class BattleTechniques : public ::testing::Test {
  protected:
    BattleTechniques() {
        linked_ = testing_support::link_built_game(dir_.path());
        frame::fill_speed_tables(g.frame);
        g.frame.speed_setting = 1;
        party::PartyState& p = g.party;
        p.party_size = 4;
        p.level = {20, 20, 20, 20};
        party::能力設定(g);
        party::copy_spell_lists(g);
        p.weapon = {};
        p.accessory = {};
        p.attack = {kAttack, kAttack, kAttack, kAttack};
        p.magic_count = {8, 8, 7, 8};
        reset();
    }
    void reset() {
        party::PartyState& p = g.party;
        p.hp = p.max_hp;
        p.mp = {200, 200, 200, 200};
        p.max_mp = {200, 200, 200, 200};
        p.condition = {};
        battle::BattleState& b = g.battle;
        b.in_battle = 1;
        b.confused = {};
        b.enemy_condition = {0, 0, 7, 7, 7};
        b.enemy_confused = {};
        b.enemy_immune = {};
        b.enemy_hp = b.enemy_max_hp = {5000, 5000, 0, 0, 0};
        b.enemy_defence = {kDefence, kDefence, 0, 0, 0};
        b.enemy_attack = {40, 40, 0, 0, 0};
        b.enemy_element = {};
        b.enemy_size = {1, 1, 1, 1, 1};
        b.party_attack_bonus = {};
        b.party_defence_bonus = {};
        b.hit_amount = {};
        // The enemies never get a turn: the members' numbers stay their own.
        b.turn_order = {1, 2, 3, 4, 1, 2, 3, 4, 1};
        b.battle_outcome = 0;
    }
    void key(int code) {
        g.frame.key_code = code;
        g.frame.game_mode = GameMode::menu;
        g.hooks.mode_handlers[GameMode::menu](g);
    }
    // Member m at its command cross opens its list and picks slot s.
    void choose(int m, int slot) {
        g.battle.turn_index = m;
        g.battle.actor = m + 1;
        battle::戦闘時コマンド画面出現(g);
        key(KeyCode::left);
        key(KeyCode::enter);
        ASSERT_EQ(g.dialogue.select_context, MenuContext::battle_spells);
        for (int k = 0; k < slot; ++k) key(KeyCode::down);
        ASSERT_EQ(g.party.magic_cursor, slot);
        key(KeyCode::enter);
    }
    // Ticks until the next command cross; false when it never comes.
    bool run_to_next_command() {
        for (int t = 0; t < 20000; ++t) {
            if (g.frame.game_mode == GameMode::menu &&
                g.dialogue.select_context == MenuContext::battle_commands) {
                return true;
            }
            frame::total_Timer(g);
        }
        return false;
    }
    // Member m casts slot s, on target slot `target` when the technique asks for one.
    bool cast(int m, int slot, int target) {
        choose(m, slot);
        if (g.dialogue.select_context == MenuContext::battle_target) {
            while (g.battle.target_slot < target) key(KeyCode::right);
            key(KeyCode::enter);
        }
        return run_to_next_command();
    }
    int mp_cost(int id) const { return party::technique(id).mp; }
    std::vector<std::string> heard() { return testing_support::sounds_heard(game_.audio); }

    testing_support::TempDir dir_{"battle-techniques"};
    bool linked_ = false;
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

// The damage of each technique on enemy slot 1 (or both), against 40 ÷ 10 times its factor and
// the multiplier of its attribute; a blow that misses is cast again with the next seed.
TEST_F(BattleTechniques, DamageAsTheFactorsGiveIt) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    struct Case {
        const char* what;
        int member, slot;
        int element;  // of both enemies
        int damage;   // on each enemy hit
        bool all;
    };
    const Case cases[] = {
        {"fire bolt 1.5", 3, 0, 0, 6, false},
        {"ice 1.7", 3, 1, 0, 6, false},
        {"lightning 3", 3, 2, 0, 12, false},
        {"fire on all 1.5", 3, 4, 0, 6, true},
        {"ice on all 1.7", 3, 5, 0, 6, true},
        {"lightning on all 3", 3, 6, 0, 12, true},
        {"dash 1.1", 1, 0, 0, 4, false},
        {"jump 1.3", 1, 1, 0, 5, false},
        {"smash 2, bullets", 1, 3, 0, 8, false},
        {"smash on metal: bullets halved", 1, 3, 8, 4, false},
        {"object rain 2 on all", 1, 6, 0, 8, true},
        {"seven changes 5", 1, 7, 0, 20, false},
        {"arm gun 2, bullets", 2, 0, 0, 8, false},
        {"arm saw 2.5", 2, 1, 0, 10, false},
        {"arm saw on element 7: doubled", 2, 1, 7, 20, false},
        {"arm pick 4.5", 2, 3, 0, 18, false},
        {"arm pick on element 3: doubled", 2, 3, 3, 36, false},
        {"special shot 5, bullets", 2, 6, 0, 20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool hit = false;
        for (std::uint64_t seed = 1; seed < 40 && !hit; ++seed) {
            reset();
            g.rng.seed(seed);
            g.battle.enemy_element = {c.element, c.element, 0, 0, 0};
            ASSERT_TRUE(cast(c.member, c.slot, 1));
            const int lost1 = 5000 - g.battle.enemy_hp[1];
            const int lost0 = 5000 - g.battle.enemy_hp[0];
            if (!c.all && lost1 == 0) continue;  // a miss
            hit = true;
            EXPECT_EQ(lost1, c.damage);
            EXPECT_EQ(lost0, c.all ? c.damage : 0);
        }
        EXPECT_TRUE(hit);
        EXPECT_EQ(g.battle.party_pose[static_cast<std::size_t>(c.member)], 0);
    }
}

// The MP: the table cost once, one less with accessory 1, paid at the moment the technique's
// row says; a miss of the techniques paid at the target still costs them.
TEST_F(BattleTechniques, MpPaidOnceAndAccessoryOneSavesOne) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    struct Case {
        int member, slot, id;
    };
    const Case cases[] = {{0, 0, 1},  {0, 2, 4},  {1, 0, 21}, {1, 4, 29}, {1, 2, 23},
                          {1, 6, 26}, {2, 2, 11}, {2, 4, 12}, {2, 5, 31}, {3, 0, 15},
                          {3, 4, 16}, {3, 3, 27}, {3, 7, 14}};
    for (const Case& c : cases) {
        for (const int accessory : {0, 1}) {
            SCOPED_TRACE(std::to_string(c.id) + " accessory " + std::to_string(accessory));
            reset();
            party::PartyState& p = g.party;
            const auto m = static_cast<std::size_t>(c.member);
            p.accessory[m] = accessory;
            p.mp[m] = mp_cost(c.id);  // exactly enough
            p.hp[1] = 1;              // somebody to heal
            if (c.id == 27) p.condition[2] = 1;
            if (c.id == 14) {
                p.condition[2] = 6;
                p.hp[2] = 0;
            }
            const int target = c.id == 27 || c.id == 14 ? 2 : 1;
            ASSERT_TRUE(cast(c.member, c.slot, target));
            EXPECT_EQ(p.mp[m], accessory == 1 ? 1 : 0);
        }
    }
}

TEST_F(BattleTechniques, HpCheckIsPaidWhenChosenEvenIfTheTargetIsCancelled) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    party::PartyState& p = g.party;
    choose(2, 5);
    ASSERT_EQ(g.dialogue.select_context, MenuContext::battle_target);
    EXPECT_EQ(p.mp[2], 200 - mp_cost(31));
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_commands);
    EXPECT_EQ(p.mp[2], 200 - mp_cost(31));
    // Chosen again and aimed: the enemy's HP is shown, nothing changes, it is paid once more.
    reset();
    g.battle.enemy_hp[1] = 1234;
    ASSERT_TRUE(cast(2, 5, 1));
    EXPECT_EQ(p.mp[2], 200 - mp_cost(31));
    EXPECT_EQ(g.battle.enemy_hp[1], 1234);
}

TEST_F(BattleTechniques, PaidAtTheTargetEvenWhenTheBlowMisses) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    struct Case {
        int member, slot, id;
    };
    for (const Case& c : {Case{2, 0, 9}, Case{1, 7, 24}, Case{1, 3, 25}, Case{2, 6, 32}}) {
        SCOPED_TRACE(c.id);
        bool missed = false;
        for (std::uint64_t seed = 1; seed < 300 && !missed; ++seed) {
            reset();
            g.rng.seed(seed);
            ASSERT_TRUE(cast(c.member, c.slot, 1));
            if (g.battle.hit_amount[1] != -1) continue;
            missed = true;
            EXPECT_EQ(g.battle.enemy_hp[1], 5000);
            EXPECT_EQ(g.party.mp[static_cast<std::size_t>(c.member)], 200 - mp_cost(c.id));
        }
        EXPECT_TRUE(missed);
    }
}

// Recovery by technique: points as the recovery kinds give them, the cures, the revival.
TEST_F(BattleTechniques, RecoveryCuresAndRevival) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    struct Case {
        const char* what;
        int member, slot, target;
        int hp_before, condition_before;  // of member `target`; hp -1 the maximum
        int want_hp_lost;                 // maximum − HP after, -1 any
        int want_condition;
        bool everybody;  // the same for member 0 (hurt by 30 as well)
    };
    const Case cases[] = {
        {"heal 10", 0, 0, 2, 30, 0, -1, 0, false},
        {"heal all 10", 0, 2, 2, 30, 0, -1, 0, true},
        {"refresh: to the maximum", 0, 6, 3, 1, 0, 0, 0, false},
        {"cure poison", 3, 3, 2, -1, 1, 0, 0, false},
        {"revive to full", 3, 7, 2, 0, 6, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        party::PartyState& p = g.party;
        const auto t = static_cast<std::size_t>(c.target);
        p.hp[0] = p.max_hp[0] - 30;
        if (c.hp_before >= 0) p.hp[t] = c.hp_before;
        p.condition[t] = c.condition_before;
        const int before = p.hp[t];
        ASSERT_TRUE(cast(c.member, c.slot, c.target));
        EXPECT_EQ(p.condition[t], c.want_condition);
        if (c.want_hp_lost >= 0) {
            EXPECT_EQ(p.max_hp[t] - p.hp[t], c.want_hp_lost);
        } else {
            EXPECT_EQ(p.hp[t], std::min(before + 10, p.max_hp[t]));
        }
        EXPECT_EQ(p.hp[0], p.max_hp[0] - (c.everybody ? 20 : 30));
    }
}

// The raises stack on one member; the autograph lowers an enemy's attack only from 32 up.
TEST_F(BattleTechniques, RaisesStackAndTheAutographCutsAttackFrom32) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    ASSERT_TRUE(cast(1, 4, 3));
    ASSERT_TRUE(cast(1, 4, 3));
    ASSERT_TRUE(cast(1, 5, 0));
    EXPECT_EQ(g.battle.party_attack_bonus[3], 32);
    EXPECT_EQ(g.battle.party_defence_bonus[0], 16);
    EXPECT_EQ(g.battle.party_attack_bonus[0], 0);

    for (const auto& [before, after] : {std::pair{40, 8}, std::pair{32, 0}, std::pair{31, 31}}) {
        SCOPED_TRACE(before);
        reset();
        g.battle.enemy_attack[1] = before;
        ASSERT_TRUE(cast(1, 2, 1));
        EXPECT_EQ(g.battle.enemy_attack[1], after);
        EXPECT_EQ(g.party.mp[1], 200 - mp_cost(23));
    }
}

// The sound wave confuses and the lullaby puts to sleep, except an immune enemy, which shows a
// miss; both cost their MP either way.
TEST_F(BattleTechniques, ConfusionAndSleepOnEnemies) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    struct Case {
        const char* what;
        int slot, id;
        int immune;
        int want_confused, want_condition;
    };
    const Case cases[] = {
        {"sound wave", 2, 11, 0, 1, 0},
        {"sound wave on the immune", 2, 11, 1, 0, 0},
        {"lullaby", 4, 12, 0, 0, 4},
        {"lullaby on the immune", 4, 12, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        g.battle.enemy_immune[1] = c.immune;
        ASSERT_TRUE(cast(2, c.slot, 1));
        EXPECT_EQ(g.battle.enemy_confused[1], c.want_confused);
        EXPECT_EQ(g.battle.enemy_condition[1], c.want_condition);
        EXPECT_EQ(g.battle.hit_amount[1], c.immune ? -1 : 0);
        EXPECT_EQ(g.party.mp[2], 200 - mp_cost(c.id));
    }
}

// The list refuses with a buzz and stays open: too little MP, nobody to heal, nobody to cure or
// revive. Shift goes back to the command cross.
TEST_F(BattleTechniques, TheListRefusesWhatCannotBeUsed) {
    if (!linked_) GTEST_SKIP() << "no built game folder";
    struct Case {
        const char* what;
        int member, slot;
        void (*set)(party::PartyState&);
    };
    const Case cases[] = {
        {"one MP short", 3, 0, [](party::PartyState& p) { p.mp[3] = party::technique(15).mp - 1; }},
        {"everybody at full HP", 0, 0, [](party::PartyState&) {}},
        {"a wounded member knocked out is no one to heal", 0, 0,
         [](party::PartyState& p) {
             p.hp[1] = 0;
             p.condition[1] = 6;
         }},
        {"nobody to cure", 3, 3, [](party::PartyState&) {}},
        {"nobody to revive", 3, 7, [](party::PartyState& p) { p.hp[1] = 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        c.set(g.party);
        const auto mp = g.party.mp;
        heard();
        choose(c.member, c.slot);
        EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_spells);
        const std::vector<std::string> sounds = heard();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.back(), kBuzz);
        EXPECT_EQ(g.party.mp, mp);
        key(KeyCode::shift);
        EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_commands);
        EXPECT_FALSE(g.gfx.s.surfaces[14]->visible);
    }
}

}  // namespace
