// A piano roll of a composed piece: time to the right, pitch upwards, one colour a part, the
// drums in a lane at the bottom, bar lines and section starts. For looking at a piece.
#pragma once

#include "music/song.h"
#include "platform/surface.h"

namespace soundbuild::music {

platform::Image piano_roll(const Song& song);

}  // namespace soundbuild::music
