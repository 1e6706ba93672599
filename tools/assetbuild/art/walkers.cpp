// Walking figures at half size (16 x 16): built from a body layout, a hair style, a hat, an
// outfit and extras, all chosen per figure in content/field/people.def.
#include <stdexcept>
#include <utility>

#include "art/drawing.h"
#include "art/figure.h"

namespace art {

namespace {

// Fills the box (x0..x1, y0..y1, inclusive) in a ramp: the left column lit, the right shaded.
void box(Canvas& c, int x0, int y0, int x1, int y1, const kit::Ramp& r, bool lit_left = true) {
    // Paints every pixel in tone 2, then recolours the end columns: with lit_left, the left column
    // takes tone 3 and the right tone 1, and without it the two are swapped. A one-column box
    // stays flat tone 2, and a two-column box has no middle tone: box(c, 5, 12, 6, 13, r) gives
    // column 5 in r[3] and column 6 in r[1].
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Colour col = r[2];
            if (x == (lit_left ? x0 : x1) && x1 > x0) col = r[3];
            if (x == (lit_left ? x1 : x0) && x1 > x0) col = r[1];
            c.plot(x, y, col);
        }
}

// All coordinates are inclusive pixels of a 16 x 16 figure; the leg columns and the shoe row are
// fixed in draw_body, not here.
struct Layout {
    int hx0, hx1, hy0, hy1;  // head box
    int ty0, ty1;            // torso rows
    int leg_top;             // first leg row; shoes on row 14
};

// Any other body word, "robot" included, gets the default: head x 3..12, y 1..7, torso rows 8..11,
// legs from row 12. The child's head is two columns narrower and starts lower.
Layout layout_of(const Look& l) {
    if (l.body == "child") return {4, 11, 3, 8, 9, 11, 12};
    if (l.body == "elder") return {3, 12, 2, 8, 9, 12, 13};
    return {3, 12, 1, 7, 8, 11, 12};
}

// ---- heads ---------------------------------------------------------------------------------

void head_shape(Canvas& c, const Layout& L, int facing, Colour col) {
    // The right view (facing 1) starts one column further in, so the profile is narrower than the
    // front. The four corner pixels of the box stay empty to round the head.
    const int x0 = facing == 1 ? L.hx0 + 1 : L.hx0;
    for (int y = L.hy0; y <= L.hy1; ++y) {
        const bool edge = y == L.hy0 || y == L.hy1;
        for (int x = x0; x <= L.hx1; ++x)
            if (!(edge && (x == x0 || x == L.hx1))) c.plot(x, y, col);
    }
}

// The face marks show how this function reads facing: 2 gets both eyes, 1 one eye and a nose on
// the right, and 0 no face at all. Face, hair, face extras and hat are painted in that order, so
// each later layer covers the earlier ones.
void draw_head(Canvas& c, const Look& l, const Layout& L, int facing) {
    const kit::Ramp skin = kit::ramp(l.skin), hair = kit::ramp(l.hair);
    const int x0 = facing == 1 ? L.hx0 + 1 : L.hx0, x1 = L.hx1, y0 = L.hy0, y1 = L.hy1;
    head_shape(c, L, facing, skin[2]);
    const Colour eye = rgb(32, 24, 48);
    // With the default y0 = 1, the eyes fill rows 4 and 5.
    const int ey = y0 + 3;  // eye row (two pixels tall)
    // The face.
    if (facing == 2) {
        // Shades the column just inside the right edge from row y0+2 down, matching the lit-left
        // shading that box uses.
        for (int y = y0 + 2; y <= y1; ++y) c.plot(x1 - 1, y, skin[1]);
        c.plot(x0 + 2, ey, eye);
        c.plot(x0 + 2, ey + 1, eye);
        c.plot(x1 - 2, ey, eye);
        c.plot(x1 - 2, ey + 1, eye);
        // Each cheek mixes the skin colour 35% of the way toward a red.
        if (l.body != "robot") c.plot(x0 + 1, ey + 2, kit::mix(l.skin, rgb(232, 96, 96), 0.35));
        if (l.body != "robot") c.plot(x1 - 1, ey + 2, kit::mix(l.skin, rgb(232, 96, 96), 0.35));
    } else if (facing == 1) {
        c.plot(x1 - 2, ey, eye);
        c.plot(x1 - 2, ey + 1, eye);
        // The nose is one pixel outside the head box, so it sticks out of the profile.
        c.plot(x1 + 1, ey + 1, skin[2]);  // nose
        c.plot(x0 + 3, ey + 1, skin[1]);  // ear
    }
    // Hair.
    const std::string& st = l.style;
    auto hp = [&](int x, int y, int tone = 2) { c.plot(x, y, hair[tone]); };
    // Only "bald" and "none" skip this cap of hair. Every other style, including unknown words,
    // gets it before its own additions below.
    if (st != "bald" && st != "none") {
        for (int x = x0; x <= x1; ++x) {
            if (x != x0 && x != x1) hp(x, y0, 3);
            hp(x, y0 + 1);
        }
        // The back view covers the whole head with hair, shaded along the right column and bottom
        // row, and keeps the bottom corners empty to match head_shape.
        if (facing == 0) {
            for (int y = y0 + 1; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (!((y == y1) && (x == x0 || x == x1))) hp(x, y, x == x1 || y == y1 ? 1 : 2);
            // Light strands on every third column; with x0 = 3 and x1 = 12 they fall on columns 5
            // and 8.
            for (int x = x0 + 2; x < x1 - 1; x += 3) hp(x, y0 + 2, 3);
        } else if (facing == 2) {
            // The front fringe on row y0+2 leaves a gap wherever (x - x0) % 3 == 2, and both edges
            // get two-row side locks.
            hp(x0, y0 + 2);
            hp(x1, y0 + 2, 1);
            for (int x = x0 + 1; x < x1; ++x)
                if ((x - x0) % 3 != 2) hp(x, y0 + 2);
            hp(x0, y0 + 3);
            hp(x1, y0 + 3, 1);
        } else {
            // The side view fills the back four columns with hair from y0+1 to y1-1, which paints
            // over the ear plotted earlier.
            for (int y = y0 + 1; y <= y1 - 1; ++y)
                for (int x = x0; x <= x0 + 3; ++x) hp(x, y, x == x0 ? 1 : 2);
            for (int x = x0 + 4; x < x1; ++x) hp(x, y0 + 2, (x % 2) ? 2 : 1);
            // Puts back the ear pixel that the hair block above has just covered.
            c.plot(x0 + 3, ey + 1, skin[1]);
        }
    }
    if (st == "spiky") {
        // Spikes stand one row above the head on every third column; the side view also gets two
        // tufts behind the head.
        for (int x = x0 + 1; x < x1; x += 3) hp(x, y0 - 1, 3);
        if (facing == 1) {
            hp(x0 - 1, y0 + 1, 2);
            hp(x0 - 1, y0 + 3, 2);
        }
    } else if (st == "long") {
        // Long hair runs three rows past the bottom of the head, over the torso that draw_walker
        // has already drawn.
        if (facing == 2) {
            for (int y = y0 + 2; y <= y1 + 3; ++y) {
                hp(x0, y, 2);
                hp(x1, y, 1);
            }
        } else if (facing == 0) {
            for (int y = y1; y <= y1 + 3; ++y)
                for (int x = x0; x <= x1; ++x) hp(x, y, x == x1 ? 1 : 2);
        } else {
            for (int y = y1 - 1; y <= y1 + 3; ++y)
                for (int x = x0; x <= x0 + 2; ++x) hp(x, y, x == x0 ? 1 : 2);
        }
    } else if (st == "ponytail") {
        // The back view gets a two-column tail from the chin row down, with a tie in trim colour
        // one row above it.
        if (facing == 0) {
            for (int y = y1; y <= y1 + 3; ++y) {
                hp((x0 + x1) / 2, y, 2);
                hp((x0 + x1) / 2 + 1, y, 1);
            }
            c.plot((x0 + x1) / 2, y1 - 1, l.trim);
        } else if (facing == 2) {
            hp(x1 + 1, y0 + 2, 2);
            hp(x1 + 1, y0 + 3, 1);
            hp(x0 - 1, y0 + 2, 2);
            hp(x0 - 1, y0 + 3, 1);
        } else {
            // The side-view tail alternates its tone by row parity.
            for (int y = y0 + 2; y <= y0 + 6; ++y) hp(x0 - 1, y, y % 2 ? 2 : 1);
            c.plot(x0, y0 + 2, l.trim);
        }
    } else if (st == "bun") {
        // A three-column bun centred on the head, with its top row one row above the head.
        for (int x = (x0 + x1) / 2 - 1; x <= (x0 + x1) / 2 + 1; ++x) {
            hp(x, y0 - 1, 3);
            hp(x, y0, 2);
        }
    } else if (st == "bald") {
        // A shine pixel on the scalp, with short hair at the sides of the head only.
        c.plot(x0 + 2, y0 + 1, skin[4]);
        if (facing != 1) {
            hp(x0, y0 + 3);
            hp(x0, y0 + 4);
            hp(x1, y0 + 3, 1);
            hp(x1, y0 + 4, 1);
        } else {
            hp(x0, y0 + 3);
            hp(x0 + 1, y0 + 3);
            hp(x0, y0 + 4);
        }
        if (facing == 0)
            for (int x = x0; x <= x1; ++x) hp(x, y0 + 4, 1);
    }
    // Extras on the face.
    const std::string& ex = l.extra;
    if (ex == "beard") {
        if (facing == 2) {
            // The beard runs from two rows below the eyes to two rows below the head; its rows
            // past y1 are inset by one more column on each side, so it tapers.
            for (int y = ey + 2; y <= y1 + 2; ++y)
                for (int x = x0 + 1 + (y > y1 ? 1 : 0); x <= x1 - 1 - (y > y1 ? 1 : 0); ++x)
                    hp(x, y, x == x1 - 1 ? 1 : 3);
        } else if (facing == 1) {
            for (int y = ey + 2; y <= y1 + 1; ++y)
                for (int x = x1 - 3; x <= x1; ++x) hp(x, y, 3);
        }
    } else if (ex == "moustache" && facing != 0) {
        // Moustache, glasses and visor are all skipped in the back view.
        if (facing == 2)
            for (int x = x0 + 3; x <= x1 - 3; ++x) hp(x, ey + 2, 1);
        else {
            hp(x1, ey + 2, 1);
            hp(x1 - 1, ey + 2, 1);
        }
    } else if (ex == "glasses" && facing != 0) {
        const Colour rim = rgb(40, 40, 56), lens = rgb(216, 232, 248);
        if (facing == 2) {
            // Rims on both sides of each eye; the lens pixels on x0+2 and x1-2 replace the top eye
            // pixel on row ey.
            for (int x : {x0 + 1, x0 + 3, x1 - 3, x1 - 1}) c.plot(x, ey, rim);
            c.plot(x0 + 2, ey, lens);
            c.plot(x1 - 2, ey, lens);
        } else {
            c.plot(x1 - 3, ey, rim);
            c.plot(x1 - 2, ey, lens);
            c.plot(x1 - 1, ey, rim);
        }
    } else if (ex == "ears") {
        if (facing == 2 || facing == 0) {
            // Pointed ears outside the head box that rise one row outward; the left ear is in the
            // lit tone and the right in the shaded one.
            c.plot(x0 - 1, ey, skin[2]);
            c.plot(x0 - 2, ey - 1, skin[2]);
            c.plot(x1 + 1, ey, skin[1]);
            c.plot(x1 + 2, ey - 1, skin[1]);
        } else {
            // In the side view, a three-pixel diagonal inside the head that climbs toward the
            // back.
            c.plot(x0 + 3, ey, skin[2]);
            c.plot(x0 + 2, ey - 1, skin[2]);
            c.plot(x0 + 1, ey - 2, skin[2]);
        }
    } else if (ex == "visor" && facing != 0) {
        // The visor uses the trim colour's ramp over both eye rows and covers the eyes, with one
        // shine pixel on it.
        const kit::Ramp v = kit::ramp(l.trim);
        if (facing == 2)
            for (int x = x0 + 1; x <= x1 - 1; ++x) {
                c.plot(x, ey, v[2]);
                c.plot(x, ey + 1, v[1]);
            }
        else
            for (int x = x1 - 4; x <= x1; ++x) {
                c.plot(x, ey, v[2]);
                c.plot(x, ey + 1, v[1]);
            }
        c.plot(facing == 2 ? x0 + 2 : x1 - 1, ey, v[4]);
    }
    // Hats.
    const kit::Ramp h = kit::ramp(l.hatc);
    // One head-wide row in a single tone; ext widens the row by that many pixels on each side.
    auto band = [&](int y, int tone, int ext = 0) {
        for (int x = x0 - ext; x <= x1 + ext; ++x) c.plot(x, y, h[tone]);
    };
    auto crown = [&](int brim) {  // a rounded crown with a shine, its lowest band `brim` wider
        for (int x = x0 + 1; x < x1; ++x) c.plot(x, y0 - 1, h[3]);
        band(y0, 3);
        band(y0 + 1, 2);
        band(y0 + 2, 1, brim);
        c.plot(x0 + 2, y0, h[4]);
    };
    const std::string& hat = l.hat;
    // The cap has two rows on top. The front adds a third row, and the side view adds a peak that
    // reaches two pixels past the face.
    if (hat == "cap") {
        band(y0, 3);
        band(y0 + 1, 2);
        if (facing == 2) band(y0 + 2, 1);
        if (facing == 1)
            for (int x = x1 - 2; x <= x1 + 2; ++x) c.plot(x, y0 + 2, h[1]);
        // 3 - 3 is 0, so the back view also gets a third row, but in tone 2.
        if (facing == 3 - 3) band(y0 + 2, 2);
    } else if (hat == "helmet") {
        crown(0);
        if (facing == 2) {
            c.plot((x0 + x1) / 2, ey, h[2]);
            c.plot((x0 + x1) / 2 + 1, ey, h[2]);
        }
        // In the back view, both edge columns become neck guards down to y1-1.
        if (facing == 0)
            for (int y = y0; y <= y1 - 1; ++y) {
                c.plot(x0, y, h[1]);
                c.plot(x1, y, h[1]);
            }
    } else if (hat == "hardhat") {
        // Same crown as the helmet, with its lowest band one pixel wider on each side.
        crown(1);
    } else if (hat == "bandana") {
        band(y0 + 1, 2);
        band(y0 + 2, 1);
        // In the side view, the knot and its trailing ends hang behind the head.
        if (facing == 1) {
            c.plot(x0 - 1, y0 + 2, h[2]);
            c.plot(x0 - 2, y0 + 3, h[1]);
            c.plot(x0 - 1, y0 + 4, h[1]);
        }
        if (facing == 0) {
            c.plot((x0 + x1) / 2, y0 + 3, h[2]);
            c.plot((x0 + x1) / 2 + 1, y0 + 4, h[1]);
        }
    } else if (hat == "crown") {
        for (int x = x0 + 1; x <= x1 - 1; ++x) c.plot(x, y0, h[2]);
        for (int x = x0 + 1; x <= x1 - 1; x += 2) c.plot(x, y0 - 1, h[3]);
        c.plot((x0 + x1) / 2, y0, rgb(216, 48, 64));
    } else if (hat == "hood") {
        // The hood is a ring one pixel wider than the head on every side, with a gap left for the
        // face. It only recolours pixels that are already covered, so it follows the head and hair
        // drawn so far; the row below the chin tests coverage two rows up.
        for (int y = y0 - 1; y <= y1 + 1; ++y)
            for (int x = x0 - 1; x <= x1 + 1; ++x) {
                const bool face = facing == 2 && x >= x0 + 1 && x <= x1 - 1 && y >= y0 + 2;
                const bool side_face = facing == 1 && x >= x1 - 3 && y >= y0 + 2;
                const bool corner = (y == y0 - 1 || y == y1 + 1) && (x == x0 - 1 || x == x1 + 1);
                if (!face && !side_face && !corner && c.covered(x, y + (y > y1 ? -2 : 0)))
                    c.plot(x, y, (x >= x1) ? h[1] : h[2]);
            }
    } else if (hat == "pointed") {
        band(y0 + 2, 1, 1);
        // A cone that loses one column per side on each row going up; with x0 = 3 and x1 = 12, row
        // y0+1 spans 4..11, y0 spans 5..10 and y0-1 spans 6..9.
        for (int y = y0 - 1; y <= y0 + 1; ++y)
            for (int x = x0 + (y0 + 2 - y); x <= x1 - (y0 + 2 - y); ++x)
                c.plot(x, y, h[x > (x0 + x1) / 2 ? 1 : 2]);
        c.plot(x0 + 5, y0 - 1, h[3]);
        c.plot(x0 + 3, y0 + 1, l.trim);
    } else if (hat == "chef") {
        for (int y = y0 - 1; y <= y0 + 1; ++y)
            for (int x = x0 + 1; x <= x1 - 1; ++x) c.plot(x, y, h[(x + y) % 3 == 0 ? 3 : 2]);
        band(y0 + 2, 1);
    } else if (hat == "nurse") {
        for (int x = x0 + 2; x <= x1 - 2; ++x) c.plot(x, y0, h[2]);
        c.plot((x0 + x1) / 2, y0, rgb(216, 48, 48));
    } else if (hat == "turban") {
        for (int y = y0 - 1; y <= y0 + 2; ++y)
            for (int x = x0; x <= x1; ++x) c.plot(x, y, h[(x + y) % 3 == 0 ? 1 : 2]);
        c.plot((x0 + x1) / 2, y0 + 1, rgb(64, 200, 232));
    }
}

// ---- bodies --------------------------------------------------------------------------------

void draw_body(Canvas& c, const Look& l, const Layout& L, int facing, int frame) {
    // Legs and shoes are drawn first, then the torso and outfit details, then the arms, each over
    // the last. Frames 0 and 1 are the two walking steps.
    const kit::Ramp top = kit::ramp(l.top), bot = kit::ramp(l.bottom), sh = kit::ramp(l.shoes);
    const kit::Ramp skin = kit::ramp(l.skin), trim = kit::ramp(l.trim);
    const std::string& o = l.outfit;
    // Robes and dresses hide the legs, so only the shoes show below the hem.
    const bool long_lower = o == "robe" || o == "dress";
    const int shoe_y = 14;
    // Legs and shoes.
    if (facing == 1) {
        // Frame 1 spreads the legs apart: the back leg moves to columns 5..6 and the front leg to
        // 9..10. Frame 0 keeps them at 6..7 and 8..9.
        const int f = frame == 1 ? 2 : 0;  // stride width
        const int back = 6 - f / 2, front = 8 + f / 2;
        if (!long_lower) {
            box(c, back, L.leg_top, back + 1, shoe_y - 1, bot, true);
            box(c, front, L.leg_top, front + 1, shoe_y - 1, bot, true);
        }
        // While striding, the back shoe reaches one column further back; the front shoe is always
        // three wide, pointing the way the figure faces.
        box(c, back - (f ? 1 : 0), shoe_y, back + 1, shoe_y, sh);
        box(c, front, shoe_y, front + 2, shoe_y, sh);
    } else {
        // Frame 1 lifts the left leg and its shoe by one row, and frame 0 lifts the right one, so
        // the two frames alternate.
        const int lift_left = frame == 1 ? 1 : 0, lift_right = frame == 0 ? 1 : 0;
        if (!long_lower) {
            box(c, 5, L.leg_top, 6, shoe_y - 1 - lift_left, bot);
            box(c, 9, L.leg_top, 10, shoe_y - 1 - lift_right, bot);
        }
        box(c, 5, shoe_y - lift_left, 6, shoe_y - lift_left, sh);
        box(c, 9, shoe_y - lift_right, 10, shoe_y - lift_right, sh);
    }
    // Torso (and the long lower part of robes and dresses).
    const int tx0 = facing == 1 ? 6 : 4, tx1 = facing == 1 ? 10 : 11;
    // The torso is narrower in the side view (6..10) than in the front and back views (4..11).
    box(c, tx0, L.ty0, tx1, L.ty1, top);
    if (long_lower) {
        const int widen = o == "dress" ? 1 : 0;
        for (int y = L.ty1 + 1; y <= shoe_y - 1; ++y) {
            // A dress gains one column per side on each row below the torso: with ty1 = 11, rows
            // 12 and 13 span 3..12 and 2..13 in the front view.
            const int w = widen * (y - L.ty1);
            for (int x = tx0 - w; x <= tx1 + w; ++x)
                c.plot(x, y, x == tx1 + w ? top[1] : x == tx0 - w ? top[3] : top[2]);
        }
        // The hem range is wide enough for a dress, but covered() limits the trim colour to pixels
        // that are already drawn.
        for (int x = tx0 - widen * 3; x <= tx1 + widen * 3; ++x)
            if (c.covered(x, shoe_y - 1)) c.plot(x, shoe_y - 1, trim[2]);
    } else if (o == "coat") {
        // The coat runs two rows below the torso. In the front and back views, columns 7 and 8
        // stay open there so the legs show between the flaps.
        for (int y = L.ty0; y <= L.ty1 + 2; ++y) {
            for (int x = tx0; x <= tx1; ++x)
                if (y > L.ty1 && (facing == 1 || (x < 7 || x > 8)))
                    c.plot(x, y, x == tx1 ? top[1] : top[2]);
            // The front view gets a trim line down column 7, over the whole length of the coat.
            if (facing == 2) c.plot(7, y, trim[2]);
        }
    }
    if (o == "tunic" || o == "armour" || o == "overalls" || o == "apron")
        for (int x = tx0; x <= tx1; ++x) c.plot(x, L.ty1, trim[x == tx1 ? 1 : 2]);  // belt
    // The apron is drawn after the belt, so it covers the belt where they overlap.
    if (o == "apron" && facing != 0)
        for (int y = L.ty0 + 1; y <= L.ty1 + 2; ++y)
            for (int x = (facing == 1 ? tx1 - 1 : 6); x <= (facing == 1 ? tx1 : 9); ++x)
                c.plot(x, y, trim[x == 9 || x == tx1 ? 1 : 3]);
    if (o == "armour") {
        // The plates use the hat colour, unless that colour is exactly rgb(200, 60, 50), in which
        // case they use the top colour.
        const kit::Ramp m = kit::ramp(l.hatc == kit::rgb(200, 60, 50) ? l.top : l.hatc);
        // The shoulder row extends one pixel past the torso on each side, with the right two
        // columns shaded.
        for (int x = tx0 - 1; x <= tx1 + 1; ++x) c.plot(x, L.ty0, m[x > tx1 - 1 ? 1 : 3]);
        c.plot(tx0 + 1, L.ty0 + 1, m[4]);
    }
    if (o == "overalls" && facing != 0) {
        c.plot(facing == 1 ? 8 : 6, L.ty0, trim[2]);
        if (facing == 2) c.plot(9, L.ty0, trim[2]);
    }
    // Arms: sleeves in the top colour (the trim colour for overalls), hands in skin.
    const kit::Ramp& sleeve = o == "overalls" ? trim : top;
    if (facing == 1) {
        // In the side view, frame 1 swings the hand forward to column 10, with a sleeve pixel at
        // column 9 to join it to the arm.
        const int hand_x = frame == 1 ? 10 : 8;
        box(c, 8, L.ty0, 8, L.ty1 - 1, sleeve);
        c.plot(hand_x - (frame == 1 ? 1 : 0), L.ty1 - 1 + (frame == 1 ? 0 : 0), sleeve[2]);
        c.plot(hand_x, L.ty1, skin[2]);
    } else {
        // The front and back views lift the hand opposite the lifted foot: frame 0 raises the left
        // hand and the right foot, and frame 1 the reverse.
        const int swing_l = frame == 0 ? 1 : 0, swing_r = frame == 1 ? 1 : 0;
        box(c, 3, L.ty0, 3, L.ty1 - 1 - swing_l, sleeve);
        box(c, 12, L.ty0, 12, L.ty1 - 1 - swing_r, sleeve, false);
        c.plot(3, L.ty1 - swing_l, skin[2]);
        c.plot(12, L.ty1 - swing_r, skin[1]);
    }
}

// The monkey ignores Layout and draws its own fixed shapes. Its fur uses the hair colour and its
// face the skin colour, and its tail is drawn first so the body covers the tail's base.
Canvas draw_monkey(const Look& l, int facing, int frame) {
    Canvas c(16, 16);
    const kit::Ramp fur = kit::ramp(l.hair), face = kit::ramp(l.skin);
    // Tail.
    if (facing == 0)
        c.thick_line(8, 12, 8, 15, 1, fur[1]);
    else if (facing == 2) {
        c.plot(12, 10, fur[1]);
        c.plot(13, 9, fur[1]);
        c.plot(13, 8, fur[2]);
    } else {
        c.plot(4, 11, fur[1]);
        c.plot(3, 10, fur[1]);
        c.plot(3, 9, fur[1]);
        c.plot(4, 8, fur[2]);
    }
    // Body and legs.
    const int lift = frame == 1 ? 1 : 0;
    box(c, 5, 9, 10, 12, fur);
    if (facing == 2) box(c, 6, 10, 9, 12, face);
    // Frame 0 puts the left leg down to row 14 and the right only to row 13; frame 1 swaps them.
    // The arm pixels shift with the same lift.
    box(c, 5, 13, 6, 14 - lift, fur);
    box(c, 9, 13, 10, 13 + lift, fur);
    c.plot(4, 10 + lift, fur[2]);
    c.plot(11, 11 - lift, fur[1]);
    // Head with ears and a face mask.
    for (int y = 2; y <= 8; ++y)
        for (int x = 4; x <= 11; ++x)
            if (!((y == 2 || y == 8) && (x == 4 || x == 11)))
                c.plot(x, y, x == 11 ? fur[1] : fur[2]);
    c.plot(6, 2, fur[3]);
    if (facing != 0) {
        // The face patch spans columns 5..10 in the front view; in the side view it spans 8..12,
        // one column past the head, forming a muzzle.
        const int fx0 = facing == 2 ? 5 : 8, fx1 = facing == 2 ? 10 : 12;
        for (int y = 4; y <= 7; ++y)
            for (int x = fx0; x <= fx1; ++x) c.plot(x, y, face[y == 7 ? 1 : 2]);
        c.plot(facing == 2 ? 6 : 10, 4, rgb(32, 24, 48));
        if (facing == 2) c.plot(9, 4, rgb(32, 24, 48));
        c.plot(facing == 2 ? 7 : 11, 6, face[0]);
        if (facing == 2) c.plot(8, 6, face[0]);
    }
    // Facing 1 gets a single ear inside the head at column 6; every other facing gets one ear on
    // each side, at columns 3 and 12.
    if (facing != 1) {
        c.plot(3, 4, face[2]);
        c.plot(3, 5, face[1]);
        c.plot(12, 4, face[2]);
        c.plot(12, 5, face[1]);
    } else {
        c.plot(6, 4, face[2]);
        c.plot(6, 5, face[1]);
    }
    c.outline(kInk);
    if (facing == 3) return c.flipped();
    return c;
}

Canvas draw_robot(const Look& l, int facing, int frame) {
    // A copy of the look with armour plates and shoes recoloured from the top and bottom colours,
    // so draw_body gives the robot a metal torso.
    Look metal = l;
    metal.skin = l.skin;
    metal.style = "none";
    metal.hair = l.hair;
    metal.outfit = "armour";
    metal.hatc = l.top;
    metal.shoes = l.bottom;
    metal.extra = "visor";
    Canvas c(16, 16);
    const Layout L = layout_of(metal);
    // The body is drawn as the right view and mirrored at the end, as in draw_walker.
    const int f = facing == 3 ? 1 : facing;
    draw_body(c, metal, L, f, frame);
    // A rounded metal head with an antenna.
    const kit::Ramp m = kit::ramp(l.skin);
    // The metal head replaces draw_head and is painted over the body, in the skin ramp, with a
    // shaded right column and a shine pixel.
    head_shape(c, L, f, m[2]);
    for (int y = L.hy0; y <= L.hy1; ++y) c.plot(L.hx1, y, m[1]);
    c.plot(L.hx0 + (f == 1 ? 2 : 1), L.hy0, m[4]);
    // A two-pixel antenna above the centre of the head, with its tip in trim colour.
    c.plot((L.hx0 + L.hx1) / 2, L.hy0 - 1, m[1]);
    c.plot((L.hx0 + L.hx1) / 2, L.hy0 - 2, l.trim);
    if (f != 0) {
        const kit::Ramp v = kit::ramp(l.trim);
        // The visor spans the inner columns in the front view and the last five columns in the
        // side view, over rows hy0+3 and hy0+4.
        const int vx0 = f == 2 ? L.hx0 + 1 : L.hx1 - 4, vx1 = f == 2 ? L.hx1 - 1 : L.hx1;
        for (int x = vx0; x <= vx1; ++x) {
            c.plot(x, L.hy0 + 3, v[2]);
            c.plot(x, L.hy0 + 4, v[1]);
        }
        c.plot(f == 2 ? L.hx0 + 3 : L.hx1 - 1, L.hy0 + 3, v[4]);
    } else {
        // The back view has no visor, only a darker panel drawn with rect.
        c.rect(L.hx0 + 3, L.hy0 + 2, 4, 3, m[1]);
    }
    c.outline(kInk);
    if (facing == 3) return c.flipped();
    return c;
}

// Errors carry the file and line given in where, plus the rejected text.
kit::Colour colour_value(const std::string& hex, const std::string& where) {
    kit::Colour c;
    if (!kit::parse_hex(hex, c)) throw std::runtime_error(where + ": bad colour '" + hex + "'");
    return c;
}

}  // namespace

Canvas draw_walker(const Look& l, int facing, int frame) {
    // Monkey and robot get the raw facing, including 3, and do their own mirroring.
    if (l.body == "monkey") return draw_monkey(l, facing, frame);
    if (l.body == "robot") return draw_robot(l, facing, frame);
    const int f = facing == 3 ? 1 : facing;  // the left view is the right view mirrored
    Canvas c(16, 16);
    const Layout L = layout_of(l);
    // The back view draws the head last; the others too, so hair falls over the shoulders.
    draw_body(c, l, L, f, frame);
    draw_head(c, l, L, f);
    // The outline goes on after body and head are both drawn, so one ink border surrounds the
    // whole figure; flipping afterwards keeps the left view an exact mirror.
    c.outline(kInk);
    if (facing == 3) return c.flipped();
    return c;
}

// Returns a pointer into the given look, so the caller can write the value directly; unknown keys
// give nullptr. No key appears in both this table and look_colour's.
std::string* look_word(Look& look, const std::string& key) {
    static const std::pair<const char*, std::string Look::*> words[] = {
        {"body", &Look::body},     {"style", &Look::style}, {"hat", &Look::hat},
        {"outfit", &Look::outfit}, {"extra", &Look::extra},
    };
    for (const auto& [name, part] : words)
        if (key == name) return &(look.*part);
    return nullptr;
}

// Same lookup as look_word, for the colour fields; values are parsed before they are stored.
kit::Colour* look_colour(Look& look, const std::string& key) {
    static const std::pair<const char*, kit::Colour Look::*> colours[] = {
        {"skin", &Look::skin}, {"hair", &Look::hair},     {"hatc", &Look::hatc},
        {"top", &Look::top},   {"bottom", &Look::bottom}, {"shoes", &Look::shoes},
        {"trim", &Look::trim},
    };
    for (const auto& [name, part] : colours)
        if (key == name) return &(look.*part);
    return nullptr;
}

std::vector<Look> load_people(const Sources& src) {
    std::vector<Look> out;
    for (const DefLine& d : parse_def(src.read("field/people.def"))) {
        const std::string where = "field/people.def:" + std::to_string(d.line);
        Look l;
        std::size_t i = 0;
        // A "hero" line has no row number, and its keys start at the second word; other lines need
        // a row number and a name first.
        if (d.words[0] == "hero") {
            l.row = -1;
            l.name = "hero";
            i = 1;
        } else {
            if (d.words.size() < 2) throw std::runtime_error(where + ": expected row name");
            l.row = number_word(d.words[0], where + ": bad row number");
            l.name = d.words[1];
            i = 2;
        }
        for (; i < d.words.size(); ++i) {
            // Each remaining word is one key=value pair; a repeated key overwrites the earlier
            // value, and fields never named keep their default-constructed values.
            const auto [k, v] = key_value(d.words[i], where);
            if (std::string* word = look_word(l, k))
                *word = v;
            else if (kit::Colour* colour = look_colour(l, k))
                *colour = colour_value(v, where);
            else
                throw std::runtime_error(where + ": unknown key " + k);
        }
        out.push_back(l);
    }
    // The people rows must read 0, 1, 2 and so on in file order, with hero lines ignored; rows 0,
    // 1, 3 fail at 3, and a duplicate fails as well. This keeps rows equal to the highest row plus
    // one in draw_walkers.
    int expect = 0;
    for (const auto& l : out) {
        if (l.row < 0) continue;
        if (l.row != expect)
            throw std::runtime_error("field/people.def: row " + std::to_string(l.row) +
                                     " out of order");
        ++expect;
    }
    return out;
}

void draw_walkers(const Sources& src, Output& out) {
    const auto people = load_people(src);
    const Look* hero = nullptr;
    int rows = 0;
    for (const auto& l : people) {
        // If there are several hero lines, the last one wins.
        if (l.row < 0)
            hero = &l;
        else
            ++rows;
    }
    if (hero == nullptr) throw std::runtime_error("field/people.def has no hero line");

    // The hero: columns 2 x facing + frame; row 1 is the see-through look while invisible.
    Canvas h(8 * 32, 2 * 32);
    // Hero sheet columns are 2 x facing + frame, each 32 pixels wide: facing 2, frame 1 lands at x
    // 160.
    for (int facing = 0; facing < 4; ++facing)
        for (int frame = 0; frame < 2; ++frame) {
            const Canvas w = draw_walker(*hero, facing, frame);
            h.paste(w.scaled(2), 32 * (2 * facing + frame), 0);
            Canvas ghost(16, 16);
            // The see-through look keeps a checkerboard of the figure's pixels (those where x + y
            // is even), each mixed 55% toward a pale blue.
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    if (w.covered(x, y) && (x + y) % 2 == 0)
                        ghost.plot(x, y, kit::mix(w.at(x, y), rgb(200, 224, 255), 0.55));
            h.paste(ghost.scaled(2), 32 * (2 * facing + frame), 32);
        }
    out.add_pair("charact\\mapmove\\mapmove.", "charact\\mapmove\\mapmovem.", h);

    // The people: one row per figure, facings 0..3 standing.
    Canvas p(4 * 32, rows * 32);
    // Each figure is drawn standing (frame 0) in all four facings, on sheet row l.row.
    for (const auto& l : people) {
        if (l.row < 0) continue;
        for (int facing = 0; facing < 4; ++facing)
            p.paste(draw_walker(l, facing, 0).scaled(2), 32 * facing, 32 * l.row);
    }
    out.add_pair("charact\\mapmove\\charac.", "charact\\mapmove\\characm.", p);
}

}  // namespace art
