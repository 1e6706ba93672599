// The members' statistics by level, and the level thresholds.
#pragma once

class Game;

namespace party {

constexpr int kLastLevel = 64;
constexpr int kFullExperience = -9999;  // the experience of a member at the last level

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

// The experience total member 0..3 needs for level 2 at a new game.
int first_threshold(int member);

// A victory's experience for one member, and the level it may bring: a member at the last
// level gains nothing and its experience becomes kFullExperience; any other member that is
// standing (`standing`) adds won_exp, and when the total reaches the threshold it gains one
// level, however far past the threshold it is, and the threshold grows by 50 times the old level.
struct LevelState {
    int level = 1;
    int experience = 0;
    int next_level_exp = 0;
    friend bool operator==(const LevelState&, const LevelState&) = default;
};
LevelState gain_experience(LevelState s, int won_exp, bool standing);

// The number of technique slots member m has after reaching `level`, given how many it had:
// reaching the learn level of slot k makes slots 0..k usable. Member 2 learns nothing by level.
int magic_count_at(int member, int level, int magic_count);

}  // namespace party
