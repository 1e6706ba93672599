/*
 * Turns recovery kinds into flag-and-amount effects, applies them to copies of the members' vitals
 * and writes the copies back to the game. On the field, マップ上味方回復選択対象 records the kind and target
 * and plays the sound, then 回復マップ上 charges a technique's caster before reading the vitals, so the
 * charge survives the write-back. Eligibility runs separately through run_check, which fills
 * who_greyed and eligible_count for the member picker. Items leave chosen_slot before their effect
 * is applied.
 */
#include "party/recovery.h"

#include <algorithm>

#include "frame/game.h"
#include "party/master_tables.h"
#include "sound/sound.h"

namespace party {

namespace {

constexpr int kHpSound = 8;
constexpr int kMpSound = 9;
constexpr int kCureSound = 36;
// Large enough that hp_gain always cuts it down to what the member lacks, so it fills hit points
// to the maximum.
constexpr int kFull = 9999;
constexpr int kEveryoneTarget = 6;
constexpr int kEmptySlot = 7;  // the condition of a member not in the party

// Conditions 0..4 count as standing; stone (5), knocked out (6) and the empty slot (7) take no hit
// or magic points.
bool standing(const Vitals& v) {
    return v.condition < 5;
}

}  // namespace

// Techniques 1..8 read their HP amount from the technique table, truncating its power; the other
// kinds use fixed amounts. Kinds 10..13 and anything past 27 fall to the default and keep sound 0,
// which the callers treat as nothing to do.
RecoveryEffect recovery_effect(int kind) {
    RecoveryEffect e;
    switch (kind) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
            e.technique = kind;
            e.hp = static_cast<int>(technique(kind).power);
            // Techniques 4, 5, 6 and 8 reach every member, and the target is ignored for them.
            e.everyone = kind == 4 || kind == 5 || kind == 6 || kind == 8;
            e.sound = kHpSound;
            break;
        case 9:
            // Kind 9 is technique 27, so its caster pays technique 27's cost.
            e.technique = 27;
            e.cure = e.unconfuse = true;
            e.sound = kCureSound;
            break;
        case 14:
            e.technique = 14;
            e.cure = e.unconfuse = e.full_hp = true;
            e.sound = kCureSound;
            break;
        case 15:
        case 16:
        case 17: {
            constexpr int kAmounts[] = {16, 64, 256};
            // Items 1..3 (kinds 15..17) give 16, 64 or 256; for example kind 16 reads kAmounts[1]
            // = 64.
            e.hp = kAmounts[kind - 15];
            e.sound = kHpSound;
            break;
        }
        case 18:
        case 19:
        case 20: {
            constexpr int kAmounts[] = {20, 60, 160};
            e.mp = kAmounts[kind - 18];
            e.sound = kMpSound;
            break;
        }
        case 21:  // the antidote
        case 22:  // the paralysis cure
        case 24:  // the golden nail
        case 25:  // the health recoverer
            e.cure = true;
            e.sound = kCureSound;
            break;
        case 23:  // the special juice
            e.cure = e.unconfuse = true;
            e.sound = kCureSound;
            break;
        case 26:  // the reviver
            e.cure = e.unconfuse = e.full_hp = true;
            e.sound = kCureSound;
            break;
        case 27:  // the full restorer
            e.cure = e.unconfuse = e.full_mp = true;
            // Because cure is applied first, a knocked-out member becomes standing and kFull then
            // tops hit points up to the maximum.
            e.hp = kFull;
            e.sound = kHpSound;
            break;
        default:
            break;
    }
    return e;
}

// Example: hp 30 of 50 with amount 64 gives min(64, 20) = 20; hp already above max_hp gives a
// negative gap, which is clamped to 0.
int hp_gain(const Vitals& v, int amount) {
    return std::max(0, std::min(amount, v.max_hp - v.hp));
}

int mp_gain(const Vitals& v, int amount) {
    return std::max(0, std::min(amount, v.max_mp - v.mp));
}

void apply_recovery(int kind, std::span<Vitals, 4> members, int target) {
    const RecoveryEffect e = recovery_effect(kind);
    // Order matters: cure and the full fills run before the standing test, so a kind that cures
    // lets a stone or knocked-out member take points in the same step, and full_hp works even on a
    // member left down.
    auto apply = [&e](Vitals& v) {
        if (e.cure) v.condition = 0;
        if (e.unconfuse) v.confused = 0;
        if (e.full_hp) v.hp = v.max_hp;
        if (e.full_mp) v.mp = v.max_mp;
        if (!standing(v)) return;
        v.hp += hp_gain(v, e.hp);
        v.mp += mp_gain(v, e.mp);
    };
    if (e.everyone) {
        for (Vitals& v : members) apply(v);
    } else if (target >= 0 && target < 4) {
        apply(members[static_cast<std::size_t>(target)]);
    }
}

int technique_cost(int technique_id, int accessory) {
    const int cost = technique(technique_id).mp;
    // Example: a cost of 4 becomes 3 with accessory 1; every other accessory pays the full cost.
    return accessory == 1 ? cost - 1 : cost;
}

bool passes(Check check, const Vitals& v) {
    const int c = v.condition;
    switch (check) {
        case Check::wound_hp:
            return c < 5 && v.hp < v.max_hp;
        case Check::magic_mp:
            return c < 5 && v.mp < v.max_mp;
        case Check::full:
            return v.confused != 0 || c != 0 || v.hp < v.max_hp || v.mp < v.max_mp;
        case Check::bad_status:
            return v.confused != 0 || (c >= 1 && c <= 5);
        case Check::silence_sleep_confusion:
            return v.confused != 0 || c == 2 || c == 4;
        case Check::poison:
            return c == 1;
        case Check::paralysis:
            return c == 3;
        case Check::stone:
            return c == 5;
        case Check::knocked_out:
            return c == 6;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool item_check(int item, Check& check) {
    switch (item) {
        case 1:
        case 2:
        case 3:
            check = Check::wound_hp;
            return true;
        case 4:
        case 5:
        case 6:
            check = Check::magic_mp;
            return true;
        case 7:
            check = Check::poison;
            return true;
        case 8:
            check = Check::paralysis;
            return true;
        case 9:
            check = Check::silence_sleep_confusion;
            return true;
        case 10:
            check = Check::stone;
            return true;
        case 11:
            check = Check::bad_status;
            return true;
        case 12:
            check = Check::knocked_out;
            return true;
        case 13:
        case 14:
            check = Check::full;
            return true;
        default:
            return false;
    }
}

// Merges the party fields with the battle's confusion record into one copy per member;
// store_vitals must follow to keep any change, and the maxima are never written back.
std::array<Vitals, 4> member_vitals(const Game& g) {
    const PartyState& p = g.party;
    std::array<Vitals, 4> v{};
    for (std::size_t m = 0; m < 4; ++m) {
        v[m] = {p.hp[m], p.max_hp[m], p.mp[m], p.max_mp[m], p.condition[m], g.battle.confused[m]};
    }
    return v;
}

void store_vitals(Game& g, const std::array<Vitals, 4>& v) {
    PartyState& p = g.party;
    for (std::size_t m = 0; m < 4; ++m) {
        p.hp[m] = v[m].hp;
        p.mp[m] = v[m].mp;
        p.condition[m] = v[m].condition;
        g.battle.confused[m] = v[m].confused;
    }
}

void run_check(Game& g, Check check) {
    const std::array<Vitals, 4> v = member_vitals(g);
    // Reset before counting, so a repeated run does not add to the last total.
    g.party.eligible_count = 0;
    for (std::size_t m = 0; m < 4; ++m) {
        const bool ok = passes(check, v[m]);
        g.party.who_greyed[m] = ok ? 0 : 1;
        if (ok) ++g.party.eligible_count;
    }
}

void マップ上味方回復選択対象(Game& g, int 回復処理A, int 回復対象c) {
    PartyState& p = g.party;
    p.recovery_kind = 回復処理A;
    // Kinds 4..6 get target 6, which apply_recovery turns into index 5 and ignores; they still
    // reach everyone through their everyone flag.
    p.recovery_target =
        回復処理A == 4 || 回復処理A == 5 || 回復処理A == 6 ? kEveryoneTarget : 回復対象c;
    const int sound = recovery_effect(回復処理A).sound;
    if (sound != 0) sound::Soundpl(g, sound);
    回復マップ上(g);
}

void 回復マップ上(Game& g) {
    PartyState& p = g.party;
    const RecoveryEffect e = recovery_effect(p.recovery_kind);
    // An unknown kind changes nothing and charges nothing.
    if (e.sound == 0) return;
    // Items have technique 0, so no caster pays for them; a caster outside 1..4 pays nothing
    // either. MP stops at 0 rather than going negative.
    if (e.technique != 0 && p.caster >= 1 && p.caster <= 4) {
        const auto c = static_cast<std::size_t>(p.caster - 1);
        p.mp[c] = std::max(0, p.mp[c] - technique_cost(e.technique, p.accessory[c]));
    }
    // Read after the charge, so a caster healing themself keeps the deduction when the copies are
    // written back.
    std::array<Vitals, 4> v = member_vitals(g);
    apply_recovery(p.recovery_kind, v, p.recovery_target - 1);
    store_vitals(g, v);
}

void 完全回復(Game& g) {
    std::array<Vitals, 4> v = member_vitals(g);
    for (Vitals& m : v) {
        // Any member with a condition below 7 is cured; an empty slot keeps 7, though its hit and
        // magic points are still set to their maxima.
        if (m.condition < kEmptySlot) m.condition = 0;
        m.confused = 0;
        m.hp = m.max_hp;
        m.mp = m.max_mp;
    }
    store_vitals(g, v);
    g.battle.confused.fill(0);  // the battle's own record of the members' confusion
}

void アイテム消耗(Game& g) {
    const int slot = g.party.chosen_slot;
    // A slot outside 0..39 leaves the box unchanged.
    if (slot >= 0 && slot < kItemSlots) g.party.item_box[static_cast<std::size_t>(slot)] = 0;
}

void use_item_on_field(Game& g, int item_id, int member) {
    // Item 14 bypasses the kind table: it is consumed, the hit-point sound plays, then 完全回復 runs,
    // whatever the member.
    if (item_id == 14) {
        アイテム消耗(g);
        sound::Soundpl(g, kHpSound);
        完全回復(g);
        return;
    }
    // Any other id returns without consuming anything.
    if (item_id < 1 || item_id > 13) return;
    アイテム消耗(g);
    // The index 0..3 becomes a member number 1..4, and the item id becomes kind id + 14; for
    // example item 2 on member 0 is kind 16 on target 1, healing up to 64.
    マップ上味方回復選択対象(g, item_id + 14, member + 1);
}

}  // namespace party
