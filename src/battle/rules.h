// The battle's rules as functions of small values: who is met, who acts when, what a blow or a
// recovery does, whether an escape succeeds, and what a victory gives. Nothing here draws, plays
// or touches the game object; the procedures of the battle apply what these return.
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <span>
#include <type_traits>

#include "battle/enemy_parties.h"

namespace battle {

struct BattleState;

// ---------------------------------------------------------------------------------------------
// Random numbers

// A source of uniform numbers in [0, 1): the game's generator, or a test's list of numbers. It
// refers to the source, so it is made for passing a generator to a call, never kept.
class Uniform {
  public:
    template <class G, class S = std::remove_reference_t<G>>
    requires(!std::same_as<std::remove_cv_t<S>, Uniform>) && requires(S& s) {
        { s.next() } -> std::convertible_to<double>;
    }
    Uniform(G&& source)  // NOLINT(google-explicit-constructor): the generator is passed as it is
        : source_(static_cast<void*>(std::addressof(source))),
          next_([](void* s) -> double { return static_cast<S*>(s)->next(); }) {}

    double next() const { return next_(source_); }
    // The integer part of next() × n: 0 .. n - 1.
    int below(int n) const { return static_cast<int>(next() * n); }

  private:
    void* source_;
    double (*next_)(void*);
};

// ---------------------------------------------------------------------------------------------
// Encounters

// A party of the zone met at random, each party equally likely; party 0 for a zone without
// parties.
int draw_zone_party(int party_count, Uniform gen);

struct PartyChoice {
    int zone = 0;
    int party = 0;
};
// The party met (敵選別): situation 1..8 is boss b = situation, party 0 of zone b + 9; any other
// situation draws a party of `zone`.
PartyChoice choose_enemy_party(int zone, int situation, Uniform gen);

// The enemy kind in each slot of a zone's party; all slots empty for a zone or party outside
// the table.
EnemyParty party_kinds(int zone, int party);

// 敵設定 on the battle state: fills the five enemy slots from the kinds of the zone's party
// (empty slots get condition 7), clears everybody's confusion and the battle bonuses, and sets
// battle_zone. The pictures of the present slots are loaded by the caller.
void fill_enemy_slots(BattleState& b, int zone, int party);

// ---------------------------------------------------------------------------------------------
// Turns

// The nine combatants in acting order (1..4 members, 5..9 enemy slots + 5) and their sort keys.
struct TurnOrder {
    std::array<int, 9> order{};
    std::array<int, 9> key{};
};
// The order of a battle: members keyed agility + (3 - m), enemy slots agility + (4 - s), highest
// key first; equal keys keep their numbering (members before enemies, lower numbers first).
TurnOrder turn_order(const std::array<int, 4>& member_agility,
                     const std::array<int, 5>& enemy_agility);

// The turn that follows turn_index: 0..8, around.
int next_turn_index(int turn_index);

// wake_roll: 1..100.
int draw_wake_roll(Uniform gen);

inline constexpr int kWakeBelow = 7;  // a roll below this wakes a sleeper and ends confusion

struct TurnStart {
    int condition = 0;
    int confused = 0;
    bool passes = false;  // paralysed, asleep, stone, knocked out or an empty slot
};
// The start of a combatant's own turn: one roll serves both the wake from sleep and the end of
// confusion.
TurnStart start_turn(int condition, int confused, int wake_roll);

// battle_outcome: 2 lost (no member standing), else 1 won (no enemy standing), else 0.
int battle_outcome(const std::array<int, 4>& member_condition,
                   const std::array<int, 5>& enemy_condition);

// The command cross's Enter (戦い決定).
enum class Command : unsigned char {
    refused,        // buzzer; the highlight stays
    refused_clear,  // buzzer; the highlight is cleared (magic that cannot be used)
    item,
    attack,
    escape,
    magic,
};
Command decide_command(int battle_command, int boss_id, int magic_count, int condition);

// escape_roll: 0..99.
int draw_escape_roll(Uniform gen);
inline constexpr int kEscapeCutOffBelow = 20;  // 20 in 100 escapes are cut off
// No escape from a boss.
inline bool escape_allowed(int boss_id) {
    return boss_id <= 0;
}
inline bool escape_succeeds(int escape_roll) {
    return escape_roll >= kEscapeCutOffBelow;
}

// The target checks: which slots the cursor may stop on.
enum class TargetCheck : unsigned char {
    enemy_standing,  // the attack check: enemies below 5
    standing,        // check (1): condition below 5
    poisoned,        // 2: condition 1
    silenced,        // 3: condition 2
    paralysed,       // 4: condition 3
    asleep,          // 5: condition 4
    stone,           // 6: condition 5
    knocked_out,     // 7: condition 6
    mind,            // 8: condition 2 or 4, or confused
    bad_status,      // 9: confused, or condition 1..5
    not_whole,       // 10: not (condition 0, HP full and MP full)
};
struct SlotView {
    int condition = 7;
    int confused = 0;
    int hp = 0, max_hp = 0, mp = 0, max_mp = 0;
};
// target_blocked: 1 for a slot that cannot be chosen. The party side has no slot 4.
std::array<int, 5> target_blocked(TargetCheck check, const std::array<SlotView, 5>& slots);
// Where the cursor opens: the first unblocked slot, or `current` when every slot is blocked.
int first_target(const std::array<int, 5>& blocked, int current);
// The nearest unblocked slot in direction step (-1 left, +1 right) among slots 0..last; -1 when
// there is none.
int step_target(const std::array<int, 5>& blocked, int slot, int step, int last);

// ---------------------------------------------------------------------------------------------
// Blows

inline constexpr int kMissBelow = 10;  // a single-target blow misses on a roll below 10 of 100
inline constexpr int kMiss = -1;       // hit_amount of a miss

// The damage of one blow: the integer part of multiplier × (factor × attack ÷ defence), computed
// exactly (factors are given to hundredths, multipliers to quarters). A defence below 1 counts
// as 1.
int blow_damage(int attack, int defence, double factor, double multiplier = 1);

// One side of the battle as the damage and recovery rules see it; the party uses slots 0..3.
struct Side {
    std::array<int, 5> hp{};
    std::array<int, 5> condition{7, 7, 7, 7, 7};
    std::array<int, 5> defence{};  // effective defence
    std::array<int, 5> element{};  // enemies: the multiplier column
};

// What one damage routine leaves: the amounts and flags the numbers show, and the side after.
struct Damage {
    std::array<int, 5> hit_amount{};  // kMiss for a miss, 0 where nothing was done
    std::array<int, 5> hit_flag{};
    std::array<int, 5> hp{};
    std::array<int, 5> condition{};
};

// 敵ダメージ: member `member` (effective attack `attack`) strikes enemy slot target - 1 (1..5), or
// every standing enemy (6: no multiplier, no miss).
Damage damage_enemies(const Side& enemies, int target, double factor, int attribute, int member,
                      int attack, Uniform gen);
// 味方ダメージ: an enemy of attack `attack` strikes member target - 1 (1..4), or every standing
// member (5: no miss).
Damage damage_party(const Side& members, int target, double factor, int attack, Uniform gen);

// Hit points and condition of one combatant.
struct Vitals {
    int hp = 0;
    int condition = 0;
};
// Loses `amount` HP; at 0 or less HP is 0 and the condition 6 (knocked out).
Vitals lose_hp(Vitals v, int amount);
// The integer part of percent ÷ 100 × max_hp: the poison tick (7 in battle, 1 a step on the
// field) and self-damage (6 a member, 20 an enemy).
int percent_of(int percent, int max_hp);
inline constexpr int kBattlePoisonPercent = 7;
inline constexpr int kMemberSelfPercent = 6;
inline constexpr int kEnemySelfPercent = 20;

// ---------------------------------------------------------------------------------------------
// Recovery

// The capped gain of each slot: min(amount, max - value), never below 0.
template <std::size_t N>
std::array<int, N> capped_gain(const std::array<int, N>& value, const std::array<int, N>& max,
                               int amount) {
    std::array<int, N> gain{};
    for (std::size_t i = 0; i < N; ++i) {
        const int room = max[i] - value[i];
        gain[i] = room < 0 ? 0 : (amount < room ? amount : room);
    }
    return gain;
}

struct Member {
    int hp = 0, max_hp = 0, mp = 0, max_mp = 0;
    int condition = 0;
    int confused = 0;
};
using Party = std::array<Member, 4>;

// The poison tick (味方ダメージ2) at every party turn start: each poisoned member loses
// `percent` of its maximum HP, whoever acts.
Party poison_tick(Party party, int percent);

// recovery_target: 6 (everybody) for the group kinds 4, 5, 6 and 28, else the chosen target.
int recovery_target(int kind, int chosen);

struct Recovery {
    Party party{};
    std::array<int, 4> hp_gain{};    // shown when the kind shows HP
    std::array<int, 4> mp_gain{};    // shown when the kind shows MP
    std::array<int, 4> heal_flag{};  // 1 where a number is shown
    bool numbers = false;            // show numbers; otherwise the turn ends at once
    bool shows_mp = false;           // the numbers are the MP gains
    int charge_technique = 0;        // the technique whose MP the actor pays, 0 none
};
// The recovery of kind `kind` on member target - 1 (or everybody, as the kind says) once its
// animation has played (味方回復アニメ処理後). Points go only to members standing after the cure.
Recovery recover_party(const Party& party, int kind, int target);

struct EnemyRecovery {
    std::array<int, 5> hp{};
    std::array<int, 5> enemy_hp_gain{};
    std::array<int, 5> heal_flag{};
};
// An enemy's recovery kind 1..5: 1..3 heal slot target - 1, 4 and 5 every standing enemy.
EnemyRecovery recover_enemies(const std::array<int, 5>& hp, const std::array<int, 5>& max_hp,
                              const std::array<int, 5>& condition, int kind, int target);

// 完全回復: every member present is cured and restored.
Party complete_recovery(Party party);

// ---------------------------------------------------------------------------------------------
// Victory

inline constexpr int kLastLevel = 64;
inline constexpr int kFullExperience = -9999;  // the experience of a member at the last level
inline constexpr int kLearnSlots = 9;          // slot 8 ends every member's list
inline constexpr int kNoLearningMember = 2;    // learns nothing by level

struct Spoils {
    int money = 0;
    int exp = 0;
};
// won_money and won_exp: the sums over the enemy slots present (condition below 7).
Spoils victory_spoils(const std::array<int, 5>& enemy_condition,
                      const std::array<int, 5>& enemy_money, const std::array<int, 5>& enemy_exp);

// share_count: the members 0 .. party_size - 1 standing (condition below 5).
int share_count(const std::array<int, 4>& condition, int party_size);
// Each sharer's experience: the integer part of won_exp ÷ share_count; 0 when nobody shares.
int experience_share(int won_exp, int sharers);

struct LevelGain {
    int experience = 0;
    int level = 0;
    int next_level_exp = 0;
    bool level_up = false;  // the caller recomputes the statistics (能力設定)
    int learned_slot = -1;  // the technique slot reached, -1 none; magic_count = slot + 1
};
// One member's share of a victory: a member below the last level gains `share` if standing,
// then gains at most one level (the threshold grows by 50 × the old level) and may reach a
// technique slot's learn level; a member at the last level has its experience set to -9999.
// learn_levels: the member's learn_level column, slots 0..8.
LevelGain award_experience(int member, int level, int experience, int next_level_exp, int condition,
                           int share, std::span<const int, kLearnSlots> learn_levels);

}  // namespace battle
