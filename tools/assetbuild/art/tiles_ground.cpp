// Floors and grounds, water and its shores, lava and hot floors. Every pattern here repeats every
// 16 pixels, so a floor of one kind joins itself without seams.
#include <cmath>

#include "art/tile_kit.h"

namespace art::tiles {

namespace {

// ---- grounds ----

void r_earth(Canvas& c, kit::Rng& rng, const Params& p) {
    // Every stroke below reads this one base, so a `base=` on the line recolours the soil, its
    // dither, pebbles, stone outlines and the path band together.
    const Colour base = p.colour("base", rgb(176, 136, 96));
    const kit::Ramp r = kit::ramp(base);
    // The fill replaces the floor the canvas arrived with, so this recipe never shows the floor
    // beneath it.
    c.fill(base);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, p.number("dither", 2))) c.plot(x, y, r[1]);
    // The pebble count is read from `pebbles` and defaults to 4; a count of 0 or less draws none.
    for (int i = 0; i < p.number("pebbles", 4); ++i) {
        // Drawing from below(T - 2) keeps x + 1 and y + 1 inside the cell, so each 2 x 2 pebble is
        // never clipped at the right or bottom edge.
        const int x = rng.below(T - 2), y = rng.below(T - 2);
        c.plot(x, y, r[3]);
        c.plot(x + 1, y, r[3]);
        c.plot(x, y + 1, r[1]);
        c.plot(x + 1, y + 1, r[0]);
    }
    if (p.flag("stones"))
        for (int i = 0; i < 3; ++i) {
            // Each stone gets its own canvas so that place() can outline only that ellipse with
            // r[0] before setting it onto the ground.
            Canvas s(T, T);
            // Centres run from 3 up to 3 + below(10), so a stone of radius 2.2 x 1.6 stays clear
            // of the cell's edges.
            const double x = 3 + rng.below(10), y = 3 + rng.below(10);
            s.shaded_ellipse(x, y, 2.2, 1.6, kit::ramp(kit::scale(base, 0.9)));
            place(c, s, r[0]);
        }
    // `specks` gives the colour and `specks_n` the count; without the `specks` key no specks are
    // drawn at all, whatever `specks_n` says.
    if (p.kv.count("specks")) speckle(c, rng, p.colour("specks", r[4]), p.number("specks_n", 8));
    if (p.kv.count("straw"))
        for (int i = 0; i < 6; ++i) {
            // Each straw runs 3 pixels to the right and drops one pixel on odd i, so the strands
            // lie at two slants.
            const int x = rng.below(T - 4), y = rng.below(T - 1);
            c.line(x, y, x + 3, y + (i % 2), p.colour("straw", rgb(224, 192, 96)));
        }
    // The band covers columns 4 to 11 over the full height, so path cells stacked in a column join
    // into one track.
    if (p.flag("path")) {  // a trodden band down the middle
        for (int y = 0; y < T; ++y)
            for (int x = 4; x < 12; ++x)
                if (!kit::bayer(x, y, 3)) c.plot(x, y, kit::mix(c.at(x, y), r[3], 0.35));
    }
}

void r_grass(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(96, 176, 72));
    // grass_ground() draws the whole ground, and every optional layer below is painted over it.
    grass_ground(c, rng, base);
    const kit::Ramp r = kit::ramp(base);
    if (p.kv.count("flower")) {
        const Colour f = p.colour("flower", rgb(248, 240, 248));
        const Colour f2 = p.colour("flower2", rgb(248, 216, 64));
        // The spots are fixed rather than random, so every flowered grass cell shows the same four
        // flowers in the same places.
        const int spots[4][2] = {{3, 3}, {11, 5}, {5, 11}, {12, 12}};
        int k = 0;
        for (auto& s : spots) {
            // k counts the spots, so spots 0 and 2 take `flower` and spots 1 and 3 take `flower2`.
            const Colour col = k++ % 2 ? f2 : f;
            c.plot(s[0], s[1] - 1, col);
            c.plot(s[0] - 1, s[1], col);
            c.plot(s[0] + 1, s[1], col);
            c.plot(s[0], s[1] + 1, col);
            // The plus of petals is drawn first and then its centre is set to a fixed yellow eye,
            // the same whatever the petal colours.
            c.plot(s[0], s[1], rgb(248, 200, 64));
        }
    }
    if (p.flag("tall"))
        for (int i = 0; i < 5; ++i) {
            // The blades stand at x = 1, 4, 7, 10, 13 with their bases alternating between y = 4
            // and y = 10; the tallest reach y = 14, so none leave the cell.
            const int x = 1 + i * 3, y = 4 + (i % 2) * 6;
            for (int k = 0; k < 4; ++k) {
                c.plot(x, y + k, r[0]);
                c.plot(x + 1, y + k + 1, r[1]);
            }
            c.plot(x, y - 1, r[4]);
            c.plot(x + 2, y, r[3]);
        }
    if (p.flag("leaves"))
        for (int i = 0; i < 6; ++i) {
            const int x = rng.below(T - 2), y = rng.below(T - 1);
            // Even leaves take the green, odd leaves the brown, and each has a third pixel
            // darkened to 0.7 below its right half.
            const Colour l = i % 2 ? rgb(136, 104, 48) : rgb(88, 120, 40);
            c.plot(x, y, l);
            c.plot(x + 1, y, l);
            c.plot(x + 1, y + 1, kit::scale(l, 0.7));
        }
    if (p.kv.count("specks")) {
        const Colour s = p.colour("specks", rgb(200, 255, 232));
        for (int i = 0; i < 5; ++i) {
            // x starts at 1 so that the neighbours at x - 1 and x + 1, half mixed with the base,
            // stay inside the cell.
            const int x = 1 + rng.below(T - 2), y = 1 + rng.below(T - 2);
            c.plot(x, y, s);
            c.plot(x - 1, y, kit::mix(s, base, 0.5));
            c.plot(x + 1, y, kit::mix(s, base, 0.5));
        }
    }
    if (p.flag("mushrooms"))
        for (int i = 0; i < 8; ++i) {
            // Eight caps sit at steps of a quarter π around (8, 8) with radii 5 and 4.5. The cast
            // truncates, so i = 0 lands at (13, 8), i = 2 at (8, 12) and i = 4 at (3, 8).
            const double a = i * 3.14159 / 4;
            const int x = static_cast<int>(8 + 5 * std::cos(a)),
                      y = static_cast<int>(8 + 4.5 * std::sin(a));
            c.plot(x, y, rgb(240, 232, 216));
            c.plot(x + 1, y, rgb(240, 232, 216));
            c.plot(x, y + 1, rgb(176, 160, 144));
        }
}

void r_sand(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(232, 208, 144));
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    speckle(c, rng, r[1], 10);
    speckle(c, rng, r[4], 6);
    if (p.flag("ripples"))
        for (int row = 2; row < T; row += 5)
            for (int x = 0; x < T; ++x) c.plot(x, row + ((x / 3) % 2), r[1]);
    if (p.flag("wet"))
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (kit::bayer(x, y, 5))
                    c.plot(x, y, kit::mix(c.at(x, y), rgb(96, 120, 140), 0.35));
    if (p.flag("shells")) {
        c.plot(4, 10, rgb(255, 240, 240));
        c.plot(5, 10, rgb(240, 200, 200));
        c.plot(11, 4, rgb(255, 255, 255));
    }
}

void r_snow(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(232, 240, 248));
    c.fill(base);
    speckle(c, rng, kit::scale(base, 0.88), 10);
    speckle(c, rng, rgb(255, 255, 255), 6);
    if (p.flag("tracks"))
        for (int k = 0; k < 4; ++k) {
            // The four prints run down the cell at y = 1, 5, 9, 13 and alternate between x = 5 and
            // x = 10, like steps.
            const int x = 5 + (k % 2) * 5, y = 1 + k * 4;
            c.rect(x, y, 2, 3, kit::scale(base, 0.78));
        }
    if (p.flag("path"))
        for (int y = 0; y < T; ++y)
            for (int x = 4; x < 12; ++x)
                if (kit::bayer(x, y, 6)) c.plot(x, y, rgb(168, 152, 140));
}

void r_ice(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(176, 216, 240));
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    // These three lines are drawn on every ice cell whatever the parameters, so the ice has the
    // same sheen everywhere.
    c.line(2, 12, 6, 8, r[4]);
    c.line(9, 5, 12, 2, r[4]);
    c.line(10, 14, 14, 10, r[3]);
    // `cracks` defaults to 0. Each crack walks five pixels straight down from a random start and
    // drifts by below(3) - 1 columns at each step.
    for (int i = 0; i < p.number("cracks", 0); ++i) {
        int x = rng.below(T), y = rng.below(T);
        for (int k = 0; k < 5; ++k) {
            c.plot(x, y, r[1]);
            x += rng.below(3) - 1;
            y += 1;
        }
    }
    const std::string shards = p.text("shards", "");
    for (const char side : shards) {  // shards of a smashed ice wall heaped at one side
        for (int i = 0; i < 5; ++i) {
            // Only 'l' selects the left strip, x from 1 to 4; any other character heaps the shards
            // on the right, x from 11 to 14. So `shards=lr` gives five shards on each side.
            const double x = side == 'l' ? 1 + rng.below(4) : 11 + rng.below(4);
            const double y = 2 + rng.below(12);
            Canvas s(T, T);
            // Each shard is a small triangle about its point, drawn on its own canvas so place()
            // outlines it in dark blue.
            s.polygon({{x, y - 2}, {x + 2, y + 1}, {x - 1, y + 2}}, rgb(216, 240, 255));
            place(c, s, rgb(64, 112, 160));
        }
    }
    if (p.flag("frost"))
        for (int y = 1; y < T; y += 4)
            for (int x = (y / 4) % 2 * 2; x < T; x += 4) {
                c.plot(x, y, rgb(255, 255, 255));
                c.plot(x + 1, y + 1, r[4]);
                c.plot(x - 1, y + 1, r[4]);
            }
}

void r_planks(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(184, 128, 72)));
    // Only `dir=v` turns the planks upright; any other value gives horizontal planks.
    const bool vertical = p.text("dir", "h") == "v";
    const int pitch = std::max(1, p.number("pitch", 4));  // a pitch of 0 would divide by zero
    c.fill(r[2]);
    // The seams are laid across the planks only: upright seams w = pitch apart for vertical
    // planks, horizontal seams h = pitch apart otherwise, using r[1] and r[3] for the dark and lit
    // lines.
    seams(c, vertical ? pitch : 0, vertical ? 0 : pitch, r[1], r[3]);
    for (int a = 0; a < T; ++a)
        for (int b = 0; b < T; ++b) {
            const int x = vertical ? b : a, y = vertical ? a : b;  // b runs across the planks
            // row numbers the plank that b falls in, and it staggers the knots from plank to
            // plank.
            const int row = b / pitch;
            // With pitch 4, the knot falls at a = 0, 11, 6 and 1 for planks 0 to 3. Because the
            // modulus is 16, each plank's knot recurs at the same place in the next cell, and the
            // seam line b % pitch == pitch - 1 is never marked.
            if ((a + row * 5) % 16 == 0 && b % pitch != pitch - 1) c.plot(x, y, r[0]);
            // A fleck of grain falls on the second line of each plank, at positions set by a
            // modulus of 13 that shifts with the plank number.
            if ((a * 3 + row * 7) % 13 == 0 && b % pitch == 1)
                c.plot(x, y, kit::mix(r[2], r[1], 0.5));
        }
    if (p.kv.count("gaps")) {  // water between the planks of a pier
        const Colour w = p.colour("gaps", rgb(40, 96, 176));
        // The gap colour paints over the dark seam line of every plank, b = pitch - 1, 2 * pitch -
        // 1 and so on, so the water shows exactly where the seams were.
        for (int a = 0; a < T; ++a)
            for (int b = pitch - 1; b < T; b += pitch)
                c.plot(vertical ? b : a, vertical ? a : b, w);
    }
    if (p.flag("rope"))
        for (int a = 0; a < T; ++a) {
            // The two rope lines run along the planks on both outer edges, at rows 0 and 15 for
            // horizontal planks or columns 0 and 15 for upright ones.
            c.plot(vertical ? 0 : a, vertical ? a : 0, rgb(200, 168, 104));
            c.plot(vertical ? T - 1 : a, vertical ? a : T - 1, rgb(200, 168, 104));
        }
    if (p.flag("anchor"))
        for (int b = 2; b < T - 2; b += 11)
            c.rect(vertical ? b : 6, vertical ? 6 : b, 3, 3, rgb(96, 80, 64));
    if (p.kv.count("rug")) {
        const Colour rug = p.colour("rug", rgb(160, 48, 56));
        // The rug covers the bottom six rows, 10 to 15, whatever the plank direction, with a gold
        // dot on every other pixel of its top row.
        c.rect(0, 10, T, 6, rug);
        for (int x = 0; x < T; x += 2) c.plot(x, 10, rgb(232, 200, 96));
    }
}

void r_carpet(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 40, 56)));
    const Colour border = p.colour("border", rgb(232, 192, 80));
    const std::string pattern = p.text("pattern", "diamond");
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (kit::bayer(x, y, 4)) c.plot(x, y, r[1]);
            // The diamond is the ring of pixels at a city-block distance of exactly 5 from (8, 8),
            // so it touches (3, 8), (13, 8), (8, 3) and (8, 13).
            if (pattern == "diamond" && std::abs(x - 8) + std::abs(y - 8) == 5)
                c.plot(x, y, border);
            // The dot and stripe periods of 4 and 8 both divide 16, so these carpets join across
            // cells.
            if (pattern == "dots" && x % 4 == 2 && y % 4 == 2) c.plot(x, y, border);
            if (pattern == "stripe" && (x + y) % 8 == 0) c.plot(x, y, r[3]);
        }
    const std::string runner = p.text("runner", "");
    // A vertical runner gets border lines at columns 1 and 14 and dark outer columns; the
    // horizontal runner gets only the two border lines, at rows 1 and 14.
    if (runner == "v")
        for (int y = 0; y < T; ++y) {
            c.plot(1, y, border);
            c.plot(14, y, border);
            c.plot(0, y, r[0]);
            c.plot(15, y, r[0]);
        }
    if (runner == "h")
        for (int x = 0; x < T; ++x) {
            c.plot(x, 1, border);
            c.plot(x, 14, border);
        }
    // `pattern=rug` adds no motif in the pixel loop above, only the dither, and draws its frames
    // and fringe here instead; the fringe dots sit on the top and bottom rows at x = 2, 4, ...,
    // 12.
    if (pattern == "rug") {  // a rug with fringes
        c.frame(1, 1, 14, 14, border);
        c.frame(3, 3, 10, 10, r[4]);
        for (int x = 2; x < 14; x += 2) {
            c.plot(x, 0, rgb(240, 232, 208));
            c.plot(x, 15, rgb(240, 232, 208));
        }
    }
}

// Tatami ignores its parameters and the floor beneath, since the fill covers the whole cell.
void r_tatami(Canvas& c, kit::Rng&, const Params&) {
    const kit::Ramp r = kit::ramp(rgb(200, 200, 128));
    c.fill(r[2]);
    // Every even row is lit, giving the woven grain one pixel apart.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (y % 2 == 0) c.plot(x, y, r[3]);
    for (int y = 0; y < T; ++y) {
        // The dark binding runs down columns 0 and 8, dividing the cell into two mats 8 wide.
        c.plot(0, y, rgb(48, 64, 48));
        c.plot(8, y, rgb(48, 64, 48));
    }
    // The left mat is closed only at the bottom row and the right mat only at row 7, so the
    // crossings of the two halves are offset.
    for (int x = 0; x < 8; ++x) c.plot(x, 15, rgb(48, 64, 48));
    for (int x = 8; x < T; ++x) c.plot(x, 7, rgb(48, 64, 48));
}

void r_floortiles(Canvas& c, kit::Rng&, const Params& p) {
    const Colour base = p.colour("base", rgb(232, 232, 224));
    // `alt` defaults to the base colour, so without it the floor shows plain squares with grout
    // and no checker.
    const Colour alt = p.colour("alt", base);
    const Colour line = p.colour("line", kit::scale(base, 0.75));
    const int size = p.number("size", 8);
    const kit::Ramp r = kit::ramp(base);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // The squares alternate by their index in size steps, so with size 8 the cell holds
            // two squares of each colour.
            const bool odd = ((x / size) + (y / size)) % 2 == 1;
            c.plot(x, y, odd ? alt : base);
            // The grout takes the first row and column of each square, and the pixel diagonally
            // inside at (1, 1) gets the highlight r[4] of that square's own colour.
            if (x % size == 0 || y % size == 0)
                c.plot(x, y, line);
            else if (x % size == 1 && y % size == 1)
                c.plot(x, y, odd ? kit::ramp(alt)[4] : r[4]);
        }
    if (p.kv.count("inlay")) {
        const Colour in = p.colour("inlay", rgb(232, 192, 64));
        // The inlay marks only the top row of squares: with size 8, pairs of pixels at (3, 4) and
        // (4, 4), then (11, 4) and (12, 4).
        for (int k = 0; k < T; k += size) {
            c.plot(k + size / 2, size / 2, in);
            c.plot(k + size / 2 - 1, size / 2, in);
        }
    }
}

void r_concrete(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(160, 160, 160));
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    speckle(c, rng, r[1], 12);
    speckle(c, rng, r[3], 8);
    // Drawing the seam only on row 0 and column 0 gives a grid of one line per 16 pixels once
    // cells are laid side by side.
    if (p.flag("seams"))
        for (int k = 0; k < T; ++k) {
            c.plot(k, 0, r[1]);
            c.plot(0, k, r[1]);
        }
    if (p.flag("stains")) {
        // The stain is drawn on its own canvas and pasted at (0, 0), so it goes onto the concrete
        // as a separate layer.
        Canvas s(T, T);
        s.ellipse(5 + rng.below(6), 5 + rng.below(6), 3, 2, kit::scale(base, 0.6));
        c.paste(s, 0, 0);
    }
    if (p.flag("damp"))
        for (int y = 0; y < T; ++y)
            c.plot(7 + (y / 4) % 2, y, kit::mix(base, rgb(64, 96, 120), 0.5));
    if (p.flag("wet"))
        for (int i = 0; i < 3; ++i)
            c.rect(rng.below(12), rng.below(14), 4, 1, kit::mix(base, rgb(120, 168, 200), 0.5));
    if (p.flag("segments"))
        for (int k = 0; k < T; ++k) {
            // A dark line at row 7 above a lit line at row 8 splits the cell into two slabs.
            c.plot(k, 7, r[0]);
            c.plot(k, 8, r[3]);
        }
    if (p.flag("cracks")) {
        c.line(2, 3, 6, 7, r[0]);
        c.line(6, 7, 5, 11, r[0]);
        c.line(10, 12, 14, 10, r[0]);
    }
}

void r_flagstone(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 168, 160)));
    c.fill(r[2]);
    // Two rows of stones, offset by half a stone; the joints repeat every 16 pixels.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Rows 0 to 7 use no offset and rows 8 to 15 shift by 4, so the upright joints fall at
            // x = 7 and 15 in the top row and at x = 3 and 11 in the bottom row.
            const int off = (y / 8) % 2 * 4;
            const bool joint_h = y % 8 == 7, joint_v = (x + off) % 8 == 7;
            // Joints take precedence, so the lit first line of each stone never covers a joint
            // pixel.
            if (joint_h || joint_v)
                c.plot(x, y, r[1]);
            else if (y % 8 == 0 || (x + off) % 8 == 0)
                c.plot(x, y, r[3]);
        }
    if (p.flag("cracks")) {
        c.line(2, 2, 5, 5, r[0]);
        c.line(11, 9, 13, 13, r[0]);
    }
    if (p.flag("moss"))
        for (int i = 0; i < 6; ++i) c.plot(rng.below(T), rng.below(T), rgb(96, 144, 72));
    // `dark` rescales every pixel already drawn, cracks and moss included, so it has to stay the
    // last step.
    if (p.flag("dark"))
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) c.plot(x, y, kit::scale(c.at(x, y), 0.55));
}

void r_paving(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 164, 160)));
    // The bricks are `brick` wide and `height` high, 8 x 4 by default. The pattern only joins
    // across cells when both numbers divide 16.
    const int bw = p.number("brick", 8), bh = p.number("height", 4);
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Alternate courses shift by half a brick, 4 pixels for the default width, giving a
            // running bond.
            const int off = (y / bh) % 2 * (bw / 2);
            if (y % bh == bh - 1 || (x + off) % bw == bw - 1)
                c.plot(x, y, r[0]);
            else if (y % bh == 0)
                c.plot(x, y, r[3]);
        }
}

void r_gravel(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(152, 148, 144));
    const kit::Ramp r = kit::ramp(base);
    c.fill(r[1]);
    // The neighbours of each stone wrap round with % T, so a stone cut at one edge goes on at the
    // opposite edge of the same cell and gravel cells join without a break.
    for (int i = 0; i < 34; ++i) {
        const int x = rng.below(T), y = rng.below(T);
        c.plot(x, y, r[3]);
        c.plot((x + 1) % T, y, r[2]);
        c.plot(x, (y + 1) % T, r[0]);
    }
}

void r_marble(Canvas& c, kit::Rng&, const Params& p) {
    const Colour base = p.colour("base", rgb(232, 232, 236));
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int x = 0; x < T; ++x) {
        // Integer division makes the first vein climb about five rows for every seven columns; the
        // second is shifted nine columns and wraps round with % T.
        c.plot(x, (x * 5 / 7 + 3) % T, r[1]);
        c.plot((x + 9) % T, (x / 2 + 11) % T, r[1]);
    }
    // Dark lines on row 0 and column 0 and a lit line on row 8 divide the floor into slabs.
    for (int k = 0; k < T; ++k) {
        c.plot(k, 0, r[0]);
        c.plot(0, k, r[0]);
        c.plot(k, 8, r[3]);
    }
}

void r_checker(Canvas& c, kit::Rng&, const Params& p) {
    const Colour a = p.colour("a", rgb(232, 224, 208)), b = p.colour("b", rgb(48, 40, 56));
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) c.plot(x, y, ((x / 8) + (y / 8)) % 2 ? a : b);
}

void r_metal(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(136, 144, 160)));
    const std::string style = p.text("style", "plate");
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // In even 4 x 4 blocks the tread lines run one diagonal and in odd blocks the other.
            // The + 32 keeps x - y above zero, since x - y can reach -15, so the % gives a result
            // from 0 to 3.
            if (style == "diamond" && (x + y) % 4 == 0 && (x / 4 + y / 4) % 2 == 0)
                c.plot(x, y, r[3]);
            if (style == "diamond" && (x - y + 32) % 4 == 0 && (x / 4 + y / 4) % 2 == 1)
                c.plot(x, y, r[3]);
            if (style == "plate") {
                // The plate is lit along its top and left edges and dark along its bottom and
                // right, and four rivets are added after the loop at (2, 2), (13, 2), (2, 13) and
                // (13, 13).
                if (x == 0 || y == 0) c.plot(x, y, r[3]);
                if (x == T - 1 || y == T - 1) c.plot(x, y, r[0]);
            }
            // The bars fall on every third row and column, and the holes between them take a
            // near-black colour.
            if (style == "grate") c.plot(x, y, (x % 3 == 0 || y % 3 == 0) ? r[1] : rgb(24, 24, 32));
            if (style == "catwalk") {
                c.plot(x, y, (y % 2 == 0) ? r[3] : r[1]);
                // Columns 0, 1, 14 and 15 take the yellow edge, painted over the rungs.
                if (x < 2 || x > 13) c.plot(x, y, rgb(232, 192, 48));
            }
        }
    if (style == "plate")
        for (auto [x, y] : {std::pair{2, 2}, {13, 2}, {2, 13}, {13, 13}}) c.plot(x, y, r[4]);
    // The water replaces every pixel off the 4-pixel grid lines, whatever `style` drew there, and
    // every fifth diagonal is brightened to 1.3 for a glint.
    if (p.kv.count("under")) {  // a grating over water
        const Colour w = p.colour("under", rgb(24, 56, 120));
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (x % 4 != 0 && y % 4 != 0)
                    c.plot(x, y, (x + y) % 5 == 0 ? kit::scale(w, 1.3) : w);
    }
}

void r_road(Canvas& c, kit::Rng& rng, const Params& p) {
    // The road ignores any `base` and always uses this asphalt grey.
    const Colour base = rgb(80, 80, 88);
    c.fill(base);
    speckle(c, rng, rgb(96, 96, 104), 14);
    speckle(c, rng, rgb(64, 64, 72), 10);
    const std::string line = p.text("line", "");
    if (line == "centre")
        for (int x = 0; x < 12; ++x) c.rect(x, 7, 1, 2, rgb(240, 240, 232));
    if (line == "crossing")
        for (int x = 1; x < T; x += 4) c.rect(x, 0, 2, T, rgb(232, 232, 224));
}

void r_mosaic(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(216, 184, 120));
    const Colour fg = p.colour("fg", rgb(232, 128, 40));
    const std::string motif = p.text("motif", "sun");
    c.fill(base);
    const kit::Ramp r = kit::ramp(base);
    // The grout lines on row 0 and column 0 are drawn before the motif, so a motif can cover them.
    for (int k = 0; k < T; ++k) {
        c.plot(k, 0, r[1]);
        c.plot(0, k, r[1]);
    }
    if (motif == "sun") {
        c.ellipse(8, 8, 3, 3, fg);
        for (int a = 0; a < 8; ++a) {
            const double t = a * 3.14159 / 4;
            // The eight rays sit at radius 5.5 around the disc of radius 3, truncated to whole
            // pixels.
            c.plot(static_cast<int>(8 + 5.5 * std::cos(t)), static_cast<int>(8 + 5.5 * std::sin(t)),
                   fg);
        }
    } else if (motif == "star") {
        c.polygon({{8, 2}, {10, 7}, {15, 8}, {10, 9}, {8, 14}, {6, 9}, {1, 8}, {6, 7}}, fg);
    } else if (motif == "stars") {
        for (int i = 0; i < 6; ++i) {
            const int x = rng.below(T), y = rng.below(T);
            c.plot(x, y, fg);
            if (i % 2 == 0) {
                // Only every other star gets its two softer neighbours, and these wrap with % T so
                // a star on the edge stays within the cell.
                c.plot((x + 1) % T, y, kit::mix(fg, base, 0.5));
                c.plot(x, (y + 1) % T, kit::mix(fg, base, 0.5));
            }
        }
    } else if (motif == "neon") {
        for (int k = 0; k < T; ++k) {
            // The first line zigzags between rows 4 and 5 every two pixels. The second starts
            // eight columns later, wraps round, and zigzags between rows 12 and 11 in `fg2`.
            c.plot(k, (k / 2) % 2 + 4, fg);
            c.plot((k + 8) % T, 12 - (k / 2) % 2, p.colour("fg2", rgb(64, 232, 232)));
        }
    } else if (motif == "inlay") {
        c.frame(2, 2, 12, 12, fg);
        c.plot(8, 8, fg);
        c.plot(7, 7, fg);
    } else if (motif == "dragon") {  // scorch marks
        for (int i = 0; i < 5; ++i) {
            Canvas s(T, T);
            s.ellipse(rng.below(T), rng.below(T), 2.5, 1.5, kit::scale(base, 0.5));
            c.paste(s, 0, 0);
        }
    }
}

void r_stripes(Canvas& c, kit::Rng& rng, const Params& p) {
    // The stripes sit on concrete of a fixed base colour with no options, so the `base` of this
    // line is never read.
    r_concrete(c, rng, Params{{{"base", "8c8c90"}}});
    const Colour a = p.colour("a", rgb(240, 200, 40)), b = p.colour("b", rgb(32, 32, 40));
    const int band = p.number("band", 0);  // 0: the whole tile striped
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // With band 6, only rows 5 to 10 are striped; band 0 leaves no row out.
            if (band > 0 && (y < 8 - band / 2 || y >= 8 + band / 2)) continue;
            // Dividing by 3 gives diagonal stripes three pixels wide that alternate `a` and `b`.
            c.plot(x, y, ((x + y) / 3) % 2 ? a : b);
        }
}

void r_marking(Canvas& c, kit::Rng& rng, const Params& p) {
    // The concrete takes this line's `base` text, or its own default when the line has none.
    r_concrete(c, rng, Params{{{"base", p.text("base", "a0a0a4")}}});
    const Colour m = p.colour("mark", rgb(240, 200, 40));
    const std::string what = p.text("what", "circle");
    if (what == "circle") {
        Canvas ring(T, T);
        // The ring is a filled disc of radius 6 with a hole erased where the squared distance of a
        // pixel's centre, x + 0.5 and y + 0.5, from (8, 8) is under 20. This leaves a band roughly
        // 1.5 pixels wide.
        ring.ellipse(8, 8, 6, 6, m);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if ((x + 0.5 - 8) * (x + 0.5 - 8) + (y + 0.5 - 8) * (y + 0.5 - 8) < 20)
                    ring.erase(x, y);
        c.paste(ring, 0, 0);
    } else if (what == "warning") {
        c.polygon({{8, 2}, {14, 13}, {2, 13}}, m);
        // The two dark rects make an exclamation mark: a stroke at rows 5 to 9 and a dot at row
        // 11.
        c.rect(7, 5, 2, 5, rgb(32, 32, 40));
        c.rect(7, 11, 2, 1, rgb(32, 32, 40));
    } else if (what == "drain") {
        c.rect(4, 4, 8, 8, rgb(64, 64, 72));
        for (int y = 5; y < 11; y += 2) c.rect(5, y, 6, 1, rgb(24, 24, 32));
    } else if (what == "oil") {
        Canvas s(T, T);
        s.ellipse(8, 9, 6, 4, rgb(24, 20, 32));
        s.ellipse(6, 6, 3, 2, rgb(24, 20, 32));
        s.plot(5, 8, rgb(112, 80, 160));
        s.plot(9, 10, rgb(64, 128, 160));
        // The oil is built on its own canvas and pasted, so its two sheen pixels sit inside the
        // blot.
        c.paste(s, 0, 0);
    } else if (what == "trapdoor") {
        c.rect(2, 2, 12, 12, rgb(120, 88, 56));
        c.frame(2, 2, 12, 12, rgb(64, 48, 32));
        for (int y = 4; y < 14; y += 3) c.rect(3, y, 10, 1, rgb(96, 72, 48));
        c.rect(7, 7, 2, 2, rgb(168, 168, 176));
    }
}

void r_steps(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 168, 160)));
    for (int s = 0; s < 4; ++s) {
        const int y = s * 4;
        // The four treads are 4 pixels deep and alternate between r[3] and r[2], each with a lit
        // top line and a dark bottom line.
        c.rect(0, y, T, 4, r[3 - s % 2]);
        c.rect(0, y + 3, T, 1, r[0]);
        c.rect(0, y, T, 1, r[4]);
    }
}

void r_obsidian(Canvas& c, kit::Rng&, const Params&) {
    c.fill(rgb(24, 20, 32));
    for (int k = 0; k < T; ++k) {
        // Because 3 and 7 are odd, k * 3 % 16 and k * 7 + 3 % 16 each reach every row once as k
        // runs across, so each streak crosses the cell without leaving a column empty.
        c.plot(k, (k * 3) % T, rgb(72, 64, 96));
        c.plot((k + 5) % T, (k * 7 + 3) % T, rgb(48, 40, 64));
    }
    c.line(3, 4, 6, 3, rgb(160, 152, 200));
}

// ---- water ----

void r_water(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(56, 120, 216));
    // With `bed` the water is drawn as a tinted floor and water_surface() is not used, so this
    // water does not share the surface pattern of the other water tiles.
    if (p.kv.count("bed")) {  // a floor seen under the water
        const kit::Ramp fr = kit::ramp(p.colour("bed", rgb(120, 120, 112)));
        c.fill(fr[2]);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (x % 8 == 7 || y % 8 == 7) c.plot(x, y, fr[1]);
        // Every pixel of the bed, grid lines included, is mixed with the water colour at 0.6 to
        // sink the floor under the surface.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) c.plot(x, y, kit::mix(c.at(x, y), base, 0.6));
        // The glints fall at x = 0, 5, 10 and 15, on rows 0, 15, 14 and 13.
        for (int k = 0; k < T; k += 5) c.plot(k, (k * 3) % T, kit::ramp(base)[4]);
    } else {
        water_surface(c, base, p.flag("deep"));
    }
    if (p.flag("lily"))
        for (auto [x, y] : {std::pair{4, 4}, {11, 9}, {5, 12}}) {
            Canvas l(T, T);
            l.ellipse(x, y, 2.5, 2, rgb(72, 168, 72));
            l.plot(x, y, rgb(40, 112, 48));
            l.plot(x + 1, y - 1, rgb(248, 184, 216));
            // Each pad goes through place(), which outlines it in dark green against the water.
            place(c, l, rgb(24, 72, 40));
        }
    if (p.flag("stones"))
        for (int i = 0; i < 3; ++i) {
            Canvas s(T, T);
            s.ellipse(3 + rng.below(10), 3 + rng.below(10), 2, 1.5, rgb(112, 128, 144));
            // These stones are pasted without an outline, unlike the stones of r_earth.
            c.paste(s, 0, 0);
        }
    if (p.flag("grate"))
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (x % 4 == 0 || y % 4 == 0)
                    c.plot(x, y, (x % 4 == 0 && y % 4 == 0) ? rgb(64, 64, 72) : rgb(120, 120, 136));
    if (p.flag("breakers"))
        for (int row = 2; row < T; row += 6)
            for (int x = 0; x < T; ++x) {
                // 0.785 is close to π/4, so each line of breakers waves about twice across the
                // cell, and the row term puts the three lines at rows 2, 8 and 14 out of step with
                // each other.
                const int y = row + static_cast<int>(std::lround(1.5 * std::sin(x * 0.785 + row)));
                c.plot(x, y, rgb(240, 248, 255));
                if (x % 3 == 0) c.plot(x, y + 1, rgb(176, 208, 232));
            }
    if (p.kv.count("walls")) {  // water in a stone channel: walls on the given sides
        const Colour w = p.colour("walls", rgb(152, 144, 128));
        // `sides` defaults to "we", so a channel with walls gets both sides unless the line names
        // one.
        const std::string sides = p.text("sides", "we");
        for (int k = 0; k < T; ++k) {
            if (sides.find('w') != std::string::npos) {
                c.rect(0, k, 3, 1, w);
                // The darker pixel marks the inner face of each wall: column 2 on the west and
                // column 13 on the east.
                c.plot(2, k, kit::scale(w, 0.7));
            }
            if (sides.find('e') != std::string::npos) {
                c.rect(13, k, 3, 1, w);
                c.plot(13, k, kit::scale(w, 0.7));
            }
        }
    }
}

// Water with sand (and the land beyond) along some edges: `edges` holds n, s, w, e; `inner`
// names a corner with only a small round of shore.
void r_shore(Canvas& c, kit::Rng& rng, const Params& p) {
    // The water always uses this fixed colour and is never deep, so every shore cell meets open
    // water drawn the same way.
    water_surface(c, rgb(56, 120, 216), false);
    const std::string edges = p.text("edges", "");
    const std::string inner = p.text("inner", "");
    const Colour sand = rgb(232, 208, 144), wet = rgb(200, 184, 128), foam = rgb(216, 240, 255);
    // The land is drawn whole on its own canvas and copied only where a pixel lies near enough to
    // an edge, so grass or sand shows through only in the land band.
    Canvas land(T, T);
    if (p.text("land", "sand") == "grass")
        grass_ground(land, rng, rgb(96, 176, 72));
    else
        land.fill(sand);
    // dist gives how many pixels a pixel lies from the nearest listed edge, less the wobble. It
    // starts at 99, so with no edges and no inner corner the whole cell stays water.
    auto dist = [&](int x, int y) {
        int d = 99;
        // The shoreline wobbles with a period of 16 along the edge, the same on every tile.
        auto wob = [](int t) { return (t % 8 < 4) ? 0 : 1; };
        if (edges.find('n') != std::string::npos) d = std::min(d, y - wob(x));
        if (edges.find('s') != std::string::npos) d = std::min(d, T - 1 - y - wob(x));
        if (edges.find('w') != std::string::npos) d = std::min(d, x - wob(y));
        if (edges.find('e') != std::string::npos) d = std::min(d, T - 1 - x - wob(y));
        if (!inner.empty()) {
            // Only 'w' puts the corner's column at 0 and only 'n' puts its row at 0; otherwise
            // they are 15, so `inner=se` takes the corner at (15, 15).
            const int cx = inner.find('w') != std::string::npos ? 0 : T - 1;
            const int cy = inner.find('n') != std::string::npos ? 0 : T - 1;
            const double r = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
            // Subtracting 2 gives a quarter round of land up to a radius of about 4 from the
            // corner, with the sand, wet and foam rings beyond it.
            d = std::min(d, static_cast<int>(r) - 2);
        }
        return d;
    };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int d = dist(x, y);
            // For `edges=n` at x = 0: rows 0 and 1 are land, 2 and 3 sand, 4 wet, 5 foam and 6 on
            // water. At x = 4 the wobble moves each band down a row.
            if (d < 2)
                c.plot(x, y, land.at(x, y));
            else if (d < 4)
                c.plot(x, y, (x + y) % 5 == 0 ? wet : sand);
            else if (d == 4)
                c.plot(x, y, wet);
            else if (d == 5)
                c.plot(x, y, foam);
        }
}

void r_waterfall(Canvas& c, kit::Rng&, const Params& p) {
    const bool frozen = p.flag("frozen");
    const Colour base = frozen ? rgb(176, 216, 240) : rgb(200, 232, 255);
    c.fill(frozen ? rgb(136, 184, 224) : rgb(96, 152, 224));
    for (int x = 0; x < T; ++x)
        for (int y = 0; y < T; ++y) {
            // streak gives each column an offset of (x * 7) % 5, which runs 0, 2, 4, 1, 3 and
            // repeats, so neighbouring columns fall out of step.
            const int streak = (x * 7) % 5;
            // Four rows in every six are streaked: every third column takes the full colour and
            // the others mix it with what lies beneath.
            if ((y + streak * 3) % 6 < 4)
                c.plot(x, y, x % 3 == 0 ? base : kit::mix(base, c.at(x, y), 0.4));
        }
    // A foam line across the bottom row marks where the falling water lands.
    for (int x = 0; x < T; ++x) c.plot(x, T - 1, rgb(240, 248, 255));
}

// ---- lava and hot floors ----

void r_lava(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(rgb(232, 88, 32));
    c.fill(r[1]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // v runs from -2 to 2. The factors 0.785 and 0.39 are close to π/4 and π/8, so the two
            // waves come nearly back to their start after 16 pixels.
            const double v = std::sin(x * 0.785 + y * 0.39) + std::cos(y * 0.785 - x * 0.39);
            if (v > 1.0)
                c.plot(x, y, rgb(255, 232, 120));
            else if (v > 0.2)
                c.plot(x, y, r[3]);
        }
    if (p.flag("crust"))
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                // A pixel is a crack when it lies on a slanted line that shifts 3 columns every 4
                // rows or on every fifth row; everything else is covered with dark crust and the
                // lava shows only in the cracks.
                const bool crack = (x + (y / 4) * 3) % 6 == 0 || y % 5 == 0;
                if (!crack) c.plot(x, y, (x * 3 + y) % 7 == 0 ? rgb(72, 64, 72) : rgb(40, 32, 40));
            }
    const std::string edge = p.text("edge", "");
    // Any non-empty edge other than "n" puts the rock rim at the bottom.
    if (!edge.empty())
        for (int x = 0; x < T; ++x)
            for (int k = 0; k < 4 + (x % 4 == 1); ++k) {
                const int y = edge == "n" ? k : T - 1 - k;
                c.plot(x, y, k == 3 + (x % 4 == 1) ? rgb(120, 40, 24) : rgb(72, 64, 72));
            }
    (void)rng;
}

void r_hotfloor(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string kind = p.text("kind", "plate");
    // An unknown `kind` draws nothing and leaves the canvas as the floor it arrived with.
    if (kind == "plate") {
        const kit::Ramp r = kit::ramp(rgb(200, 72, 40));
        c.fill(r[1]);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                // The dark lines every 4 pixels split the cell into plates, and a glowing dot
                // falls on a diagonal inside each plate.
                if (x % 4 == 0 || y % 4 == 0)
                    c.plot(x, y, rgb(96, 32, 24));
                else if ((x + y) % 4 == 1)
                    c.plot(x, y, rgb(255, 200, 96));
            }
    } else if (kind == "embers") {
        c.fill(rgb(64, 48, 48));
        speckle(c, rng, rgb(96, 72, 64), 14);
        for (int i = 0; i < 9; ++i) {
            const int x = rng.below(T - 1), y = rng.below(T - 1);
            c.plot(x, y, rgb(255, 160, 48));
            c.plot(x + 1, y, rgb(232, 72, 32));
        }
    } else if (kind == "vent") {
        c.fill(rgb(88, 80, 80));
        speckle(c, rng, rgb(64, 56, 56), 12);
        c.ellipse(8, 10, 4, 2.5, rgb(24, 16, 16));
        c.ellipse(8, 10, 2.5, 1.5, rgb(232, 96, 32));
        for (int k = 0; k < 3; ++k) {
            // The three puffs of steam rise to the right above the vent, each a brighter pixel
            // with a greyer one two rows higher.
            c.plot(6 + k * 2, 6 - k, rgb(232, 232, 232));
            c.plot(7 + k * 2, 4 - k, rgb(200, 200, 208));
        }
    } else if (kind == "spikes") {
        r_flagstone(c, rng, Params{{{"base", "a0a0a8"}}});
        for (int k = 0; k < 4; ++k) {
            // The four spikes sit at (1, 1), (9, 1), (1, 9) and (9, 9), each a triangle 6 wide and
            // 6 high with a white ridge and a dark base line.
            const int x = 1 + (k % 2) * 8, y = 1 + (k / 2) * 8;
            c.polygon({{x + 3.0, y + 0.0}, {x + 6.0, y + 6.0}, {x + 0.0, y + 6.0}},
                      rgb(208, 216, 232));
            c.line(x + 3, y + 1, x + 3, y + 5, rgb(255, 255, 255));
            c.rect(x, y + 6, 6, 1, rgb(64, 64, 80));
        }
    }
}

// ---- channels, basins, sludge, moat ----

void r_channel(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string state = p.text("state", "dry");
    const kit::Ramp stone = kit::ramp(rgb(168, 164, 152));
    // Any state other than "dry" and "shallow" gives deep water.
    if (state == "dry") {
        r_concrete(c, rng, Params{{{"base", "b4ae9c"}, {"cracks", "1"}}});
    } else if (state == "shallow") {
        c.fill(rgb(120, 104, 72));
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (kit::bayer(x, y, 6)) c.plot(x, y, rgb(104, 128, 136));
        // The glints fall at x = 2, 7 and 12, on rows 8, 7 and 6.
        for (int x = 2; x < T; x += 5) c.plot(x, 6 + x % 3, rgb(176, 200, 208));
    } else {
        water_surface(c, rgb(48, 120, 200), true);
    }
    // The walls are drawn last, over whichever state was chosen: lit stone on columns 0 and 1 with
    // a dark face at 2, and stone on 14 and 15 with a dark face at 13.
    for (int y = 0; y < T; ++y) {  // the channel's walls, left and right
        c.rect(0, y, 2, 1, stone[3]);
        c.plot(2, y, stone[0]);
        c.rect(14, y, 2, 1, stone[2]);
        c.plot(13, y, stone[0]);
    }
}

void r_basin(Canvas& c, kit::Rng& rng, const Params& p) {
    const bool foul = p.text("water", "clean") == "foul";
    const kit::Ramp stone = kit::ramp(rgb(168, 164, 152));
    const std::string outlet = p.text("outlet", "");
    if (foul) {
        c.fill(rgb(120, 96, 56));
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (kit::bayer(x + 1, y, 5)) c.plot(x, y, rgb(96, 80, 48));
        for (int i = 0; i < 5; ++i) {
            const int x = rng.below(T - 2), y = rng.below(T - 2);
            c.plot(x, y, rgb(232, 224, 200));
            c.plot(x + 1, y, rgb(200, 192, 168));
        }
    } else {
        water_surface(c, rgb(64, 152, 224), false);
    }
    // Without an outlet the basin gets only its rim and returns before the pipe is built.
    if (outlet.empty()) {  // the basin's rim along the top
        c.rect(0, 0, T, 2, stone[3]);
        c.rect(0, 2, T, 1, stone[0]);
        return;
    }
    // A pipe mouth in the wall above, spilling into the basin. `outlet` l or r: the mouth is split
    // across two cells; 1: a whole mouth in this cell.
    Canvas wall(2 * T, T);
    // The wall's stones are 4 wide and 3 high in rows 0 to 6, with a dark ledge at row 6.
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 2 * T; ++x) wall.plot(x, y, (x / 4 + y / 3) % 2 ? stone[2] : stone[3]);
    wall.rect(0, 6, 2 * T, 1, stone[0]);
    // With outlet 1 the mouth is centred at x = 8 of one cell. Otherwise it sits at x = 16, the
    // join of the two halves of the 32-pixel wall.
    const int mouth = outlet == "1" ? 8 : 16;
    wall.ellipse(mouth, 4, 5, 3.2, rgb(112, 112, 120));
    wall.ellipse(mouth, 4, 3.5, 2.2, rgb(24, 24, 32));
    const Colour flow = foul ? rgb(152, 120, 64) : rgb(200, 232, 255);
    for (int y = 5; y < T; ++y)
        for (int x = mouth - 2; x <= mouth + 1; ++x)
            if ((x + y) % 3 != 0) wall.plot(x, y, flow);
    // outlet r takes the right half of the wall, columns 16 to 31. Outlet l and outlet 1 take
    // columns 0 to 15. So a cell with l shows the left half of the mouth against its right edge.
    const int from = outlet == "r" ? T : 0;
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (wall.covered(x + from, y)) c.plot(x, y, wall.at(x + from, y));
}

void r_sludge(Canvas& c, kit::Rng& rng, const Params& p) {
    c.fill(rgb(112, 112, 104));
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y + 1, 7)) c.plot(x, y, rgb(88, 88, 80));
    for (int i = 0; i < 4; ++i) {
        const int x = rng.below(T - 2), y = rng.below(T - 2);
        c.ellipse(x + 1, y + 1, 1.5, 1, rgb(144, 144, 128));
        c.plot(x + 1, y, rgb(176, 176, 160));
    }
    const std::string bank = p.text("bank", "");
    const kit::Ramp stone = kit::ramp(rgb(136, 128, 112));
    // Only `bank=l` or `bank=r` draws a bank; each is a 4-pixel stone strip with a dark edge on
    // the side facing the sludge.
    for (int y = 0; y < T; ++y) {
        if (bank == "l") {
            c.rect(0, y, 4, 1, stone[2]);
            c.plot(4, y, stone[0]);
        }
        if (bank == "r") {
            c.rect(12, y, 4, 1, stone[2]);
            c.plot(11, y, stone[0]);
        }
    }
}

void r_bank(Canvas& c, kit::Rng& rng, const Params& p) {
    r_concrete(c, rng, Params{{{"base", "b4ae9c"}, {"damp", "1"}}});
    const kit::Ramp stone = kit::ramp(rgb(150, 144, 132));
    // Any side other than "l" puts the lip on the right.
    const bool left = p.text("side", "l") == "l";
    for (int y = 0; y < T; ++y)
        for (int k = 0; k < 6; ++k) {
            const int x = left ? k : T - 1 - k;
            // k counts from the cell's edge inward: k == 5 is the dark edge of the 6-pixel lip,
            // and the stone between alternates in blocks 3 wide and 4 high.
            c.plot(x, y, k == 5 ? stone[0] : ((y / 4 + k / 3) % 2 ? stone[2] : stone[3]));
        }
}

void r_moat(Canvas& c, kit::Rng&, const Params& p) {
    water_surface(c, rgb(32, 64, 96), true);
    const bool upper = p.text("row", "upper") == "upper";
    const Colour bar = rgb(72, 72, 80);
    // The bars stand at x = 1, 5, 9 and 13 and run the full height, and their top ends are lit at
    // row 0.
    for (int x = 1; x < T; x += 4) c.rect(x, 0, 2, T, bar);
    // The crossbar sits at rows 1 and 2 for the upper cell and at rows 12 and 13 for any other
    // row, so two cells stacked frame the grille at its top and bottom.
    c.rect(0, upper ? 1 : 12, T, 2, bar);
    for (int x = 1; x < T; x += 4) c.plot(x, 0, rgb(136, 136, 152));
}

void r_drawbridge(Canvas& c, kit::Rng& rng, const Params& p) {
    // The deck is always upright planks of a fixed colour, and the line's own parameters do not
    // reach them.
    r_planks(c, rng, Params{{{"base", "9c6c40"}, {"dir", "v"}}});
    const bool upper = p.text("row", "upper") == "upper";
    for (int x = 0; x < T; ++x) c.plot(x, upper ? 0 : T - 1, rgb(48, 32, 24));
    // The bolts stand at x = 2, 8 and 14, three rows in from the same edge as the dark line.
    for (int x = 2; x < T; x += 6) c.rect(x, upper ? 3 : 10, 2, 2, rgb(88, 88, 96));
    if (p.flag("post")) {
        c.rect(11, 1, 4, 14, rgb(120, 112, 104));
        c.rect(11, 1, 1, 14, rgb(168, 160, 152));
        for (int y = 2; y < 14; y += 2) c.plot(13, y, rgb(56, 56, 64));
    }
}

// A conveyor belt carrying towards `dir`, with arrows and yellow edges.
void r_conveyor(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(rgb(96, 104, 120));
    const std::string d = p.text("dir", "up");
    c.fill(r[1]);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // along counts from the edge the belt moves toward, so the ribs every four pixels
            // start at that edge.
            const int along = d == "up" ? y : d == "down" ? T - 1 - y : d == "left" ? x : T - 1 - x;
            const int across = (d == "up" || d == "down") ? x : y;
            // The yellow edges run along the belt's two sides, which are columns for up and down
            // and rows for left and right.
            if (across == 0 || across == T - 1)
                c.plot(x, y, rgb(232, 192, 48));
            else if (along % 4 == 0)
                c.plot(x, y, r[3]);
        }
    Canvas arrow(T, T);
    // The two chevrons are drawn pointing up, with tips at (8, 2) and (8, 8), and then turned to
    // match `dir`.
    arrow.polygon({{8, 2}, {13, 8}, {10, 8}, {8, 6}, {6, 8}, {3, 8}}, rgb(248, 232, 120));
    arrow.polygon({{8, 8}, {13, 14}, {10, 14}, {8, 12}, {6, 14}, {3, 14}}, rgb(248, 232, 120));
    Canvas turned(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (!arrow.covered(x, y)) continue;
            int tx = x, ty = y;
            if (d == "down") {
                ty = T - 1 - y;
            } else if (d == "right") {
                // For right, (x, y) goes to (15 - y, x), so the tip at (8, 2) lands at (13, 8) and
                // points right.
                tx = T - 1 - y;
                ty = x;
            } else if (d == "left") {
                // For left the axes are swapped, so the tip at (8, 2) lands at (2, 8).
                tx = y;
                ty = x;
            }
            // Only the covered pixels of the arrow are copied, so the turned canvas holds nothing
            // but the chevrons.
            turned.plot(tx, ty, arrow.at(x, y));
        }
    place(c, turned, rgb(48, 40, 24));
}

void r_solid(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(8, 8, 16));
    c.fill(base);
    // The grain specks are the base brightened to 1.25, so even a near-black solid shows faint
    // specks.
    if (p.flag("grain")) speckle(c, rng, kit::scale(base, 1.25), 6);
}

}  // namespace

// Each recipe is stored under its name, and assigning to an existing key replaces the recipe held
// there.
void add_ground_recipes(RecipeTable& t) {
    t["earth"] = r_earth;
    t["grass"] = r_grass;
    t["sand"] = r_sand;
    t["snow"] = r_snow;
    t["ice"] = r_ice;
    t["planks"] = r_planks;
    t["carpet"] = r_carpet;
    t["tatami"] = r_tatami;
    t["floortiles"] = r_floortiles;
    t["concrete"] = r_concrete;
    t["flagstone"] = r_flagstone;
    t["paving"] = r_paving;
    t["gravel"] = r_gravel;
    t["marble"] = r_marble;
    t["checker"] = r_checker;
    t["metal"] = r_metal;
    t["road"] = r_road;
    t["mosaic"] = r_mosaic;
    t["stripes"] = r_stripes;
    t["marking"] = r_marking;
    t["steps"] = r_steps;
    t["obsidian"] = r_obsidian;
    t["water"] = r_water;
    t["shore"] = r_shore;
    t["waterfall"] = r_waterfall;
    t["lava"] = r_lava;
    t["hotfloor"] = r_hotfloor;
    t["channel"] = r_channel;
    t["basin"] = r_basin;
    t["sludge"] = r_sludge;
    t["bank"] = r_bank;
    t["moat"] = r_moat;
    t["drawbridge"] = r_drawbridge;
    t["solid"] = r_solid;
    t["conveyor"] = r_conveyor;
}

}  // namespace art::tiles
