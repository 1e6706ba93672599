// The member picker: the party's names in window 0 (whto) or 1 (wht2), greyed where the menu that
// opened it says a member cannot be chosen, and the cursor over them.
#include <algorithm>
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/master_tables.h"
#include "party/menu_rules.h"
#include "party/party.h"
#include "party/recovery.h"
#include "sound/sound.h"

namespace party {

namespace {

constexpr int kFirstWindow = 17;  // whto; wht2 is 18
constexpr int kRefused = 2;

// Window 17 unless who_window is exactly 1, which gives 18.
int window_index(const Game& g) {
    return kFirstWindow + (g.party.who_window == 1 ? 1 : 0);
}

// The cursor's row count is party_size, so it moves only over members in the party, while
// member_picker_list builds names for all four slots.
dialogue::ListCursor member_list(Game& g) {
    return {.row = g.party.who_cursor,
            .rows = g.party.party_size,
            .bar = {.surface = g.gfx.s.surfaces[static_cast<std::size_t>(window_index(g))],
                    .right = 159}};
}

}  // namespace

// With 選択可3 zero, every grey and block mark is cleared and anyone may be chosen. Otherwise the
// grey marks already set become the blocks 誰決定 checks. The window is sized to 4 pixels plus 32 per
// member, 132 for a party of four. The context is then set to member_picker plus who_window, and
// the picker is drawn through アイテム一覧 with that context.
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

// Rows are joined with "#" for draw_option_rows, and each starts with a colour code: Ｃ0 for a
// greyed member, Ｃ7 otherwise.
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

// Enter: a blocked member is refused; otherwise what the menu that opened the picker asked for
// (pending_action, cleared first) is done for that member.
void 誰決定(Game& g) {
    PartyState& p = g.party;
    // who_cursor is clamped to 0..3 before it indexes who_blocked.
    const int m = std::clamp(p.who_cursor, 0, kMembers - 1);
    if (p.who_blocked[static_cast<std::size_t>(m)] == 1) {
        sound::Soundpl(g, kRefused);
        return;
    }
    const int code = p.pending_action;
    p.pending_action = PendingAction::none;
    if (code == PendingAction::status) {
        show_status(g);
        g.gfx.view_kind = 0;
        frame::総合(g, frame::GameMode::key_wait);
        g.frame.after_key_action = frame::AfterKey::menu_to_field;
        return;
    }
    // Codes 3..15 are item ids 1..13 plus 2, so code - 2 gives back the item; code 5 uses item 3
    // on member m.
    if (code >= PendingAction::first_item && code <= PendingAction::last_item) {
        use_item_on_field(g, code - 2, m);
        マップ移動時アイテム画面へ戻る(g);
        return;
    }
    // The member goes to the equip calls 1-based (m + 1), along with the piece's table index.
    if (const PieceRef piece = piece_for_pending(code); piece.piece != Piece::none) {
        switch (piece.piece) {
            case Piece::weapon:
                武器装備(g, m + 1, piece.index);
                break;
            case Piece::armour:
                防具装備(g, m + 1, piece.index);
                break;
            default:
                アクセサリー装備(g, m + 1, piece.index);
                break;
        }
        return;
    }
    // caster is stored 1-based, and the caster's technique list opens next.
    if (code == PendingAction::cast_recovery) {
        p.caster = m + 1;
        魔法選択画面準備2(g);
        return;
    }
    if (const int kind = recovery_kind_for_pending(code); kind != 0) {
        マップ上味方回復選択対象(g, kind, m + 1);
        マップ移動時回復魔法使用後(g);
    }
}

// Shift: back one step to the menu that opened the picker.
void 誰取消(Game& g) {
    PartyState& p = g.party;
    // Each branch goes back to the menu that set the code. Status returns to the command menu, and
    // cast_recovery returns to the choice list at row 0. A recovery code takes the after-cast
    // step. Any other non-zero code, an item or a piece, returns to the item list with
    // item_decided reset. With nothing pending, nothing happens.
    const int code = p.pending_action;
    p.pending_action = PendingAction::none;
    if (code == PendingAction::status) {
        g.gfx.s.wht2.visible = false;
        g.dialogue.select_context = dialogue::MenuContext::command_menu;
    } else if (code == PendingAction::cast_recovery) {
        g.gfx.s.wht2.visible = false;
        g.dialogue.choice_row = 0;
        選択肢準備1(g);
    } else if (recovery_kind_for_pending(code) != 0) {
        マップ移動時回復魔法使用後(g);
    } else if (code != PendingAction::none) {
        p.item_decided = 0;
        マップ移動時アイテム画面へ戻る(g);
    }
}

}  // namespace party
