// The member picker: the party's names in window 0 (whto) or 1 (wht2), greyed where the menu that
// opened it says a member cannot be chosen, and the cursor over them.
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/party.h"

namespace party {

namespace {

constexpr int kFirstWindow = 17;  // whto; wht2 is 18

int window_index(const Game& g) {
    return kFirstWindow + (g.party.who_window == 1 ? 1 : 0);
}

dialogue::ListCursor member_list(Game& g) {
    return {.row = g.party.who_cursor,
            .rows = g.party.party_size,
            .bar = {.surface = g.gfx.s.surfaces[static_cast<std::size_t>(window_index(g))],
                    .right = 159}};
}

}  // namespace

void 誰にZ(Game& g, int 選択肢誰位置, int 選択可3) {
    PartyState& p = g.party;
    for (std::size_t m = 0; m < 4; ++m) {
        if (選択可3 == 0) {
            p.who_greyed[m] = 0;
            p.who_blocked[m] = 0;
        } else {
            p.who_blocked[m] = p.who_greyed[m];
        }
    }
    p.who_window = 選択肢誰位置 == 1 ? 1 : 0;
    platform::Surface& window = *g.gfx.s.surfaces[static_cast<std::size_t>(window_index(g))];
    window.resize(window.width(), 4 + 32 * p.party_size);
    window.visible = true;
    window.clear();
    p.who_cursor = 0;
    g.dialogue.select_context = dialogue::MenuContext::member_picker + p.who_window;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

void member_picker_list(Game& g) {
    std::string names;
    for (std::size_t m = 0; m < 4; ++m) {
        if (m > 0) names += "#";
        names += (g.party.who_greyed[m] == 1 ? "Ｃ0" : "Ｃ7") +
                 gfx::literal_text(g.party.member_name[m]);
    }
    dialogue::draw_option_rows(g, window_index(g), names);
    誰カーソル(g);
}

void 誰カーソル(Game& g) {
    dialogue::toggle_bar(g, member_list(g));
}

void 誰上(Game& g) {
    dialogue::move_cursor(g, member_list(g), -1);
}

void 誰下(Game& g) {
    dialogue::move_cursor(g, member_list(g), 1);
}

// What Enter and Shift do depends on the menu that opened the picker (pending_action): they come
// with the status screen, the item list and the techniques.
void 誰決定(Game&) {}
void 誰取消(Game&) {}

}  // namespace party
