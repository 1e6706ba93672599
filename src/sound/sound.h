// Music and sound effects.
#pragma once

#include <string_view>

class Game;

namespace sound {

void f_bgm(Game& g, int MIDI_ID);  // starts the music of a map
// Plays a piece of music; 音楽リピート 1 loops it.
void Midiplay(Game& g, std::string_view midinam, int 音楽リピート);
void midistop(Game& g);
void midiw_Timer(Game& g);  // the music timer: loops a piece or closes a finished one
void Soundpl(Game& g, int 効果音ID);
void voicepl(Game& g, int 効果音ID);
void Soundst(Game& g);

}  // namespace sound
