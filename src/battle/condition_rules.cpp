/*
 * Implements the condition and enemy-choice rules as pure functions of small integers and a
 * Uniform generator. Infliction lookups map each infliction to its condition code and warding
 * accessory, and inflicts combines them with the charm. group_poison applies inflicts to each
 * member and reports who changed. An enemy's choice runs draw_enemy_roll, then enemy_attacks or
 * special_technique on that roll, then enemy_technique for the technique's row. enemy_technique
 * builds its table once, on first use, taking recovery names from the party table and projectile
 * factors through technique_projectile and enemy_projectile_factor.
 */
#include "battle/condition_rules.h"

#include <algorithm>

#include "party/master_tables.h"

namespace battle {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

int infliction_code(Infliction what) {
    switch (what) {
        case Infliction::poison:
            return 1;
        case Infliction::silence:
            return 2;
        case Infliction::paralysis:
            return 3;
        case Infliction::sleep:
            return 4;
        case Infliction::stone:
            return 5;
        case Infliction::confusion:
            return 0;
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

// Silence, sleep and confusion share accessory 4, so one accessory wards off all three.
int warding_accessory(Infliction what) {
    switch (what) {
        case Infliction::poison:
            return 2;
        case Infliction::paralysis:
            return 3;
        case Infliction::silence:
        case Infliction::sleep:
        case Infliction::confusion:
            return 4;
        case Infliction::stone:
            return 5;
    }
    return 0;
}

bool inflicts(Infliction what, int code, int confused, int accessory) {
    // The accessory test comes first, so a warded member is spared whatever its state. Confusion
    // looks only at the flag, so a poisoned member can still be confused; every other infliction
    // needs condition 0, so a poisoned member cannot be put to sleep.
    if (accessory == kCharm || accessory == warding_accessory(what)) return false;
    if (what == Infliction::confusion) return confused == 0;
    return code == 0;
}

// Poison ignores confusion, so 0 is passed for it. everybody starts true, and any member left
// untouched (already ill or warded) clears it. Example: conditions {0,1,0,0} with no wards give
// poisoned_now {1,0,1,1} and everybody false.
GroupPoison group_poison(const std::array<int, 4>& condition, const std::array<int, 4>& accessory) {
    GroupPoison r;
    r.condition = condition;
    r.everybody = true;
    for (std::size_t m = 0; m < 4; ++m) {
        if (inflicts(Infliction::poison, condition[m], 0, accessory[m])) {
            r.condition[m] = 1;
            r.poisoned_now[m] = 1;
        } else {
            r.everybody = false;
        }
    }
    return r;
}

std::array<int, 4> group_poison_misses(const std::array<int, 4>& condition,
                                       const std::array<int, 4>& poisoned_now) {
    std::array<int, 4> flag{};
    for (std::size_t m = 0; m < 4; ++m) {
        // A standing member that this fog did not poison gets the miss, and that includes one
        // poisoned earlier. A fallen member (5 or more) shows nothing.
        flag[m] = condition[m] < 5 && poisoned_now[m] == 0 ? 1 : 0;
    }
    return flag;
}

bool enemy_falls_asleep(int condition, int immune) {
    return condition == 0 && immune != 1;
}

bool enemy_gets_confused(int confused, int immune) {
    return confused == 0 && immune != 1;
}

ConfusedChoice draw_confused_choice(Uniform gen) {
    // A draw of 0 acts as chosen and a draw of 1 hurts itself.
    return gen.below(2) == 0 ? ConfusedChoice::acts : ConfusedChoice::hurts_itself;
}

int draw_standing(const std::array<int, 5>& condition, int count, Uniform gen) {
    // The clamp keeps the scan and the draws inside the five slots; a count of 0 is treated as 1.
    count = std::clamp(count, 1, 5);
    const auto first = condition.begin();
    // Checked before drawing so that the loop cannot spin when nobody stands.
    if (std::none_of(first, first + count, [](int c) { return c < 5; })) return 0;
    // Draws until a standing one comes up; the bound only guards a generator that never
    // changes (a test's), which then gets the first one standing.
    for (int guard = 0; guard < 10000; ++guard) {
        const int t = 1 + gen.below(count);
        if (condition[at(t - 1)] < 5) return t;
    }
    // The fallback is the first standing slot, given 1-based.
    return static_cast<int>(std::find_if(first, first + count, [](int c) { return c < 5; }) -
                            first) +
           1;
}

int draw_enemy_roll(int special, int condition, Uniform gen) {
    // A silenced enemy (condition 2) gets roll 1, which enemy_attacks reads as a plain attack.
    if (special == 0 || condition == 2) return 1;
    return 1 + gen.below(100);
}

namespace {

// Each special type: up to ten rows of (last roll, technique), the last row ending at 100.
struct Range {
    int last;
    int technique;
};
using TypeRow = std::array<Range, 10>;
// Rows are scanned in order and the first whose last reaches the roll wins. For type 3, roll 34
// gives 14, roll 35 gives 16 and roll 67 gives 18. The zero-filled spare entries lie after the 100
// row, so a valid roll never reaches them.
constexpr std::array<TypeRow, kSpecialTypes + 1> kSpecialTable = {{
    {},                                           // 0: none
    {{{100, 21}}},                                // 1
    {{{100, 14}}},                                // 2
    {{{34, 14}, {66, 16}, {100, 18}}},            // 3
    {{{100, 2}}},                                 // 4
    {{{100, 22}}},                                // 5
    {{{25, 2}, {50, 6}, {75, 7}, {100, 17}}},     // 6
    {{{20, 11}, {100, 10}}},                      // 7
    {{{25, 4}, {50, 12}, {75, 13}, {100, 15}}},   // 8
    {{{20, 20}, {100, 23}}},                      // 9
    {{{50, 8}, {100, 9}}},                        // 10
    {{{50, 3}, {100, 19}}},                       // 11
    {{{50, 22}, {100, 24}}},                      // 12
    {{{40, 6}, {100, 7}}},                        // 13
    {{{25, 10}, {50, 11}, {75, 22}, {100, 24}}},  // 14
    {{{50, 2}, {75, 22}, {100, 23}}},             // 15
    {{{25, 3}, {50, 21}, {75, 22}, {100, 24}}},   // 16
    {{{25, 6}, {50, 7}, {75, 20}, {100, 22}}},    // 17
    {{{10, 3},
      {20, 6},
      {30, 7},
      {40, 8},
      {50, 9},
      {60, 10},
      {70, 11},
      {80, 12},
      {90, 13},
      {100, 14}}},  // 18: a little of everything
}};

using T = EnemyTechniqueTarget;
// The row returned for any number outside 1..24. It has static storage, so the reference stays
// valid.
constexpr EnemyTechnique kNoTechnique{"", T::member, 0};
// Names 1..5 are the party's recovery techniques', filled from their table.
constexpr std::array<EnemyTechnique, kEnemyTechniques + 1> kTechniques = {{
    kNoTechnique,
    {"", T::enemy, 0},
    {"", T::enemy, 0},
    {"", T::enemy, 0},
    {"", T::enemies, 0},
    {"", T::enemies, 0},
    {"フレイムシュート", T::member, 1.5},
    {"フレイムストーム", T::members, 1.5},
    {"アイスレイン", T::member, 1.7},
    {"チリー", T::members, 1.7},
    {"サンダー", T::member, 3},
    {"エレキテル", T::members, 3},
    {"メテオ", T::member, 1.7},
    {"メテオズ", T::members, 1.75},
    {"インタキシン", T::member, 0},
    {"タキシティフォグ", T::members, 0},
    {"ハイポライズ", T::member, 0},
    {"パラライズ", T::member, 0},
    {"ミュート", T::member, 0},
    {"スタチューライズ", T::member, 0},
    {"麻痺にらみ", T::member, 0},
    {"拳銃", T::member, 0},
    {"超音波", T::member, 0},
    {"ナイフ投げ", T::member, 0},
    {"ミサイル", T::member, 0},
}};

}  // namespace

int special_technique(int type, int roll) {
    // Type 0 and any value off the table return 0 before any indexing.
    if (type < 1 || type > kSpecialTypes || roll < 1 || roll > 100) return 0;
    for (const Range& r : kSpecialTable[at(type)]) {
        if (roll <= r.last) return r.technique;
    }
    return 0;
}

const EnemyTechnique& enemy_technique(int n) {
    // The lambda runs once, on the first call. It fills names 1..5 from the party's techniques and
    // the factors of 21, 23 and 24 through their projectile. Example: 23 gives projectile 3, which
    // gives kProjectileFactor[2].
    static const std::array<EnemyTechnique, kEnemyTechniques + 1> rows = [] {
        auto t = kTechniques;
        for (int k = 1; k <= 5; ++k) t[at(k)].name = party::technique(k).name;
        for (int k : {21, 23, 24}) {
            t[at(k)].factor = enemy_projectile_factor(technique_projectile(k));
        }
        return t;
    }();
    if (n < 1 || n > kEnemyTechniques) return kNoTechnique;
    return rows[at(n)];
}

int technique_projectile(int n) {
    switch (n) {
        case 21:
            return 2;
        case 23:
            return 3;
        case 24:
            return 4;
        default:
            return 0;
    }
}

// Projectile types are 1-based; any type off the party table gives factor 0.
double enemy_projectile_factor(int type) {
    if (type < 1 || type > static_cast<int>(party::kProjectileFactor.size())) return 0;
    return party::kProjectileFactor[at(type - 1)];
}

}  // namespace battle
