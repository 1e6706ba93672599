// Music and sound state.
#pragma once

namespace sound {

struct SoundState {
    int music_playing = 0;  // -1 while a piece is open and started, 0 otherwise
    int music_repeat = 0;   // 1 when the piece loops
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(SoundState& s, Each&& each) {
    each("music_playing", s.music_playing);
    each("music_repeat", s.music_repeat);
}

}  // namespace sound
