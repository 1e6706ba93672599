// The composer: turns a piece as written (sections, chords, melodies or motifs, parts and their
// styles) into the notes of every part.
//
// What it adds to the written material:
// - a melody developed from a motif: the motif, its sequence on the following chords, a varied
//   repeat, a development (inversion or a fragment climbing), and cadences that close on a chord
//   tone of the phrase's last chord; notes on strong beats are moved onto the chord;
// - counter-melodies (thirds or sixths under the melody, sustained guide tones, answers in the
//   melody's pauses, octave doubling);
// - accompaniment patterns (pads, block chords, arpeggios, Alberti figures, waltz and march
//   afterbeats, guitar strums, ostinatos) with voice leading from chord to chord;
// - bass lines (roots, root and fifth, walking, driving eighths, syncopated, pedal, habanera);
// - drum grooves by style, with a crash where a section starts and a fill where it ends;
// - the ending of a piece that plays once, slowing when asked.
//
// Everything random comes from the piece's seed: the same text gives the same file.
#pragma once

#include <string>

#include "music/piece.h"
#include "music/song.h"

namespace soundbuild::music {

// False with a message when the piece does not hold together (a section without chords, a form
// naming no section, notes that cannot be read).
bool compose(const PieceSpec& piece, Song& song, std::string& error);

// The names of the styles each role knows, for checks and documents.
bool known_style(Role role, const std::string& style);

}  // namespace soundbuild::music
