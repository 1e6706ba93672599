// The password entry: the gate's word is typed on the name entry's grid.
#include <string>

#include "dialogue/name_entry.h"
#include "extras/extras.h"
#include "frame/game.h"
#include "frame/tick.h"

namespace extras {

namespace {
constexpr std::string_view kPasswordStart = "？？？";
}  // namespace

void パスワード準備(Game& g, std::string_view 正解パスワード) {
    g.extras.password_answer = std::string(正解パスワード);
    dialogue::open_grid(g, dialogue::MenuContext::password_entry, kPasswordStart);
}

void パスワード入力決定(Game& g) {
    // The name entry's own decision adds a character, confirms, or (with a word that is not
    // blank) accepts it and leaves selection mode.
    if (!dialogue::名前入力決定(g)) return;
    g.extras.password_ok = g.dialogue.entry_name == g.extras.password_answer ? 1 : 0;
    frame::evttr(g, kPasswordResultScene);
}

}  // namespace extras
