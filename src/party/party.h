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
// The item lists, field (context 3, items2) and battle (context 2, Items).
void アイテム選択準備(Game& g);   // opens the field list on its first page
void アイテム選択準備2(Game& g);  // opens the battle list on the page it showed last
void item_list_draw(Game& g);     // アイテム一覧 for both: sorts the box, draws the page
void アイテムカーソル上(Game& g);
void アイテムカーソル下(Game& g);
void アイテムページ後退(Game& g);
void アイテムページ前進(Game& g);
void アイテム決定(Game& g);
void アイテム取り消し(Game& g);
void 選択アイテム表示(Game& g);  // shows the picture of the item under the cursor
void cus(Game& g);               // the cursor bar of the open item list
// Back to the field list after the member picker: the picker hidden, the list sorted and drawn.
void マップ移動時アイテム画面へ戻る(Game& g);

// Equipment: member number 装備手 (1..4) wears piece 新しい装備 of its table from chosen_slot,
// the piece worn so far taking that slot; a weapon or armour the member may not wear is refused
// with the refusal sound. The field list is shown again either way.
void 武器装備(Game& g, int 装備手, int 新しい装備);
void 防具装備(Game& g, int 装備手, int 新しい装備);
void アクセサリー装備(Game& g, int 装備手, int 新しい装備);
// The status screen of member who_cursor, with the face, on the composition buffer.
void show_status(Game& g);
// The valuables screen: chips, the six valuables and the six pictures as icons.
void show_valuables(Game& g);
void 貴重品アイコン表示(Game& g, int x, int y, int アイコンオフセット);

// "回復": the member picker in window 1 over the members who may cast on the field.
void choose_caster(Game& g);
// The technique list on the field (context 22, items2) of the caster chosen for "回復".
void 魔法選択画面準備2(Game& g);
void field_magic_list(Game& g);  // アイテム一覧 for contexts 21 (battle) and 22
void 魔法カーソル(Game& g);
void 魔法の効果解説(Game& g);  // cost, the caster's MP and the description, in the message window
void field_magic_up(Game& g);
void field_magic_down(Game& g);
void field_magic_decide(Game& g);
void field_magic_cancel(Game& g);
void マップ移動時回復魔法使用後(Game& g);  // back to the technique list after a recovery
// The secret techniques (context 24, items2): the list of the rows secret_stage offers, its
// cursor with the description, and Shift back to "回復#秘伝". Enter is the field's (秘伝決定).
void 秘伝選択画面セット(Game& g);  // opens the secret technique list
void secret_list_draw(Game& g);    // アイテム一覧 for context 24
void 秘伝上(Game& g);
void 秘伝下(Game& g);
void 秘伝キャンセル(Game& g);
// Rows the list offers at a stage (secret_last + 1; a stage outside 0..7 counts as the nearest).
int secret_rows(int stage);
// The warp list (context 11, Warpch), opened by the technique (0) or the warp statue (-1). Enter
// is the field's (ワープ決定).
void ワープ準備(Game& g, int アイテム秘伝確認);
void warp_list_draw(Game& g);  // アイテム一覧 for context 11
void ワープ上(Game& g);
void ワープ下(Game& g);
void ワープ取消(Game& g);  // back to the list it was opened from
// Rows the warp list offers for warp_count (at least one, at most every destination).
int warp_rows(int warp_count);
// The lift's floor select (context 18, floor), opened by the inspection of its panel. Enter is
// the field's (階数決定).
void 階数選択準備(Game& g);
void floor_list_draw(Game& g);  // アイテム一覧 for context 18
void 階数上(Game& g);
void 階数下(Game& g);
void 階数取消(Game& g);

// opposite_dir[facing]: the facing that looks back at it (a person turning to the hero).
inline constexpr std::array<int, 4> kOppositeDir = {2, 3, 0, 1};

// 宝物入手 (take a find) is declared in party/treasure.h.

}  // namespace party
