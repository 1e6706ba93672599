/*
 * Holds the key arithmetic used by the composer: note names to pitch classes, chord symbols to
 * chords, and scale degrees to and from MIDI pitches. Pitch classes run 0 to 11 from C. A scale
 * index 0 is the tonic in the octave that starts at MIDI 60. floor_div and mod round toward
 * negative infinity, so negative indices and low pitches land in the right octave. parse_chord
 * reads its root and any slash bass through pitch_class and looks the rest up in a fixed quality
 * table. Chord queries compare pitch classes relative to the root, so any octave of a tone counts.
 */
#include "music/theory.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace soundbuild::music {

namespace {

// Floor division for positive b: -1 / 7 gives -1, where plain / would give 0.
int floor_div(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
// For positive b the result is always in [0, b): mod(-1, 12) is 11.
int mod(int a, int b) {
    return ((a % b) + b) % b;
}

}  // namespace

std::optional<int> pitch_class(std::string_view name) {
    if (name.empty()) return std::nullopt;
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    // OR-ing in 0x20 folds ASCII upper case to lower case, so "C" and "c" both work.
    const char c = static_cast<char>(name[0] | 0x20);
    if (c < 'a' || c > 'g') return std::nullopt;
    int pc = base[c - 'a'];
    // Any number of sharps and flats accumulate; "Cb" gives -1, which the final mod turns into 11.
    // Any other character rejects the name.
    for (std::size_t i = 1; i < name.size(); ++i) {
        if (name[i] == '#') {
            ++pc;
        } else if (name[i] == 'b') {
            --pc;
        } else {
            return std::nullopt;
        }
    }
    return mod(pc, 12);
}

int Scale::pitch(int index) const {
    const int n = size();
    // In a major scale, index -1 gives octave -1 and step 6 (11 semitones), so the pitch is 60 +
    // tonic - 12 + 11 = 59 + tonic.
    const int octave = floor_div(index, n);
    return 60 + tonic + 12 * octave + steps[static_cast<std::size_t>(mod(index, n))];
}

int Scale::index_of(int p, int* alteration) const {
    const int rel = p - 60 - tonic;
    const int octave = floor_div(rel, 12);
    // within is in [0, 12): the semitones above the tonic inside its octave.
    const int within = rel - 12 * octave;
    int best = 0;
    for (int i = 0; i < size(); ++i) {
        // This keeps the last step not above within, relying on steps ascending from 0. In C
        // major, p = 61 gives within 1, best 0 and alteration 1.
        if (steps[static_cast<std::size_t>(i)] <= within) best = i;
    }
    if (alteration != nullptr) *alteration = within - steps[static_cast<std::size_t>(best)];
    return octave * size() + best;
}

bool Scale::contains(int p) const {
    int alt = 0;
    index_of(p, &alt);
    // True only when p falls exactly on a scale step in some octave.
    return alt == 0;
}

std::optional<Scale> make_scale(int tonic, std::string_view mode) {
    static const std::map<std::string, std::vector<int>, std::less<>> modes = {
        {"major", {0, 2, 4, 5, 7, 9, 11}},     {"minor", {0, 2, 3, 5, 7, 8, 10}},
        {"harmonic", {0, 2, 3, 5, 7, 8, 11}},  {"melodic", {0, 2, 3, 5, 7, 9, 11}},
        {"dorian", {0, 2, 3, 5, 7, 9, 10}},    {"phrygian", {0, 1, 3, 5, 7, 8, 10}},
        {"lydian", {0, 2, 4, 6, 7, 9, 11}},    {"mixolydian", {0, 2, 4, 5, 7, 9, 10}},
        {"hijaz", {0, 1, 4, 5, 7, 8, 10}},     {"pentatonic", {0, 2, 4, 7, 9}},
        {"minorpentatonic", {0, 3, 5, 7, 10}}, {"japanese", {0, 1, 5, 7, 8}},
        {"ryukyu", {0, 4, 5, 7, 11}},          {"blues", {0, 3, 5, 6, 7, 10}},
        {"wholetone", {0, 2, 4, 6, 8, 10}},
    };
    const auto it = modes.find(mode);
    if (it == modes.end()) return std::nullopt;
    // The tonic is reduced to 0 to 11, so any integer is accepted.
    return Scale{mod(tonic, 12), it->second};
}

bool Chord::has(int pitch) const {
    // Tones above an octave match by class, so a ninth (14) matches rel 2.
    const int rel = mod(pitch - root, 12);
    return std::any_of(tones.begin(), tones.end(), [&](int t) { return mod(t, 12) == rel; });
}

int Chord::nearest(int p, bool prefer_down) const {
    int best = p;
    int best_d = 99;
    // The search moves out by one semitone at a time up to a tritone, testing the preferred side
    // first at each distance. If no chord tone is within 6 semitones, p comes back unchanged.
    for (int d = 0; d <= 6; ++d) {
        const int first = prefer_down ? p - d : p + d;
        const int second = prefer_down ? p + d : p - d;
        if (has(first)) {
            best = first;
            best_d = d;
            break;
        }
        if (has(second)) {
            best = second;
            best_d = d;
            break;
        }
    }
    (void)best_d;
    return best;
}

std::vector<int> Chord::tones_in(int lo, int hi) const {
    std::vector<int> out;
    for (int p = lo; p <= hi; ++p) {
        if (has(p)) out.push_back(p);
    }
    return out;
}

std::optional<Chord> parse_chord(std::string_view symbol) {
    Chord c;
    c.symbol = std::string(symbol);
    std::string_view s = symbol;
    std::string_view bass;
    // Everything after the first slash is the bass: "E7/G#" splits into "E7" and "G#".
    if (const auto slash = s.find('/'); slash != std::string_view::npos) {
        bass = s.substr(slash + 1);
        s = s.substr(0, slash);
    }
    if (s.empty()) return std::nullopt;
    std::size_t n = 1;
    // A '#' or 'b' in second place belongs to the root, so "Bbmaj7" reads root "Bb" and quality
    // "maj7".
    if (s.size() > 1 && (s[1] == '#' || s[1] == 'b')) n = 2;
    const auto root = pitch_class(s.substr(0, n));
    if (!root) return std::nullopt;
    c.root = *root;
    const std::string_view q = s.substr(n);
    static const std::map<std::string, std::vector<int>, std::less<>> qualities = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"5", {0, 7}},
        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"mmaj7", {0, 3, 7, 11}},
        {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},
        {"9", {0, 4, 7, 10, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"add9", {0, 4, 7, 14}},
        {"madd9", {0, 3, 7, 14}},
        {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},
        {"7sus4", {0, 5, 7, 10}},
        {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},
        {"m7b5", {0, 3, 6, 10}},
        {"aug", {0, 4, 8}},
        {"7b9", {0, 4, 7, 10, 13}},
    };
    const auto it = qualities.find(q);
    if (it == qualities.end()) return std::nullopt;
    c.tones = it->second;
    // The bass defaults to the root; an unreadable bass rejects the whole symbol.
    c.bass = c.root;
    if (!bass.empty()) {
        const auto b = pitch_class(bass);
        if (!b) return std::nullopt;
        c.bass = *b;
    }
    return c;
}

}  // namespace soundbuild::music
