// A composed piece, ready to be written as a standard MIDI file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/theory.h"

namespace soundbuild::music {

struct NoteEvent {
    std::int64_t start = 0;  // ticks
    std::int64_t length = 0;
    int pitch = 60;
    int velocity = 90;
};

struct Track {
    std::string name;
    int channel = 0;  // 9 is the drum kit
    int program = 0;  // General MIDI program, 0-based
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
    std::vector<NoteEvent> notes;
};

struct TempoChange {
    std::int64_t tick = 0;
    double bpm = 120;
};

struct Song {
    std::string title;
    int meter_num = 4, meter_den = 4;
    std::vector<TempoChange> tempo;  // the first at tick 0
    std::vector<Track> tracks;
    std::int64_t length = 0;  // ticks: the end-of-track mark of every track
    bool loops = true;
    std::vector<std::int64_t> section_starts;  // for the piano roll

    std::int64_t bar_ticks() const { return meter_num * kPpq * 4 / meter_den; }
    double seconds() const;  // the length in seconds, following the tempo changes
};

// The standard MIDI file (format 1, one conductor track and one track per part).
std::string write_midi(const Song& song);

}  // namespace soundbuild::music
