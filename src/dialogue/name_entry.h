// The name entry: the hero is named on a full-screen palette of the font's characters, in pages
// of 22 x 10 cells. Three modes: choosing characters, editing (delete, space, page) and
// confirming. The password entry uses the same screen with its own title, help and decision.
#pragma once

#include <string_view>

class Game;

namespace dialogue {

constexpr int kNameLength = 4;  // characters
constexpr int kPaletteCols = 22;
constexpr int kPaletteRows = 10;
constexpr int kPaletteLastPage = 10;
constexpr const char* kDefaultHeroName = "オト";

void 名前入力前(Game& g);  // opens the name entry
// Opens the grid for menu context `context` (name or password entry) with the field showing
// start_text, in the select mode with the cursor on the first cell.
void open_grid(Game& g, int context, std::string_view start_text);
void 名前入力画面(Game& g);        // draws the whole screen (contexts 16 and 27)
void 入力モード画面(Game& g);      // the help lines of the current mode
void 名前入力用文字出力(Game& g);  // the palette page and the cursor
void 名前入力カーソル(Game& g);    // moves the cursor to the new cell

void 名前入力上(Game& g);
void 名前入力下(Game& g);
void 名前入力左(Game& g);
void 名前入力右(Game& g);
// Enter: adds a character, confirms, or accepts the name. True once the name is accepted: the
// entry is over (idle mode) and the caller starts what the name was asked for (the new game).
bool 名前入力決定(Game& g);
void 名前入力取消(Game& g);

void 名前追加(Game& g);  // adds the character under the cursor
void 名前削除(Game& g);  // deletes the last character
void 名前空白(Game& g);  // adds a space

}  // namespace dialogue
