// The top layer's tables that wire the subsystems together: the handler of each mode, the
// actions after a wipe and after a key wait, the menu router and the list builder.
#pragma once

class Game;

namespace app {

// Hands the game's procedures to the frame (Game::hooks). Every game the top layer makes is
// wired before it starts.
void wire(Game& g);

// The menu router: the tick of selection mode sends the last key to the open menu.
void 選択中(Game& g);
// The list builder: draws the list of the open menu (the frame's アイテム一覧).
void build_list(Game& g);

}  // namespace app
