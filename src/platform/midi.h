// What the game needs to know about a standard MIDI file without playing it.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The time from the start to the last event of the longest track (its end-of-track mark), in
// milliseconds, following the tempo changes. Nothing when the bytes are not a standard MIDI file.
std::optional<std::int64_t> midi_length_ms(std::string_view bytes);

}  // namespace platform
