// The menu router: each tick of selection mode sends the last key to the open menu.
#include <array>

#include "battle/battle.h"
#include "dialogue/dialogue.h"
#include "dialogue/name_entry.h"
#include "extras/extras.h"
#include "frame/game.h"
#include "party/party.h"
#include "save/save.h"
#include "shop/shop.h"

namespace dialogue {

namespace {

using Proc = void (*)(Game&);

// One menu's procedures by key; nullptr where the key does nothing.
struct Route {
    // Inclusive range of menu contexts this route serves; for example 6..7 shares the file
    // procedures.
    int first_context, last_context;
    Proc up, down, left, right, enter, shift;
};

// Context 20 has no entry, so its keys do nothing, though they are still cleared. In the battle
// command menu (15) the four arrows pick item, retreat, magic and attack directly.
constexpr Route kRoutes[] = {
    {1, 1, party::コマンドカーソル上, party::コマンドカーソル下, nullptr, nullptr,
     party::コマンド決定, party::コマンド取消},
    {2, 3, party::アイテムカーソル上, party::アイテムカーソル下, party::アイテムページ後退,
     party::アイテムページ前進, party::アイテム決定, party::アイテム取り消し},
    {4, 4, 選択上, 選択下, nullptr, nullptr, 選択決定, 選択取り消し},
    {5, 5, save::ファイル上, save::ファイル下, nullptr, nullptr, save::ファイル決定, nullptr},
    {6, 7, save::ファイル上, save::ファイル下, nullptr, nullptr, save::ファイル決定,
     save::ファイル取消},
    {8, 9, party::誰上, party::誰下, nullptr, nullptr, party::誰決定, party::誰取消},
    {10, 10, 選択2上, 選択2下, nullptr, nullptr, 選択2決定, nullptr},
    {11, 11, party::ワープ上, party::ワープ下, nullptr, nullptr, party::ワープ決定,
     party::ワープ取消},
    {12, 12, save::設定上, save::設定下, nullptr, nullptr, save::設定決定, nullptr},
    {13, 13, 選択3上, 選択3下, nullptr, nullptr, 選択3決定, 選択3取り消し},
    {14, 14, shop::売却カーソル上, shop::売却カーソル下, shop::売却ページ後退, shop::売却ページ前進,
     shop::売却決定, shop::売却取り消し},
    {15, 15, battle::戦いアイテム, battle::戦い退却, battle::戦い魔法, battle::戦い攻撃,
     battle::戦い決定, nullptr},
    {16, 16, 名前入力上, 名前入力下, 名前入力左, 名前入力右, 名前入力決定, 名前入力取消},
    {17, 17, nullptr, nullptr, battle::対象選択左, battle::対象選択右, battle::対象選択決定,
     battle::対象選択取消},
    {18, 18, party::階数上, party::階数下, nullptr, nullptr, party::階数決定, party::階数取消},
    {19, 19, shop::店上, shop::店下, nullptr, nullptr, shop::店決定, shop::店取消},
    {21, 22, battle::魔法上, battle::魔法下, nullptr, nullptr, battle::魔法決定, battle::魔法取消},
    {23, 23, save::設定上, save::設定下, nullptr, nullptr, save::設定決定, nullptr},
    {24, 24, party::秘伝上, party::秘伝下, nullptr, nullptr, party::秘伝決定,
     party::秘伝キャンセル},
    {25, 26, extras::Jbox選択上, extras::Jbox選択下, extras::Jboxページ後退, extras::Jboxページ前進,
     extras::Jbox選択決定, extras::Jbox選択キャンセル},
    {27, 27, 名前入力上, 名前入力下, 名前入力左, 名前入力右, extras::パスワード入力決定,
     名前入力取消},
    {28, 28, extras::おまけ上, extras::おまけ下, extras::おまけ左, extras::おまけ右,
     extras::おまけ決定, extras::おまけ取り消し},
};

// Linear search; the first route whose range holds the context wins, and an unlisted context gives
// nullptr.
const Route* route_of(int context) {
    for (const Route& r : kRoutes) {
        if (context >= r.first_context && context <= r.last_context) return &r;
    }
    return nullptr;
}

// Key codes handled: 2 up, 4 down, 7 left, 8 right, 5 Enter, 6 Shift. Any other code, including 0,
// selects nothing.
Proc proc_for(const Route& r, int key_code) {
    switch (key_code) {
        case 2:
            return r.up;
        case 4:
            return r.down;
        case 7:
            return r.left;
        case 8:
            return r.right;
        case 5:
            return r.enter;
        case 6:
            return r.shift;
        default:
            return nullptr;
    }
}

}  // namespace

void 選択中(Game& g) {
    const int context = g.dialogue.select_context;
    if (const Route* route = route_of(context)) {
        // Contexts 8 and 9 share the who-menu procedures, and who_window (0 or 1) tells them which
        // window is open; it must be set before the handler runs.
        if (context == 8 || context == 9) g.party.who_window = context - 8;
        // A key whose procedure is nullptr in this route is simply dropped.
        if (const Proc p = proc_for(*route, g.frame.key_code)) p(g);
    }
    // In the jukebox a held key repeats its action on every tick until it is released.
    if (context != 25 && context != 26) g.frame.key_code = 0;
}

}  // namespace dialogue
