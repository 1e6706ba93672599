// The list builder: every selection list of the game is drawn here, by the open menu.
#include "dialogue/dialogue.h"
#include "dialogue/name_entry.h"
#include "frame/game.h"
#include "party/party.h"
#include "save/save.h"

namespace party {

void アイテム一覧(Game& g) {
    switch (g.dialogue.select_context) {
        case 1:
            コマンド一覧(g);
            break;
        case 8:
        case 9:
            member_picker_list(g);
            break;
        case 4:
        case 10:
        case 13:
            dialogue::選択肢一覧(g);
            break;
        case 5:
        case 6:
        case 7:
            save::ファイル一覧(g);
            break;
        case 16:
        case 27:
            dialogue::名前入力画面(g);
            break;
        default:
            // The item, technique, warp, floor and shop lists are drawn here
            // as those menus are built.
            break;
    }
}

}  // namespace party
