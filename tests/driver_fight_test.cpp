// The driver's simple player (`fight`, and walks after `battles fight`): the choice it makes on a
// member's turn, and the command played on a real game (tests/scripts/fight.txt).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/driver.h"
#include "app/driver_battle.h"
#include "script_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using app::FightChoice;
using Action = FightChoice::Action;

// Four members at full health against slimes with 30, 12 and 20 HP, and an empty bag.
app::FightView party_of_four() {
    // Defaults used by every case: the weakest enemy is index 1 with 12 HP, and enemy slots 3 and
    // 4 have 0 HP and condition 7.
    app::FightView v;
    v.hp = {40, 30, 30, 20};
    v.max_hp = {40, 30, 30, 20};
    v.mp = {5, 5, 5, 5};
    v.max_mp = {5, 5, 5, 5};
    v.condition = {0, 0, 0, 0};
    v.enemy_hp = {30, 12, 20, 0, 0};
    v.enemy_condition = {0, 0, 0, 7, 7};
    return v;
}

TEST(DriverFight, ChoosesTheWeakestEnemyOrAHealForAMemberInDanger) {
    struct Case {
        const char* what;
        void (*change)(app::FightView&);
        Action action;
        int item;  // the item id, or the technique's row in the actor's list
        int member, enemy;
    };
    // Each case names the rule it checks; a fresh party_of_four view is changed by the case's
    // function before choose_action reads it.
    const Case cases[] = {
        {"all well: the enemy with the least HP", [](app::FightView&) {}, Action::attack, 0, 0, 1},
        {"a fallen enemy is not struck",
         [](app::FightView& v) {
             v.enemy_hp[1] = 0;
             v.enemy_condition[1] = 6;
         },
         Action::attack, 0, 0, 2},
        {"a tie: the first of them",
         [](app::FightView& v) {
             // With two enemies tied at 12 HP the lower index, 0, is struck.
             v.enemy_hp = {12, 12, 20, 0, 0};
         },
         Action::attack, 0, 0, 0},
        {"wounded, but an empty bag: attack", [](app::FightView& v) { v.hp[2] = 3; },
         Action::attack, 0, 0, 1},
        {"below a third: the best potion on him",
         [](app::FightView& v) {
             // Member 2 has 9 of 30 HP, below 30 / 3 = 10, so he is in danger; at 10 he is not.
             v.hp[2] = 9;
             v.item_box = {1, 3, 2};
         },
         Action::item, 3, 2, 0},
        {"exactly a third is not in danger",
         [](app::FightView& v) {
             v.hp[2] = 10;
             v.item_box = {1};
         },
         Action::attack, 0, 0, 1},
        {"two in danger: the one with the smaller share of his HP",
         [](app::FightView& v) {
             // Both are in danger, and member 3 has the smaller share, 4 / 20 = 20 % against 12 /
             // 40 = 30 %.
             v.hp[0] = 12;  // 30 %
             v.hp[3] = 4;   // 20 %
             v.item_box = {1};
         },
         Action::item, 1, 3, 0},
        {"a fallen member is not healed with a potion",
         [](app::FightView& v) {
             v.hp[1] = 0;
             // Condition 6 marks a fallen member; the potion is not spent on him.
             v.condition[1] = 6;
             v.item_box = {2};
         },
         Action::attack, 0, 0, 1},
        {"magic water and antidotes give no HP",
         [](app::FightView& v) {
             v.hp[0] = 5;
             // None of items 4, 7, 0 or 5 counts as healing, so the choice falls back to the
             // weakest enemy.
             v.item_box = {4, 7, 0, 5};
         },
         Action::attack, 0, 0, 1},
        {"a full restore beats the biggest potion",
         [](app::FightView& v) {
             v.hp[0] = 5;
             v.item_box = {3, 13, 2};
         },
         Action::item, 13, 0, 0},
        {"a boss: the actor's strongest technique it can pay",
         [](app::FightView& v) {
             v.boss = true;
             v.actor = 3;
             // The actor's list, by row: row 0 costs MP 10 and row 1 MP 15; with exactly 15 MP row
             // 1 can be paid.
             v.magic = {15, 17, 0};  // fire bolt 1.5 (MP 10), ice 1.7 (MP 15)
             v.mp[3] = 15;
         },
         Action::technique, 1, 0, 1},  // ice: the stronger one it can pay
        {"member 0 heals with the cheapest technique that fills the gap",
         [](app::FightView& v) {
             v.actor = 0;
             v.hp[2] = 9;          // 21 short
             // Member 2 is 21 short: row 0 (+10 for 5 MP) does not fill the gap and row 1 (+50 for
             // 20 MP) does, so 20 MP picks row 1.
             v.magic = {1, 2, 0};  // +10 for 5 MP, +50 for 20 MP
             v.mp[0] = 20;
             v.item_box = {3};
         },
         Action::technique, 1, 2, 0},
        {"member 0 short of MP for that: the strongest it can pay",
         [](app::FightView& v) {
             v.actor = 0;
             v.hp[2] = 9;
             v.magic = {1, 2, 0};
             // One MP short of row 1, row 0 is the strongest that can still be paid.
             v.mp[0] = 19;
         },
         Action::technique, 0, 2, 0},
        {"member 0 without MP: the bag's potion",
         [](app::FightView& v) {
             v.actor = 0;
             v.hp[2] = 9;
             v.magic = {1, 2, 0};
             // 4 MP pays for neither row, so the bag's potion 1 goes to member 2.
             v.mp[0] = 4;
             v.item_box = {1};
         },
         Action::item, 1, 2, 0},
        {"a boss, but too little MP for any technique: the weapon",
         [](app::FightView& v) {
             v.boss = true;
             v.actor = 3;
             v.magic = {15, 17, 0};
             // 9 MP is below the cheapest row's 10, so the actor attacks.
             v.mp[3] = 9;
         },
         Action::attack, 0, 0, 1},
        {"a knocked-out member: member 3 revives with its technique",
         [](app::FightView& v) {
             v.condition[1] = 6;
             v.hp[1] = 0;
             v.hp[2] = 3;  // in danger too, but the fallen come first
             v.actor = 3;
             // lists[3] is set too, since the revive check reads member 3's own list besides the
             // actor's magic.
             v.magic = {14, 0};
             v.lists[3] = v.magic;
             v.mp[3] = 100;
             v.item_box = {3};
         },
         Action::technique, 0, 1, 0},
        {"a knocked-out member, another actor: the reviver",
         [](app::FightView& v) {
             v.condition[1] = 6;
             v.hp[1] = 0;
             v.actor = 2;
             // Only member 3 knows technique 14 and the actor is member 2, so item 12 revives
             // member 1.
             v.lists[3] = {14, 0};
             v.mp[3] = 100;
             v.item_box = {12};
         },
         Action::item, 12, 1, 0},
        {"confusion: the special juice",
         [](app::FightView& v) {
             v.confused[2] = 1;
             v.actor = 1;
             // A confused member gets item 9 over item 7.
             v.item_box = {7, 9};
         },
         Action::item, 9, 2, 0},
        {"a random battle: the weapon, whatever the actor knows",
         [](app::FightView& v) {
             // boss stays false here, so the actor attacks despite its MP.
             v.actor = 3;
             v.magic = {15, 17, 0};
             v.mp[3] = 99;
         },
         Action::attack, 0, 0, 1},
    };
    for (const Case& c : cases) {
        app::FightView v = party_of_four();
        c.change(v);
        const FightChoice got = app::choose_action(v);
        EXPECT_EQ(got.action, c.action) << c.what;
        // An item choice is checked by item and member, a technique by slot, member and enemy, an
        // attack by enemy only.
        if (c.action == Action::item) {
            EXPECT_EQ(got.item, c.item) << c.what;
            EXPECT_EQ(got.member, c.member) << c.what;
        } else if (c.action == Action::technique) {
            // For techniques the case's item column holds the row in the actor's list.
            EXPECT_EQ(got.slot, c.item) << c.what;
            EXPECT_EQ(got.member, c.member) << c.what;
            EXPECT_EQ(got.enemy, c.enemy) << c.what;
        } else {
            EXPECT_EQ(got.enemy, c.enemy) << c.what;
        }
    }
}

TEST(DriverFight, CaresForThePartyOnTheFieldInOrder) {
    using Care = app::FieldCare::Action;
    struct Case {
        const char* what;
        void (*change)(app::FightView&);
        Care action;
        int item;  // the item id, or the technique's row in the caster's list
        int member;
        int caster = 0;
        bool top_up = false;  // before a boss
    };
    const Case cases[] = {
        {"all well: nothing", [](app::FightView&) {}, Care::none, 0, 0},
        {"exactly half is well enough",
         [](app::FightView& v) {
             // Thresholds traced on member 1's 30 HP: 15 is exactly half and needs nothing; 14 is
             // below half but not below 10, so herbs are kept; 9 is below a third.
             v.hp[1] = 15;
             v.item_box = {1};
         },
         Care::none, 0, 0},
        {"below half but not in danger: herbs are kept",
         [](app::FightView& v) {
             v.hp[1] = 14;
             v.item_box = {3, 1, 2};
         },
         Care::none, 0, 0},
        {"below a third: the smallest herb that fills the gap",
         [](app::FightView& v) {
             v.hp[1] = 9;
             // The gap is 21 and herb 2 is chosen over 1 and 3.
             v.item_box = {3, 1, 2};
         },
         Care::item, 2, 1},
        {"a small gap below a third: the small herb",
         [](app::FightView& v) {
             v.max_hp[1] = 18;
             // With 18 max HP and 5 HP, 5 is below 6, and the gap of 13 gets herb 1.
             v.hp[1] = 5;
             v.item_box = {3, 1, 2};
         },
         Care::item, 1, 1},
        {"no herb fills it: the largest there is",
         [](app::FightView& v) {
             // A gap of 390 that no herb fills takes the largest in the bag, 2.
             v.max_hp[1] = 400;
             v.hp[1] = 10;
             v.item_box = {1, 2};
         },
         Care::item, 2, 1},
        {"full restores are kept for battles",
         [](app::FightView& v) {
             v.hp[1] = 3;
             // Items 13 and 14 are not used on the field, even at 3 HP.
             v.item_box = {13, 14};
         },
         Care::none, 0, 0},
        {"member 0's cheapest healing technique before any herb",
         [](app::FightView& v) {
             v.hp[3] = 5;             // 15 short
             // Member 3 is 15 short; row 1 of member 0's list is the first that fills 15 and 20 MP
             // pays for it.
             v.lists[0] = {1, 2, 0};  // +10 for 5 MP, +50 for 20 MP
             v.mp[0] = 20;
             v.item_box = {1};
         },
         Care::technique, 1, 3},
        {"member 0 poisoned still heals; member 3 cures the poison first",
         [](app::FightView& v) {
             v.hp[2] = 5;
             v.condition[0] = 1;
             v.lists[0] = {1, 0};
             v.mp[0] = 5;
             // Member 3 casts row 1 of its list (technique 27) on member 0, the poisoned caster,
             // before member 0 heals anyone.
             v.lists[3] = {14, 27, 0};
             v.mp[3] = 45;
         },
         Care::technique, 1, 0, 3},
        {"a knocked-out member first: member 3's reviving technique",
         [](app::FightView& v) {
             v.hp[3] = 5;
             v.hp[2] = 0;
             v.condition[2] = 6;
             v.lists[0] = {1, 0};
             v.mp[0] = 5;
             v.lists[3] = {14, 0};
             // 100 MP is enough for member 3 to revive; with 99 below, item 12 is used instead.
             v.mp[3] = 100;
         },
         Care::technique, 0, 2, 3},
        {"member 3 short of MP to revive: the reviver",
         [](app::FightView& v) {
             v.hp[2] = 0;
             v.condition[2] = 6;
             v.lists[3] = {14, 0};
             v.mp[3] = 99;
             v.item_box = {2, 12};
         },
         Care::item, 12, 2},
        {"member 0 knocked out casts nothing: a herb for the wounded",
         [](app::FightView& v) {
             v.hp[0] = 0;
             // A fallen member 0 casts nothing even with 99 MP, so herb 2 goes to member 1.
             v.condition[0] = 6;
             v.hp[1] = 5;
             v.lists[0] = {1, 0};
             v.mp[0] = 99;
             v.item_box = {2};
         },
         Care::item, 2, 1},
        {"a silenced member 3 cures nobody on the field: the juice",
         [](app::FightView& v) {
             // Condition 2 keeps member 3 from curing itself with technique 27, so juice 9 goes on
             // member 3.
             v.condition[3] = 2;
             v.lists[3] = {27, 0};
             v.mp[3] = 99;
             v.item_box = {11, 9};
         },
         Care::item, 9, 3},
        {"poison: the antidote, not the kit",
         [](app::FightView& v) {
             // Conditions and their items, traced from these cases: 1 takes antidote 7, 3 takes
             // kit 11 when 7 does not cure it, and 5 takes nail 10.
             v.condition[1] = 1;
             v.item_box = {11, 7};
         },
         Care::item, 7, 1},
        {"paralysis without its cure: the kit",
         [](app::FightView& v) {
             v.condition[1] = 3;
             v.item_box = {7, 11};
         },
         Care::item, 11, 1},
        {"stone: the golden nail",
         [](app::FightView& v) {
             v.condition[3] = 5;
             v.item_box = {7, 10};
         },
         Care::item, 10, 3},
        {"topping up before a boss: a scratch healed by technique",
         [](app::FightView& v) {
             // With top_up set, a 1 HP scratch is healed by member 0's row 0, but never by a herb.
             v.hp[2] = 29;
             v.lists[0] = {1, 0};
             v.mp[0] = 5;
         },
         Care::technique, 0, 2, 0, true},
        {"topping up spends no herb on a scratch",
         [](app::FightView& v) {
             v.hp[2] = 29;
             v.item_box = {1};
         },
         Care::none, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        app::FightView v = party_of_four();
        // Member 0 starts with no MP, so its techniques count only where a case gives it some.
        v.mp[0] = 0;
        c.change(v);
        const app::FieldCare got = app::choose_field_care(v, c.top_up);
        EXPECT_EQ(got.action, c.action) << c.what;
        // A none result carries nothing else worth checking.
        if (c.action == Care::none) continue;
        // The expected number is compared with item for items and with slot for techniques.
        EXPECT_EQ(c.action == Care::item ? got.item : got.slot, c.item) << c.what;
        EXPECT_EQ(got.member, c.member) << c.what;
        if (c.action == Care::technique) {
            EXPECT_EQ(got.caster, c.caster) << c.what;
        }
    }
}

TEST(DriverFight, TheScriptFightsThroughTheKeys) {
    // The test needs the built game folder and is skipped without it.
    if (!testing_support::built_game_exists()) GTEST_SKIP() << "no game folder";
    const auto script = testing_support::read_script("fight.txt");
    ASSERT_TRUE(script);
    const fs::path shots = fs::path(FELMORA_TEST_OUTPUT_DIR) / "fight";
    const std::string out = testing_support::play_script(*script, shots);
    // The seeded battle, won; the walk's battles, won; the last battle, lost.
    std::istringstream lines(out);
    // Only whole lines equal to fight=won or fight=lost are counted.
    int won = 0, lost = 0;
    for (std::string line; std::getline(lines, line);) {
        won += line == "fight=won" ? 1 : 0;
        lost += line == "fight=lost" ? 1 : 0;
    }
    EXPECT_GE(won, 2) << out;
    EXPECT_EQ(lost, 1) << out;
    // A second run, writing into another folder, must give the same output, so the play is
    // repeatable.
    EXPECT_EQ(out, testing_support::play_script(*script, shots / "again"));
}

TEST(DriverFight, BadFightAndBattlesLinesAreRefused) {
    // Bounds traced against the accepted script below: use 2 4 is refused while use 2 3 passes,
    // buy 0 41 while buy 8 40 passes, and secret 9 while secret 8 passes; words where numbers
    // belong and missing or extra arguments are refused too.
    for (const char* line : {"fight maybe", "fight won lost", "battles", "battles run", "heal now",
                             "heal full now", "use 2", "use 0 1", "use 2 4", "use herb 1", "buy 1",
                             "buy 10 1", "buy 0 0", "buy 0 41", "secret 9", "secret"}) {
        app::ScriptError error;
        EXPECT_FALSE(app::parse_script(line, error)) << line;
        EXPECT_EQ(error.line, 1) << line;
    }
    app::ScriptError error;
    EXPECT_TRUE(
        app::parse_script("battles fight\nfight\nfight won\nbattles flee\nheal\nheal full\nuse 2 "
                          "3\nbuy 8 40\nsecret 8\n",
                          error));
}

}  // namespace
