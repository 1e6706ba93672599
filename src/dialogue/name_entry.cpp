/*
 * Runs a full-screen character grid on Buffer1 for naming the hero or typing a password. open_grid
 * resets the mode, page, cursor and field, draws the screen and switches to menu mode. After that,
 * each key handler acts according to entry_mode (0 select, 1 edit, 2 confirm): it moves the
 * cursor, turns the page or edits entry_name. The cursor is a cell inversion: 名前入力カーソル undoes the
 * old cell and inverts the new one, or only inverts the current cell while entry_first_draw is
 * set. entry_length counts UTF-8 characters and is kept in step with entry_name by every edit.
 */
#include "dialogue/name_entry.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "platform/text.h"
#include "sound/sound.h"

namespace dialogue {

namespace {

using platform::PenMode;
using platform::Surface;

// Surface number that Fprces draws text into; it is the same surface buffer() returns, so text,
// glyphs and cursor all land together.
constexpr int kBuffer = 8;  // Buffer1, which the window shows
// 22 x 10 = 220 cells a page, so page p starts at font character 220 * p.
constexpr int kPageCells = kPaletteCols * kPaletteRows;
// A font cell holding this mark counts as empty: it is not drawn and cannot be added to the name.
constexpr std::string_view kBlankCell = "＊";

// The texts of the screen: name entry, then password entry.
struct Texts {
    const char* title;
    // X of the title; the longer password title starts at 0, the name title at 16.
    int title_x;
    const char* help[3][2];  // by mode, the lines at y 96 and 128
};
constexpr Texts kNameTexts = {
    "★☆★☆★名前を入力して下さい。★☆★☆★",
    16,
    {{"カーソルキー：カーソル移動　リターン：入力", "シフト   ：確定、消去モードへ"},
     {"←  ：消去   　→：空白  ↑↓：ページ", "シフト：選択モードへ   リターン：名前決定"},
     {"この名前でいいのですか？", "シフト：いいえ   リターン：はい"}},
};
constexpr Texts kPasswordTexts = {
    "★☆★☆パスワードを入力して下さい。★☆★☆",
    0,
    {{"カーソルキー：カーソル移動　リターン：入力", "シフト   ：確定、消去モードへ"},
     {"←  ：消去   　→：空白  ↑↓：ページ", "シフト：選択モード リターン：パスワード決定"},
     {"このパスワードでいいのですか？", "シフト：いいえ   リターン：はい"}},
};

// Any context other than password_entry gets the name texts.
const Texts& texts(const Game& g) {
    return g.dialogue.select_context == MenuContext::password_entry ? kPasswordTexts : kNameTexts;
}

Surface& buffer(Game& g) {
    return g.gfx.s.Buffer1;
}

// Fills in Copy mode so black really overwrites, then leaves the surface in Mask mode whatever
// mode it had before.
void black_box(Surface& s, int x1, int y1, int x2, int y2) {
    s.pen_mode = PenMode::Copy;
    s.fill_box(x1, y1, x2, y2, platform::kBlack);
    s.pen_mode = PenMode::Mask;
}

// Cells are 32 pixels square; with the origin (16, 8) set by open_grid, cell (col 1, row 2) is at
// x 48, y 8 + 192 + 64 = 264.
int cell_x(const Game& g, int col) {
    return g.dialogue.entry_origin_x + 32 * col;
}
int cell_y(const Game& g, int row) {
    return g.dialogue.entry_origin_y + 192 + 32 * row;
}

// The character of a palette cell, or "" when the cell is past the table's end.
std::string_view palette_char(const Game& g, int page, int col, int row) {
    // Font index of the cell, worked out in long long so large pages cannot overflow; for example
    // page 1, row 2, col 3 gives 220 + 44 + 3 = 267. A negative index, such as one from a negative
    // page, also falls out as "".
    const long long t = static_cast<long long>(kPageCells) * page + kPaletteCols * row + col;
    const long long cells = static_cast<long long>(g.gfx.font_rows) * g.gfx.font_cols;
    if (t < 0 || t >= cells || t >= static_cast<long long>(g.gfx.font_chars.size())) return {};
    return g.gfx.font_chars[static_cast<std::size_t>(t)];
}

bool usable(std::string_view ch) {
    return !ch.empty() && ch != kBlankCell;
}

// Inverting the same cell twice restores it; the cursor logic depends on this.
void invert_cell(Game& g, int col, int row) {
    Surface& b = buffer(g);
    const int x = cell_x(g, col), y = cell_y(g, row);
    gfx::cursor_bar(b, x, y, x + 31, y + 31);
}

void redraw_name(Game& g) {
    // Clears the whole field first so that a shorter name leaves no old glyphs behind.
    black_box(buffer(g), 240, 48, 415, 79);
    gfx::Fprces(g, 240, 48, gfx::literal_text(g.dialogue.entry_name), kBuffer);
    gfx::画面描き換え(g);
}

// A move of the cursor to a new cell.
void move_to(Game& g, int col, int row) {
    // Only records the target; 名前入力カーソル does the inverting and commits the new position.
    g.dialogue.entry_new_col = col;
    g.dialogue.entry_new_row = row;
    名前入力カーソル(g);
}

// Wraps a step of one only: wrap(-1, 9) is 9 and wrap(10, 9) is 0.
int wrap(int v, int last) {
    return v < 0 ? last : v > last ? 0 : v;
}

void set_mode(Game& g, int mode) {
    // The help lines are redrawn at once so they always match the mode.
    g.dialogue.entry_mode = mode;
    入力モード画面(g);
}

// Blank: nothing, or nothing but spaces (half-width or full-width).
bool blank_name(std::string_view name) {
    // The empty string also counts as blank, so an empty name cannot be accepted.
    for (const std::string_view ch : platform::utf8_chars(name)) {
        if (ch != " " && ch != "　") return false;
    }
    return true;
}

}  // namespace

void 名前入力前(Game& g) {
    open_grid(g, MenuContext::name_entry, kDefaultHeroName);
}

// entry_first_draw is 1 so the first cursor drawing only highlights cell (0, 0). entry_length is
// the character count of start_text, so "オト" gives 2 and "？？？" gives 3. A start text longer than
// kNameLength would block additions until characters are deleted.
void open_grid(Game& g, int context, std::string_view start_text) {
    DialogueState& d = g.dialogue;
    g.gfx.s.Chface1.visible = false;
    g.gfx.s.msgbx.visible = false;
    buffer(g).clear();
    gfx::画面描き換え(g);
    d.entry_origin_x = 16;
    d.entry_origin_y = 8;
    d.entry_mode = 0;
    d.entry_page = 0;
    d.entry_col = d.entry_row = 0;
    d.entry_new_col = d.entry_new_row = 0;
    d.entry_first_draw = 1;
    d.entry_name = std::string(start_text);
    d.entry_length = static_cast<int>(platform::utf8_count(d.entry_name));
    d.select_context = context;
    名前入力画面(g);
    // In menu mode the router starts sending keys to this screen's handlers.
    frame::総合(g, frame::GameMode::menu);
}

void 名前入力画面(Game& g) {
    const Texts& t = texts(g);
    gfx::Fprces(g, t.title_x, 0, t.title, kBuffer);
    gfx::Fprces(g, 240, 48, gfx::literal_text(g.dialogue.entry_name), kBuffer);
    入力モード画面(g);
    名前入力用文字出力(g);
    gfx::画面描き換え(g);
}

void 入力モード画面(Game& g) {
    const Texts& t = texts(g);
    // Clamped so an out-of-range mode cannot index past help.
    const int mode = std::clamp(g.dialogue.entry_mode, 0, 2);
    black_box(buffer(g), 0, 96, 785, 159);
    gfx::Fprces(g, 0, 96, t.help[mode][0], kBuffer);
    gfx::Fprces(g, 0, 128, t.help[mode][1], kBuffer);
    gfx::画面描き換え(g);
}

void 名前入力用文字出力(Game& g) {
    DialogueState& d = g.dialogue;
    Surface& b = buffer(g);
    // Every cell is blacked out first; this also erases the old cursor inversion, and cells
    // without a usable character stay black.
    for (int i = 0; i < kPageCells; ++i) {
        const int col = i % kPaletteCols, row = i / kPaletteCols;
        const int x = cell_x(g, col), y = cell_y(g, row);
        black_box(b, x, y, x + 31, y + 31);
        const std::string_view ch = palette_char(g, d.entry_page, col, row);
        if (!usable(ch)) continue;
        // Passes the same font index palette_char computed.
        gfx::copy_glyph(g, b, x, y, ch, kPageCells * d.entry_page + kPaletteCols * row + col);
    }
    b.pen_mode = PenMode::Mask;
    // The page redraw has already wiped the old highlight, so the cursor call must only invert the
    // current cell and not undo a highlight that is gone.
    d.entry_first_draw = 1;
    名前入力カーソル(g);
    gfx::画面描き換え(g);
}

void 名前入力カーソル(Game& g) {
    DialogueState& d = g.dialogue;
    // Normally this undoes the highlight on the old cell; on a first draw it is the highlight
    // itself, and the new position is not committed.
    invert_cell(g, d.entry_col, d.entry_row);
    gfx::画面描き換え(g);
    if (d.entry_first_draw == 1) {
        d.entry_first_draw = 0;
        return;
    }
    invert_cell(g, d.entry_new_col, d.entry_new_row);
    gfx::画面描き換え(g);
    d.entry_col = d.entry_new_col;
    d.entry_row = d.entry_new_row;
}

void 名前入力上(Game& g) {
    DialogueState& d = g.dialogue;
    switch (d.entry_mode) {
        case 0:
            sound::Soundpl(g, 1);
            // In select mode the row wraps, so up from row 0 goes to row 9.
            move_to(g, d.entry_col, wrap(d.entry_row - 1, kPaletteRows - 1));
            sound::Soundpl(g, 1);
            break;
        case 1:
            sound::Soundpl(g, 1);
            // Pages wrap over 0..10, so up from page 0 goes to page 10; cells past the font's end
            // show as black.
            d.entry_page = wrap(d.entry_page - 1, kPaletteLastPage);
            sound::Soundpl(g, 1);
            名前入力用文字出力(g);
            break;
        default:
            sound::Soundpl(g, 1);
            break;
    }
}

void 名前入力下(Game& g) {
    DialogueState& d = g.dialogue;
    switch (d.entry_mode) {
        case 0:
            move_to(g, d.entry_col, wrap(d.entry_row + 1, kPaletteRows - 1));
            sound::Soundpl(g, 1);
            break;
        case 1:
            // Down from page 10 goes back to page 0.
            d.entry_page = wrap(d.entry_page + 1, kPaletteLastPage);
            sound::Soundpl(g, 1);
            名前入力用文字出力(g);
            break;
        default:
            break;
    }
}

void 名前入力左(Game& g) {
    DialogueState& d = g.dialogue;
    // Left moves the cursor in select mode and deletes in edit mode; in confirm mode it does
    // nothing.
    if (d.entry_mode == 0) {
        move_to(g, wrap(d.entry_col - 1, kPaletteCols - 1), d.entry_row);
        sound::Soundpl(g, 1);
    } else if (d.entry_mode == 1) {
        名前削除(g);
    }
}

void 名前入力右(Game& g) {
    DialogueState& d = g.dialogue;
    // Right moves in select mode and adds a space in edit mode; the sound is played here because
    // 名前空白 plays none on success.
    if (d.entry_mode == 0) {
        move_to(g, wrap(d.entry_col + 1, kPaletteCols - 1), d.entry_row);
        sound::Soundpl(g, 1);
    } else if (d.entry_mode == 1) {
        sound::Soundpl(g, 1);
        名前空白(g);
    }
}

bool 名前入力決定(Game& g) {
    DialogueState& d = g.dialogue;
    // Select mode adds the cursor's character, edit mode goes to confirm, and confirm accepts. A
    // blank name is refused with sound 2 and the screen stays in confirm mode.
    switch (d.entry_mode) {
        case 0:
            名前追加(g);
            return false;
        case 1:
            set_mode(g, 2);
            return false;
        default:
            if (blank_name(d.entry_name)) {
                sound::Soundpl(g, 2);
                return false;
            }
            sound::Soundpl(g, 0);
            frame::総合(g, frame::GameMode::idle);
            return true;
    }
}

void 名前入力取消(Game& g) {
    // Shift toggles between select and edit; from confirm it goes back to select, which is the
    // "no" answer.
    set_mode(g, g.dialogue.entry_mode == 0 ? 1 : 0);
}

void 名前追加(Game& g) {
    DialogueState& d = g.dialogue;
    // Consumes the key so it is not handled again.
    g.frame.key_code = frame::KeyCode::none;
    buffer(g).pen_mode = PenMode::Mask;
    const std::string_view ch = palette_char(g, d.entry_page, d.entry_col, d.entry_row);
    // Refused with sound 2 on an empty or blank cell, or when the name already has kNameLength (4)
    // characters.
    if (!usable(ch) || d.entry_length >= kNameLength) {
        sound::Soundpl(g, 2);
        return;
    }
    d.entry_length += 1;
    sound::Soundpl(g, 0);
    d.entry_name += ch;
    redraw_name(g);
}

void 名前削除(Game& g) {
    DialogueState& d = g.dialogue;
    g.frame.key_code = frame::KeyCode::none;
    buffer(g).pen_mode = PenMode::Mask;
    // Deleting from an empty name is refused with sound 2.
    if (d.entry_length <= 0) {
        sound::Soundpl(g, 2);
        return;
    }
    d.entry_length -= 1;
    // Keeps the first entry_length characters, not bytes: "オト" with length now 1 becomes "オ".
    d.entry_name =
        std::string(platform::utf8_prefix(d.entry_name, static_cast<std::size_t>(d.entry_length)));
    redraw_name(g);
}

void 名前空白(Game& g) {
    DialogueState& d = g.dialogue;
    g.frame.key_code = frame::KeyCode::none;
    buffer(g).pen_mode = PenMode::Mask;
    // A space counts toward the four-character limit like any other character.
    if (d.entry_length >= kNameLength) {
        sound::Soundpl(g, 2);
        return;
    }
    d.entry_length += 1;
    // A half-width space; a name made only of spaces is still refused as blank on acceptance.
    d.entry_name += " ";
    redraw_name(g);
}

}  // namespace dialogue
