#include "extras/extras.h"
#include "frame/game.h"

namespace extras {

// The staff roll is filled in with the endings.
void スタッフ表示中(Game&) {}

}  // namespace extras
