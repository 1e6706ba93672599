#include "dialogue/messages.h"
#include "frame/game.h"
#include "party/party.h"

namespace party {

// The master tables are filled in as the party's data is built.
void メインデータ展開(Game& g) {
    fill_location_names(g);
    dialogue::シナリオデータ(g);
}
void copy_spell_lists(Game&) {}

}  // namespace party
