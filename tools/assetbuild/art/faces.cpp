// The small status faces of the battle status lines ("charact\face\status1." .. "status4.":
// one 32 x 32 column per condition 0..6, a second row while confused), the members' faces of the
// status screen ("charact\face\face1." .. "face4.", 128 x 128) and the composer portraits of
// the jukebox ("charact\face\composers.").
#include <cmath>
#include <stdexcept>

#include "art/drawing.h"
#include "art/party.h"

namespace art {

namespace {

// One face at half size (16 x 16): head and shoulders.
Canvas face(const Member& m, int condition, bool confused) {
    // Builds one 16 x 16 status face, which draw_faces pastes at double size. The eye code is set
    // by the ifs below in order, and the confused test comes last. It only replaces the code for
    // conditions 0 to 2: condition 1 while confused gives 4, but condition 3 while confused keeps
    // 2.
    Canvas c(16, 16);
    const kit::Ramp top = kit::ramp(m.look.top);
    // The shoulders' ellipse is centred at row 17, below the canvas, so with its half height of 4
    // only rows 13 to 15 of it fall inside the picture.
    c.ellipse(8, 17, 7.5, 4, top[2]);
    int eyes = 0;
    if (condition == 3) eyes = 2;
    if (condition == 4) eyes = 1;
    if (condition == 6) eyes = 3;
    if (confused && condition <= 2) eyes = 4;
    draw_head_3q(c, m.look, 7.0, 8.8, 5.6, eyes);
    switch (condition) {
        case 1: {  // poison: a sickly green and a bubble
            // The tint is applied before the bubble is drawn, so the bubble's colours are not
            // passed through it.
            c = recoloured(c, rgb(96, 208, 96), 0.4);
            c.ellipse(13, 3, 1.6, 1.6, rgb(168, 96, 200));
            c.plot(13, 2, rgb(232, 200, 255));
            break;
        }
        case 2:  // silence: tape over the mouth
            c.plot(9, 10, rgb(240, 232, 208));
            c.plot(10, 11, rgb(240, 232, 208));
            c.plot(10, 10, rgb(240, 232, 208));
            c.plot(9, 11, rgb(240, 232, 208));
            c.plot(11, 10, rgb(240, 232, 208));
            break;
        case 3:  // paralysis: a yellow cast and sparks
            c = recoloured(c, rgb(248, 232, 96), 0.3);
            c.line(1, 1, 2, 3, rgb(255, 240, 96));
            c.line(2, 3, 1, 5, rgb(255, 240, 96));
            c.line(14, 9, 15, 11, rgb(255, 240, 96));
            break;
        case 4:  // asleep
            c.line(12, 1, 14, 1, rgb(200, 224, 255));
            c.line(14, 1, 12, 3, rgb(200, 224, 255));
            c.line(12, 3, 14, 3, rgb(200, 224, 255));
            break;
        case 5:  // greys from 70 to 230
            c = greyed(c, 70, 160, 8, kInk);
            break;
        case 6:  // a dark red cast, then greys from 30 to 230
            // The dark red cast runs first and its result is what greyed receives, so the greying
            // works on the already tinted face.
            c = greyed(recoloured(c, rgb(96, 32, 48), 0.3), 30, 200, 8, kInk);
            break;
        default:
            break;
    }
    // The stars are drawn after the condition switch, so no tint or greying from it reaches them;
    // the outline step that follows runs on the finished face, stars included.
    if (confused) {  // stars circling over the head
        c.plot(2, 1, rgb(248, 216, 64));
        c.plot(7, 0, rgb(248, 216, 64));
        c.plot(12, 1, rgb(248, 216, 64));
        c.plot(3, 0, rgb(255, 248, 200));
    }
    c.outline(kInk);
    return c;
}

// ---- the members' faces of the status screen ---------------------------------------------------

// A member facing the viewer, head and shoulders, at half size (64 x 64): the same colours as
// the battle figure and the status faces, on a backdrop of the member's own colour.
Canvas member_face(const Member& m) {
    // Builds the 64 x 64 status-screen face that draw_faces doubles to 128 x 128. The backdrop is
    // painted straight onto c and the figure onto its own canvas fig, so the outline near the end
    // traces only the figure. fig is then pasted over c, and the frames are drawn last on top.
    const Look& l = m.look;
    Canvas c(64, 64);
    // The backdrop: the member's colour, dark, with a light halo behind the head, dithered.
    const kit::Ramp back = kit::ramp(kit::mix(l.top, rgb(24, 24, 40), 0.55));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double d = std::hypot(x - 32.0, y - 26.0) / 36.0;
            // level is 24 at (32, 26), falls to 0 at a distance of 36 pixels and goes below 0
            // beyond that. At the corner (0, 63) the distance is about 48.9, giving about -8.6,
            // truncated to -8. kit::bayer uses level to choose between back[3] and back[1] pixel
            // by pixel.
            const int level = static_cast<int>((1.0 - d) * 24);
            c.plot(x, y, kit::bayer(x, y, level) ? back[3] : back[1]);
        }
    const kit::Ramp skin = kit::ramp(l.skin), hair = kit::ramp(l.hair), top = kit::ramp(l.top),
                    hat = kit::ramp(l.hatc), trim = kit::ramp(l.trim);
    // robot turns on the metal collar and the visor in place of the eyes; it depends only on the
    // extra field, not on the outfit or hat.
    const bool robot = l.extra == "visor";
    Canvas fig(64, 64);
    // Hair that falls behind the shoulders.
    if (l.style == "long") {
        // Drawn before the shoulders, so the clothes, which start at row 46, cover the lower part
        // of this hair.
        fig.polygon({{17, 22}, {47, 22}, {51, 58}, {13, 58}}, hair[1]);
        fig.line(18, 30, 15, 56, hair[2]);
        fig.line(46, 30, 49, 56, hair[0]);
    }
    if (l.style == "ponytail") {
        fig.thick_line(44, 20, 52, 40, 6, hair[2]);
        fig.thick_line(51, 38, 53, 48, 4, hair[1]);
    }
    // Shoulders and clothes.
    fig.polygon({{4, 64}, {9, 52}, {21, 46}, {43, 46}, {55, 52}, {60, 64}}, top[2]);
    // The left strip takes top[3] and the right strip top[1] over the base top[2], following the
    // same light from the upper left as the head shading.
    fig.polygon({{4, 64}, {9, 52}, {21, 46}, {26, 46}, {19, 64}}, top[3]);
    fig.polygon({{43, 46}, {55, 52}, {60, 64}, {49, 64}}, top[1]);
    // Any outfit other than robe and armour, an empty one included, gets the open collar of skin
    // with trim edges.
    if (l.outfit == "robe") {
        fig.polygon({{26, 46}, {32, 58}, {38, 46}}, trim[2]);
        fig.line(32, 58, 32, 63, trim[1]);
    } else if (l.outfit == "armour") {
        fig.rect(14, 52, 10, 6, top[3]);  // shoulder plates
        fig.rect(40, 52, 10, 6, top[1]);
        fig.line(14, 52, 23, 52, top[4]);
        fig.ellipse(32, 56, 3, 3, trim[2]);  // a lamp on the chest
        fig.plot(31, 55, trim[4]);
    } else {
        fig.polygon({{26, 46}, {32, 54}, {38, 46}}, skin[1]);
        fig.line(26, 46, 32, 54, trim[2]);
        fig.line(32, 54, 38, 46, trim[2]);
    }
    // Neck.
    fig.rect(28, 38, 8, 9, skin[1]);
    fig.line(28, 45, 35, 45, skin[0]);
    if (robot) fig.rect(28, 40, 8, 2, rgb(120, 136, 152));  // a metal collar
    // The head: lit from the upper left.
    fig.ellipse(32, 28, 11, 13, skin[2]);
    // Darkens the right and lower rim of the head ellipse (centre 32, 28, radii 11 and 13). A
    // pixel whose centre is inside, but whose point 3 pixels right or 3 pixels below is outside,
    // takes skin[1]. On row 28 the face spans x 21 to 42, and x 40 to 42 are shadowed because 43.0
    // already falls outside.
    for (int y = 14; y <= 42; ++y)
        for (int x = 20; x <= 44; ++x) {
            const auto in_face = [](double px, double py) {
                const double nx = (px - 32) / 11, ny = (py - 28) / 13;
                return nx * nx + ny * ny <= 1.0;
            };
            if (!in_face(x + 0.5, y + 0.5)) continue;
            // A soft shadow down the right cheek and under the chin.
            if (!in_face(x + 3.0, y + 0.5) || !in_face(x + 0.5, y + 3.0))
                fig.plot(x, y, skin[1]);
            else if (!in_face(x + 1.5, y + 0.5) && kit::bayer(x, y, 8))
                fig.plot(x, y, skin[1]);
        }
    fig.ellipse(27, 23, 3, 2, skin[3]);    // the lit brow
    fig.ellipse(21.5, 30, 2, 3, skin[1]);  // ears
    fig.ellipse(42.5, 30, 2, 3, skin[2]);
    // Hair on top.
    if (l.style != "bald" && l.style != "none") {
        fig.polygon({{20, 28},
                     {21, 19},
                     {26, 15},
                     {38, 15},
                     {43, 19},
                     {44, 28},
                     {40, 21},
                     {32, 19},
                     {24, 21}},
                    hair[2]);
        fig.line(25, 18, 36, 16, hair[3]);
        if (l.style == "spiky") {
            fig.polygon({{22, 19}, {17, 10}, {27, 15}}, hair[2]);
            fig.polygon({{27, 16}, {29, 6}, {34, 15}}, hair[3]);
            fig.polygon({{33, 15}, {40, 7}, {39, 17}}, hair[2]);
            fig.polygon({{39, 18}, {48, 12}, {43, 22}}, hair[1]);
            fig.polygon({{24, 21}, {27, 27}, {29, 21}}, hair[2]);  // a fringe
            fig.polygon({{33, 21}, {36, 26}, {37, 20}}, hair[2]);
        } else if (l.style == "long") {
            fig.polygon({{20, 22}, {19, 40}, {23, 32}, {24, 22}}, hair[2]);
            fig.polygon({{44, 22}, {45, 40}, {41, 32}, {40, 22}}, hair[1]);
        } else if (l.style == "ponytail") {
            fig.polygon({{22, 21}, {26, 26}, {30, 21}}, hair[2]);
        }
    }
    // The face.
    const Colour ink = rgb(32, 24, 48);
    fig.line(24, 25, 29, 24, hair[1]);  // brows
    fig.line(35, 24, 40, 25, hair[1]);
    // The brows are drawn before this and stay visible above the visor, which starts at row 26.
    if (robot) {
        // The red visor across the eyes, with a bright scan line.
        fig.rect(21, 26, 22, 5, trim[2]);
        fig.line(21, 26, 42, 26, trim[3]);
        fig.line(21, 30, 42, 30, trim[1]);
        fig.line(25, 28, 30, 28, trim[4]);
    } else {
        fig.rect(24, 27, 5, 3, rgb(248, 248, 240));
        fig.rect(35, 27, 5, 3, rgb(248, 248, 240));
        fig.rect(26, 27, 3, 3, ink);
        fig.rect(37, 27, 3, 3, ink);
        fig.plot(26, 27, rgb(248, 248, 255));  // the light in the eyes
        fig.plot(37, 27, rgb(248, 248, 255));
    }
    fig.line(32, 30, 33, 34, skin[1]);  // nose
    fig.plot(31, 35, skin[0]);
    // Mouth and cheeks mix the plain skin colour, not a ramp entry: half way toward a dark red for
    // the mouth, 35 percent toward pink for the cheeks.
    fig.line(28, 38, 36, 38, kit::mix(l.skin, rgb(150, 60, 60), 0.5));  // a smile
    fig.plot(27, 37, kit::mix(l.skin, rgb(150, 60, 60), 0.5));
    fig.plot(37, 37, kit::mix(l.skin, rgb(150, 60, 60), 0.5));
    fig.plot(24, 34, kit::mix(l.skin, rgb(230, 120, 120), 0.35));
    fig.plot(40, 34, kit::mix(l.skin, rgb(230, 120, 120), 0.35));
    // Hats.
    if (l.hat == "bandana") {
        fig.thick_line(20, 20, 44, 20, 4, hat[2]);
        fig.line(21, 18, 43, 18, hat[3]);
        fig.thick_line(44, 20, 51, 26, 3, hat[1]);  // the knot's ends
        fig.thick_line(44, 21, 49, 30, 2.5, hat[1]);
    } else if (l.hat == "cap") {
        fig.polygon({{19, 21}, {21, 12}, {32, 8}, {43, 12}, {45, 21}}, hat[2]);
        fig.line(23, 11, 31, 9, hat[3]);
        fig.polygon({{18, 21}, {46, 21}, {42, 24}, {22, 24}}, hat[1]);  // the peak
        fig.ellipse(32, 15, 2, 2, trim[1]);
    } else if (l.hat == "pointed") {
        fig.polygon({{22, 16}, {42, 16}, {30, -6}, {22, -2}}, hat[2]);
        fig.polygon({{22, 16}, {27, 16}, {24, -1}, {22, -2}}, hat[3]);
        fig.thick_line(13, 18, 51, 18, 3, hat[1]);  // the brim
        fig.thick_line(21, 15, 43, 15, 2, trim[2]);
        fig.plot(32, 15, trim[4]);
    }
    // The outline runs on fig alone, before the paste, so the backdrop's dither is never outlined.
    fig.outline(rgb(24, 16, 32));
    c.paste(fig, 0, 0);
    // A frame in the member's trim colour.
    c.frame(0, 0, 64, 64, trim[0]);
    c.frame(1, 1, 62, 62, trim[3]);
    c.frame(2, 2, 60, 60, trim[1]);
    return c;
}

// ---- portraits --------------------------------------------------------------------------------

struct Sitter {
    // Defaults for every field. load_sitters overwrites only the keys a line names, so a line with
    // no keys yields exactly this sitter.
    Colour skin = rgb(240, 200, 160), hair = rgb(90, 60, 40), coat = rgb(48, 72, 120),
           collar = rgb(248, 248, 240), back = rgb(100, 70, 60);
    std::string style = "short", beard = "none";
    bool glasses = false;
};

// Builds an 80 x 80 composer portrait in the same order as member_face: dithered backdrop on c,
// figure on fig, outline, paste, then a four-ring gilt frame.
Canvas portrait(const Sitter& s) {
    Canvas c(80, 80);
    // Background: a dark vertical gradient, dithered, with a lighter halo behind the head.
    const kit::Ramp bk = kit::ramp(s.back);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x) {
            // The halo is centred at (40, 34); level is 20 there and reaches 0 at 44 pixels.
            const double d = std::hypot(x - 40.0, y - 34.0) / 44.0;
            const int level = static_cast<int>((1.0 - d) * 20);
            Colour col = kit::bayer(x, y, level) ? bk[3] : bk[2];
            // Below row 60 a second test, with level y - 60 (1 at row 61 up to 19 at row 79), lets
            // kit::bayer switch pixels to bk[1].
            if (y > 60 && kit::bayer(x, y, (y - 60))) col = bk[1];
            c.plot(x, y, col);
        }
    const kit::Ramp skin = kit::ramp(s.skin), hair = kit::ramp(s.hair), coat = kit::ramp(s.coat);
    Canvas fig(80, 80);
    // Hair behind the head.
    if (s.style == "long") fig.polygon({{22, 26}, {58, 26}, {62, 66}, {18, 66}}, hair[1]);
    if (s.style == "wig")
        for (int k = 0; k < 4; ++k) {
            fig.shaded_ellipse(23, 30 + k * 8, 6, 5, hair);
            fig.shaded_ellipse(57, 30 + k * 8, 6, 5, hair);
        }
    // Shoulders and coat.
    fig.polygon({{6, 80}, {12, 64}, {26, 57}, {54, 57}, {68, 64}, {74, 80}}, coat[2]);
    fig.polygon({{6, 80}, {12, 64}, {26, 57}, {32, 57}, {24, 80}}, coat[3]);
    fig.polygon({{54, 57}, {68, 64}, {74, 80}, {60, 80}}, coat[1]);
    // Neck and collar.
    fig.rect(34, 48, 12, 11, skin[1]);
    fig.polygon({{30, 57}, {40, 72}, {50, 57}, {46, 54}, {40, 60}, {34, 54}}, s.collar);
    fig.polygon({{36, 60}, {44, 60}, {40, 70}}, kit::ramp(s.collar)[1]);
    fig.line(40, 61, 40, 79, coat[0]);
    // Head.
    // The face: lit from the upper left, a soft shadow down the right cheek and under the chin.
    fig.ellipse(40, 36, 13, 16, skin[2]);
    // The same rim shadow as member_face, but with a 3.5 pixel reach on the larger ellipse (centre
    // 40, 36, radii 13 and 16). On row 36 the face spans x 27 to 52, and x 50 to 52 take skin[1].
    for (int y = 20; y <= 52; ++y)
        for (int x = 27; x <= 53; ++x) {
            const auto inside = [](double px, double py) {
                const double nx = (px - 40) / 13, ny = (py - 36) / 16;
                return nx * nx + ny * ny <= 1.0;
            };
            if (!inside(x + 0.5, y + 0.5)) continue;
            if (!inside(x + 3.5, y + 0.5) || !inside(x + 0.5, y + 3.5))
                fig.plot(x, y, skin[1]);
            else if (!inside(x + 2.0, y + 0.5) && kit::bayer(x, y, 8))
                fig.plot(x, y, skin[1]);
        }
    fig.ellipse(34, 30, 4, 3, skin[3]);
    fig.ellipse(27.5, 38, 2.5, 4, skin[1]);
    fig.ellipse(52.5, 38, 2.5, 4, skin[2]);
    // Hair on top.
    if (s.style == "short" || s.style == "long" || s.style == "bun") {
        fig.polygon({{27, 32},
                     {28, 24},
                     {34, 19},
                     {46, 19},
                     {52, 24},
                     {53, 32},
                     {49, 26},
                     {40, 24},
                     {31, 26}},
                    hair[2]);
        fig.line(32, 22, 44, 20, hair[3]);
        if (s.style == "bun") fig.shaded_ellipse(40, 16, 6, 5, hair);
    } else if (s.style == "wig") {
        fig.polygon(
            {{26, 30}, {28, 22}, {36, 17}, {44, 17}, {52, 22}, {54, 30}, {48, 25}, {32, 25}},
            hair[2]);
        fig.shaded_ellipse(40, 19, 10, 4, hair);
        fig.thick_line(40, 52, 40, 62, 4, hair[1]);  // the queue at the back
    } else if (s.style == "curly") {
        const double curls[][2] = {{28, 26}, {33, 21}, {40, 19}, {47, 21},
                                   {52, 26}, {26, 33}, {54, 33}};
        for (auto& k : curls) fig.shaded_ellipse(k[0], k[1], 4.5, 4, hair);
    } else if (s.style == "bald") {
        fig.shaded_ellipse(27, 33, 3, 5, hair);
        fig.shaded_ellipse(53, 33, 3, 5, hair);
        fig.plot(35, 24, skin[4]);
        fig.plot(36, 24, skin[4]);
    }
    // The face.
    const Colour ink = rgb(40, 24, 32);
    fig.line(32, 33, 37, 32, hair[1]);  // brows
    fig.line(43, 32, 48, 33, hair[1]);
    fig.rect(33, 35, 4, 2, rgb(248, 248, 240));
    fig.rect(43, 35, 4, 2, rgb(248, 248, 240));
    fig.rect(35, 35, 2, 2, ink);
    fig.rect(45, 35, 2, 2, ink);
    fig.line(40, 37, 41, 42, skin[1]);  // nose
    fig.plot(39, 43, skin[0]);
    fig.line(36, 47, 44, 47, kit::mix(s.skin, rgb(150, 60, 60), 0.5));
    fig.plot(34, 43, kit::mix(s.skin, rgb(230, 120, 120), 0.3));
    fig.plot(46, 43, kit::mix(s.skin, rgb(230, 120, 120), 0.3));
    if (s.glasses) {
        // Two lens frames 7 wide at x 32 and 42 end at 38 and 48, and the bridge joins them across
        // 39 to 41.
        for (int dx : {0, 10}) {
            fig.frame(32 + dx, 33, 7, 5, rgb(48, 40, 40));
        }
        fig.line(39, 35, 41, 35, rgb(48, 40, 40));
    }
    // A full beard covers the mouth drawn above, so the mouth line is redrawn in hair[0] over it.
    if (s.beard == "full") {
        fig.polygon({{28, 40},
                     {32, 46},
                     {40, 49},
                     {48, 46},
                     {52, 40},
                     {52, 48},
                     {46, 56},
                     {40, 58},
                     {34, 56},
                     {28, 48}},
                    hair[2]);
        fig.line(36, 47, 44, 47, hair[0]);
    } else if (s.beard == "moustache") {
        fig.polygon({{34, 45}, {40, 44}, {46, 45}, {47, 47}, {40, 46}, {33, 47}}, hair[1]);
    } else if (s.beard == "sideburns") {
        fig.rect(27, 36, 3, 10, hair[2]);
        fig.rect(50, 36, 3, 10, hair[1]);
    } else if (s.beard == "goatee") {
        fig.polygon({{37, 49}, {43, 49}, {41, 55}, {39, 55}}, hair[2]);
        fig.line(36, 45, 44, 45, hair[1]);
    }
    fig.outline(rgb(32, 20, 28));
    c.paste(fig, 0, 0);
    // A gilt frame.
    const kit::Ramp gold = kit::ramp(rgb(200, 160, 72));
    c.frame(0, 0, 80, 80, gold[0]);
    c.frame(1, 1, 78, 78, gold[3]);
    c.frame(2, 2, 76, 76, gold[2]);
    c.frame(3, 3, 74, 74, gold[1]);
    return c;
}

// Returns one Sitter per parsed line of faces/composers.def, in file order. The first word of each
// line is skipped, and every later word is split by key_value. where carries the line number for
// error messages.
std::vector<Sitter> load_sitters(const Sources& src) {
    std::vector<Sitter> out;
    for (const DefLine& d : parse_def(src.read("faces/composers.def"))) {
        const std::string where = "faces/composers.def:" + std::to_string(d.line);
        Sitter s;
        for (std::size_t i = 1; i < d.words.size(); ++i) {
            const auto [k, v] = key_value(d.words[i], where);
            Colour col = 0;
            // The value is tried as a colour before the key is checked. A non-colour value under
            // an unknown key is therefore reported as a bad value, not an unknown key. glasses is
            // set only by the exact text 1, and a repeated key keeps its last value.
            const bool colour = kit::parse_hex(v, col);
            if (k == "style")
                s.style = v;
            else if (k == "beard")
                s.beard = v;
            else if (k == "glasses")
                s.glasses = v == "1";
            else if (!colour)
                throw std::runtime_error(where + ": bad value " + d.words[i]);
            else if (k == "skin")
                s.skin = col;
            else if (k == "hair")
                s.hair = col;
            else if (k == "coat")
                s.coat = col;
            else if (k == "collar")
                s.collar = col;
            else if (k == "back")
                s.back = col;
            else
                throw std::runtime_error(where + ": unknown key " + k);
        }
        out.push_back(s);
    }
    return out;
}

}  // namespace

// Loads the party and writes two images per member: a status sheet of 7 columns by 2 rows of 32 x
// 32 faces (16 x 16 doubled) and a 128 x 128 face. The file numbers are the member's index plus 1.
void draw_faces(const Sources& src, Output& out) {
    const auto party = load_party(src);
    for (const Member& m : party) {
        Canvas sheet(7 * 32, 64);
        // The column is the condition and the row is 0 plain or 1 confused, so condition 4 while
        // confused lands at (128, 32).
        for (int cond = 0; cond <= 6; ++cond)
            for (int conf = 0; conf < 2; ++conf)
                sheet.paste(face(m, cond, conf == 1).scaled(2), 32 * cond, 32 * conf);
        out.add("charact\\face\\status" + std::to_string(m.index + 1) + ".", sheet.image());
        out.add("charact\\face\\face" + std::to_string(m.index + 1) + ".",
                member_face(m).scaled(2).image());
    }
    const auto sitters = load_sitters(src);
    // Exactly twenty portraits are required. Any other count stops here, before the composer sheet
    // is built or added.
    if (sitters.size() != 20)
        throw std::runtime_error("faces/composers.def must list portraits 0 to 19");
    // Twelve 160 x 160 cells per row (80 x 80 doubled), in two rows. Portrait 13 goes to column 1,
    // row 1, at (160, 160), and the last four cells of the second row get no portrait.
    Canvas sheet(12 * 160, 2 * 160);
    for (std::size_t n = 0; n < sitters.size(); ++n)
        sheet.paste(portrait(sitters[n]).scaled(2), 160 * static_cast<int>(n % 12),
                    160 * static_cast<int>(n / 12));
    out.add("charact\\face\\composers.", sheet.image());
}

}  // namespace art
