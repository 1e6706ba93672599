// The field side of the secret techniques: how many techniques each stage offers, the obstacles
// the three object techniques remove, the warp destinations and the lift's floor exits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace party {

// Rows of the secret technique list.
enum class Secret : std::uint8_t {
    golden_lung = 0,     // dive in water until the next step on land
    arm_saw = 1,         // cut open iron walls
    arm_pick = 2,        // break rock and ice walls
    finger_key = 3,      // open locks
    wall_walk = 4,       // walk up climbable walls
    warp = 5,            // warp to a place visited before
    invisible_wave = 6,  // move unseen
    presto_wave = 7,     // run fast
    gravity = 8,         // jump on jump pads
};

// secret_last[stage]: the last row offered at secret_stage 0..7 (rows 0..secret_last).
inline constexpr std::array<std::uint8_t, 8> kSecretLast = {3, 3, 4, 5, 6, 7, 7, 8};

// How an object technique removes its obstacle. 壁破壊(flag, effect) sets map_flags[flag] = 1 and
// plays: 1 the saw, 2 and 3 the pick (rock, ice); the finger key instead ends the technique and
// sets the pending map change `exit`.
struct Obstacle {
    std::uint8_t map;
    Secret technique;       // arm_saw, arm_pick or finger_key
    std::int16_t flag;      // map_flags entry: 0 while the obstacle stands
    std::uint8_t event;     // event position the hero must face
    std::uint8_t effect;    // 壁破壊 effect 1..3; 0 for the finger key
    std::int16_t exit = 0;  // finger key only: the pending map change
};

// A warp destination: warp_map holds the map id - 1, warp_entry the entry point.
struct WarpDestination {
    std::uint8_t warp_map;
    std::uint8_t warp_entry;
};

inline constexpr std::array<WarpDestination, 8> kWarpDestinations = {{
    {0, 0},
    {8, 0},
    {12, 0},
    {18, 0},
    {36, 0},
    {40, 0},
    {41, 0},
    {97, 0},
}};

// floor_exit[floor]: the map change taken when the hero leaves the lift on floor 0..4.
inline constexpr std::array<std::int16_t, 5> kFloorExits = {273, 153, 154, 155, 156};

// The obstacles, in the order the techniques test them (on map 2 the first wall faced wins).
std::span<const Obstacle> obstacles();

// The movement modes the secret techniques switch (field state: dive, wall_walk, gravity_jump,
// invisible, fast_run).
struct Modes {
    int dive = 0;          // 0 off, 1 ready, 2 under water
    int wall_walk = 0;     // 0 off, 1 ready, 2 on a wall
    int gravity_jump = 0;  // 1: jump pads work
    int invisible = 0;
    int fast_run = 0;
    friend bool operator==(const Modes&, const Modes&) = default;
};

// What a movement technique (golden_lung, wall_walk, invisible_wave, presto_wave, gravity) makes
// of the modes; nothing when it is refused, and for the other techniques. Modes that would fight
// each other refuse: no diving while running or unseen, no second dive while under water, and the
// like.
std::optional<Modes> switch_mode(Secret s, const Modes& m);

}  // namespace party
