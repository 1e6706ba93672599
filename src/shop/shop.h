// Shops and inns.
#pragma once

class Game;

namespace shop {

void 店準備(Game& g);    // opens the goods list (buy)
void 売却開始(Game& g);  // opens the sell list
void 店を出る(Game& g);  // leaves the shop

// The choice between buying and selling (context 13): what deciding or cancelling it does.
void 選択3決定(Game& g);
void 選択3取り消し(Game& g);

// The sell list.
void 売却カーソル上(Game& g);
void 売却カーソル下(Game& g);
void 売却ページ後退(Game& g);
void 売却ページ前進(Game& g);
void 売却決定(Game& g);
void 売却取り消し(Game& g);
// The goods list.
void 店上(Game& g);
void 店下(Game& g);
void 店決定(Game& g);
void 店取消(Game& g);

}  // namespace shop
