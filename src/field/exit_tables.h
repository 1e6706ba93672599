// The exits between maps: the detection table (which event position of which map leads out, and
// under which condition) and the destination table (what each exit number does).
#pragma once

#include <cstdint>
#include <span>

#include "field/conditions.h"

namespace field {

// Exit number of the lift's doors on map 70: the exit is floor_exit[current_floor].
inline constexpr std::int16_t kFloorExit = -1;

// One row of the detection table. When the hero's cell after a checked step is event position
// `event` of map `map` and both conditions hold, pending_exit becomes `exit` (and `sound` plays).
// The rows of a map are tested in table order; a later matching row wins.
struct ExitDetection {
    std::uint8_t map;         // 1..124
    std::uint8_t event;       // event position k of the map's event file
    std::int16_t exit;        // 1..278, or kFloorExit
    Condition when{};         // must hold
    Condition also{};         // must hold as well
    std::int16_t sound = -1;  // sound effect played on a match, -1 none
};

// The music argument of a destination's map set-up.
enum class DestMusic : std::int8_t {
    keep,               // -1: the current music continues
    own,                // 0: the map's own music
    own_if_tower_open,  // story_flags3[7] - 1: own music once the tower gate is open, else keep
};

// One row of the destination table, keyed by exit number. The side effects come first; then the
// scene starts when `scene` is set and `scene_when` holds; otherwise the map is set up with
// マップ展開(map, entry, music, 0) followed by mapdisp1.
struct ExitDestination {
    std::int16_t exit;               // 1..278 (there is no row 272)
    std::int8_t facing = -1;         // -1 unchanged, else the new facing 0..3
    bool end_wall_walk = false;      // wall_walk = 0
    std::int8_t warp_at_least = 0;   // 0 none, else warp_count is raised to this when lower
    std::int8_t floor = -1;          // -1 unchanged, else current_floor
    std::int8_t return_door = -1;    // -1 unchanged, else return_door (read by scene 6)
    bool reset_door_switch = false;  // map_flags[16] = 0
    std::int16_t scene = 0;          // 0 none, else the scene started with evttr
    Condition scene_when{};          // the scene starts only while this holds
    std::uint8_t map = 0;            // 0 none, else the map set up
    std::uint8_t entry = 0;          // entry point on that map
    DestMusic music = DestMusic::keep;
};

// Every detection row, grouped by map in map order, each map's rows in table order.
std::span<const ExitDetection> exit_detections();
// Every destination row in exit order.
std::span<const ExitDestination> exit_destinations();

}  // namespace field
