/*
 * A ListCursor refers to its menu's own row and page, so each move writes straight into that
 * menu's state. The bar inverts, so a move toggles it off the old row before the row changes and
 * on again after. Turning a page changes only the page number.
 */
#include "dialogue/list_cursor.h"

#include "frame/game.h"
#include "gfx/surfaces.h"
#include "sound/sound.h"

namespace dialogue {

namespace {

constexpr int kRowHeight = 32;
constexpr int kMoveSound = 1;
constexpr int kRefuseSound = 2;

void refuse_at_end(Game& g, const ListCursor& c) {
    if (c.at_end == AtEnd::buzz) sound::Soundpl(g, kRefuseSound);
}

}  // namespace

// Example: row 2 on page 1 of an 8-row page gives entry 10.
int list_entry(const ListCursor& c) {
    return c.row + c.rows * (c.page != nullptr ? *c.page : 0);
}

// A row panel takes precedence over the surface, and with neither set nothing is drawn. On a
// surface, row 3 spans y 96..127 at the default height.
void toggle_bar(Game& g, const ListCursor& c) {
    const ListBar& b = c.bar;
    if (b.row_panel != nullptr) {
        gfx::cursor_bar(b.row_panel(g, c.row), 0, 0, b.right, b.height - 1);
    } else if (b.surface != nullptr) {
        const int top = kRowHeight * c.row;
        gfx::cursor_bar(*b.surface, 0, top, b.right, top + b.height - 1);
    }
}

void show_cursor(Game& g, const ListCursor& c) {
    toggle_bar(g, c);
    if (c.on_row != nullptr) c.on_row(g);
}

bool move_cursor(Game& g, const ListCursor& c, int step) {
    const int next = c.row + step;
    // A step of 0 counts as a refusal too.
    if (step == 0 || next < 0 || next > c.rows - 1) {
        refuse_at_end(g, c);
        return false;
    }
    sound::Soundpl(g, kMoveSound);
    toggle_bar(g, c);
    c.row = next;
    show_cursor(g, c);
    return true;
}

bool turn_page(Game& g, const ListCursor& c, int step) {
    if (c.page == nullptr) {
        refuse_at_end(g, c);
        return false;
    }
    const int next = *c.page + step;
    if (step == 0 || next < 0 || next > c.pages - 1) {
        refuse_at_end(g, c);
        return false;
    }
    sound::Soundpl(g, kMoveSound);
    *c.page = next;
    return true;
}

}  // namespace dialogue
