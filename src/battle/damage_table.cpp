/*
 * Builds the damage multiplier table for 4 members, 7 attack attributes and 11 enemy elements,
 * starting from a default of 1 and applying two lists of exceptions. Also holds the rows of the 29
 * recovery kinds and the powers of the enemy recovery kinds. No lookup clamps its index; an index
 * outside its table gives a neutral answer instead: multiplier 1, the empty recovery row, or power
 * 0.
 */
#include "battle/damage_table.h"

namespace battle {

namespace {

// One cell that differs from 1: the attack attribute (row), the enemy element (column) and the
// factor that replaces 1 there.
struct Exception {
    int attribute, element;
    double factor;
};

// Every member: fire (1), ice (2), lightning (3), bullets (4), the arm saw (5), the arm pick (6)
// and normal blows (0) against metal (8).
constexpr Exception kEveryMember[] = {
    {0, 8, 0.25},                                                   //
    {1, 1, 0.5},  {1, 2, 2},   {1, 6, 0.5},                         //
    {2, 1, 0.5},  {2, 2, 0.5}, {2, 3, 0.5}, {2, 6, 2},  {2, 7, 2},  //
    {3, 3, 0.25}, {3, 4, 0.5}, {3, 9, 2},   {3, 10, 2},             //
    {4, 8, 0.5},                                                    //
    {5, 6, 0.5},  {5, 7, 2},   {5, 8, 0.5},                         //
    {6, 3, 2},    {6, 6, 2},   {6, 7, 2},                           //
};
// Member 1's bare blows glance off elements 5, 9 and 10.
constexpr Exception kMember1[] = {{0, 5, 0.5}, {0, 9, 0.5}, {0, 10, 0.5}};

// Sets every cell to 1 first, then writes the shared exceptions into all four members, then member
// index 1's own; a later write wins, so a member-1 entry on a cell also in the shared list would
// replace it. Example: bare blows (attribute 0) on element 9 give 0.5 for member 1 but stay 1 for
// member 0.
constexpr DamageMultipliers make_multipliers() {
    DamageMultipliers t{};
    for (auto& member : t)
        for (auto& attribute : member)
            for (double& cell : attribute) cell = 1;
    for (auto& member : t)
        for (const Exception& e : kEveryMember) member[e.attribute][e.element] = e.factor;
    // Index 1 here is the second member of the four, the same index damage_multiplier receives as
    // its member argument.
    for (const Exception& e : kMember1) t[1][e.attribute][e.element] = e.factor;
    return t;
}

// Shorthand for a plain HP recovery: no MP, no cure or revival, numbers shown, sound 8. For
// example heal(4, true, 10) gives 10 HP to every member and charges technique 4.
constexpr RecoveryKind heal(int technique, bool all, int hp) {
    return {technique, all, hp, 0, Cure::none, false, true, 8};
}

// recovery_kind 0..28.
constexpr std::array<RecoveryKind, kRecoveryKinds> kRecovery = {{
    {},                                                                // 0
    heal(1, false, 10),                                                // 1 ヒーリングα
    heal(2, false, 50),                                                // 2 ヒーリングγ
    heal(3, false, 100),                                               // 3 ヒーリングτ
    heal(4, true, 10),                                                 // 4 ヒーリングスα
    heal(5, true, 50),                                                 // 5 ヒーリングスγ
    heal(6, true, 100),                                                // 6 ヒーリングスτ
    heal(7, false, kFullPoints),                                       // 7 リフレッシュ
    heal(8, true, kFullPoints),                                        // 8 リフレッシュズ
    {27, false, 0, 0, Cure::full, false, false, 36},                   // 9 ステータスS
    {0, false, 0, 0, Cure::none, false, false, 36},                    // 10
    {0, false, 0, 0, Cure::none, false, false, 36},                    // 11
    {0, false, 0, 0, Cure::none, false, false, 36},                    // 12
    {0, false, 0, 0, Cure::none, false, false, 36},                    // 13
    {14, false, 0, 0, Cure::full, true, false, 36},                    // 14 ヴィヴァーチェ
    {0, false, 16, 0, Cure::none, false, true, 8},                     // 15 item 1
    {0, false, 64, 0, Cure::none, false, true, 8},                     // 16 item 2
    {0, false, 256, 0, Cure::none, false, true, 8},                    // 17 item 3
    {0, false, 0, 20, Cure::none, false, true, 9},                     // 18 item 4
    {0, false, 0, 60, Cure::none, false, true, 9},                     // 19 item 5
    {0, false, 0, 160, Cure::none, false, true, 9},                    // 20 item 6
    {0, false, 0, 0, Cure::condition, false, false, 36},               // 21 item 7
    {0, false, 0, 0, Cure::condition, false, false, 36},               // 22 item 8
    {0, false, 0, 0, Cure::full, false, false, 36},                    // 23 item 9
    {0, false, 0, 0, Cure::condition, false, false, 36},               // 24 item 10
    {0, false, 0, 0, Cure::full, false, false, 36},                    // 25 item 11
    {0, false, 0, 0, Cure::full, true, false, 36},                     // 26 item 12
    {0, false, kFullPoints, kFullPoints, Cure::full, false, true, 8},  // 27 item 13
    {0, true, kFullPoints, kFullPoints, Cure::full, false, true, 8},   // 28 item 14
}};

}  // namespace

const DamageMultipliers kDamageMultiplier = make_multipliers();

// Any argument out of range returns a neutral 1 instead of reading outside the array, so member 4
// or attribute 7 both give 1.
double damage_multiplier(int member, int attribute, int element) {
    if (member < 0 || member > 3 || attribute < 0 || attribute >= kAttackAttributes ||
        element < 0 || element >= kElements) {
        return 1;
    }
    return kDamageMultiplier[static_cast<std::size_t>(member)][static_cast<std::size_t>(attribute)]
                            [static_cast<std::size_t>(element)];
}

const RecoveryKind& recovery_kind(int k) {
    // Kinds 10..13 are in range but still do nothing, since their rows hold no technique, points
    // or cure.
    if (k < 0 || k >= kRecoveryKinds) return kRecovery[0];
    return kRecovery[static_cast<std::size_t>(k)];
}

// Kinds 4 and 5 repeat the powers of kinds 1 and 2 (10 and 50); a kind outside 0..5 restores 0.
int enemy_recovery_amount(int kind) {
    static constexpr std::array<int, 6> kPower = {0, 10, 50, 100, 10, 50};
    if (kind < 0 || kind > 5) return 0;
    return kPower[static_cast<std::size_t>(kind)];
}

}  // namespace battle
