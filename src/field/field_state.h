// Field state: where the hero is and how the view around him is laid out.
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
    int view_cols = 0, view_rows = 0;
    int hero_screen_col = 0, hero_screen_row = 0;
    std::array<std::pair<int, int>, 4> dir_vectors{};  // (column step, row step) by direction
    int invisible = 0;
};

}  // namespace field
