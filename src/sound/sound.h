// Music and sound effects.
//
// One piece of music at a time, from the game folder's midi\ folder: a piece that loops is started
// again by the music timer each time the device reports it stopped; a piece that plays once is
// closed by the timer when it ends. Effects (se\) and voices (voice\) are waves, one at a time; a
// new one cuts the one still sounding.
#pragma once

#include <string_view>

class Game;

namespace sound {

// Plays the piece midinam ("midi\title.") from its start; it loops when 音楽リピート is 1. An open
// piece is closed first. A missing or unreadable file stops the game (GameError naming it); a
// file the device cannot play leaves the game silent.
void Midiplay(Game& g, std::string_view midinam, int 音楽リピート);
void midistop(Game& g);               // stops and closes the open piece; nothing when none plays
void midiw_Timer(Game& g);            // the music timer: loops a piece or closes a finished one
void f_bgm(Game& g, int MIDI_ID);     // starts the music of a map (or of a movement mode)
void Soundpl(Game& g, int 効果音ID);  // plays effect se_file[id]
void voicepl(Game& g, int 効果音ID);  // plays voice voice_file[id]
void Soundst(Game& g);                // stops the wave that sounds

}  // namespace sound
