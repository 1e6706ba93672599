// The party's procedures the field calls. They are filled in as the floor select is built; until
// then each does nothing, and the field stays as it was.
#include "frame/game.h"
#include "party/party.h"

namespace party {

void 階数選択準備(Game&) {}

}  // namespace party
