// Keys, scales and chords for the composer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundbuild::music {

// Ticks of a quarter note in every piece.
inline constexpr int kPpq = 480;

// A pitch class from a note name: "C", "F#", "Bb" (0 = C).
std::optional<int> pitch_class(std::string_view name);

// A scale: the tonic's pitch class and the semitone offsets of its degrees from the tonic.
struct Scale {
    int tonic = 0;
    std::vector<int> steps = {0, 2, 4, 5, 7, 9, 11};

    int size() const { return static_cast<int>(steps.size()); }
    // The pitch of scale index i (index 0 is the tonic in the octave of MIDI 60; 7 is the tonic
    // an octave up in a seven-note scale).
    int pitch(int index) const;
    // The scale index at or just below pitch p, and how many semitones p lies above it.
    int index_of(int p, int* alteration = nullptr) const;
    bool contains(int p) const;
};

// Scales by mode name: major, minor, harmonic, melodic, dorian, phrygian, lydian, mixolydian,
// hijaz, pentatonic, minorpentatonic, japanese, ryukyu, blues, wholetone.
std::optional<Scale> make_scale(int tonic, std::string_view mode);

// A chord: root pitch class, the semitones of its tones above the root, and the bass note's
// pitch class (the root unless written after a slash).
struct Chord {
    int root = 0;
    std::vector<int> tones = {0, 4, 7};
    int bass = 0;
    std::string symbol;

    bool has(int pitch) const;  // pitch's class is one of the chord's tones
    // The chord tone nearest to p (below on a tie when prefer_down).
    int nearest(int p, bool prefer_down = false) const;
    // The chord tones' pitches inside [lo, hi], ascending.
    std::vector<int> tones_in(int lo, int hi) const;
};

// "C", "Am", "G7", "F#m7b5", "Bbmaj7", "Dsus4", "E7/G#", "Cadd9", "Cdim7", "C5". Nothing when the
// symbol cannot be read.
std::optional<Chord> parse_chord(std::string_view symbol);

}  // namespace soundbuild::music
