// The party, its items and techniques.
#pragma once

class Game;

namespace party {

void メインデータ展開(Game& g);  // builds the master data
void copy_spell_lists(Game& g);  // each member's spell list from the master spell table
void set_fixed_member_names(Game& g);  // the full names of members 1 to 3

}  // namespace party
