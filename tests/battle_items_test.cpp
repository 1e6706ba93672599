// Items in battle, driven by keys on a game without pictures: the list from the command cross,
// the refusals, the target offered to the members the item would help, the item rising over the
// actor, the recovery it brings and the turn that follows; the all-restoring item and the bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless.h"
#include "battle/battle.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"
#include "test_support.h"

namespace {

using dialogue::MenuContext;
using frame::GameMode;
using frame::KeyCode;

constexpr const char* kBuzz = "wave se/Buzzer.wav";
constexpr const char* kHealHp = "wave se/hphealin.wav";
constexpr const char* kHealMp = "wave se/Mphealin.wav";
constexpr const char* kHealStatus = "wave se/Sthealin.wav";

// A party of four at level 1 with full points facing one standing enemy, member 0 at its command
// cross; every combatant acts in the order of its number. The effect pictures count as loaded
// (there are no pictures here).
class BattleItems : public ::testing::Test {
  protected:
    BattleItems() {
        frame::fill_speed_tables(g.frame);
        g.frame.speed_setting = 1;
        party::PartyState& p = g.party;
        p.party_size = 4;
        p.level = {1, 1, 1, 1};
        p.item_last_page = 3;
        party::能力設定(g);
        p.hp = p.max_hp;
        p.mp = p.max_mp;
        p.item_box = {};
        battle::BattleState& b = g.battle;
        b.in_battle = 1;
        b.enemy_condition = {0, 7, 7, 7, 7};
        b.enemy_hp = {50, 0, 0, 0, 0};
        b.enemy_max_hp = {50, 0, 0, 0, 0};
        b.turn_order = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        b.turn_index = 0;
        b.actor = 1;
        b.effect_picture = 1;
        battle::戦闘時コマンド画面出現(g);
    }
    void key(int code) {
        g.frame.key_code = code;
        g.frame.game_mode = GameMode::menu;
        g.hooks.mode_handlers[GameMode::menu](g);
    }
    void open_list() {
        key(KeyCode::up);
        key(KeyCode::enter);
    }
    // Ticks until the next member's command cross; false when it never comes.
    bool run_to_next_command() {
        for (int t = 0; t < 5000; ++t) {
            if (g.frame.game_mode == GameMode::menu &&
                g.dialogue.select_context == MenuContext::battle_commands) {
                return true;
            }
            frame::total_Timer(g);
        }
        return false;
    }
    std::vector<std::string> heard() { return testing_support::sounds_heard(game_.audio); }
    int count(int item) const {
        return static_cast<int>(std::count(g.party.item_box.begin(), g.party.item_box.end(), item));
    }

    testing_support::TempDir dir_{"battle-items"};
    app::HeadlessGame game_{dir_.path()};
    Game& g = game_.game;
};

TEST_F(BattleItems, AnItemOnTheMemberItHelps) {
    struct Case {
        const char* what;
        int item;
        int member;             // the only member it would help
        int hp, mp, condition;  // that member before: -1 the maximum
        int want_hp, want_mp;   // after: -1 the maximum
        int want_condition;     //
        const char* sound;      //
        bool numbers;           // recovery numbers bounce before the next turn
    };
    const Case cases[] = {
        {"potion", 1, 0, 10, -1, 0, 26, -1, 0, kHealHp, true},
        {"potion on another member", 1, 2, 10, -1, 0, 26, -1, 0, kHealHp, true},
        {"strong potion, capped", 3, 1, -1, -1, 0, -1, -1, 0, kHealHp, true},
        {"magic water", 4, 3, -1, 0, 0, -1, 20, 0, kHealMp, true},
        {"antidote", 7, 0, 30, -1, 1, 30, -1, 0, kHealStatus, false},
        {"revival", 12, 1, 0, 3, 6, -1, 3, 0, kHealStatus, false},
        {"elixir", 13, 2, 5, 0, 2, -1, -1, 0, kHealHp, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        party::PartyState& p = g.party;
        const auto m = static_cast<std::size_t>(c.member);
        p.hp = p.max_hp;
        p.mp = p.max_mp;
        p.condition = {};
        if (c.item == 3) p.hp[m] = p.max_hp[m] - 5;
        if (c.hp >= 0) p.hp[m] = c.hp;
        if (c.mp >= 0) p.mp[m] = c.mp;
        p.condition[m] = c.condition;
        p.item_box = {c.item, 16};
        g.battle.turn_index = 0;
        g.battle.actor = 1;
        battle::戦闘時コマンド画面出現(g);
        heard();

        open_list();
        ASSERT_EQ(g.dialogue.select_context, MenuContext::battle_items);
        EXPECT_TRUE(g.gfx.s.Items.visible);
        EXPECT_FALSE(g.gfx.s.condition[1].visible);  // the status panels make room
        key(KeyCode::enter);
        ASSERT_EQ(g.dialogue.select_context, MenuContext::battle_target);
        EXPECT_FALSE(g.gfx.s.Items.visible);
        EXPECT_EQ(g.battle.target_purpose, c.item + 24);
        EXPECT_EQ(g.battle.target_side, 0);
        EXPECT_EQ(g.battle.target_slot, c.member);
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(g.battle.target_blocked[static_cast<std::size_t>(k)], k == c.member ? 0 : 1)
                << "slot " << k;
        }
        key(KeyCode::enter);
        EXPECT_EQ(g.battle.party_pose[0], battle::kItemPose);
        EXPECT_EQ(g.battle.sprite_visible[30], 1);
        EXPECT_EQ(g.battle.item_icon, c.item);
        EXPECT_EQ(g.frame.game_mode, GameMode::sprite_motion);
        EXPECT_EQ(count(c.item), 1);  // used up once it has risen

        bool saw_numbers = false;
        for (int t = 0; t < 5000 && !(g.frame.game_mode == GameMode::menu); ++t) {
            frame::total_Timer(g);
            if (g.battle.anim_kind == battle::MotionKind::member_recovery_numbers &&
                g.battle.sprite_visible[static_cast<std::size_t>(10 + c.member)] == 1) {
                saw_numbers = true;
            }
        }
        ASSERT_TRUE(run_to_next_command());
        EXPECT_EQ(g.battle.actor, 2);
        EXPECT_EQ(saw_numbers, c.numbers);
        EXPECT_EQ(p.hp[m], c.want_hp < 0 ? p.max_hp[m] : c.want_hp);
        EXPECT_EQ(p.mp[m], c.want_mp < 0 ? p.max_mp[m] : c.want_mp);
        EXPECT_EQ(p.condition[m], c.want_condition);
        EXPECT_EQ(count(c.item), 0);
        EXPECT_EQ(count(16), 1);
        EXPECT_EQ(g.battle.sprite_visible[30], 0);
        EXPECT_EQ(g.battle.party_pose, (std::array<int, 4>{}));
        const std::vector<std::string> sounds = heard();
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), c.sound), sounds.end());
    }
}

TEST_F(BattleItems, RefusalsKeepTheListAndShiftGoesBackToTheCommands) {
    party::PartyState& p = g.party;
    p.item_box = {1, 16};  // a potion nobody needs, a sword
    open_list();
    heard();
    key(KeyCode::enter);
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_items);
    key(KeyCode::down);
    heard();
    key(KeyCode::enter);  // equipment is of no use in battle
    EXPECT_EQ(heard(), std::vector<std::string>{kBuzz});
    EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_items);
    key(KeyCode::down);
    heard();
    key(KeyCode::enter);  // an empty row: nothing, silently
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_items);

    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_commands);
    EXPECT_FALSE(g.gfx.s.Items.visible);
    EXPECT_TRUE(g.gfx.s.condition[1].visible);
    EXPECT_EQ(g.battle.sprite_visible[26], 1);
    EXPECT_EQ(p.item_box[0], 1);
    EXPECT_EQ(g.frame.game_mode, GameMode::menu);

    // Cancelling the target keeps the item: back to the command cross.
    p.hp[1] = 1;
    open_list();  // on its first row again
    key(KeyCode::enter);
    ASSERT_EQ(g.dialogue.select_context, MenuContext::battle_target);
    key(KeyCode::shift);
    EXPECT_EQ(g.dialogue.select_context, MenuContext::battle_commands);
    EXPECT_EQ(count(1), 1);
    EXPECT_EQ(p.hp[1], 1);
}

TEST_F(BattleItems, TheAllRestoringItemReachesEveryStandingMember) {
    party::PartyState& p = g.party;
    p.hp = {1, 2, 3, 4};
    p.mp = {0, 0, 0, 0};
    p.condition = {0, 1, 0, 6};  // one poisoned, one fallen
    p.hp[3] = 0;
    p.item_box = {14, 14};
    open_list();
    key(KeyCode::enter);
    // No target to choose: used up at once, then it rises.
    EXPECT_EQ(g.battle.target_purpose, battle::kPurposeAllItem);
    EXPECT_EQ(count(14), 1);
    EXPECT_EQ(g.frame.game_mode, GameMode::sprite_motion);
    ASSERT_TRUE(run_to_next_command());
    for (std::size_t m = 0; m < 4; ++m) {
        EXPECT_EQ(p.condition[m], 0) << m;  // the fallen are cured and stand again
        EXPECT_EQ(p.mp[m], p.max_mp[m]) << m;
    }
    EXPECT_EQ(p.hp, p.max_hp);
    EXPECT_EQ(count(14), 1);
}

TEST_F(BattleItems, TheBagGivesMoneyOrAnItemAndIsKept) {
    struct Case {
        const char* what;
        bool full_box;
    };
    const Case cases[] = {{"a full box: always money", true}, {"room in the box", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            party::PartyState& p = g.party;
            g.rng.seed(seed);
            p.item_box = {};
            p.item_box[0] = 15;
            if (c.full_box) std::fill(p.item_box.begin() + 1, p.item_box.end(), 16);
            const auto before = p.item_box;
            p.money = 100;
            g.battle.turn_index = 0;
            g.battle.actor = 1;
            battle::戦闘時コマンド画面出現(g);
            open_list();
            key(KeyCode::enter);
            EXPECT_EQ(g.battle.target_purpose, battle::kPurposeBag);
            EXPECT_EQ(g.battle.party_pose[0], battle::kItemPose);
            bool read = false;
            for (int t = 0; t < 5000 && g.frame.game_mode != GameMode::menu; ++t) {
                frame::total_Timer(g);
                if (g.frame.wait_action == frame::WaitAction::item_bag_closed &&
                    g.gfx.s.Msgbx3.visible) {
                    read = true;
                }
            }
            EXPECT_TRUE(read);
            ASSERT_TRUE(run_to_next_command());
            EXPECT_FALSE(g.gfx.s.Msgbx3.visible);
            EXPECT_EQ(count(15), 1);
            int found = 0;
            for (std::size_t s = 1; s < before.size(); ++s) {
                if (p.item_box[s] != before[s]) ++found;
            }
            if (c.full_box) {
                EXPECT_EQ(p.money, 110);
                EXPECT_EQ(found, 0);
            } else {
                EXPECT_EQ((p.money == 110 ? 1 : 0) + found, 1) << "seed " << seed;
            }
        }
    }
}

}  // namespace
