// The small choices: recovery or technique, the scene choice, buy or sell: their lists and
// cursors. What deciding the first and the last does belongs to the command menu and the shop.
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"

namespace dialogue {

namespace {

using platform::PenMode;
using platform::Surface;

// kChoiceRight is used by the recovery-or-technique and buy-or-sell lists, whose bar shares the
// choice window; the scene choice instead sizes its bar from choice_width.
constexpr int kMessageWindow = 0;
constexpr int kChoiceWindow = 19;
constexpr int kChoiceRight = 191;  // wider than the window; the bar is clipped to it
constexpr const char* kRecoveryOrTechnique = "回復#秘伝";
constexpr const char* kBuyOrSell = "買う#売る";

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

// The three choices' lists.
ListCursor recovery_list(Game& g) {
    return {.row = g.dialogue.choice_row,
            .rows = 2,
            .bar = {.surface = &surface(g, kChoiceWindow), .right = kChoiceRight}};
}
// The bar's right edge is 32 pixels per cell of choice_width: a width of 5 gives a bar over x
// 0..160 on the message window, with one row per option.
ListCursor scene_choice_list(Game& g) {
    DialogueState& d = g.dialogue;
    return {.row = d.choice2_row,
            .rows = d.choice_count,
            .bar = {.surface = &surface(g, kMessageWindow), .right = 32 * d.choice_width}};
}
ListCursor buy_or_sell_list(Game& g) {
    return {.row = g.dialogue.choice3_row,
            .rows = 2,
            .bar = {.surface = &surface(g, kChoiceWindow), .right = kChoiceRight}};
}

}  // namespace

// The black fill is drawn with the copy pen before the pen turns to mask, so the options are drawn
// over a cleared black page.
void draw_option_rows(Game& g, int index, std::string_view options) {
    Surface& s = surface(g, index);
    s.clear();
    s.pen_mode = PenMode::Copy;
    s.fill_box(0, 0, 639, 479, platform::kBlack);
    s.pen_mode = PenMode::Mask;
    gfx::Fprces(g, 0, 0, options, index);
}

// The rows are redrawn first and the bar is then toggled onto the remembered row; because the bar
// inverts, this relies on the fresh rows holding no bar. Any other context draws nothing here.
void 選択肢一覧(Game& g) {
    DialogueState& d = g.dialogue;
    switch (d.select_context) {
        case MenuContext::recovery_or_technique:
            draw_option_rows(g, kChoiceWindow, kRecoveryOrTechnique);
            選択カーソル(g);
            break;
        case MenuContext::scene_choice:
            draw_option_rows(g, kMessageWindow, d.choice_text);
            選択2カーソル(g);
            break;
        case MenuContext::buy_or_sell:
            draw_option_rows(g, kChoiceWindow, kBuyOrSell);
            選択3カーソル(g);
            break;
        default:
            break;
    }
}

void 選択カーソル(Game& g) {
    toggle_bar(g, recovery_list(g));
}
void 選択3カーソル(Game& g) {
    toggle_bar(g, buy_or_sell_list(g));
}
void 選択2カーソル(Game& g) {
    toggle_bar(g, scene_choice_list(g));
}

void 選択上(Game& g) {
    move_cursor(g, recovery_list(g), -1);
}
void 選択下(Game& g) {
    move_cursor(g, recovery_list(g), 1);
}
void 選択2上(Game& g) {
    move_cursor(g, scene_choice_list(g), -1);
}
void 選択2下(Game& g) {
    move_cursor(g, scene_choice_list(g), 1);
}
void 選択3上(Game& g) {
    move_cursor(g, buy_or_sell_list(g), -1);
}
void 選択3下(Game& g) {
    move_cursor(g, buy_or_sell_list(g), 1);
}

// The context is set and the row is reset to the first option before the list call and the
// menu-mode frame, so both run with context 10 and row 0.
void 選択肢準備(Game& g, int 選択肢長さ, int 選択肢数, int 選択肢後, std::string_view 選択肢) {
    DialogueState& d = g.dialogue;
    d.choice_width = 選択肢長さ;
    d.choice_count = 選択肢数;
    d.choice_after = 選択肢後;
    d.choice_text = std::string(選択肢);
    g.gfx.s.msgbx.visible = true;
    d.select_context = MenuContext::scene_choice;
    d.choice2_row = 0;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

// The key is cleared and the window hidden whatever choice_after holds. Only choice_after 1 goes
// on, to scene 91 for the first option (row 0) and to 92 for any other row.
void 選択2決定(Game& g) {
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.msgbx.visible = false;
    if (g.dialogue.choice_after != 1) return;
    frame::evttr(g, g.dialogue.choice2_row == 0 ? 91 : 92);
}

}  // namespace dialogue
