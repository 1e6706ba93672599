// The jukebox's 259 records as concert pieces. Every piece (title) has its own melody, form,
// metre, key and tempo, drawn from its own seed and from what its composer writes (marches,
// nocturnes, fugues, the land's old tunes by their kind: barcarolles, dances, lullabies ...);
// every recording of a piece keeps the piece's melody and harmony and is arranged as its credit
// line says (the court orchestra, the elves' ensemble, the harp, the arcade's chips ...).
#pragma once

#include <string>

#include "music/piece.h"

namespace soundbuild::music {

// The text of the piece that entry (0..258) plays, in the format of content/music.
std::string jukebox_piece_text(int entry);

// What a piece is, for the documents: "rondo", "ternary" ...
struct JukeboxPlan {
    std::string form_name;
    std::string key;    // "D major"
    std::string meter;  // "3/4"
    int tempo = 120;
};
JukeboxPlan jukebox_plan(int title);

}  // namespace soundbuild::music
