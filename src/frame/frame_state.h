// The game frame's state: the tick mode, the keys, the waits and the speed tables.
#pragma once

#include <array>

namespace frame {

struct FrameState {
    int game_mode = 0;
    int scene_step = 0;
    int scene_id = 0;
    int scene2_id = 0;
    int key_code = 0;    // 0 none, 2 up, 4 down, 7 left, 8 right, 5 Enter, 6 Shift, 20 other
    int key_dir = 0;     // 0 none, 1 up, 2 right, 3 down, 4 left
    int input_lock = 0;  // -1 while the keyboard is ignored
    int after_key_action = 0;
    int dismiss_key = 0;  // 1 Enter, 2 Shift: what ended the last key wait
    int after_effect_action = 0;
    double wait_counter = 0;
    int wait_action = 0;
    int speed_setting = 0;
    int tick_interval = 50;  // nominal milliseconds of the game tick

    // Per-speed tables, indexed by speed_setting.
    std::array<std::array<int, 2>, 3> map_speed_table{};  // [speed][0] field tick, [1] granularity
    std::array<int, 3> staff_speed_table{};
    std::array<int, 3> effect_speed_table{};
    std::array<int, 3> effect_interval_table{};
    std::array<int, 3> effect_step_a{};  // disc wipes, times 10 pixels
    std::array<int, 3> effect_step_b{};  // rectangle wipes, times 5 pixels
    std::array<int, 3> animation_step_table{};
    std::array<int, 3> bounce_step_table{};
};

// Fills the per-speed tables.
void fill_speed_tables(FrameState& f);

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(FrameState& s, Each&& each) {
    each("game_mode", s.game_mode);
    each("scene_step", s.scene_step);
    each("scene_id", s.scene_id);
    each("scene2_id", s.scene2_id);
    each("key_code", s.key_code);
    each("key_dir", s.key_dir);
    each("input_lock", s.input_lock);
    each("after_key_action", s.after_key_action);
    each("dismiss_key", s.dismiss_key);
    each("after_effect_action", s.after_effect_action);
    each("wait_action", s.wait_action);
    each("speed_setting", s.speed_setting);
    each("tick_interval", s.tick_interval);
}

}  // namespace frame
