// The damage multiplier by member, attack attribute and enemy element, and the recovery kinds.
#pragma once

#include <array>

namespace battle {

inline constexpr int kAttackAttributes = 7;  // 0 normal, 4 bullets, 5 arm saw, 6 arm pick, ...
inline constexpr int kElements = 11;         // enemy elements 0..10

// damage_multiplier[member][attribute][element]: 1, 0.25, 0.5 or 2.
using DamageMultipliers =
    std::array<std::array<std::array<double, kElements>, kAttackAttributes>, 4>;
extern const DamageMultipliers kDamageMultiplier;

// The multiplier of one blow; 1 for a member, attribute or element outside the table.
double damage_multiplier(int member, int attribute, int element);

// What a recovery kind does once its animation has played.
enum class Cure : unsigned char {
    none,
    condition,  // the condition becomes 0; confusion stays
    full,       // the condition and confusion are cleared
};

struct RecoveryKind {
    int technique = 0;       // the technique whose MP is charged, 0 for an item
    bool all = false;        // every member, not the chosen one
    int hp = 0;              // hit points added, capped at the maximum
    int mp = 0;              // magic points added, capped at the maximum
    Cure cure = Cure::none;  // cured before the points are added
    bool revive = false;     // HP becomes the maximum
    bool numbers = false;    // the recovery numbers are shown; otherwise the turn ends at once
    int sound = 8;           // the sound the recovery starts with
};

inline constexpr int kRecoveryKinds = 29;  // kinds 1..28; 0 and 10..13 do nothing
inline constexpr int kFullPoints = 9999;   // "to the maximum"

// The row of recovery kind k; an empty row (no effect, no numbers) outside the table.
const RecoveryKind& recovery_kind(int k);

// The hit points an enemy recovery kind 1..5 restores (the power of techniques 1..5).
int enemy_recovery_amount(int kind);

}  // namespace battle
