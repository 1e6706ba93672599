#include "frame/game.h"
#include "sound/sound.h"

namespace sound {

// The music and sound procedures are filled in as the sound is built.
void f_bgm(Game&, int) {}
void Midiplay(Game&, std::string_view, int) {}
void midistop(Game&) {}
void midiw_Timer(Game&) {}
void Soundpl(Game&, int) {}
void voicepl(Game&, int) {}
void Soundst(Game&) {}

}  // namespace sound
