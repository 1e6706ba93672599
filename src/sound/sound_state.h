// Music and sound state.
#pragma once

namespace sound {

struct SoundState {
    int music_playing = 0;  // -1 while a piece is open and started, 0 otherwise
    int music_repeat = 0;   // 1 when the piece loops
};

}  // namespace sound
