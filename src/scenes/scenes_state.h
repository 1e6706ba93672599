// Scene state beyond the frame's scene number and step.
#pragma once

namespace scenes {

struct ScenesState {
    int scene_counter = 0;  // a scene's own tick counter (the notice screen's hold)
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(ScenesState& s, Each&& each) {
    each("scene_counter", s.scene_counter);
}

}  // namespace scenes
