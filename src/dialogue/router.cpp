#include "dialogue/dialogue.h"
#include "frame/game.h"

namespace dialogue {

// The router's table is filled in as the menus are built.
void 選択中(Game&) {}

}  // namespace dialogue
