/*
 * Holds the field data of the secret techniques: a fixed obstacle table handed out as a span, and
 * switch_mode, which turns a technique and the current movement modes into new modes or a refusal
 * without touching any game state.
 */
#include "party/technique_tables.h"

namespace party {
namespace {

// Each row reads map, technique, flag, event, effect and, for the finger key alone, exit; rows
// that leave exit out get 0. Map 2 holds five saw walls, at events 3 to 7.
constexpr std::array kObstacles = std::to_array<Obstacle>({
    {2, Secret::arm_saw, 0, 3, 1},           {2, Secret::arm_saw, 1, 4, 1},
    {2, Secret::arm_saw, 2, 5, 1},           {2, Secret::arm_saw, 3, 6, 1},
    {2, Secret::arm_saw, 4, 7, 1},           {5, Secret::arm_saw, 29, 1, 1},
    {14, Secret::arm_saw, 5, 5, 1},          {16, Secret::arm_saw, 7, 1, 1},
    {26, Secret::arm_saw, 11, 1, 1},         {38, Secret::arm_saw, 14, 1, 1},
    {104, Secret::arm_saw, 25, 1, 1},        {119, Secret::arm_saw, 26, 2, 1},
    {37, Secret::arm_pick, 13, 7, 2},        {38, Secret::arm_pick, 15, 3, 2},
    {98, Secret::arm_pick, 18, 2, 3},        {98, Secret::arm_pick, 19, 3, 3},
    {99, Secret::arm_pick, 20, 1, 3},        {101, Secret::arm_pick, 21, 1, 3},
    {95, Secret::finger_key, 33, 1, 0, 275},
});

}  // namespace

std::span<const Obstacle> obstacles() {
    return kObstacles;
}

std::optional<Modes> switch_mode(Secret s, const Modes& m) {
    Modes out = m;
    switch (s) {
        case Secret::golden_lung:
            if (m.fast_run != 0 || m.invisible != 0 || m.dive == 2) return std::nullopt;
            out.dive = 1;
            return out;
        case Secret::wall_walk:
            if ((m.gravity_jump != 0 && m.fast_run != 0) || m.invisible != 0 || m.wall_walk == 2) {
                return std::nullopt;
            }
            out.wall_walk = 1;
            return out;
        case Secret::invisible_wave:
            if ((m.gravity_jump != 0 && m.fast_run != 0) || m.dive == 2) return std::nullopt;
            // Invisible_wave and presto_wave toggle between 0 and 1, so a second use turns the
            // mode off; golden_lung, wall_walk and gravity only ever set theirs to 1.
            out.invisible = m.invisible == 0 ? 1 : 0;
            return out;
        case Secret::presto_wave:
            if ((m.gravity_jump != 0 && m.invisible != 0) || m.dive == 2) return std::nullopt;
            out.fast_run = m.fast_run == 0 ? 1 : 0;
            return out;
        case Secret::gravity:
            if ((m.wall_walk != 0 && m.fast_run != 0) || m.invisible != 0) return std::nullopt;
            out.gravity_jump = 1;
            return out;
        default:
            return std::nullopt;
    }
}

}  // namespace party
