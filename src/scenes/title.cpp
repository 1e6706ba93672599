// The title, the opening and the closing reward (scenes 1 to 4 and 1000), written with the game
// start; until then they do nothing.
#include "frame/game.h"
#include "scenes/scenes.h"

namespace scenes {

void イベント_著作権(Game&) {}
void イベント_タイトル(Game&) {}
void イベント_オープニング(Game&) {}
void イベント_前作(Game&) {}
void イベント_音符コイン贈呈(Game&) {}

}  // namespace scenes
