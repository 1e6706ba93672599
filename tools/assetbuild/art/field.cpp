// The field: the tile sheet and its walking attributes, the hero's walking sheet and the people.
// Everything is drawn at half size (16 x 16 per cell) and doubled, so the field keeps the same
// 2 x 2 dots as the font.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "art/art.h"
#include "art/figure.h"

namespace art {

namespace {

using kit::Canvas;
using kit::Colour;
using kit::rgb;

constexpr int T = 16;  // a tile at half size

struct Params {
    std::map<std::string, std::string> kv;
    Colour colour(const std::string& key, Colour def) const {
        auto it = kv.find(key);
        Colour c;
        if (it != kv.end() && kit::parse_hex(it->second, c)) return c;
        return def;
    }
    std::string text(const std::string& key, const std::string& def = "") const {
        auto it = kv.find(key);
        return it == kv.end() ? def : it->second;
    }
    bool flag(const std::string& key) const { return text(key) == "1"; }
};

// ---- shared ground and helpers -----------------------------------------------------------

const Colour kGrass = rgb(96, 176, 72), kGrassDark = rgb(56, 128, 56),
             kGrassLight = rgb(144, 208, 96);

void speckle(Canvas& c, kit::Rng& rng, Colour col, int count) {
    for (int i = 0; i < count; ++i) c.plot(rng.below(T), rng.below(T), col);
}

void grass_ground(Canvas& c, kit::Rng& rng, Colour base = kGrass) {
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int i = 0; i < 7; ++i) {  // tufts: a small "v" of dark with a light tip
        const int x = rng.below(T - 2) + 1, y = rng.below(T - 2) + 1;
        c.plot(x - 1, y, r[1]);
        c.plot(x + 1, y, r[1]);
        c.plot(x, y + 1, r[1]);
        if (rng.below(2)) c.plot(x, y - 1, r[3]);
    }
    speckle(c, rng, r[3], 5);
}

// An object drawn on its own canvas, outlined, and set onto the ground.
void place(Canvas& ground, Canvas obj, Colour outline, int dx = 0, int dy = 0) {
    obj.outline(outline);
    ground.paste(obj, dx, dy);
}

void shadow_ellipse(Canvas& c, double cx, double cy, double rx, double ry) {
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) c.plot(x, y, kit::scale(c.at(x, y), 0.7));
        }
}

void bricks(Canvas& c, Colour base, int brick_w, int brick_h) {
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int y = 0; y < T; ++y) {
        const int row = y / brick_h;
        const bool mortar_row = y % brick_h == brick_h - 1;
        for (int x = 0; x < T; ++x) {
            const int off = (row % 2) * (brick_w / 2);
            const bool mortar_col = (x + off) % brick_w == brick_w - 1;
            if (mortar_row || mortar_col)
                c.plot(x, y, r[0]);
            else if (y % brick_h == 0 || (x + off) % brick_w == 0)
                c.plot(x, y, r[3]);
            else if (y % brick_h == brick_h - 2)
                c.plot(x, y, r[1]);
        }
    }
}

// ---- recipes ------------------------------------------------------------------------------

using Recipe = std::function<void(Canvas&, kit::Rng&, const Params&)>;

void r_grass(Canvas& c, kit::Rng& rng, const Params& p) {
    grass_ground(c, rng, p.colour("base", kGrass));
}

void r_flowers(Canvas& c, kit::Rng& rng, const Params& p) {
    grass_ground(c, rng);
    const Colour f = p.colour("flower", rgb(248, 240, 248));
    const int spots[4][2] = {{3, 3}, {11, 5}, {5, 11}, {12, 12}};
    for (auto& s : spots) {
        c.plot(s[0], s[1] - 1, f);
        c.plot(s[0] - 1, s[1], f);
        c.plot(s[0] + 1, s[1], f);
        c.plot(s[0], s[1] + 1, f);
        c.plot(s[0], s[1], rgb(248, 200, 64));
    }
}

void r_tallgrass(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng);
    for (int i = 0; i < 5; ++i) {
        const int x = 1 + i * 3, y = 4 + (i % 2) * 6;
        for (int k = 0; k < 4; ++k) {
            c.plot(x, y + k, kGrassDark);
            c.plot(x + 1, y + k + 1, kGrassDark);
        }
        c.plot(x, y - 1, kGrassLight);
        c.plot(x + 2, y, kGrassLight);
    }
}

void r_path(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(200, 160, 104));
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, 2)) c.plot(x, y, r[1]);
    for (int i = 0; i < 4; ++i) {  // pebbles
        const int x = rng.below(T - 2), y = rng.below(T - 2);
        c.plot(x, y, r[3]);
        c.plot(x + 1, y, r[3]);
        c.plot(x, y + 1, r[1]);
        c.plot(x + 1, y + 1, r[0]);
    }
}

void r_sand(Canvas& c, kit::Rng& rng, const Params&) {
    const Colour base = rgb(232, 208, 144);
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    speckle(c, rng, r[1], 10);
    speckle(c, rng, r[4], 6);
    for (int x = 2; x < 7; ++x) c.plot(x, 5 + (x % 2), r[1]);  // wind ripples
    for (int x = 8; x < 14; ++x) c.plot(x, 11 + (x % 2), r[1]);
}

void r_snow(Canvas& c, kit::Rng& rng, const Params&) {
    c.fill(rgb(232, 240, 248));
    speckle(c, rng, rgb(200, 216, 240), 10);
    speckle(c, rng, rgb(255, 255, 255), 6);
}

void r_cobble(Canvas& c, kit::Rng&, const Params& p) {
    const Colour base = p.colour("base", rgb(168, 160, 152));
    const kit::Ramp r = kit::ramp(base);
    c.fill(r[0]);
    const int stones[][4] = {{0, 0, 7, 5},  {8, 0, 8, 4},  {0, 6, 4, 5},  {5, 5, 6, 6},
                             {12, 5, 4, 6}, {0, 12, 6, 4}, {7, 12, 5, 4}, {13, 12, 3, 4}};
    for (auto& s : stones) {
        c.rect(s[0], s[1], s[2] - 1, s[3] - 1, base);
        for (int x = s[0]; x < s[0] + s[2] - 1; ++x) c.plot(x, s[1], r[3]);
        for (int x = s[0]; x < s[0] + s[2] - 1; ++x) c.plot(x, s[1] + s[3] - 2, r[1]);
    }
}

void r_bridge(Canvas& c, kit::Rng&, const Params& p) {
    const Colour wood = rgb(168, 112, 64);
    const kit::Ramp r = kit::ramp(wood);
    c.fill(wood);
    const bool h = p.text("dir", "h") == "h";
    for (int i = 0; i < T; ++i)
        for (int j = 0; j < T; ++j) {
            const int a = h ? i : j;  // across the planks
            const int x = h ? i : j, y = h ? j : i;
            (void)x;
            (void)y;
            const int px = h ? i : j, py = h ? j : i;
            if (a % 4 == 3)
                c.plot(px, py, r[0]);
            else if (a % 4 == 0)
                c.plot(px, py, r[3]);
        }
    for (int k = 0; k < T; ++k) {  // rails
        if (h) {
            c.plot(k, 0, r[0]);
            c.plot(k, 1, r[1]);
            c.plot(k, T - 1, r[0]);
        } else {
            c.plot(0, k, r[0]);
            c.plot(1, k, r[1]);
            c.plot(T - 1, k, r[0]);
        }
    }
}

void water_base(Canvas& c, Colour base, int phase) {
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, 3)) c.plot(x, y, r[1]);
    const int waves[][3] = {{2, 3, 4}, {9, 6, 5}, {3, 10, 5}, {10, 13, 4}};
    for (auto& w : waves) {
        const int wx = (w[0] + phase) % T;
        for (int k = 0; k < w[2]; ++k) c.plot((wx + k) % T, w[1], r[3]);
        c.plot((wx + 1) % T, w[1] - 1, r[4]);
    }
}

void r_water(Canvas& c, kit::Rng&, const Params& p) {
    water_base(c, p.colour("base", rgb(56, 120, 216)), 0);
    if (p.flag("deep"))
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (kit::bayer(x + 1, y, 6)) c.plot(x, y, kit::scale(c.at(x, y), 0.8));
}

void r_shore(Canvas& c, kit::Rng& rng, const Params& p) {
    water_base(c, rgb(56, 120, 216), 3);
    Canvas land(T, T);
    grass_ground(land, rng);
    const std::string side = p.text("side", "n");
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int d = side == "n" ? y : side == "s" ? T - 1 - y : side == "w" ? x : T - 1 - x;
            const int wobble = ((side == "n" || side == "s") ? x : y) % 5 == 0 ? 1 : 0;
            if (d < 4 + wobble)
                c.plot(x, y, land.at(x, y));
            else if (d == 4 + wobble)
                c.plot(x, y, rgb(232, 208, 144));
            else if (d == 5 + wobble)
                c.plot(x, y, rgb(200, 232, 248));
        }
}

void r_tree(Canvas& c, kit::Rng& rng, const Params& p) {
    grass_ground(c, rng, p.colour("ground", kGrass));
    shadow_ellipse(c, 8.5, 13.5, 6, 2.2);
    Canvas t(T, T);
    const kit::Ramp trunk = kit::ramp(rgb(128, 80, 40));
    t.rect(7, 10, 3, 4, trunk[2]);
    t.rect(9, 10, 1, 4, trunk[1]);
    t.shaded_ellipse(8.5, 6.5, 6.5, 5.8, kit::ramp(p.colour("leaf", rgb(64, 152, 64))));
    for (int i = 0; i < 6; ++i) {  // leaf clusters
        const int x = 4 + rng.below(8), y = 3 + rng.below(6);
        if (t.covered(x, y) && t.covered(x + 1, y + 1))
            t.plot(x, y, kit::ramp(rgb(64, 152, 64))[1]);
    }
    place(c, t, rgb(24, 56, 32));
}

void r_pine(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour ground = p.colour("ground", kGrass);
    if (ground == kGrass)
        grass_ground(c, rng);
    else {
        c.fill(ground);
        speckle(c, rng, kit::scale(ground, 0.9), 8);
    }
    shadow_ellipse(c, 8.5, 14, 5, 1.8);
    Canvas t(T, T);
    const kit::Ramp leaf = kit::ramp(p.colour("leaf", rgb(40, 120, 72)));
    t.rect(7, 12, 3, 3, kit::ramp(rgb(120, 72, 40))[2]);
    for (int tier = 0; tier < 3; ++tier) {
        const double top = 1 + tier * 3.5, bottom = top + 5.5, half = 3.0 + tier * 1.5;
        t.polygon({{8.5, top}, {8.5 + half, bottom}, {8.5 - half, bottom}}, leaf[2]);
        for (int x = 0; x < T; ++x)
            for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
                if (t.covered(x, y) && x > 8 && y < 13) t.plot(x, y, leaf[1]);
        for (int x = static_cast<int>(8.5 - half); x < 8; ++x)
            if (t.covered(x, static_cast<int>(bottom) - 1))
                t.plot(x, static_cast<int>(bottom) - 1, leaf[3]);
    }
    if (ground != kGrass)  // snow on the branches
        for (int x = 0; x < T; ++x)
            for (int y = 0; y < T - 1; ++y)
                if (t.covered(x, y) && !t.covered(x, y - 1) && y < 12)
                    t.plot(x, y, rgb(240, 248, 255));
    place(c, t, rgb(16, 48, 32));
}

void r_bush(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng);
    shadow_ellipse(c, 8.5, 12.5, 7, 2.5);
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(72, 160, 64));
    t.shaded_ellipse(5.5, 9, 4.5, 4, r);
    t.shaded_ellipse(11, 9, 4.5, 4, r);
    t.shaded_ellipse(8.5, 6.5, 5, 4.5, r);
    t.plot(6, 6, rgb(232, 64, 64));  // berries
    t.plot(11, 8, rgb(232, 64, 64));
    t.plot(8, 10, rgb(232, 64, 64));
    place(c, t, rgb(24, 64, 32));
}

void r_boulder(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng);
    shadow_ellipse(c, 8.5, 13, 7, 2.5);
    Canvas t(T, T);
    t.shaded_ellipse(8.5, 8.5, 6.5, 5.5, kit::ramp(rgb(152, 144, 136)));
    t.line(6, 7, 8, 9, kit::ramp(rgb(152, 144, 136))[0]);
    place(c, t, rgb(40, 36, 48));
}

void r_cliff(Canvas& c, kit::Rng& rng, const Params&) {
    // A rock face: layered strata, each lit along its top edge, with a few cracks.
    const kit::Ramp r = kit::ramp(rgb(168, 128, 96));
    c.fill(r[2]);
    for (int band = 0; band < 3; ++band) {
        const int y0 = band * 5 + 2;
        for (int x = 0; x < T; ++x) {
            const int wob = ((x + band * 3) / 4) % 2;
            c.plot(x, y0 + wob, r[0]);
            c.plot(x, y0 + wob + 1, r[3]);
            if (x % 5 == band) c.plot(x, y0 + wob - 1, r[1]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int x = rng.below(T), y = rng.below(T - 3);
        c.plot(x, y, r[0]);
        c.plot(x, y + 1, r[0]);
        c.plot(x + 1, y + 2, r[1]);
    }
    for (int x = 0; x < T; ++x) c.plot(x, T - 1, r[0]);
}

void r_clifftop(Canvas& c, kit::Rng& rng, const Params& p) {
    grass_ground(c, rng);
    Canvas cliff(T, T);
    r_cliff(cliff, rng, p);
    for (int y = 9; y < T; ++y)
        for (int x = 0; x < T; ++x) c.plot(x, y, cliff.at(x, y));
    for (int x = 0; x < T; ++x) {
        c.plot(x, 8, kGrassDark);
        if (x % 3 == 0) c.plot(x, 9, kGrassDark);
    }
}

void r_fence(Canvas& c, kit::Rng& rng, const Params& p) {
    grass_ground(c, rng);
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 120, 64)));
    for (int x = 1; x < T; x += 5) {
        t.rect(x, 3, 2, 11, r[2]);
        t.plot(x, 3, r[3]);
    }
    t.rect(0, 5, T, 2, r[3]);
    t.rect(0, 10, T, 2, r[2]);
    place(c, t, r[0]);
}

void r_sign(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng);
    shadow_ellipse(c, 8.5, 14, 4, 1.5);
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(192, 136, 72));
    t.rect(7, 9, 2, 5, r[1]);
    t.rect(2, 2, 12, 7, r[2]);
    for (int x = 2; x < 14; ++x) t.plot(x, 2, r[3]);
    for (int x = 4; x < 12; x += 1) t.plot(x, 4 + (x % 3 == 0 ? 2 : 0), r[0]);
    place(c, t, rgb(48, 32, 24));
}

void r_palm(Canvas& c, kit::Rng& rng, const Params&) {
    r_sand(c, rng, {});
    shadow_ellipse(c, 9, 14, 5, 1.5);
    Canvas t(T, T);
    const kit::Ramp trunk = kit::ramp(rgb(176, 128, 72));
    for (int y = 5; y < 15; ++y) t.rect(7 + (y < 9 ? 1 : 0), y, 2, 1, y % 2 ? trunk[1] : trunk[2]);
    const kit::Ramp leaf = kit::ramp(rgb(72, 168, 64));
    t.thick_line(8, 4, 2, 7, 2, leaf[2]);
    t.thick_line(8, 4, 14, 7, 2, leaf[2]);
    t.thick_line(8, 4, 4, 1, 2, leaf[3]);
    t.thick_line(8, 4, 13, 1, 2, leaf[3]);
    t.plot(8, 5, rgb(120, 72, 40));
    place(c, t, rgb(24, 56, 32));
}

void r_deadtree(Canvas& c, kit::Rng& rng, const Params&) {
    r_path(c, rng, {});
    Canvas t(T, T);
    const Colour w = rgb(112, 88, 72);
    t.thick_line(8, 15, 8, 4, 2.5, w);
    t.thick_line(8, 8, 3, 3, 1.5, w);
    t.thick_line(8, 7, 13, 2, 1.5, w);
    t.thick_line(8, 10, 12, 8, 1.2, w);
    place(c, t, rgb(40, 32, 32));
}

void r_cactus(Canvas& c, kit::Rng& rng, const Params&) {
    r_sand(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(72, 152, 72));
    t.rect(7, 3, 3, 12, r[2]);
    t.rect(3, 6, 2, 4, r[2]);
    t.rect(3, 9, 4, 2, r[2]);
    t.rect(12, 5, 2, 4, r[2]);
    t.rect(10, 8, 3, 2, r[2]);
    for (int y = 3; y < 15; ++y) t.plot(7, y, r[3]);
    place(c, t, rgb(24, 64, 32));
}

void r_flowerbed(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng);
    Canvas t(T, T);
    const kit::Ramp soil = kit::ramp(rgb(120, 80, 48));
    t.rect(1, 4, 14, 10, soil[2]);
    const Colour cols[3] = {rgb(232, 72, 88), rgb(248, 216, 64), rgb(200, 120, 232)};
    for (int i = 0; i < 6; ++i) {
        const int x = 3 + (i % 3) * 4, y = 6 + (i / 3) * 4;
        t.plot(x, y, cols[i % 3]);
        t.plot(x + 1, y, cols[i % 3]);
        t.plot(x, y - 1, kit::mix(cols[i % 3], rgb(255, 255, 255), 0.5));
        t.plot(x, y + 1, kGrassDark);
    }
    place(c, t, rgb(56, 40, 32));
}

void r_well(Canvas& c, kit::Rng& rng, const Params&) {
    r_cobble(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp stone = kit::ramp(rgb(168, 168, 176));
    t.ellipse(8.5, 9.5, 6.5, 5, stone[2]);
    t.ellipse(8.5, 8.5, 4.5, 3, rgb(24, 40, 88));
    t.ellipse(8.5, 9.2, 3.5, 2, rgb(48, 88, 168));
    for (int x = 3; x < 14; ++x)
        if (t.covered(x, 13)) t.plot(x, 13, stone[1]);
    place(c, t, rgb(40, 40, 56));
}

void r_stump(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng);
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(152, 104, 56));
    t.rect(4, 7, 9, 6, r[1]);
    t.ellipse(8.5, 7, 4.5, 2.5, rgb(216, 176, 112));
    t.plot(8, 7, r[1]);
    place(c, t, rgb(48, 32, 24));
}

void r_grave(Canvas& c, kit::Rng& rng, const Params&) {
    grass_ground(c, rng, rgb(104, 152, 88));
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(160, 160, 168));
    t.rect(4, 4, 9, 10, r[2]);
    t.ellipse(8.5, 4.5, 4.5, 3, r[2]);
    t.rect(8, 5, 1, 6, r[0]);
    t.rect(6, 7, 5, 1, r[0]);
    for (int y = 3; y < 14; ++y) t.plot(12, y, r[1]);
    place(c, t, rgb(40, 40, 56));
}

void r_brick(Canvas& c, kit::Rng&, const Params& p) {
    bricks(c, p.colour("base", rgb(184, 104, 72)), 8, 4);
    if (p.flag("window")) {
        c.rect(4, 3, 8, 8, rgb(40, 32, 48));
        c.rect(5, 4, 6, 6, rgb(120, 176, 232));
        c.rect(5, 4, 2, 2, rgb(216, 240, 255));
        c.rect(8, 4, 1, 6, rgb(40, 32, 48));
        c.rect(5, 7, 6, 1, rgb(40, 32, 48));
        c.rect(3, 11, 10, 1, rgb(232, 224, 208));
    }
}

void r_stonewall(Canvas& c, kit::Rng&, const Params& p) {
    bricks(c, p.colour("base", rgb(144, 144, 152)), 6, 5);
}

void r_woodwall(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 112, 64)));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (x % 4 == 3)
                c.plot(x, y, r[0]);
            else if (x % 4 == 0)
                c.plot(x, y, r[3]);
            if ((x * 7 + y * 3) % 11 == 0 && x % 4 == 1) c.plot(x, y, r[1]);
        }
    c.rect(0, T - 2, T, 2, r[0]);
}

void r_roof(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(184, 72, 56)));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int off = (y / 4) % 2 * 2;
            if (y % 4 == 3)
                c.plot(x, y, r[0]);
            else if (y % 4 == 0)
                c.plot(x, y, r[3]);
            else if ((x + off) % 4 == 0)
                c.plot(x, y, r[1]);
        }
}

void r_door(Canvas& c, kit::Rng& rng, const Params& p) {
    bricks(c, rgb(184, 104, 72), 8, 4);
    const kit::Ramp wood = kit::ramp(rgb(144, 88, 48));
    c.rect(3, 2, 10, 14, rgb(40, 28, 24));
    if (p.flag("open")) {
        c.rect(4, 3, 8, 13, rgb(16, 12, 20));
        c.rect(4, 3, 2, 13, wood[1]);
    } else {
        c.rect(4, 3, 8, 13, wood[2]);
        for (int y = 3; y < 16; ++y) {
            c.plot(6, y, wood[1]);
            c.plot(9, y, wood[1]);
            c.plot(4, y, wood[3]);
        }
        c.plot(10, 9, rgb(248, 216, 80));
        c.plot(10, 10, rgb(152, 104, 24));
        if (p.flag("lock")) {
            c.rect(6, 8, 4, 4, rgb(200, 200, 216));
            c.plot(7, 9, rgb(40, 40, 56));
            c.plot(7, 10, rgb(40, 40, 56));
            c.rect(6, 6, 1, 2, rgb(200, 200, 216));
            c.rect(9, 6, 1, 2, rgb(200, 200, 216));
            c.rect(7, 5, 2, 1, rgb(200, 200, 216));
        }
    }
    (void)rng;
}

void r_battlement(Canvas& c, kit::Rng& rng, const Params& p) {
    r_stonewall(c, rng, Params{{{"base", "a8a090"}}});
    for (int x = 0; x < T; ++x)
        for (int y = 0; y < 5; ++y)
            if ((x / 4) % 2 == 1) c.plot(x, y, rgb(24, 20, 32));
    (void)p;
}

void r_pillar(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp floor = kit::ramp(rgb(168, 160, 152));
    c.fill(floor[2]);
    c.rect(0, 0, T, 1, floor[1]);
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(216, 208, 192)));
    for (int y = 0; y < T; ++y)
        for (int x = 4; x < 12; ++x) c.plot(x, y, x < 6 ? r[3] : x < 10 ? r[2] : r[1]);
    c.rect(3, 0, 10, 2, r[3]);
    c.rect(3, 14, 10, 2, r[1]);
    for (int y = 0; y < T; ++y) {
        c.plot(3, y, r[0]);
        c.plot(12, y, r[0]);
    }
}

void r_ivy(Canvas& c, kit::Rng& rng, const Params&) {
    bricks(c, rgb(144, 144, 152), 6, 5);
    for (int x = 1; x < T; x += 4) {
        int xx = x;
        for (int y = 0; y < T; ++y) {
            c.plot(xx, y, rgb(48, 136, 56));
            if (y % 3 == 0) {
                c.plot(xx + 1, y, rgb(96, 184, 80));
                c.plot(xx - 1, y + 1, rgb(96, 184, 80));
            }
            if (rng.below(4) == 0) xx += rng.below(3) - 1;
        }
    }
}

void r_ironwall(Canvas& c, kit::Rng&, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(120, 128, 144));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (x % 8 == 7 || y % 8 == 7)
                c.plot(x, y, r[0]);
            else if (x % 8 == 0 || y % 8 == 0)
                c.plot(x, y, r[3]);
        }
    const int rivets[][2] = {{2, 2},  {5, 2},  {10, 2},  {13, 2},
                             {2, 10}, {5, 10}, {10, 10}, {13, 10}};
    for (auto& v : rivets) {
        c.plot(v[0], v[1], r[4]);
        c.plot(v[0], v[1] + 1, r[0]);
    }
}

void r_rockwall(Canvas& c, kit::Rng& rng, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(136, 112, 96));
    c.fill(r[1]);
    const double blobs[][3] = {{4, 4, 4}, {12, 3, 4}, {8, 9, 4.5}, {3, 13, 3.5}, {13, 13, 3.5}};
    for (auto& b : blobs) c.shaded_ellipse(b[0], b[1], b[2], b[2] * 0.8, r);
    for (int i = 0; i < 4; ++i) c.plot(rng.below(T), rng.below(T), r[0]);
    c.line(5, 7, 9, 12, r[0]);  // a crack: it can be broken
    c.line(9, 12, 12, 11, r[0]);
}

void r_icewall(Canvas& c, kit::Rng&, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(152, 208, 240));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if ((x + 2 * y) % 11 == 0) c.plot(x, y, r[4]);
            if ((x - y + 32) % 9 == 0) c.plot(x, y, r[1]);
        }
    c.rect(0, T - 1, T, 1, r[0]);
    c.line(3, 3, 6, 1, rgb(255, 255, 255));
    c.line(10, 9, 13, 7, rgb(255, 255, 255));
}

void r_planks(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(184, 128, 72)));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int row = y / 4;
            if (y % 4 == 3)
                c.plot(x, y, r[1]);
            else if (y % 4 == 0)
                c.plot(x, y, r[3]);
            if ((x + row * 5) % 16 == 0 && y % 4 != 3) c.plot(x, y, r[0]);
        }
}

void r_flagstone(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 168, 160)));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (x % 8 == 7 || y % 8 == 7)
                c.plot(x, y, r[1]);
            else if (x % 8 == 0 || y % 8 == 0)
                c.plot(x, y, r[3]);
        }
}

void r_carpet(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 40, 56)));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (kit::bayer(x, y, 4)) c.plot(x, y, r[1]);
            const int d = std::abs(x - 8) + std::abs(y - 8);
            if (d == 5) c.plot(x, y, rgb(232, 192, 80));
        }
}

void r_cavefloor(Canvas& c, kit::Rng& rng, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(120, 104, 96));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, 3)) c.plot(x, y, r[1]);
    for (int i = 0; i < 3; ++i) {
        const int x = rng.below(T - 2), y = rng.below(T - 2);
        c.plot(x, y, r[3]);
        c.plot(x + 1, y + 1, r[0]);
    }
}

void r_metalfloor(Canvas& c, kit::Rng&, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(136, 144, 160));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if ((x + y) % 4 == 0 && (x / 4 + y / 4) % 2 == 0) c.plot(x, y, r[3]);
            if (x == 0 || y == 0) c.plot(x, y, r[3]);
            if (x == T - 1 || y == T - 1) c.plot(x, y, r[0]);
        }
}

void r_stairs(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(rgb(168, 160, 152));
    c.fill(rgb(32, 28, 40));
    const bool up = p.text("dir", "up") == "up";
    for (int s = 0; s < 4; ++s) {
        const int y = s * 4;
        const double shade = up ? 1.0 - 0.12 * (3 - s) : 1.0 - 0.18 * s;
        c.rect(1, y, 14, 3, kit::scale(r[2], shade));
        c.rect(1, y, 14, 1, kit::scale(r[3], shade));
    }
    for (int y = 0; y < T; ++y) {
        c.plot(0, y, r[0]);
        c.plot(T - 1, y, r[0]);
    }
}

void r_icefloor(Canvas& c, kit::Rng&, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(176, 216, 240));
    c.fill(r[2]);
    c.line(2, 12, 6, 8, r[4]);
    c.line(9, 5, 12, 2, r[4]);
    c.line(10, 14, 14, 10, r[3]);
}

void r_checker(Canvas& c, kit::Rng&, const Params&) {
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            c.plot(x, y, ((x / 8) + (y / 8)) % 2 ? rgb(232, 224, 208) : rgb(120, 104, 136));
}

void r_jumppad(Canvas& c, kit::Rng& rng, const Params&) {
    r_metalfloor(c, rng, {});
    c.ellipse(8, 8, 6.5, 6.5, rgb(40, 40, 56));
    c.ellipse(8, 8, 5.5, 5.5, rgb(232, 176, 48));
    c.ellipse(8, 8, 3.5, 3.5, rgb(248, 232, 120));
    c.polygon({{8, 4}, {11, 8}, {9, 8}, {9, 11}, {7, 11}, {7, 8}, {5, 8}}, rgb(200, 72, 40));
}

void r_ladder(Canvas& c, kit::Rng& rng, const Params&) {
    r_cliff(c, rng, {});
    const kit::Ramp w = kit::ramp(rgb(192, 144, 80));
    for (int y = 0; y < T; ++y) {
        c.plot(4, y, w[2]);
        c.plot(11, y, w[2]);
        if (y % 4 == 1) c.rect(4, y, 8, 1, w[3]);
    }
}

void r_hole(Canvas& c, kit::Rng& rng, const Params&) {
    r_cavefloor(c, rng, {});
    c.ellipse(8, 8.5, 7, 6, rgb(8, 4, 12));
    for (int x = 2; x < 14; ++x)
        if (c.at(x, 4) == rgb(8, 4, 12)) c.plot(x, 4, rgb(56, 48, 56));
}

void r_lava(Canvas& c, kit::Rng& rng, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(232, 88, 32));
    c.fill(r[1]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double v = std::sin(x * 0.8 + y * 0.35) + std::cos(y * 0.9 - x * 0.2);
            if (v > 0.9)
                c.plot(x, y, rgb(255, 232, 120));
            else if (v > 0.2)
                c.plot(x, y, r[3]);
        }
    speckle(c, rng, rgb(120, 24, 24), 4);
}

void r_spikes(Canvas& c, kit::Rng& rng, const Params&) {
    r_flagstone(c, rng, {});
    for (int k = 0; k < 4; ++k) {
        const int x = 2 + (k % 2) * 7, y = 2 + (k / 2) * 7;
        c.polygon({{x + 2.5, static_cast<double>(y)},
                   {x + 5.0, y + 5.0},
                   {static_cast<double>(x), y + 5.0}},
                  rgb(208, 216, 232));
        c.line(x + 2, y + 1, x + 2, y + 4, rgb(255, 255, 255));
        c.rect(x, y + 5, 5, 1, rgb(64, 64, 80));
    }
}

void r_swamp(Canvas& c, kit::Rng& rng, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(112, 72, 136));
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, 5)) c.plot(x, y, r[1]);
    for (int i = 0; i < 3; ++i) {
        const int x = 2 + rng.below(11), y = 2 + rng.below(11);
        c.plot(x, y, r[4]);
        c.plot(x + 1, y, r[3]);
        c.plot(x, y + 1, r[3]);
    }
}

void r_chest(Canvas& c, kit::Rng& rng, const Params& p) {
    r_flagstone(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp wood = kit::ramp(rgb(184, 104, 48));
    const Colour gold = rgb(248, 208, 72);
    if (p.flag("open")) {
        t.rect(2, 3, 12, 4, wood[1]);
        t.rect(3, 4, 10, 3, rgb(48, 24, 24));
        t.rect(2, 7, 12, 7, wood[2]);
    } else {
        t.rect(2, 4, 12, 10, wood[2]);
        t.rect(2, 4, 12, 4, wood[3]);
        t.rect(2, 8, 12, 1, wood[0]);
    }
    for (int y = 4; y < 14; ++y) {
        t.plot(4, y, gold);
        t.plot(11, y, gold);
    }
    t.rect(7, 8, 2, 3, gold);
    t.plot(7, 9, rgb(64, 40, 24));
    place(c, t, rgb(48, 24, 16));
}

void r_counter(Canvas& c, kit::Rng& rng, const Params&) {
    r_planks(c, rng, {});
    const kit::Ramp r = kit::ramp(rgb(152, 96, 56));
    c.rect(0, 2, T, 6, r[3]);
    c.rect(0, 8, T, 7, r[1]);
    c.rect(0, 2, T, 1, r[4]);
    c.rect(0, 14, T, 1, r[0]);
    for (int x = 3; x < T; x += 5) c.rect(x, 9, 1, 5, r[0]);
}

void r_table(Canvas& c, kit::Rng& rng, const Params&) {
    r_planks(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(176, 120, 64));
    t.rect(1, 3, 14, 8, r[3]);
    t.rect(1, 11, 14, 2, r[1]);
    t.rect(2, 13, 2, 2, r[1]);
    t.rect(12, 13, 2, 2, r[1]);
    t.rect(6, 5, 4, 3, rgb(240, 240, 232));  // a plate
    t.rect(7, 6, 2, 1, rgb(232, 120, 64));
    place(c, t, r[0]);
}

void r_bed(Canvas& c, kit::Rng& rng, const Params&) {
    r_planks(c, rng, {});
    Canvas t(T, T);
    t.rect(2, 0, 12, 16, kit::ramp(rgb(152, 96, 56))[1]);
    t.rect(3, 1, 10, 4, rgb(248, 248, 248));
    t.rect(3, 5, 10, 10, rgb(88, 128, 216));
    for (int x = 3; x < 13; ++x) t.plot(x, 5, rgb(144, 176, 240));
    place(c, t, rgb(40, 32, 40));
}

void r_bookshelf(Canvas& c, kit::Rng& rng, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(136, 80, 40));
    c.fill(r[1]);
    const Colour books[] = {rgb(200, 56, 56), rgb(56, 104, 200), rgb(72, 160, 72),
                            rgb(216, 176, 56), rgb(160, 80, 176)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y0 = 1 + shelf * 5;
        c.rect(0, y0 + 4, T, 1, r[3]);
        for (int x = 1; x < T - 1; x += 2) {
            const Colour b = books[rng.below(5)];
            const int h = 3 + rng.below(2);
            c.rect(x, y0 + 4 - h, 2, h, b);
            c.plot(x, y0 + 4 - h, kit::mix(b, rgb(255, 255, 255), 0.4));
        }
    }
}

void r_barrel(Canvas& c, kit::Rng& rng, const Params&) {
    r_planks(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(168, 104, 56));
    t.shaded_ellipse(8.5, 8.5, 5.5, 6.5, r);
    for (int x = 0; x < T; ++x) {
        if (t.covered(x, 5)) t.plot(x, 5, rgb(96, 96, 112));
        if (t.covered(x, 12)) t.plot(x, 12, rgb(96, 96, 112));
    }
    place(c, t, rgb(48, 28, 20));
}

void r_pot(Canvas& c, kit::Rng& rng, const Params&) {
    r_flagstone(c, rng, {});
    Canvas t(T, T);
    t.shaded_ellipse(8.5, 9.5, 5.5, 5, kit::ramp(rgb(200, 120, 72)));
    t.rect(6, 3, 5, 3, kit::ramp(rgb(200, 120, 72))[2]);
    t.rect(6, 3, 5, 1, rgb(64, 40, 32));
    place(c, t, rgb(56, 32, 24));
}

void r_crate(Canvas& c, kit::Rng& rng, const Params&) {
    r_flagstone(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(192, 144, 88));
    t.rect(2, 2, 12, 12, r[2]);
    t.frame(2, 2, 12, 12, r[1]);
    t.line(3, 3, 12, 12, r[1]);
    t.line(3, 12, 12, 3, r[3]);
    place(c, t, rgb(64, 40, 24));
}

void r_lever(Canvas& c, kit::Rng& rng, const Params& p) {
    r_flagstone(c, rng, {});
    Canvas t(T, T);
    t.rect(4, 10, 8, 4, rgb(96, 96, 112));
    if (p.flag("on"))
        t.thick_line(8, 11, 12, 4, 1.5, rgb(200, 200, 216));
    else
        t.thick_line(8, 11, 4, 4, 1.5, rgb(200, 200, 216));
    t.ellipse(p.flag("on") ? 12 : 4, 4, 1.6, 1.6, rgb(216, 48, 48));
    place(c, t, rgb(32, 32, 48));
}

void r_floorswitch(Canvas& c, kit::Rng& rng, const Params&) {
    r_flagstone(c, rng, {});
    c.rect(4, 4, 8, 8, rgb(56, 56, 72));
    c.rect(5, 5, 6, 6, rgb(200, 64, 64));
    c.rect(5, 5, 6, 1, rgb(248, 128, 128));
}

void r_conveyor(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(rgb(96, 104, 120));
    c.fill(r[1]);
    const std::string d = p.text("dir", "up");
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int along = d == "up" ? y : d == "down" ? T - 1 - y : d == "left" ? x : T - 1 - x;
            const int across = (d == "up" || d == "down") ? x : y;
            if (across == 0 || across == T - 1)
                c.plot(x, y, rgb(232, 192, 48));
            else if (along % 4 == 0)
                c.plot(x, y, r[3]);
        }
    // A chevron pointing the way.
    Canvas arrow(T, T);
    arrow.polygon({{8, 3}, {13, 9}, {10, 9}, {8, 7}, {6, 9}, {3, 9}}, rgb(248, 232, 120));
    arrow.polygon({{8, 8}, {13, 14}, {10, 14}, {8, 12}, {6, 14}, {3, 14}}, rgb(248, 232, 120));
    Canvas turned(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (!arrow.covered(x, y)) continue;
            int tx = x, ty = y;
            if (d == "down")
                ty = T - 1 - y;
            else if (d == "right") {
                tx = T - 1 - y;
                ty = x;
            } else if (d == "left") {
                tx = y;
                ty = x;
            }
            turned.plot(tx, ty, arrow.at(x, y));
        }
    place(c, turned, rgb(48, 40, 24));
}

void r_cavewall(Canvas& c, kit::Rng& rng, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(112, 88, 80));
    c.fill(r[1]);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.below(T), y = rng.below(T);
        c.shaded_ellipse(x, y, 3 + rng.below(2), 2.5, r);
    }
    for (int x = 0; x < T; ++x) c.plot(x, T - 1, r[0]);
}

void r_cavetop(Canvas& c, kit::Rng& rng, const Params&) {
    c.fill(rgb(24, 16, 24));
    Canvas w(T, T);
    r_cavewall(w, rng, {});
    for (int y = 8; y < T; ++y)
        for (int x = 0; x < T; ++x) c.plot(x, y, w.at(x, y));
    for (int x = 0; x < T; ++x) c.plot(x, 8 + (x % 3 == 0 ? 1 : 0), rgb(48, 36, 40));
}

void r_techwall(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(rgb(88, 104, 136));
    c.fill(r[2]);
    c.rect(0, 0, T, 2, r[3]);
    c.rect(0, 14, T, 2, r[0]);
    c.rect(0, 7, T, 1, r[1]);
    for (int x = 2; x < T; x += 6) c.rect(x, 3, 2, 3, rgb(72, 216, 232));
    if (p.flag("window")) {
        c.rect(3, 8, 10, 5, rgb(24, 32, 56));
        c.rect(4, 9, 8, 3, rgb(96, 168, 232));
        c.rect(4, 9, 3, 1, rgb(200, 232, 255));
    }
}

void r_machine(Canvas& c, kit::Rng& rng, const Params&) {
    r_metalfloor(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(120, 136, 160));
    t.rect(1, 1, 14, 13, r[2]);
    t.rect(1, 1, 14, 2, r[3]);
    t.rect(3, 4, 6, 4, rgb(24, 48, 40));
    t.rect(4, 5, 3, 1, rgb(96, 232, 128));
    t.rect(4, 6, 4, 1, rgb(96, 232, 128));
    t.ellipse(12, 6, 1.5, 1.5, rgb(232, 64, 64));
    t.ellipse(12, 10, 1.5, 1.5, rgb(248, 216, 64));
    t.rect(3, 10, 6, 2, r[1]);
    place(c, t, rgb(32, 36, 48));
}

void r_pipe(Canvas& c, kit::Rng& rng, const Params& p) {
    r_metalfloor(c, rng, {});
    const kit::Ramp r = kit::ramp(rgb(176, 152, 88));
    const bool h = p.text("dir", "h") == "h";
    for (int a = 0; a < T; ++a)
        for (int b = 4; b < 12; ++b) {
            const Colour col = b < 6 ? r[3] : b < 10 ? r[2] : r[1];
            if (h)
                c.plot(a, b, col);
            else
                c.plot(b, a, col);
        }
    for (int b = 3; b < 13; ++b) {
        if (h)
            c.plot(7, b, r[0]);
        else
            c.plot(b, 7, r[0]);
    }
}

void r_grate(Canvas& c, kit::Rng& rng, const Params&) {
    r_metalfloor(c, rng, {});
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            c.plot(x, y, (x % 3 == 0) ? rgb(24, 24, 32) : rgb(152, 160, 176));
}

void r_warp(Canvas& c, kit::Rng& rng, const Params&) {
    r_flagstone(c, rng, {});
    for (double rr = 7; rr > 0; rr -= 1.5)
        c.ellipse(8, 8, rr, rr * 0.8,
                  kit::mix(rgb(96, 48, 200), rgb(232, 216, 255), 1.0 - rr / 7.0));
    c.plot(8, 8, rgb(255, 255, 255));
}

void r_crystal(Canvas& c, kit::Rng& rng, const Params&) {
    r_cavefloor(c, rng, {});
    Canvas t(T, T);
    t.polygon({{8, 1}, {12, 6}, {10, 14}, {6, 14}, {4, 6}}, rgb(120, 200, 240));
    t.polygon({{8, 1}, {8, 14}, {6, 14}, {4, 6}}, rgb(184, 232, 255));
    t.line(7, 3, 6, 8, rgb(255, 255, 255));
    place(c, t, rgb(24, 56, 96));
}

void r_statue(Canvas& c, kit::Rng& rng, const Params&) {
    r_flagstone(c, rng, {});
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(rgb(176, 176, 184));
    t.rect(3, 12, 10, 3, r[1]);
    t.rect(5, 6, 6, 6, r[2]);
    t.shaded_ellipse(8, 4, 2.5, 2.5, r);
    t.rect(4, 7, 1, 4, r[2]);
    t.rect(11, 7, 1, 4, r[1]);
    place(c, t, rgb(40, 40, 56));
}

void r_fountain(Canvas& c, kit::Rng& rng, const Params&) {
    r_cobble(c, rng, {});
    Canvas t(T, T);
    t.ellipse(8, 10, 7, 5, rgb(176, 176, 184));
    t.ellipse(8, 10, 5.5, 3.5, rgb(72, 136, 224));
    t.rect(7, 3, 2, 7, rgb(176, 176, 184));
    t.plot(6, 2, rgb(200, 232, 255));
    t.plot(9, 2, rgb(200, 232, 255));
    t.plot(5, 4, rgb(200, 232, 255));
    t.plot(10, 4, rgb(200, 232, 255));
    t.plot(8, 1, rgb(255, 255, 255));
    place(c, t, rgb(40, 40, 56));
}

void r_void(Canvas& c, kit::Rng&, const Params&) {
    c.fill(rgb(8, 8, 16));
    c.plot(3, 4, rgb(48, 48, 72));
    c.plot(11, 10, rgb(48, 48, 72));
}

const std::map<std::string, Recipe>& recipes() {
    static const std::map<std::string, Recipe> table = {
        {"grass", r_grass},
        {"flowers", r_flowers},
        {"tallgrass", r_tallgrass},
        {"path", r_path},
        {"sand", r_sand},
        {"snow", r_snow},
        {"cobble", r_cobble},
        {"bridge", r_bridge},
        {"water", r_water},
        {"shore", r_shore},
        {"tree", r_tree},
        {"pine", r_pine},
        {"bush", r_bush},
        {"boulder", r_boulder},
        {"cliff", r_cliff},
        {"clifftop", r_clifftop},
        {"fence", r_fence},
        {"sign", r_sign},
        {"palm", r_palm},
        {"deadtree", r_deadtree},
        {"cactus", r_cactus},
        {"flowerbed", r_flowerbed},
        {"well", r_well},
        {"stump", r_stump},
        {"grave", r_grave},
        {"brick", r_brick},
        {"stonewall", r_stonewall},
        {"woodwall", r_woodwall},
        {"roof", r_roof},
        {"door", r_door},
        {"battlement", r_battlement},
        {"pillar", r_pillar},
        {"ivy", r_ivy},
        {"ironwall", r_ironwall},
        {"rockwall", r_rockwall},
        {"icewall", r_icewall},
        {"planks", r_planks},
        {"flagstone", r_flagstone},
        {"carpet", r_carpet},
        {"cavefloor", r_cavefloor},
        {"metalfloor", r_metalfloor},
        {"stairs", r_stairs},
        {"icefloor", r_icefloor},
        {"checker", r_checker},
        {"jumppad", r_jumppad},
        {"ladder", r_ladder},
        {"hole", r_hole},
        {"lava", r_lava},
        {"spikes", r_spikes},
        {"swamp", r_swamp},
        {"chest", r_chest},
        {"counter", r_counter},
        {"table", r_table},
        {"bed", r_bed},
        {"bookshelf", r_bookshelf},
        {"barrel", r_barrel},
        {"pot", r_pot},
        {"crate", r_crate},
        {"lever", r_lever},
        {"floorswitch", r_floorswitch},
        {"conveyor", r_conveyor},
        {"cavewall", r_cavewall},
        {"cavetop", r_cavetop},
        {"techwall", r_techwall},
        {"machine", r_machine},
        {"pipe", r_pipe},
        {"grate", r_grate},
        {"warp", r_warp},
        {"crystal", r_crystal},
        {"statue", r_statue},
        {"fountain", r_fountain},
        {"void", r_void},
    };
    return table;
}

// The two-character number code of the map files: value = (c1 - 32) * 97 + (c2 - 32).
std::string code2(int v) {
    if (v < 0 || v >= 97 * 96) throw std::runtime_error("value out of the number code's range");
    const int hi = v / 97, lo = v % 97;
    if (lo == 96) throw std::runtime_error("value needs a character outside Shift-JIS");
    return std::string{static_cast<char>(32 + hi), static_cast<char>(32 + lo)};
}

}  // namespace

std::vector<TileDef> load_tiles(const Sources& src) {
    std::vector<TileDef> tiles;
    for (const DefLine& d : parse_def(src.read("field/tiles.def"))) {
        if (d.words.size() < 4)
            throw std::runtime_error("field/tiles.def:" + std::to_string(d.line) +
                                     ": expected index name recipe attribute");
        TileDef t;
        try {
            t.index = std::stoi(d.words[0]);
            t.attribute = std::stoi(d.words[3]);
        } catch (...) {
            throw std::runtime_error("field/tiles.def:" + std::to_string(d.line) + ": bad number");
        }
        t.name = d.words[1];
        t.recipe = d.words[2];
        for (std::size_t i = 4; i < d.words.size(); ++i) {
            const auto eq = d.words[i].find('=');
            if (eq == std::string::npos)
                throw std::runtime_error("field/tiles.def:" + std::to_string(d.line) +
                                         ": expected key=value");
            t.params[d.words[i].substr(0, eq)] = d.words[i].substr(eq + 1);
        }
        if (t.index != static_cast<int>(tiles.size()))
            throw std::runtime_error("field/tiles.def:" + std::to_string(d.line) + ": tile " +
                                     std::to_string(t.index) + " out of order");
        if (!recipes().count(t.recipe))
            throw std::runtime_error("field/tiles.def:" + std::to_string(d.line) + ": no recipe " +
                                     t.recipe);
        tiles.push_back(std::move(t));
    }
    return tiles;
}

Canvas draw_tile(const TileDef& t) {
    Canvas c(T, T);
    kit::Rng rng(0x7153EEDull * 31 + static_cast<std::uint64_t>(t.index));
    recipes().at(t.recipe)(c, rng, Params{t.params});
    return c.scaled(2);
}

void draw_field(const Sources& src, Output& out) {
    const auto tiles = load_tiles(src);
    const int rows = (static_cast<int>(tiles.size()) + 15) / 16;
    Canvas sheet(16 * 32, rows * 32);
    for (const auto& t : tiles) sheet.paste(draw_tile(t), 32 * (t.index % 16), 32 * (t.index / 16));
    out.add("map\\graphic\\map_c1.", sheet.image());

    // Attributes by cell value: 0 is the empty cell (a wall), value n is tile n - 1.
    // The count's code is kept free of a trailing space by padding the table with walls.
    std::vector<int> values = {1};
    for (const auto& t : tiles) values.push_back(t.attribute);
    while (code2(static_cast<int>(values.size())).back() == ' ') values.push_back(1);
    std::string attr = code2(static_cast<int>(values.size())) + "\n";
    for (int v : values) attr += code2(v) + "\n";
    out.texts.push_back({"map\\attr.", attr});

    draw_walkers(src, out);
}

}  // namespace art
