// Conditions in battle: what an enemy's technique puts on a member and the miss when it does not
// take hold, sleep and confusion on enemies, confused combatants and the blows they deal
// themselves.
#include "battle/conditions.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/condition_rules.h"
#include "battle/rules.h"
#include "battle/steps.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/numbers.h"
#include "party/party_state.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using frame::WaitAction;

constexpr int kSoundMind = 35;      // silence and confusion take hold
constexpr int kSoundStone = 6;      // a member turns to stone
constexpr int kSoundSelfBlow = 56;  // a confused combatant strikes itself
constexpr int kConfusionMark = 11;  // the effect picture of confusion
constexpr int kSelfBlowPose = -1;   // a member striking itself
constexpr int kHurtFrame = 1;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Targets are 1-based. The clamp keeps any value on a real member: 0 gives member 0 and 7 gives
// member 3.
int member_of(int target) {
    return std::clamp(target - 1, 0, 3);
}
int slot_of(int target) {
    return std::clamp(target - 1, 0, 4);
}

// "Clean": the picture redrawn, no wait pending, nothing running.
void clean(Game& g) {
    gfx::スプライト(g);
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
}

// A condition has taken hold: the picture and the panels show it, and the turn is over.
void condition_taken(Game& g) {
    clean(g);
    戦いステータス出現(g);
    次ターン(g);
}

// When the infliction fails, the miss is shown over the member and the turn is not ended here.
// Confusion leaves the condition alone and hands over to the wait's action. Every other infliction
// writes its code; only silence and stone play a sound.
void inflict(Game& g, Infliction what, int target) {
    party::PartyState& p = g.party;
    const int m = member_of(target);
    if (!inflicts(what, p.condition[at(m)], g.battle.confused[at(m)], p.accessory[at(m)])) {
        敵魔法ミス表示(g, m + 1);
        return;
    }
    if (what == Infliction::confusion) {
        g.battle.confused[at(m)] = 1;
        sound::Soundpl(g, kSoundMind);
        混乱アニメ(g, m + 1);
        戦いステータス出現(g);
        frame::タイマー待機初期(g, 0.3, WaitAction::sound_wave_done);
        return;
    }
    p.condition[at(m)] = infliction_code(what);
    if (what == Infliction::silence) sound::Soundpl(g, kSoundMind);
    if (what == Infliction::stone) sound::Soundpl(g, kSoundStone);
    condition_taken(g);
}

}  // namespace

// ---- Inflictions on members -------------------------------------------------------------------

void 味方毒(Game& g, int 攻撃対象) {
    inflict(g, Infliction::poison, 攻撃対象);
}
void 味方沈黙(Game& g, int 攻撃対象) {
    inflict(g, Infliction::silence, 攻撃対象);
}
void 味方麻痺(Game& g, int 攻撃対象) {
    inflict(g, Infliction::paralysis, 攻撃対象);
}
void 味方催眠(Game& g, int 攻撃対象) {
    inflict(g, Infliction::sleep, 攻撃対象);
}
void 味方石像化(Game& g, int 攻撃対象) {
    inflict(g, Infliction::stone, 攻撃対象);
}
void 味方混乱(Game& g, int 攻撃対象) {
    inflict(g, Infliction::confusion, 攻撃対象);
}

// poisoned_now is stored so that 敵魔法ミス表示(5) can flag the members the fog missed. The turn ends at
// once only when all four were poisoned.
void 味方毒S(Game& g) {
    party::PartyState& p = g.party;
    const GroupPoison r = group_poison(p.condition, p.accessory);
    p.condition = r.condition;
    g.battle.poisoned_now = r.poisoned_now;
    if (r.everybody) {
        condition_taken(g);
        return;
    }
    clean(g);
    敵魔法ミス表示(g, 5);
}

// ---- Inflictions on enemies -----------------------------------------------------------------

void 敵催眠(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    const int e = slot_of(攻撃対象);
    if (!enemy_falls_asleep(b.enemy_condition[at(e)], b.enemy_immune[at(e)])) {
        味方魔法ミス表示(g, e + 1);
        return;
    }
    // 4 is the sleep code, the same one infliction_code gives members.
    b.enemy_condition[at(e)] = 4;
    condition_taken(g);
}

void 敵混乱(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    const int e = slot_of(攻撃対象);
    // A fallen enemy is not confused either.
    if (b.enemy_condition[at(e)] >= 5 ||
        !enemy_gets_confused(b.enemy_confused[at(e)], b.enemy_immune[at(e)])) {
        味方魔法ミス表示(g, e + 1);
        return;
    }
    // The turn goes on through sound_wave_done after 0.3, not through condition_taken.
    b.enemy_confused[at(e)] = 1;
    混乱アニメ2(g, e + 1);
    frame::タイマー待機初期(g, 0.3, WaitAction::sound_wave_done);
}

// ---- The misses -------------------------------------------------------------------------------

void 敵魔法ミス表示(Game& g, int 表示対象) {
    BattleState& b = g.battle;
    // Every amount is set to the miss, so only the flagged slots show one. Target 1..4 flags one
    // member, 5 flags the fog's misses, and any other value flags nobody.
    b.hit_flag = {};
    b.hit_amount = {kMiss, kMiss, kMiss, kMiss, kMiss};
    if (表示対象 >= 1 && 表示対象 <= 4) {
        b.hit_flag[at(表示対象 - 1)] = 1;
    } else if (表示対象 == 5) {
        const auto f = group_poison_misses(g.party.condition, b.poisoned_now);
        std::copy(f.begin(), f.end(), b.hit_flag.begin());
    }
    中立座標(g);
    戦いステータス出現(g);
    const auto& f = b.hit_flag;
    gfx::数値出現(g, f[0], f[1], f[2], f[3], 0);
    gfx::味方ダメージ数値セット(g, kMiss, kMiss, kMiss, kMiss);
}

void 味方魔法ミス表示(Game& g, int 表示対象) {
    BattleState& b = g.battle;
    b.hit_flag = {};
    b.hit_amount = {kMiss, kMiss, kMiss, kMiss, kMiss};
    // This enemy version accepts slots 1..5 and leaves the status panels as they are.
    if (表示対象 >= 1 && 表示対象 <= 5) b.hit_flag[at(表示対象 - 1)] = 1;
    中立座標(g);
    const auto& f = b.hit_flag;
    gfx::数値出現(g, f[0], f[1], f[2], f[3], f[4]);
    gfx::敵ダメージ数値セット(g, kMiss, kMiss, kMiss, kMiss, kMiss);
}

// ---- Confusion --------------------------------------------------------------------------------

void 混乱アニメ(Game& g, int 対象) {
    effect_over(g, 0, member_of(対象) + 1, kConfusionMark);
}

void 混乱アニメ2(Game& g, int 対象) {
    effect_over(g, 1, slot_of(対象) + 1, kConfusionMark);
}

void 混乱中味方の攻撃(Game& g) {
    // Shows the confusion mark over the actor; after 0.5 confused_member_decides draws what the
    // member does.
    混乱アニメ(g, g.battle.actor);
    frame::タイマー待機初期(g, 0.5, WaitAction::confused_member_decides);
}

void 混乱中味方決定(Game& g) {
    BattleState& b = g.battle;
    変化終了(g);
    clean(g);
    // On an even draw the member carries out the action it chose. Otherwise it strikes itself
    // through the chain confused_member_hit (after 0.2), then confused_member_hurt (after 0.1).
    if (draw_confused_choice(g.rng) == ConfusedChoice::acts) {
        対象選択決定2(g);
        return;
    }
    // 味方本人攻撃
    b.party_pose[at(member_of(b.actor))] = kSelfBlowPose;
    gfx::スプライト(g);
    sound::Soundpl(g, kSoundSelfBlow);
    frame::タイマー待機初期(g, 0.2, WaitAction::confused_member_hit);
}

void confused_member_hit(Game& g) {
    味方ダメージアニメ(g, member_of(g.battle.actor) + 1);
    frame::タイマー待機初期(g, 0.1, WaitAction::confused_member_hurt);
}

void confused_member_hurt(Game& g) {
    // The pose is reset before the self-damage, which sets pose 4 again.
    g.battle.party_pose[at(member_of(g.battle.actor))] = 0;
    変化終了(g);
    clean(g);
    味方本人ダメージ(g, g.battle.actor);
}

void 混乱中敵の攻撃(Game& g) {
    混乱アニメ2(g, g.battle.actor);
    frame::タイマー待機初期(g, 0.5, WaitAction::confused_enemy_decides);
}

void 混乱中敵決定(Game& g) {
    BattleState& b = g.battle;
    変化終了(g);
    clean(g);
    // On acts, the enemy goes on to its own decision; otherwise it strikes itself through the
    // chain confused_enemy_hit, then confused_enemy_hurt.
    if (draw_confused_choice(g.rng) == ConfusedChoice::acts) {
        敵思考決定(g);
        return;
    }
    // 敵本人攻撃
    b.enemy_frame[at(slot_of(b.actor))] = kHurtFrame;
    gfx::スプライト(g);
    sound::Soundpl(g, kSoundSelfBlow);
    frame::タイマー待機初期(g, 0.2, WaitAction::confused_enemy_hit);
}

void confused_enemy_hit(Game& g) {
    敵ダメージアニメ(g, slot_of(g.battle.actor) + 1);
    frame::タイマー待機初期(g, 0.1, WaitAction::confused_enemy_hurt);
}

void confused_enemy_hurt(Game& g) {
    g.battle.enemy_frame[at(slot_of(g.battle.actor))] = 0;
    変化終了(g);
    clean(g);
    敵本人ダメージ(g, g.battle.actor);
}

// ---- Self-damage ------------------------------------------------------------------------------

void 味方本人ダメージ(Game& g, int ダメージ対象) {
    BattleState& b = g.battle;
    party::PartyState& p = g.party;
    const int m = member_of(ダメージ対象);
    b.hit_amount = {};
    b.hit_flag = {};
    b.party_pose[at(m)] = 4;
    b.hit_flag[at(m)] = 1;
    // d is a fixed percentage of maximum HP, whatever the current HP. lose_hp gives both the new
    // HP and the new condition.
    const int d = percent_of(kMemberSelfPercent, p.max_hp[at(m)]);
    const Vitals v = lose_hp({p.hp[at(m)], p.condition[at(m)]}, d);
    p.hp[at(m)] = v.hp;
    p.condition[at(m)] = v.condition;
    // The number shown is d itself, not the HP actually lost.
    b.hit_amount[at(m)] = d;
    中立座標(g);
    戦いステータス出現(g);
    const auto& a = b.hit_amount;
    // The fifth flag is 0 because the party has only four slots.
    gfx::数値出現(g, b.hit_flag[0], b.hit_flag[1], b.hit_flag[2], b.hit_flag[3], 0);
    gfx::味方ダメージ数値セット(g, a[0], a[1], a[2], a[3]);
}

void 敵本人ダメージ(Game& g, int ダメージ対象) {
    BattleState& b = g.battle;
    const int e = slot_of(ダメージ対象);
    // Unlike the member version, this leaves the status panels undrawn, since no member changed.
    b.hit_amount = {};
    b.hit_flag = {};
    b.enemy_frame[at(e)] = kHurtFrame;
    b.hit_flag[at(e)] = 1;
    const int d = percent_of(kEnemySelfPercent, b.enemy_max_hp[at(e)]);
    const Vitals v = lose_hp({b.enemy_hp[at(e)], b.enemy_condition[at(e)]}, d);
    b.enemy_hp[at(e)] = v.hp;
    b.enemy_condition[at(e)] = v.condition;
    b.hit_amount[at(e)] = d;
    中立座標(g);
    const auto& a = b.hit_amount;
    gfx::数値出現(g, b.hit_flag[0], b.hit_flag[1], b.hit_flag[2], b.hit_flag[3], b.hit_flag[4]);
    gfx::敵ダメージ数値セット(g, a[0], a[1], a[2], a[3], a[4]);
}

}  // namespace battle
