// Item pictures (128 x 128), item icons (32 x 32) and the valuables icons (64 x 64). One
// drawing per item family, laid out on a 64 x 64 design grid and rendered at the picture's
// half size (64) and at the icon's half size (16), so icon and picture always agree.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "art/art.h"
#include "art/drawing.h"

namespace art {

namespace {

// True at the picture's size, false at the icon's: small details are left out of icons.
bool big(const Pen& p) {
    // Pens made in render_item get size / 64: 1.0 for the 64-pixel picture pass and 0.25 for the
    // 16-pixel icon pass. The 0.9 cut sits between the two.
    return p.s >= 0.9;
}

// One entry of items/items.def: its id, the family word that picks a drawing in families(), and
// the remaining settings by key. colour and number return the caller's default for a missing key,
// so each drawing supplies its own defaults.
struct Item {
    int id = 0;
    std::string family;
    std::map<std::string, std::string> kv;
    Colour colour(const std::string& k, Colour def) const { return colour_setting(kv, k, def); }
    std::string text(const std::string& k) const { return text_setting(kv, k); }
    // Returns def when the key is absent or std::stod throws. std::stod reads a leading numeric
    // prefix, so "1.5x" gives 1.5 while "big" gives def.
    double number(const std::string& k, double def) const {
        auto it = kv.find(k);
        if (it == kv.end()) return def;
        try {
            return std::stod(it->second);
        } catch (...) {
            return def;
        }
    }
};

// A glint: a small white cross (only at picture size).
void glint(const Pen& p, double x, double y) {
    if (!big(p)) return;
    p.line(x - 3, y, x + 3, y, 1, rgb(255, 255, 255));
    p.line(x, y - 3, x, y + 3, 1, rgb(255, 255, 255));
}

using Draw = std::function<void(const Pen&, const Item&, const Sources&)>;

// Text is written straight onto the Pen's canvas in 16-pixel type. Icons and empty labels skip it.
// x and y are design-grid positions turned into whole pixels through the Pen.
void label(const Pen& p, const Sources& src, const std::string& text, double x, double y,
           Colour col) {
    if (!big(p) || text.empty()) return;
    draw_text(p.c, src.fonts(), text, static_cast<int>(p.px(x)), static_cast<int>(p.px(y)), 16,
              col);
}

// Painted back to front: the shaded body, two side strips in other ramp shades, then the lid over
// the body's top, and the paper label last, each call covering the earlier ones.
void d_jar(const Pen& p, const Item& it, const Sources& src) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(88, 192, 96)));
    p.ball(32, 44, 18, 14, r);
    p.box(14, 26, 36, 18, r[2]);
    p.box(14, 26, 6, 18, r[3]);
    p.box(44, 26, 6, 18, r[1]);
    const kit::Ramp lid = kit::ramp(rgb(184, 128, 72));
    p.box(12, 16, 40, 11, lid[2]);
    p.box(12, 16, 40, 3, lid[3]);
    p.box(22, 32, 20, 18, rgb(248, 244, 224));
    // The text colour is looked up with fallback 0, not the green used for the body, so an item
    // without a colour key gets the ramp of 0 for its label.
    label(p, src, it.text("label"), 24, 33, kit::ramp(it.colour("colour", 0))[0]);
}

void d_flask(const Pen& p, const Item& it, const Sources& src) {
    // The bulb's radius scales with size, and its centre sits at 58 - r, so its bottom stays on
    // row 58. With size 1, r = 17, the neck starts at 58 - 34 - 12 = 12 and the cork at 4. With
    // size 0.8, r = 13.6 and the cork starts at 10.8. Above about 1.12 the cork starts above row
    // 0.
    const double k = it.number("size", 1.0);
    const Colour liquid = it.colour("colour", rgb(112, 184, 255));
    const double r = 17 * k;
    p.ell(32, 58 - r, r, r, rgb(208, 232, 248));
    p.ball(32, 58 - r + 3, r - 2, r - 5, kit::ramp(liquid));
    p.box(27, 58 - 2 * r - 12, 10, 16, rgb(208, 232, 248));
    p.box(25, 58 - 2 * r - 20, 14, 9, rgb(168, 112, 64));
    p.line(23, 58 - r - 6, 20, 58 - r + 4, 2.5, rgb(255, 255, 255));
    glint(p, 44, 58 - r - 4);
    label(p, src, it.text("label"), 26, 58 - r - 4, rgb(255, 255, 255));
}

// All thick strokes: the glass tube, the shorter liquid inside it, the stopper, and a leaf with a
// vein. The label key is not read.
void d_vial(const Pen& p, const Item& it, const Sources&) {
    const Colour col = it.colour("colour", rgb(96, 208, 112));
    p.line(18, 50, 44, 16, 12, rgb(216, 236, 248));
    p.line(20, 48, 34, 29, 9, col);
    p.line(41, 13, 48, 18, 8, rgb(168, 112, 64));
    p.poly({{40, 44}, {56, 36}, {52, 52}}, rgb(72, 176, 80));
    p.line(42, 44, 54, 40, 1.5, rgb(40, 112, 48));
}

void d_pills(const Pen& p, const Item& it, const Sources&) {
    const Colour col = it.colour("colour", rgb(240, 208, 64));
    p.box(14, 22, 24, 34, rgb(232, 232, 240));
    p.box(12, 14, 28, 10, rgb(216, 72, 64));
    p.box(16, 30, 20, 14, col);
    // The capsule is one stroke in the item colour whose upper end, from x = 45, is then painted
    // over in white, leaving two colours.
    p.line(36, 48, 54, 38, 10, col);
    p.line(45, 43, 54, 38, 10, rgb(232, 232, 240));
}

void d_juice(const Pen& p, const Item& it, const Sources&) {
    const Colour col = it.colour("colour", rgb(248, 160, 48));
    // Glass first, then the liquid as a smaller trapezoid three units in from the glass sides and
    // bottom and ten below its rim, then a straw and a two-tone disc over the rim.
    p.poly({{14, 16}, {50, 16}, {44, 58}, {20, 58}}, rgb(216, 236, 248));
    p.poly({{17, 26}, {47, 26}, {43.5, 55}, {20.5, 55}}, col);
    p.line(38, 30, 48, 4, 3.5, rgb(232, 72, 96));
    p.ell(48, 18, 9, 9, rgb(248, 216, 64));
    p.ell(48, 18, 6, 6, rgb(255, 240, 160));
    glint(p, 22, 32);
}

void d_nail(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(240, 200, 64)));
    // A thick r[2] stroke with a thin r[4] stroke one unit up and left as its highlight, a point
    // at the lower end and an r[3] bar across the upper end.
    p.line(14, 52, 44, 18, 7, r[2]);
    p.line(13, 50, 42, 17, 2, r[4]);
    p.poly({{10, 58}, {12, 50}, {17, 54}}, r[1]);
    p.line(36, 10, 54, 26, 8, r[3]);
    glint(p, 48, 14);
}

// The red cross is two boxes, 10 x 24 and 24 x 10, both centred on (32, 38).
void d_kit(const Pen& p, const Item& it, const Sources&) {
    p.box(20, 12, 24, 8, rgb(120, 120, 136));
    p.box(8, 18, 48, 38, it.colour("colour", rgb(240, 240, 240)));
    p.box(8, 18, 48, 6, rgb(255, 255, 255));
    p.box(27, 26, 10, 24, rgb(216, 48, 56));
    p.box(20, 33, 24, 10, rgb(216, 48, 56));
}

void d_phoenix(const Pen& p, const Item& it, const Sources&) {
    const Colour col = it.colour("colour", rgb(240, 80, 64));
    // The wings mirror each other about x = 32 (22 and 42, 4 and 60), keeping the figure
    // symmetric.
    p.poly({{22, 34}, {4, 18}, {10, 36}, {2, 40}, {20, 46}}, rgb(248, 200, 96));
    p.poly({{42, 34}, {60, 18}, {54, 36}, {62, 40}, {44, 46}}, rgb(248, 200, 96));
    p.ball(32, 42, 13, 14, kit::ramp(col));
    p.box(28, 16, 8, 14, rgb(216, 232, 248));
    p.box(26, 10, 12, 7, rgb(248, 208, 72));
    glint(p, 27, 36);
}

void d_elixir(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(248, 208, 96)));
    p.poly({{32, 6}, {40, 14}, {36, 22}, {28, 22}, {24, 14}}, rgb(216, 64, 96));
    p.box(28, 20, 8, 8, r[1]);
    // The hexagon body in r[2], then its left part repainted in r[3] for shading, then a band
    // across it.
    p.poly({{18, 30}, {46, 30}, {52, 44}, {46, 58}, {18, 58}, {12, 44}}, r[2]);
    p.poly({{18, 30}, {26, 30}, {22, 58}, {18, 58}, {12, 44}}, r[3]);
    p.box(20, 40, 24, 6, rgb(216, 64, 96));
    glint(p, 40, 36);
}

void d_tape(const Pen& p, const Item& it, const Sources&) {
    // The wings mirror about x = 32 and reach the grid's edges at x = 0 and x = 64. The colour key
    // only tints the light panel behind the two reels.
    p.poly({{12, 22}, {0, 8}, {4, 24}, {0, 30}, {12, 32}}, rgb(248, 248, 255));
    p.poly({{52, 22}, {64, 8}, {60, 24}, {64, 30}, {52, 32}}, rgb(248, 248, 255));
    p.box(10, 18, 44, 30, rgb(64, 64, 80));
    p.box(14, 21, 36, 14, it.colour("colour", rgb(248, 240, 224)));
    p.ell(24, 28, 4, 4, rgb(40, 40, 48));
    p.ell(40, 28, 4, 4, rgb(40, 40, 48));
    p.box(22, 38, 20, 8, rgb(96, 96, 112));
    p.ell(32, 12, 8, 2.5, rgb(248, 216, 96));
}

// Besides items of this family, draw_items renders this drawing for the empty pouch in icon slot
// 0.
void d_bag(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(200, 144, 80)));
    p.ball(32, 40, 22, 19, r);
    p.poly({{22, 22}, {42, 22}, {38, 12}, {26, 12}}, r[2]);
    p.line(22, 20, 42, 20, 3, rgb(216, 64, 56));
    p.ell(24, 10, 5, 3, r[3]);
    p.ell(40, 10, 5, 3, r[3]);
    p.ell(32, 42, 6, 6, rgb(248, 208, 64));
    p.ell(32, 42, 3, 3, rgb(216, 160, 40));
}

// Draws a shaded stroke from base (x0, y0) to tip (x1, y1), with a highlight one unit up-left that
// is at least 1 wide. With guard set, it adds a cross-guard 18 units long along the normal through
// the base, a grip 10 units back along the blade's line, and a pommel 12 units back. gem 0 gives a
// gold pommel. Base and tip must differ when guard is set, since len divides.
void blade(const Pen& p, Colour col, double x0, double y0, double x1, double y1, double w,
           Colour gem, bool guard) {
    const kit::Ramp r = kit::ramp(col);
    p.line(x0, y0, x1, y1, w, r[2]);
    p.line(x0 - 1, y0 - 1, x1 - 1, y1 - 1, std::max(1.0, w / 3), r[4]);
    if (guard) {
        // For d_sword, (20, 44) to (56, 8) gives dx = 36, dy = -36, len ≈ 50.9, direction (0.707,
        // -0.707) and normal (0.707, 0.707). The guard runs from about (26.4, 50.4) to (13.6,
        // 37.6), and the pommel sits near (11.5, 52.5).
        const double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
        const double nx = -dy / len, ny = dx / len;
        p.line(x0 + nx * 9, y0 + ny * 9, x0 - nx * 9, y0 - ny * 9, 4, rgb(216, 176, 64));
        p.line(x0 - dx / len * 10, y0 - dy / len * 10, x0, y0, 5, rgb(120, 72, 40));
        p.ell(x0 - dx / len * 12, y0 - dy / len * 12, 3.5, 3.5, gem ? gem : rgb(216, 176, 64));
    }
}

void d_knife(const Pen& p, const Item& it, const Sources&) {
    // The handle is drawn here as two strokes because blade is called without a guard and so draws
    // no grip.
    p.line(12, 52, 28, 36, 7, rgb(200, 72, 200));
    p.line(14, 54, 30, 38, 2, rgb(240, 160, 240));
    blade(p, it.colour("colour", rgb(208, 208, 224)), 30, 34, 50, 14, 6, 0, false);
}
void d_katana(const Pen& p, const Item& it, const Sources&) {
    p.line(8, 58, 18, 46, 6, rgb(56, 40, 72));
    p.ell(20, 44, 5, 5, rgb(216, 176, 64));
    blade(p, it.colour("colour", rgb(232, 236, 248)), 22, 42, 58, 8, 4, 0, false);
}
void d_sword(const Pen& p, const Item& it, const Sources&) {
    // The gem key falls back to 0, which blade draws as a gold pommel.
    blade(p, it.colour("colour", rgb(208, 216, 232)), 20, 44, 56, 8, 7, it.colour("gem", 0), true);
    glint(p, 50, 16);
}
void d_dagger(const Pen& p, const Item& it, const Sources&) {
    // The same guarded blade as the sword, but shorter, 10 wide and with no glint.
    blade(p, it.colour("colour", rgb(208, 216, 232)), 24, 40, 48, 16, 10, it.colour("gem", 0),
          true);
}
void d_knuckle(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(192, 200, 216)));
    p.box(8, 26, 48, 14, r[2]);
    p.box(8, 26, 48, 4, r[4]);
    // Four rings at x = 14, 26, 38 and 50, each a filled disc with a dark centre.
    for (int k = 0; k < 4; ++k) {
        p.ell(14 + k * 12, 26, 5, 5, r[3]);
        p.ell(14 + k * 12, 26, 2.5, 2.5, rgb(40, 40, 56));
    }
    p.poly({{12, 40}, {52, 40}, {44, 54}, {20, 54}}, r[1]);
}
void d_cane(const Pen& p, const Item& it, const Sources& src) {
    p.line(12, 58, 44, 18, 5, rgb(120, 72, 40));
    p.line(11, 56, 42, 17, 1.5, rgb(176, 120, 72));
    p.ball(48, 13, 9, 9, kit::ramp(it.colour("colour", rgb(232, 64, 64))));
    p.line(38, 22, 44, 28, 3, rgb(232, 200, 72));
    glint(p, 45, 9);
    (void)src;
}
void d_suit(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(72, 120, 200)));
    // A ten-point outline symmetric about x = 32 (20 and 44, 6 and 58, 12 and 52).
    p.poly({{20, 8},
            {44, 8},
            {58, 18},
            {52, 30},
            {46, 26},
            {46, 58},
            {18, 58},
            {18, 26},
            {12, 30},
            {6, 18}},
           r[2]);
    p.poly({{26, 8}, {38, 8}, {32, 18}}, rgb(248, 240, 224));
    // A seam down the middle from the collar's point at (32, 18), then a band across at y = 40.
    p.line(32, 18, 32, 58, 2, r[0]);
    p.box(18, 40, 28, 4, r[1]);
}
void d_armour(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(160, 168, 184)));
    p.ell(14, 18, 10, 8, r[3]);
    p.ell(50, 18, 10, 8, r[1]);
    p.poly({{16, 14}, {48, 14}, {46, 44}, {32, 58}, {18, 44}}, r[2]);
    p.poly({{16, 14}, {30, 14}, {30, 56}, {18, 44}}, r[3]);
    p.line(32, 16, 32, 54, 1.5, r[0]);
    const Colour gem = it.colour("gem", 0);
    // A gem that comes back as 0, the fallback, draws nothing. Only an item that sets the key gets
    // the stud.
    if (gem) p.ell(32, 30, 4, 4, gem);
    glint(p, 22, 22);
}
void d_protector(const Pen& p, const Item& it, const Sources& src) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(104, 160, 192)));
    // The shield outline, then its left half repainted in r[3], then an inset r[1] panel that the
    // label sits on.
    p.poly({{12, 10}, {52, 10}, {56, 36}, {32, 58}, {8, 36}}, r[2]);
    p.poly({{12, 10}, {32, 10}, {32, 58}, {8, 36}}, r[3]);
    p.poly({{18, 16}, {46, 16}, {48, 34}, {32, 50}, {16, 34}}, r[1]);
    label(p, src, it.text("label"), 25, 24, rgb(255, 255, 255));
}
void d_notes(const Pen& p, const Item& it, const Sources& src) {
    // Draws a suit from a temporary Item with a fixed colour, so this family's own colour key is
    // ignored. The notes are then drawn over it.
    d_suit(p, Item{0, "", {{"colour", "f0f0f0"}}}, src);
    const Colour n = rgb(56, 56, 120);
    for (int k = 0; k < 3; ++k) {
        // Three notes at x = 22, 31 and 40, the middle one 8 units lower (y = 34, 42, 34). Each
        // has an oval head at y + 8 and a stem from its right side up to y - 2.
        const double x = 22 + k * 9, y = 34 + (k % 2) * 8;
        p.ell(x, y + 8, 3, 2.2, n);
        p.line(x + 2.5, y + 8, x + 2.5, y - 2, 1.2, n);
    }
    (void)it;
}
void d_mantle(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(56, 72, 168)));
    p.poly({{22, 8}, {42, 8}, {58, 58}, {6, 58}}, r[2]);
    p.poly({{22, 8}, {32, 8}, {22, 58}, {6, 58}}, r[3]);
    p.poly({{44, 20}, {58, 58}, {48, 58}}, r[1]);
    p.box(20, 6, 24, 5, rgb(216, 176, 64));
    // Only the exact text "1" turns the stars on. x = 18 + (11k mod 30) gives 18, 29, 40 and 21
    // for k = 0..3, while y steps 24, 32, 40, 48, scattering four crosses down the shape.
    if (it.text("stars") == "1")
        for (int k = 0; k < 4; ++k) {
            const double x = 18 + (k * 11) % 30, y = 24 + k * 8;
            p.line(x - 2, y, x + 2, y, 1.2, rgb(248, 232, 120));
            p.line(x, y - 2, x, y + 2, 1.2, rgb(248, 232, 120));
        }
    // Also only for "1". Each glint returns early in icons, so the shine shows only in the
    // picture.
    if (it.text("shine") == "1") {
        glint(p, 20, 30);
        glint(p, 40, 44);
        glint(p, 30, 20);
    }
}
void d_plush(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(200, 144, 96)));
    // The two small discs come first so the head ball covers their lower parts. Then come the
    // body, the head, a lighter disc with three dark dots, and a red stroke at y = 34.
    p.ell(18, 12, 6, 6, r[2]);
    p.ell(46, 12, 6, 6, r[2]);
    p.ball(32, 44, 16, 15, r);
    p.ball(32, 22, 14, 12, r);
    p.ell(32, 26, 5, 4, r[4]);
    p.ell(26, 20, 1.8, 1.8, rgb(32, 24, 40));
    p.ell(38, 20, 1.8, 1.8, rgb(32, 24, 40));
    p.ell(32, 25, 1.8, 1.3, rgb(32, 24, 40));
    p.line(22, 34, 42, 34, 2.5, rgb(216, 64, 80));
}
void d_scarf(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(96, 192, 96)));
    p.line(10, 24, 54, 24, 12, r[2]);
    p.line(10, 20, 54, 20, 3, r[3]);
    p.line(40, 26, 46, 58, 10, r[2]);
    p.line(30, 26, 26, 56, 10, r[1]);
    // Three fringe threads 2.5 units apart under each hanging end, at x = 42..47 and 22..27.
    for (int k = 0; k < 3; ++k) {
        p.line(42 + k * 2.5, 54, 42 + k * 2.5, 62, 1.2, r[1]);
        p.line(22 + k * 2.5, 53, 22 + k * 2.5, 61, 1.2, r[0]);
    }
    p.line(10, 27, 54, 27, 1.2, rgb(248, 248, 248));
}
void d_headphones(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(64, 72, 88)));
    // The band is a chain of radius-3 dots along an ellipse centred at (32, 36). sin is negative
    // between π and 2π, so y stays above 36 and reaches (32, 12) at 1.5π. Stepping 0.05 from 1.05π
    // gives about 57 dots, the first near (11.3, 32.3), just above the left cup.
    for (double a = kPi * 1.05; a <= kPi * 1.95; a += 0.05) {
        const double x = 32 + std::cos(a) * 21, y = 36 + std::sin(a) * 24;
        p.ell(x, y, 3, 3, r[2]);
    }
    p.ball(12, 40, 8, 12, r);
    p.ball(52, 40, 8, 12, r);
    p.ell(12, 40, 3, 6, rgb(216, 64, 64));
    p.ell(52, 40, 3, 6, rgb(216, 64, 64));
}
// The label is the fixed text "S", not the item's label key, and like every label it appears only
// in the picture.
void d_device(const Pen& p, const Item& it, const Sources& src) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(112, 160, 208)));
    p.box(10, 14, 44, 40, r[2]);
    p.box(10, 14, 44, 5, r[4]);
    p.box(16, 22, 22, 14, rgb(24, 40, 40));
    p.line(18, 30, 24, 26, 1.5, rgb(96, 232, 128));
    p.line(24, 26, 30, 32, 1.5, rgb(96, 232, 128));
    p.ell(46, 26, 4, 4, rgb(232, 64, 64));
    p.ell(46, 40, 4, 4, rgb(248, 216, 64));
    p.line(32, 14, 32, 4, 2, r[1]);
    p.ell(32, 4, 2.5, 2.5, rgb(232, 64, 64));
    label(p, src, "S", 20, 36, rgb(255, 255, 255));
}
void d_boots(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(176, 184, 200)));
    // Two boot shapes, each with a shade strip. The second one, drawn last in r[1], overlaps the
    // first one's toe.
    p.poly({{14, 10}, {30, 10}, {30, 44}, {44, 46}, {46, 56}, {10, 56}, {12, 40}}, r[2]);
    p.poly({{14, 10}, {20, 10}, {18, 56}, {10, 56}, {12, 40}}, r[3]);
    p.box(12, 20, 20, 4, r[1]);
    p.box(10, 54, 36, 4, r[0]);
    p.poly({{34, 14}, {50, 14}, {50, 46}, {60, 48}, {60, 56}, {34, 56}}, r[1]);
}
void d_statue(const Pen& p, const Item& it, const Sources&) {
    const kit::Ramp r = kit::ramp(it.colour("colour", rgb(160, 168, 192)));
    p.box(16, 50, 32, 8, r[1]);
    p.poly({{24, 22}, {40, 22}, {44, 50}, {20, 50}}, r[2]);
    // Plinth, body and head, then two wing triangles mirrored about x = 32.
    p.ball(32, 16, 7, 7, r);
    p.poly({{18, 26}, {8, 14}, {12, 28}}, r[3]);
    p.poly({{46, 26}, {56, 14}, {52, 28}}, r[3]);
    glint(p, 44, 8);
}

// Built on the first call and shared afterwards. Its keys are the only family words load_items
// accepts, and render_item looks drawings up here with at, which throws for a key not listed.
const std::map<std::string, Draw>& families() {
    static const std::map<std::string, Draw> t = {
        {"jar", d_jar},
        {"flask", d_flask},
        {"vial", d_vial},
        {"pills", d_pills},
        {"juice", d_juice},
        {"nail", d_nail},
        {"kit", d_kit},
        {"phoenix", d_phoenix},
        {"elixir", d_elixir},
        {"tape", d_tape},
        {"bag", d_bag},
        {"knife", d_knife},
        {"katana", d_katana},
        {"sword", d_sword},
        {"dagger", d_dagger},
        {"knuckle", d_knuckle},
        {"cane", d_cane},
        {"suit", d_suit},
        {"armour", d_armour},
        {"protector", d_protector},
        {"notes", d_notes},
        {"mantle", d_mantle},
        {"plush", d_plush},
        {"scarf", d_scarf},
        {"headphones", d_headphones},
        {"device", d_device},
        {"boots", d_boots},
        {"statue", d_statue},
    };
    return t;
}

std::vector<Item> load_items(const Sources& src) {
    std::vector<Item> items;
    // Each parsed line needs at least an id and a family. Words from index 2 on go to
    // add_key_values. Every error names items/items.def and the line number.
    for (const DefLine& d : parse_def(src.read("items/items.def"))) {
        const std::string where = "items/items.def:" + std::to_string(d.line);
        if (d.words.size() < 2) throw std::runtime_error(where + ": expected id family");
        Item it;
        it.id = number_word(d.words[0], where + ": bad id");
        it.family = d.words[1];
        // Unknown families are rejected here, so the later lookups in render_item find every
        // loaded family.
        if (!families().count(it.family))
            throw std::runtime_error(where + ": no family " + it.family);
        add_key_values(d, 2, where, it.kv);
        // Ids must run in order without gaps: the nth accepted line needs id n. A file whose
        // second line has id 3 fails, since items.size() + 1 is 2 there. This runs after the key
        // values are read, so their errors come first.
        if (it.id != static_cast<int>(items.size()) + 1)
            throw std::runtime_error(where + ": item ids must run 1, 2, 3 ...");
        items.push_back(std::move(it));
    }
    return items;
}

Canvas render_item(const Item& it, const Sources& src, int size) {
    // size is 64 for the picture pass and 16 for the icon pass. Dividing by 64 maps the 64-unit
    // design grid onto the canvas. The kInk outline is added after the drawing.
    Canvas c(size, size);
    families().at(it.family)(Pen{c, size / 64.0}, it, src);
    c.outline(kInk);
    return c;
}

// The picture's backdrop: a dithered pool of light behind the item.
Canvas backdrop() {
    Canvas b(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // d is the pixel centre's distance from (32, 34) divided by 30, so it is 0 at the
            // centre and 1 at radius 30. level falls from 16 to 0 over that span: a pixel 15 away
            // has d = 0.5 and level 8. kit::bayer decides each pixel from its level, and every
            // pixel at d >= 1 gets the base colour.
            const double d = std::hypot(x + 0.5 - 32, y + 0.5 - 34) / 30.0;
            const int level = static_cast<int>((1.0 - d) * 16);
            const Colour base = rgb(16, 20, 48), lit = rgb(48, 56, 104);
            b.plot(x, y, d < 1.0 && kit::bayer(x, y, level) ? lit : base);
        }
    b.frame(0, 0, 64, 64, rgb(96, 104, 160));
    return b;
}

// ---- valuables -------------------------------------------------------------------------------

Canvas slot_tile() {
    // The empty slot every valuables icon is laid on, later doubled to fill a 64 x 64 tile.
    Canvas c(32, 32);
    c.fill(rgb(24, 28, 56));
    c.frame(1, 1, 30, 30, rgb(72, 80, 136));
    c.frame(2, 2, 28, 28, rgb(40, 44, 88));
    return c;
}

Canvas chip() {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(rgb(216, 56, 64));
    c.shaded_ellipse(18, 20, 10, 8, r);
    c.ellipse(18, 19, 6, 4.5, rgb(248, 240, 224));
    c.ellipse(18, 19, 3.5, 2.5, r[2]);
    // Six dots at 60-degree steps around an ellipse with radii 8.5 and 6.8 about (18, 20), cut to
    // whole pixels. k = 0 lands at (26, 20) and k = 3 at (9, 20).
    for (int k = 0; k < 6; ++k) {
        const double a = k * kPi / 3;
        c.plot(static_cast<int>(18 + std::cos(a) * 8.5), static_cast<int>(20 + std::sin(a) * 6.8),
               rgb(248, 240, 224));
    }
    return c;
}

Canvas fruit(bool second) {
    Canvas c(32, 32);
    c.shaded_ellipse(16, 18, 9, 9, kit::ramp(second ? rgb(176, 112, 200) : rgb(232, 120, 56)));
    c.thick_line(16, 9, 18, 5, 1.5, rgb(112, 72, 40));
    c.polygon({{18, 7}, {25, 4}, {22, 9}}, rgb(72, 168, 72));
    if (second) {
        c.plot(12, 14, rgb(255, 255, 255));
        c.plot(22, 22, rgb(255, 255, 255));
    }
    return c;
}

Canvas key_item(bool second) {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(second ? rgb(248, 208, 72) : rgb(176, 168, 160));
    c.ellipse(11, 12, 5.5, 5.5, r[2]);
    c.ellipse(11, 12, 2.5, 2.5, rgb(0, 0, 0));
    // Clears each pixel in the 5 x 5 box whose centre lies within 2.5 of (11, 12), opening the
    // ring's middle after the black disc was painted. Centres in the box run 9.5 to 13.5, so no
    // such pixel lies outside it.
    for (int y = 10; y <= 14; ++y)
        for (int x = 9; x <= 13; ++x)
            if (std::hypot(x + 0.5 - 11, y + 0.5 - 12) < 2.5) c.erase(x, y);
    c.thick_line(15, 15, 26, 26, 2.5, r[2]);
    c.thick_line(22, 22, 25, 19, 2, r[2]);
    c.thick_line(25, 25, 28, 22, 2, r[2]);
    c.plot(9, 8, r[4]);
    return c;
}

Canvas gem_item(bool second) {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(second ? rgb(96, 232, 200) : rgb(72, 120, 232));
    c.polygon({{16, 5}, {26, 13}, {16, 28}, {6, 13}}, r[2]);
    c.polygon({{16, 5}, {16, 28}, {6, 13}}, r[3]);
    c.polygon({{10, 13}, {22, 13}, {16, 8}}, r[4]);
    if (second) {
        c.plot(5, 5, rgb(255, 255, 255));
        c.plot(27, 24, rgb(255, 255, 255));
    }
    return c;
}

Canvas letter_item(bool second) {
    Canvas c(32, 32);
    c.rect(5, 9, 22, 15, rgb(240, 232, 208));
    if (second) {
        c.polygon({{5, 9}, {16, 2}, {27, 9}}, rgb(224, 216, 192));
        c.rect(9, 6, 14, 8, rgb(255, 255, 248));
        for (int k = 0; k < 3; ++k) c.rect(11, 8 + k * 2, 10, 1, rgb(120, 120, 160));
    } else {
        c.line(5, 9, 16, 17, rgb(176, 168, 144));
        c.line(27, 9, 16, 17, rgb(176, 168, 144));
        c.ellipse(16, 17, 2.2, 2.2, rgb(200, 48, 56));
    }
    return c;
}

Canvas plate(const Sources& src, const std::string& glyph, bool second) {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(second ? rgb(232, 200, 96) : rgb(168, 160, 176));
    c.rect(4, 3, 24, 26, r[2]);
    c.frame(4, 3, 24, 26, r[1]);
    c.rect(5, 4, 22, 1, r[4]);
    // Unlike the other valuables, the plate is enlarged here and returned at 64 x 64, so the glyph
    // is written at that size, 32 pixels at (16, 16). draw_items pastes it without scaling.
    Canvas big = c.scaled(2);
    draw_text(big, src.fonts(), glyph, 16, 16, 32, r[0]);
    return big;
}

Canvas picture_icon(int n, bool used) {
    Canvas c(32, 32);
    c.rect(3, 5, 26, 22, rgb(184, 136, 56));
    c.frame(3, 5, 26, 22, rgb(120, 80, 32));
    c.rect(4, 6, 24, 1, rgb(240, 200, 104));
    // Six small scenes: sea, mountain, forest, tower, castle, night town.
    const Colour skies[6] = {rgb(120, 184, 248), rgb(168, 208, 248), rgb(152, 216, 176),
                             rgb(248, 184, 120), rgb(200, 168, 232), rgb(32, 40, 96)};
    // The sky shades from skies[n] toward white by (y - 7) / 40: 0 on row 7 and 0.425 on row 24. n
    // must be 0 to 5, the size of skies. The switch sends 5 to its default case.
    for (int y = 7; y < 25; ++y)
        for (int x = 5; x < 27; ++x)
            c.plot(x, y, kit::mix(skies[n], rgb(255, 255, 255), (y - 7) / 40.0));
    switch (n) {
        case 0:
            c.rect(5, 17, 22, 8, rgb(48, 96, 200));
            c.rect(8, 18, 4, 1, rgb(200, 232, 255));
            c.ellipse(22, 11, 2.5, 2.5, rgb(255, 240, 160));
            break;
        case 1:
            c.polygon({{5, 25}, {14, 10}, {20, 18}, {23, 14}, {27, 25}}, rgb(120, 112, 136));
            c.polygon({{12, 13}, {14, 10}, {16, 13}}, rgb(255, 255, 255));
            break;
        case 2:
            c.rect(5, 21, 22, 4, rgb(72, 152, 64));
            for (int k = 0; k < 4; ++k)
                c.polygon({{7.0 + k * 5, 22}, {9.5 + k * 5, 12}, {12.0 + k * 5, 22}},
                          rgb(40, 112, 64));
            break;
        case 3:
            c.rect(14, 9, 5, 16, rgb(168, 160, 176));
            c.rect(13, 8, 7, 2, rgb(120, 112, 136));
            c.rect(15, 12, 2, 2, rgb(248, 232, 120));
            break;
        case 4:
            c.rect(8, 15, 16, 10, rgb(200, 192, 184));
            c.rect(8, 12, 3, 3, rgb(200, 192, 184));
            c.rect(21, 12, 3, 3, rgb(200, 192, 184));
            c.rect(14, 19, 4, 6, rgb(96, 64, 48));
            break;
        default:
            for (int k = 0; k < 4; ++k) {
                c.rect(6 + k * 5, 16 + (k % 2) * 3, 4, 9 - (k % 2) * 3, rgb(48, 48, 72));
                c.plot(7 + k * 5, 19 + (k % 2) * 2, rgb(248, 232, 120));
            }
            c.plot(10, 9, rgb(255, 255, 255));
            c.plot(22, 11, rgb(255, 255, 255));
            break;
    }
    if (used) {  // a red seal: this picture has been given away
        c.ellipse(24, 23, 4, 4, rgb(216, 48, 56));
        c.plot(24, 23, rgb(255, 232, 232));
    }
    return c;
}

}  // namespace

void draw_items(const Sources& src, Output& out) {
    // Exactly 46 items are needed. load_items has already made their ids run 1 to 46, so each id
    // fixes its slot in both strips.
    const auto items = load_items(src);
    if (items.size() != 46) throw std::runtime_error("items/items.def must list items 1 to 46");
    // Pictures: 128 x 128 each, item n at x = 128 (n - 1).
    Canvas pictures(128 * 46, 128);
    const Canvas back = backdrop();
    for (const auto& it : items) {
        // Each picture copies the backdrop, pastes the 64-pixel render over it, and is doubled to
        // 128. Item 3 lands at x = 256.
        Canvas pic = back;
        pic.paste(render_item(it, src, 64), 0, 0);
        pictures.paste(pic.scaled(2), 128 * (it.id - 1), 0);
    }
    out.add("charact\\magic\\itemc.", pictures.image());
    // Icons: icon n at x = 32 n, icon 0 an empty pouch.
    Canvas icons(32 * 47, 32);
    {
        // Slot 0 is a bag drawing with a fixed colour and the default id 0, standing for the empty
        // pouch.
        Item pouch;
        pouch.family = "bag";
        pouch.kv["colour"] = "a09080";
        icons.paste(render_item(pouch, src, 16).scaled(2), 0, 0);
    }
    // Icons are drawn at 16 and then doubled, so big() leaves out their glints and labels. Item n
    // lands at x = 32 n.
    for (const auto& it : items) icons.paste(render_item(it, src, 16).scaled(2), 32 * it.id, 0);
    out.add_pair("charact\\magic\\item.", "charact\\magic\\itemm.", icons);

    // Valuables: 64 x 64 icons. 0 empty, 1 chip, 2/14 the fruit, 3/15, 10/22, 11/23 the story
    // valuables 1 to 3, 12/24 and 13/25 the two plates, 4..9 and 16..21 the six pictures.
    std::vector<Canvas> icon(26);
    // Slots 12, 13, 24 and 25 stay empty canvases, since the plate branch below draws those
    // instead.
    icon[0] = Canvas(32, 32);
    icon[1] = chip();
    icon[2] = fruit(false);
    icon[14] = fruit(true);
    icon[3] = key_item(false);
    icon[15] = key_item(true);
    icon[10] = gem_item(false);
    icon[22] = gem_item(true);
    icon[11] = letter_item(false);
    icon[23] = letter_item(true);
    for (int k = 0; k < 6; ++k) {
        icon[static_cast<std::size_t>(4 + k)] = picture_icon(k, false);
        icon[static_cast<std::size_t>(16 + k)] = picture_icon(k, true);
    }
    Canvas strip(64 * 26, 64);
    for (int k = 0; k < 26; ++k) {
        Canvas tile = slot_tile().scaled(2);
        // k % 12 == 0 picks the first glyph for 12 and 24 and the second for 13 and 25. k >= 24
        // picks the plate's second colour.
        if (k == 12 || k == 13 || k == 24 || k == 25) {
            Canvas p = plate(src, k % 12 == 0 ? "天" : "使", k >= 24);
            p.outline(kInk);
            tile.paste(p, 0, 0);
        } else {
            // Other icons are outlined at 32 pixels and then doubled, while plates are outlined at
            // their 64-pixel size. Each is pasted onto the doubled slot tile, which then goes to x
            // = 64 k.
            Canvas ic = icon[static_cast<std::size_t>(k)];
            ic.outline(kInk);
            tile.paste(ic.scaled(2), 0, 0);
        }
        strip.paste(tile, 64 * k, 0);
    }
    out.add("charact\\magic\\import.", strip.image());
}

}  // namespace art
