// The party, its items and techniques.
#pragma once

#include <array>

class Game;

namespace party {

void メインデータ展開(Game& g);        // builds the master data
void copy_spell_lists(Game& g);        // each member's spell list from the master spell table
void set_fixed_member_names(Game& g);  // the full names of members 1 to 3
void 能力設定(Game& g);                // each member's statistics from the level; hp and mp stay

// The field command menu.
void コマンド一覧(Game& g);  // draws the command menu and its highlight
void コマンドカーソル上(Game& g);
void コマンドカーソル下(Game& g);
void コマンド決定(Game& g);
void コマンド取消(Game& g);
// Its choice between recovery and a secret technique (context 4).
void 選択肢準備1(Game& g);  // opens it
void 選択決定(Game& g);
void 選択取り消し(Game& g);
// The member picker in window 0 (whto) or 1 (wht2), contexts 8 and 9. 誰にZ opens it: 選択可3 0
// lets every member be chosen, 1 blocks the members the caller greyed in who_greyed.
void 誰にZ(Game& g, int 選択肢誰位置, int 選択可3);
void member_picker_list(Game& g);  // draws the names and the highlight
void 誰上(Game& g);
void 誰下(Game& g);
void 誰決定(Game& g);
void 誰取消(Game& g);
void 誰カーソル(Game& g);  // toggles the highlight of the member under the cursor
// The item lists, field and battle.
void アイテムカーソル上(Game& g);
void アイテムカーソル下(Game& g);
void アイテムページ後退(Game& g);
void アイテムページ前進(Game& g);
void アイテム決定(Game& g);
void アイテム取り消し(Game& g);
void 選択アイテム表示(Game& g);  // shows the picture of the item under the cursor
void cus(Game& g);               // the cursor bar of the open item list
// Warp destinations, the floor select and the secret techniques.
void ワープ上(Game& g);
void ワープ下(Game& g);
void ワープ決定(Game& g);
void ワープ取消(Game& g);
void 階数上(Game& g);
void 階数下(Game& g);
void 階数決定(Game& g);
void 階数取消(Game& g);
void 秘伝上(Game& g);
void 秘伝下(Game& g);
void 秘伝決定(Game& g);
void 秘伝キャンセル(Game& g);
void 秘伝選択画面セット(Game& g);  // opens the secret technique list

// opposite_dir[facing]: the facing that looks back at it (a person turning to the hero).
inline constexpr std::array<int, 4> kOppositeDir = {2, 3, 0, 1};

// Called from the field; filled in as the party's menus and finds are built.
void 階数選択準備(Game& g);  // opens the lift's floor select
// 宝物入手 (take a find) is declared in party/treasure.h.

}  // namespace party
