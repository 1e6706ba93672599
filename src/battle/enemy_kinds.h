// The enemy kinds: who can be met, how strong each is and what it gives when beaten.
#pragma once

#include <array>
#include <string_view>

namespace battle {

// One row of the enemy kind table (ekind_*). Kind 0 stands for no enemy.
struct EnemyKind {
    std::string_view name;  // shown on the target plate
    int hp;                 // also the maximum
    int attack;             // divided by the target's defence
    int defence;            // divides the attacker's attack
    int agility;            // sort key of the turn order
    int exp;                // experience given when the battle is won
    int money;              // money given when the battle is won
    int special;            // special technique type 0..18; 0 attacks only
    int size;               // sprite size class: a square of 32, 64 or 96 pixels
    int immune;             // 1: cannot be put to sleep or confused
    int element;            // column of the damage multiplier table, 0..10
    int sound;              // attack-sound class
};

inline constexpr int kEnemyKindCount = 33;  // kinds 0..32

extern const std::array<EnemyKind, kEnemyKindCount> kEnemyKinds;

// The row of kind k; kind 0's empty row for a kind outside the table.
const EnemyKind& enemy_kind(int k);

}  // namespace battle
