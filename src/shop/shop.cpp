// The shop's procedures, filled in as the shops are built.
#include "shop/shop.h"

#include "frame/game.h"

namespace shop {

void 選択3決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.Choice.visible = false;
    if (g.dialogue.choice3_row == 0) {
        店準備(g);
    } else {
        売却開始(g);
    }
}

void 選択3取り消し(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.Choice.visible = false;
    店を出る(g);
}

void 店準備(Game&) {}
void 売却開始(Game&) {}
void 店を出る(Game&) {}
void 売却カーソル上(Game&) {}
void 売却カーソル下(Game&) {}
void 売却ページ後退(Game&) {}
void 売却ページ前進(Game&) {}
void 売却決定(Game&) {}
void 売却取り消し(Game&) {}
void 店上(Game&) {}
void 店下(Game&) {}
void 店決定(Game&) {}
void 店取消(Game&) {}

}  // namespace shop
