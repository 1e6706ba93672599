// The small choices: recovery or technique, the scene choice, buy or sell; the item lists' cursor
// bar.
#include <string>

#include "dialogue/dialogue.h"
#include "dialogue/list_cursor.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "party/party.h"
#include "scenes/scenes.h"
#include "shop/shop.h"

namespace dialogue {

namespace {

using platform::PenMode;
using platform::Surface;

constexpr int kMessageWindow = 0;
constexpr int kChoiceWindow = 19;
constexpr int kChoiceRight = 191;  // wider than the window; the bar is clipped to it
constexpr const char* kRecoveryOrTechnique = "回復#秘伝";
constexpr const char* kBuyOrSell = "買う#売る";
constexpr int kItemRows = 10;  // rows on a page of the item lists

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

// The three choices' lists.
ListCursor recovery_list(Game& g) {
    return {.row = g.dialogue.choice_row,
            .rows = 2,
            .bar = {.surface = &surface(g, kChoiceWindow), .right = kChoiceRight}};
}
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

void draw_option_rows(Game& g, int index, std::string_view options) {
    Surface& s = surface(g, index);
    s.clear();
    s.pen_mode = PenMode::Copy;
    s.fill_box(0, 0, 639, 479, platform::kBlack);
    s.pen_mode = PenMode::Mask;
    gfx::Fprces(g, 0, 0, options, index);
}

void 選択肢一覧(Game& g) {
    DialogueState& d = g.dialogue;
    switch (d.select_context) {
        case 4:
            draw_option_rows(g, kChoiceWindow, kRecoveryOrTechnique);
            選択カーソル(g);
            break;
        case 10:
            draw_option_rows(g, kMessageWindow, d.choice_text);
            選択2カーソル(g);
            break;
        case 13:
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

void 選択肢準備1(Game& g) {
    g.gfx.s.Choice.visible = true;
    g.dialogue.select_context = 4;
    party::アイテム一覧(g);
    frame::総合(g, 3);
}

void 選択決定(Game& g) {
    DialogueState& d = g.dialogue;
    g.frame.key_code = 0;
    g.gfx.s.Choice.visible = false;
    if (d.choice_row == 0) {
        // Recovery: only members with techniques who can still cast them; members 1 and 2
        // never heal.
        const party::PartyState& p = g.party;
        for (std::size_t m = 0; m < 4; ++m) {
            const bool cannot = m == 1 || m == 2 || p.magic_count[m] < 1 || p.condition[m] > 1;
            g.party.who_greyed[m] = cannot ? 1 : 0;
            g.party.who_blocked[m] = 1;
        }
        g.party.pending_action = 44;
        party::誰にZ(g, 1, 1);
    } else {
        party::秘伝選択画面セット(g);
    }
}

void 選択取り消し(Game& g) {
    g.frame.key_code = 0;
    g.dialogue.select_context = 1;
    g.gfx.s.Choice.visible = false;
    frame::総合(g, 3);
}

void 選択肢準備(Game& g, int 選択肢長さ, int 選択肢数, int 選択肢後, std::string_view 選択肢) {
    DialogueState& d = g.dialogue;
    d.choice_width = 選択肢長さ;
    d.choice_count = 選択肢数;
    d.choice_after = 選択肢後;
    d.choice_text = std::string(選択肢);
    g.gfx.s.msgbx.visible = true;
    d.select_context = 10;
    d.choice2_row = 0;
    party::アイテム一覧(g);
    frame::総合(g, 3);
}

void 選択2決定(Game& g) {
    g.frame.key_code = 0;
    g.gfx.s.msgbx.visible = false;
    if (g.dialogue.choice_after != 1) return;
    scenes::evttr(g, g.dialogue.choice2_row == 0 ? 91 : 92);
}

void 選択3決定(Game& g) {
    g.frame.key_code = 0;
    g.gfx.s.Choice.visible = false;
    if (g.dialogue.choice3_row == 0) {
        shop::店準備(g);
    } else {
        shop::売却開始(g);
    }
}

void 選択3取り消し(Game& g) {
    g.frame.key_code = 0;
    g.gfx.s.Choice.visible = false;
    shop::店を出る(g);
}

void cus(Game& g) {
    party::PartyState& p = g.party;
    Surface& list = surface(g, 14 + (p.item_list_mode == 1 ? 1 : 0));
    show_cursor(g, {.row = p.item_row,
                    .rows = kItemRows,
                    .bar = {.surface = &list, .right = 32 * (p.item_list_width - 1) - 1},
                    .on_row = party::選択アイテム表示});
}

}  // namespace dialogue
