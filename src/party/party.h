// The party, its items and techniques.
#pragma once

#include <array>

class Game;

namespace party {

void メインデータ展開(Game& g);  // builds the master data
void copy_spell_lists(Game& g);  // each member's spell list from the master spell table
void set_fixed_member_names(Game& g);  // the full names of members 1 to 3

// opposite_dir[facing]: the facing that looks back at it (a person turning to the hero).
inline constexpr std::array<int, 4> kOppositeDir = {2, 3, 0, 1};

// Called from the field; filled in as the party's menus and finds are built.
void アイテム一覧(Game& g);            // draws the list of the open menu
void 宝物入手(Game& g, int 宝箱数値);  // takes the find with that treasure id
void 階数選択準備(Game& g);            // opens the lift's floor select

}  // namespace party
