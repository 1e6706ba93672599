// The command menu's choice between recovery and a secret technique: opening it, and what
// deciding or cancelling it does (its cursor and list are the small choices' own).
#include "dialogue/dialogue.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "party/party.h"

namespace party {

void 選択肢準備1(Game& g) {
    g.gfx.s.Choice.visible = true;
    g.dialogue.select_context = dialogue::MenuContext::recovery_or_technique;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void 選択決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.Choice.visible = false;
    if (g.dialogue.choice_row == 0) {
        choose_caster(g);
    } else {
        秘伝選択画面セット(g);
    }
}

void 選択取り消し(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.dialogue.select_context = dialogue::MenuContext::command_menu;
    g.gfx.s.Choice.visible = false;
    frame::総合(g, frame::GameMode::menu);
}

}  // namespace party
