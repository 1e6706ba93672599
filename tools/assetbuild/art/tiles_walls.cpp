// Walls and rock, the things set into walls (windows, posters, lamps), doors, stairs, gates and
// the obstacles the secret techniques remove. Wall patterns repeat every 16 pixels, so a wall of
// one kind joins itself left, right, up and down.
#include <cmath>

#include "art/tile_kit.h"

namespace art::tiles {

namespace {

// ---- walls ----

void r_bricks(Canvas& c, kit::Rng& rng, const Params& p) {
    // The mortar defaults to entry 0 of the ramp built from the base colour, so it follows a
    // changed base unless `mortar` is given; bricks default to 8 by 4 pixels.
    const Colour base = p.colour("base", rgb(184, 104, 72));
    bricks(c, base, p.number("w", 8), p.number("h", 4), p.colour("mortar", kit::ramp(base)[0]));
    // Slime starts at row 11 + (x * 7) % 3, so the tide line steps 11, 12, 13 for x = 0, 1, 2. It
    // mixes 55% toward green rather than overwriting, so the brick pattern still shows through.
    if (p.flag("slime"))
        for (int x = 0; x < T; ++x)
            for (int y = 11 + (x * 7) % 3; y < T; ++y)
                c.plot(x, y, kit::mix(c.at(x, y), rgb(96, 136, 64), 0.55));
    // Each of the 10 moss tufts is two pixels wide; the second wraps with % T, so a tuft on the
    // right edge continues on the left and tiling stays seamless.
    if (p.flag("moss"))
        for (int i = 0; i < 10; ++i) {
            const int x = rng.below(T), y = rng.below(T);
            c.plot(x, y, rgb(88, 136, 64));
            c.plot((x + 1) % T, y, rgb(120, 168, 80));
        }
    // The dark broken top is 2 + (x * 5) % 3 rows deep, giving 2, 4, 3 for x = 0, 1, 2; two fixed
    // pixels below it stand for chipped holes.
    if (p.flag("crumble")) {
        for (int x = 0; x < T; ++x)
            for (int y = 0; y < 2 + (x * 5) % 3; ++y) c.plot(x, y, rgb(32, 28, 40));
        c.plot(5, 9, rgb(64, 56, 64));
        c.plot(11, 6, rgb(64, 56, 64));
    }
    // The sand starts at row 9 for columns 0 to 4 and at row 10 for columns 5 to 9, alternating in
    // runs of five. Pixels where (x + y) % 5 is zero take the darker sand shade.
    if (p.flag("sand"))  // half buried
        for (int x = 0; x < T; ++x)
            for (int y = 9 + (x / 5) % 2; y < T; ++y)
                c.plot(x, y, (x + y) % 5 ? rgb(232, 208, 144) : rgb(212, 184, 120));
}

void r_wood(Canvas& c, kit::Rng&, const Params& p) {
    // The rng is unused, so a wood tile depends only on its params; any style other than logs,
    // panel or hull falls through to planks.
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 112, 64)));
    const std::string style = p.text("style", "planks");
    c.fill(r[2]);
    // Each log is a 4-row band: row 0 takes ramp entry 3, row 3 takes entry 0, and the middle rows
    // take entry 2, with a grain pixel of entry 1 wherever (x * 5 + y) % 9 is zero.
    if (style == "logs") {
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) {
                const int k = y % 4;
                c.plot(x, y, k == 0 ? r[3] : k == 3 ? r[0] : (x * 5 + y) % 9 == 0 ? r[1] : r[2]);
            }
        // A log end is drawn at the left edge of each band, centred half a row below the band's
        // second row.
        for (int y = 0; y < T; y += 4) c.ellipse(1, y + 1.5, 1.5, 1.5, r[4]);
    } else if (style == "panel") {
        seams(c, 8, 0, r[0], r[3], 1);
        // The rail is a one-row line of ramp entry 4 at row 9 over a line of entry 0 at row 10.
        c.rect(0, 9, T, 1, r[4]);
        c.rect(0, 10, T, 1, r[0]);
    } else if (style == "hull") {
        seams(c, 0, 4, r[0], r[3]);
        // Joints fall where (x + (y / 4) * 6) % 16 is zero, which shifts each 4-row strake by 6
        // columns. The joint sits at x = 0 in rows 0 to 3, x = 10 in rows 4 to 7, x = 4 in rows 8
        // to 11 and x = 14 in rows 12 to 15.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if ((x + (y / 4) * 6) % 16 == 0) c.plot(x, y, r[0]);
    } else {
        seams(c, 4, 0, r[0], r[3]);
        // Knots are tested only on columns 1, 5, 9 and 13. For example, x = 1 and y = 5 give 7 +
        // 15 = 22, which is divisible by 11.
        for (int y = 0; y < T; ++y)
            for (int x = 1; x < T; x += 4)
                if ((x * 7 + y * 3) % 11 == 0) c.plot(x, y, r[1]);
        // The bottom two rows are overwritten with ramp entry 0 after the knots, so no knot
        // survives there.
        c.rect(0, T - 2, T, 2, r[0]);
    }
}

void r_plaster(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(232, 224, 200));
    const kit::Ramp r = kit::ramp(base);
    const std::string style = p.text("style", "plain");
    // The base fill and two speckle passes come before the style branches, so every style,
    // including plain, shows the speckle.
    c.fill(base);
    speckle(c, rng, r[3], 5);
    speckle(c, rng, r[1], 4);
    if (style == "beams") {
        // The beams cover rows 0 to 1, rows 12 to 13 and columns 0 to 1, leaving rows 14 and up as
        // bare plaster.
        const Colour beam = rgb(72, 48, 40);
        c.rect(0, 0, T, 2, beam);
        c.rect(0, 12, T, 2, beam);
        c.rect(0, 0, 2, T, beam);
    } else if (style == "tiles") {
        // Grout lines fall on every row or column divisible by 4, so the tiles are 3 by 3 pixels;
        // a skirting band, ramp entry 0 unless `skirting` is given, then covers rows 13 to 15.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (x % 4 == 0 || y % 4 == 0) c.plot(x, y, r[1]);
        c.rect(0, 13, T, 3, p.colour("skirting", r[0]));
    } else if (style == "rings") {
        seams(c, 8, 0, r[0], r[3], 1);
        // A single row of ramp entry 1 at row 14 is drawn over whatever the seams left there.
        for (int x = 0; x < T; ++x) c.plot(x, 14, r[1]);
    } else if (style == "panels") {
        seams(c, 8, T, r[0], r[3]);
        // Studs sit at columns 2 and 10 on rows 2, 8 and 14, one per panel half and row.
        for (int y = 2; y < T; y += 6) {
            c.plot(2, y, r[4]);
            c.plot(10, y, r[4]);
        }
    } else if (style == "siding") {
        seams(c, 0, 4, r[1], r[3]);
    }
    // The flags run after the style branch and in this order, so they overlay any style; trim
    // repaints rows 0 to 2, including the top of the beams style.
    if (p.flag("baseline")) c.rect(0, T - 3, T, 3, r[0]);
    if (p.flag("trim")) {
        c.rect(0, 0, T, 2, rgb(232, 192, 64));
        c.rect(0, 2, T, 1, rgb(152, 112, 32));
    }
    if (p.flag("velvet")) {
        // The velvet band covers rows 8 to 10, and its top row is repainted lighter.
        c.rect(0, 8, T, 3, rgb(136, 24, 40));
        c.rect(0, 8, T, 1, rgb(192, 48, 64));
    }
}

// Rock faces: strata lit along their tops, cracks, and the ledges of a climbable face.
void r_rock(Canvas& c, kit::Rng& rng, const Params& p) {
    const Colour base = p.colour("base", rgb(168, 128, 96));
    const kit::Ramp r = kit::ramp(base);
    const std::string style = p.text("style", "cliff");
    // The strata bands start at y0 = 2, 7 and 12. wob drops a band one row in alternating 4-column
    // runs, offset by band * 3 columns; for band 1, x = 0 gives 3 / 4 = 0 and x = 1 gives 4 / 4 =
    // 1. The lowest pixel reached is 12 + 1 + 1 = 14.
    c.fill(r[2]);
    if (style == "cliff" || style == "strata") {
        for (int band = 0; band < 3; ++band) {
            const int y0 = band * 5 + 2;
            for (int x = 0; x < T; ++x) {
                const int wob = ((x + band * 3) / 4) % 2;
                c.plot(x, y0 + wob, r[0]);
                c.plot(x, y0 + wob + 1, r[3]);
                // The lighter pixel above the dark line appears only where x % 5 equals the band
                // number, so each band's highlights sit in different columns.
                if (x % 5 == band) c.plot(x, y0 + wob - 1, r[1]);
            }
        }
    } else if (style == "lumps") {
        c.fill(r[1]);
        // The blobs at x = 0 and x = 16 share row 9 and radius 3, so the half cut off at one edge
        // matches the half on the other. Every blob is squashed to 0.8 of its width in height.
        const double blobs[][3] = {{4, 4, 4},     {12, 3, 4}, {8, 9, 4.5}, {3, 13, 3.5},
                                   {13, 13, 3.5}, {16, 9, 3}, {0, 9, 3}};
        for (auto& b : blobs) c.shaded_ellipse(b[0], b[1], b[2], b[2] * 0.8, r);
    } else if (style == "columns") {
        for (int x = 0; x < T; ++x)
            for (int y = 0; y < T; ++y) {
                // Columns are 5 pixels wide: the first column is ramp entry 0, the second entry 3,
                // and the rest entry 2. Joints fall where (y + x / 5 * 4) % 8 is zero, so column 0
                // joints at rows 0 and 8 and the next column at rows 4 and 12.
                const int k = x % 5;
                c.plot(x, y, k == 0 ? r[0] : k == 1 ? r[3] : r[2]);
                if ((y + x / 5 * 4) % 8 == 0) c.plot(x, y, r[0]);
            }
    }
    // The crack count defaults to 2. Each crack is 4 pixels long and starts above row T - 4, so it
    // never runs off the bottom.
    for (int i = 0; i < p.number("cracks", 2); ++i) {
        int x = rng.below(T), y = rng.below(T - 4);
        for (int k = 0; k < 4; ++k) {
            c.plot(x, y + k, r[0]);
            // The column drifts by rng.below(3) - 1 on each row; adding T before the modulo keeps
            // a step left from column 0 inside the tile.
            x += rng.below(3) - 1;
            x = (x + T) % T;
        }
    }
    if (p.flag("ledges"))  // a climbable face: ledges and hand holds
        for (int y = 3; y < T; y += 5)
            for (int x = (y / 5) % 2 * 4; x < T; x += 8) {
                c.rect(x, y, 4, 1, r[4]);
                c.rect(x, y + 1, 4, 1, r[0]);
            }
    // This branch tests whether the key exists rather than using p.flag, so any value turns it on
    // and that value is read as the seam colour.
    if (p.kv.count("glow"))  // magma seams
        for (int x = 0; x < T; ++x) {
            // The first seam climbs from row 4 at x = 0 to row 15 at x = 15. The second starts at
            // column 7, row 12 and rises to row 7, wrapping horizontally through (x + 7) % T.
            c.plot(x, (x * 3 / 4 + 4) % T, p.colour("glow", rgb(240, 96, 32)));
            c.plot((x + 7) % T, (12 - x / 3) % T, p.colour("glow", rgb(240, 96, 32)));
        }
    if (p.flag("vein")) {
        // The vein sits on row 7 for three columns and row 8 for the next three, repeating.
        for (int x = 0; x < T; ++x) c.plot(x, 7 + (x % 6 < 3 ? 0 : 1), rgb(48, 40, 56));
        c.plot(4, 8, rgb(96, 88, 120));
    }
    // The snow is 4 rows deep, with a fifth row where x % 5 == 2 because the bool adds 1. Only row
    // 3 takes the bluish shade, so in the deeper columns row 4 is white again.
    if (p.flag("snowcap"))
        for (int x = 0; x < T; ++x)
            for (int y = 0; y < 4 + (x % 5 == 2); ++y)
                c.plot(x, y, y == 3 ? rgb(200, 216, 232) : rgb(240, 248, 255));
    if (p.flag("top")) {  // the top of a wall: dark, the face starting below
        // The top 8 rows are flooded with the dark colour. The edge below them uses half the base
        // brightness and drops to row 9 on every third column.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < T; ++x) c.plot(x, y, p.colour("dark", rgb(24, 16, 24)));
        for (int x = 0; x < T; ++x) c.plot(x, 8 + (x % 3 == 0), kit::scale(base, 0.5));
    }
    if (p.flag("seaweed"))
        for (int x = 1; x < T; x += 3)
            for (int y = 10; y < T; ++y)
                if ((x + y) % 2 == 0) c.plot(x + (y % 3 == 0), y, rgb(56, 128, 72));
    if (p.flag("crack")) {  // a block the arm pick can break
        // Three dark strokes meet at (8, 7). The ramp entry 4 stroke runs one pixel right of and
        // below the first, giving a lit edge.
        c.line(4, 2, 8, 7, rgb(32, 24, 32));
        c.line(8, 7, 6, 12, rgb(32, 24, 32));
        c.line(8, 7, 13, 9, rgb(32, 24, 32));
        c.line(5, 3, 9, 8, r[4]);
    }
}

void r_roof(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(184, 72, 56)));
    // Stripes alternate every 4 columns. The scallop starts at row 14 where x % 4 is 1 or 2 and at
    // row 13 elsewhere. The early return skips the tile pattern.
    if (p.text("style") == "awning") {  // a striped cloth awning with a scalloped edge
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) c.plot(x, y, (x / 4) % 2 ? rgb(240, 236, 224) : r[2]);
        for (int x = 0; x < T; ++x) {
            c.plot(x, 0, r[3]);
            for (int y = 13 + ((x % 4) == 1 || (x % 4) == 2); y < T; ++y)
                c.plot(x, y, rgb(48, 32, 32));
        }
        return;
    }
    c.fill(r[2]);
    for (int y = 0; y < T; ++y)  // the tiles' edges, staggered row by row
        for (int x = 0; x < T; ++x)
            if ((x + (y / 4) % 2 * 2) % 4 == 0) c.plot(x, y, r[1]);
    seams(c, 0, 4, r[0], r[3]);
    if (p.flag("edge")) {
        // The eave covers rows 13 to 15 in ramp entry 0, with its top row repainted in entry 4.
        c.rect(0, 13, T, 3, r[0]);
        c.rect(0, 13, T, 1, r[4]);
    }
}

void r_battlement(Canvas& c, kit::Rng& rng, const Params& p) {
    // Only the caller's `base` is forwarded, as text, into a new Params, with bricks fixed at 8 by
    // 5. Any other key or flag on p never reaches the bricks.
    r_bricks(c, rng, Params{{{"base", p.text("base", "a8a090")}, {"w", "8"}, {"h", "5"}}});
    const Colour sky = p.colour("gap", rgb(24, 20, 32));
    // Columns whose (x / 4) % 2 is 1 (4 to 7 and 12 to 15) become gaps in rows 0 to 4; the other
    // columns stand as merlons.
    for (int x = 0; x < T; ++x)
        for (int y = 0; y < 5; ++y)
            if ((x / 4) % 2 == 1) c.plot(x, y, sky);
    // The merlon caps take ramp entry 4 of `base`. That lookup uses its own default colour,
    // separate from the text default passed to the bricks.
    for (int x = 0; x < T; ++x)
        if ((x / 4) % 2 == 0) c.plot(x, 0, kit::ramp(p.colour("base", rgb(168, 160, 144)))[4]);
}

void r_pillar(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(216, 208, 192)));
    const std::string style = p.text("style", "round");
    // With a `floor` key present, c is not cleared and the column is drawn over whatever c already
    // holds.
    if (!p.kv.count("floor")) {
        c.fill(kit::ramp(p.colour("bg", rgb(168, 160, 152)))[2]);
    }
    // The column is built on its own canvas and handed to place with ramp entry 0, so the shaft
    // and its decorations are composited in one step.
    Canvas col(T, T);
    // A post spans columns 6 to 9; every other style spans columns 4 to 11.
    const int x0 = style == "post" ? 6 : 4, x1 = style == "post" ? 10 : 12;
    for (int y = 0; y < T; ++y)
        for (int x = x0; x < x1; ++x) {
            // t is the pixel's fraction across the shaft. For the round style, x = 4 and 5 give t
            // below 0.25 (entry 3), x = 6 to 9 give 0.25 to 0.625 (entry 2), and x = 10 and 11
            // give 0.75 and up (entry 1).
            const double t = (x - x0) / static_cast<double>(x1 - x0);
            col.plot(x, y, t < 0.25 ? r[3] : t < 0.7 ? r[2] : r[1]);
        }
    if (style != "post") {
        // Posts have no capital or base; other styles add 10-wide slabs on rows 0 to 1 and 14 to
        // 15.
        col.rect(3, 0, 10, 2, r[3]);
        col.rect(3, 14, 10, 2, r[1]);
    }
    if (style == "broken") {
        // The broken style clears rows 0 to 5 of the column canvas, so only the lower shaft
        // remains above the base slab.
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < T; ++x) col.erase(x, y);
        col.line(4, 6, 8, 5, r[4]);
        col.line(8, 5, 12, 7, r[4]);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < T; ++x) col.erase(x, y);
    }
    if (style == "carved") {
        col.ellipse(8, 7, 2.5, 2.5, rgb(232, 160, 48));
        // The four dots land at (5, 4), (11, 4), (5, 10) and (11, 10): k % 2 picks the column side
        // and k / 2 the row side.
        for (int k = 0; k < 4; ++k)
            col.plot(8 + (k % 2 ? 3 : -3), 7 + (k / 2 ? 3 : -3), rgb(232, 160, 48));
    }
    if (style == "lights")
        for (int y = 2; y < T; y += 4) col.plot(8, y, rgb(255, 240, 160));
    if (style == "mirror")
        for (int y = 2; y < 14; ++y) col.plot(6 + y % 3, y, rgb(240, 248, 255));
    if (style == "veins")
        for (int y = 0; y < T; ++y) col.plot(7 + (y / 3) % 2, y, rgb(80, 144, 232));
    if (style == "flutes")
        for (int y = 2; y < 14; ++y) {
            // The flutes are two grooves, at columns 6 and 9, between the capital and the base.
            col.plot(6, y, r[1]);
            col.plot(9, y, r[1]);
        }
    place(c, col, r[0]);
    (void)rng;
}

void r_fence(Canvas& c, kit::Rng&, const Params& p) {
    // The fence is drawn on a separate canvas and placed over c, so whatever c holds shows between
    // the pickets.
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 120, 64)));
    // The pickets stand at columns 1, 6 and 11. Each is 2 wide from row 3 to row 13, with a
    // lighter top pixel.
    for (int x = 1; x < T; x += 5) {
        t.rect(x, 3, 2, 11, r[2]);
        t.plot(x, 3, r[3]);
    }
    // Both rails run the full width, so neighbouring fence cells join.
    t.rect(0, 5, T, 2, r[3]);
    t.rect(0, 10, T, 2, r[2]);
    place(c, t, r[0]);
}

void r_hedge(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(64, 144, 64)));
    c.fill(r[2]);
    // A dither pattern from kit::bayer with level 5 lays ramp entry 1 over the base fill.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, 5)) c.plot(x, y, r[1]);
    // There are 14 random two-pixel highlights; the second pixel wraps with % T so tiling stays
    // seamless.
    for (int i = 0; i < 14; ++i) {
        const int x = rng.below(T), y = rng.below(T);
        c.plot(x, y, r[3]);
        c.plot((x + 1) % T, y, r[4]);
    }
    const std::string style = p.text("style", "hedge");
    if (style == "hedge") {
        // The hedge style gives a lit top row, a dark row 13 and two rows of brown soil at the
        // bottom.
        for (int x = 0; x < T; ++x) {
            c.plot(x, 0, r[4]);
            c.plot(x, 13, r[0]);
            c.plot(x, 14, rgb(64, 48, 32));
            c.plot(x, 15, rgb(64, 48, 32));
        }
    } else if (style == "canopy") {
        // The canopy edge starts at 12 + truncated 2 * sin(x * 0.785). For example, x = 1 gives
        // 1.41, truncated to 1, so row 13; x = 2 gives row 14; x = 6 gives row 10.
        for (int x = 0; x < T; ++x)
            for (int y = 12 + static_cast<int>(2 * std::sin(x * 0.785)); y < T; ++y)
                c.plot(x, y, r[0]);
    } else if (style == "trunks") {
        for (int x = 0; x < T; ++x)
            for (int y = 0; y < 7 + static_cast<int>(2 * std::sin(x * 0.785)); ++y)
                c.plot(x, y, r[1]);
        for (int x = 2; x < T; x += 5) {
            c.rect(x, 6, 2, 10, rgb(96, 64, 40));
            c.plot(x, 6, rgb(136, 96, 56));
        }
    } else if (style == "vines") {
        for (int x = 1; x < T; x += 3)
            for (int y = 0; y < T; ++y)
                if ((y + x) % 4 != 0) c.plot(x, y, r[0]);
    }
}

// Things set into a wall, drawn over any wall recipe with `deco=`.
void apply_deco(Canvas& c, kit::Rng& rng, const Params& p) {
    // A deco name matching no branch, including an absent one, draws nothing. Every branch paints
    // over c as it stands.
    const std::string d = p.text("deco", "");
    const Colour frame = rgb(48, 40, 48);
    const Colour glass = p.colour("glass", rgb(120, 176, 232));
    if (d == "window" || d == "tall_window" || d == "narrow_window") {
        // A narrow window is 4 wide and every other window 8 wide; a tall window is 11 high and
        // others 8 high.
        const int w = d == "narrow_window" ? 4 : 8, h = d == "tall_window" ? 11 : 8;
        // Windows are centred on column 8: x is 4 for width 8 and 6 for width 4. A tall window
        // starts at row 2, so with its frame it spans rows 1 to 13.
        const int x = 8 - w / 2, y = d == "tall_window" ? 2 : 3;
        c.rect(x - 1, y - 1, w + 2, h + 2, frame);
        c.rect(x, y, w, h, glass);
        c.rect(x, y, 2, 2, rgb(216, 240, 255));
        // The vertical mullion is drawn only when the glass is wider than 4, so a narrow window
        // keeps just the crossbar.
        if (w > 4) c.rect(x + w / 2, y, 1, h, frame);
        c.rect(x, y + h / 2, w, 1, frame);
        // The sill extends two pixels past the glass on each side, one row below the frame; for a
        // plain window that is row 3 + 8 + 1 = 12.
        if (p.flag("sill")) c.rect(x - 2, y + h + 1, w + 4, 1, rgb(232, 224, 208));
        if (p.flag("curtains")) {
            // The curtains cover the two outer glass columns on each side over the full height.
            c.rect(x, y, 2, h, rgb(200, 64, 72));
            c.rect(x + w - 2, y, 2, h, rgb(200, 64, 72));
        }
    } else if (d == "round_window" || d == "porthole") {
        // A porthole gets a brass ring and blue glass; a round window gets the plain frame and a
        // dark pane.
        c.ellipse(8, 7, 5, 5, d == "porthole" ? rgb(184, 144, 64) : frame);
        c.ellipse(8, 7, 3.5, 3.5, d == "porthole" ? rgb(40, 88, 160) : rgb(24, 24, 72));
        if (d == "round_window")
            for (int i = 0; i < 5; ++i)
                c.plot(6 + rng.below(5), 5 + rng.below(5), rgb(255, 255, 200));
        c.plot(7, 5, rgb(216, 240, 255));
    } else if (d == "barred") {
        c.rect(3, 3, 10, 9, rgb(24, 24, 32));
        // The bars fall at columns 4, 7 and 10.
        for (int x = 4; x < 13; x += 3) c.rect(x, 3, 1, 9, rgb(160, 160, 176));
    } else if (d == "poster") {
        c.rect(4, 2, 8, 10, p.colour("paper", rgb(240, 200, 80)));
        c.rect(5, 4, 6, 4, p.colour("ink", rgb(200, 48, 64)));
        c.rect(5, 9, 6, 1, rgb(64, 48, 64));
    } else if (d == "clock") {
        c.ellipse(8, 7, 4.5, 4.5, frame);
        c.ellipse(8, 7, 3.5, 3.5, rgb(248, 244, 232));
        c.line(8, 7, 8, 4, frame);
        c.line(8, 7, 10, 8, frame);
    } else if (d == "banner") {
        const Colour b = p.colour("cloth", rgb(48, 88, 184));
        // The cloth hangs from row 0 to row 11, and the triangle below narrows it to a point at
        // (8, 15).
        c.rect(5, 0, 6, 12, b);
        c.polygon({{5, 12}, {11, 12}, {8, 15}}, b);
        c.rect(7, 4, 2, 3, rgb(232, 192, 64));
    } else if (d == "torch") {
        c.rect(7, 8, 2, 5, rgb(96, 64, 40));
        c.ellipse(8, 6, 2.5, 3.5, rgb(248, 160, 48));
        c.ellipse(8, 7, 1.2, 2, rgb(255, 240, 160));
    } else if (d == "lamp") {
        c.ellipse(8, 7, 3, 3, p.colour("light", rgb(96, 176, 255)));
        c.ellipse(8, 7, 1.5, 1.5, rgb(232, 248, 255));
        c.rect(7, 10, 2, 2, frame);
    } else if (d == "map") {
        c.rect(2, 3, 12, 9, rgb(120, 80, 40));
        c.rect(3, 4, 10, 7, rgb(232, 216, 168));
        c.rect(5, 5, 4, 3, rgb(120, 176, 96));
        c.rect(9, 7, 3, 2, rgb(120, 176, 96));
    } else if (d == "photos") {
        for (int k = 0; k < 3; ++k) {
            // The three frames sit at columns 1, 6 and 11, on rows 3, 6 and 3; the middle picture
            // uses a different colour.
            const int x = 1 + k * 5, y = 3 + (k % 2) * 3;
            c.rect(x, y, 4, 5, rgb(136, 96, 48));
            c.rect(x + 1, y + 1, 2, 3, k == 1 ? rgb(232, 176, 144) : rgb(176, 208, 232));
        }
    } else if (d == "graffiti") {
        c.line(2, 10, 6, 5, rgb(232, 64, 96));
        c.line(6, 5, 9, 10, rgb(232, 64, 96));
        c.line(9, 6, 14, 6, rgb(64, 200, 232));
        c.line(10, 9, 13, 12, rgb(240, 216, 64));
    } else if (d == "neon") {
        c.rect(2, 3, 12, 1, rgb(255, 96, 200));
        c.rect(2, 7, 12, 1, rgb(96, 232, 255));
        c.rect(3, 10, 5, 1, rgb(255, 232, 96));
    } else if (d == "relief") {
        // The carving colour is 0.75 of the pixel already at (8, 8), so it matches whatever wall
        // lies underneath. This is why the deco must be drawn after the wall.
        const Colour s = kit::scale(c.at(8, 8), 0.75);
        c.line(2, 10, 6, 6, s);
        c.line(6, 6, 10, 8, s);
        c.line(10, 8, 13, 4, s);
        c.plot(13, 3, s);
        c.plot(14, 4, s);
        c.line(4, 12, 12, 12, s);
    } else if (d == "glyphs" || d == "lit_glyph") {
        // The lit glyph uses a fixed colour; plain glyphs darken the wall pixel at (8, 8) to 0.7.
        // The three marks start at columns 2, 7 and 12.
        const Colour s = d == "lit_glyph" ? rgb(248, 80, 40) : kit::scale(c.at(8, 8), 0.7);
        for (int k = 0; k < 3; ++k) {
            const int x = 2 + k * 5;
            c.rect(x, 4, 3, 1, s);
            c.rect(x + 1, 4, 1, 4, s);
            c.rect(x, 9, 3, 1, s);
        }
    } else if (d == "curtain") {
        // Every third column is a darker fold. The rail over rows 0 to 1 spans the full width,
        // past the cloth.
        for (int x = 1; x < 15; ++x)
            for (int y = 1; y < 14; ++y)
                c.plot(x, y, x % 3 == 0 ? rgb(128, 32, 48) : rgb(176, 48, 64));
        c.rect(0, 0, T, 2, rgb(200, 160, 64));
    } else if (d == "chains") {
        // Two chains hang at columns 4 and 11, with a link every 2 rows down to row 10. The
        // shading pixel under each link shifts one column right on rows divisible by 4.
        for (int x : {4, 11})
            for (int y = 0; y < 12; y += 2) {
                c.rect(x, y, 2, 1, rgb(128, 128, 144));
                c.plot(x + (y % 4 == 0), y + 1, rgb(88, 88, 104));
            }
    } else if (d == "alarm") {
        c.ellipse(8, 6, 3, 3, rgb(232, 40, 40));
        c.plot(7, 5, rgb(255, 200, 200));
        c.rect(5, 9, 6, 1, frame);
    } else if (d == "scroll") {
        c.rect(4, 1, 8, 12, rgb(240, 232, 208));
        c.rect(4, 1, 8, 1, rgb(96, 64, 40));
        c.rect(4, 12, 8, 1, rgb(96, 64, 40));
        // The scroll's marks sit at rows 3, 6 and 9.
        for (int y = 3; y < 11; y += 3) c.rect(7, y, 2, 2, rgb(24, 24, 32));
    } else if (d == "mirror") {
        c.rect(4, 2, 8, 11, rgb(184, 176, 160));
        c.rect(5, 3, 6, 9, rgb(200, 224, 240));
        c.line(6, 4, 9, 9, rgb(248, 252, 255));
    } else if (d == "indicator") {
        c.rect(3, 2, 10, 4, rgb(24, 24, 32));
        // Five lamps sit at columns 4, 6, 8, 10 and 12; only the middle one (k == 2) is lit.
        for (int k = 0; k < 5; ++k)
            c.plot(4 + k * 2, 3, k == 2 ? rgb(255, 200, 64) : rgb(96, 80, 48));
    } else if (d == "control") {
        c.rect(2, 3, 12, 8, rgb(72, 80, 96));
        c.rect(3, 4, 5, 3, rgb(32, 200, 120));
        c.plot(10, 5, rgb(232, 64, 64));
        c.plot(12, 5, rgb(248, 216, 64));
        c.rect(9, 8, 4, 1, rgb(200, 200, 216));
    } else if (d == "grille") {
        c.rect(3, 5, 10, 9, rgb(32, 32, 40));
        // The slats fall on columns 4, 6, 8, 10 and 12.
        for (int x = 4; x < 13; x += 2) c.rect(x, 5, 1, 9, rgb(112, 112, 120));
    } else if (d == "shopwindow") {
        c.rect(1, 4, 14, 9, frame);
        c.rect(2, 5, 12, 7, glass);
        c.rect(4, 8, 3, 4, rgb(232, 96, 64));
        c.rect(9, 7, 3, 5, rgb(96, 200, 96));
        // The awning over rows 1 to 3 spans the full width, so neighbouring shop windows join; its
        // colour can be set with `awning`, and light stripes 2 wide start at columns 1, 5, 9 and
        // 13.
        c.rect(0, 1, T, 3, p.colour("awning", rgb(200, 56, 56)));
        for (int x = 1; x < T; x += 4) c.rect(x, 1, 2, 3, rgb(240, 240, 232));
    } else if (d == "lights") {
        // The bulbs alternate colour by (x / 3) % 2: on row 2, x = 1 gives pink and x = 4 gives
        // yellow. Row 13 uses columns 2, 5, 8 and so on, with its own pair of colours.
        for (int x = 1; x < T; x += 3)
            c.plot(x, 2, (x / 3) % 2 ? rgb(255, 232, 96) : rgb(255, 96, 160));
        for (int x = 2; x < T; x += 3)
            c.plot(x, 13, (x / 3) % 2 ? rgb(96, 232, 255) : rgb(255, 232, 96));
        c.rect(3, 5, 10, 6, rgb(24, 16, 48));
        c.rect(4, 7, 8, 2, rgb(255, 96, 200));
    } else if (d == "facade") {
        c.rect(0, 0, T, 3, rgb(232, 192, 64));
        c.rect(0, 13, T, 3, rgb(232, 192, 64));
        c.rect(5, 5, 6, 6, rgb(200, 40, 48));
        c.rect(6, 6, 4, 4, rgb(255, 216, 96));
    } else if (d == "crack") {  // a wall with a faint door outline
        // The outline is 0.8 of the wall pixel at (8, 8), faint enough to read as a hidden door in
        // any wall colour.
        const Colour s = kit::scale(c.at(8, 8), 0.8);
        c.frame(3, 2, 10, 14, s);
    } else if (d == "keypad") {
        c.rect(5, 4, 6, 8, rgb(72, 72, 88));
        // The keys form a grid at columns 6 and 8 and rows 6, 8 and 10, with a green light above
        // at (8, 5).
        for (int y = 6; y < 11; y += 2)
            for (int x = 6; x < 10; x += 2) c.plot(x, y, rgb(200, 200, 216));
        c.plot(8, 5, rgb(64, 232, 96));
    } else if (d == "pipe") {
        // The pipe fills rows 6 to 10 across the full width so neighbouring cells join. Row 6 is
        // lighter, row 10 darker, and a collar covers columns 7 to 8 from row 5 to row 11.
        c.rect(0, 6, T, 5, rgb(176, 152, 88));
        c.rect(0, 6, T, 1, rgb(216, 200, 136));
        c.rect(0, 10, T, 1, rgb(112, 96, 56));
        c.rect(7, 5, 2, 7, rgb(136, 112, 64));
    } else if (d == "pipe_v") {
        // This is the vertical pipe: columns 6 to 10 over the full height, with the collar on rows
        // 7 to 8.
        c.rect(6, 0, 5, T, rgb(176, 152, 88));
        c.rect(6, 0, 1, T, rgb(216, 200, 136));
        c.rect(10, 0, 1, T, rgb(112, 96, 56));
        c.rect(5, 7, 7, 2, rgb(136, 112, 64));
    } else if (d == "pipe_joint") {
        // Both pipe bodies and their lit edges are drawn, then a flange at (8.5, 8.5) covers the
        // crossing.
        c.rect(0, 6, T, 5, rgb(176, 152, 88));
        c.rect(6, 0, 5, T, rgb(176, 152, 88));
        c.rect(0, 6, T, 1, rgb(216, 200, 136));
        c.rect(6, 0, 1, T, rgb(216, 200, 136));
        c.ellipse(8.5, 8.5, 3.5, 3.5, rgb(136, 112, 64));
        c.ellipse(8.5, 8.5, 1.5, 1.5, rgb(200, 176, 104));
    } else if (d == "icicles") {
        for (int x = 1; x < T; x += 3) {
            // Icicle lengths come from 4 + (x * 7) % 5: columns 1, 4, 7, 10 and 13 get lengths 6,
            // 7, 8, 4 and 5.
            const int len = 4 + (x * 7) % 5;
            for (int y = 0; y < len; ++y)
                for (int k = 0; k < 2 - (y > len / 2); ++k)
                    c.plot(x + k, y, y % 3 == 0 ? rgb(255, 255, 255) : rgb(216, 240, 255));
        }
    } else if (d == "chimney") {
        c.rect(2, 0, 12, 4, rgb(32, 24, 24));
        // The cap takes 0.8 of the wall pixel at (8, 10), which lies below the flue, so it reads
        // the wall and not the chimney.
        c.rect(1, 4, 14, 2, kit::scale(c.at(8, 10), 0.8));
        c.plot(6, 1, rgb(200, 200, 208));
        c.plot(9, 0, rgb(224, 224, 232));
    } else if (d == "menu") {
        c.rect(3, 3, 10, 8, rgb(56, 40, 32));
        // The menu lines are at rows 5, 7 and 9.
        for (int y = 5; y < 10; y += 2) c.rect(4, y, 8, 1, rgb(232, 224, 200));
    } else if (d == "sign") {
        c.rect(2, 2, 12, 5, rgb(248, 232, 200));
        c.frame(2, 2, 12, 5, rgb(120, 80, 40));
        c.rect(4, 4, 8, 1, rgb(160, 48, 48));
    }
}

// ---- iron walls, bars, gates and locked doors ----

void r_iron(Canvas& c, kit::Rng&, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(120, 128, 144)));
    const std::string style = p.text("style", "plate");
    c.fill(r[2]);
    // The shutter uses 3-row slats with a bottom bar and a handle, and returns before the plate
    // seams and rivets.
    if (style == "shutter") {
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x) c.plot(x, y, y % 3 == 0 ? r[0] : y % 3 == 1 ? r[3] : r[2]);
        c.rect(0, 14, T, 2, r[0]);
        c.rect(6, 12, 4, 1, rgb(232, 192, 48));
        return;
    }
    seams(c, 8, 8, r[0], r[3]);
    // Rivets sit on rows 2 and 10. Bolted plates space them 3 apart (columns 2, 5, 8, 11, 14);
    // other plates space them 5 apart (2, 7, 12). Each rivet is a light pixel over a dark one.
    const int step = style == "bolted" ? 3 : 5;
    for (int y = 2; y < T; y += 8)
        for (int x = 2; x < T; x += step) {
            c.plot(x, y, r[4]);
            c.plot(x, y + 1, r[0]);
        }
    if (style == "bolted") {
        // Bolted plates add a band over rows 6 to 8 with a lit top row.
        c.rect(0, 6, T, 3, r[1]);
        c.rect(0, 6, T, 1, r[3]);
    }
}

void r_bars(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "cell");
    const Colour behind = p.colour("behind", rgb(32, 28, 40));
    // Without a `floor` key the cell is filled with the `behind` colour; with one, the bars are
    // drawn over whatever c holds.
    if (!p.kv.count("floor")) c.fill(behind);
    if (style == "cell" || style == "tower") {
        const Colour bar = style == "tower" ? rgb(72, 88, 136) : rgb(160, 160, 176);
        // The bars are 2 wide at columns 1, 4, 7, 10 and 13, each with a light top pixel. The
        // crossbars on rows 2 to 3 and 12 to 13 use 0.8 of the bar colour.
        for (int x = 1; x < T; x += 3) {
            c.rect(x, 0, 2, T, bar);
            c.plot(x, 0, rgb(232, 232, 240));
        }
        c.rect(0, 2, T, 2, kit::scale(bar, 0.8));
        c.rect(0, 12, T, 2, kit::scale(bar, 0.8));
        if (style == "tower") {
            c.ellipse(8, 8, 2.5, 2.5, rgb(232, 192, 64));
            c.plot(8, 8, rgb(64, 48, 24));
        }
    } else if (style == "company") {
        // This style fills the whole cell itself, so neither `floor` nor `behind` changes it.
        c.fill(rgb(96, 96, 104));
        for (int x = 0; x < T; x += 4) {
            c.rect(x, 0, 3, T, rgb(200, 200, 208));
            c.rect(x, 0, 1, T, rgb(240, 240, 248));
        }
        c.rect(0, 6, T, 3, rgb(232, 192, 48));
        // The band over rows 6 to 8 is broken by dark blocks 2 wide every 4 columns.
        for (int x = 0; x < T; x += 4) c.rect(x, 6, 2, 3, rgb(40, 40, 48));
    } else if (style == "barricade") {
        // The two planks cross corner to corner, and a sign is drawn over their crossing.
        c.thick_line(0, 4, 16, 12, 2.5, rgb(176, 120, 64));
        c.thick_line(0, 12, 16, 4, 2.5, rgb(152, 104, 56));
        c.rect(3, 5, 10, 5, rgb(240, 232, 208));
        c.frame(3, 5, 10, 5, rgb(200, 48, 48));
        c.rect(5, 7, 6, 1, rgb(200, 48, 48));
        (void)rng;
    }
}

void r_door(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "wood");
    const Colour dark = rgb(16, 12, 20);
    const kit::Ramp wood = kit::ramp(p.colour("wood", rgb(144, 88, 48)));
    // The mat and the floor openings (cave, manhole, hole, trapdoor, hatch) each return early;
    // every other style falls through to the doorway below.
    if (style == "mat") {
        c.rect(2, 4, 12, 8, rgb(168, 120, 64));
        c.frame(2, 4, 12, 8, rgb(112, 72, 40));
        for (int x = 3; x < 13; x += 2) c.rect(x, 5, 1, 6, rgb(144, 96, 48));
        return;
    }
    if (style == "cave" || style == "snowcave") {
        Canvas m(T, T);
        // The cave mouth is a mask made of an ellipse centred at (8, 12) with radii 6.5 and 9,
        // plus a rectangle from row 12 down.
        m.ellipse(8, 12, 6.5, 9, dark);
        m.rect(2, 12, 12, 4, dark);
        if (style == "snowcave")
            for (int y = 9; y < T; ++y)
                for (int x = 4; x < 12; ++x)
                    if (kit::bayer(x, y, 4)) m.plot(x, y, rgb(200, 216, 240));
        // The outline is ramp entry 0 of the existing pixel at (8, 2), read from c before placing,
        // so the cave rim follows the rock it is cut into.
        place(c, m, kit::ramp(c.at(8, 2))[0]);
        return;
    }
    if (style == "manhole" || style == "hole") {
        c.ellipse(8, 8.5, 6.5, 5.5, rgb(56, 56, 64));
        c.ellipse(8, 8.5, 5, 4, dark);
        // The rungs are 4 wide on rows 6, 8, 10 and 12.
        for (int y = 6; y < 13; y += 2) c.rect(6, y, 4, 1, rgb(152, 136, 104));
        return;
    }
    if (style == "trapdoor") {
        c.rect(2, 2, 12, 12, dark);
        // The raised lid covers rows 0 to 2 above the opening; the rungs sit on rows 5, 7, 9 and
        // 11.
        c.rect(2, 0, 12, 3, wood[2]);
        c.frame(2, 2, 12, 12, wood[0]);
        for (int y = 5; y < 13; y += 2) c.rect(6, y, 4, 1, rgb(152, 136, 104));
        return;
    }
    if (style == "hatch") {
        c.rect(2, 2, 12, 12, wood[1]);
        c.rect(3, 3, 10, 10, dark);
        // The hatch slats sit on rows 4, 7 and 10.
        for (int y = 4; y < 13; y += 3) c.rect(4, y, 8, 1, wood[3]);
        return;
    }
    // A doorway in the wall that fills the cell.
    const int x0 = style == "arch" ? 3 : 3, w = 10;
    // The doorway is built on its own canvas and placed with a fixed dark outline. Styles with no
    // branch below (anything other than wood, cottage, hotel, iron, metal, shop, tower or arch)
    // get a bare dark opening.
    Canvas d(T, T);
    if (style == "arch") {
        // The arch opening is an ellipse at (8, 6) with radius 5 joined to a 10-wide rectangle
        // from row 6 down.
        d.ellipse(8, 6, 5, 5, dark);
        d.rect(3, 6, 10, 10, dark);
        for (int y = 1; y < T; ++y) {
            // Wherever the opening covers column 3 or 12, a trim pixel goes just outside at column
            // 2 or 13, so the trim follows the curve of the arch.
            if (d.covered(3, y)) d.plot(2, y, rgb(232, 224, 200));
            if (d.covered(12, y)) d.plot(13, y, rgb(232, 224, 200));
        }
    } else {
        // The frame covers columns 2 to 13 and rows 1 to 15; the opening covers columns 3 to 12
        // and rows 2 to 15.
        d.rect(x0 - 1, 1, w + 2, 15, rgb(40, 28, 24));
        d.rect(x0, 2, w, 14, dark);
        if (style == "wood" || style == "cottage" || style == "hotel") {
            // Hotel doors use a red ramp instead of `wood` and add a brass plate at column x0 + 5
            // = 8.
            const kit::Ramp wd = style == "hotel" ? kit::ramp(rgb(168, 56, 56)) : wood;
            d.rect(x0, 2, 3, 14, wd[2]);  // the leaf swung open to the left
            d.rect(x0, 2, 1, 14, wd[3]);
            if (style == "hotel") d.rect(x0 + 5, 5, 3, 2, rgb(232, 192, 64));
        } else if (style == "iron" || style == "metal") {
            // Metal uses a duller ramp than iron and adds two rust pixels on its leaf.
            const kit::Ramp ir =
                kit::ramp(style == "metal" ? rgb(104, 104, 96) : rgb(136, 144, 160));
            d.rect(x0, 2, 3, 14, ir[2]);
            d.rect(x0, 2, 1, 14, ir[3]);
            if (style == "metal") {
                d.plot(x0 + 1, 6, rgb(72, 56, 48));
                d.plot(x0 + 2, 11, rgb(152, 96, 56));
            }
        } else if (style == "shop") {
            // The sign band covers columns 1 to 14, wider than the door frame, on rows 0 to 2. A
            // glass panel fills the right 3 columns of the opening.
            d.rect(x0 - 2, 0, w + 4, 3, p.colour("sign", rgb(232, 192, 64)));
            d.rect(x0, 1, w, 1, rgb(120, 64, 32));
            d.rect(x0 + w - 3, 3, 3, 13, rgb(152, 200, 232));
        } else if (style == "tower") {
            d.rect(x0, 2, w, 2, rgb(112, 96, 144));
        }
    }
    place(c, d, rgb(32, 24, 24));
    (void)rng;
}

void r_stairs(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "stone");
    // Only the exact text "up" (the default) means up; any other `dir` value draws stairs down.
    const bool up = p.text("dir", "up") == "up";
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 160, 152)));
    if (style == "ladder") {
        // A ladder up shows a framed hatch over rows 0 to 5; a ladder down shows a dark pit.
        if (up) {  // a ladder up through a hatch
            c.rect(2, 0, 12, 6, rgb(24, 20, 28));
            c.frame(2, 0, 12, 6, rgb(96, 72, 48));
        } else {
            c.ellipse(8, 8, 6.5, 7, rgb(16, 12, 20));
        }
        const kit::Ramp w = kit::ramp(rgb(192, 144, 80));
        // The rails run at columns 4 and 11, with rungs on rows 1, 4, 7, 10 and 13.
        for (int y = 0; y < T; ++y) {
            c.plot(4, y, w[2]);
            c.plot(11, y, w[2]);
            if (y % 3 == 1) c.rect(4, y, 8, 1, w[3]);
        }
        return;
    }
    if (style == "rope") {
        for (int y = 0; y < T; ++y) {
            // Every fourth row, starting at row 0, the rope rails jog inward to columns 5 and 10;
            // the rungs span columns 5 to 10.
            c.plot(4 + (y % 4 == 0), y, rgb(200, 168, 104));
            c.plot(11 - (y % 4 == 0), y, rgb(200, 168, 104));
            if (y % 3 == 1) c.rect(5, y, 6, 1, rgb(160, 120, 72));
        }
        return;
    }
    // Steps seen from above: lighter towards the top for stairs up, darker for stairs down.
    if (!p.kv.count("floor")) c.fill(rgb(32, 28, 40));
    // Each step takes 4 rows: a 3-row tread whose first row is repainted lighter, then a dark
    // nosing row. Stairs up shade the steps 1.0, 0.9, 0.8, 0.7 from top to bottom; stairs down
    // shade them 0.6, 0.73, 0.86, 0.99.
    for (int s = 0; s < 4; ++s) {
        const int y = s * 4;
        const double shade = up ? 1.0 - 0.1 * s : 0.6 + 0.13 * s;
        c.rect(1, y, 14, 3, kit::scale(r[2], shade));
        c.rect(1, y, 14, 1, kit::scale(r[3], shade));
        c.rect(1, y + 3, 14, 1, kit::scale(r[0], shade));
    }
    for (int y = 0; y < T; ++y) {
        // The side walls on the first and last columns are drawn after the steps and overlap their
        // ends.
        c.plot(0, y, r[0]);
        c.plot(T - 1, y, r[0]);
    }
    // Only stairs up get the pale arrow at the top.
    if (up) c.polygon({{8, 1}, {11, 4}, {5, 4}}, rgb(240, 232, 200));
    (void)rng;
}

// A double gate drawn over 2 x 2 cells (`group=2x2`).
void r_gate(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "great");
    const bool open = p.flag("open");
    const kit::Ramp wall =
        kit::ramp(p.colour("wall", style == "temple" ? rgb(216, 176, 112) : rgb(200, 196, 184)));
    const kit::Ramp leaf =
        kit::ramp(p.colour("leaf", style == "temple" ? rgb(176, 152, 120) : rgb(136, 88, 48)));
    // W and H come from the canvas. The jamb and lintel widths are fixed, so on a wider or taller
    // canvas only the leaves grow.
    const int W = c.width(), H = c.height();
    // The lintel and frame.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The jambs are the outer 4 columns on each side and the top 6 rows. They form a 6 by
            // 4 block checker: (0, 0) gives 0, ramp entry 3, and (6, 0) gives 1, ramp entry 2.
            const bool jamb = x < 4 || x >= W - 4 || y < 6;
            if (jamb) c.plot(x, y, ((x / 6 + y / 4) % 2) ? wall[2] : wall[3]);
        }
    c.rect(0, 5, W, 1, wall[0]);
    // The keystone is centred on W / 2.0, between the two leaves; temple gates add a plaque under
    // it.
    c.ellipse(W / 2.0, 4, 4, 2.5, wall[4]);
    if (style == "temple") c.rect(W / 2 - 3, 2, 6, 2, rgb(232, 128, 40));
    if (open) {
        // The open gate shows a dark passage with a 3-wide folded leaf against each jamb. Dithered
        // debris covers the last 3 rows between the leaves.
        c.rect(4, 6, W - 8, H - 6, rgb(16, 12, 20));
        c.rect(4, 6, 3, H - 6, leaf[1]);  // the leaves folded back
        c.rect(W - 7, 6, 3, H - 6, leaf[1]);
        for (int y = H - 3; y < H; ++y)
            for (int x = 7; x < W - 7; ++x)
                if (kit::bayer(x, y, 8)) c.plot(x, y, rgb(64, 56, 48));
    } else {
        // The shut leaves meet at column W / 2. Iron bands 2 rows high repeat every 7 rows from
        // row 9, and studs every 7 rows from row 8, spaced 5 apart. On a 32 by 32 canvas the bands
        // fall on rows 9, 16, 23 and 30.
        c.rect(4, 6, W - 8, H - 6, leaf[2]);
        c.rect(W / 2, 6, 1, H - 6, leaf[0]);
        for (int y = 9; y < H; y += 7)
            c.rect(4, y, W - 8, 2, style == "temple" ? leaf[1] : rgb(88, 88, 104));
        for (int y = 8; y < H; y += 7)
            for (int x = 6; x < W - 6; x += 5)
                c.plot(x, y, style == "temple" ? leaf[3] : rgb(200, 200, 216));
        // The two handles sit 2 columns either side of the seam, from row H / 2 + 2 down.
        c.rect(W / 2 - 3, H / 2 + 2, 2, 3, rgb(232, 192, 64));
        c.rect(W / 2 + 2, H / 2 + 2, 2, 3, rgb(232, 192, 64));
    }
    (void)rng;
}

// A lift door of two leaves over 2 x 1 cells (`group=2x1`), shut or slid open.
void r_liftdoor(Canvas& c, kit::Rng&, const Params& p) {
    const bool open = p.flag("open");
    const bool cabin = p.text("style", "hall") == "cabin";
    const kit::Ramp frame = kit::ramp(cabin ? rgb(176, 180, 188) : rgb(216, 176, 88));
    const kit::Ramp leaf = kit::ramp(rgb(184, 188, 196));
    // Only the width is taken from the canvas; the height is T, so the door is one cell tall at
    // any width.
    const int W = c.width();
    c.rect(0, 0, W, T, frame[2]);
    c.rect(0, 0, W, 2, frame[3]);
    // The opening spans columns 2 to W - 3 and rows 2 down; it is dark when open and leaf-coloured
    // when shut.
    c.rect(2, 2, W - 4, T - 2, open ? rgb(24, 24, 32) : leaf[2]);
    if (open) {
        // When open, each leaf is slid to its side as a 3-wide strip, and a threshold line runs
        // along the bottom row between them.
        c.rect(2, 2, 3, T - 2, leaf[1]);
        c.rect(W - 5, 2, 3, T - 2, leaf[1]);
        for (int x = 5; x < W - 5; ++x) c.plot(x, T - 1, rgb(136, 136, 144));
    } else {
        // When shut, the seam sits at column W / 2. Lit columns at 3 and W / 2 + 1 mark the left
        // edge of each leaf.
        c.rect(W / 2, 2, 1, T - 2, leaf[0]);
        for (int y = 3; y < T; ++y) {
            c.plot(3, y, leaf[4]);
            c.plot(W / 2 + 1, y, leaf[3]);
        }
    }
}

// Locked, plain and open cell doors, the vault, the sealed doors and the cut iron doors.
void r_lockdoor(Canvas& c, kit::Rng&, const Params& p) {
    // A style that matches no branch leaves c untouched.
    const std::string style = p.text("style", "locked");
    const kit::Ramp iron = kit::ramp(rgb(120, 120, 136));
    if (style == "locked" || style == "plain" || style == "open") {
        // Locked, plain and open doors share the wall fill and the door at columns 3 to 12, rows 1
        // to 15. The open one returns after drawing its swung leaf and latch.
        c.fill(rgb(120, 112, 104));
        if (style == "open") {
            c.rect(3, 1, 10, 15, rgb(24, 20, 28));
            c.rect(3, 1, 3, 15, iron[2]);
            c.rect(6, 8, 2, 3, rgb(200, 176, 64));
            return;
        }
        c.rect(3, 1, 10, 15, iron[2]);
        c.frame(3, 1, 10, 15, iron[0]);
        // The grille window covers columns 5 to 10 and rows 3 to 5, with bars at columns 6, 8 and
        // 10.
        c.rect(5, 3, 6, 3, rgb(24, 20, 28));
        for (int x = 6; x < 11; x += 2) c.rect(x, 3, 1, 3, iron[3]);
        if (style == "locked") {
            // Only locked doors get the padlock body, shackle and keyhole.
            c.rect(6, 9, 5, 4, rgb(200, 176, 64));
            c.rect(7, 7, 3, 2, rgb(160, 136, 48));
            c.plot(8, 10, rgb(48, 40, 24));
        }
        return;
    }
    if (style == "vault") {
        c.fill(rgb(136, 136, 144));
        c.ellipse(8, 8, 7, 7, iron[1]);
        c.ellipse(8, 8, 6, 6, iron[3]);
        c.ellipse(8, 8, 2, 2, iron[0]);
        // The four spokes run from the hub to (4, 4), (12, 4), (4, 12) and (12, 12).
        for (int k = 0; k < 4; ++k)
            c.line(8, 8, 8 + (k % 2 ? 4 : -4), 8 + (k / 2 ? 4 : -4), iron[0]);
        return;
    }
    if (style == "sealed" || style == "seal" || style == "stone_open") {
        // The stone doors use their own ramp from `base`, not the iron one. stone_open shows a
        // dark opening with the leaf against its left side and returns.
        const kit::Ramp s = kit::ramp(p.colour("base", rgb(176, 168, 152)));
        c.fill(s[1]);
        if (style == "stone_open") {
            c.rect(2, 1, 12, 15, rgb(24, 20, 28));
            c.rect(2, 1, 3, 15, s[2]);
            return;
        }
        c.rect(2, 1, 12, 15, s[2]);
        c.frame(2, 1, 12, 15, s[0]);
        // Only sealed doors get the two round marks; both seal and sealed get the lines on rows 9,
        // 11 and 13.
        if (style == "sealed") {
            c.ellipse(5.5, 6, 1.6, 1.6, s[0]);
            c.ellipse(10.5, 6, 1.6, 1.6, s[0]);
        }
        for (int y = 9; y < 14; y += 2) c.rect(4, y, 8, 1, s[0]);
        return;
    }
    if (style == "cut" || style == "frame" || style == "passage") {
        c.fill(rgb(152, 152, 152));
        // Wall pixels where (x + y * 3) % 7 is zero are darkened to give the metal a grain.
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if ((x + y * 3) % 7 == 0) c.plot(x, y, rgb(136, 136, 136));
        if (style == "frame") {
            // The frame style draws an intact iron door and returns; cut and passage share the
            // same ragged hole.
            c.rect(3, 1, 10, 15, iron[2]);
            c.frame(3, 1, 10, 15, iron[0]);
            c.rect(4, 2, 8, 13, iron[1]);
            return;
        }
        Canvas gap(T, T);
        gap.polygon({{4, 1},
                     {6, 0},
                     {10, 1},
                     {12, 3},
                     {11, 8},
                     {13, 12},
                     {12, 16},
                     {4, 16},
                     {3, 11},
                     {5, 6}},
                    rgb(24, 20, 28));
        // A lighter patch over columns 5 to 10, from row 10 down, forms the floor seen through the
        // hole.
        for (int y = 10; y < T; ++y)
            for (int x = 5; x < 11; ++x) gap.plot(x, y, rgb(88, 80, 72));
        place(c, gap, rgb(232, 200, 96));  // the hot cut edge
    }
}

}  // namespace

void apply_wall_deco(Canvas& c, kit::Rng& rng, const Params& p) {
    // Exposes the deco drawer outside this file. It paints over c as it stands, so it must run
    // after the wall recipe; the relief, glyphs, crack and chimney decos read wall pixels to pick
    // their colours.
    apply_deco(c, rng, p);
}

void add_wall_recipes(RecipeTable& t) {
    // Registers sixteen recipes by name, each assignment replacing any entry of the same name. The
    // deco drawer is not in the table and is reached only through apply_wall_deco.
    t["bricks"] = r_bricks;
    t["wood"] = r_wood;
    t["plaster"] = r_plaster;
    t["rock"] = r_rock;
    t["roof"] = r_roof;
    t["battlement"] = r_battlement;
    t["pillar"] = r_pillar;
    t["fence"] = r_fence;
    t["hedge"] = r_hedge;
    t["iron"] = r_iron;
    t["bars"] = r_bars;
    t["door"] = r_door;
    t["stairs"] = r_stairs;
    t["gate"] = r_gate;
    t["liftdoor"] = r_liftdoor;
    t["lockdoor"] = r_lockdoor;
}

}  // namespace art::tiles
