/*
 * Works out battle rules as plain values: encounter draws, turn order, command and target checks,
 * blow damage and HP loss, recovery of either side, and victory spoils and experience. Most
 * functions take arrays or copies and return a new result for the caller to store;
 * fill_enemy_slots alone writes into a BattleState. Randomness comes only through the Uniform each
 * drawing function receives. Conditions are compared as numbers: 5 and above count as fallen, 6 is
 * knocked out and 7 is an empty slot. Sums that could pass the int range are done in 64 bits and
 * clamped.
 */
#include "battle/rules.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/battle_state.h"
#include "battle/damage_table.h"
#include "battle/enemy_kinds.h"

namespace battle {

namespace {

// lose_hp sets condition 6 at 0 HP. Condition 7 marks a slot with nobody in it, which
// fill_enemy_slots gives to kind 0. Both are at or above kFallen.
constexpr int kKnockedOut = 6;
constexpr int kEmpty = 7;
constexpr int kFallen = 5;  // conditions from here on count as fallen

// Saturates instead of wrapping, so a 64-bit sum of 3,000,000,000 becomes the largest int.
constexpr int clamp_to_int(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One hit on slot s of a side: subtract and knock out at 0.
void strike(Damage& out, int s, int amount) {
    // The whole amount is recorded even when it passes the remaining HP. For example, 25 against
    // 10 HP records 25 and leaves HP 0 with condition 6.
    out.hit_amount[at(s)] = amount;
    const Vitals v = lose_hp({out.hp[at(s)], out.condition[at(s)]}, amount);
    out.hp[at(s)] = v.hp;
    out.condition[at(s)] = v.condition;
}

// The blows of one damage routine. `single` is the slot of a single target (with the miss
// roll), or -1 for every standing slot of the side (no miss). `multiplier(s)` gives the
// multiplier of a single blow on slot s.
template <class Multiplier>
Damage damage_side(const Side& side, int single, bool group, double factor, int attack,
                   Multiplier multiplier, Uniform gen) {
    Damage out;
    // Slots no blow reaches keep their HP and condition in the result. With single below 0 and
    // group false, nothing is hit at all.
    out.hp = side.hp;
    out.condition = side.condition;
    if (single >= 0) {
        // An empty slot is never a target.
        if (side.condition[at(single)] >= kEmpty) return out;
        out.hit_flag[at(single)] = 1;
        // The damage is worked out before the miss roll. A roll of 0 to 99 under kMissBelow
        // records kMiss and leaves HP alone.
        const int d = blow_damage(attack, side.defence[at(single)], factor, multiplier(single));
        if (gen.below(100) < kMissBelow) {
            out.hit_amount[at(single)] = kMiss;
        } else {
            strike(out, single, d);
        }
    } else if (group) {
        for (int s = 0; s < 5; ++s) {
            // The group blow skips slots at kFallen or above, so knocked-out and empty slots get
            // no hit_flag. It has no miss roll and passes no per-slot multiplier.
            if (side.condition[at(s)] >= kFallen) continue;
            out.hit_flag[at(s)] = 1;
            strike(out, s, blow_damage(attack, side.defence[at(s)], factor));
        }
    }
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Encounters

int draw_zone_party(int party_count, Uniform gen) {
    if (party_count <= 0) return 0;
    // next() × count can round up to count itself; such a draw is taken again.
    int r = gen.below(party_count);
    // There are at most 64 redraws, and the clamp keeps the result within 0 to count - 1 even if
    // all of them fail.
    for (int tries = 0; r >= party_count && tries < 64; ++tries) r = gen.below(party_count);
    return std::clamp(r, 0, party_count - 1);
}

PartyChoice choose_enemy_party(int z, int situation, Uniform gen) {
    // Situations 1 to kBossCount fix a boss zone and its party 0, so situation 1 gives zone
    // kFirstBossZone. Any other situation draws a party from zone z.
    if (situation >= 1 && situation <= kBossCount) return {situation + kFirstBossZone - 1, 0};
    return {z, draw_zone_party(zone(z).party_count, gen)};
}

EnemyParty party_kinds(int z, int party) {
    if (party < 0 || party >= kZonePartyRows) return {};
    return zone(z).parties[at(party)];
}

void fill_enemy_slots(BattleState& b, int z, int party) {
    const EnemyParty kinds = party_kinds(z, party);
    for (std::size_t s = 0; s < kEnemySlots; ++s) {
        const EnemyKind& k = enemy_kind(kinds[s]);
        b.enemy_name[s] = std::string(k.name);
        b.enemy_hp[s] = k.hp;
        b.enemy_max_hp[s] = k.hp;
        b.enemy_attack[s] = k.attack;
        b.enemy_defence[s] = k.defence;
        b.enemy_agility[s] = k.agility;
        b.enemy_exp[s] = k.exp;
        b.enemy_money[s] = k.money;
        b.enemy_special[s] = k.special;
        b.enemy_size[s] = k.size;
        b.enemy_immune[s] = k.immune;
        b.enemy_element[s] = k.element;
        b.enemy_sound[s] = k.sound;
        b.enemy_confused[s] = 0;
        b.enemy_frame[s] = 0;
        // A slot of kind 0 is marked empty, so it is never a single target and adds no spoils.
        // Party confusion and the attack and defence bonuses are reset for the new battle.
        b.enemy_condition[s] = kinds[s] == 0 ? kEmpty : 0;
    }
    b.confused = {};
    b.party_attack_bonus = {};
    b.party_defence_bonus = {};
    b.battle_zone = z;
}

// ---------------------------------------------------------------------------------------------
// Turns

TurnOrder turn_order(const std::array<int, 4>& member_agility,
                     const std::array<int, 5>& enemy_agility) {
    TurnOrder t;
    for (int i = 0; i < 9; ++i) {
        t.order[at(i)] = i + 1;
        // Combatants 1 to 4 are the members and 5 to 9 the enemy slots. Each key adds a
        // tie-breaker that falls with the number on each side: +3 for member 1 down to 0 for
        // member 4, and +4 for enemy 5 down to 0 for enemy 9.
        t.key[at(i)] = i < 4 ? member_agility[at(i)] + (3 - i) : enemy_agility[at(i - 4)] + (8 - i);
    }
    // Highest key first. The chosen combatant is taken out and the others close up behind it,
    // so equal keys keep their numbering.
    for (int p = 0; p < 9; ++p) {
        int r = p;
        for (int i = p + 1; i < 9; ++i) {
            if (t.key[at(i)] > t.key[at(r)]) r = i;
        }
        // Rotating moves the highest key to p and shifts the rest right by one. Keys 5, 7, 7 for
        // combatants 1, 2, 3 give order 2, 3, 1, since > keeps the first of equal keys.
        std::rotate(t.key.begin() + p, t.key.begin() + r, t.key.begin() + r + 1);
        std::rotate(t.order.begin() + p, t.order.begin() + r, t.order.begin() + r + 1);
    }
    return t;
}

int next_turn_index(int turn_index) {
    // Steps through indices 0 to 8 and wraps, so 8 gives 0, and so does any index out of range.
    return turn_index >= 0 && turn_index < 8 ? turn_index + 1 : 0;
}

int draw_wake_roll(Uniform gen) {
    return gen.below(100) + 1;
}

TurnStart start_turn(int condition, int confused, int wake_roll) {
    TurnStart t{condition, confused, false};
    // A roll under kWakeBelow wakes a sleeper (condition 4) and ends confusion. The turn then
    // passes only on condition 3 or above, so a sleeper who wakes acts.
    if (wake_roll < kWakeBelow) {
        if (t.condition == 4) t.condition = 0;
        if (t.confused != 0) t.confused = 0;
    }
    t.passes = t.condition >= 3;
    return t;
}

int battle_outcome(const std::array<int, 4>& member_condition,
                   const std::array<int, 5>& enemy_condition) {
    const auto fallen = [](int c) { return c >= kFallen; };
    // All four members fallen gives 2, and this is checked first, so a wipe on both sides counts
    // as 2. All five enemy slots fallen or empty gives 1, and anything else gives 0.
    if (std::all_of(member_condition.begin(), member_condition.end(), fallen)) return 2;
    if (std::all_of(enemy_condition.begin(), enemy_condition.end(), fallen)) return 1;
    return 0;
}

Command decide_command(int battle_command, int boss_id, int magic_count, int condition) {
    switch (battle_command) {
        case 1:
            return Command::item;
        case 2:
            return Command::attack;
        case 3:
            // Command 3 is refused when escape_allowed says no. Command 4 is refused as
            // refused_clear when there are no techniques or the condition is 2.
            return escape_allowed(boss_id) ? Command::escape : Command::refused;
        case 4:
            return magic_count <= 0 || condition == 2 ? Command::refused_clear : Command::magic;
        default:
            return Command::refused;
    }
}

int draw_escape_roll(Uniform gen) {
    return gen.below(100);
}

std::array<int, 5> target_blocked(TargetCheck check, const std::array<SlotView, 5>& slots) {
    // A 0 in blocked means the slot can be chosen; each check opens a slot by its condition,
    // confusion, HP or MP.
    std::array<int, 5> blocked{};
    for (std::size_t s = 0; s < 5; ++s) {
        const SlotView& v = slots[s];
        const int c = v.condition;
        const bool confused = v.confused != 0;
        bool ok = false;
        switch (check) {
            case TargetCheck::enemy_standing:
            case TargetCheck::standing:
                ok = c < kFallen;
                break;
            case TargetCheck::poisoned:
                ok = c == 1;
                break;
            case TargetCheck::silenced:
                ok = c == 2;
                break;
            case TargetCheck::paralysed:
                ok = c == 3;
                break;
            case TargetCheck::asleep:
                ok = c == 4;
                break;
            case TargetCheck::stone:
                ok = c == 5;
                break;
            case TargetCheck::knocked_out:
                ok = c == kKnockedOut;
                break;
            case TargetCheck::mind:
                ok = confused || c == 2 || c == 4;
                break;
            case TargetCheck::bad_status:
                ok = confused || (c >= 1 && c <= 5);
                break;
            case TargetCheck::not_whole:
                // A slot is blocked only when its condition is 0 and both HP and MP are full.
                ok = !(c == 0 && v.hp >= v.max_hp && v.mp >= v.max_mp);
                break;
        }
        blocked[s] = ok ? 0 : 1;
    }
    // Only enemy_standing keeps the fifth slot open.
    if (check != TargetCheck::enemy_standing) blocked[4] = 1;  // the party has four slots
    return blocked;
}

int first_target(const std::array<int, 5>& blocked, int current) {
    for (int s = 0; s < 5; ++s) {
        if (blocked[at(s)] == 0) return s;
    }
    // With every slot blocked, the current slot comes back unchanged.
    return current;
}

int step_target(const std::array<int, 5>& blocked, int slot, int step, int last) {
    last = std::min(last, 4);
    // Walks from slot by step, never past 0 or min(last, 4). For example, blocked 0,1,0,1,1 from
    // slot 0 with step 1 gives 2, and -1 comes back when no open slot lies that way.
    for (int s = slot + step; s >= 0 && s <= last; s += step) {
        if (blocked[at(s)] == 0) return s;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Blows

int blow_damage(int attack, int defence, double factor, double multiplier) {
    // Factor is rounded to hundredths and multiplier to quarters, so the division runs on
    // integers. Attack 50, defence 10, factor 1.5 and multiplier 1.0 give 4·150·50 / 4000 = 7, the
    // 7.5 truncated. Defence below 1 counts as 1.
    const std::int64_t hundredths = std::llround(factor * 100);
    const std::int64_t quarters = std::llround(multiplier * 4);
    const std::int64_t def = std::max(defence, 1);
    // C++ division truncates toward zero, as the integer part does.
    return clamp_to_int(quarters * hundredths * attack / (4 * 100 * def));
}

Damage damage_enemies(const Side& enemies, int target, double factor, int attribute, int member,
                      int attack, Uniform gen) {
    const auto multiplier = [&](int s) {
        return damage_multiplier(member, attribute, enemies.element[at(s)]);
    };
    // Target 1 to 5 strikes one slot, using the multiplier for that slot's element. Target 6
    // strikes the whole side, and any other value hits nobody.
    const int single = target >= 1 && target <= 5 ? target - 1 : -1;
    return damage_side(enemies, single, target == 6, factor, attack, multiplier, gen);
}

Damage damage_party(const Side& members, int target, double factor, int attack, Uniform gen) {
    const auto multiplier = [](int) { return 1.0; };
    // Target 1 to 4 is one member and 5 the whole party; every blow on the party has multiplier
    // 1.0.
    const int single = target >= 1 && target <= 4 ? target - 1 : -1;
    return damage_side(members, single, target == 5, factor, attack, multiplier, gen);
}

Vitals lose_hp(Vitals v, int amount) {
    v.hp = clamp_to_int(static_cast<std::int64_t>(v.hp) - amount);
    // HP at or below 0 becomes 0 with condition 6, whatever the condition was. A negative amount
    // raises HP instead.
    if (v.hp <= 0) {
        v.hp = 0;
        v.condition = kKnockedOut;
    }
    return v;
}

int percent_of(int percent, int max_hp) {
    return clamp_to_int(static_cast<std::int64_t>(percent) * max_hp / 100);
}

Party poison_tick(Party party, int percent) {
    for (Member& m : party) {
        // Only condition 1 takes the poison loss, which truncates (10 percent of 95 is 9) and can
        // knock a member out.
        if (m.condition != 1) continue;
        const Vitals v = lose_hp({m.hp, m.condition}, percent_of(percent, m.max_hp));
        m.hp = v.hp;
        m.condition = v.condition;
    }
    return party;
}

// ---------------------------------------------------------------------------------------------
// Recovery

int recovery_target(int kind, int chosen) {
    switch (kind) {
        // Kinds 4, 5, 6 and 28 always reach the whole side (6); every other kind keeps the chosen
        // target.
        case 4:
        case 5:
        case 6:
        case 28:
            return 6;
        default:
            return chosen;
    }
}

Recovery recover_party(const Party& party, int kind, int target) {
    const RecoveryKind& k = recovery_kind(kind);
    Recovery out;
    out.party = party;
    out.numbers = k.numbers;
    // The numbers show MP only for a kind that restores MP and no HP.
    out.shows_mp = k.hp == 0 && k.mp > 0;
    out.charge_technique = k.technique;

    std::array<bool, 4> chosen{};
    if (k.all) {
        chosen.fill(true);
    } else if (target >= 1 && target <= 4) {
        chosen[at(target - 1)] = true;
    }

    // Cures come first, so a member brought back by a cure takes the points that come with it.
    for (std::size_t m = 0; m < 4; ++m) {
        Member& p = out.party[m];
        if (!chosen[m] || p.condition >= kEmpty) continue;
        // Any cure sets condition 0, even for a knocked-out member, and only a full cure also ends
        // confusion. Empty slots are never touched.
        if (k.cure != Cure::none) p.condition = 0;
        if (k.cure == Cure::full) p.confused = 0;
        if (k.revive) p.hp = p.max_hp;
    }

    std::array<int, 4> hp{}, max_hp{}, mp{}, max_mp{};
    for (std::size_t m = 0; m < 4; ++m) {
        hp[m] = out.party[m].hp;
        max_hp[m] = out.party[m].max_hp;
        mp[m] = out.party[m].mp;
        max_mp[m] = out.party[m].max_mp;
    }
    const std::array<int, 4> hp_gain = capped_gain(hp, max_hp, k.hp);
    const std::array<int, 4> mp_gain = capped_gain(mp, max_mp, k.mp);
    for (std::size_t m = 0; m < 4; ++m) {
        Member& p = out.party[m];
        if (!chosen[m]) continue;
        const bool standing = p.condition < kFallen;
        // Members still at kFallen or above after the cures gain nothing and report a gain of 0.
        if (standing) {
            p.hp += hp_gain[m];
            p.mp += mp_gain[m];
            out.hp_gain[m] = hp_gain[m];
            out.mp_gain[m] = mp_gain[m];
        }
        // A group recovery shows numbers over the members it reached; a single one over its
        // target.
        if (k.numbers && (standing || !k.all)) out.heal_flag[m] = 1;
    }
    return out;
}

EnemyRecovery recover_enemies(const std::array<int, 5>& hp, const std::array<int, 5>& max_hp,
                              const std::array<int, 5>& condition, int kind, int target) {
    EnemyRecovery out;
    out.hp = hp;
    const std::array<int, 5> gain = capped_gain(hp, max_hp, enemy_recovery_amount(kind));
    const auto heal = [&](std::size_t s) {
        if (condition[s] >= kFallen) return;
        out.hp[s] += gain[s];
        out.enemy_hp_gain[s] = gain[s];
    };
    // Kinds 1 to 3 heal one target, and it is flagged even when that slot is fallen and gains
    // nothing. Kinds 4 and 5 heal and flag every slot below kFallen, and other kinds change
    // nothing.
    if (kind >= 1 && kind <= 3 && target >= 1 && target <= 5) {
        heal(at(target - 1));
        out.heal_flag[at(target - 1)] = 1;
    } else if (kind == 4 || kind == 5) {
        for (std::size_t s = 0; s < 5; ++s) {
            if (condition[s] >= kFallen) continue;
            heal(s);
            out.heal_flag[s] = 1;
        }
    }
    return out;
}

Party complete_recovery(Party party) {
    for (Member& p : party) {
        // Empty slots keep condition 7, yet every slot is set to full HP and MP and loses
        // confusion.
        if (p.condition < kEmpty) p.condition = 0;
        p.confused = 0;
        p.hp = p.max_hp;
        p.mp = p.max_mp;
    }
    return party;
}

// ---------------------------------------------------------------------------------------------
// Victory

Spoils victory_spoils(const std::array<int, 5>& enemy_condition,
                      const std::array<int, 5>& enemy_money, const std::array<int, 5>& enemy_exp) {
    std::int64_t money = 0, exp = 0;
    for (std::size_t s = 0; s < 5; ++s) {
        // Every non-empty slot counts, whatever its condition, and the 64-bit sums are clamped to
        // int.
        if (enemy_condition[s] >= kEmpty) continue;
        money += enemy_money[s];
        exp += enemy_exp[s];
    }
    return {clamp_to_int(money), clamp_to_int(exp)};
}

int share_count(const std::array<int, 4>& condition, int party_size) {
    const int n = std::clamp(party_size, 0, 4);
    // Counts standing members among the first party_size slots, with party_size clamped to 0 to 4.
    return static_cast<int>(
        std::count_if(condition.begin(), condition.begin() + n, [](int c) { return c < kFallen; }));
}

int experience_share(int won_exp, int sharers) {
    // Integer division drops the remainder, so 100 shared by 3 gives 33 each. No sharers gives 0.
    return sharers > 0 ? won_exp / sharers : 0;
}

LevelGain award_experience(int member, int level, int experience, int next_level_exp, int condition,
                           int share, std::span<const int, kLearnSlots> learn_levels) {
    LevelGain g{experience, level, next_level_exp, false, -1};
    // At kLastLevel, experience is set to kFullExperience and no level is gained.
    if (level >= kLastLevel) {
        g.experience = kFullExperience;
        return g;
    }
    // A fallen member gains nothing, but can still level if its experience already reaches
    // next_level_exp.
    if (condition < kFallen)
        g.experience = clamp_to_int(static_cast<std::int64_t>(experience) + share);
    if (g.experience < g.next_level_exp) return g;

    // At most one level is gained per call, and the threshold rises by 50 × level, so level 5 with
    // 300 next becomes level 6 with 550.
    g.next_level_exp = clamp_to_int(static_cast<std::int64_t>(next_level_exp) + 50LL * level);
    g.level = level + 1;
    g.level_up = true;
    if (member == kNoLearningMember) return g;
    // Only slots 0 to kLearnSlots - 2 are matched against the new level, and the first match wins.
    // kNoLearningMember learns nothing, and learned_slot stays -1 without a match.
    for (int slot = 0; slot < kLearnSlots - 1; ++slot) {
        if (g.level == learn_levels[at(slot)]) {
            g.learned_slot = slot;
            break;
        }
    }
    return g;
}

}  // namespace battle
