// Items in battle: the command cross opens the item list, a choice becomes a target purpose, the
// item rises over the actor and its recovery follows (or the bag gives what it holds), and the
// party's and the enemies' recovery once its picture has played.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/damage_table.h"
#include "battle/rules.h"
#include "battle/steps.h"
#include "dialogue/dialogue_state.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/numbers.h"
#include "gfx/text.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "party/party.h"
#include "party/recovery.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using frame::WaitAction;

constexpr int kItemSprite = 30;
constexpr int kBattleList = 14;     // the battle's item list window
constexpr int kMessageWindow = 29;  // Msgbx3
constexpr int kAllItem = 14;        // restores everybody at once
constexpr int kBag = 15;
constexpr int kAllItemRecovery = 28;  // its recovery kind
constexpr int kEverybody = 6;         // a recovery target on the whole side
constexpr int kBagDraws = 10000;      // the bag's draw is 0..9999
constexpr int kRiseFactor = 1;        // the item rises at the speed's own step
constexpr int kRise = 48;             // pixels it rises above the actor's head

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int actor_member(const Game& g) {
    return std::clamp(g.battle.actor - 1, 0, 3);
}

Party party_view(const Game& g) {
    Party party{};
    for (std::size_t m = 0; m < 4; ++m) {
        party[m] = {g.party.hp[m],     g.party.max_hp[m],    g.party.mp[m],
                    g.party.max_mp[m], g.party.condition[m], g.battle.confused[m]};
    }
    return party;
}

void store(Game& g, const Party& party) {
    for (std::size_t m = 0; m < 4; ++m) {
        g.party.hp[m] = party[m].hp;
        g.party.mp[m] = party[m].mp;
        g.party.condition[m] = party[m].condition;
        g.battle.confused[m] = party[m].confused;
    }
}

// The chosen item leaves the box. The box is sorted only when the list is drawn, so chosen_slot
// still holds it; should it not (a script or a save edited in between), the first slot that
// does gives it up instead, and nothing is taken when none does.
void use_up_chosen(Game& g) {
    party::PartyState& p = g.party;
    const int id = p.chosen_item;
    if (p.chosen_slot >= 0 && p.chosen_slot < party::kItemSlots &&
        p.item_box[at(p.chosen_slot)] == id) {
        party::アイテム消耗(g);
        return;
    }
    const auto it = std::find(p.item_box.begin(), p.item_box.end(), id);
    if (id > 0 && it != p.item_box.end()) *it = 0;
}

void close_list(Game& g) {
    g.gfx.s.surfaces[at(kBattleList)]->visible = false;
}

}  // namespace

void 戦闘アイテム準備(Game& g) {
    戦いステータス消去(g);
    party::アイテム選択準備2(g);
}

void 戦闘アイテム取消(Game& g) {
    party::アイテム取り消し(g);
    戦いステータス出現(g);
    戦闘時コマンド画面出現(g);
}

void 戦闘アイテム決定(Game& g) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    party::アイテム決定(g);
    const int id = p.chosen_item;
    // A refusal has sounded and the list stays; an empty row does nothing.
    if (p.item_decided == 0 || id < 1 || id > kBag) return;
    close_list(g);
    戦いステータス出現(g);
    const int m = actor_member(g);
    if (id < kAllItem) {
        // The members the item would help, as the list's check found them; nobody stands in
        // slot 4 of the party side.
        b.target_purpose = id + kFirstItemPurpose - 1;
        b.target_side = 0;
        for (std::size_t k = 0; k < 4; ++k) b.target_blocked[k] = p.who_greyed[k];
        b.target_blocked[4] = 1;
        戦闘時対象カーソルON(g);
        return;
    }
    frame::総合(g, GameMode::idle);
    b.target_purpose = id == kAllItem ? kPurposeAllItem : kPurposeBag;
    // A confused member may strike itself instead, and then nothing is used up.
    if (b.confused[at(m)] != 0) {
        混乱中味方の攻撃(g);
        return;
    }
    アイテム使用開始(g);
}

void アイテム使用開始(Game& g) {
    BattleState& b = g.battle;
    b.party_pose[at(actor_member(g))] = kItemPose;
    // Item 14 leaves the box as it is used; the bag (アイテム袋使用時) is never used up.
    if (b.target_purpose == kPurposeAllItem) use_up_chosen(g);
    gfx::スプライト(g);
    アイテムアニメ(g);
}

void アイテムアニメ(Game& g) {
    BattleState& b = g.battle;
    const int m = actor_member(g);
    const auto& me = b.battle_positions[0][at(m)];
    b.item_icon = std::clamp(g.party.chosen_item, 0, party::kItemCount - 1);
    b.sprite_visible[kItemSprite] = 1;
    b.anim_kind = MotionKind::item_picture;
    b.anim_flag = 0;
    Chrst2(g, kItemSprite, kRiseFactor, me[0] + 16, me[1] - 32, me[1] - 32 - kRise);
    frame::総合(g, GameMode::sprite_motion);
}

void item_picture_risen(Game& g) {
    frame::総合(g, GameMode::idle);
    frame::タイマー待機初期(g, 0.6, WaitAction::item_recovery);
}

void アイテム回復(Game& g) {
    BattleState& b = g.battle;
    b.sprite_visible[kItemSprite] = 0;
    gfx::スプライト(g);
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
    if (b.target_purpose == kPurposeBag) {
        アイテム袋取り出し(g);
    } else if (b.target_purpose == kPurposeAllItem) {
        味方回復選択対象(g, kAllItemRecovery, kEverybody);
    } else if (b.target_purpose >= kFirstItemPurpose && b.target_purpose <= kLastItemPurpose) {
        use_up_chosen(g);
        味方回復選択対象(g, b.target_purpose - 10, b.target_slot + 1);
    } else {
        b.party_pose = {};
        次ターン(g);
    }
}

void アイテム袋取り出し(Game& g) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    const int r = g.rng.below(kBagDraws);
    const party::BagFind find = party::take_from_bag(r, p.item_box, p.money);
    const std::string thing =
        find.item != 0 ? std::string(party::item(find.item).name) : std::string("10G");
    platform::Surface& w = g.gfx.s.Msgbx3;
    w.clear();
    gfx::Fprces(g, 0, 0, "Ｃ6" + thing + "Ｃ7が入っていた。", kMessageWindow);
    w.visible = true;
    b.party_pose[at(actor_member(g))] = 0;
    gfx::スプライト(g);
    frame::タイマー待機初期(g, 0.3, WaitAction::item_bag_closed);
}

// ---- Recovery -------------------------------------------------------------------------------

void 味方回復選択対象(Game& g, int 回復処理A, int 回復対象c) {
    BattleState& b = g.battle;
    b.recovery_kind = 回復処理A;
    b.recovery_target = recovery_target(回復処理A, 回復対象c);
    sound::Soundpl(g, recovery_kind(回復処理A).sound);
    味方回復アニメ(g, b.recovery_target);
}

void recovery_shown(Game& g) {
    変化終了(g);
    gfx::スプライト(g);
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
    if (g.battle.heal_side == 1) {
        敵回復アニメ処理後(g);
    } else {
        味方回復アニメ処理後(g);
    }
}

void 味方回復アニメ処理後(Game& g) {
    BattleState& b = g.battle;
    b.party_pose = {};
    const Recovery r = recover_party(party_view(g), b.recovery_kind, b.recovery_target);
    store(g, r.party);
    if (r.charge_technique != 0) {
        const int m = actor_member(g);
        party::PartyState& p = g.party;
        p.mp[at(m)] = std::max(
            0, p.mp[at(m)] - party::technique_cost(r.charge_technique, p.accessory[at(m)]));
    }
    b.hp_gain = r.hp_gain;
    b.mp_gain = r.mp_gain;
    for (std::size_t m = 0; m < 4; ++m) b.heal_flag[m] = r.heal_flag[m];
    b.heal_flag[4] = 0;
    gfx::スプライト(g);
    戦いステータス出現(g);
    if (!r.numbers) {
        次ターン(g);
        return;
    }
    const auto& n = r.shows_mp ? r.mp_gain : r.hp_gain;
    gfx::数値出現(g, r.heal_flag[0], r.heal_flag[1], r.heal_flag[2], r.heal_flag[3], 0);
    gfx::味方回復数値セット(g, n[0], n[1], n[2], n[3]);
}

void 敵回復アニメ処理後(Game& g) {
    BattleState& b = g.battle;
    const EnemyRecovery r = recover_enemies(b.enemy_hp, b.enemy_max_hp, b.enemy_condition,
                                            b.recovery_kind, b.recovery_target);
    b.enemy_hp = r.hp;
    b.enemy_hp_gain = r.enemy_hp_gain;
    b.heal_flag = r.heal_flag;
    gfx::スプライト(g);
    const auto& f = r.heal_flag;
    const auto& n = r.enemy_hp_gain;
    gfx::数値出現(g, f[0], f[1], f[2], f[3], f[4]);
    gfx::敵回復数値セット(g, n[0], n[1], n[2], n[3], n[4]);
}

}  // namespace battle
