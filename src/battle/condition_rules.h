// The rules of conditions and of the enemies' own choices, as functions of small values: who a
// condition takes hold on, what a confused combatant does, what an enemy decides and which of
// its techniques it uses. Nothing here draws or touches the game object.
#pragma once

#include <array>
#include <string_view>

#include "battle/rules.h"

namespace battle {

// ---------------------------------------------------------------------------------------------
// Conditions on members

// The conditions an enemy can put on a member.
enum class Infliction : unsigned char { poison, silence, paralysis, sleep, stone, confusion };

// The condition code an infliction sets (confusion sets the separate flag: 0 here).
int infliction_code(Infliction what);
// The accessory besides the charm (7) that wards the infliction off.
int warding_accessory(Infliction what);
inline constexpr int kCharm = 7;  // the accessory that wards off every infliction

// Whether the infliction takes hold on a member of condition `code`, confusion `confused`,
// wearing `accessory`: the codes only on a member in good health, confusion on anyone not
// confused yet; never through its warding accessory or the charm.
bool inflicts(Infliction what, int code, int confused, int accessory);

struct GroupPoison {
    std::array<int, 4> condition{};
    std::array<int, 4> poisoned_now{};  // 1: this member was poisoned by it
    bool everybody = false;             // all four were poisoned now
};
// The poison fog over the party: every member in good health whose accessory wards nothing off
// is poisoned.
GroupPoison group_poison(const std::array<int, 4>& condition, const std::array<int, 4>& accessory);

// Whom the miss of a group poison is shown over: the members still standing that it did not
// take hold on.
std::array<int, 4> group_poison_misses(const std::array<int, 4>& condition,
                                       const std::array<int, 4>& poisoned_now);

// Conditions on enemies: sleep only on an enemy in good health, confusion on one not yet
// confused; a boss (immune) resists both.
bool enemy_falls_asleep(int condition, int immune);
bool enemy_gets_confused(int confused, int immune);

// ---------------------------------------------------------------------------------------------
// Confusion

// What a confused combatant does this turn: 1 acts as chosen, 2 hurts itself. An even draw.
enum class ConfusedChoice : int { acts = 1, hurts_itself = 2 };
ConfusedChoice draw_confused_choice(Uniform gen);

// ---------------------------------------------------------------------------------------------
// The enemies' choices

// A standing combatant at random among `count` (condition below 5), drawn until one is found:
// 1..count; 0 when nobody stands.
int draw_standing(const std::array<int, 5>& condition, int count, Uniform gen);

// enemy_roll of the decision: 1 (attack, nothing drawn) for an enemy without techniques or a
// silenced one, else 1..100.
int draw_enemy_roll(int special, int condition, Uniform gen);
inline constexpr int kLastAttackRoll = 70;  // rolls 1..70 attack, 71..100 use a technique
inline bool enemy_attacks(int enemy_roll) {
    return enemy_roll <= kLastAttackRoll;
}

inline constexpr int kSpecialTypes = 18;
inline constexpr int kEnemyTechniques = 24;
// 敵の特殊攻撃選択: the technique 1..24 a special type 1..18 uses on roll 1..100; 0 for a type
// or roll outside the table.
int special_technique(int type, int roll);

// Where an enemy technique goes and what it does.
enum class EnemyTechniqueTarget : unsigned char { enemy, enemies, member, members };
struct EnemyTechnique {
    std::string_view name;  // shown in the battle message when it is used
    EnemyTechniqueTarget target;
    double factor;  // the damage factor, 0 for no damage
};
// The row of technique 1..24; an empty row (no name) for any other number.
const EnemyTechnique& enemy_technique(int n);

// The projectile of techniques 21, 23, 24 (types 2, 3, 4) and its damage factor.
int technique_projectile(int n);  // 0 for a technique without one
double enemy_projectile_factor(int type);

}  // namespace battle
