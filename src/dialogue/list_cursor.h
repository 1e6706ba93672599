// The one cursor of every vertical list: the small choices, the command menu, the settings, the
// file screen and the member picker today, and every list still to come (items, techniques,
// equipment, shop goods, targets, the jukebox).
//
// A menu keeps its cursor's row (and page) in its own state, under the names the rest of the game
// and the driver use, and describes its list once as a ListCursor over them: how many rows a page
// has and how many pages there are, where the highlight bar is drawn, and what a key towards an
// end does. The procedures below then behave the same in every list: sound 1 on every move, the
// bar removed from the old row and drawn on the new one, and a stop (silent, or the refusal
// buzz) at the first and last row and page.
//
// A menu's list, described once and used by its keys:
//
//   dialogue::ListCursor goods_list(Game& g) {
//       return {.row = g.shop.shop_cursor,
//               .rows = shop_count(g),
//               .bar = {.surface = &g.gfx.s.Items, .right = 415},
//               .on_row = show_price};
//   }
//   void 店下(Game& g) { dialogue::move_cursor(g, goods_list(g), 1); }
#pragma once

#include <cstdint>

class Game;

namespace platform {
class Surface;
}

namespace dialogue {

// What a key towards an end of the list does there.
enum class AtEnd : std::uint8_t {
    stop,  // nothing at all, not even a sound
    buzz,  // the refusal sound 2, and the cursor stays
};

// Where a list's highlight bar is drawn: a box from x 0 to `right` (included), `height` pixels
// high, drawn with the invert pen, so drawing it twice removes it.
struct ListBar {
    // The surface holding the rows, 32 pixels apart from y 0.
    platform::Surface* surface = nullptr;
    int right = 0;
    int height = 32;
    // For lists whose rows are panels of their own (the file screen): the panel of a row. The
    // bar is then drawn at the top of that panel and `surface` is not used.
    platform::Surface& (*row_panel)(Game&, int row) = nullptr;
};

// A vertical list over its menu's cursor state.
struct ListCursor {
    int& row;  // the cursor's row on the page, 0 .. rows - 1
    int rows;  // rows on one page (the whole list when it has no pages)
    ListBar bar;
    AtEnd at_end = AtEnd::stop;
    // A list longer than a page: its page, 0 .. pages - 1 (nullptr: one page).
    int* page = nullptr;
    int pages = 1;
    // What the menu shows for the row under the cursor (a price, a picture, a description); runs
    // each time the bar has been drawn on a row.
    void (*on_row)(Game&) = nullptr;
};

// The entry under the cursor, counted over all pages: row + rows × page.
int list_entry(const ListCursor& c);

// Draws the bar on the cursor's row (or removes it, when it is already there).
void toggle_bar(Game& g, const ListCursor& c);

// Shows the cursor on a freshly drawn list: the bar on its row, then the row's own display.
void show_cursor(Game& g, const ListCursor& c);

// Moves the cursor `step` rows (-1 up, 1 down) within the page: sound 1, the bar taken off the
// old row and shown on the new one. Past the first or last row the list does what `at_end` says
// and the cursor stays. True when the cursor moved.
bool move_cursor(Game& g, const ListCursor& c, int step);

// Turns `step` pages (-1 back, 1 forward); the row stays. Sound 1 and true when the page changed:
// the menu then draws the new page (and shows the cursor on it). Past the first or last page the
// list does what `at_end` says.
bool turn_page(Game& g, const ListCursor& c, int step);

}  // namespace dialogue
