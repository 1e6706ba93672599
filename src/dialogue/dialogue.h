// Dialogue and selection: the small choices. (The menu router that serves them is the top
// layer's, src/app/router.cpp.)
#pragma once

#include <string_view>

class Game;

namespace dialogue {

// The scene choice in the lower message window: options separated by "#", a cursor bar
// 選択肢長さ cells wide, 選択肢数 options; 選択肢後 1 makes the decision start scene 91 or 92.
void 選択肢準備(Game& g, int 選択肢長さ, int 選択肢数, int 選択肢後, std::string_view 選択肢);

// Context 4: recovery or technique (opened and decided by the command menu, party.h).
void 選択上(Game& g);
void 選択下(Game& g);
void 選択カーソル(Game& g);
// Context 10: the scene choice.
void 選択2上(Game& g);
void 選択2下(Game& g);
void 選択2決定(Game& g);
void 選択2カーソル(Game& g);
// Context 13: buy or sell (decided by the shop, shop.h).
void 選択3上(Game& g);
void 選択3下(Game& g);
void 選択3カーソル(Game& g);

// The list builder's part for the choices of this subsystem: contexts 4, 10 and 13.
void 選択肢一覧(Game& g);
// A choice's rows: clears numbered surface `index` to black and draws the options ("#" between
// them) one per 32-pixel row from the top left.
void draw_option_rows(Game& g, int index, std::string_view options);

}  // namespace dialogue
