// Presentation state: the surfaces, what the window shows, the text colours and the bitmap font,
// and the screen wipe.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/surfaces.h"
#include "gfx/text.h"
#include "gfx/wipe_frame.h"
#include "platform/surface.h"

namespace gfx {

struct GfxState {
    Surfaces s;
    int view_kind = 0;  // what a repaint copies to the window: 0 scenes and battle, 1 the field

    // Text.
    std::array<platform::Colour, 8> text_colours{};
    std::vector<std::string> font_chars = std::vector<std::string>(10001);  // one character a cell
    std::unordered_map<char32_t, int> font_index;  // each character's first cell
    std::unique_ptr<SystemFonts> system_fonts;     // opened when a system font is chosen
    int font_rows = 0;
    int font_cols = 0;
    int font_choice = 0;  // 0 bitmap font, 1 system Gothic, 2 system Mincho
    int font_offset_x = 0;
    int font_offset_y = 0;
    std::array<std::string, 100> text_names;  // "Ｐ"dd inserts entry dd; only 0 is ever set
    std::string quote_open;
    std::string quote_close;

    // The screen wipe.
    int effect_kind = 0;  // 0 none, 1 rectangle opens, 2 closes, 3 disc opens, 4 closes
    double effect_pos = 0;
    PendingWipe pending_wipe{s};  // a frame nobody has looked at yet
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(GfxState& s, Each&& each) {
    each("view_kind", s.view_kind);
    each("effect_kind", s.effect_kind);
    each("font_choice", s.font_choice);
    each("font_offset_x", s.font_offset_x);
    each("font_offset_y", s.font_offset_y);
    each("text_names", s.text_names);
}

}  // namespace gfx
