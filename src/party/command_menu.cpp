// The field command menu: six entries on the command window, a highlighted row, and what each
// entry opens.
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/menu_rules.h"
#include "party/party.h"

namespace party {

namespace {

// Each '#' starts a new line in Fprces, so entry n lands in row n. That order must match the
// kItems..kSave indices below and the row the cursor highlights.
constexpr const char* kEntries = "アイテム#魔法#貴重品#ステータス#保存#読み込み";
constexpr int kCommandWindow = 10;
constexpr int kEntryCount = 6;
constexpr int kItems = 0;
constexpr int kMagic = 1;
constexpr int kValuables = 2;
constexpr int kStatus = 3;
constexpr int kSave = 4;

dialogue::ListCursor command_list(Game& g) {
    return {.row = g.party.command_cursor,
            .rows = kEntryCount,
            .bar = {.surface = &g.gfx.s.Cmw, .right = 319}};
}

}  // namespace

void コマンド一覧(Game& g) {
    platform::Surface& w = g.gfx.s.Cmw;
    w.clear();
    gfx::Fprces(g, 0, 0, kEntries, kCommandWindow);
    dialogue::show_cursor(g, command_list(g));
}

void コマンドカーソル上(Game& g) {
    dialogue::move_cursor(g, command_list(g), -1);
}
void コマンドカーソル下(Game& g) {
    dialogue::move_cursor(g, command_list(g), 1);
}

void コマンド取消(Game& g) {
    g.gfx.s.Cmw.visible = false;
    frame::総合(g, frame::GameMode::field);
}

// The mode goes to idle before dispatch, so each entry's opener sets the next mode itself.
void コマンド決定(Game& g) {
    PartyState& p = g.party;
    frame::総合(g, frame::GameMode::idle);
    switch (p.command_cursor) {
        case kItems:
            アイテム選択準備(g);
            break;
        case kMagic:
            g.dialogue.choice_row = 0;
            選択肢準備1(g);
            break;
        case kValuables:
            // Once the key wait after the valuables list ends, control returns to the command
            // menu.
            g.frame.after_key_action = frame::AfterKey::command_menu;
            show_valuables(g);
            frame::総合(g, frame::GameMode::key_wait);
            break;
        case kStatus:
            p.pending_action = PendingAction::status;
            誰にZ(g, 1, 0);
            break;
        // Entry 4 opens the save list. Entry 5, and any other cursor value, opens the load list.
        default:
            g.gfx.s.Cmw.visible = false;
            g.dialogue.select_context = p.command_cursor == kSave
                                            ? dialogue::MenuContext::save_files
                                            : dialogue::MenuContext::load_files;
            frame::アイテム一覧(g);
            frame::総合(g, frame::GameMode::menu);
            break;
    }
}

}  // namespace party
