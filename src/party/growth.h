// The members' statistics by level, and the learn levels a level gain is checked against.
#pragma once

#include <array>

class Game;

namespace party {

constexpr int kLastLevel = 64;

// What a member's level gives: max_hp, attack, defence, agility and max_mp.
struct Stats {
    int max_hp = 0;
    int attack = 0;
    int defence = 0;
    int agility = 0;
    int max_mp = 0;
    friend bool operator==(const Stats&, const Stats&) = default;
};

// The statistics of member 0..3 at level 1..64; a level outside that range counts as the
// nearest end, a member outside 0..3 as member 0.
Stats stats_at(int member, int level);

// learn_level[slot][member] for one member, slots 0..8: the column a level gain is checked
// against.
std::array<int, 9> learn_levels_of(int member);

}  // namespace party
