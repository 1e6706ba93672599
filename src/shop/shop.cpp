// A shop visit: the choice between buying and selling, the goods list with its prices and the
// money left, the sell list at half price; and the inn's bill, night and room roll.
#include "shop/shop.h"

#include <algorithm>
#include <string>

#include "dialogue/dialogue_state.h"
#include "dialogue/list_cursor.h"
#include "dialogue/messages.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/bag.h"
#include "party/master_tables.h"
#include "party/recovery.h"
#include "shop/commerce.h"
#include "sound/effect_table.h"
#include "sound/sound.h"

namespace shop {

namespace {

using dialogue::MenuContext;
using platform::Surface;

constexpr int kListWindow = 14;   // Items: the goods and the sell list
constexpr int kPriceWindow = 24;  // price1
constexpr int kMoneyWindow = 25;  // price2
constexpr int kRowHeight = 32;
constexpr int kItemListHeight = 326;  // the item list's own height, given back on leaving
// Follows the goods list's sizing rule of 4 plus 32 per row: 4 + 10 × 32 = 324.
constexpr int kSellListHeight = 324;  // ten rows inside the border
constexpr int kGoodsBarRight = 415;
constexpr int kSellBarRight = 607;  // the item list's bar; the window clips it
constexpr int kSellRows = 10;
constexpr int kSortKinds = 48;  // the box's sort counts ids 1..47
constexpr int kRegisterSound = 11;
// These four are the rows of the shop's second scene table: the two refusals, the farewell and the
// inn.
constexpr int kShortOfMoneyScene = 34;
constexpr int kBagFullScene = 35;
constexpr int kLeaveScene = 36;
constexpr int kInnScene = 37;
constexpr const char* kMoneyMark = "α";

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

const Shop& current_shop(const Game& g) {
    return shop_by_id(g.shop.shop_id);
}

const Inn& current_inn(const Game& g) {
    return inn_by_id(g.shop.inn_id);
}

// Rows 0 to count inclusive are read, the same range goods_list_draw loops over; any other row
// gives id 0.
int goods_at(const Game& g, int row) {
    const Shop& s = current_shop(g);
    if (row < 0 || row > s.count) return 0;
    return s.goods[static_cast<std::size_t>(row)];
}

void write_window(Game& g, int index, const std::string& text) {
    surface(g, index).clear();
    gfx::Fprces(g, 0, 0, text, index);
}

// For example, 120 becomes "120α".
std::string amount(int n) {
    return std::to_string(n) + kMoneyMark;
}

// The price of the goods under the cursor, and the money.
void show_goods_price(Game& g) {
    // Handed to goods_list as its on_row, so it prices whatever row g.shop.shop_cursor holds when
    // it runs; an out-of-range row prices item 0.
    write_window(g, kPriceWindow,
                 "値段：#" + amount(party::item(goods_at(g, g.shop.shop_cursor)).price));
    店所持金(g);
}

dialogue::ListCursor goods_list(Game& g) {
    return {.row = g.shop.shop_cursor,
            .rows = current_shop(g).count,
            .bar = {.surface = &surface(g, kListWindow), .right = kGoodsBarRight},
            .on_row = show_goods_price};
}

// Row 3 on page 2 is slot 23. The callers item_under_sell_cursor and sell each reject a slot
// outside the box.
int slot_under_sell_cursor(const Game& g) {
    return g.party.item_row + kSellRows * g.party.item_page;
}

int item_under_sell_cursor(const Game& g) {
    const int slot = slot_under_sell_cursor(g);
    if (slot < 0 || slot >= party::kItemBoxSlots) return 0;
    return g.party.item_box[static_cast<std::size_t>(slot)];
}

// The sell price of the slot under the cursor; the price window is hidden over an empty slot.
void show_sell_price(Game& g) {
    Surface& price = surface(g, kPriceWindow);
    price.clear();
    const int id = item_under_sell_cursor(g);
    if (id <= 0 || id >= party::kItemCount) {
        price.visible = false;
        return;
    }
    price.visible = true;
    gfx::Fprces(g, 0, 0, "売り値：#" + amount(sell_price(party::item(id).price)), kPriceWindow);
}

// pages is sell_last_page + 1, held between 1 and kItemBoxSlots / 10. A sell_last_page of 1 gives
// two pages when the box has at least 20 slots.
dialogue::ListCursor sell_list(Game& g) {
    party::PartyState& p = g.party;
    return {.row = p.item_row,
            .rows = kSellRows,
            .bar = {.surface = &surface(g, kListWindow), .right = kSellBarRight},
            .page = &p.item_page,
            .pages = std::clamp(g.shop.sell_last_page + 1, 1, party::kItemBoxSlots / kSellRows),
            .on_row = show_sell_price};
}

// The choice "買う#売る" again, taking the keys.
void back_to_choice(Game& g) {
    // The context is set before frame::アイテム一覧 runs, and the choice surface is made visible after
    // it.
    g.dialogue.select_context = MenuContext::buy_or_sell;
    frame::アイテム一覧(g);
    g.gfx.s.Choice.visible = true;
}

// Undoes what both lists changed: it clears the pending key, hides the list, price and money
// windows, and gives the list back its item-list height of 326, since buying and selling each
// resize it.
void close_lists(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    Surface& list = surface(g, kListWindow);
    list.visible = false;
    list.resize(list.width(), kItemListHeight);
    surface(g, kPriceWindow).visible = false;
    surface(g, kMoneyWindow).visible = false;
}

void say(Game& g, ScenarioLine line) {
    dialogue::Message(g, line.scenario, line.line);
}

}  // namespace

// The id goes through shop_by_id, so a number outside the table opens the first shop. The choice
// row starts at 0, which is buying.
void 買うか売るか準備(Game& g, int 店ID2) {
    g.shop.shop_id = shop_by_id(店ID2).id;
    g.dialogue.choice3_row = 0;
    back_to_choice(g);
    frame::総合(g, frame::GameMode::menu);
}

// Row 0 opens the goods list; any other row opens the sell list.
void 選択3決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.Choice.visible = false;
    if (g.dialogue.choice3_row == 0) {
        店準備(g);
    } else {
        売却開始(g);
    }
}

// Cancelling the choice plays farewell scene 36, whose line depends on bought_flag.
void 選択3取り消し(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.Choice.visible = false;
    店を出る(g);
}

void 店準備(Game& g) {
    g.gfx.s.Chface1.visible = false;
    g.gfx.s.msgbx.visible = false;
    surface(g, kPriceWindow).visible = true;
    surface(g, kMoneyWindow).visible = true;
    Surface& list = surface(g, kListWindow);
    // The height is 4 pixels plus 32 per count, so a count of 5 gives 164.
    list.resize(list.width(), 4 + kRowHeight * current_shop(g).count);
    list.clear();
    list.visible = true;
    g.shop.shop_cursor = 0;
    g.dialogue.select_context = MenuContext::shop_goods;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void goods_list_draw(Game& g) {
    surface(g, kListWindow).clear();
    const Shop& s = current_shop(g);
    for (int row = 0; row <= s.count; ++row) {
        gfx::Fprces(g, 0, kRowHeight * row, std::string(party::item(goods_at(g, row)).name),
                    kListWindow);
    }
    店カーソル(g);
}

void 店カーソル(Game& g) {
    dialogue::show_cursor(g, goods_list(g));
}

void 店所持金(Game& g) {
    write_window(g, kMoneyWindow, "所持金：#" + amount(g.party.money));
}

void 店上(Game& g) {
    dialogue::move_cursor(g, goods_list(g), -1);
}

void 店下(Game& g) {
    dialogue::move_cursor(g, goods_list(g), 1);
}

// An empty goods row (id 0 or less) does nothing. A refusal starts scene 34 or 35, both of which
// end in back_to_goods. A purchase sets bought_flag, which open_shop clears and the farewell
// reads, and then rewrites the money window.
void 店決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    const int id = goods_at(g, g.shop.shop_cursor);
    if (id <= 0) return;
    switch (buy(g.party.item_box, g.party.money, id, party::item(id).price)) {
        case Purchase::short_of_money:
            frame::evttr2(g, kShortOfMoneyScene);
            return;
        case Purchase::bag_full:
            frame::evttr2(g, kBagFullScene);
            return;
        case Purchase::bought:
            g.shop.bought_flag = 1;
            sound::Soundpl(g, kRegisterSound);
            店所持金(g);
            return;
    }
}

void 店取消(Game& g) {
    close_lists(g);
    back_to_choice(g);
}

// Runs as the last step of each refusal scene: it hides the message window, resets scene_step to 0
// and returns to menu mode.
void back_to_goods(Game& g) {
    g.gfx.s.msgbx.visible = false;
    g.frame.scene_step = 0;
    frame::総合(g, frame::GameMode::menu);
}

void 店を出る(Game& g) {
    frame::evttr2(g, kLeaveScene);
}

void 売却開始(Game& g) {
    party::PartyState& p = g.party;
    g.gfx.s.Chface1.visible = false;
    g.gfx.s.msgbx.visible = false;
    Surface& list = surface(g, kListWindow);
    list.resize(list.width(), kSellListHeight);
    list.visible = true;
    surface(g, kMoneyWindow).visible = true;
    surface(g, kPriceWindow).visible = false;
    g.frame.key_code = frame::KeyCode::none;
    p.item_row = 0;
    // The page from the last visit is kept if it still fits: with item_page 3 and sell_last_page 1
    // it becomes 1. sell_last_page itself is held to 0..3.
    p.item_page = std::clamp(p.item_page, 0, std::clamp(g.shop.sell_last_page, 0, 3));
    g.dialogue.select_context = MenuContext::selling;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void sell_list_draw(Game& g) {
    party::PartyState& p = g.party;
    // Sorting before drawing makes the rows match the slots that slot_under_sell_cursor indexes;
    // slots past the box draw as item 0.
    party::sort_slots(p.item_box, kSortKinds);
    Surface& list = surface(g, kListWindow);
    list.clear();
    for (int row = 0; row < kSellRows; ++row) {
        const int slot = row + kSellRows * p.item_page;
        const int id = slot < party::kItemBoxSlots ? p.item_box[static_cast<std::size_t>(slot)] : 0;
        gfx::Fprces(g, 0, kRowHeight * row, std::string(party::item(id).name), kListWindow);
    }
    店所持金(g);
    売却カーソル(g);
}

void 売却カーソル(Game& g) {
    dialogue::show_cursor(g, sell_list(g));
}

void 売却カーソル上(Game& g) {
    dialogue::move_cursor(g, sell_list(g), -1);
}

void 売却カーソル下(Game& g) {
    dialogue::move_cursor(g, sell_list(g), 1);
}

void 売却ページ後退(Game& g) {
    if (dialogue::turn_page(g, sell_list(g), -1)) frame::アイテム一覧(g);
}

void 売却ページ前進(Game& g) {
    if (dialogue::turn_page(g, sell_list(g), 1)) frame::アイテム一覧(g);
}

void 売却決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    // A failed sale (an empty slot, a bad id or a slot outside the box) plays the refused sound
    // and leaves money and box unchanged.
    if (!sell(g.party.item_box, slot_under_sell_cursor(g), g.party.money)) {
        sound::Soundpl(g, sound::kSoundRefused);
        return;
    }
    sound::Soundpl(g, kRegisterSound);
    店所持金(g);
    frame::アイテム一覧(g);  // sorts the box and draws the page again
}

void 売却取り消し(Game& g) {
    close_lists(g);
    back_to_choice(g);
}

void ホテル宿泊(Game& g, int INNID) {
    // The id goes through inn_by_id before scene 37 starts, so the inn's lines and price come from
    // an entry in the table.
    g.shop.inn_id = inn_by_id(INNID).id;
    frame::総合(g, frame::GameMode::idle);
    frame::evttr2(g, kInnScene);
}

void show_short_of_money_line(Game& g) {
    say(g, current_shop(g).not_enough_money);
}

void show_bag_full_line(Game& g) {
    say(g, current_shop(g).bag_full);
}

void show_farewell_line(Game& g) {
    say(g, farewell(current_shop(g), g.shop.bought_flag != 0));
}

void show_inn_greeting(Game& g) {
    say(g, current_inn(g).greeting);
}

void show_inn_price(Game& g) {
    // The price is stored here and read later by inn_affordable and pay_inn. Scene 37 shows this
    // line at step 3, before the check at step 5 and the payment at step 6.
    g.shop.inn_price = current_inn(g).price;
    say(g, current_inn(g).price_line);
}

void show_inn_short_of_money(Game& g) {
    say(g, current_inn(g).not_enough_money);
}

// For example, four members at 30 a head need 120.
bool inn_affordable(Game& g) {
    return g.party.money >= inn_bill(g.party.party_size, g.shop.inn_price);
}

void pay_inn(Game& g) {
    // There is no check here: scene 37 runs cannot_pay first and jumps away when the bill is too
    // high. party::完全回復 then runs for the party.
    g.party.money -= inn_bill(g.party.party_size, g.shop.inn_price);
    party::完全回復(g);
}

int roll_waking_map(Game& g) {
    // The roll is kept in inn_room_roll. room_roll clamps its result to 1..3, so any draw picks
    // one of the inn's three rooms.
    g.shop.inn_room_roll = room_roll(g.rng.next());
    return waking_map(current_inn(g), g.shop.inn_room_roll);
}

}  // namespace shop
