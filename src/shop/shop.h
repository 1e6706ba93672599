// Shops and inns: the choice between buying and selling, the goods list, the sell list, and the
// stay at an inn. The visits themselves are scenes (the shop scenes and the second table's rows
// for a refusal, the farewell and the inn), which call these procedures.
#pragma once

class Game;

namespace shop {

// A visit: the choice "買う#売る" for shop 店ID2 (0..4), the keys to it (context 13).
void 買うか売るか準備(Game& g, int 店ID2);
void 店準備(Game& g);    // opens the goods list (buy)
void 売却開始(Game& g);  // opens the sell list
void 店を出る(Game& g);  // leaves the shop: the farewell scene
// Back to the list that was open before a refusal (its keys, selection mode).
void back_to_goods(Game& g);

// The choice between buying and selling (context 13): what deciding or cancelling it does.
void 選択3決定(Game& g);
void 選択3取り消し(Game& g);

// The goods list (context 19).
void goods_list_draw(Game& g);  // アイテム一覧 for the goods: every row, the highlight, the price
void 店カーソル(Game& g);       // the highlight of shop_cursor and its price, the money
void 店所持金(Game& g);         // the money window
void 店上(Game& g);
void 店下(Game& g);
void 店決定(Game& g);
void 店取消(Game& g);

// The sell list (context 14).
void sell_list_draw(Game& g);  // アイテム一覧 for selling: a page of the box, money, highlight
void 売却カーソル(Game& g);    // the highlight of item_row and the sell price under it
void 売却カーソル上(Game& g);
void 売却カーソル下(Game& g);
void 売却ページ後退(Game& g);
void 売却ページ前進(Game& g);
void 売却決定(Game& g);
void 売却取り消し(Game& g);

// A stay at inn INNID (0..1): the inn scene of the second table.
void ホテル宿泊(Game& g, int INNID);

// The lines the shop and inn scenes show for the shop or inn being visited.
void show_short_of_money_line(Game& g);  // not enough money for the goods
void show_bag_full_line(Game& g);        // the item box is full
void show_farewell_line(Game& g);        // after a visit with or without a purchase
void show_inn_greeting(Game& g);
void show_inn_price(Game& g);  // sets inn_price and shows its line
void show_inn_short_of_money(Game& g);
// True when the party can pay for the night.
bool inn_affordable(Game& g);
// Pays for the night and restores every member, the fallen too.
void pay_inn(Game& g);
// Draws inn_room_roll; the map the party wakes in.
int roll_waking_map(Game& g);

}  // namespace shop
