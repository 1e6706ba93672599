// Things that stand on a floor: trees and rocks, boxes and barrels, furniture, machines, beds,
// pedestals, arcade cabinets and the other fittings of the maps. Each is drawn on its own canvas,
// outlined and set onto the floor the tile's line names.
#include <cmath>
#include <utility>

#include "art/tile_kit.h"

namespace art::tiles {

namespace {

// Shared gold accent for handles, bands, clasps, key pegs, trims and frames in many recipes below,
// so changing it recolours all of them at once.
const Colour kGold = rgb(248, 208, 72);
// Near-black used for eyes, slits and key gaps, and as the colour handed to place by the
// multi-cell easel, arcade and monument recipes.
const Colour kDark = rgb(24, 20, 28);

// ---- trees and rocks ----

void r_tree(Canvas& c, kit::Rng& rng, const Params& p) {
    // The style picks one of five drawing branches, and "round" is used when none is given. A
    // style named in no branch draws nothing on t, so only the ground shadow drawn on c below
    // remains.
    const std::string style = p.text("style", "round");
    const kit::Ramp leaf = kit::ramp(p.colour("leaf", rgb(64, 152, 64)));
    const kit::Ramp trunk = kit::ramp(p.colour("trunk", rgb(128, 80, 40)));
    // The shadow is painted straight onto the floor canvas c. The tree itself is built on the
    // separate canvas t and only reaches c through place at the end.
    shadow(c, 8.5, 13.5, 6, 2.2);
    Canvas t(T, T);
    if (style == "round" || style == "jungle" || style == "elf") {
        t.rect(7, 10, 3, 5, trunk[2]);
        t.rect(9, 10, 1, 5, trunk[1]);
        t.shaded_ellipse(8.5, 6.5, 6.5, 5.8, leaf);
        // Six random speckles fall in the box starting at x 4 and y 3. A speckle is kept only when
        // both its own pixel and the one diagonally down-right are already painted, which keeps it
        // off the ragged rim of the crown.
        for (int i = 0; i < 6; ++i) {
            const int x = 4 + rng.below(8), y = 3 + rng.below(6);
            if (t.covered(x, y) && t.covered(x + 1, y + 1)) t.plot(x, y, leaf[1]);
        }
        // Jungle trees get hanging strands in every third column from x 4 to 13, over rows 8..13,
        // shifted one pixel right on odd rows.
        if (style == "jungle")
            for (int x = 4; x < 14; x += 3)
                for (int y = 8; y < 14; ++y) t.plot(x + (y % 2), y, leaf[1]);
        if (style == "elf") {
            // The pale bark rect (x 6..10, rows 9..14) is wider than the brown trunk (x 7..9), so
            // it covers the brown trunk completely. The second rect shades its right side.
            t.rect(6, 9, 5, 6, rgb(216, 216, 224));
            t.rect(9, 9, 2, 6, rgb(176, 176, 192));
            for (int i = 0; i < 4; ++i)
                t.plot(4 + rng.below(9), 3 + rng.below(5), rgb(232, 255, 240));
        }
    } else if (style == "pine" || style == "snowpine") {
        t.rect(7, 12, 3, 3, trunk[2]);
        // Three stacked triangles, each lower and wider than the last. Tier 0 runs from top 1 to
        // bottom 6.5 with half-width 3. Tier 2 runs from top 8 to bottom 13.5 with half-width 6.
        for (int tier = 0; tier < 3; ++tier) {
            const double top = 1 + tier * 3.5, bottom = top + 5.5, half = 3.0 + tier * 1.5;
            t.polygon({{8.5, top}, {8.5 + half, bottom}, {8.5 - half, bottom}}, leaf[2]);
            // Covered pixels right of x 8 in each tier's rows take leaf[1]. Rows from 13 down are
            // never touched. The check is covered rather than the triangle itself, so pixels of an
            // earlier tier in those rows are recoloured too.
            for (int x = 9; x < T; ++x)
                for (int y = static_cast<int>(top); y <= static_cast<int>(bottom) && y < 13; ++y)
                    if (t.covered(x, y)) t.plot(x, y, leaf[1]);
        }
        // A covered pixel whose upper neighbour is empty is a top edge and turns white. Left of x
        // 8, the pixel under it gets a bluer second row while that row is still above 12. Only
        // rows 0..11 are scanned.
        if (style == "snowpine")
            for (int x = 0; x < T; ++x)
                for (int y = 0; y < 12; ++y)
                    if (t.covered(x, y) && !t.covered(x, y - 1)) {
                        t.plot(x, y, rgb(248, 252, 255));
                        if (y + 1 < 12 && x < 8) t.plot(x, y + 1, rgb(216, 232, 248));
                    }
    } else if (style == "palm") {
        // The trunk is two pixels wide and alternates trunk[1] and trunk[3] by row parity. Rows
        // above 9 sit one pixel further right, which bends the stem toward the crown.
        for (int y = 5; y < 15; ++y)
            t.rect(7 + (y < 9 ? 1 : 0), y, 2, 1, y % 2 ? trunk[1] : trunk[3]);
        // Four fronds radiate from the crown point (8,4): two droop sideways in leaf[2] and two
        // rise in leaf[3].
        t.thick_line(8, 4, 2, 7, 2, leaf[2]);
        t.thick_line(8, 4, 14, 7, 2, leaf[2]);
        t.thick_line(8, 4, 4, 1, 2, leaf[3]);
        t.thick_line(8, 4, 13, 1, 2, leaf[3]);
        t.plot(8, 5, rgb(120, 72, 40));
    } else if (style == "dead" || style == "snowtree") {
        // Both bare styles share one branch shape and differ in wood colour. Snowtree then adds
        // four white pixels at and near the upper branch ends.
        const Colour w = style == "dead" ? rgb(136, 120, 112) : rgb(96, 72, 56);
        t.thick_line(8, 15, 8, 4, 2.5, w);
        t.thick_line(8, 8, 3, 3, 1.5, w);
        t.thick_line(8, 7, 13, 2, 1.5, w);
        t.thick_line(8, 10, 12, 8, 1.2, w);
        if (style == "snowtree") {
            t.plot(3, 2, rgb(248, 252, 255));
            t.plot(4, 3, rgb(248, 252, 255));
            t.plot(12, 1, rgb(248, 252, 255));
            t.plot(7, 3, rgb(248, 252, 255));
        }
    }
    // Like most recipes, the tree passes a third colour to place. Only r_lamp and r_thing use the
    // two-argument form, and r_pad's main styles skip place entirely.
    place(c, t, rgb(24, 48, 32));
}

void r_bush(Canvas& c, kit::Rng&, const Params& p) {
    // Three overlapping shaded lobes: two low side lobes, then the higher centre lobe drawn last
    // so it lies over both.
    shadow(c, 8.5, 12.5, 7, 2.5);
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(p.colour("leaf", rgb(72, 160, 64)));
    t.shaded_ellipse(5.5, 9, 4.5, 4, r);
    t.shaded_ellipse(11, 9, 4.5, 4, r);
    t.shaded_ellipse(8.5, 6.5, 5, 4.5, r);
    // Berries are switched on by the mere presence of a "berry" key. Its value then goes through
    // p.colour, with red as the fallback.
    if (p.kv.count("berry")) {
        const Colour b = p.colour("berry", rgb(232, 64, 64));
        t.plot(6, 6, b);
        t.plot(11, 8, b);
        t.plot(8, 10, b);
    }
    place(c, t, rgb(24, 64, 32));
}

void r_cactus(Canvas& c, kit::Rng&, const Params&) {
    Canvas t(T, T);
    // The cactus reads no parameters and casts no shadow; its colours are fixed.
    const kit::Ramp r = kit::ramp(rgb(72, 152, 72));
    // The trunk spans x 7..9 and rows 3..14. The left arm is x 3..4, rows 6..9, joined by an elbow
    // in rows 9..10. The right arm is x 12..13, rows 5..8, with an elbow in rows 8..9.
    t.rect(7, 3, 3, 12, r[2]);
    t.rect(3, 6, 2, 4, r[2]);
    t.rect(3, 9, 4, 2, r[2]);
    t.rect(12, 5, 2, 4, r[2]);
    t.rect(10, 8, 3, 2, r[2]);
    // Column 7, the trunk's left edge, takes ramp index 3 for the full height as a one-pixel
    // ridge. The pink pixel at (8,2) is the flower on top.
    for (int y = 3; y < 15; ++y) t.plot(7, y, r[3]);
    t.plot(8, 2, rgb(248, 120, 160));
    place(c, t, rgb(24, 64, 32));
}

void r_rock(Canvas& c, kit::Rng& rng, const Params& p) {
    // The kind defaults to "boulder". An unknown kind draws nothing on t but still reaches place.
    const std::string kind = p.text("kind", "boulder");
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(152, 144, 136)));
    Canvas t(T, T);
    // Four kinds share the shaded boulder and its single crack line. Only searock skips the ground
    // shadow.
    if (kind == "boulder" || kind == "searock" || kind == "snowrock" || kind == "cracked") {
        if (kind != "searock") shadow(c, 8.5, 13, 7, 2.5);
        t.shaded_ellipse(8.5, 8.5, 6.5, 5.5, r);
        t.line(6, 7, 8, 9, r[0]);
        // Searock gets a pale band along row 12, only across pixels the boulder already covers.
        if (kind == "searock")
            for (int x = 1; x < T; ++x)
                if (t.covered(x, 12)) t.plot(x, 12, rgb(232, 248, 255));
        // Snowrock whitens every covered pixel in rows 0..6, the part of the ellipse above its
        // centre row 8.5.
        if (kind == "snowrock")
            for (int x = 0; x < T; ++x)
                for (int y = 0; y < 7; ++y)
                    if (t.covered(x, y)) t.plot(x, y, rgb(240, 248, 255));
        // Three dark cracks meet at (9,9), drawn over the boulder's own crack line.
        if (kind == "cracked") {
            t.line(5, 4, 9, 9, rgb(32, 24, 32));
            t.line(9, 9, 12, 7, rgb(32, 24, 32));
            t.line(9, 9, 7, 13, rgb(32, 24, 32));
        }
    } else if (kind == "rubble") {
        // Six small shaded pebbles with random centres from x 3 and y 6; later ones lie over
        // earlier ones. Rubble draws no shadow.
        for (int i = 0; i < 6; ++i)
            t.shaded_ellipse(3 + rng.below(11), 6 + rng.below(8), 2.5, 2, r);
    } else if (kind == "stalagmite" || kind == "icicle") {
        shadow(c, 8.5, 14, 4, 1.5);
        // The full triangle is drawn in r[2], then its left half is repainted with r[3], so the
        // cone shows two faces split at x 8.5. Stalagmite and icicle differ only through the
        // "base" colour.
        t.polygon({{8.5, 1}, {12, 15}, {5, 15}}, r[2]);
        t.polygon({{8.5, 1}, {8.5, 15}, {5, 15}}, r[3]);
    } else if (kind == "reef") {
        // Five coral blobs at random spots, alternating two colours by the parity of i.
        for (int i = 0; i < 5; ++i) {
            const double x = 3 + rng.below(10), y = 4 + rng.below(9);
            t.ellipse(x, y, 2, 1.5, i % 2 ? rgb(232, 120, 120) : rgb(240, 168, 96));
        }
    } else if (kind == "buoy") {
        // The buoy uses fixed colours and casts no shadow. The layers are a float ellipse, the red
        // body in rows 4..10, a white band at row 7 and a mast in rows 1..3.
        t.ellipse(8, 11, 4, 2, rgb(200, 40, 40));
        t.rect(6, 4, 5, 7, rgb(232, 56, 48));
        t.rect(6, 7, 5, 1, rgb(248, 248, 248));
        t.rect(8, 1, 1, 3, rgb(64, 64, 72));
    } else if (kind == "cairn") {
        shadow(c, 8.5, 14, 5, 1.5);
        // Four stones stack from the widest at row 12 to the smallest at row 3. Each is drawn
        // after the one below it, so it sits on top.
        t.shaded_ellipse(8, 12, 5, 2.5, r);
        t.shaded_ellipse(8, 8.5, 3.5, 2, r);
        t.shaded_ellipse(8, 5.5, 2.5, 1.5, r);
        t.shaded_ellipse(8, 3, 1.5, 1.2, r);
    } else if (kind == "snowheap" || kind == "drift" || kind == "ash") {
        // Snowheap and drift are identical. Ash differs only in its grey ramp. "base" is ignored
        // by all three.
        const kit::Ramp s = kit::ramp(kind == "ash" ? rgb(136, 128, 128) : rgb(236, 244, 252));
        t.shaded_ellipse(8.5, 9.5, 7.5, 5.5, s);
        t.shaded_ellipse(5, 7, 3.5, 3, s);
    } else if (kind == "fumarole") {
        // The cone is split into two faces as with the spike, with a glowing vent ellipse at its
        // top. Four steam pixels rise in a zig-zag: k 0 at (7,3), k 1 at (8,2), k 2 at (7,1), k 3
        // at (8,0).
        t.polygon({{8, 5}, {14, 15}, {2, 15}}, r[2]);
        t.polygon({{8, 5}, {8, 15}, {2, 15}}, r[3]);
        t.ellipse(8, 5, 2, 1, rgb(232, 96, 32));
        for (int k = 0; k < 4; ++k) t.plot(7 + (k % 2), 3 - k, rgb(224, 224, 224));
    } else if (kind == "crystal" || kind == "icecrystal") {
        // The colour is fixed per kind. The left facet is the same colour mixed 40% towards white,
        // and a white line marks the glint.
        const Colour a = kind == "crystal" ? rgb(120, 200, 240) : rgb(200, 232, 255);
        t.polygon({{8, 1}, {12, 6}, {10, 14}, {6, 14}, {4, 6}}, a);
        t.polygon({{8, 1}, {8, 14}, {6, 14}, {4, 6}}, kit::mix(a, rgb(255, 255, 255), 0.4));
        t.line(7, 3, 6, 8, rgb(255, 255, 255));
    } else if (kind == "bones") {
        // Two crossed bones and a skull, with kDark eye pixels at (10,5) and (12,5).
        t.thick_line(3, 12, 12, 8, 1.4, rgb(232, 224, 200));
        t.thick_line(4, 7, 11, 13, 1.4, rgb(216, 208, 184));
        t.ellipse(11, 5, 2.5, 2, rgb(240, 232, 216));
        t.plot(10, 5, kDark);
        t.plot(12, 5, kDark);
    } else if (kind == "gold") {
        // Gold uses its own ramp and ignores "base". Six bright glints fall at random from x 4 and
        // y 7.
        t.shaded_ellipse(8, 10, 6, 4, kit::ramp(rgb(232, 184, 48)));
        for (int i = 0; i < 6; ++i) t.plot(4 + rng.below(9), 7 + rng.below(6), rgb(255, 248, 176));
    }
    // The colour for place is index 0 of a ramp rebuilt from "base", so it follows the base colour
    // even for kinds such as buoy or reef that do not use that colour for their fill.
    place(c, t, kit::ramp(p.colour("base", rgb(152, 144, 136)))[0]);
}

void r_flowerbed(Canvas& c, kit::Rng&, const Params&) {
    Canvas t(T, T);
    // The flowerbed reads no parameters. The soil fills x 1..14, rows 4..13.
    const kit::Ramp soil = kit::ramp(rgb(120, 80, 48));
    t.rect(1, 4, 14, 10, soil[2]);
    const Colour cols[3] = {rgb(232, 72, 88), rgb(248, 216, 64), rgb(200, 120, 232)};
    // Six flowers sit on a 3 x 2 grid: i%3 picks the column and colour, and i/3 picks the row. For
    // i 4 that gives x 3+4 = 7, y 6+4 = 10 and colour index 1. Each flower is two petal pixels, a
    // lighter pixel above (its colour mixed half with white) and a green stem pixel below.
    for (int i = 0; i < 6; ++i) {
        const int x = 3 + (i % 3) * 4, y = 6 + (i / 3) * 4;
        t.plot(x, y, cols[i % 3]);
        t.plot(x + 1, y, cols[i % 3]);
        t.plot(x, y - 1, kit::mix(cols[i % 3], rgb(255, 255, 255), 0.5));
        t.plot(x, y + 1, rgb(56, 128, 56));
    }
    place(c, t, rgb(56, 40, 32));
}

void r_reeds(Canvas& c, kit::Rng& rng, const Params&) {
    Canvas t(T, T);
    // Seven stalks about two pixels apart, each jittered by below(2). Stalk 6 lands at x 13 or
    // beyond. Each stalk's top 3 rows are a brown head and the rest is green down to the canvas
    // bottom; its very top pixel is recoloured darker.
    for (int i = 0; i < 7; ++i) {
        const int x = 1 + i * 2 + rng.below(2);
        const int top = 2 + rng.below(5);
        for (int y = top; y < T; ++y)
            t.plot(x, y, y < top + 3 ? rgb(152, 112, 56) : rgb(104, 152, 64));
        t.plot(x, top, rgb(120, 80, 40));
    }
    place(c, t, rgb(32, 56, 32));
}

// ---- boxes, barrels and pots ----

void r_box(Canvas& c, kit::Rng&, const Params& p) {
    Canvas t(T, T);
    // The wood ramp comes from "base" and the band colour from "band", with kGold as the fallback.
    const kit::Ramp wood = kit::ramp(p.colour("base", rgb(184, 104, 48)));
    const Colour band = p.colour("band", kGold);
    shadow(c, 8, 14, 7, 1.8);
    // When open, the lid stands raised in rows 1..5 with an inner panel, the body starts at row 6
    // and rows 6..8 show the dark inside. When closed, the body starts at row 4 with a lid band in
    // rows 4..7 and a seam at row 8.
    if (p.flag("open")) {
        t.rect(2, 1, 12, 5, wood[1]);
        t.rect(3, 2, 10, 3, wood[3]);
        t.rect(2, 6, 12, 8, wood[2]);
        t.rect(3, 6, 10, 3, rgb(40, 24, 24));
    } else {
        t.rect(2, 4, 12, 10, wood[2]);
        t.rect(2, 4, 12, 4, wood[3]);
        t.rect(2, 8, 12, 1, wood[0]);
    }
    // The bands at x 4 and 11 start where the body starts (row 6 open, row 4 closed) and end at
    // row 13, so they never cross a raised lid.
    for (int y = p.flag("open") ? 6 : 4; y < 14; ++y) {
        t.plot(4, y, band);
        t.plot(11, y, band);
    }
    // The clasp sits on the seam of a closed box only; an open box shows its dark interior
    // instead.
    if (!p.flag("open")) {
        t.rect(7, 8, 2, 3, band);
        t.plot(7, 9, rgb(64, 40, 24));
    }
    place(c, t, rgb(48, 24, 16));
}

void r_crate(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "crate");
    Canvas t(T, T);
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(192, 144, 88)));
    shadow(c, 8, 14, 7, 1.5);
    // Every style starts from the same framed plank square at x 2..13, and the style branch paints
    // over it. Ammo overwrites the whole square, frame included. An unknown style keeps the plain
    // framed square without braces.
    t.rect(2, 2, 12, 12, r[2]);
    t.frame(2, 2, 12, 12, r[1]);
    if (style == "crate") {
        // Two braces run corner to corner; the second is drawn later, so it crosses over the first
        // at the centre.
        t.line(3, 3, 12, 12, r[1]);
        t.line(3, 12, 12, 3, r[3]);
    } else if (style == "ammo") {
        t.rect(2, 2, 12, 12, rgb(88, 104, 64));
        t.rect(4, 6, 8, 3, rgb(232, 208, 96));
        t.rect(2, 2, 12, 2, rgb(112, 128, 80));
    } else if (style == "fruit") {
        t.rect(3, 3, 10, 5, rgb(64, 40, 24));
        // Eight fruits at x 4, 6, 8, 10 and y 3, 5, each two pixels wide in two tones, on a dark
        // crate opening.
        for (int x = 4; x < 12; x += 2)
            for (int y = 3; y < 7; y += 2) {
                t.plot(x, y, rgb(248, 152, 32));
                t.plot(x + 1, y, rgb(232, 120, 24));
            }
    } else if (style == "rope") {
        // Two rope bands cross at the centre, one horizontal at rows 7..8 and one vertical at x
        // 7..8.
        t.rect(2, 7, 12, 2, rgb(200, 168, 104));
        t.rect(7, 2, 2, 12, rgb(200, 168, 104));
    }
    place(c, t, rgb(64, 40, 24));
}

void r_barrel(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "barrel");
    Canvas t(T, T);
    shadow(c, 8.5, 14, 6, 1.5);
    // Drum and oil are upright cylinders built from rects. The default colour depends on the
    // style, and "base" overrides both.
    if (style == "drum" || style == "oil") {
        const kit::Ramp r =
            kit::ramp(p.colour("base", style == "drum" ? rgb(168, 88, 56) : rgb(56, 88, 136)));
        // The body covers x 3..13, rows 2..14, with its left three columns in r[3] and its right
        // three in r[1]. The lid ellipse is in r[4] and the two hoops at rows 6 and 11 are in
        // r[0]. Drum adds two rust spots.
        t.rect(3, 2, 11, 13, r[2]);
        t.rect(3, 2, 3, 13, r[3]);
        t.rect(11, 2, 3, 13, r[1]);
        t.ellipse(8.5, 2.5, 5.5, 1.5, r[4]);
        t.rect(3, 6, 11, 1, r[0]);
        t.rect(3, 11, 11, 1, r[0]);
        if (style == "drum") {
            t.plot(6, 8, rgb(112, 56, 32));
            t.plot(10, 13, rgb(112, 56, 32));
        }
    } else {
        // Every other style, the default "barrel" included, is either a keg lying on its side or a
        // standing barrel.
        const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 104, 56)));
        if (style == "keg") {
            // The keg is a wide ellipse with a hoop along row 8, a round end disk in r[4] and a
            // gold tap pixel pair over it.
            t.shaded_ellipse(8.5, 9, 6.5, 5, r);
            t.rect(3, 8, 12, 1, rgb(96, 96, 112));
            t.ellipse(8.5, 9, 2, 2, r[4]);
            t.rect(8, 8, 1, 2, rgb(200, 176, 64));
        } else {
            // The standing barrel is a tall ellipse, 5.5 wide and 6.5 high. Its hoops at rows 5
            // and 12 are painted only where the barrel already covers, so they end at its curved
            // sides.
            t.shaded_ellipse(8.5, 8.5, 5.5, 6.5, r);
            for (int x = 0; x < T; ++x) {
                if (t.covered(x, 5)) t.plot(x, 5, rgb(96, 96, 112));
                if (t.covered(x, 12)) t.plot(x, 12, rgb(96, 96, 112));
            }
        }
    }
    place(c, t, rgb(48, 28, 20));
}

void r_pot(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "pot");
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(200, 120, 72)));
    Canvas t(T, T);
    shadow(c, 8.5, 14, 5, 1.5);
    // Jar and urn share a tall body, a neck at x 6..10, rows 1..4, and a lip one pixel wider on
    // each side. Urn adds a gold band at row 8 and two handle pixels at row 6.
    if (style == "jar" || style == "urn") {
        t.shaded_ellipse(8.5, 9, 4.5, 5.5, r);
        t.rect(6, 1, 5, 4, r[2]);
        t.rect(5, 1, 7, 1, r[3]);
        if (style == "urn") {
            t.rect(4, 8, 9, 1, kGold);
            t.plot(3, 6, r[1]);
            t.plot(13, 6, r[1]);
        }
    } else {
        // The default pot has a squatter body and a short neck in rows 3..5, whose top row is dark
        // for the opening.
        t.shaded_ellipse(8.5, 9.5, 5.5, 5, r);
        t.rect(6, 3, 5, 3, r[2]);
        t.rect(6, 3, 5, 1, rgb(64, 40, 32));
    }
    place(c, t, rgb(56, 32, 24));
}

// ---- cabinets, shelves and racks ----

void r_cabinet(Canvas& c, kit::Rng& rng, const Params& p) {
    // The style defaults to "doors"; "base" colours the carcass.
    const std::string style = p.text("style", "doors");
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(152, 96, 56)));
    Canvas t(T, T);
    // "top" lowers the cabinet's top edge while the bottom stays fixed at 15, so the height is 15
    // minus top, 14 by default. Every branch below measures from top.
    const int top = p.number("top", 1), bottom = 15;
    t.rect(1, top, 14, bottom - top, r[2]);
    t.rect(1, top, 14, 1, r[3]);
    t.rect(1, bottom - 1, 14, 1, r[0]);
    // inner_box only forwards to t.rect. It draws the dresser mirror, the glass pane and the shelf
    // back.
    auto inner_box = [&](int x, int y, int w, int h, Colour col) { t.rect(x, y, w, h, col); };
    // The four door styles share two doors split at x 8, with gold handles either side at rows
    // top+6..top+7. Locker adds vent lines at rows top+2 and top+4 on each door.
    if (style == "doors" || style == "wardrobe" || style == "locker" || style == "fridge") {
        t.rect(8, top + 1, 1, bottom - top - 2, r[0]);
        t.rect(6, top + 6, 1, 2, kGold);
        t.rect(10, top + 6, 1, 2, kGold);
        if (style == "locker")
            for (int y = top + 2; y < top + 6; y += 2) {
                t.rect(3, y, 4, 1, r[0]);
                t.rect(10, y, 4, 1, r[0]);
            }
    } else if (style == "drawers" || style == "files" || style == "nightstand" ||
               style == "dresser") {
        // Nightstand gets 2 drawer rows and the others 3. Dresser starts its drawers 5 rows lower
        // to leave room for its mirror.
        const int rows = style == "nightstand" ? 2 : 3;
        const int y0 = style == "dresser" ? top + 5 : top + 1;
        if (style == "dresser") {
            // The dresser mirror starts one row above the cabinet top, at row 0 with the default
            // top of 1, and has a glint pixel.
            inner_box(4, top - 1, 8, 5, rgb(200, 224, 240));
            t.plot(5, top, rgb(248, 252, 255));
        }
        // The drawer pitch h uses integer division. With top 1, plain drawers start at y0 2 with h
        // (15-2-1)/3 = 4, so fronts are at rows 2, 6 and 10, each 3 high, with pulls at rows 3, 7
        // and 11. The dresser gets h 8/3 = 2 and one-row fronts. The nightstand gets h 12/2 = 6.
        const int h = (bottom - y0 - 1) / rows;
        for (int k = 0; k < rows; ++k) {
            t.rect(2, y0 + k * h, 12, h - 1, r[3]);
            t.rect(7, y0 + k * h + h / 2 - 1, 2, 1, kGold);
        }
    } else if (style == "glass") {
        // A pale pane fills the interior. Shelf lines run every 4 rows from top+5 while above
        // bottom-2, which gives rows 6 and 10 with top 1. Three coloured pixels stand for the
        // goods.
        inner_box(2, top + 1, 12, bottom - top - 3, rgb(160, 208, 232));
        for (int y = top + 5; y < bottom - 2; y += 4) t.rect(2, y, 12, 1, r[1]);
        t.plot(4, top + 3, rgb(232, 96, 96));
        t.plot(9, top + 7, rgb(232, 200, 64));
        t.plot(6, top + 11, rgb(96, 200, 96));
    } else {  // open shelves with things on them
        // Any other style is open shelving: a back in r[0] and three shelves 4 rows apart from
        // top+1, each with its plank at y+3.
        inner_box(2, top + 1, 12, bottom - top - 3, r[0]);
        const int n = 3;
        for (int k = 0; k < n; ++k) {
            const int y = top + 1 + k * 4;
            t.rect(2, y + 3, 12, 1, r[3]);
            // Items sit every 2 pixels from x 3 to 11. Each style test overrides the colour, and
            // no two names match at once. An unknown style draws r[4] items one pixel wide and two
            // high. Goods and pantry take one rng draw per item.
            for (int x = 3; x < 13; x += 2) {
                Colour col = r[4];
                // Bottles alternate by (x/2)%2: x 3 gives 1, green; x 5 gives 0, red.
                if (style == "bottles") col = (x / 2) % 2 ? rgb(64, 160, 96) : rgb(160, 72, 48);
                if (style == "goods") col = rng.below(2) ? rgb(232, 96, 64) : rgb(96, 152, 232);
                if (style == "pantry") col = rng.below(2) ? rgb(232, 216, 176) : rgb(200, 136, 72);
                if (style == "scrolls") col = rgb(240, 232, 200);
                if (style == "weapons") col = rgb(200, 208, 224);
                if (style == "casks") col = rgb(168, 104, 56);
                if (style == "keys") col = kGold;
                // Empty skips drawing after the colour is chosen, so only the back and the planks
                // remain.
                if (style == "empty") continue;
                if (style == "casks") {
                    t.ellipse(x + 0.5, y + 1.5, 1.4, 1.4, col);
                    // Casks are 3 pixels apart: this extra step plus the loop's step of 2 puts
                    // them at x 3, 6, 9 and 12.
                    ++x;
                } else if (style == "weapons") {
                    t.rect(x, y, 1, 3, col);
                } else if (style == "keys") {
                    t.plot(x, y + 1, col);
                } else {
                    t.rect(x, y + 1, 1, 2, col);
                }
            }
        }
    }
    place(c, t, rgb(40, 28, 24));
}

void r_bookshelf(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(136, 80, 40)));
    const std::string books = p.text("books", "mixed");
    // Part "top" and part "bottom" both start at row 0; any other part, "low" by default, starts
    // at row 3. Only "top" runs to the canvas edge T; the others end at row 15.
    const std::string part = p.text("part", "low");
    Canvas t(T, T);
    const int top = part == "bottom" ? 0 : part == "top" ? 0 : 3;
    const int bottom = part == "top" ? T : 15;
    t.rect(0, top, T, bottom - top, r[1]);
    // The top rim highlight is left off for part "bottom" only.
    if (part != "bottom") t.rect(0, top, T, 1, r[3]);
    const Colour palette[] = {rgb(200, 56, 56), rgb(56, 104, 200), rgb(72, 160, 72),
                              rgb(216, 176, 56), rgb(160, 80, 176)};
    // Shelf rows are 5 pixels apart and are drawn while a row's 4 pixels of books fit above the
    // bottom. Low (rows 3..15) gets y0 4 and 9, two rows. Bottom (rows 0..15) gets y0 1, 6 and 11,
    // three rows.
    for (int y0 = top + 1; y0 + 4 <= bottom; y0 += 5) {
        t.rect(0, y0 + 4, T, 1, r[3]);
        for (int x = 1; x < T - 1; x += 2) {
            // Half leaves every third slot empty: slots where x/2 % 3 is 2, such as x 5 and x 11.
            if (books == "half" && (x / 2) % 3 == 2) continue;
            // A random palette colour is drawn for every slot, even when it is overridden next.
            // Brown draws a second colour and mixes a quarter of it into brown. Red alternates two
            // reds by slot parity and ignores the draw.
            Colour b = palette[rng.below(5)];
            if (books == "brown") b = kit::mix(rgb(136, 80, 40), palette[rng.below(5)], 0.25);
            if (books == "red") b = (x / 2) % 2 ? rgb(176, 40, 48) : rgb(216, 72, 64);
            // Scrolls show a round end instead of a spine and skip the height draw.
            if (books == "scrolls") {
                t.ellipse(x + 0.5, y0 + 2.5, 1.2, 1.2, rgb(240, 232, 200));
                continue;
            }
            // Spines are 3 or 4 pixels tall and stand on the plank at y0+4. Each top pixel is
            // tinted 40% towards white.
            const int h = 3 + rng.below(2);
            t.rect(x, y0 + 4 - h, 2, h, b);
            t.plot(x, y0 + 4 - h, kit::mix(b, rgb(255, 255, 255), 0.4));
        }
    }
    place(c, t, rgb(40, 24, 16));
}

// ---- tables, desks and counters ----

void r_table(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 120, 64)));
    const std::string style = p.text("style", "rect");
    const std::string top = p.text("top", "none");
    Canvas t(T, T);
    // Every table style casts the same shadow.
    shadow(c, 8, 13, 7, 2);
    // Round is a shaded ellipse on a single central post. Low is a top in rows 5..11 with an edge
    // row and no legs. Desk spans the full width, with a drawer block on the right and a gold
    // pull. The default "rect" is a top in rows 3..10, an apron in rows 11..12 and two legs.
    if (style == "round") {
        t.shaded_ellipse(8, 8, 7, 5.5, r);
        t.rect(7, 12, 2, 3, r[0]);
    } else if (style == "low") {
        t.rect(1, 5, 14, 7, r[3]);
        t.rect(1, 12, 14, 1, r[1]);
    } else if (style == "desk") {
        t.rect(0, 3, T, 8, r[3]);
        t.rect(0, 11, T, 4, r[1]);
        t.rect(10, 11, 5, 4, r[2]);
        t.rect(12, 12, 2, 1, kGold);
    } else {
        t.rect(1, 3, 14, 8, r[3]);
        t.rect(1, 11, 14, 2, r[1]);
        t.rect(2, 13, 2, 2, r[1]);
        t.rect(12, 13, 2, 2, r[1]);
    }
    // The items on the top are drawn after the furniture so they lie over it. Their positions are
    // fixed whatever the table style, and an unknown top leaves the table bare.
    if (top == "plate") {
        t.ellipse(8, 7, 2.5, 1.8, rgb(240, 240, 232));
        t.rect(7, 6, 2, 1, rgb(232, 120, 64));
    } else if (top == "plates") {
        t.ellipse(5, 7, 2, 1.5, rgb(240, 240, 232));
        t.ellipse(11, 7, 2, 1.5, rgb(240, 240, 232));
        t.rect(8, 5, 1, 3, rgb(120, 200, 232));
    } else if (top == "papers") {
        t.rect(3, 4, 5, 4, rgb(248, 248, 240));
        t.rect(8, 5, 5, 3, rgb(232, 232, 224));
        t.rect(4, 5, 3, 1, rgb(96, 96, 112));
    } else if (top == "book") {
        t.rect(4, 4, 8, 5, rgb(248, 244, 224));
        t.rect(8, 4, 1, 5, rgb(160, 120, 80));
        for (int y = 5; y < 8; ++y) {
            t.rect(5, y, 2, 1, rgb(128, 128, 144));
            t.rect(10, y, 1, 1, rgb(128, 128, 144));
        }
    } else if (top == "lamp") {
        t.rect(3, 5, 5, 3, rgb(248, 248, 240));
        t.polygon({{10, 2}, {14, 2}, {15, 5}, {9, 5}}, rgb(240, 216, 120));
        t.rect(11, 5, 2, 3, rgb(96, 96, 104));
    } else if (top == "cards") {
        // Four cards at x 3, 6, 9 and 12, those with odd k one row lower, with a red and a black
        // pip on two of them.
        for (int k = 0; k < 4; ++k) t.rect(3 + k * 3, 5 + (k % 2), 2, 3, rgb(248, 248, 248));
        t.plot(4, 6, rgb(200, 40, 40));
        t.plot(10, 6, rgb(32, 32, 40));
    } else if (top == "board") {
        t.rect(3, 4, 8, 5, rgb(216, 184, 128));
        t.rect(11, 5, 3, 2, rgb(96, 200, 96));
        t.rect(5, 6, 3, 1, rgb(232, 96, 64));
    } else if (top == "logbook") {
        t.rect(3, 4, 6, 5, rgb(120, 64, 40));
        t.rect(10, 5, 3, 3, kGold);
    } else if (top == "chart") {
        t.rect(2, 4, 12, 6, rgb(232, 216, 168));
        t.rect(4, 5, 4, 3, rgb(120, 176, 96));
        t.line(9, 5, 12, 8, rgb(200, 48, 48));
    } else if (top == "computer") {
        t.rect(3, 1, 8, 6, rgb(64, 64, 72));
        t.rect(4, 2, 6, 4, rgb(64, 176, 232));
        t.rect(3, 8, 8, 2, rgb(200, 200, 208));
    } else if (top == "monitor") {
        // The monitor is a dark case with four panes alternating green and blue in a 2 x 2 grid.
        t.rect(2, 1, 12, 7, rgb(48, 48, 56));
        t.rect(3, 2, 5, 2, rgb(120, 232, 144));
        t.rect(8, 2, 5, 2, rgb(120, 200, 232));
        t.rect(3, 5, 5, 2, rgb(120, 200, 232));
        t.rect(8, 5, 5, 2, rgb(120, 232, 144));
    } else if (top == "glasses") {
        for (int x = 3; x < 14; x += 4) t.rect(x, 3, 2, 3, rgb(200, 232, 248));
    } else if (top == "bell") {
        t.ellipse(10, 6, 2, 1.5, kGold);
        t.rect(3, 5, 4, 3, rgb(248, 248, 240));
    } else if (top == "prizes") {
        t.rect(2, 3, 3, 3, rgb(248, 120, 160));
        t.ellipse(8, 5, 2, 2, rgb(248, 216, 64));
        t.rect(11, 3, 3, 3, rgb(96, 200, 248));
    }
    (void)rng;
    place(c, t, rgb(48, 32, 24));
}

// A counter across the cell, front towards the viewer.
void r_counter(Canvas& c, kit::Rng& rng, const Params& p) {
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(152, 96, 56)));
    Canvas t(T, T);
    // The top surface is rows 2..7 in r[3] and the front is rows 8..14 in r[1], with an r[4] edge
    // at row 2 and an r[0] base at row 14. Panel seams run down the front at x 3, 8 and 13.
    t.rect(0, 2, T, 6, r[3]);
    t.rect(0, 8, T, 7, r[1]);
    t.rect(0, 2, T, 1, r[4]);
    t.rect(0, 14, T, 1, r[0]);
    for (int x = 3; x < T; x += 5) t.rect(x, 9, 1, 5, r[0]);
    // The items are separate if tests, but only one name can match.
    const std::string top = p.text("top", "none");
    if (top == "glasses")
        for (int x = 2; x < 14; x += 4) t.rect(x, 3, 2, 3, rgb(200, 232, 248));
    if (top == "bell") t.ellipse(11, 4, 2, 1.5, kGold);
    if (top == "register") {
        t.rect(9, 2, 5, 4, rgb(96, 96, 112));
        t.rect(10, 3, 3, 1, rgb(120, 232, 144));
    }
    if (top == "prizes") {
        t.rect(2, 2, 3, 3, rgb(248, 120, 160));
        t.ellipse(8, 4, 2, 1.8, rgb(248, 216, 64));
        t.rect(11, 2, 3, 3, rgb(96, 200, 248));
    }
    if (top == "board") {
        t.rect(3, 3, 7, 4, rgb(224, 192, 136));
        t.rect(10, 3, 3, 2, rgb(232, 96, 64));
    }
    if (top == "worktop") t.rect(2, 3, 12, 4, rgb(216, 216, 208));
    if (top == "fruit") {
        // Seven fruits at odd x from 1 to 13 cycle colour by (x/2)%3: x 1 orange, x 3 red, x 5
        // yellow, then again.
        for (int x = 1; x < 15; x += 2) {
            t.ellipse(x + 0.5, 4, 1.2, 1.2,
                      (x / 2) % 3 == 0   ? rgb(248, 152, 32)
                      : (x / 2) % 3 == 1 ? rgb(232, 56, 48)
                                         : rgb(240, 216, 64));
        }
        // Only fruit adds an awning in rows 0..1 above the counter, with red blocks 2 pixels wide
        // every 4 pixels.
        t.rect(0, 0, T, 2, rgb(232, 232, 224));
        for (int x = 0; x < T; x += 4) t.rect(x, 0, 2, 2, rgb(200, 56, 56));
    }
    (void)rng;
    place(c, t, rgb(40, 28, 20));
}

// ---- seats, beds, plants, lamps ----

void r_seat(Canvas& c, kit::Rng&, const Params& p) {
    // No seat style casts a shadow. "base" colours the wood parts and "cloth" the upholstery.
    const std::string style = p.text("style", "chair");
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(168, 104, 56)));
    const kit::Ramp cloth = kit::ramp(p.colour("cloth", rgb(176, 56, 64)));
    Canvas t(T, T);
    // The chair's back is rows 2..5, its seat rows 6..10, and its two legs rows 11..13.
    if (style == "chair") {
        t.rect(4, 2, 8, 4, r[2]);
        t.rect(4, 6, 8, 5, r[3]);
        t.rect(4, 11, 2, 3, r[1]);
        t.rect(10, 11, 2, 3, r[1]);
    } else if (style == "stool") {
        t.ellipse(8, 6, 4, 2.5, cloth[3]);
        t.rect(7, 8, 2, 6, rgb(168, 168, 176));
        t.ellipse(8, 14, 3, 1, rgb(120, 120, 128));
    } else if (style == "sofa") {
        // The sofa spans the full width. Its arms at x 0..2 and 13..15 are drawn after the back
        // and seat so they cover their ends, and a seam splits the seat at x 8.
        t.rect(0, 2, T, 6, cloth[2]);
        t.rect(0, 8, T, 5, cloth[3]);
        t.rect(0, 2, 3, 11, cloth[1]);
        t.rect(13, 2, 3, 11, cloth[1]);
        t.rect(8, 8, 1, 5, cloth[1]);
    } else if (style == "bench") {
        t.rect(0, 5, T, 3, r[3]);
        t.rect(0, 8, T, 2, r[2]);
        t.rect(2, 10, 2, 4, rgb(72, 72, 80));
        t.rect(12, 10, 2, 4, rgb(72, 72, 80));
    } else if (style == "cushion") {
        t.shaded_ellipse(8, 8, 5.5, 4.5, cloth);
        t.plot(8, 8, cloth[0]);
    } else if (style == "throne") {
        // The throne is a gold back with a cloth inset, a base of gold scaled to 85%, a cloth seat
        // and a red jewel at (8,0).
        t.rect(3, 0, 10, 9, kGold);
        t.rect(4, 1, 8, 7, cloth[2]);
        t.rect(2, 8, 12, 6, kit::scale(kGold, 0.85));
        t.rect(4, 9, 8, 3, cloth[3]);
        t.plot(8, 0, rgb(232, 48, 64));
    }
    place(c, t, rgb(40, 24, 24));
}

// A bed: `part` head or foot; `half` l or r for a double bed's halves; `style` single, double,
// bunk, hotel, royal (with a canopy over the head), futon.
void r_bed(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "single");
    const std::string part = p.text("part", "head");
    const std::string half = p.text("half", "");
    // Only "royal" and "bunk" change the drawing, and "royal" also changes the default frame
    // colour. Any other style is drawn as the plain bed.
    const kit::Ramp frame =
        kit::ramp(p.colour("frame", style == "royal" ? rgb(200, 160, 56) : rgb(152, 96, 56)));
    const kit::Ramp sheet = kit::ramp(p.colour("blanket", rgb(88, 128, 216)));
    Canvas t(T, T);
    // The side margins depend on half. With none, the frame spans x 2..13. Half "l" runs to the
    // right edge (x 2..T-1) and half "r" starts at the left edge (x 0..13), so the two halves meet
    // without a gap.
    const int x0 = half == "r" ? 0 : 2, x1 = half == "l" ? T : 14;
    // The head spans row 1 to the canvas bottom and the foot spans row 0 to 13, so the blanket
    // reaches the shared edge in both parts.
    const int y0 = part == "head" ? 1 : 0, y1 = part == "head" ? T : 14;
    t.rect(x0, y0, x1 - x0, y1 - y0, frame[1]);
    // The inner area is inset one pixel on each framed side and not at all on the split side. For
    // "l" that gives ix0 3 and ix1 T.
    const int ix0 = x0 + (half == "r" ? 0 : 1), ix1 = x1 - (half == "l" ? 0 : 1);
    if (part == "head") {
        t.rect(x0, y0, x1 - x0, 2, frame[3]);
        // The pillow is rows 3..7. The blanket runs from row 8 down, and its top row is recoloured
        // white as the turned-down sheet.
        t.rect(ix0, 3, ix1 - ix0, 5, rgb(248, 248, 248));
        t.rect(ix0, 8, ix1 - ix0, 8, sheet[2]);
        for (int x = ix0; x < ix1; ++x) t.plot(x, 8, rgb(248, 248, 248));
        // Only an undivided bed gets the slightly greyer inset on its pillow.
        if (half.empty()) t.rect(ix0 + 2, 4, ix1 - ix0 - 4, 3, rgb(236, 236, 244));
        // The royal canopy covers rows 0..1 in red, starting above the frame's row 1, with a gold
        // fringe pixel every 2 columns on row 2.
        if (style == "royal") {
            t.rect(x0, 0, x1 - x0, 2, rgb(176, 40, 72));
            for (int x = x0; x < x1; x += 2) t.plot(x, 2, kGold);
        }
        // Bunk marks the head with a dark rail at row 12. The foot gets a rail at row 4 and a
        // ladder post at the frame's left edge in rows 9..13.
        if (style == "bunk") t.rect(ix0, 12, ix1 - ix0, 1, frame[0]);
    } else {
        // The foot's blanket covers rows 0..11, with darker stripes every 3 pixels and the
        // footboard in rows 12..13.
        t.rect(ix0, 0, ix1 - ix0, 12, sheet[2]);
        for (int x = ix0; x < ix1; x += 3) t.rect(x, 0, 1, 12, sheet[1]);
        t.rect(x0, 12, x1 - x0, 2, frame[3]);
        if (style == "bunk") {
            t.rect(x0, 4, x1 - x0, 1, frame[0]);
            t.rect(x0, 9, 1, 5, frame[2]);
        }
    }
    place(c, t, rgb(40, 32, 40));
}

void r_plant(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "pot");
    Canvas t(T, T);
    shadow(c, 8.5, 14, 4.5, 1.5);
    const kit::Ramp pot = kit::ramp(p.colour("pot", rgb(192, 96, 64)));
    // The planter is a grey box, a leafy crown, then a brown stem drawn over the crown's lower
    // part.
    if (style == "planter") {
        t.rect(2, 10, 12, 5, rgb(152, 152, 160));
        t.rect(2, 10, 12, 1, rgb(200, 200, 208));
        t.shaded_ellipse(8, 6, 5, 4.5, kit::ramp(rgb(72, 160, 64)));
        t.rect(7, 8, 2, 3, rgb(112, 72, 40));
    } else {
        // All other styles share the clay pot at x 5..11, rows 10..14, coloured by "pot".
        t.rect(5, 10, 7, 5, pot[2]);
        t.rect(5, 10, 7, 1, pot[3]);
        if (style == "palm") {
            t.thick_line(8, 10, 3, 3, 1.5, rgb(72, 168, 64));
            t.thick_line(8, 10, 13, 3, 1.5, rgb(72, 168, 64));
            t.thick_line(8, 10, 8, 1, 1.5, rgb(96, 184, 80));
        } else {
            // The default gives seven random stems from the rim point (8,10), with tips from x 3
            // and y 1. The red channel steps 64, 80, 96 with i%3.
            for (int i = 0; i < 7; ++i)
                t.thick_line(8, 10, 3 + rng.below(11), 1 + rng.below(6), 1.3,
                             rgb(64 + 16 * (i % 3), 152, 64));
        }
    }
    place(c, t, rgb(32, 40, 32));
}

void r_lamp(Canvas& c, kit::Rng&, const Params& p) {
    // Only the three pole styles cast a shadow. An unknown style leaves t empty.
    const std::string style = p.text("style", "standing");
    Canvas t(T, T);
    if (style == "standing" || style == "street" || style == "bedside") {
        // The lamp head sits at row 6 for bedside and row 1 otherwise. The pole runs from top+4
        // down to row 13: 9 rows for standing and street, 4 for bedside.
        const int top = style == "bedside" ? 6 : 1;
        shadow(c, 8.5, 14, 3.5, 1.2);
        t.rect(7, top + 4, 2, 14 - top - 4, rgb(80, 80, 88));
        t.ellipse(8, 14, 3, 1, rgb(80, 80, 88));
        if (style == "street") {
            t.ellipse(8, top + 2, 3, 2.5, rgb(255, 240, 160));
            t.rect(5, top, 6, 1, rgb(64, 64, 72));
        } else {
            // The shade is a trapezoid wider at its foot, coloured by "shade". The street lamp
            // ignores that key.
            t.polygon({{5, top + 4.0}, {11, top + 4.0}, {10, top + 0.0}, {6, top + 0.0}},
                      p.colour("shade", rgb(240, 216, 144)));
        }
    } else if (style == "lantern") {
        t.rect(7, 6, 2, 9, rgb(96, 64, 40));
        t.rect(4, 1, 8, 1, rgb(96, 64, 40));
        t.rect(9, 1, 1, 3, rgb(64, 64, 72));
        t.rect(8, 3, 3, 4, rgb(255, 200, 96));
    } else if (style == "searchlight") {
        t.rect(5, 10, 6, 5, rgb(88, 88, 96));
        t.ellipse(8, 6, 5, 4, rgb(120, 120, 136));
        t.ellipse(8, 6, 3.5, 2.8, rgb(255, 252, 200));
    } else if (style == "brazier") {
        t.rect(4, 9, 8, 4, rgb(120, 96, 72));
        t.rect(5, 13, 2, 2, rgb(96, 72, 56));
        t.rect(9, 13, 2, 2, rgb(96, 72, 56));
        t.ellipse(8, 6, 3.5, 4, rgb(248, 144, 40));
        t.ellipse(8, 7, 2, 2.5, rgb(255, 232, 136));
    } else if (style == "mic") {
        t.rect(7, 5, 2, 9, rgb(72, 72, 80));
        t.ellipse(8, 14, 3, 1, rgb(72, 72, 80));
        t.ellipse(8, 3, 1.8, 2.2, rgb(168, 168, 184));
    } else if (style == "speaker") {
        t.rect(3, 1, 10, 14, rgb(40, 40, 48));
        t.ellipse(8, 10, 3.5, 3.5, rgb(88, 88, 104));
        t.ellipse(8, 10, 1.5, 1.5, rgb(24, 24, 32));
        t.ellipse(8, 4, 1.8, 1.8, rgb(88, 88, 104));
    }
    // Unlike most recipes, place gets no colour here.
    place(c, t);
}

// ---- machines ----

void r_machine(Canvas& c, kit::Rng& rng, const Params& p) {
    // The style defaults to "gauges". "base" colours the casing and "screen" the displays.
    const std::string style = p.text("style", "gauges");
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(120, 136, 160)));
    const Colour screen = p.colour("screen", rgb(96, 232, 128));
    Canvas t(T, T);
    shadow(c, 8, 14, 7, 1.5);
    // body paints a panel in r[2] with a 2-row r[3] band at its top and a 1-row r[0] edge at its
    // bottom. The styles that use it pass their own box.
    auto body = [&](int x, int y, int w, int h) {
        t.rect(x, y, w, h, r[2]);
        t.rect(x, y, w, 2, r[3]);
        t.rect(x, y + h - 1, w, 1, r[0]);
    };
    // A white dial with a red needle, then lamps at x 10 and 12, rows 4, 6 and 8. Each lamp is
    // green when (x+y)%4 is 0 and amber otherwise: (12,4) is green and (10,4) is amber.
    if (style == "gauges" || style == "purifier" || style == "filter") {
        body(1, 1, 14, 13);
        t.ellipse(5.5, 6.5, 3, 3, rgb(240, 240, 232));
        t.line(5, 6, 7, 4, rgb(200, 40, 40));
        for (int y = 4; y < 9; y += 2)
            for (int x = 10; x < 14; x += 2)
                t.plot(x, y, (x + y) % 4 == 0 ? rgb(96, 232, 128) : rgb(248, 200, 64));
        // The slot in rows 10..11 is blue for purifier. Filter adds a blue strip at row 3.
        t.rect(3, 10, 10, 2, style == "purifier" ? rgb(96, 168, 232) : r[1]);
        if (style == "filter") t.rect(3, 3, 10, 1, rgb(96, 168, 232));
    } else if (style == "buttons" || style == "switchbox" || style == "red") {
        body(1, 3, 14, 11);
        if (style == "red") {
            t.ellipse(8, 7, 3.5, 3, rgb(232, 32, 32));
            t.plot(7, 6, rgb(255, 160, 160));
        } else {
            // The buttons at x 3, 6, 9 and 12 are red on odd x and yellow on even x, above a
            // one-row screen strip.
            for (int x = 3; x < 13; x += 3)
                t.rect(x, 6, 2, 2, x % 2 ? rgb(232, 64, 64) : rgb(248, 216, 64));
            t.rect(3, 10, 10, 1, screen);
        }
    } else if (style == "tank" || style == "boiler") {
        // Tank and boiler read "base" again with a lighter default, so the ramp r above does not
        // colour them.
        const kit::Ramp tr = kit::ramp(p.colour("base", rgb(152, 160, 176)));
        t.shaded_ellipse(8, 8, 6.5, 7, tr);
        t.rect(2, 5, 13, 1, tr[0]);
        t.rect(2, 11, 13, 1, tr[0]);
        if (style == "boiler") {
            t.ellipse(8, 8, 2.5, 2.5, rgb(240, 240, 232));
            t.line(8, 8, 9, 6, rgb(200, 40, 40));
            t.ellipse(8, 13, 2, 1, rgb(248, 120, 40));
        }
    } else if (style == "press") {
        body(1, 0, 14, 5);
        t.rect(6, 5, 4, 5, rgb(184, 184, 192));
        t.rect(2, 10, 12, 2, rgb(88, 88, 96));
        t.rect(2, 12, 12, 3, r[1]);
        for (int x = 2; x < 14; x += 4) t.rect(x, 12, 2, 1, rgb(232, 192, 48));
    } else if (style == "vending" || style == "token" || style == "change") {
        // Vending, token and change read "base" with a red default. The stock pixels' green
        // channel is 96+40*((x+y)%3), so (4,3) gives 136.
        const kit::Ramp vr = kit::ramp(p.colour("base", rgb(200, 48, 56)));
        t.rect(2, 0, 12, 15, vr[2]);
        t.rect(2, 0, 12, 1, vr[3]);
        t.rect(3, 2, 7, 8, rgb(200, 232, 248));
        for (int y = 3; y < 9; y += 2)
            for (int x = 4; x < 9; x += 2) t.plot(x, y, rgb(232, 96 + 40 * ((x + y) % 3), 64));
        t.rect(11, 3, 2, 3, rgb(64, 64, 72));
        t.rect(4, 11, 6, 2, rgb(40, 40, 48));
    } else if (style == "computer" || style == "monitor" || style == "tv") {
        // The case is x 1..14, rows 1..10, with a dark screen, two text lines (the second at 70%
        // of the screen colour) and a stand in rows 11..13. Tv repaints the screen blue with a
        // green patch, hiding the text lines.
        body(1, 1, 14, 10);
        t.rect(3, 3, 10, 6, rgb(24, 32, 48));
        t.rect(4, 4, 6, 1, screen);
        t.rect(4, 6, 8, 1, kit::scale(screen, 0.7));
        t.rect(5, 11, 6, 3, r[1]);
        if (style == "tv") {
            t.rect(3, 3, 10, 6, rgb(96, 160, 232));
            t.rect(4, 6, 4, 2, rgb(96, 200, 96));
        }
    } else if (style == "pump") {
        t.rect(3, 6, 10, 8, r[2]);
        t.ellipse(8, 6, 4, 3, r[3]);
        t.rect(12, 8, 3, 2, rgb(176, 152, 88));
        t.ellipse(5, 4, 2, 2, rgb(232, 48, 48));
    } else if (style == "valve") {
        t.rect(0, 7, T, 4, rgb(176, 152, 88));
        t.ellipse(8, 7, 5, 5, rgb(200, 40, 40));
        t.ellipse(8, 7, 3.5, 3.5, rgb(232, 232, 224));
        t.ellipse(8, 7, 1.5, 1.5, rgb(200, 40, 40));
        // Four spokes run from the hub: k 0 to (-3,-3), k 1 to (+3,-3), k 2 to (-3,+3), k 3 to
        // (+3,+3).
        for (int k = 0; k < 4; ++k)
            t.line(8, 7, 8 + (k % 2 ? 3 : -3), 7 + (k / 2 ? 3 : -3), rgb(200, 40, 40));
    } else if (style == "photo") {
        t.rect(2, 0, 12, 15, rgb(232, 232, 240));
        t.rect(3, 2, 10, 10, rgb(232, 64, 128));
        t.rect(5, 3, 6, 9, rgb(40, 32, 48));
        t.rect(2, 0, 12, 2, rgb(96, 200, 248));
    } else if (style == "slot" || style == "slots") {
        // Slots draws two cabinets 6 wide at x 1 and 9. A single slot draws one cabinet 10 wide at
        // x 3.
        const int n = style == "slots" ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            const int x = n == 1 ? 3 : 1 + k * 8, w = n == 1 ? 10 : 6;
            t.rect(x, 1, w, 14, rgb(200, 160, 48));
            t.rect(x + 1, 4, w - 2, 4, rgb(248, 248, 240));
            // Reel marks sit 2 pixels apart while j*2+1 stays under w-2. Width 10 gives 3 marks
            // (1, 3 and 5 are all under 8). Width 6 gives 2 (5 is not under 4).
            for (int j = 0; j < 3 && j * 2 + 1 < w - 2; ++j)
                t.plot(x + 2 + j * 2, 6, rgb(200, 32, 48));
            t.rect(x, 1, w, 2, rgb(232, 64, 96));
        }
    } else if (style == "pinball") {
        t.rect(2, 0, 12, 15, rgb(40, 40, 72));
        t.rect(3, 1, 10, 11, rgb(24, 96, 168));
        t.ellipse(6, 4, 1.5, 1.5, rgb(248, 216, 64));
        t.ellipse(10, 6, 1.5, 1.5, rgb(248, 96, 160));
        t.line(5, 10, 7, 11, rgb(232, 232, 240));
        t.line(11, 10, 9, 11, rgb(232, 232, 240));
    } else if (style == "hockey") {
        // A full-width white table with a red frame, a centre line at x 7 and a puck on the left.
        t.rect(0, 2, T, 12, rgb(232, 240, 248));
        t.frame(0, 2, T, 12, rgb(200, 40, 48));
        t.rect(7, 3, 1, 10, rgb(200, 40, 48));
        t.ellipse(4, 8, 1.5, 1.5, rgb(40, 40, 56));
    } else if (style == "jukebox") {
        // The arched top ellipse is cut square below row 5 by the body rect. The lights on row 10
        // are blue where x%4 is 1 (x 5 and 9) and pink otherwise.
        t.ellipse(8, 5, 6, 5, rgb(232, 128, 48));
        t.rect(2, 5, 12, 10, rgb(176, 64, 48));
        t.ellipse(8, 5, 4, 3.2, rgb(255, 232, 120));
        for (int x = 3; x < 13; x += 2)
            t.plot(x, 10, x % 4 == 1 ? rgb(96, 232, 255) : rgb(255, 96, 200));
        t.rect(4, 12, 8, 2, rgb(64, 40, 32));
    } else if (style == "microwave") {
        body(1, 4, 14, 9);
        t.rect(2, 6, 8, 5, rgb(40, 40, 48));
        t.rect(11, 6, 2, 1, screen);
        t.rect(11, 8, 2, 2, rgb(200, 200, 208));
    } else if (style == "guard") {
        // Guard is a booth with a glass window rows 1..4, a dark roof row and a yellow badge
        // strip.
        t.rect(2, 4, 12, 10, rgb(72, 88, 120));
        t.rect(3, 1, 10, 4, rgb(168, 200, 232));
        t.rect(2, 0, 12, 1, rgb(48, 56, 80));
        t.rect(4, 8, 8, 2, rgb(232, 192, 64));
    }
    (void)rng;
    place(c, t, rgb(32, 36, 48));
}

// ---- kitchen and bath ----

void r_kitchen(Canvas& c, kit::Rng&, const Params& p) {
    // The style defaults to "worktop". "base" colours the units.
    const std::string style = p.text("style", "worktop");
    Canvas t(T, T);
    const kit::Ramp unit = kit::ramp(p.colour("base", rgb(232, 228, 216)));
    // The fridge is a tall unit with a freezer seam at row 5, two handles at x 11 and a shaded
    // column at x 13.
    if (style == "fridge") {
        t.rect(2, 0, 12, 15, unit[3]);
        t.rect(2, 0, 12, 1, unit[4]);
        t.rect(2, 5, 12, 1, unit[0]);
        t.rect(11, 2, 1, 2, rgb(152, 152, 160));
        t.rect(11, 7, 1, 4, rgb(152, 152, 160));
        t.rect(13, 0, 1, 15, unit[1]);
    } else {
        // Every other style shares a counter unit: top rows 2..7, seam row 8, door split at x 7.
        // Stove, sink, board and rack add items on the surface; worktop or an unknown style stays
        // plain.
        t.rect(0, 2, T, 13, unit[2]);
        t.rect(0, 2, T, 6, unit[3]);
        t.rect(0, 8, T, 1, unit[0]);
        t.rect(7, 9, 1, 6, unit[0]);
        if (style == "stove") {
            t.ellipse(4, 5, 2.5, 1.8, rgb(48, 48, 56));
            t.ellipse(11, 5, 2.5, 1.8, rgb(48, 48, 56));
            t.rect(2, 1, 5, 3, rgb(136, 136, 152));
            t.rect(9, 2, 4, 2, rgb(176, 72, 48));
        } else if (style == "sink") {
            t.rect(3, 3, 10, 4, rgb(184, 192, 200));
            t.rect(4, 4, 8, 2, rgb(120, 176, 224));
            t.rect(7, 1, 2, 2, rgb(152, 152, 160));
        } else if (style == "board") {
            t.rect(3, 3, 7, 4, rgb(216, 176, 112));
            t.rect(11, 4, 3, 2, rgb(232, 96, 64));
            t.rect(5, 4, 3, 1, rgb(200, 200, 208));
        } else if (style == "rack") {
            // The rack holds four upright plates, centred at x 3, 6, 9 and 12.
            for (int x = 2; x < 14; x += 3) t.ellipse(x + 1, 4, 1.2, 2, rgb(240, 240, 248));
        }
    }
    place(c, t, rgb(64, 56, 56));
}

void r_bath(Canvas& c, kit::Rng&, const Params& p) {
    // The bath fittings use fixed white and shade colours. An unknown style draws nothing.
    const std::string style = p.text("style", "toilet");
    Canvas t(T, T);
    const Colour white = rgb(240, 244, 248), shade = rgb(192, 200, 212);
    // A cistern in rows 1..4 above a round bowl with water inside.
    if (style == "toilet") {
        t.rect(4, 1, 8, 4, white);
        t.ellipse(8, 10, 4.5, 4.5, white);
        t.ellipse(8, 10, 2.5, 3, rgb(168, 208, 232));
    } else if (style == "tub") {
        t.rect(1, 2, 14, 13, white);
        t.rect(2, 3, 12, 11, rgb(168, 208, 240));
        t.rect(2, 3, 12, 1, shade);
        t.rect(7, 1, 2, 2, rgb(176, 176, 184));
    } else if (style == "basin") {
        t.rect(3, 4, 10, 7, white);
        t.ellipse(8, 7, 3.5, 2, rgb(168, 208, 240));
        t.rect(7, 2, 2, 3, rgb(176, 176, 184));
        t.rect(7, 11, 2, 4, shade);
    }
    place(c, t, rgb(96, 104, 120));
}

// ---- statues, signs, wells, fountains ----

void r_statue(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "statue");
    const kit::Ramp r = kit::ramp(p.colour("base", rgb(176, 176, 184)));
    Canvas t(T, T);
    shadow(c, 8, 14, 6, 1.8);
    // A plinth, a body, a shaded head and one arm on each side, the two arms in different ramp
    // entries.
    if (style == "statue") {
        t.rect(3, 12, 10, 3, r[1]);
        t.rect(5, 6, 6, 6, r[2]);
        t.shaded_ellipse(8, 4, 2.5, 2.5, r);
        t.rect(4, 7, 1, 4, r[2]);
        t.rect(11, 7, 1, 4, r[1]);
    } else if (style == "armour") {
        // The armour uses its own steel ramp and ignores "base". It has a kDark visor slit and a
        // spear at x 13 with a tip triangle above.
        const kit::Ramp a = kit::ramp(rgb(184, 192, 208));
        t.shaded_ellipse(8, 3.5, 2.8, 2.8, a);
        t.rect(7, 3, 2, 1, kDark);
        t.rect(4, 6, 8, 6, a[2]);
        t.rect(4, 6, 8, 1, a[4]);
        t.rect(5, 12, 2, 3, a[1]);
        t.rect(9, 12, 2, 3, a[1]);
        t.rect(13, 1, 1, 14, rgb(136, 104, 72));
        t.polygon({{13.5, 0}, {15, 3}, {12, 3}}, a[3]);
    } else if (style == "elfstone" || style == "altar") {
        // The altar is a slab with a gold object on it. Elfstone, the other branch, is a leaning
        // standing stone with glowing bars at rows 4, 7 and 10.
        if (style == "altar") {
            t.rect(1, 6, 14, 8, r[2]);
            t.rect(1, 6, 14, 2, r[3]);
            t.rect(6, 3, 4, 3, rgb(232, 192, 64));
        } else {
            t.polygon({{5, 2}, {11, 1}, {12, 15}, {4, 15}}, r[2]);
            for (int y = 4; y < 13; y += 3) t.rect(6, y, 4, 1, rgb(120, 232, 200));
        }
    }
    place(c, t, rgb(40, 40, 56));
}

void r_sign(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "post");
    shadow(c, 8.5, 14, 4, 1.5);
    Canvas t(T, T);
    // Signs read no colour key; the wood ramp is fixed.
    const kit::Ramp r = kit::ramp(rgb(192, 136, 72));
    // Board is two posts holding a noticeboard with two papers and a red pin.
    if (style == "board") {
        t.rect(2, 10, 2, 5, r[1]);
        t.rect(12, 10, 2, 5, r[1]);
        t.rect(1, 1, 14, 10, r[2]);
        t.rect(2, 2, 12, 8, rgb(216, 184, 128));
        t.rect(3, 3, 4, 3, rgb(248, 248, 240));
        t.rect(8, 4, 5, 4, rgb(240, 232, 208));
        t.plot(5, 3, rgb(232, 48, 48));
    } else {
        // Every other style is a single post carrying either an arrow-shaped plate or a rectangle.
        t.rect(7, 8, 2, 7, r[1]);
        if (style == "arrow")
            t.polygon({{1, 3}, {11, 3}, {15, 5.5}, {11, 8}, {1, 8}}, r[2]);
        else
            t.rect(2, 2, 12, 7, r[2]);
        // The highlight follows the plate's top row, 3 for the arrow and 2 otherwise. A groove
        // runs along row 5, x 4..10.
        for (int x = 2; x < 14; ++x) t.plot(x, style == "arrow" ? 3 : 2, r[3]);
        for (int x = 4; x < 11; ++x) t.plot(x, 5, r[0]);
    }
    place(c, t, rgb(48, 32, 24));
}

void r_well(Canvas& c, kit::Rng&, const Params& p) {
    // "well" is the default; any other style draws a fountain.
    const std::string style = p.text("style", "well");
    Canvas t(T, T);
    const kit::Ramp stone = kit::ramp(p.colour("base", rgb(168, 168, 176)));
    t.ellipse(8.5, 9.5, 7, 5.5, stone[2]);
    // The rim ellipse comes first, then the inner pool: deep blue for a well, bright blue
    // otherwise.
    t.ellipse(8.5, 8.5, 5, 3.5, style == "well" ? rgb(24, 40, 88) : rgb(72, 136, 224));
    if (style == "well") {
        t.ellipse(8.5, 9.2, 3.5, 2, rgb(48, 88, 168));
    } else {
        // The fountain spout is x 7..9, rows 2..8, with five spray pixels around its top.
        t.rect(7, 2, 3, 7, stone[3]);
        for (auto [x, y] : {std::pair{6, 1}, {10, 1}, {5, 3}, {11, 3}, {8, 0}})
            t.plot(x, y, rgb(216, 240, 255));
    }
    // Row 14 takes stone[1] wherever the rim covers it, from x 2 to 14.
    for (int x = 2; x < 15; ++x)
        if (t.covered(x, 14)) t.plot(x, 14, stone[1]);
    place(c, t, rgb(40, 40, 56));
}

// ---- pedestals, pictures, pads, levers, buttons ----

void r_pedestal(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "socket");
    const kit::Ramp stone = kit::ramp(p.colour("base", rgb(200, 184, 152)));
    Canvas t(T, T);
    shadow(c, 8, 14, 6, 1.5);
    // The column is the same for every style: shaft x 3..12, a wider capital in rows 4..5, a foot
    // in rows 13..14.
    t.rect(3, 5, 10, 10, stone[2]);
    t.rect(2, 4, 12, 2, stone[3]);
    t.rect(2, 13, 12, 2, stone[1]);
    if (style == "socket" || style == "crystal") {
        // Socket shows a dark hollow on top. Crystal adds a red gem over the hollow with a light
        // glint.
        t.ellipse(8, 4, 2.5, 1.3, rgb(40, 32, 32));
        if (style == "crystal") {
            t.polygon({{8, 0}, {10.5, 3}, {8, 5}, {5.5, 3}}, rgb(232, 48, 40));
            t.plot(7, 2, rgb(255, 200, 160));
        }
    } else if (style == "ten" || style == "shi" || style == "ten_empty" || style == "shi_empty") {
        // The "ten" prefix, checked with rfind at position 0, carves the sun for both ten and
        // ten_empty; shi and shi_empty get the wing. Only the empty variants leave the groove
        // below dark.
        const bool full = style == "ten" || style == "shi";
        // The carved sign: a sun (the sky) or a wing (the messenger).
        if (style.rfind("ten", 0) == 0) {
            t.ellipse(8, 8, 2, 2, stone[0]);
            // The sun's four rays fall at (5,6), (11,6), (5,10) and (11,10).
            for (int k = 0; k < 4; ++k)
                t.plot(8 + (k % 2 ? 3 : -3), 8 + (k / 2 ? 2 : -2), stone[0]);
        } else {
            t.line(5, 10, 11, 6, stone[0]);
            t.line(5, 8, 9, 6, stone[0]);
        }
        t.rect(5, 11, 6, 2, full ? rgb(232, 200, 96) : rgb(40, 32, 32));
        // A filled groove gets a brighter top row over the gold.
        if (full) t.rect(5, 11, 6, 1, rgb(255, 240, 176));
    } else if (style == "plinth") {
        t.rect(5, 2, 6, 3, stone[3]);
    }
    place(c, t, rgb(48, 40, 40));
}

// A picture on a pedestal over 2 x 1 cells (`group=2x1`); `picture` 0 is an empty frame.
void r_easel(Canvas& c, kit::Rng&, const Params& p) {
    // Any picture number outside 1..6 other than 0 hits the default branch and stays a blank pale
    // panel.
    const int picture = p.number("picture", 0);
    // The easel canvas takes its width from the floor canvas, so it spans the whole cell group.
    // The shadow is centred on W/2 and is 3 pixels narrower than half the width on each side.
    const int W = c.width();
    Canvas t(W, T);
    shadow(c, W / 2.0, 14.5, W / 2.0 - 3, 1.5);
    // A base block, then the gold frame in rows 0..11, then the panel at x 4..W-5, rows 2..9. With
    // W 32, w is 24.
    t.rect(4, 12, W - 8, 3, rgb(88, 72, 64));
    t.rect(2, 0, W - 4, 12, rgb(200, 160, 64));
    t.rect(4, 2, W - 8, 8, picture == 0 ? rgb(40, 32, 40) : rgb(200, 224, 240));
    const int x0 = 4, y0 = 2, w = W - 8;
    switch (picture) {
        case 1:  // the sea
            // The sea fills the panel's lower four rows, with a sun near the upper right.
            t.rect(x0, y0 + 4, w, 4, rgb(48, 112, 200));
            t.ellipse(x0 + w - 5, y0 + 2, 2, 2, rgb(248, 216, 96));
            break;
        case 2:  // a mountain
            // A mountain triangle, then a small white cap over its peak.
            t.polygon({{x0 + 2.0, y0 + 8.0}, {x0 + w / 2.0, y0 + 1.0}, {x0 + w - 2.0, y0 + 8.0}},
                      rgb(120, 112, 136));
            t.polygon({{x0 + w / 2.0 - 2, y0 + 3.0},
                       {x0 + w / 2.0, y0 + 1.0},
                       {x0 + w / 2.0 + 2, y0 + 3.0}},
                      rgb(248, 248, 255));
            break;
        case 3:  // a forest
            // Four trees 5 pixels apart. With w 24 the last one's right corner is x0+22, inside
            // the panel.
            for (int k = 0; k < 4; ++k)
                t.polygon({{x0 + 2.0 + k * 5, y0 + 8.0},
                           {x0 + 4.5 + k * 5, y0 + 2.0},
                           {x0 + 7.0 + k * 5, y0 + 8.0}},
                          rgb(48, 128, 64));
            break;
        case 4:  // a tower
            // A pale tower centred in the panel, with a dark window.
            t.rect(x0 + w / 2 - 2, y0 + 1, 4, 7, rgb(232, 224, 200));
            t.rect(x0 + w / 2 - 1, y0 + 3, 2, 1, rgb(40, 40, 72));
            break;
        case 5:  // a castle
            t.rect(x0 + 3, y0 + 4, w - 6, 4, rgb(200, 196, 184));
            // A castle wall with battlements every 3 pixels and a central gate.
            for (int x = x0 + 3; x < x0 + w - 3; x += 3)
                t.rect(x, y0 + 3, 2, 1, rgb(200, 196, 184));
            t.rect(x0 + w / 2 - 1, y0 + 5, 2, 3, rgb(88, 64, 48));
            break;
        case 6:  // a town at night
            // A night sky fills the panel. Five houses alternate in height because k%2*2 reads as
            // (k%2)*2: even k start at y0+4 and odd k at y0+2. Each house has a lit window at
            // y0+6.
            t.rect(x0, y0, w, 8, rgb(24, 32, 72));
            for (int k = 0; k < 5; ++k)
                t.rect(x0 + 2 + k * 5, y0 + 4 - k % 2 * 2, 3, 8, rgb(48, 48, 80));
            for (int k = 0; k < 5; ++k) t.plot(x0 + 3 + k * 5, y0 + 6, rgb(255, 232, 120));
            break;
        default:
            break;
    }
    place(c, std::move(t), kDark);
}

void r_slab(Canvas& c, kit::Rng&, const Params& p) {
    // "lit" switches the six windows from dark grey to yellow.
    const bool lit = p.flag("lit");
    Canvas t(T, T);
    shadow(c, 8, 14.5, 7, 1.5);
    t.rect(1, 1, 14, 14, rgb(136, 136, 144));
    t.rect(1, 1, 14, 1, rgb(184, 184, 192));
    // Six windows on a 3 x 2 grid at x 2, 6, 10 and y 3, 9, each 3 wide and 4 high.
    for (int k = 0; k < 6; ++k) {
        const int x = 2 + (k % 3) * 4, y = 3 + (k / 3) * 6;
        t.rect(x, y, 3, 4, lit ? rgb(248, 232, 120) : rgb(72, 72, 80));
    }
    place(c, t, rgb(40, 40, 48));
}

void r_pad(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "active");
    // Ring places eight stones evenly, 45 degrees apart, on an ellipse with radii 5.5 and 5. k 0
    // sits at (13.5,8) and k 2 near (8,13). Each stone is drawn on a fresh canvas and passed to
    // place alone, and the return skips the pad drawing.
    if (style == "ring") {
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159 / 4;
            Canvas s(T, T);
            s.shaded_ellipse(8 + 5.5 * std::cos(a), 8 + 5 * std::sin(a), 1.6, 1.3,
                             kit::ramp(rgb(152, 144, 136)));
            place(c, s, rgb(48, 44, 48));
        }
        return;
    }
    const bool active = style == "active";
    // Pad styles draw straight onto c and never call place. There are three nested disks. Active
    // is blue with a white arrow whose tip is at (8,4); any other style is grey with no arrow.
    c.ellipse(8, 8, 6.5, 6.5, rgb(40, 40, 56));
    c.ellipse(8, 8, 5.5, 5.5, active ? rgb(64, 160, 248) : rgb(120, 120, 128));
    c.ellipse(8, 8, 3.5, 3.5, active ? rgb(176, 232, 255) : rgb(144, 144, 152));
    if (active)
        c.polygon({{8, 4}, {11, 8}, {9, 8}, {9, 11}, {7, 11}, {7, 8}, {5, 8}}, rgb(255, 255, 255));
    (void)rng;
}

void r_lever(Canvas& c, kit::Rng&, const Params& p) {
    // "on" moves the handle and knob down to row 13 and lights the indicator green. Off, they
    // point up to row 3 with a dim indicator.
    const bool on = p.flag("on");
    Canvas t(T, T);
    t.rect(3, 3, 10, 11, rgb(96, 96, 112));
    t.rect(3, 3, 10, 1, rgb(144, 144, 160));
    t.rect(6, 7, 4, 3, rgb(48, 48, 56));
    if (on)
        t.thick_line(8, 8.5, 8, 13, 1.6, rgb(200, 200, 216));
    else
        t.thick_line(8, 8.5, 8, 3, 1.6, rgb(200, 200, 216));
    t.ellipse(8, on ? 13 : 3, 1.6, 1.6, rgb(216, 48, 48));
    t.ellipse(11.5, 5, 1, 1, on ? rgb(64, 232, 96) : rgb(40, 72, 48));
    place(c, t, rgb(32, 32, 48));
}

void r_button(Canvas& c, kit::Rng&, const Params& p) {
    const std::string style = p.text("style", "call");
    Canvas t(T, T);
    // Call is a brass plate with a dark panel and up and down triangles. Any other style is a tall
    // panel with a display, an orange segment and five buttons at rows 6..14.
    if (style == "call") {
        t.rect(5, 3, 6, 10, rgb(216, 176, 88));
        t.rect(6, 4, 4, 8, rgb(72, 72, 80));
        t.polygon({{8, 5}, {9.5, 7}, {6.5, 7}}, rgb(255, 232, 120));
        t.polygon({{8, 11}, {9.5, 9}, {6.5, 9}}, rgb(255, 232, 120));
    } else {
        t.rect(3, 1, 10, 14, rgb(184, 188, 196));
        t.rect(4, 2, 8, 2, rgb(24, 24, 32));
        t.rect(5, 2, 3, 1, rgb(255, 160, 48));
        for (int k = 0; k < 5; ++k) t.ellipse(8, 6 + k * 2, 1.2, 0.8, rgb(248, 232, 176));
    }
    place(c, t, rgb(48, 48, 56));
}

// ---- arcade cabinets over several cells ----

void r_arcade(Canvas& c, kit::Rng& rng, const Params& p) {
    const std::string style = p.text("style", "palace");
    // The arcade canvas takes its size from c, so the layout follows the cell group, and
    // coordinates below are fixed pixel offsets inside it.
    const int W = c.width(), H = c.height();
    Canvas t(W, H);
    if (style == "palace" || style == "fighter") {
        const kit::Ramp body =
            kit::ramp(p.colour("base", style == "palace" ? rgb(200, 48, 64) : rgb(48, 72, 168)));
        // The body is inset one pixel left and right and leaves the last row empty. Its band rows
        // 0..2 use body[3] and the dark screen fills rows 4..9.
        t.rect(1, 0, W - 2, H - 1, body[2]);
        t.rect(1, 0, W - 2, 3, body[3]);
        t.rect(3, 4, W - 6, 6, rgb(24, 24, 40));
        // The screen: a fight for the fighter, a golden palace for the palace game.
        if (style == "fighter") {
            // The fighter shows two figures at x 6 and W-9 on a green floor at row 9. The palace
            // game shows a centred gold block with a tip.
            t.rect(6, 6, 2, 3, rgb(255, 200, 160));
            t.rect(W - 9, 6, 2, 3, rgb(200, 232, 255));
            t.rect(4, 9, W - 8, 1, rgb(96, 200, 96));
        } else {
            t.rect(W / 2 - 4, 6, 8, 3, rgb(248, 208, 72));
            t.rect(W / 2 - 1, 5, 2, 1, rgb(248, 208, 72));
        }
        t.rect(2, 11, W - 4, 2, body[1]);
        // Buttons sit every 5 pixels from x 4 while under W-4. By parity, x 4 is red, x 9 yellow,
        // x 14 red.
        for (int x = 4; x < W - 4; x += 5)
            t.ellipse(x, 12, 1, 1, x % 2 ? rgb(248, 216, 64) : rgb(232, 64, 64));
    } else if (style == "ufo") {
        t.rect(1, 0, W - 2, H - 1, rgb(232, 96, 168));
        t.rect(2, 1, W - 4, 10, rgb(200, 232, 248));
        t.rect(W / 2 - 1, 1, 2, 4, rgb(136, 136, 152));
        t.polygon({{W / 2.0 - 3, 5}, {W / 2.0 + 3, 5}, {W / 2.0 + 1, 7}, {W / 2.0 - 1, 7}},
                  rgb(168, 168, 184));
        // Seven prizes at random, x from 4 and row 9 or 10, alternating two colours by i.
        for (int i = 0; i < 7; ++i)
            t.ellipse(4 + rng.below(W - 8), 9 + rng.below(2), 1.5, 1.2,
                      i % 2 ? rgb(248, 200, 96) : rgb(176, 120, 232));
        t.rect(2, 12, W - 4, 2, rgb(176, 56, 120));
    } else if (style == "dance") {
        // 3 x 3 cells: a screen and speakers above, the lit step pad below.
        t.rect(0, 0, W, H, rgb(40, 32, 56));
        // The screen box spans rows 2..13 and holds four coloured blocks 8 pixels apart from x 8.
        t.rect(4, 2, W - 8, 12, rgb(24, 24, 40));
        for (int k = 0; k < 4; ++k)
            t.rect(8 + k * 8, 6, 4, 4, k % 2 ? rgb(255, 96, 200) : rgb(96, 232, 255));
        // Speakers at x 1..8 and W-9..W-2, rows 18..29, with the console between x 12 and W-13.
        t.rect(1, 18, 8, 12, rgb(24, 24, 32));
        t.ellipse(5, 24, 3, 3, rgb(88, 88, 104));
        t.rect(W - 9, 18, 8, 12, rgb(24, 24, 32));
        t.ellipse(W - 5, 24, 3, 3, rgb(88, 88, 104));
        t.rect(12, 18, W - 24, 12, rgb(120, 120, 144));
        // Step tiles are 4 pixels wide every 5 pixels from row 33. They are checkered by (x/5 +
        // y/5) % 2.
        for (int y = 33; y < H - 1; y += 5)
            for (int x = 3; x < W - 3; x += 5)
                t.rect(x, y, 4, 4, ((x / 5 + y / 5) % 2) ? rgb(248, 216, 64) : rgb(232, 232, 248));
        for (int k = 0; k < 4; ++k) {  // arrows on the pad
            // The arrow centres sit around (W/2, 40): k 0 above at row 35, k 1 right at +10, k 2
            // below at row 45, k 3 left at -10.
            const double cx = W / 2.0 + (k == 1   ? 10
                                         : k == 3 ? -10
                                                  : 0),
                         cy = 40 + (k == 0   ? -5
                                    : k == 2 ? 5
                                             : 0);
            t.ellipse(cx, cy, 2, 2, rgb(232, 48, 96));
        }
    }
    place(c, std::move(t), kDark);
}

// The bronze monument over 2 x 2 cells: a figure on a plinth with a plaque.
void r_monument(Canvas& c, kit::Rng&, const Params&) {
    const int W = c.width(), H = c.height();
    const kit::Ramp bronze = kit::ramp(rgb(176, 128, 72));
    const kit::Ramp stone = kit::ramp(rgb(184, 180, 172));
    Canvas t(W, H);
    // The stone plinth spans rows 18..30, with a top highlight and a bronze plaque in rows 22..27
    // inset 9 pixels, carrying two lines.
    t.rect(3, 18, W - 6, 13, stone[2]);
    t.rect(3, 18, W - 6, 2, stone[3]);
    t.rect(9, 22, W - 18, 6, bronze[1]);
    t.rect(10, 24, W - 20, 1, bronze[4]);
    t.rect(10, 26, W - 20, 1, bronze[3]);
    // The head is centred at row 4.5, the body is rows 8..17 with a lighter left strip, and the
    // base bar is at rows 16..17.
    t.shaded_ellipse(W / 2.0, 4.5, 3.5, 3.5, bronze);
    t.rect(W / 2 - 4, 8, 8, 10, bronze[2]);
    t.rect(W / 2 - 4, 8, 3, 10, bronze[3]);
    t.thick_line(W / 2.0 + 4, 9, W / 2.0 + 9, 2, 2, bronze[2]);  // a raised arm
    t.rect(W / 2 - 5, 16, 10, 2, bronze[1]);
    place(c, std::move(t), kDark);
}

// ---- the rest of the fittings ----

void r_thing(Canvas& c, kit::Rng& rng, const Params& p) {
    // An empty or unknown kind draws nothing, and the empty canvas still goes to place.
    const std::string kind = p.text("kind", "");
    // Several kinds share this wood ramp from "base".
    const kit::Ramp wood = kit::ramp(p.colour("base", rgb(152, 96, 56)));
    Canvas t(T, T);
    if (kind == "fireplace" || kind == "hearth") {
        // Fireplace uses a reddish ramp and hearth a grey one. Both get a kDark opening in rows
        // 5..14 with a two-layer fire at its foot.
        const kit::Ramp s = kit::ramp(kind == "fireplace" ? rgb(176, 88, 64) : rgb(160, 156, 150));
        t.rect(0, 1, T, 14, s[2]);
        t.rect(0, 1, T, 2, s[3]);
        t.rect(3, 5, 10, 10, kDark);
        t.ellipse(8, 12, 3, 2.5, rgb(248, 144, 40));
        t.ellipse(8, 13, 1.5, 1.5, rgb(255, 232, 136));
    } else if (kind == "stove") {
        t.rect(3, 4, 10, 10, rgb(64, 64, 72));
        t.rect(3, 4, 10, 1, rgb(112, 112, 120));
        t.rect(5, 8, 6, 4, rgb(232, 96, 40));
        t.rect(10, 0, 2, 4, rgb(72, 72, 80));
    } else if (kind == "piano") {
        // The keys fill rows 8..10 in white, with a kDark key every 2 pixels from x 3.
        t.rect(1, 1, 14, 13, rgb(40, 32, 40));
        t.rect(1, 1, 14, 2, rgb(88, 72, 88));
        t.rect(2, 8, 12, 3, rgb(248, 248, 248));
        for (int x = 3; x < 14; x += 2) t.rect(x, 8, 1, 2, kDark);
    } else if (kind == "globe") {
        t.rect(7, 11, 2, 3, wood[1]);
        t.rect(4, 14, 8, 1, wood[1]);
        t.shaded_ellipse(8, 6.5, 5, 5, kit::ramp(rgb(72, 128, 216)));
        t.rect(5, 4, 3, 3, rgb(96, 176, 80));
        t.rect(9, 7, 3, 2, rgb(96, 176, 80));
    } else if (kind == "clock") {
        t.rect(4, 0, 8, 15, wood[2]);
        t.ellipse(8, 4, 3, 3, rgb(248, 244, 232));
        t.line(8, 4, 8, 2, kDark);
        t.rect(7, 9, 2, 4, kGold);
    } else if (kind == "mirror") {
        t.rect(4, 0, 8, 13, rgb(184, 144, 72));
        t.rect(5, 1, 6, 11, rgb(200, 224, 240));
        t.line(6, 3, 9, 8, rgb(248, 252, 255));
        t.rect(5, 13, 6, 2, rgb(136, 104, 56));
    } else if (kind == "cradle") {
        t.ellipse(8, 9, 6, 4, wood[2]);
        t.ellipse(8, 8, 4.5, 2.5, rgb(248, 232, 232));
        t.rect(3, 13, 10, 1, wood[0]);
    } else if (kind == "futon") {
        for (int k = 0; k < 3; ++k)
            t.rect(2, 4 + k * 3, 12, 3, k == 1 ? rgb(232, 232, 240) : rgb(96, 136, 200));
    } else if (kind == "hammock") {
        t.rect(0, 3, 2, 10, wood[1]);
        t.rect(14, 3, 2, 10, wood[1]);
        // The cloth sags by 2.5*sin((x-2)*pi/12), truncated. x 2 gives 0, x 8 gives 2.5 and so row
        // 8, and x 13 gives about 0.65 and so row 6.
        for (int x = 2; x < 14; ++x)
            t.rect(x, 6 + static_cast<int>(2.5 * std::sin((x - 2) * 3.14159 / 12)), 1, 3,
                   rgb(232, 216, 168));
    } else if (kind == "rope") {
        t.ellipse(8, 9, 6, 4.5, rgb(200, 168, 104));
        t.ellipse(8, 9, 4, 3, rgb(168, 136, 80));
        t.ellipse(8, 9, 2, 1.5, rgb(200, 168, 104));
    } else if (kind == "anchor") {
        const Colour m = rgb(96, 96, 112);
        t.rect(7, 2, 2, 11, m);
        t.rect(4, 4, 8, 2, m);
        t.ellipse(8, 1.5, 1.5, 1.5, m);
        t.thick_line(2, 9, 8, 14, 1.8, m);
        t.thick_line(14, 9, 8, 14, 1.8, m);
    } else if (kind == "cannon") {
        t.rect(2, 10, 12, 3, wood[1]);
        t.ellipse(4, 13, 2, 2, wood[0]);
        t.ellipse(12, 13, 2, 2, wood[0]);
        t.thick_line(3, 9, 14, 5, 3.5, rgb(64, 64, 72));
        t.ellipse(14, 5, 1.5, 1.5, kDark);
    } else if (kind == "wheel") {
        t.ellipse(8, 8, 6, 6, wood[2]);
        // Pure black marks the hole. Every pixel equal to it is erased next, which leaves only the
        // rim ring. This works because nothing else on t is pure black at that point.
        t.ellipse(8, 8, 4.5, 4.5, rgb(0, 0, 0));
        t.erase(8, 8);
        for (int y = 0; y < T; ++y)
            for (int x = 0; x < T; ++x)
                if (t.at(x, y) == rgb(0, 0, 0)) t.erase(x, y);
        // Eight spokes 45 degrees apart, 7 pixels long with truncated ends: k 0 ends at (15,8), k
        // 1 at (12,12), k 2 at (8,15). They are drawn after the hole is cut, so they cross it.
        for (int k = 0; k < 8; ++k) {
            const double a = k * 3.14159 / 4;
            t.line(8, 8, static_cast<int>(8 + 7 * std::cos(a)),
                   static_cast<int>(8 + 7 * std::sin(a)), wood[3]);
        }
        t.ellipse(8, 8, 1.5, 1.5, kGold);
    } else if (kind == "mast") {
        // A round post with a highlight and two rope lines running to the upper corners.
        t.ellipse(8, 8, 4, 4, wood[2]);
        t.ellipse(7, 7, 2, 2, wood[3]);
        t.line(0, 3, 5, 6, rgb(200, 168, 104));
        t.line(16, 2, 11, 6, rgb(200, 168, 104));
    } else if (kind == "sail") {
        t.polygon({{0, 2}, {16, 1}, {14, 14}, {2, 12}}, rgb(232, 224, 200));
        t.line(4, 4, 9, 11, rgb(176, 160, 136));
        t.rect(0, 13, T, 2, wood[1]);
    } else if (kind == "rail") {
        t.rect(0, 4, T, 2, wood[3]);
        for (int x = 1; x < T; x += 4) t.rect(x, 6, 2, 8, wood[2]);
        t.rect(0, 12, T, 2, wood[1]);
    } else if (kind == "lighthouse") {
        t.polygon({{6, 3}, {10, 3}, {12, 15}, {4, 15}}, rgb(240, 240, 240));
        t.rect(5, 7, 7, 2, rgb(216, 48, 48));
        t.rect(5, 11, 7, 2, rgb(216, 48, 48));
        t.rect(6, 0, 4, 3, rgb(255, 232, 120));
        t.rect(5, 0, 6, 1, rgb(64, 64, 72));
    } else if (kind == "bottle") {
        t.thick_line(4, 11, 11, 6, 2.5, rgb(96, 184, 136));
        t.rect(11, 5, 3, 2, rgb(136, 96, 56));
        t.rect(6, 8, 3, 1, rgb(240, 232, 208));
    } else if (kind == "woodpile") {
        // Log ends are stacked in three rows with 4, 3 and 4 logs. Odd rows shift 1.6 right, and
        // the row centres sit at 13, 9.8 and 6.6.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4 - y % 2; ++x) {
                const double cx = 3 + x * 3.3 + (y % 2) * 1.6, cy = 13 - y * 3.2;
                t.ellipse(cx, cy, 1.7, 1.7, wood[2]);
                t.plot(static_cast<int>(cx), static_cast<int>(cy), wood[4]);
            }
    } else if (kind == "sandbags") {
        // Three rows of bags, odd rows shifted 2.5 right. An odd row's third bag would centre at
        // 15.5 and is skipped, so the rows hold 3, 2 and 3 bags.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                const double cx = 3 + x * 5 + (y % 2) * 2.5, cy = 13 - y * 4;
                if (cx > 15) continue;
                t.shaded_ellipse(cx, cy, 3, 2, kit::ramp(rgb(184, 160, 112)));
            }
    } else if (kind == "trash") {
        t.rect(4, 4, 8, 11, rgb(120, 136, 120));
        t.rect(3, 3, 10, 2, rgb(152, 168, 152));
        for (int x = 5; x < 12; x += 2) t.rect(x, 6, 1, 8, rgb(96, 112, 96));
    } else if (kind == "stump") {
        // The stump is the only kind here that casts a shadow. Its cut top is a pale ellipse with
        // two ring pixels.
        shadow(c, 8.5, 12.5, 5.5, 2);
        t.rect(4, 7, 9, 6, wood[1]);
        t.ellipse(8.5, 7, 4.5, 2.5, rgb(216, 176, 112));
        t.plot(8, 7, wood[1]);
        t.plot(6, 7, rgb(184, 144, 88));
    } else if (kind == "fallen") {
        const kit::Ramp s = kit::ramp(rgb(200, 192, 168));
        t.rect(0, 5, T, 7, s[2]);
        t.rect(0, 5, T, 2, s[3]);
        t.rect(0, 11, T, 1, s[1]);
        for (int x = 2; x < T; x += 4) t.rect(x, 6, 1, 5, s[1]);
    } else if (kind == "lectern") {
        t.rect(7, 8, 2, 7, wood[1]);
        t.rect(4, 14, 8, 1, wood[1]);
        t.polygon({{3, 3}, {13, 3}, {14, 8}, {2, 8}}, wood[2]);
        // The "book" flag lays an open book on the sloped top.
        if (p.flag("book")) {
            t.rect(4, 3, 8, 4, rgb(248, 244, 224));
            t.rect(8, 3, 1, 4, rgb(160, 120, 80));
        }
    } else if (kind == "washline") {
        t.rect(0, 3, T, 1, rgb(200, 200, 200));
    } else if (kind == "rope_post") {
        t.rect(2, 4, 2, 11, kGold);
        t.rect(12, 4, 2, 11, kGold);
        // The rope sags by 2*sin((x-3)*pi/9), truncated. x 3 gives 0, x 7 gives about 1.97 and so
        // row 6, and x 12 drops back to 0.
        for (int x = 3; x < 13; ++x)
            t.rect(x, 5 + static_cast<int>(2 * std::sin((x - 3) * 3.14159 / 9)), 1, 2,
                   rgb(176, 32, 48));
    }
    (void)rng;
    // Like r_lamp, this passes no colour to place.
    place(c, t);
}

}  // namespace

// Registers each recipe under the keyword a tile line uses; "stone" is the key that reaches
// r_rock. Plain assignment replaces any recipe already stored under the same key.
void add_object_recipes(RecipeTable& t) {
    t["tree"] = r_tree;
    t["bush"] = r_bush;
    t["cactus"] = r_cactus;
    t["stone"] = r_rock;
    t["flowerbed"] = r_flowerbed;
    t["reeds"] = r_reeds;
    t["box"] = r_box;
    t["crate"] = r_crate;
    t["barrel"] = r_barrel;
    t["pot"] = r_pot;
    t["cabinet"] = r_cabinet;
    t["bookshelf"] = r_bookshelf;
    t["table"] = r_table;
    t["counter"] = r_counter;
    t["seat"] = r_seat;
    t["bed"] = r_bed;
    t["plant"] = r_plant;
    t["lamp"] = r_lamp;
    t["machine"] = r_machine;
    t["kitchen"] = r_kitchen;
    t["bath"] = r_bath;
    t["statue"] = r_statue;
    t["sign"] = r_sign;
    t["well"] = r_well;
    t["pedestal"] = r_pedestal;
    t["easel"] = r_easel;
    t["slab"] = r_slab;
    t["pad"] = r_pad;
    t["lever"] = r_lever;
    t["button"] = r_button;
    t["arcade"] = r_arcade;
    t["monument"] = r_monument;
    t["thing"] = r_thing;
}

}  // namespace art::tiles
