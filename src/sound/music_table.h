// The map music chosen by f_bgm(MIDI_ID). The movement modes come first, in this order:
// fast running, invisibility, walking on a wall, gravity jumping; otherwise the piece of the map
// id from the table below, or no music for an id the table lacks.
#pragma once

#include <cstdint>
#include <span>

namespace sound {

inline constexpr const char* kFastRunMusic = "midi\\sky1.";       // fast_run is 1
inline constexpr const char* kInvisibleMusic = "midi\\sky2.";     // invisible is 1
inline constexpr const char* kWallWalkMusic = "midi\\wallwalk.";  // wall_walk is 2
inline constexpr const char* kGravityMusic = "midi\\jump.";       // gravity_jump is 1

enum class MusicVariant : std::uint8_t {
    none,
    under_water,        // `variant_file` while dive is 2
    before_tower_gate,  // `variant_file` while story_flags3[7] is 0 (the tower gate is shut)
};

// Map ids first..last play `file` (a looping piece), or `variant_file` while the variant holds.
struct MapMusic {
    std::uint8_t first_map;
    std::uint8_t last_map;
    const char* file;
    MusicVariant variant = MusicVariant::none;
    const char* variant_file = nullptr;
};

// Rows in map order; every map id 1..124 lies in exactly one row.
std::span<const MapMusic> map_music();

}  // namespace sound
