// The item lists, on the field and in battle: sorted on every drawing, ten rows to a page over
// the forty slots of the item box, the picture and description of the item under the cursor,
// and what choosing an item does on the field.
#include <algorithm>
#include <string>

#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "party/menu_rules.h"
#include "party/party.h"
#include "party/recovery.h"
#include "sound/sound.h"

namespace party {

namespace {

using platform::Surface;

constexpr int kItemRows = 10;     // rows on a page
constexpr int kSortKinds = 48;    // the sort counts ids 1..47
constexpr int kBattleList = 14;   // Items
constexpr int kFieldList = 15;    // items2
constexpr int kListHeight = 324;  // 320 pixels of rows inside the border
constexpr int kPictureSize = 128;
constexpr int kPictureWindow = 31;  // iteml2
constexpr int kMessageWindow = 0;
constexpr int kWarpStatue = 43;
constexpr int kBag = 15;
constexpr int kTape = 14;  // restores everyone at once
constexpr int kRefused = 2;

bool on_field(const Game& g) {
    return g.party.item_list_mode == 1;
}

int list_index(const Game& g) {
    return on_field(g) ? kFieldList : kBattleList;
}

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

dialogue::ListCursor item_list(Game& g) {
    PartyState& p = g.party;
    return {
        .row = p.item_row,
        .rows = kItemRows,
        .bar = {.surface = &surface(g, list_index(g)), .right = 32 * (p.item_list_width - 1) - 1},
        .page = &p.item_page,
        .pages = std::clamp(p.item_last_page + 1, 1, kItemSlots / kItemRows),
        .on_row = 選択アイテム表示};
}

void hide_picture_and_text(Game& g) {
    surface(g, kPictureWindow).visible = false;
    surface(g, kMessageWindow).visible = false;
}

int slot_under_cursor(const Game& g) {
    const int slot = g.party.item_row + kItemRows * g.party.item_page;
    return std::clamp(slot, 0, kItemSlots - 1);
}

// Opens the list in its window: the first row, a cleared window of ten rows, drawn and waiting
// for keys.
void open_list(Game& g, int context) {
    PartyState& p = g.party;
    g.gfx.s.Chface1.visible = false;
    surface(g, kMessageWindow).visible = false;
    g.frame.key_code = frame::KeyCode::none;
    p.item_row = 0;
    p.item_list_width = 20;
    g.dialogue.select_context = context;
    Surface& list = surface(g, list_index(g));
    list.resize(list.width(), kListHeight);
    list.clear();
    list.visible = true;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

}  // namespace

void アイテム選択準備(Game& g) {
    g.party.item_list_mode = 1;
    g.party.item_page = 0;
    open_list(g, dialogue::MenuContext::field_items);
}

void アイテム選択準備2(Game& g) {
    g.party.item_list_mode = 0;
    g.party.item_page = std::clamp(g.party.item_page, 0, g.party.item_last_page);
    open_list(g, dialogue::MenuContext::battle_items);
}

void item_list_draw(Game& g) {
    PartyState& p = g.party;
    sort_slots(p.item_box, kSortKinds);
    const int index = list_index(g);
    surface(g, index).clear();
    p.item_page = std::clamp(p.item_page, 0, kItemSlots / kItemRows - 1);
    for (int r = 0; r < kItemRows; ++r) {
        const int id = p.item_box[static_cast<std::size_t>(r + kItemRows * p.item_page)];
        const std::string text =
            (item_row_grey(id, !on_field(g)) ? "Ｃ0" : "Ｃ7") + std::string(item(id).name);
        gfx::Fprces(g, 0, 32 * r, text, index);
    }
    cus(g);
}

void cus(Game& g) {
    dialogue::show_cursor(g, item_list(g));
}

void 選択アイテム表示(Game& g) {
    const int id = g.party.item_box[static_cast<std::size_t>(slot_under_cursor(g))];
    if (!on_field(g) || id <= 0 || id >= kItemCount) {
        hide_picture_and_text(g);
        return;
    }
    gfx::Surfaces& s = g.gfx.s;
    Surface& picture = surface(g, kPictureWindow);
    picture.clear();
    blit(picture, 0, 0, kPictureSize, kPictureSize, s.iteml, kPictureSize * (id - 1), 0,
         platform::Rop::SrcCopy);
    picture.visible = true;
    Surface& message = surface(g, kMessageWindow);
    message.clear();
    gfx::Fprces(g, 0, 0, "Ｃ7" + std::string(item(id).text), kMessageWindow);
    message.visible = true;
}

void アイテムカーソル上(Game& g) {
    dialogue::move_cursor(g, item_list(g), -1);
}

void アイテムカーソル下(Game& g) {
    dialogue::move_cursor(g, item_list(g), 1);
}

void アイテムページ後退(Game& g) {
    if (dialogue::turn_page(g, item_list(g), -1)) frame::アイテム一覧(g);
}

void アイテムページ前進(Game& g) {
    if (dialogue::turn_page(g, item_list(g), 1)) frame::アイテム一覧(g);
}

void アイテム取り消し(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    hide_picture_and_text(g);
    surface(g, list_index(g)).visible = false;
    if (on_field(g)) {
        // The command menu, still on screen, takes the keys again.
        g.dialogue.select_context = dialogue::MenuContext::command_menu;
    }
    // In battle the battle's command cross takes over (battle::戦闘アイテム取消).
}

void アイテム決定(Game& g) {
    PartyState& p = g.party;
    g.frame.key_code = frame::KeyCode::none;
    p.chosen_slot = slot_under_cursor(g);
    p.chosen_item = p.item_box[static_cast<std::size_t>(p.chosen_slot)];
    const int id = p.chosen_item;
    const bool field = on_field(g);
    const auto refuse = [&] {
        sound::Soundpl(g, kRefused);
        p.item_decided = 0;
    };
    if (!field && item_row_grey(id, true)) return refuse();
    if (Check check{}; item_check(id, check)) {
        run_check(g, check);
        if (p.eligible_count == 0) return refuse();
        hide_picture_and_text(g);
        p.item_decided = 1;
        if (!field) return;  // the battle takes its target from here (battle::戦闘アイテム決定)
        if (id == kTape) {
            use_item_on_field(g, id, 0);  // everyone, at once
            マップ移動時アイテム画面へ戻る(g);
            return;
        }
        p.pending_action = pending_action_for_item(id);
        誰にZ(g, 0, 1);
        return;
    }
    if (id == kBag) {
        if (field) return refuse();
        p.item_decided = 1;  // the battle draws from the bag
        return;
    }
    if (const int code = pending_action_for_item(id); code != 0 && field) {
        hide_picture_and_text(g);
        p.pending_action = code;
        p.item_decided = 1;
        誰にZ(g, 0, 0);
        return;
    }
    if (id == kWarpStatue && field) {
        hide_picture_and_text(g);
        p.item_decided = 1;
        ワープ準備(g, -1);  // the statue goes when a destination is chosen
        return;
    }
    p.item_decided = 1;  // an empty slot: nothing happens, not even a sound
}

void マップ移動時アイテム画面へ戻る(Game& g) {
    g.gfx.s.whto.visible = false;
    g.dialogue.select_context = dialogue::MenuContext::field_items;
    frame::アイテム一覧(g);
    g.party.pending_action = 0;
}

}  // namespace party
