// Bonus mode, jukebox, password entry and the staff roll.
#pragma once

class Game;

namespace extras {

void スタッフ表示中(Game& g);  // the staff roll's tick

}  // namespace extras
