// Digits, the miss mark, the target cursor, the command buttons and the status-line labels.
#include <array>

#include "art/art.h"
#include "art/drawing.h"

namespace art {

namespace {

constexpr Colour kMarkInk = rgb(8, 8, 16);  // outline of marks drawn over the battle picture

// Paints the '#' cells of a grid with a top-to-bottom gradient.
void paint_gradient(Canvas& c, const kit::PixelGrid& g, int x, int y, Colour top, Colour bottom) {
    for (int j = 0; j < g.height; ++j) {
        const Colour col =
            kit::mix(top, bottom, g.height > 1 ? static_cast<double>(j) / (g.height - 1) : 0.0);
        for (int i = 0; i < g.width; ++i)
            if (g.role(i, j) == '#') c.plot(x + i, y + j, col);
    }
}

struct DigitColours {
    const char* name;
    Colour top, bottom;
};

Canvas digit_strip(const Sources& src, Colour top, Colour bottom) {
    Canvas strip(80, 16);  // ten 8 x 16 digits at half size
    for (int d = 0; d < 10; ++d) {
        Canvas cell(8, 16);
        paint_gradient(cell, src.grid("digit" + std::to_string(d)), 1, 2, top, bottom);
        cell.outline(kMarkInk, true);
        strip.paste(cell, 8 * d, 0);
    }
    return strip.scaled(2);
}

Canvas button(const Sources& src, const std::string& icon, const std::string& label, Colour face) {
    Canvas b(32, 16);
    const kit::Ramp r = kit::ramp(face);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) b.plot(x, y, kit::mix(r[3], r[1], y / 15.0));
    b.frame(0, 0, 32, 16, r[0]);
    for (int x = 1; x < 31; ++x) b.plot(x, 1, r[4]);
    for (int y = 1; y < 15; ++y) b.plot(1, y, r[4]);
    for (int x = 1; x < 31; ++x) b.plot(x, 14, r[0]);
    for (int y = 1; y < 15; ++y) b.plot(30, y, r[0]);
    Canvas icon_c = kit::render(src.grid(icon), {});
    b.paste(icon_c, 2, 2);
    Canvas big = b.scaled(2);
    // The label in the pixel font's own 16-dot size, with a drop shadow.
    draw_text(big, src.fonts(), label, 31, 9, 16, r[0]);
    draw_text(big, src.fonts(), label, 30, 8, 16, rgb(255, 255, 240));
    return big;
}

}  // namespace

void draw_ui(const Sources& src, Output& out) {
    // Digit sheets: the mask is shared, so every kind has the same shapes.
    const std::array<DigitColours, 3> kinds = {{
        {"charact\\magic\\wnumber.", rgb(255, 255, 255), rgb(176, 184, 216)},  // damage
        {"charact\\magic\\gnumber.", rgb(192, 255, 160), rgb(40, 184, 72)},    // recovery
        {"charact\\magic\\cnumber.", rgb(208, 255, 255), rgb(56, 184, 232)},   // status lines
    }};
    for (const auto& k : kinds) out.add(k.name, digit_strip(src, k.top, k.bottom).image());
    out.add("charact\\magic\\numbert.", digit_strip(src, kinds[0].top, kinds[0].bottom).mask());

    // The miss mark, 64 x 32.
    {
        Canvas c(32, 16);
        paint_gradient(c, src.grid("miss"), 3, 2, rgb(255, 248, 168), rgb(240, 112, 40));
        c.outline(kMarkInk, true);
        out.add_pair("charact\\magic\\miss.", "charact\\magic\\missm.", c.scaled(2));
    }
    // The target cursor, 32 x 32.
    {
        Canvas c =
            kit::render(src.grid("cursor"), {{'C', rgb(64, 112, 232)}, {'c', rgb(32, 56, 152)}});
        out.add_pair("charact\\magic\\curssol.", "charact\\magic\\curssolm.", c.scaled(2));
    }
    // Command buttons at source x 0 attack, 64 item, 128 magic, 192 escape.
    {
        const Colour face = rgb(56, 72, 168);
        std::vector<platform::Image> parts = {button(src, "icon_attack", "攻撃", face).image(),
                                              button(src, "icon_item", "道具", face).image(),
                                              button(src, "icon_magic", "魔法", face).image(),
                                              button(src, "icon_escape", "逃走", face).image()};
        out.add("charact\\magic\\command.", kit::hstack(parts));
    }
    // Status-line labels: "HP" (32 x 32) and the slash between current and maximum (16 x 32).
    {
        Canvas c(16, 16);
        paint_gradient(c, src.grid("hp"), 1, 2, rgb(255, 232, 120), rgb(232, 128, 32));
        c.outline(kMarkInk, true);
        out.add("charact\\magic\\hp.", c.scaled(2).image());
        Canvas s(8, 16);
        paint_gradient(s, src.grid("slash"), 1, 2, rgb(208, 255, 255), rgb(56, 184, 232));
        s.outline(kMarkInk, true);
        out.add("charact\\magic\\per.", s.scaled(2).image());
    }
}

}  // namespace art
