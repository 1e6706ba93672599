// The small choices: recovery or technique, the scene choice, buy or sell; the member picker's
// window; the item lists' cursor bar.
#include <string>

#include "battle/battle.h"
#include "dialogue/dialogue.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "party/party.h"
#include "scenes/scenes.h"
#include "shop/shop.h"
#include "sound/sound.h"

namespace dialogue {

namespace {

using platform::PenMode;
using platform::Surface;

constexpr int kMessageWindow = 0;
constexpr int kChoiceWindow = 19;
constexpr int kChoiceRight = 191;  // wider than the window; the bar is clipped to it
constexpr const char* kRecoveryOrTechnique = "回復#秘伝";
constexpr const char* kBuyOrSell = "買う#売る";

Surface& surface(Game& g, int index) {
    return *g.gfx.s.surfaces[static_cast<std::size_t>(index)];
}

// The cursor bar: an inverted row; drawing it again removes it.
void bar(Surface& s, int row, int right) {
    gfx::cursor_bar(s, 0, 32 * row, right, 32 * row + 31);
}

// A choice's list: the options one per row, then the bar at the cursor row.
void draw_options(Game& g, int index, std::string_view options) {
    Surface& s = surface(g, index);
    s.clear();
    s.pen_mode = PenMode::Copy;
    s.fill_box(0, 0, 639, 479, platform::kBlack);
    s.pen_mode = PenMode::Mask;
    gfx::Fprces(g, 0, 0, options, index);
}

// Moves a choice's cursor one row, between 0 and last; nothing at either end.
void move(Game& g, int& row, int step, int last, void (*cursor)(Game&)) {
    const int next = row + step;
    if (next < 0 || next > last) return;
    sound::Soundpl(g, 1);
    cursor(g);
    row = next;
    cursor(g);
}

void draw_member_picker(Game& g) {
    const int index = 17 + (g.battle.who_window == 1 ? 1 : 0);
    std::string names;
    for (std::size_t m = 0; m < 4; ++m) {
        if (m > 0) names += "#";
        names += (g.dialogue.who_greyed[m] == 1 ? "Ｃ0" : "Ｃ7") +
                 gfx::literal_text(g.party.member_name[m]);
    }
    draw_options(g, index, names);
    battle::誰カーソル(g);
}

}  // namespace

void 選択肢一覧(Game& g) {
    DialogueState& d = g.dialogue;
    switch (d.select_context) {
        case 4:
            draw_options(g, kChoiceWindow, kRecoveryOrTechnique);
            選択カーソル(g);
            break;
        case 8:
        case 9:
            draw_member_picker(g);
            break;
        case 10:
            draw_options(g, kMessageWindow, d.choice_text);
            選択2カーソル(g);
            break;
        case 13:
            draw_options(g, kChoiceWindow, kBuyOrSell);
            選択3カーソル(g);
            break;
        default:
            break;
    }
}

void 選択カーソル(Game& g) {
    bar(surface(g, kChoiceWindow), g.dialogue.choice_row, kChoiceRight);
}
void 選択3カーソル(Game& g) {
    bar(surface(g, kChoiceWindow), g.dialogue.choice3_row, kChoiceRight);
}
void 選択2カーソル(Game& g) {
    bar(surface(g, kMessageWindow), g.dialogue.choice2_row, 32 * g.dialogue.choice_width);
}

void 選択上(Game& g) {
    move(g, g.dialogue.choice_row, -1, 1, 選択カーソル);
}
void 選択下(Game& g) {
    move(g, g.dialogue.choice_row, 1, 1, 選択カーソル);
}
void 選択2上(Game& g) {
    move(g, g.dialogue.choice2_row, -1, g.dialogue.choice_count - 1, 選択2カーソル);
}
void 選択2下(Game& g) {
    move(g, g.dialogue.choice2_row, 1, g.dialogue.choice_count - 1, 選択2カーソル);
}
void 選択3上(Game& g) {
    move(g, g.dialogue.choice3_row, -1, 1, 選択3カーソル);
}
void 選択3下(Game& g) {
    move(g, g.dialogue.choice3_row, 1, 1, 選択3カーソル);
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
            d.who_greyed[m] = cannot ? 1 : 0;
            d.who_blocked[m] = 1;
        }
        g.party.pending_action = 44;
        誰にZ(g, 1, 1);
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

void 誰にZ(Game& g, int 選択肢誰位置, int 選択可3) {
    DialogueState& d = g.dialogue;
    for (std::size_t m = 0; m < 4; ++m) {
        if (選択可3 == 0) {
            d.who_greyed[m] = 0;
            d.who_blocked[m] = 0;
        } else {
            d.who_blocked[m] = d.who_greyed[m];
        }
    }
    const int w = 選択肢誰位置 == 1 ? 1 : 0;
    g.battle.who_window = w;
    Surface& window = surface(g, 17 + w);
    window.resize(window.width(), 4 + 32 * g.party.party_size);
    window.visible = true;
    window.clear();
    g.battle.who_cursor = 0;
    d.select_context = 8 + w;
    party::アイテム一覧(g);
    frame::総合(g, 3);
}

void cus(Game& g) {
    const party::PartyState& p = g.party;
    Surface& list = surface(g, 14 + (p.item_list_mode == 1 ? 1 : 0));
    bar(list, p.item_row, 32 * (p.item_list_width - 1) - 1);
    party::選択アイテム表示(g);
}

}  // namespace dialogue
