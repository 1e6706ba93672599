// Scene state beyond the frame's scene number and step.
#pragma once

namespace scenes {

struct ScenesState {
    int scene_counter = 0;  // a scene's own tick counter (the notice screen's hold)
};

}  // namespace scenes
