// Field state: where the hero is, how the view around him is laid out, and the story's flags.
#pragma once

#include <array>
#include <utility>

namespace field {

struct FieldState {
    int current_map = 0;
    int hero_x = 0, hero_y = 0;
    int facing = 0;  // 0 up, 1 right, 2 down, 3 left
    int walk_frame = 0;
    int pending_exit = 0;
    int walk_granularity = 0;
    int entry_index = 0;  // the entry point mapdisp1 places the hero at
    int view_cols = 0, view_rows = 0;
    int hero_screen_col = 0, hero_screen_row = 0;
    std::array<std::pair<int, int>, 4> dir_vectors{};  // (column step, row step) by direction

    // Movement modes of the secret techniques; the field tick honours them and the map music
    // follows them.
    int dive = 0;          // 0 off, 1 ready (the next water cell may be entered), 2 under water
    int wall_walk = 0;     // 0 off, 1 ready (the next wall cell may be entered), 2 on a wall
    int invisible = 0;     // 0/1
    int fast_run = 0;      // 0/1
    int gravity_jump = 0;  // 0/1: jump pads work; every map set-up ends it

    int lever_timer = 0;   // steps left on a timed lever

    // The story's flags, set by scenes and inspection; story_flags3[7] is set once the tower gate
    // has opened.
    std::array<int, 41> story_flags{};
    std::array<int, 11> story_flags2{};
    std::array<int, 8> story_flags3{};
    std::array<int, 1000> map_flags{};
};

}  // namespace field
