// Dialogue and selection.
#pragma once

class Game;

namespace dialogue {

void 選択中(Game& g);  // the menu router, the tick of selection mode

}  // namespace dialogue
