// The bonus mode: ten icons a page on two pages, each a short extra scene of its own; the
// message window describes the icon under the cursor.
#include <array>
#include <string>

#include "extras/extras.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "sound/sound.h"

namespace extras {

namespace {

using platform::Surface;

// Surface number Fprces writes the description into.
constexpr int kMessageWindow = 0;  // msgbx
// Menu music, restarted every time the icon menu is prepared.
constexpr std::string_view kMenuMusic = "midi\\extra.";

// Returned for any page or icon out of range, and chosen with the refusal sound.
constexpr BonusIcon kEmpty = {BonusKind::empty, 0, "工事中"};

// The layout, by page and icon.
constexpr std::array<std::array<BonusIcon, kBonusIcons>, kBonusPages> kLayout = {{
    {{
        {BonusKind::face, 11, "ボンゴ弁護士の法廷　第１話「フルーツ盗難事件」"},
        {BonusKind::face, 12, "ボンゴ弁護士の法廷　第２話「サインねだり迷惑事件」"},
        {BonusKind::face, 13, "ボンゴ弁護士の法廷　第３話「塗りつぶし事件」"},
        {BonusKind::face, 14, "ボンゴ弁護士の法廷　第４話「長話ねむり事件」"},
        {BonusKind::book, 5, "なんでも相談室　その５「サルさん」"},
        {BonusKind::book, 10, "なんでも相談室　その１０「雪男さん」"},
        {BonusKind::book, 7, "なんでも相談室　その７「従業員さん」"},
        {BonusKind::book, 8, "なんでも相談室　その８「タコさん」"},
        {BonusKind::book, 9, "なんでも相談室　その９「見張りの子分さん」"},
        {BonusKind::next_page, 0, "次ページへ進む"},
    }},
    {{
        {BonusKind::previous_page, 0, "前ページへ進む"},
        {BonusKind::book, 1, "なんでも相談室　その１「スライム赤さん」"},
        {BonusKind::book, 2, "なんでも相談室　その２「ゴブリンＧさん」"},
        {BonusKind::book, 3, "なんでも相談室　その３「浮遊クラゲさん」"},
        {BonusKind::book, 4, "なんでも相談室　その４「メタルスライムさん」"},
        {BonusKind::book, 6, "なんでも相談室　その６「炎竜フォルテさん」"},
        {BonusKind::book, 16, "なんでも相談室　その１１「アッチェラレンデンさん」"},
        {BonusKind::book, 17, "なんでも相談室　その１２「ゲンパチさん」"},
        {BonusKind::book, 18, "なんでも相談室　その１３「ダル・セーニョさん」"},
        {BonusKind::diary, 15, "タイチとミヨの交換日記　その１"},
    }},
}};

// File name suffix appended to the party's face_folder; any kind not listed, including empty, uses
// "empty.".
std::string icon_picture(BonusKind kind) {
    switch (kind) {
        case BonusKind::previous_page:
            return "top.";
        case BonusKind::next_page:
            return "bottom.";
        case BonusKind::book:
            return "book.";
        case BonusKind::face:
            return "face4.";
        case BonusKind::diary:
            return "diary.";
        default:
            return "empty.";
    }
}

// Icons are numbered row by row: row 1, col 2 is icon 7.
int icon_index(const ExtrasState& e) {
    return e.bonus_col + 5 * e.bonus_row;
}

// Panel i shows icon i of the current page.
Surface& icon_panel(Game& g, int icon) {
    return *g.gfx.s.icons[static_cast<std::size_t>(icon)];
}

// The highlight: the whole picture of the icon, inverted. Drawn twice it goes away.
void toggle_highlight(Game& g) {
    // Inverts the whole 128 x 128 panel of the icon under the cursor.
    gfx::cursor_bar(icon_panel(g, icon_index(g.extras)), 0, 0, 127, 127);
}

void describe(Game& g) {
    Surface& m = g.gfx.s.msgbx;
    // Cleared first so a shorter description leaves nothing of the previous one.
    m.clear();
    const BonusIcon& icon = bonus_icon(g.extras.bonus_page, icon_index(g.extras));
    gfx::Fprces(g, 0, 0, gfx::literal_text(icon.text), kMessageWindow);
}

void show_icons(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    // Reloads all ten pictures for the current page, then describes and highlights the cursor's
    // icon.
    for (int i = 0; i < kBonusIcons; ++i) {
        Surface& panel = icon_panel(g, i);
        gfx::load_picture(
            g, panel, g.party.face_folder + icon_picture(bonus_icon(g.extras.bonus_page, i).kind));
        panel.visible = true;
    }
    s.msgbx.visible = true;
    describe(g);
    toggle_highlight(g);
}

// A move of the cursor inside the grid; at its edge nothing happens.
void move(Game& g, int d_row, int d_col) {
    // The grid is 2 rows by 5 columns with no wrap; at an edge there is no sound and no redraw.
    ExtrasState& e = g.extras;
    const int row = e.bonus_row + d_row, col = e.bonus_col + d_col;
    if (row < 0 || row > 1 || col < 0 || col > 4) return;
    sound::Soundpl(g, 1);
    // Removes the highlight before the cursor changes and adds it on the new icon after.
    toggle_highlight(g);
    e.bonus_row = row;
    e.bonus_col = col;
    toggle_highlight(g);
    describe(g);
}

// Page turns place the cursor on the opposite arrow. Next page goes to (0, 0), page 1's
// previous-page icon, and previous page goes to row 1, col 4, icon 9, page 0's next-page icon.
void go_to_page(Game& g, int page, int row, int col) {
    ExtrasState& e = g.extras;
    sound::Soundpl(g, 0);
    e.bonus_page = page;
    e.bonus_row = row;
    e.bonus_col = col;
    show_icons(g);
}

}  // namespace

const BonusIcon& bonus_icon(int page, int icon) {
    // Out-of-range requests get kEmpty instead of indexing the layout.
    if (page < 0 || page >= kBonusPages || icon < 0 || icon >= kBonusIcons) return kEmpty;
    return kLayout[static_cast<std::size_t>(page)][static_cast<std::size_t>(icon)];
}

void おまけモード開始(Game& g) {
    // Leaves menu mode before the icons are prepared and menu mode is entered again.
    frame::総合(g, frame::GameMode::idle);
    おまけアイコン準備(g, 0);
}

void おまけアイコン準備(Game& g, int keep) {
    ExtrasState& e = g.extras;
    sound::midistop(g);
    sound::Midiplay(g, kMenuMusic, 1);
    // Any non-zero keep leaves page, row and col as they were.
    if (keep == 0) {
        e.bonus_page = 0;
        e.bonus_row = 0;
        e.bonus_col = 0;
    }
    g.dialogue.select_context = dialogue::MenuContext::bonus_mode;
    show_icons(g);
    frame::総合(g, frame::GameMode::menu);
}

void おまけアイコン消去(Game& g) {
    for (int i = 0; i < kBonusIcons; ++i) {
        Surface& panel = icon_panel(g, i);
        panel.clear();
        panel.visible = false;
    }
    g.gfx.s.msgbx.visible = false;
}

void おまけ上(Game& g) {
    move(g, -1, 0);
}
void おまけ下(Game& g) {
    move(g, 1, 0);
}
void おまけ左(Game& g) {
    move(g, 0, -1);
}
void おまけ右(Game& g) {
    move(g, 0, 1);
}

void おまけ決定(Game& g) {
    ExtrasState& e = g.extras;
    g.frame.key_code = frame::KeyCode::none;
    g.gfx.s.Choice.visible = false;
    const int icon = icon_index(e);
    const BonusIcon& chosen = bonus_icon(e.bonus_page, icon);
    // Set for every choice; empty and page icons store 0.
    e.bonus_choice = chosen.content;
    if (chosen.kind == BonusKind::empty) {
        sound::Soundpl(g, 2);
    } else if (chosen.kind == BonusKind::next_page) {
        go_to_page(g, e.bonus_page + 1, 0, 0);
    } else if (chosen.kind == BonusKind::previous_page) {
        go_to_page(g, e.bonus_page - 1, 1, 4);
    } else {
        // Content icons close the menu and start scene 105, which runs the scene for the
        // bonus_choice stored above.
        おまけアイコン消去(g);
        frame::総合(g, frame::GameMode::idle);
        frame::evttr(g, kBonusBranchScene);
    }
}

// Cancel stops the music and goes back to the title's file list in menu mode.
void おまけ取り消し(Game& g) {
    おまけアイコン消去(g);
    g.gfx.s.msgbx.clear();
    frame::総合(g, frame::GameMode::idle);
    sound::midistop(g);
    g.dialogue.select_context = dialogue::MenuContext::title_files;
    frame::アイテム一覧(g);
    frame::総合(g, frame::GameMode::menu);
}

}  // namespace extras
