// Field state: the current map and its cells, the hero and his movement states, the view around
// him, inspection and exits. The story's flags that the map reads and patches are the progress
// record (field/progress_state.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace field {

inline constexpr int kGridSize = 301;    // map cells 0..300 in each direction
inline constexpr int kAttrCount = 1001;  // tile_attr: cell values 0..1000
inline constexpr int kEventCount = 101;  // event positions 0..100
inline constexpr int kStartCount = 33;   // entry points 0..32
inline constexpr int kNpcCount = 31;     // map characters 0..30

// Walking attributes of the attribute file; 6 to 9 are the conveyors, up, right, down, left.
enum WalkAttr : int {
    kGround = 0,
    kWall = 1,
    kDamageFloor = 2,
    kWater = 3,
    kDeadlyFloor = 4,
    kClimbableWall = 5,
    kConveyorUp = 6,
    kConveyorLeft = 9,
};

struct FieldState {
    // ---- The map (its four files and the shared attribute table) ----
    int current_map = 0;  // 1..124, also the map's music number
    int map_header0 = 0;  // first value of the map file's header, kept but never read
    int map_width = 0, map_height = 0;
    // map_cells[row * 301 + column]: 0 empty (black), n >= 1 tile n - 1 of the tile sheet.
    std::vector<std::int32_t> map_cells = std::vector<std::int32_t>(kGridSize * kGridSize);
    std::array<int, kAttrCount> tile_attr{};  // walking attribute of each cell value
    std::array<int, kEventCount> event_x{}, event_y{};
    int event_count = 0;
    std::array<int, kStartCount> start_x{}, start_y{};
    int start_count = 0;
    int entry_index = 0;  // the entry point mapdisp1 places the hero at

    // Map characters (people and standing objects).
    int has_npcs = 0;
    int npc_count = 0;
    std::array<int, kNpcCount> npc_visible{}, npc_row{}, npc_dir{}, npc_x{}, npc_y{};

    // ---- The hero ----
    int hero_x = 0, hero_y = 0;
    int prev_x = 0;
    std::int16_t prev_y = 0;
    int facing = 0;  // 0 up, 1 right, 2 down, 3 left
    int walk_frame = 0;
    int step_dx = 0, step_dy = 0;  // the cell change of the last step after its checks
    int blocked = 0;
    int pending_exit = 0;  // exit to take at the end of the tick, 0 none
    int lever_timer = 0;   // step budget of a timed lever (saved)
    int walk_granularity = 0;

    // Movement states of the secret techniques.
    int dive = 0;       // 0 off, 1 ready, 2 under water
    int wall_walk = 0;  // 0 off, 1 ready, 2 on a wall
    int invisible = 0;
    int fast_run = 0;
    int gravity_jump = 0;

    // ---- The view ----
    int view_cols = 0, view_rows = 0;
    int hero_screen_col = 0, hero_screen_row = 0;
    std::array<std::pair<int, int>, 4> dir_vectors{};  // (column step, row step) by direction

    // ---- Inspection ----
    int look_x = 0, look_y = 0, look_cell = 0;
    std::string inspect_text;
    std::string invisible_message = "Ｐ00：元の姿に戻らないと、幽霊が出たと思われる。";

    // ---- Exits ----
    int current_floor = 0;  // the lift's floor, 0..4
    int return_door = 0;    // 0..3: where scene 6 puts the party back

    // The cell value at (x, y); 0 outside the 301 x 301 grid.
    int cell(int x, int y) const {
        if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return 0;
        return map_cells[static_cast<std::size_t>(y * kGridSize + x)];
    }
    // Writes a cell; a place outside the grid is left alone.
    void set_cell(int x, int y, int v) {
        if (x < 0 || y < 0 || x >= kGridSize || y >= kGridSize) return;
        map_cells[static_cast<std::size_t>(y * kGridSize + x)] = v;
    }
    // The walking attribute of a cell value; values outside the table read as a wall.
    int attr_of(int v) const {
        if (v < 0 || v >= kAttrCount) return kWall;
        return tile_attr[static_cast<std::size_t>(v)];
    }
    // A shown map character stands on (x, y).
    bool person_at(int x, int y) const {
        if (has_npcs == 0) return false;
        for (int k = 0; k < npc_count && k < kNpcCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (npc_visible[i] != 0 && npc_x[i] == x && npc_y[i] == y) return true;
        }
        return false;
    }
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(FieldState& s, Each&& each) {
    each("current_map", s.current_map);
    each("hero_x", s.hero_x);
    each("hero_y", s.hero_y);
    each("facing", s.facing);
    each("walk_frame", s.walk_frame);
    each("pending_exit", s.pending_exit);
    each("walk_granularity", s.walk_granularity);
    each("invisible", s.invisible);
    each("entry_index", s.entry_index);
    each("map_width", s.map_width);
    each("map_height", s.map_height);
    each("event_count", s.event_count);
    each("event_x", s.event_x);
    each("event_y", s.event_y);
    each("start_count", s.start_count);
    each("start_x", s.start_x);
    each("start_y", s.start_y);
    each("has_npcs", s.has_npcs);
    each("npc_count", s.npc_count);
    each("npc_visible", s.npc_visible);
    each("npc_dir", s.npc_dir);
    each("npc_x", s.npc_x);
    each("npc_y", s.npc_y);
    each("step_dx", s.step_dx);
    each("step_dy", s.step_dy);
    each("dive", s.dive);
    each("wall_walk", s.wall_walk);
    each("lever_timer", s.lever_timer);
    each("fast_run", s.fast_run);
    each("gravity_jump", s.gravity_jump);
    each("look_x", s.look_x);
    each("look_y", s.look_y);
    each("look_cell", s.look_cell);
    each("current_floor", s.current_floor);
    each("return_door", s.return_door);
    each("inspect_text", s.inspect_text);
}

}  // namespace field
