// The field command menu: six entries on the command window, a highlighted row, and what each
// entry opens.
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "party/party.h"
#include "sound/sound.h"

namespace party {

namespace {

constexpr const char* kEntries = "アイテム#魔法#貴重品#ステータス#保存#読み込み";
constexpr int kCommandWindow = 10;
constexpr int kLastRow = 5;
constexpr int kSave = 4;
constexpr int kLoad = 5;

// Drawing the highlight of a row twice removes it.
void highlight(Game& g, int row) {
    gfx::cursor_bar(g.gfx.s.Cmw, 0, 32 * row, 319, 32 * row + 31);
}

void move_cursor(Game& g, int step) {
    int& row = g.party.command_cursor;
    if ((step < 0 && row == 0) || (step > 0 && row == kLastRow)) return;
    sound::Soundpl(g, 1);
    highlight(g, row);
    row += step;
    highlight(g, row);
}

}  // namespace

void コマンド一覧(Game& g) {
    platform::Surface& w = g.gfx.s.Cmw;
    w.clear();
    gfx::Fprces(g, 0, 0, kEntries, kCommandWindow);
    highlight(g, g.party.command_cursor);
}

void コマンドカーソル上(Game& g) {
    move_cursor(g, -1);
}
void コマンドカーソル下(Game& g) {
    move_cursor(g, 1);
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
