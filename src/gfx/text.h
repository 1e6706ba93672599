// The text renderer: strings in 32 x 32 cells with inline codes for colour, new lines, sounds and
// voices, drawn from the bitmap font or from a system font.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

class Game;

namespace platform {
class Surface;
}

namespace gfx {

// Draws 入力文字 into surfaces[フォントプレイス] with its first cell's corner at (フォントX,
// フォントy).
void Fprces(Game& g, int フォントX, int フォントy, std::string_view 入力文字, int フォントプレイス);
// The same into any surface.
void draw_text(Game& g, platform::Surface& target, int x0, int y0, std::string_view text);

// The cell of a character in the bitmap font's table, or -1 when the table lacks it.
int font_cell(const Game& g, std::string_view ch);
// Copies the white-on-black glyph of table cell k (character ch) to (x, y) of target, from the
// bitmap font or the chosen system font.
void copy_glyph(Game& g, platform::Surface& target, int x, int y, std::string_view ch, int k);

// A copy of the text with every "Ｐ"dd replaced by text_names[dd], drawn as typed (literal_text).
std::string キャラクター名変換(const Game& g, std::string_view 変換対象文字);

// Text that the renderer draws exactly as it stands: every character that would otherwise be a
// code ("Ｃ", "Ｓ", "Ｖ", "Ｑ" in either case, "#") is marked to be drawn as a glyph. Names the
// player types go through this wherever they are drawn.
std::string literal_text(std::string_view text);
// The mark literal_text puts before such a character; it takes no cell.
inline constexpr std::string_view kLiteralMark = "";

// The value that a run of characters begins with (its leading half-width digits; 0 when none).
int leading_number(std::string_view chars);

// The font file the desktop's font configuration (fontconfig) offers for the Gothic (face 0) or
// Mincho (face 1) system font: the best match that covers Japanese text, or "" when none does.
std::string system_font_file(int face);

// The system fonts that replace the bitmap font at the player's choice, opened when first needed.
class SystemFonts {
  public:
    // The faces the font configuration offers.
    SystemFonts();
    // The given files for the Gothic and Mincho faces ("" or a file that cannot be opened: the
    // other face's font, or none).
    explicit SystemFonts(const std::array<std::string, 2>& files);
    ~SystemFonts();
    SystemFonts(const SystemFonts&) = delete;
    SystemFonts& operator=(const SystemFonts&) = delete;
    // Draws ch white on black into the 32 x 32 cell surface (Gothic for choice 1, else Mincho).
    // False, with the cell untouched, when no system font has the character: the caller then
    // draws the bitmap font's glyph, so text never goes invisible.
    bool render(platform::Surface& cell, int choice, std::string_view ch);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gfx
