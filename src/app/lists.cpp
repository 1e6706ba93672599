// The list builder: every selection list of the game is drawn by the procedure of its menu,
// chosen here by the open menu (select_context). The frame's アイテム一覧 comes here.
#include "app/wiring.h"
#include "dialogue/dialogue.h"
#include "dialogue/name_entry.h"
#include "frame/game.h"
#include "party/party.h"
#include "save/save.h"
#include "shop/shop.h"

namespace app {

void build_list(Game& g) {
    using dialogue::MenuContext;
    switch (g.dialogue.select_context) {
        case MenuContext::command_menu:
            party::コマンド一覧(g);
            break;
        case MenuContext::battle_items:
        case MenuContext::field_items:
            party::item_list_draw(g);
            break;
        case MenuContext::battle_spells:
        case MenuContext::field_spells:
            party::field_magic_list(g);
            break;
        case MenuContext::member_picker:
        case MenuContext::member_picker2:
            party::member_picker_list(g);
            break;
        case MenuContext::recovery_or_technique:
        case MenuContext::scene_choice:
        case MenuContext::buy_or_sell:
            dialogue::選択肢一覧(g);
            break;
        case MenuContext::title_files:
        case MenuContext::load_files:
        case MenuContext::save_files:
            save::ファイル一覧(g);
            break;
        case MenuContext::name_entry:
        case MenuContext::password_entry:
            dialogue::名前入力画面(g);
            break;
        case MenuContext::secret_techniques:
            party::secret_list_draw(g);
            break;
        case MenuContext::warp:
            party::warp_list_draw(g);
            break;
        case MenuContext::floor_select:
            party::floor_list_draw(g);
            break;
        case MenuContext::shop_goods:
            shop::goods_list_draw(g);
            break;
        case MenuContext::selling:
            shop::sell_list_draw(g);
            break;
        default:
            // The battle's technique list is drawn here once it is built.
            break;
    }
}

}  // namespace app
