#include "dialogue/messages.h"
#include "frame/game.h"
#include "party/master_tables.h"
#include "party/party.h"

namespace party {

// The tables themselves are constant data (master_tables.cpp and the other *_tables files);
// start-up copies the place names the save list shows and builds the scenario text.
void メインデータ展開(Game& g) {
    for (int id = 1; id <= kPlaces; ++id) {
        g.party.location_name[static_cast<std::size_t>(id - 1)] = location_name(id);
    }
    dialogue::シナリオデータ(g);
}

void copy_spell_lists(Game& g) {
    for (std::size_t slot = 0; slot < kMagicSlots; ++slot) {
        for (std::size_t m = 0; m < kMembers; ++m) {
            const int id = learn_magic()[slot][m];
            const Technique& t = technique(id);  // 0 and -1 give the empty row
            g.party.member_magic[slot][m] = {t.name, t.mp, t.kind, t.power, t.text};
        }
    }
}

}  // namespace party
