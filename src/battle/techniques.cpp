// The party's techniques in battle: the acting member's list (context 21), the choice with its
// refusals, the MP, what each technique is for, and the routing once its target is confirmed.
// The sequences themselves are in technique_steps.cpp.
#include "battle/techniques.h"

#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/rules.h"
#include "dialogue/dialogue_state.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "party/master_tables.h"
#include "party/party.h"
#include "party/recovery.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using T = TechniqueTarget;
using M = MpWhen;

// Holds the party's technique table and the path from the list to a sequence. 魔法選択画面準備 opens the
// acting member's list, and 魔法決定 looks up the chosen slot's id in kUses. It refuses when MP is
// short or nobody would be helped; otherwise it passes the row's code to 味方魔法使用準備. That step opens
// a target cursor for single-target rows and goes straight to 技の対象決定 for whole-side rows. 技の対象決定
// charges the MP for rows paid on confirmation, sends recovery purposes to 味方回復選択対象, and starts
// the sequence for every other code.
constexpr int kBattleList = 14;    // the battle's list window
constexpr int kMessageWindow = 0;  // the lower message window
constexpr int kEverybody = 6;      // a recovery on the whole party
constexpr int kAllEnemies = 6;     // a picture or damage on every standing enemy
// The HP check's id, the only row paid when chosen; its MP is taken in 味方魔法使用準備 before any target
// is picked.
constexpr int kHpCheck = 31;       // paid when chosen
// Slots of member index 3 that first check whether anyone would be helped: slot 3 checks for bad
// status and slot 7 for knocked-out members. These are rows 27 and 14 in kUses.
constexpr int kCureSlot = 3;       // member 3's cure of conditions
constexpr int kReviveSlot = 7;     // and the revival

// The technique table: by member and slot, its code, purpose, target and MP moment.
constexpr TechniqueUse kUses[] = {
    {1, 0, 0, 1, 2, T::party_standing, M::after_animation},
    {2, 0, 1, 2, 3, T::party_standing, M::after_animation},
    {4, 0, 2, 4, 900, T::all_members, M::after_animation},
    {5, 0, 3, 5, 901, T::all_members, M::after_animation},
    {3, 0, 4, 3, 4, T::party_standing, M::after_animation},
    {6, 0, 5, 6, 902, T::all_members, M::after_animation},
    {7, 0, 6, 7, 18, T::party_standing, M::after_animation},
    {8, 0, 7, 8, 903, T::all_members, M::after_animation},
    {21, 1, 0, 33, 41, T::enemy, M::before_damage},
    {22, 1, 1, 34, 42, T::enemy, M::before_damage},
    {23, 1, 2, 36, 44, T::enemy, M::at_end},
    {25, 1, 3, 41, 49, T::enemy, M::target_confirmed},
    {29, 1, 4, 29, 14, T::party_standing, M::at_end},
    {30, 1, 5, 30, 15, T::party_standing, M::at_end},
    {26, 1, 6, 42, 908, T::all_enemies, M::at_start},
    {24, 1, 7, 43, 50, T::enemy, M::target_confirmed},
    {9, 2, 0, 35, 43, T::enemy, M::target_confirmed},
    {10, 2, 1, 37, 45, T::enemy, M::before_damage},
    {11, 2, 2, 39, 47, T::enemy, M::before_damage},
    {13, 2, 3, 38, 46, T::enemy, M::before_damage},
    {12, 2, 4, 40, 48, T::enemy, M::before_damage},
    {31, 2, 5, 31, 16, T::enemy, M::when_chosen},
    {32, 2, 6, 44, 51, T::enemy, M::target_confirmed},
    {15, 3, 0, 15, 5, T::enemy, M::before_damage},
    {17, 3, 1, 17, 6, T::enemy, M::before_damage},
    {19, 3, 2, 19, 7, T::enemy, M::before_damage},
    {27, 3, 3, 9, 19, T::party_bad_status, M::after_animation},
    {16, 3, 4, 16, 904, T::all_enemies, M::before_damage},
    {18, 3, 5, 18, 905, T::all_enemies, M::before_damage},
    {20, 3, 6, 20, 906, T::all_enemies, M::before_damage},
    {14, 3, 7, 14, 24, T::party_knocked_out, M::after_animation},
};

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int actor_member(const Game& g) {
    return std::clamp(g.battle.actor - 1, 0, 3);
}

// Dereferences the stored surface at index, so that index must hold a surface.
platform::Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[at(index)];
}

// A target check: the side's slots marked by the rule, then the cursor.
void open_target(Game& g, TechniqueTarget target) {
    BattleState& b = g.battle;
    std::array<SlotView, 5> slots{};
    if (target == T::enemy) {
        b.target_side = 1;
        // Only the condition is filled for enemies; the enemy_standing rule reads those five
        // slots.
        for (std::size_t e = 0; e < 5; ++e) slots[e].condition = b.enemy_condition[e];
        b.target_blocked = target_blocked(TargetCheck::enemy_standing, slots);
    } else {
        b.target_side = 0;
        const party::PartyState& p = g.party;
        for (std::size_t m = 0; m < 4; ++m) {
            // Only slots 0..3 are filled for the party, and slot 4 stays default.
            slots[m] = {p.condition[m], b.confused[m], p.hp[m], p.max_hp[m], p.mp[m], p.max_mp[m]};
        }
        // The cure and revive targets get their own checks; every other party target,
        // party_standing included, uses standing.
        const TargetCheck check = target == T::party_bad_status    ? TargetCheck::bad_status
                                  : target == T::party_knocked_out ? TargetCheck::knocked_out
                                                                   : TargetCheck::standing;
        b.target_blocked = target_blocked(check, slots);
    }
    戦いステータス出現(g);
    戦闘時対象カーソルON(g);
}

void refuse(Game& g) {
    sound::Soundpl(g, sound::kSoundRefused);
}

}  // namespace

// Covers all 31 rows. Each row holds id, member index, list slot, code, purpose, target and MP
// moment; the ids are distinct and so are the codes.
std::span<const TechniqueUse> technique_uses() {
    return kUses;
}

// A linear search. Since no code repeats, the first match is the only one.
std::optional<TechniqueUse> technique_by_code(int code) {
    for (const TechniqueUse& u : kUses) {
        if (u.code == code) return u;
    }
    return std::nullopt;
}

// Looks up the id that 魔法決定 reads from learn_magic.
std::optional<TechniqueUse> technique_by_id(int id) {
    for (const TechniqueUse& u : kUses) {
        if (u.id == id) return u;
    }
    return std::nullopt;
}

bool is_technique_purpose(int purpose) {
    return std::any_of(std::begin(kUses), std::end(kUses),
                       [purpose](const TechniqueUse& u) { return u.purpose == purpose; });
}

// Returns 0 for purposes that are not recoveries, which sends 技の対象決定 on to its switch. For every
// recovery row the kind equals the row's code: purpose 900 gives 4, and id 4's code is 4.
int recovery_kind_of(int purpose) {
    switch (purpose) {
        case 2:
        case 3:
        case 4:
            return purpose - 1;
        case 18:
            return 7;
        case 19:
            return 9;
        case 24:
            return 14;
        case 900:
            return 4;
        case 901:
            return 5;
        case 902:
            return 6;
        case 903:
            return 8;
        default:
            return 0;
    }
}

// The third value is true exactly for ids 16, 18, 20 and 26, the rows aimed at all enemies. Ids
// not listed, such as 11, 23 or 31, get a default blow.
TechniqueBlow technique_blow(int id) {
    switch (id) {
        case 9:
            return {2, 4, false};  // arm gun (projectile 1)
        case 10:
            return {2.5, 5, false};  // arm saw
        case 13:
            return {4.5, 6, false};  // arm pick
        case 32:
            return {5, 4, false};  // the special bullet (projectile 15)
        case 15:
            return {1.5, 0, false};
        case 17:
            return {1.7, 0, false};
        case 19:
            return {3, 0, false};
        case 16:
            return {1.5, 0, true};
        case 18:
            return {1.7, 0, true};
        case 20:
            return {3, 0, true};
        case 21:
            return {1.1, 0, false};
        case 22:
            return {1.3, 0, false};
        case 24:
            return {5, 0, false};
        case 25:
            return {2, 4, false};  // smash (projectiles 7..14)
        case 26:
            return {2, 0, true};
        default:
            return {};
    }
}

double projectile_factor(int type) {
    // Valid types run from 1 to the table size, so type 1 reads kProjectileFactor[0], and 0 or any
    // larger type gives 0.
    if (type < 1 || type > static_cast<int>(party::kProjectileFactor.size())) return 0;
    return party::kProjectileFactor[at(type - 1)];
}

int projectile_hit_sound(int type) {
    // Type 1 gives sound 29 and type 5 gives 33.
    if (type >= 7 && type <= 14) return 3;
    if (type == 15) return 63;
    return 28 + type;
}

bool technique_refused(int mp, int mp_cost, int helped) {
    // helped is -1 when no check ran, which never refuses; 0 refuses. For example, MP 5 against a
    // cost of 6 is refused.
    return mp < mp_cost || helped == 0;
}

// ---- The list -------------------------------------------------------------------------------

void 魔法選択画面準備(Game& g) {
    party::PartyState& p = g.party;
    p.magic_place = 0;
    p.magic_cursor = 0;
    p.caster = actor_member(g) + 1;
    g.dialogue.select_context = dialogue::MenuContext::battle_spells;
    戦いステータス消去(g);
    platform::Surface& list = surface(g, kBattleList);
    // The list is 4 pixels plus 32 per row, so three techniques make it 100 pixels high.
    const int rows = std::clamp(p.magic_count[at(actor_member(g))], 0, party::kMagicSlots);
    list.resize(list.width(), 4 + 32 * rows);
    list.clear();
    list.visible = true;
    platform::Surface& message = surface(g, kMessageWindow);
    message.clear();
    message.visible = true;
    frame::アイテム一覧(g);
    frame::総合(g, GameMode::menu);
}

void 魔法上(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    party::field_magic_up(g);
}

void 魔法下(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    party::field_magic_down(g);
}

void 魔法決定(Game& g) {
    party::PartyState& p = g.party;
    g.frame.key_code = frame::KeyCode::none;
    const int m = actor_member(g);
    const int slot = std::clamp(p.magic_cursor, 0, party::kMagicSlots - 1);
    // Rows of learn_magic are slots and its columns are members.
    const int id = party::learn_magic()[at(slot)][at(m)];
    const std::optional<TechniqueUse> use = technique_by_id(id);
    // A slot past the member's count is refused even when learn_magic names a technique there.
    if (!use || slot >= p.magic_count[at(m)]) {  // an empty slot: nothing to use
        refuse(g);
        return;
    }
    // Who it would help: member 0's recovery needs someone wounded, member 3's cures someone
    // to cure; the others aim at enemies or at a standing member and always find one.
    int helped = -1;
    // Every technique of member index 0 is a recovery, so its check runs whichever slot was
    // chosen.
    if (m == 0) {
        party::run_check(g, party::Check::wound_hp);
        helped = p.eligible_count;
    } else if (m == 3 && (slot == kCureSlot || slot == kReviveSlot)) {
        party::run_check(g,
                         slot == kCureSlot ? party::Check::bad_status : party::Check::knocked_out);
        helped = p.eligible_count;
    }
    // The check uses the table's mp for the id, while MP消耗 later charges technique_cost with the
    // accessory.
    if (technique_refused(p.mp[at(m)], party::technique(id).mp, helped)) {
        refuse(g);
        return;
    }
    if (m == 1 || m == 2) surface(g, kBattleList).visible = false;
    // Passes the row's code, not the id; routing from here on is by code.
    味方魔法使用準備(g, use->code);
}

void 魔法取消(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    surface(g, kBattleList).visible = false;
    surface(g, kMessageWindow).visible = false;
    戦いステータス出現(g);
    戦闘時コマンド画面出現(g);
}

// ---- MP, the preparation and the routing ----------------------------------------------------

void MP消耗(Game& g, int 魔法使用手, int 魔法使用種類) {
    // 魔法使用手 is the 1-based member; any other value charges nothing.
    if (魔法使用手 < 1 || 魔法使用手 > 4) return;
    party::PartyState& p = g.party;
    const auto m = at(魔法使用手 - 1);
    // The list has made sure the member had the table cost; never below 0 all the same.
    p.mp[m] = std::max(0, p.mp[m] - party::technique_cost(魔法使用種類, p.accessory[m]));
}

void 味方魔法使用準備(Game& g, int 味方の使う技の種類) {
    BattleState& b = g.battle;
    surface(g, kMessageWindow).visible = false;
    surface(g, kBattleList).visible = false;
    g.party.magic_cursor = 0;
    b.technique_code = 味方の使う技の種類;
    const std::optional<TechniqueUse> use = technique_by_code(味方の使う技の種類);
    if (!use) {  // no technique has this code: back to the commands
        refuse(g);
        戦いステータス出現(g);
        戦闘時コマンド画面出現(g);
        return;
    }
    b.target_purpose = use->purpose;
    // The HP check pays now, before the cursor opens.
    if (use->id == kHpCheck) MP消耗(g, b.actor, kHpCheck);
    // Single-target rows wait on the cursor. Only whole-side rows continue below.
    if (use->target != T::all_members && use->target != T::all_enemies) {
        open_target(g, use->target);
        return;
    }
    frame::総合(g, GameMode::idle);
    戦いステータス出現(g);
    // A confused actor does not use the technique; 混乱中味方の攻撃 takes the turn instead.
    if (b.confused[at(actor_member(g))] != 0) {
        混乱中味方の攻撃(g);
        return;
    }
    // For these rows target_slot is not read for the choice of target: recoveries get kEverybody,
    // and the enemy sequences take kAllEnemies or no target.
    b.party_pose[at(actor_member(g))] = kTechniquePose;
    gfx::スプライト(g);
    技の対象決定(g);
}

void 技の対象決定(Game& g) {
    BattleState& b = g.battle;
    const std::optional<TechniqueUse> use = technique_by_code(b.technique_code);
    if (!use) {
        次ターン(g);
        return;
    }
    // target_slot is 0-based; the sequences take the target 1-based.
    const int target = b.target_slot + 1;
    b.anim_party_slot = actor_member(g);
    b.anim_enemy_target = std::clamp(b.target_slot, 0, 4);
    // Rows paid on confirmation are ids 25, 24, 9 and 32; their sequences do not charge again.
    if (use->mp == M::target_confirmed) MP消耗(g, b.actor, use->id);
    // Raises have purposes 14 and 15, which give kind 0, so they fall through to the switch as
    // codes 29 and 30.
    if (const int kind = recovery_kind_of(use->purpose); kind != 0) {
        味方回復選択対象(g, kind, use->target == T::all_members ? kEverybody : target);
        return;
    }
    switch (use->code) {
        case 15:
            フレイムシュート準備(g, target);
            break;
        case 17:
            アイスレイン準備(g, target);
            break;
        case 19:
            敵電撃アニメ(g, target);
            break;
        case 16:
            敵火炎アニメ(g, kAllEnemies);
            break;
        case 18:
            敵アイス2アニメ(g, kAllEnemies);
            break;
        case 20:
            敵電撃アニメ(g, kAllEnemies);
            break;
        case 31:
            体力敵確認(g, target);
            break;
        case 29:
            味方強化アニメ1(g, target);
            break;
        case 30:
            味方強化アニメ2(g, target);
            break;
        case 33:
            dash_prep(g, target);
            break;
        case 34:
            jump_prep(g, target);
            break;
        case 36:
            autograph_prep(g, target);
            break;
        case 41:
            smash_prep(g, target);
            break;
        case 42:
            object_rain_prep(g);
            break;
        case 43:
            seven_changes_prep(g, target);
            break;
        case 35:
            アームガン前(g, target);
            break;
        case 37:
            アームソー前(g, target);
            break;
        case 38:
            アームピック前(g, target);
            break;
        case 39:
            催眠ホーンSTT(g, target);
            break;
        case 40:
            子守唄前(g, target);
            break;
        case 44:
            エクセショット前(g, target);
            break;
        // A code with no sequence simply passes the turn.
        default:
            次ターン(g);
            break;
    }
}

}  // namespace battle
