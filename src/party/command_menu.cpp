// The field command menu: six entries on the command window, a highlighted row, and what each
// entry opens.
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/text.h"
#include "party/party.h"
#include "sound/sound.h"

namespace party {

namespace {

constexpr const char* kEntries = "アイテム#魔法#貴重品#ステータス#保存#読み込み";
constexpr int kCommandWindow = 10;
constexpr int kEntryCount = 6;
constexpr int kSave = 4;
constexpr int kLoad = 5;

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

void コマンド決定(Game& g) {
    const int row = g.party.command_cursor;
    if (row != kSave && row != kLoad) {
        // The item, magic, valuables and status screens come with the party's menus; until
        // then their entries answer with the refusal sound and the menu stays open.
        sound::Soundpl(g, 2);
        return;
    }
    frame::総合(g, frame::GameMode::idle);
    g.gfx.s.Cmw.visible = false;
    g.dialogue.select_context =
        row == kSave ? dialogue::MenuContext::save_files : dialogue::MenuContext::load_files;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

}  // namespace party
