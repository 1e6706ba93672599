// The menu router: each tick of selection mode sends the last key to the open menu.
#include "app/wiring.h"
#include "battle/battle.h"
#include "dialogue/dialogue.h"
#include "dialogue/name_entry.h"
#include "extras/extras.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"
#include "save/save.h"
#include "shop/shop.h"

namespace app {

namespace {

using Proc = void (*)(Game&);
using dialogue::MenuContext;

// Context 16, Enter: once the hero's name is accepted, the new game is set up and the opening
// starts.
void name_entry_decide(Game& g) {
    // 名前入力決定 decides whether the name is accepted; on false, neither ファイル初期化 nor evttr runs.
    if (!dialogue::名前入力決定(g)) return;
    save::ファイル初期化(g);
    frame::evttr(g, 3);
}

// One menu's procedures by key; nullptr where the key does nothing.
struct Route {
    // Both ends are inclusive: a row covers every context from first_context to last_context, so
    // the load_files..save_files and jukebox_held..jukebox rows can serve several contexts with
    // one set of procedures.
    int first_context, last_context;
    Proc up, down, left, right, enter, shift;
};

// route_of takes the first row whose range holds the context, so overlapping rows would hide the
// later one. settings and settings2 share one set of procedures. password_entry shares the
// name-entry moves but has its own decide. In battle_commands each arrow key and Enter calls a
// distinct procedure.
constexpr Route kRoutes[] = {
    {MenuContext::command_menu, MenuContext::command_menu, party::コマンドカーソル上,
     party::コマンドカーソル下, nullptr, nullptr, party::コマンド決定, party::コマンド取消},
    {MenuContext::battle_items, MenuContext::battle_items, party::アイテムカーソル上,
     party::アイテムカーソル下, party::アイテムページ後退, party::アイテムページ前進,
     battle::戦闘アイテム決定, battle::戦闘アイテム取消},
    {MenuContext::field_items, MenuContext::field_items, party::アイテムカーソル上,
     party::アイテムカーソル下, party::アイテムページ後退, party::アイテムページ前進,
     party::アイテム決定, party::アイテム取り消し},
    {MenuContext::recovery_or_technique, MenuContext::recovery_or_technique, dialogue::選択上,
     dialogue::選択下, nullptr, nullptr, party::選択決定, party::選択取り消し},
    {MenuContext::title_files, MenuContext::title_files, save::ファイル上, save::ファイル下,
     nullptr, nullptr, save::ファイル決定, nullptr},
    {MenuContext::load_files, MenuContext::save_files, save::ファイル上, save::ファイル下, nullptr,
     nullptr, save::ファイル決定, save::ファイル取消},
    {MenuContext::member_picker, MenuContext::member_picker2, party::誰上, party::誰下, nullptr,
     nullptr, party::誰決定, party::誰取消},
    {MenuContext::scene_choice, MenuContext::scene_choice, dialogue::選択2上, dialogue::選択2下,
     nullptr, nullptr, dialogue::選択2決定, nullptr},
    {MenuContext::warp, MenuContext::warp, party::ワープ上, party::ワープ下, nullptr, nullptr,
     field::ワープ決定, party::ワープ取消},
    {MenuContext::settings, MenuContext::settings, save::設定上, save::設定下, nullptr, nullptr,
     save::設定決定, nullptr},
    {MenuContext::buy_or_sell, MenuContext::buy_or_sell, dialogue::選択3上, dialogue::選択3下,
     nullptr, nullptr, shop::選択3決定, shop::選択3取り消し},
    {MenuContext::selling, MenuContext::selling, shop::売却カーソル上, shop::売却カーソル下,
     shop::売却ページ後退, shop::売却ページ前進, shop::売却決定, shop::売却取り消し},
    {MenuContext::battle_commands, MenuContext::battle_commands, battle::戦いアイテム,
     battle::戦い退却, battle::戦い魔法, battle::戦い攻撃, battle::戦い決定, nullptr},
    {MenuContext::name_entry, MenuContext::name_entry, dialogue::名前入力上, dialogue::名前入力下,
     dialogue::名前入力左, dialogue::名前入力右, name_entry_decide, dialogue::名前入力取消},
    {MenuContext::battle_target, MenuContext::battle_target, nullptr, nullptr, battle::対象選択左,
     battle::対象選択右, battle::対象選択決定, battle::対象選択取消},
    {MenuContext::floor_select, MenuContext::floor_select, party::階数上, party::階数下, nullptr,
     nullptr, field::階数決定, party::階数取消},
    {MenuContext::shop_goods, MenuContext::shop_goods, shop::店上, shop::店下, nullptr, nullptr,
     shop::店決定, shop::店取消},
    {MenuContext::battle_spells, MenuContext::battle_spells, battle::魔法上, battle::魔法下,
     nullptr, nullptr, battle::魔法決定, battle::魔法取消},
    {MenuContext::field_spells, MenuContext::field_spells, party::field_magic_up,
     party::field_magic_down, nullptr, nullptr, party::field_magic_decide,
     party::field_magic_cancel},
    {MenuContext::settings2, MenuContext::settings2, save::設定上, save::設定下, nullptr, nullptr,
     save::設定決定, nullptr},
    {MenuContext::secret_techniques, MenuContext::secret_techniques, party::秘伝上, party::秘伝下,
     nullptr, nullptr, field::秘伝決定, party::秘伝キャンセル},
    {MenuContext::jukebox_held, MenuContext::jukebox, extras::Jbox選択上, extras::Jbox選択下,
     extras::Jboxページ後退, extras::Jboxページ前進, extras::Jbox選択決定,
     extras::Jbox選択キャンセル},
    {MenuContext::password_entry, MenuContext::password_entry, dialogue::名前入力上,
     dialogue::名前入力下, dialogue::名前入力左, dialogue::名前入力右, extras::パスワード入力決定,
     dialogue::名前入力取消},
    {MenuContext::bonus_mode, MenuContext::bonus_mode, extras::おまけ上, extras::おまけ下,
     extras::おまけ左, extras::おまけ右, extras::おまけ決定, extras::おまけ取り消し},
};

// A linear scan over kRoutes. A context that no row covers gives nullptr, and 選択中 then sends the
// key nowhere.
const Route* route_of(int context) {
    for (const Route& r : kRoutes) {
        if (context >= r.first_context && context <= r.last_context) return &r;
    }
    return nullptr;
}

// Key codes other than the six menu keys give nullptr, so the caller skips them the same way it
// skips an empty slot.
Proc proc_for(const Route& r, int key_code) {
    switch (key_code) {
        case frame::KeyCode::up:
            return r.up;
        case frame::KeyCode::down:
            return r.down;
        case frame::KeyCode::left:
            return r.left;
        case frame::KeyCode::right:
            return r.right;
        case frame::KeyCode::enter:
            return r.enter;
        case frame::KeyCode::shift:
            return r.shift;
        default:
            return nullptr;
    }
}

}  // namespace

void 選択中(Game& g) {
    // The context is read once, before the procedure runs, so a procedure that opens another menu
    // does not change whether this key is cleared below.
    const int context = g.dialogue.select_context;
    if (const Route* route = route_of(context)) {
        if (context == MenuContext::member_picker || context == MenuContext::member_picker2) {
            // who_window gets the offset of the context from member_picker, which is 0 for
            // member_picker itself. It is set before the procedure runs so the shared 誰 procedures
            // can tell the pickers apart.
            g.party.who_window = context - MenuContext::member_picker;
        }
        if (const Proc p = proc_for(*route, g.frame.key_code)) p(g);
    }
    // In the jukebox a held key repeats its action on every tick until it is released.
    if (context != MenuContext::jukebox_held && context != MenuContext::jukebox) {
        // Clearing the key consumes it; without this, the next tick of selection mode would handle
        // the same key again.
        g.frame.key_code = frame::KeyCode::none;
    }
}

}  // namespace app
