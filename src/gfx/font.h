// The bitmap font's character table and the text colours.
#pragma once

#include <string>
#include <string_view>

class Game;

namespace gfx {

// Fills the text colour table.
void fill_text_colours(Game& g);

// Reads the character table "font\word_t." into font_chars, font_rows and font_cols. A missing
// or malformed table stops the game with a message naming the file and the fault.
void read_font_table(Game& g);

// Parses the text of a character table; on a fault, returns false and says why in error.
bool parse_font_table(std::string_view text, Game& g, std::string& error);

}  // namespace gfx
