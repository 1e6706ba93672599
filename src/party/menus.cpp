// The field menus' procedures, filled in as the items, the warp list, the floor select and the
// secret techniques are built.
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "party/party.h"

namespace party {

namespace {
constexpr int kItemRows = 10;  // rows on a page of the item lists
}  // namespace

void cus(Game& g) {
    PartyState& p = g.party;
    platform::Surface& list = *g.gfx.s.surfaces[14 + (p.item_list_mode == 1 ? 1 : 0)];
    dialogue::show_cursor(g, {.row = p.item_row,
                              .rows = kItemRows,
                              .bar = {.surface = &list, .right = 32 * (p.item_list_width - 1) - 1},
                              .on_row = 選択アイテム表示});
}

void アイテムカーソル上(Game&) {}
void アイテムカーソル下(Game&) {}
void アイテムページ後退(Game&) {}
void アイテムページ前進(Game&) {}
void アイテム決定(Game&) {}
void アイテム取り消し(Game&) {}
void 選択アイテム表示(Game&) {}
void ワープ上(Game&) {}
void ワープ下(Game&) {}
void ワープ決定(Game&) {}
void ワープ取消(Game&) {}
void 階数上(Game&) {}
void 階数下(Game&) {}
void 階数決定(Game&) {}
void 階数取消(Game&) {}
void 秘伝上(Game&) {}
void 秘伝下(Game&) {}
void 秘伝決定(Game&) {}
void 秘伝キャンセル(Game&) {}
void 秘伝選択画面セット(Game&) {}

}  // namespace party
