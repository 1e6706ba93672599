// Battle effect sheets: confusion, projectiles, the thrown knife, power-down, sound waves, the
// sleep mark and the objects member 1 throws; and the effect and technique pictures the battle
// loads when it needs them. All drawn at half size and doubled.
#include <cmath>

#include "art/art.h"
#include "art/drawing.h"

namespace art {

namespace {

void star5(Canvas& c, double cx, double cy, double r, Colour col) {
    std::vector<kit::Point> pts;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate between radius r and 0.45 r every 36 degrees, starting straight up.
        // With r = 3.6 the inner points sit at 1.62.
        const double a = -kPi / 2 + i * kPi / 5, rr = i % 2 ? r * 0.45 : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.polygon(pts, col);
}

void sparkle(Canvas& c, int x, int y, Colour col) {
    // A plus sign with a white centre and four arms in col.
    c.plot(x, y, rgb(255, 255, 255));
    c.plot(x - 1, y, col);
    c.plot(x + 1, y, col);
    c.plot(x, y - 1, col);
    c.plot(x, y + 1, col);
}

Canvas confuse() {
    // Half size: draw_effects doubles it to 64 x 64.
    Canvas c(32, 32);
    // Three stars on a dotted orbit over the head.
    for (double a = 0; a < 2 * kPi; a += 0.22)
        c.plot(static_cast<int>(16 + std::cos(a) * 12), static_cast<int>(11 + std::sin(a) * 5),
               rgb(248, 240, 176));
    // The orbit spans x 4 to 28 around (16, 11). One star sits at its left end, and the other two
    // sit above and below it on the right.
    star5(c, 5, 11, 3.6, rgb(248, 216, 64));
    star5(c, 22, 6.5, 3.2, rgb(248, 216, 64));
    star5(c, 22, 15.5, 3.4, rgb(248, 168, 56));
    c.outline(kInk);
    return c;
}

// The party's bullet: a bright slug with a trail, growing as it nears its target.
Canvas shot_frame(int frame, Colour core, Colour glow) {
    Canvas c(16, 16);
    // Frames 0 to 2 give trail lengths 5, 7 and 9 and core radii 1.5, 2.1 and 2.7. The frame 2
    // trail starts at x = -1, just past the left edge.
    const double len = 5 + frame * 2, r = 1.5 + frame * 0.6;
    // The trail uses glow mixed with black by 0.3, so it differs from the bright head.
    c.thick_line(8 - len, 8, 8, 8, 1.2 + frame * 0.4, kit::mix(glow, rgb(0, 0, 0), 0.3));
    c.ellipse(9, 8, r + 1.2, r + 0.8, glow);
    c.ellipse(9.5, 8, r, r * 0.8, core);
    c.outline(kInk);
    return c;
}

Canvas fire_frame(int frame) {
    Canvas c(16, 16);
    // s is 3, 4 and 5 for frames 0 to 2. The diamond reaches 1.6 s to the left, so the frame 2
    // tail touches x = 0.
    const double s = 3 + frame;
    c.polygon({{8 - s * 1.6, 8}, {8, 8 - s}, {8 + s, 8}, {8, 8 + s}}, rgb(232, 80, 32));
    c.ellipse(9, 8, s * 0.8, s * 0.7, rgb(248, 168, 48));
    c.ellipse(9.5, 8, s * 0.45, s * 0.4, rgb(255, 248, 176));
    c.outline(kInk);
    return c;
}

Canvas knife() {
    Canvas c(16, 16);
    // Handle, then blade, then a highlight along the blade, then a guard across the join.
    c.thick_line(3, 13, 6, 10, 2, rgb(120, 72, 40));
    c.thick_line(6, 10, 13, 3, 1.8, rgb(208, 216, 232));
    c.line(7, 8, 12, 3, rgb(248, 248, 255));
    c.thick_line(4.5, 9, 7.5, 12, 1, rgb(216, 176, 64));
    c.outline(kInk);
    return c;
}

Canvas orb() {
    Canvas c(16, 16);
    c.shaded_ellipse(8, 8, 6, 6, kit::ramp(rgb(168, 80, 216)));
    sparkle(c, 6, 6, rgb(232, 200, 255));
    c.outline(kInk);
    return c;
}

Canvas power_down() {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(rgb(72, 120, 232));
    for (int k = 0; k < 3; ++k) {
        // Three arrows at x 8, 16 and 24; the middle one (odd k) sits 6 lower. Each has a shaft
        // from y to y + 8 and a downward head to y + 14.
        const double x = 8 + k * 8, y = 6 + (k % 2) * 6;
        c.polygon({{x - 2, y},
                   {x + 2, y},
                   {x + 2, y + 8},
                   {x + 5, y + 8},
                   {x, y + 14},
                   {x - 5, y + 8},
                   {x - 2, y + 8}},
                  r[2]);
        // A lighter ramp shade along the left edge of each shaft.
        c.line(static_cast<int>(x - 1), static_cast<int>(y + 1), static_cast<int>(x - 1),
               static_cast<int>(y + 8), r[4]);
    }
    c.outline(kInk);
    return c;
}

Canvas note(bool beamed) {
    Canvas c(16, 16);
    const Colour col = rgb(248, 232, 120);
    c.ellipse(5, 12, 2.5, 1.8, col);
    c.rect(7, 3, 1, 9, col);
    // Beamed draws two heads whose stems are joined by a thick beam. Otherwise a single note gets
    // a short flag line.
    if (beamed) {
        c.ellipse(11, 10, 2.5, 1.8, col);
        c.rect(13, 1, 1, 9, col);
        c.thick_line(7.5, 3, 13.5, 1, 1.6, col);
    } else {
        c.line(8, 3, 10, 6, col);
    }
    // Three dots at x 1, 6 and 11, alternating between y 2 and 3.
    for (int k = 0; k < 3; ++k) c.plot(1 + k * 5, 2 + (k % 2), rgb(200, 232, 255));
    c.outline(kInk);
    return c;
}

Canvas harsh_wave() {
    Canvas c(16, 16);
    for (int k = 0; k < 3; ++k)
        for (double a = -0.9; a <= 0.9; a += 0.08) {
            // Three arcs around (4, 8) with radii 3, 5.5 and 8 span ±0.9 radians. The extra 0.8
            // switches on and off with the parity of (a + 1) × 10, so each arc jumps in and out as
            // a jagged wave.
            const double r = 3 + k * 2.5 + ((static_cast<int>((a + 1) * 10) % 2) ? 0.8 : 0);
            c.plot(static_cast<int>(4 + std::cos(a) * r), static_cast<int>(8 + std::sin(a) * r),
                   rgb(248, 88, 88));
        }
    c.outline(kInk);
    return c;
}

Canvas sleep_mark() {
    Canvas c(32, 32);
    // Three shrinking blobs from the large one at top right down toward the lower left.
    c.ellipse(20, 9, 8, 6, rgb(216, 232, 255));
    c.ellipse(12, 15, 2, 2, rgb(216, 232, 255));
    c.ellipse(8, 19, 1.2, 1.2, rgb(216, 232, 255));
    const Colour z = rgb(72, 96, 200);
    // Draws a Z of side s: top stroke, diagonal back to the left, then bottom stroke.
    auto zed = [&](int x, int y, int s) {
        c.line(x, y, x + s, y, z);
        c.line(x + s, y, x, y + s, z);
        c.line(x, y + s, x + s, y + s, z);
    };
    // The three Zs shrink from 4 to 3 to 2 pixels as they rise to the right.
    zed(14, 6, 4);
    zed(20, 5, 3);
    zed(25, 7, 2);
    c.outline(kInk);
    return c;
}

// Objects thrown by member 1, one 16 x 16 frame each.
Canvas thing(int k) {
    Canvas c(16, 16);
    // Cases 0 to 6 draw distinct objects; any other k, including the 7 that draw_effects passes,
    // draws the fish.
    switch (k) {
        case 0:  // a ball
            c.shaded_ellipse(8, 8, 5.5, 5.5, kit::ramp(rgb(232, 72, 72)));
            c.line(3, 8, 13, 8, rgb(248, 248, 248));
            break;
        case 1:  // a flower pot
            c.polygon({{4, 8}, {12, 8}, {11, 14}, {5, 14}}, rgb(200, 112, 64));
            c.rect(3, 7, 10, 2, rgb(224, 136, 80));
            c.rect(7, 3, 2, 4, rgb(72, 160, 72));
            c.ellipse(8, 3, 2.2, 2, rgb(248, 120, 168));
            break;
        case 2:  // a tin can
            c.rect(5, 3, 7, 11, rgb(184, 192, 208));
            c.rect(5, 6, 7, 5, rgb(216, 64, 56));
            c.rect(5, 3, 7, 1, rgb(232, 240, 248));
            break;
        case 3:  // a brick
            c.rect(2, 6, 12, 6, rgb(192, 96, 64));
            c.rect(2, 6, 12, 1, rgb(224, 136, 96));
            c.plot(5, 8, rgb(144, 64, 48));
            c.plot(10, 10, rgb(144, 64, 48));
            break;
        case 4:  // a book
            c.rect(3, 4, 10, 9, rgb(56, 104, 200));
            c.rect(3, 4, 2, 9, rgb(32, 64, 136));
            c.rect(5, 12, 8, 1, rgb(248, 248, 232));
            c.rect(7, 7, 4, 1, rgb(232, 200, 72));
            break;
        case 5:  // a rubber duck
            c.ellipse(8, 10, 5, 3.5, rgb(248, 216, 56));
            c.ellipse(10, 5.5, 2.8, 2.6, rgb(248, 216, 56));
            c.rect(12, 6, 3, 1, rgb(240, 128, 32));
            c.plot(11, 5, rgb(32, 24, 48));
            break;
        case 6:  // a kettle
            c.ellipse(8, 10, 5, 4, rgb(168, 176, 192));
            c.rect(6, 4, 4, 2, rgb(120, 128, 144));
            c.thick_line(12, 9, 15, 6, 1.3, rgb(168, 176, 192));
            c.thick_line(4, 7, 2, 10, 1.3, rgb(120, 128, 144));
            break;
        default:  // a fish
            c.ellipse(7, 8, 5, 3, rgb(96, 160, 216));
            c.polygon({{11, 8}, {15, 4}, {15, 12}}, rgb(72, 128, 192));
            c.plot(4, 7, rgb(32, 24, 48));
            c.line(3, 9, 9, 9, rgb(200, 224, 248));
            break;
    }
    c.outline(kInk);
    return c;
}

// ---- pictures loaded by the battle later (64 x 64 effect squares, 64 x 32 technique strips) --

Canvas heal() {
    Canvas c(32, 32);
    const Colour g = rgb(120, 248, 160);
    for (int k = 0; k < 7; ++k) {
        // Seven sparkles are scattered by stepping x by 9 mod 25 and y by 13 mod 22, which keeps
        // them within 4 to 28 across and 4 to 25 down. k = 1 gives (13, 17), and k = 3 gives (6,
        // 21).
        const int x = 4 + (k * 9) % 25, y = 4 + (k * 13) % 22;
        sparkle(c, x, y, g);
    }
    c.thick_line(16, 9, 16, 23, 3, g);
    c.thick_line(9, 16, 23, 16, 3, g);
    // A thin pale line down the middle of the vertical bar lights the cross.
    c.thick_line(16, 10, 16, 22, 1, rgb(240, 255, 240));
    c.outline(kInk);
    return c;
}

Canvas damage() {
    Canvas c(32, 32);
    std::vector<kit::Point> pts;
    for (int i = 0; i < 16; ++i) {
        // Sixteen points alternate between radius 13 and 5.5, making an eight-pointed burst.
        const double a = i * kPi / 8, r = i % 2 ? 5.5 : 13;
        pts.push_back({16 + std::cos(a) * r, 16 + std::sin(a) * r});
    }
    c.polygon(pts, rgb(248, 200, 64));
    std::vector<kit::Point> inner;
    // The inner burst is the outer one scaled by 0.55 toward the centre: tips at 7.15 and notches
    // at about 3.
    for (auto& p : pts) inner.push_back({16 + (p.x - 16) * 0.55, 16 + (p.y - 16) * 0.55});
    c.polygon(inner, rgb(255, 248, 216));
    c.outline(kInk);
    return c;
}

Canvas bigice() {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(rgb(136, 208, 248));
    c.polygon({{16, 2}, {24, 10}, {22, 28}, {10, 28}, {8, 10}}, r[2]);
    // The left half of the main crystal is refilled with another ramp shade to show a second face.
    // The two smaller shards on either side use r[1].
    c.polygon({{16, 2}, {16, 28}, {10, 28}, {8, 10}}, r[3]);
    c.polygon({{5, 14}, {9, 18}, {8, 29}, {3, 29}, {2, 18}}, r[1]);
    c.polygon({{27, 12}, {30, 17}, {29, 29}, {24, 29}, {24, 17}}, r[1]);
    c.line(13, 6, 11, 14, rgb(255, 255, 255));
    c.outline(kInk);
    return c;
}

Canvas lightning() {
    Canvas c(32, 32);
    const Colour y = rgb(255, 240, 96);
    c.polygon({{18, 0}, {9, 15}, {15, 15}, {11, 31}, {24, 12}, {17, 12}, {23, 0}}, y);
    c.line(17, 2, 12, 13, rgb(255, 255, 255));
    // Sparkles at x 5, 12, 19 and 26 alternate between y 24 and y 8.
    for (int k = 0; k < 4; ++k) sparkle(c, 5 + k * 7, 24 - (k % 2) * 16, rgb(200, 224, 255));
    c.outline(kInk);
    return c;
}

Canvas paralyse() {
    Canvas c(32, 32);
    const Colour y = rgb(248, 232, 64);
    for (int k = 0; k < 4; ++k) {
        int x = 4 + k * 7, yy = 4;
        for (int s = 0; s < 6; ++s) {
            // Four zigzags start at x 4, 11, 18 and 25. Each takes six segments down 4 pixels
            // apiece, swinging 3 left and then 3 right, so each ends at y 28 on its starting
            // column.
            const int nx = x + (s % 2 ? 3 : -3), ny = yy + 4;
            c.line(x, yy, nx, ny, y);
            x = nx;
            yy = ny;
        }
    }
    c.outline(kInk);
    return c;
}

Canvas smoke() {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(rgb(168, 96, 200));
    // Each row holds centre x, centre y and horizontal radius; the vertical radius is 0.85 of it.
    const double blobs[][3] = {{10, 20, 6}, {21, 19, 6.5}, {15, 12, 6}, {24, 9, 3.5}, {7, 11, 3}};
    for (auto& b : blobs) c.shaded_ellipse(b[0], b[1], b[2], b[2] * 0.85, r);
    c.ellipse(12, 17, 1.2, 1.2, rgb(96, 232, 96));
    c.ellipse(20, 13, 1.5, 1.5, rgb(96, 232, 96));
    c.outline(kInk);
    return c;
}

Canvas power_up(Colour col) {
    Canvas c(32, 32);
    const kit::Ramp r = kit::ramp(col);
    for (int k = 0; k < 3; ++k) {
        // The upward mirror of power_down: bases at y 20 for k = 0 and 2 and y 14 for the middle
        // arrow, with each tip 14 above its base.
        const double x = 8 + k * 8, y = 20 - (k % 2) * 6;
        c.polygon({{x, y - 14},
                   {x + 5, y - 8},
                   {x + 2, y - 8},
                   {x + 2, y},
                   {x - 2, y},
                   {x - 2, y - 8},
                   {x - 5, y - 8}},
                  r[2]);
        c.line(static_cast<int>(x - 1), static_cast<int>(y - 12), static_cast<int>(x - 1),
               static_cast<int>(y - 1), r[4]);
    }
    sparkle(c, 4, 27, r[3]);
    sparkle(c, 28, 26, r[3]);
    c.outline(kInk);
    return c;
}

Canvas flames(int size) {
    Canvas c(32, 32);
    for (int k = 0; k < size; ++k) {
        // The flames sit 9 apart and are centred on x = 16: size 3 gives x 7, 16 and 25, and size
        // 1 gives a single flame at 16.
        const double x = 16 + (k - (size - 1) / 2.0) * 9, base = 28;
        c.polygon(
            {{x - 6, base}, {x - 4, base - 10}, {x, base - 22}, {x + 4, base - 11}, {x + 6, base}},
            rgb(232, 72, 40));
        // Three nested layers get smaller and lighter toward the core.
        c.polygon({{x - 3.5, base},
                   {x - 2, base - 8},
                   {x, base - 15},
                   {x + 2.5, base - 8},
                   {x + 3.5, base}},
                  rgb(248, 176, 48));
        c.polygon({{x - 1.5, base}, {x, base - 7}, {x + 1.5, base}}, rgb(255, 248, 192));
    }
    c.outline(kInk);
    return c;
}

// Technique pictures: 64 x 32 (half size 32 x 16).
Canvas flame_strip(bool big) {
    Canvas c(32, 16);
    // The big strip is taller (s = 7 against 5.5) and reaches x = 30 instead of 26.
    const double s = big ? 7 : 5.5;
    c.polygon({{2, 8}, {14, 8 - s}, {big ? 30.0 : 26.0, 8}, {14, 8 + s}}, rgb(232, 80, 32));
    c.ellipse(19, 8, s * 1.2, s * 0.8, rgb(248, 168, 48));
    c.ellipse(21, 8, s * 0.6, s * 0.45, rgb(255, 248, 176));
    c.outline(kInk);
    return c;
}

Canvas ice_strip() {
    Canvas c(32, 16);
    const kit::Ramp r = kit::ramp(rgb(136, 208, 248));
    for (int k = 0; k < 4; ++k) {
        const double x = 4 + k * 8;
        // Icicles at x 4, 12, 20 and 28. The odd ones start 2 lower and end 2 higher, so they come
        // out shorter.
        c.polygon({{x - 3, 1.0 + (k % 2) * 2}, {x + 3, 1.0 + (k % 2) * 2}, {x, 15.0 - (k % 2) * 2}},
                  r[2]);
        c.line(static_cast<int>(x - 1), 2 + (k % 2) * 2, static_cast<int>(x), 12 - (k % 2) * 2,
               r[4]);
    }
    c.outline(kInk);
    return c;
}

Canvas meteor_strip() {
    Canvas c(32, 16);
    // The trail is drawn first so the rock is drawn over its end.
    c.thick_line(2, 2, 20, 9, 3, rgb(248, 160, 64));
    c.thick_line(6, 3, 20, 9, 1.5, rgb(255, 232, 160));
    c.shaded_ellipse(23, 10, 5.5, 5, kit::ramp(rgb(144, 104, 88)));
    c.outline(kInk);
    return c;
}

Canvas hstrip(const std::vector<Canvas>& parts) {
    // Width is the sum of the parts and height is their tallest. An empty list gives a 0 x 0
    // canvas.
    int w = 0, h = 0;
    for (const auto& p : parts) {
        w += p.width();
        h = std::max(h, p.height());
    }
    Canvas out(w, h);
    int x = 0;
    for (const auto& p : parts) {
        // Parts are pasted left to right along the top, so a shorter part leaves the rows under it
        // blank.
        out.paste(p, x, 0);
        x += p.width();
    }
    return out;
}

}  // namespace

// Reads no content: every effect is drawn from code alone.
void draw_effects(const Sources&, Output& out) {
    const std::string m = "charact\\magic\\";
    // Every canvas here is drawn at half size and doubled. The names get the magic folder prefix
    // and a trailing '.', as in "charact\\magic\\confuse.".
    auto pair = [&](const std::string& image, const std::string& mask, const Canvas& half) {
        out.add_pair(m + image + ".", m + mask + ".", half.scaled(2));
    };
    pair("confuse", "confusem", confuse());
    // The party's bullet and the special bullet share one mask: the special is the same slug
    // in other colours.
    std::vector<Canvas> shots, specials;
    for (int f = 0; f < 3; ++f) {
        shots.push_back(shot_frame(f, rgb(255, 248, 208), rgb(248, 184, 64)));
        specials.push_back(shot_frame(f, rgb(248, 255, 255), rgb(96, 216, 248)));
    }
    pair("shot", "shotm", hstrip(shots));
    // Only the image is added for shot4; the doubled specials strip gives it no mask entry.
    out.add(m + "shot4.", hstrip(specials).scaled(2).image());
    pair("shot2", "shot2m", hstrip({fire_frame(0), fire_frame(1), fire_frame(2)}));
    pair("knife", "knifem", knife());
    pair("shot3", "shot3m", orb());
    pair("powerd", "powerdm", power_down());
    pair("sound", "soundm", hstrip({note(false), note(true)}));
    pair("sound2", "sound2m", harsh_wave());
    pair("sleep", "sleepm", sleep_mark());
    std::vector<Canvas> things;
    // Eight 16 x 16 frames make a 128 x 16 strip before doubling.
    for (int k = 0; k < 8; ++k) things.push_back(thing(k));
    pair("things", "thingsm", hstrip(things));

    // Effect pictures over combatants and technique pictures.
    pair("heal", "healm", heal());
    pair("damage", "damagem", damage());
    pair("bigice", "bigicem", bigice());
    pair("elecitel", "elecitelm", lightning());
    pair("paralize", "paralizem", paralyse());
    pair("smoke", "smokem", smoke());
    pair("powerup", "powerupm", power_up(rgb(232, 72, 56)));
    pair("powerup2", "powerup2m", power_up(rgb(72, 144, 232)));
    pair("flame3", "flame3m", flames(3));
    pair("Flame", "Flamem", flame_strip(false));
    pair("Flame2", "Flame2m", flame_strip(true));
    pair("Ice", "Icem", ice_strip());
    pair("meteo", "meteom", meteor_strip());
}

}  // namespace art
