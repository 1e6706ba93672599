// The event pictures of the finale: the way up the tower, the masked painter and his great
// palette, the choice, and the two endings — the revenge played as a comedy, and the repainting
// with カナデ's seventh painting and the wedding in the elves' forest. Pixel scenes at half size
// like the rest of the story's; the seventh painting in brush strokes like her other six.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/event_paint.h"

namespace art {

namespace {

constexpr int W = 400, H = 272;

// ---- The people of the finale ----------------------------------------------------------------

Look dressed(const char* body, const char* style, Colour skin, Colour hair, Colour top,
             Colour bottom, const char* outfit, const char* extra = "") {
    Look l;
    l.body = body;
    l.style = style;
    l.skin = skin;
    l.hair = hair;
    l.top = top;
    l.bottom = bottom;
    l.outfit = outfit;
    l.extra = extra;
    return l;
}

// セイジ without his mask: a thin old man in grey, or in the colours he paints on his coat.
Look seiji_look(bool coloured) {
    Look l = dressed("elder", "short", rgb(232, 208, 188), rgb(236, 236, 240),
                     coloured ? rgb(216, 64, 72) : rgb(120, 120, 130),
                     coloured ? rgb(56, 104, 200) : rgb(96, 96, 106), "robe");
    l.trim = coloured ? rgb(248, 208, 64) : rgb(150, 150, 160);
    return l;
}
// ダル・セーニョ in his hood and dark robe, the white mask over his face.
Look masked_look() {
    Look l = dressed("adult", "long", rgb(232, 232, 240), rgb(16, 16, 24), rgb(32, 24, 40),
                     rgb(32, 24, 40), "robe");
    l.hat = "hood";
    l.hatc = rgb(32, 24, 40);
    l.trim = rgb(160, 64, 240);
    return l;
}
Look miyo_look(bool bride) {
    return dressed("adult", "ponytail", rgb(244, 208, 176), rgb(40, 32, 32),
                   bride ? rgb(252, 252, 252) : rgb(240, 240, 236),
                   bride ? rgb(252, 252, 252) : rgb(40, 40, 56), bride ? "dress" : "tunic");
}
Look genbu_look() {
    Look l = dressed("adult", "short", rgb(216, 160, 112), rgb(24, 20, 20), rgb(244, 240, 232),
                     rgb(244, 240, 232), "tunic", "beard");
    l.trim = rgb(32, 32, 32);
    return l;
}
Look ritornello_look() {
    Look l = dressed("adult", "long", rgb(248, 216, 184), rgb(232, 200, 96), rgb(120, 56, 168),
                     rgb(48, 32, 72), "coat");
    l.trim = rgb(248, 216, 96);
    return l;
}

// A figure by a look, posed (0 standing, 1 striking, 2 casting), at k times the party's scale.
void figure(Canvas& c, const Look& look, int x, int base, int frame, bool flip, int k = 1) {
    Member m;
    m.look = look;
    const Canvas f = k == 1 ? pose_figure(m, frame) : pose_figure(m, frame).scaled(k);
    shadow(c, x, base - 1, 8.0 * k);
    stand_figure(c, f, x, base, flip);
}
void member(Canvas& c, const std::vector<Member>& party, std::size_t i, int x, int base, int frame,
            bool flip, int k = 1) {
    const Canvas f = k == 1 ? pose_figure(party[i], frame) : pose_figure(party[i], frame).scaled(k);
    shadow(c, x, base - 1, 8.0 * k);
    stand_figure(c, f, x, base, flip);
}

// ---- Small drawing aids ----------------------------------------------------------------------

// Courses of dressed stone between rows y0 and y1, in the tone given, a little uneven.
void stone_wall(Canvas& c, kit::Rng& rng, int x0, int y0, int x1, int y1, Colour tone) {
    const kit::Ramp s = kit::ramp(tone);
    for (int y = y0; y < y1; y += 12) {
        const int shift = ((y - y0) / 12) % 2 ? 12 : 0;
        for (int x = x0 - shift; x < x1; x += 24) {
            const Colour stone = kit::scale(s[2], 0.9 + 0.1 * rng.below(3));
            c.rect(std::max(x0, x), y, std::min(24, x1 - std::max(x0, x)), 12, stone);
            c.rect(std::max(x0, x), y, std::min(24, x1 - std::max(x0, x)), 1,
                   kit::scale(stone, 1.12));
            c.rect(std::max(x0, x), y + 11, std::min(24, x1 - std::max(x0, x)), 1, s[0]);
            if (x >= x0) c.rect(x, y, 1, 12, s[0]);
        }
    }
}

// A music note, flying: a head, a stem and a flag.
void note(Canvas& c, double x, double y, double s, Colour col) {
    c.ellipse(x, y, 3.2 * s, 2.4 * s, col);
    c.thick_line(x + 2.6 * s, y, x + 2.6 * s, y - 10 * s, std::max(1.0, 1.1 * s), col);
    c.thick_line(x + 2.6 * s, y - 10 * s, x + 6 * s, y - 6 * s, std::max(1.0, 1.1 * s), col);
}

// A painter's palette: a kidney of wood with a thumb hole and wells of paint.
void palette(Canvas& c, double x, double y, double rx, double ry,
             const std::vector<Colour>& wells) {
    const kit::Ramp wood = kit::ramp(rgb(176, 136, 88));
    c.shaded_ellipse(x, y, rx, ry, wood);
    c.ellipse(x + rx * 0.5, y + ry * 0.3, rx * 0.12, ry * 0.16, kit::scale(wood[0], 0.6));
    for (std::size_t i = 0; i < wells.size(); ++i) {
        const double a = kPi * (1.1 + 0.8 * i / std::max<std::size_t>(1, wells.size() - 1));
        c.shaded_ellipse(x + std::cos(a) * rx * 0.7, y + std::sin(a) * ry * 0.6 + ry * 0.1,
                         rx * 0.11, ry * 0.14, kit::ramp(wells[i]));
    }
}

// A long brush: a wooden handle, a ferrule and a tip of paint.
void brush(Canvas& c, double x0, double y0, double x1, double y1, double w, Colour tip) {
    const double len = std::hypot(x1 - x0, y1 - y0), ux = (x1 - x0) / len, uy = (y1 - y0) / len;
    c.thick_line(x0, y0, x1 - ux * w * 4, y1 - uy * w * 4, w, rgb(150, 96, 56));
    c.thick_line(x0, y0, x1 - ux * w * 4, y1 - uy * w * 4, w * 0.4, rgb(196, 140, 88));
    c.thick_line(x1 - ux * w * 4, y1 - uy * w * 4, x1 - ux * w * 2.5, y1 - uy * w * 2.5, w * 1.1,
                 rgb(200, 204, 216));
    c.polygon({{x1 - ux * w * 2.5 - uy * w * 0.7, y1 - uy * w * 2.5 + ux * w * 0.7},
               {x1 - ux * w * 2.5 + uy * w * 0.7, y1 - uy * w * 2.5 - ux * w * 0.7},
               {x1 + ux * w * 0.5, y1 + uy * w * 0.5}},
              tip);
}

// Grey stone of the tower's rooms.
const Colour kTowerStone = rgb(112, 104, 128);

// ---- The tower -------------------------------------------------------------------------------

// 88: グリザイユ sits hugging his knees halfway up the stairs; ポルカ holds up her notebook.
Canvas grisaille_stairs_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1501);
    stone_wall(c, rng, 0, 0, W, H, kTowerStone);
    // A slit window high up, grey light falling across the stairs.
    c.rect(300, 20, 14, 50, rgb(200, 204, 216));
    c.rect(302, 22, 10, 46, rgb(228, 230, 238));
    light_shafts(c, 307, 40, {{0.55, 0.12}}, rgb(220, 222, 232), 0.35);
    // Grey paint run down the walls.
    for (int k = 0; k < 9; ++k) {
        const int x = 20 + rng.below(W - 40), len = 20 + rng.below(60);
        c.thick_line(x, 0, x, len, 3 + rng.below(3), rgb(150, 150, 158));
        c.ellipse(x, len, 2.5, 3, rgb(150, 150, 158));
    }
    // The stairs climbing to the right, seen from the side: treads lit, risers in shadow, the
    // mass under them in courses of darker stone.
    const kit::Ramp st = kit::ramp(rgb(120, 112, 136));
    for (int i = 0; i < 9; ++i) {
        const int x = 90 + i * 30, y = 176 - i * 20;
        c.rect(x, y, W - x, H - y, st[1]);
        c.rect(x, y, W - x, 4, st[3]);
        c.rect(x, y + 4, 2, 16, st[0]);
        for (int yy = y + 20; yy < H; yy += 10) c.rect(x + 2, yy, 28, 1, st[0]);
    }
    gradient(c, 190, H - 1, {rgb(96, 88, 110), rgb(72, 64, 88)}, 3);
    // グリザイユ on the fourth step: knees up, arms round them, his head bowed over them.
    const Colour coat = rgb(118, 118, 130), coat_d = rgb(92, 92, 104), coat_l = rgb(146, 146, 158);
    const double hipx = 198, hipy = 114;  // on the tread of the fourth step (y 116)
    shadow(c, hipx - 6, hipy + 2, 22);
    c.thick_line(hipx, hipy - 2, hipx - 4, hipy - 40, 22, coat);           // the back, hunched
    c.thick_line(hipx + 6, hipy - 4, hipx + 4, hipy - 36, 8, coat_d);      // the coat's shade
    c.thick_line(hipx - 4, hipy - 4, hipx - 26, hipy - 26, 13, coat_l);    // thigh up to the knee
    c.thick_line(hipx - 26, hipy - 26, hipx - 30, hipy + 20, 10, coat_d);  // shin to the step below
    c.ellipse(hipx - 34, hipy + 20, 8, 4, rgb(48, 48, 56));                // shoe
    c.thick_line(hipx - 8, hipy - 36, hipx - 28, hipy - 20, 7, coat);      // arm round the knees
    c.ellipse(hipx - 30, hipy - 20, 4, 4, rgb(200, 200, 208));
    FaceStyle g{rgb(200, 200, 208), rgb(96, 96, 110)};
    g.iris = rgb(96, 96, 120);
    g.flat_mouth = true;
    big_face(c, hipx - 20, hipy - 50, 12, g);
    c.polygon({{hipx - 30, hipy - 64},
               {hipx - 20, hipy - 64},
               {hipx - 32, hipy - 44},
               {hipx - 34, hipy - 54}},
              rgb(110, 110, 126));
    for (const int side : {-1, 1})
        c.thick_line(hipx - 20 + side * 4.3 - 2.3, hipy - 51.5, hipx - 20 + side * 4.3 + 2.3,
                     hipy - 51.5, 1.5, rgb(150, 150, 162));
    // The four at the foot of the stairs; ポルカ steps up holding out her notebook and pen.
    const auto party = party_members(src);
    member(c, party, 0, 40, 190, 0, false);
    member(c, party, 2, 62, 192, 0, false);
    member(c, party, 3, 18, 192, 0, false);
    member(c, party, 1, 104, 176, 1, false);
    c.rect(118, 150, 9, 11, rgb(250, 240, 200));
    c.frame(118, 150, 9, 11, rgb(200, 80, 120));
    c.thick_line(128, 148, 133, 140, 1.5, rgb(60, 60, 80));
    label(c, src.fonts(), "サイン、ちょうだい", 16, 92, rgb(255, 232, 240), false);
    // Darker toward the corners.
    vignette(c, rgb(24, 20, 36), 0.55, 190.0, 130.0, 230, 170, 0.5);
    return c;
}

// 87: a pod door has burst open in the tower wall and ペダル博士 tumbles out head first.
Canvas doctor_pod_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1502);
    stone_wall(c, rng, 0, 0, W, 172, kTowerStone);
    gradient(c, 172, H - 1, {rgb(120, 112, 132), rgb(88, 80, 100)}, 4);
    for (int x = -40; x < W + 40; x += 40)
        c.thick_line(x + 20, 172, x - 30, H, 1, rgb(96, 88, 110));
    // The pod: a steel capsule set into the wall, its round door swung out on its hinge.
    const kit::Ramp steel = kit::ramp(rgb(160, 176, 190));
    c.shaded_ellipse(120, 96, 58, 72, steel);
    c.ellipse(120, 96, 44, 57, rgb(24, 40, 56));
    glow(c, 120, 96, 56, rgb(120, 232, 240), 0.55);
    c.rect(88, 52, 64, 6, rgb(90, 200, 220));
    for (int k = 0; k < 6; ++k)
        c.ellipse(120 + std::cos(k * kPi / 3) * 51, 96 + std::sin(k * kPi / 3) * 64, 2.5, 2.5,
                  steel[4]);
    // The door itself, flung wide to the left, seen edge-on.
    c.polygon({{62, 34}, {34, 18}, {30, 176}, {62, 160}}, steel[1]);
    c.polygon({{62, 34}, {56, 32}, {52, 162}, {62, 160}}, steel[3]);
    c.ellipse(42, 96, 5, 10, steel[4]);
    // Steam rolling out.
    for (int k = 0; k < 6; ++k)
        cloud(c, 150 + k * 12 + rng.below(10), 40 + k * 20 + rng.below(10), 24 - k * 2,
              rgb(236, 240, 244), rgb(196, 204, 214));
    // The doctor in mid-tumble: turned over, his feet still in the pod.
    Member doc;
    doc.look = look_named(src, "doctor");
    const Canvas tumbling = turned(pose_figure(doc, 1).scaled(2), 2.2);
    c.paste(tumbling, 146, 100);
    dazed(c, 196, 170, 18, rgb(255, 232, 96));
    label(c, src.fonts(), "ガコン！", 150, 24, rgb(255, 240, 160), false);
    // The four in the doorway of the stairs, startled.
    const auto party = party_members(src);
    const int xs[4] = {290, 322, 262, 350}, bases[4] = {180, 184, 188, 190};
    for (std::size_t i = 0; i < 4; ++i) member(c, party, i, xs[i], bases[i], 0, true);
    for (int k = 0; k < 3; ++k)
        c.thick_line(280 + k * 20, 134, 284 + k * 20, 124, 1.5, rgb(255, 255, 255));
    return c;
}

// Everything in a region turned grey, where inside(x, y) says so.
template <typename Inside>
void greyed_where(Canvas& c, int x0, int y0, int x1, int y1, Inside inside) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (c.inside(x, y) && inside(x, y)) {
                const Colour col = c.at(x, y);
                const int l = static_cast<int>(0.3 * kit::red(col) + 0.59 * kit::green(col) +
                                               0.11 * kit::blue(col));
                const int g = 60 + l * 120 / 255;
                c.plot(x, y, rgb(g, g, g + 6));
            }
}

// The land as the sky-canvas shows it: hills, a river, a village, a forest, in the box given.
void painted_land(Canvas& c, kit::Rng& rng, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double t = static_cast<double>(y - y0) / (y1 - y0);
            c.plot(x, y,
                   t < 0.38 ? kit::mix(rgb(120, 176, 236), rgb(208, 232, 248), t / 0.38)
                            : kit::mix(rgb(120, 188, 88), rgb(72, 140, 64), (t - 0.38) / 0.62));
        }
    const int hy = y0 + (y1 - y0) * 38 / 100;
    for (int x = x0; x < x1; ++x) {
        const int top = hy - static_cast<int>(8 + 7 * std::sin(x * 0.05) + 4 * std::sin(x * 0.13));
        for (int y = top; y < hy + 2; ++y) c.plot(x, y, rgb(96, 160, 120));
    }
    // The river winding down from the hills.
    for (int y = hy; y < y1; ++y) {
        const double cx = (x0 + x1) / 2.0 + 30 * std::sin((y - hy) * 0.06), w = 2 + (y - hy) * 0.2;
        for (int x = static_cast<int>(cx - w); x <= static_cast<int>(cx + w); ++x)
            if (x >= x0 && x < x1) c.plot(x, y, rgb(80, 150, 220));
    }
    // Red roofs of a village, dark firs of a forest, a yellow field.
    for (int k = 0; k < 6; ++k) {
        const int hx = x0 + 20 + k * 14 + rng.below(6), hyy = hy + 14 + (k % 2) * 8;
        c.rect(hx, hyy, 10, 7, rgb(244, 236, 220));
        c.polygon({{hx - 2.0, hyy + 0.0}, {hx + 5.0, hyy - 6.0}, {hx + 12.0, hyy + 0.0}},
                  rgb(216, 72, 56));
    }
    for (int k = 0; k < 12; ++k)
        pine(c, x1 - 20 - k * 9 - rng.below(5), hy + 26 + (k % 3) * 6, 14, rgb(40, 110, 70),
             rgb(90, 60, 40));
    c.polygon({{x0 + 10.0, y1 - 4.0}, {x0 + 70.0, y1 - 24.0}, {x0 + 120.0, y1 - 8.0}},
              rgb(236, 208, 96));
}

// 89: the top of the tower — a vast canvas stretched across the sky, half the land already grey on
// it, and the masked painter at the great palette.
Canvas sky_canvas_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1503);
    gradient(c, 0, 200, {rgb(64, 40, 96), rgb(140, 72, 120), rgb(236, 132, 96)}, 7);
    stars(c, rng, 40, 60, rgb(240, 232, 255));
    // The canvas on its stretcher, held up by ropes from two masts.
    const int cx0 = 34, cy0 = 10, cx1 = 366, cy1 = 122;
    for (const int mx : {cx0 - 10, cx1 + 8}) c.rect(mx - 2, 0, 5, 160, rgb(96, 64, 44));
    c.thick_line(cx0 - 8, 4, cx0 + 4, cy0 + 2, 1, rgb(200, 190, 170));
    c.thick_line(cx1 + 8, 4, cx1 - 4, cy0 + 2, 1, rgb(200, 190, 170));
    painted_land(c, rng, cx0, cy0, cx1, cy1);
    // The grey advancing from the left in a ragged edge of brush strokes.
    greyed_where(c, cx0, cy0, cx1, cy1, [&](int x, int y) {
        return x < 190 + 14 * std::sin(y * 0.21) + 9 * std::sin(y * 0.57 + 1);
    });
    for (int k = 0; k < 9; ++k) {
        const int y = cy0 + 6 + k * 14;
        const double x = 190 + 14 * std::sin(y * 0.21) + 9 * std::sin(y * 0.57 + 1);
        c.thick_line(x - 10, y, x + 6 + rng.below(8), y + 2, 4, rgb(130, 130, 138));
    }
    c.frame(cx0 - 3, cy0 - 3, cx1 - cx0 + 6, cy1 - cy0 + 6, rgb(120, 84, 56));
    c.frame(cx0 - 2, cy0 - 2, cx1 - cx0 + 4, cy1 - cy0 + 4, rgb(168, 120, 80));
    // The parapet and the floor of the tower's top.
    stone_wall(c, rng, 0, 138, W, 160, kTowerStone);
    for (int x = 0; x < W; x += 36) c.rect(x, 128, 22, 10, kit::ramp(kTowerStone)[2]);
    gradient(c, 160, H - 1, {rgb(120, 110, 132), rgb(80, 72, 96)}, 4);
    // The great palette on its stand, every well of it grey but one.
    c.thick_line(318, 196, 326, 146, 4, rgb(96, 64, 44));
    c.thick_line(340, 196, 326, 146, 4, rgb(96, 64, 44));
    palette(c, 326, 138, 36, 20,
            {rgb(90, 90, 96), rgb(120, 120, 126), rgb(150, 150, 156), rgb(180, 180, 186),
             rgb(210, 210, 216), rgb(120, 200, 240)});
    // ダル・セーニョ, masked, a violet glow round him, brush raised toward the sky.
    glow(c, 268, 150, 56, rgb(170, 90, 240), 0.5);
    figure(c, masked_look(), 268, 192, 2, true, 2);
    // The white mask over his face, violet tears painted under its eye slits.
    c.ellipse(262, 148, 7, 8, rgb(240, 240, 248));
    c.ellipse(264, 146, 5, 6, rgb(252, 252, 255));
    c.rect(257, 145, 4, 2, kInk);
    c.rect(264, 145, 4, 2, kInk);
    c.thick_line(259, 148, 258, 153, 1, rgb(150, 64, 220));
    c.thick_line(266, 148, 267, 153, 1, rgb(150, 64, 220));
    brush(c, 248, 142, 226, 100, 3, rgb(150, 150, 160));
    // The four arriving on the stairhead.
    const auto party = party_members(src);
    const int xs[4] = {96, 70, 122, 46};
    for (std::size_t i = 0; i < 4; ++i)
        member(c, party, i, xs[i], 182 + static_cast<int>(i % 2) * 6, 0, false);
    return c;
}

// ---- The choice ------------------------------------------------------------------------------

// The grey floor of the tower top under a low violet sky, for the close pictures of the choice.
void grey_top(Canvas& c, kit::Rng& rng) {
    gradient(c, 0, 150, {rgb(56, 48, 80), rgb(96, 88, 116), rgb(136, 128, 150)}, 6);
    gradient(c, 150, H - 1, {rgb(120, 116, 130), rgb(88, 84, 100)}, 5);
    for (int i = 0; i < 600; ++i) {
        const int x = rng.below(W), y = 150 + rng.below(H - 150);
        c.plot(x, y, kit::scale(c.at(x, y), i % 3 ? 0.9 : 1.1));
    }
}

// Half of a white mask, cracked down the middle, lying on the floor.
void mask_half(Canvas& c, double x, double y, bool left) {
    const double s = left ? -1 : 1;
    std::vector<kit::Point> pts;
    for (int k = 0; k <= 12; ++k) {
        const double a = -kPi / 2 + kPi * k / 12;
        pts.push_back({x + s * std::cos(a) * 30, y + std::sin(a) * 38});
    }
    // The broken edge: a zigzag down the middle.
    for (int k = 0; k <= 8; ++k) pts.push_back({x + s * ((k % 2) ? 5 : -2), y + 38 - k * 76.0 / 8});
    c.polygon(pts, rgb(236, 236, 244));
    c.polygon({{x + s * 8, y - 12}, {x + s * 22, y - 13}, {x + s * 19, y - 5}, {x + s * 8, y - 5}},
              rgb(24, 20, 32));
    c.thick_line(x + s * 14, y - 4, x + s * 12, y + 10, 2, rgb(150, 64, 220));
    c.thick_line(x + s * 25, y - 26, x + s * 28, y, 1.5, rgb(200, 200, 214));
}

// 90, first part: the mask lies in two pieces; under it, an old man sitting in the grey.
Canvas broken_mask_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1601);
    grey_top(c, rng);
    const double cx = 190, cy = 100, r = 50;
    bust(c, cx, cy, r, rgb(120, 120, 132), rgb(150, 150, 160));
    FaceStyle f{rgb(228, 204, 184), rgb(236, 236, 240)};
    f.bald_top = true;
    f.flat_mouth = true;
    f.iris = rgb(96, 96, 110);
    big_face(c, cx, cy, r, f);
    // The lines of fifty years.
    const Colour line = rgb(176, 150, 132);
    for (int k = 0; k < 3; ++k)
        c.thick_line(cx - r * 0.4, cy - r * 0.7 + k * 4, cx + r * 0.4, cy - r * 0.7 + k * 4, 1,
                     line);
    c.thick_line(cx - r * 0.3, cy + r * 0.35, cx - r * 0.38, cy + r * 0.62, 1.2, line);
    c.thick_line(cx + r * 0.3, cy + r * 0.35, cx + r * 0.38, cy + r * 0.62, 1.2, line);
    for (const int side : {-1, 1}) {
        const double ex = cx + side * r * 0.36, ey = cy - r * 0.05;
        c.thick_line(ex - r * 0.18, ey - r * 0.1, ex + r * 0.18, ey - r * 0.1, 2.2,
                     f.skin);  // tired lids
        c.thick_line(ex - r * 0.14, ey + r * 0.16, ex + r * 0.14, ey + r * 0.16, 1, line);
    }
    // The two halves of the mask on the floor, and the crack's last splinters.
    mask_half(c, 60, 150, true);
    mask_half(c, 330, 156, false);
    for (int k = 0; k < 8; ++k) {
        const double a = k * 0.8;
        c.ellipse(200 + std::cos(a) * (110 + k * 6), 170 + std::sin(a) * 12, 1.5, 1.2,
                  rgb(236, 236, 244));
    }
    vignette(c, rgb(24, 20, 36), 0.5, 190.0, 110.0, 220, 160, 0.55);
    return c;
}

// 90, second part: the great brush floats down before the four; the doctor stands apart, head
// bowed, and セイジ sits in the grey.
Canvas floating_brush_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1602);
    grey_top(c, rng);
    // The sky-canvas behind, half grey, half coloured, waiting.
    painted_land(c, rng, 40, 8, 360, 110);
    greyed_where(c, 40, 8, 360, 110, [](int x, int y) { return x < 200 + 10 * std::sin(y * 0.3); });
    c.frame(38, 6, 324, 106, rgb(168, 120, 80));
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < W; ++x) tint(c, x, y, rgb(56, 48, 80), 0.3);
    // The brush, glowing, turning slowly in the air.
    glow(c, 196, 76, 70, rgb(255, 240, 180), 0.7);
    brush(c, 146, 108, 244, 34, 7, rgb(255, 236, 140));
    for (int k = 0; k < 14; ++k) {
        const double a = k * 0.45, d = 30 + (k * 13) % 40;
        const int x = static_cast<int>(196 + std::cos(a) * d),
                  y = static_cast<int>(72 + std::sin(a) * d * 0.7);
        for (int t = -2; t <= 2; ++t) {
            c.plot(x + t, y, rgb(255, 250, 220));
            c.plot(x, y + t, rgb(255, 250, 220));
        }
    }
    // The four below it, looking up; the doctor apart, セイジ sitting on the floor.
    const auto party = party_members(src);
    const int xs[4] = {150, 196, 242, 104};
    for (std::size_t i = 0; i < 4; ++i) member(c, party, i, xs[i], 196, 0, i > 1, 2);
    figure(c, look_named(src, "doctor"), 330, 190, 0, true, 2);
    Member seiji;
    seiji.look = seiji_look(false);
    const Canvas sitting = pose_figure(seiji, 0).scaled(2).sub(0, 0, 64, 44);
    shadow(c, 40, 186, 18);
    c.paste(sitting, 8, 144);
    return c;
}

// A hand closed round an upright brush handle at (x, y), its arm coming in from one side (side
// -1 left, 1 right): a sleeve, the back of the hand, four knuckles stacked round the handle;
// metal with rivets for ボンゴ.
void gripping_hand(Canvas& c, double x, double y, int side, Colour skin, Colour sleeve,
                   bool metal) {
    const kit::Ramp s = kit::ramp(sleeve), k = kit::ramp(skin);
    c.thick_line(x + side * 260, y + 120, x + side * 14, y + 4, 26, s[2]);
    c.thick_line(x + side * 260, y + 130, x + side * 16, y + 14, 8, s[1]);
    c.shaded_ellipse(x + side * 10, y, 15, 13, k);
    for (int i = 0; i < 4; ++i) c.shaded_ellipse(x - side * 3, y - 9 + i * 6, 7, 4, k);
    c.thick_line(x + side * 4, y - 10, x - side * 8, y - 12, 5, k[2]);  // the thumb over the top
    if (metal) {
        c.thick_line(x + side * 2, y - 6, x + side * 18, y + 4, 1.5, k[0]);
        for (int i = 0; i < 3; ++i) c.ellipse(x + side * (8 + i * 5), y + 4, 1.2, 1.2, k[4]);
    }
}

// 90, last part: four hands on the one brush, and the great palette glowing behind, asking.
Canvas four_hands_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1603);
    gradient(c, 0, H - 1, {rgb(40, 32, 64), rgb(72, 56, 100), rgb(56, 44, 80)}, 6);
    glow(c, 200, 96, 180, rgb(255, 230, 190), 0.6);
    for (int k = 1; k <= 3; ++k)
        ring(c, 200, 96, 120 + k * 18, 70 + k * 11, 1.5,
             kit::mix(rgb(72, 56, 100), rgb(255, 236, 200), 0.5 - k * 0.12));
    // The great palette, its six wells the colours of カナデ's six pictures.
    const std::vector<Colour> six = {rgb(248, 200, 80),  rgb(224, 56, 40),  rgb(120, 200, 120),
                                     rgb(252, 252, 252), rgb(248, 150, 56), rgb(250, 236, 170)};
    palette(c, 200, 96, 130, 70, six);
    for (std::size_t i = 0; i < six.size(); ++i) {
        const double a = kPi * (1.1 + 0.8 * i / 5.0);
        glow(c, 200 + std::cos(a) * 91, 96 + std::sin(a) * 42 + 7, 20, six[i], 0.5);
    }
    // The brush upright before it, four hands on its handle, one above another.
    brush(c, 204, H + 20, 214, 22, 9, rgb(255, 240, 200));
    glow(c, 214, 22, 26, rgb(255, 250, 220), 0.6);
    const auto party = party_members(src);
    const std::size_t order[4] = {2, 3, 1,
                                  0};  // from the bottom: ボンゴ, カデンツァ, ポルカ, the hero
    for (int k = 0; k < 4; ++k) {
        const std::size_t i = order[k];
        const double y = 180 - k * 30;
        const bool metal = party[i].arm != 0;
        gripping_hand(c, 204 + 10 * (272 - y) / 292, y, k % 2 ? 1 : -1,
                      metal ? party[i].arm : party[i].look.skin, party[i].look.top, metal);
    }
    return c;
}

// ---- The revenge ending ----------------------------------------------------------------------

// セイジ's face as the party paints it: a curly moustache, round glasses and a pig's nose, in paint
// that will not wash off for a year. laughing opens his mouth and squeezes his eyes.
void painted_face(Canvas& c, double cx, double cy, double r, Eyes eyes, bool laughing,
                  bool white_hair = true) {
    FaceStyle f{rgb(228, 204, 184), white_hair ? rgb(236, 236, 240) : rgb(120, 120, 130)};
    f.bald_top = true;
    f.eyes = eyes;
    f.flat_mouth = !laughing;
    big_face(c, cx, cy, r, f);
    if (laughing) {
        c.ellipse(cx, cy + r * 0.66, r * 0.28, r * 0.2, rgb(120, 40, 48));
        c.ellipse(cx, cy + r * 0.74, r * 0.16, r * 0.08, rgb(220, 96, 104));
    }
    // The glasses: two rings of bright blue paint and a bridge.
    const Colour blue = rgb(40, 120, 240), pink = rgb(248, 150, 176);
    for (const int side : {-1, 1})
        ring(c, cx + side * r * 0.36, cy - r * 0.05, r * 0.26, r * 0.24, std::max(1.5, r * 0.08),
             blue);
    c.thick_line(cx - r * 0.1, cy - r * 0.1, cx + r * 0.1, cy - r * 0.1, std::max(1.0, r * 0.06),
                 blue);
    // The pig's nose: a pink snout with two nostrils.
    c.ellipse(cx, cy + r * 0.24, r * 0.22, r * 0.16, pink);
    c.ellipse(cx - r * 0.02, cy + r * 0.2, r * 0.12, r * 0.05, kit::scale(pink, 1.1));
    c.ellipse(cx - r * 0.08, cy + r * 0.26, r * 0.045, r * 0.07, rgb(150, 60, 80));
    c.ellipse(cx + r * 0.08, cy + r * 0.26, r * 0.045, r * 0.07, rgb(150, 60, 80));
    // The moustache: from under the nose out to each side, curling up into a spiral.
    for (const int side : {-1, 1}) {
        std::vector<kit::Point> pts;
        for (int k = 0; k <= 8; ++k)
            pts.push_back({cx + side * r * (0.06 + 0.5 * k / 8.0),
                           cy + r * (0.44 + 0.06 * std::sin(k / 8.0 * kPi))});
        const double sx = cx + side * r * 0.56, sy = cy + r * 0.28;
        for (int k = 0; k <= 24; ++k) {
            const double t = k / 24.0, a = kPi / 2 - side * t * 2.6 * kPi;
            const double rr = r * 0.17 * (1 - 0.7 * t);
            pts.push_back({sx + side * std::cos(a - kPi / 2) * 0 + std::cos(a) * rr * side,
                           sy + std::sin(a) * rr});
        }
        for (std::size_t k = 1; k < pts.size(); ++k)
            c.thick_line(pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y,
                         std::max(1.5, r * (k < 9 ? 0.12 : 0.08)), rgb(28, 24, 32));
    }
}

// 91, first part: the sentence carried out on セイジ's face, brush by brush.
Canvas moustache_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1701);
    grey_top(c, rng);
    // Splashes of the party's paint on the grey floor.
    const Colour splash[4] = {rgb(248, 96, 144), rgb(40, 120, 240), rgb(248, 208, 64),
                              rgb(96, 200, 96)};
    for (int k = 0; k < 10; ++k)
        c.ellipse(20 + rng.below(360), 150 + rng.below(40), 6 + rng.below(8), 2 + rng.below(3),
                  splash[k % 4]);
    const double cx = 190, cy = 100, r = 52;
    bust(c, cx, cy, r, rgb(120, 120, 132), rgb(150, 150, 160));
    painted_face(c, cx, cy, r, Eyes::Open, false);
    // A drop of sweat.
    c.ellipse(cx + r * 1.0, cy - r * 0.5, 3, 5, rgb(180, 220, 250));
    c.ellipse(cx + r * 1.0, cy - r * 0.56, 1.5, 2, rgb(240, 250, 255));
    // ポルカ's brush just lifted from the moustache's curl; カデンツァ's from the glasses.
    brush(c, cx + r * 1.9, cy - r * 0.2, cx + r * 0.85, cy + r * 0.22, 5, rgb(28, 24, 32));
    brush(c, cx - r * 1.9, cy - r * 1.0, cx - r * 0.72, cy - r * 0.25, 5, rgb(40, 120, 240));
    label(c, src.fonts(), "な……！？", 290, 110, rgb(255, 255, 255), false);
    return c;
}

// Arcade cabinets in a row, their screens lit.
void arcade_row(Canvas& c, kit::Rng& rng, int y, int h) {
    const Colour bodies[3] = {rgb(72, 40, 120), rgb(160, 40, 72), rgb(40, 96, 150)};
    for (int x = -10, k = 0; x < W; x += 46, ++k) {
        const Colour b = bodies[k % 3];
        c.rect(x, y, 40, h, b);
        c.rect(x + 2, y, 36, 4, kit::scale(b, 1.3));
        c.rect(x + 6, y + 10, 28, 22, rgb(20, 20, 32));
        c.rect(x + 8, y + 12, 24, 18, kit::mix(rgb(60, 200, 240), rgb(248, 120, 200), rng.unit()));
        c.rect(x + 4, y + 38, 32, 6, kit::scale(b, 0.7));
        c.ellipse(x + 14, y + 40, 2, 2, rgb(248, 64, 64));
        c.ellipse(x + 24, y + 40, 2, 2, rgb(248, 232, 64));
    }
}

// 91, second part: the sentence — セイジ behind the coin changer's counter of スケルツォパレス,
// laughing for the first time in fifty years, the doctor laughing louder.
Canvas coin_changer_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1702);
    gradient(c, 0, H - 1, {rgb(48, 24, 72), rgb(96, 40, 96)}, 5);
    arcade_row(c, rng, 30, 110);
    for (int k = 0; k < 30; ++k)
        c.ellipse(rng.below(W), rng.below(30), 1.5, 1.5,
                  k % 2 ? rgb(248, 232, 120) : rgb(248, 120, 200));
    // The booth: セイジ behind its counter, the sign above.
    const double cx = 196, cy = 104, r = 26;
    c.rect(120, 40, 152, 30, rgb(248, 208, 64));
    c.frame(120, 40, 152, 30, rgb(160, 96, 32));
    label(c, src.fonts(), "両替", 196, 47, rgb(160, 40, 40), true, rgb(255, 248, 220));
    bust(c, cx, cy, r, rgb(120, 120, 132), rgb(216, 56, 56));
    painted_face(c, cx, cy, r, Eyes::Smiling, true);
    c.rect(100, 160, 192, H - 160, rgb(150, 96, 56));
    c.rect(100, 160, 192, 5, rgb(196, 140, 88));
    for (int x = 110; x < 292; x += 30) c.rect(x, 170, 1, H - 170, rgb(120, 76, 44));
    // Stacks of coins on the counter.
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 3 + k % 3; ++j) {
            const double x = 120 + k * 16 + (k > 2 ? 80 : 0), y = 158 - j * 3.0;
            c.ellipse(x, y, 6, 2.2, rgb(232, 184, 64));
            c.ellipse(x, y - 0.8, 5, 1.4, rgb(252, 224, 120));
        }
    label(c, src.fonts(), "ははは", 240, 80, rgb(255, 248, 200), false);
    // The doctor bent double with laughter, the four grinning.
    figure(c, look_named(src, "doctor"), 60, 186, 0, false, 2);
    label(c, src.fonts(), "ぶわっはっは", 20, 110, rgb(255, 248, 200), false);
    const auto party = party_members(src);
    const int xs[4] = {330, 356, 306, 380};
    for (std::size_t i = 0; i < 4; ++i)
        member(c, party, i, xs[i], 184 + static_cast<int>(i % 2) * 4, 0, true);
    return c;
}

// 91, third part: the land scrubbed clean by hand — people with buckets and brushes at the grey
// walls of the town, singing; the colour coming back under their brushes.
Canvas scrubbing_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1703);
    gradient(c, 0, 80, {rgb(150, 190, 230), rgb(220, 236, 244)}, 5);
    cloud(c, 300, 24, 50, rgb(255, 255, 255), rgb(210, 220, 236));
    // A street of houses: plaster, timber, red roofs, window boxes.
    const Colour walls[4] = {rgb(244, 220, 170), rgb(200, 228, 240), rgb(248, 200, 200),
                             rgb(220, 240, 200)};
    for (int k = 0; k < 5; ++k) {
        const int x = -10 + k * 84, top = 60 + (k % 2) * 10;
        c.rect(x, top, 80, 180 - top, walls[k % 4]);
        c.polygon({{x - 6.0, top + 0.0}, {x + 40.0, top - 34.0}, {x + 86.0, top + 0.0}},
                  rgb(200, 72, 56));
        for (int w = 0; w < 2; ++w) {
            c.rect(x + 14 + w * 34, top + 26, 18, 22, rgb(96, 140, 200));
            c.frame(x + 14 + w * 34, top + 26, 18, 22, rgb(120, 80, 48));
            c.rect(x + 12 + w * 34, top + 48, 22, 5, rgb(120, 80, 48));
            c.ellipse(x + 18 + w * 34, top + 46, 3, 2, rgb(240, 80, 96));
            c.ellipse(x + 28 + w * 34, top + 46, 3, 2, rgb(248, 208, 64));
        }
        c.rect(x + 30, 150, 20, 30, rgb(120, 80, 48));
    }
    gradient(c, 180, H - 1, {rgb(180, 170, 160), rgb(150, 140, 132)}, 4);
    // Still grey to the left of a scrubbed, ragged edge.
    greyed_where(c, 0, 0, W, 200, [](int x, int y) {
        return y > 20 && x < 150 + 18 * std::sin(y * 0.09) + 8 * std::sin(y * 0.31);
    });
    // Soap suds along the edge.
    for (int k = 0; k < 26; ++k) {
        const double y = 40 + rng.below(150),
                     x = 150 + 18 * std::sin(y * 0.09) + 8 * std::sin(y * 0.31);
        c.ellipse(x + rng.below(10) - 5, y, 3 + rng.below(4), 3 + rng.below(3), rgb(248, 252, 255));
    }
    // The townsfolk at work, and buckets.
    const char* folk[5] = {"villager", "woman", "worker", "old_woman", "child"};
    const int xs[5] = {118, 170, 220, 270, 320}, bs[5] = {184, 190, 182, 188, 192};
    for (int k = 0; k < 5; ++k) {
        person(c, src, folk[k], xs[k], bs[k], 1, k > 1);
        const int bx = xs[k] + (k > 1 ? 14 : -16);
        c.polygon({{bx - 6.0, bs[k] - 10.0},
                   {bx + 6.0, bs[k] - 10.0},
                   {bx + 5.0, bs[k] + 0.0},
                   {bx - 5.0, bs[k] + 0.0}},
                  rgb(120, 150, 190));
        c.ellipse(bx, bs[k] - 10, 6, 2, rgb(220, 240, 255));
    }
    // Their song rising in notes.
    const Colour ink[4] = {rgb(240, 80, 120), rgb(64, 128, 240), rgb(248, 176, 32),
                           rgb(64, 176, 96)};
    for (int k = 0; k < 10; ++k)
        note(c, 110 + k * 24 + rng.below(10), 120 - (k % 3) * 16 - rng.below(20), 1.2, ink[k % 4]);
    return c;
}

// 91, fourth part: the concert in モルデンテタウン — リトルネロ back on stage, and ポルカ singing
// beside him.
Canvas duet_stage_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1704);
    gradient(c, 0, H - 1, {rgb(16, 16, 40), rgb(40, 24, 64)}, 5);
    stars(c, rng, 50, 90, rgb(240, 236, 255));
    // The stage, its curtain and its banner.
    c.rect(20, 40, 360, 8, rgb(160, 32, 48));
    for (int x = 20; x < 380; x += 12)
        c.polygon({{x + 0.0, 48.0}, {x + 12.0, 48.0}, {x + 6.0, 56.0}}, rgb(200, 48, 64));
    c.rect(40, 56, 320, 28, rgb(248, 236, 200));
    c.frame(40, 56, 320, 28, rgb(200, 160, 64));
    label(c, src.fonts(), "リトルネロ　復活公演", 200, 62, rgb(160, 32, 72), true,
          rgb(255, 248, 230));
    c.rect(20, 170, 360, 12, rgb(150, 100, 60));
    c.rect(20, 170, 360, 3, rgb(200, 150, 96));
    light_shafts(c, 60, 0, {{0.42, 0.08}}, rgb(255, 248, 200), 0.45, 172);
    light_shafts(c, 340, 0, {{-0.42, 0.08}}, rgb(255, 248, 200), 0.45, 172);
    // The two singers, side by side.
    figure(c, ritornello_look(), 170, 170, 2, false, 2);
    const auto party = party_members(src);
    member(c, party, 1, 230, 170, 2, true, 2);
    for (int k = 0; k < 8; ++k)
        note(c, 140 + k * 16 + rng.below(6), 96 - (k % 3) * 8, 1.3,
             k % 2 ? rgb(255, 220, 240) : rgb(220, 236, 255));
    // The crowd: heads and waving penlights.
    for (int row = 0; row < 3; ++row)
        for (int x = -6 + row * 9; x < W; x += 18) {
            const double y = 196 + row * 18 + rng.below(4);
            c.ellipse(x, y, 8, 9, kit::scale(rgb(40, 32, 64), 1.0 + row * 0.2));
            if (rng.below(3) == 0) {
                const Colour pl = kit::mix(rgb(248, 96, 176), rgb(96, 200, 248), rng.unit());
                c.thick_line(x + 6, y - 6, x + 10 + rng.below(6), y - 24, 2.5, pl);
                glow(c, x + 12, y - 24, 6, pl, 0.5);
            }
        }
    return c;
}

// The snowy cottage inside: log walls, the window on the falling snow, the stove and カナデ's
// piano; night, and the lamp lit.
void cottage_inside(Canvas& c, kit::Rng& rng) {
    const kit::Ramp logs = kit::ramp(rgb(150, 100, 60));
    for (int y = 0; y < 200; y += 14) {
        c.rect(0, y, W, 14, logs[2]);
        c.rect(0, y, W, 3, logs[3]);
        c.rect(0, y + 12, W, 2, logs[0]);
    }
    gradient(c, 200, H - 1, {rgb(120, 80, 50), rgb(96, 64, 40)}, 4);
    for (int x = 0; x < W; x += 40) c.rect(x, 200, 2, H - 200, rgb(80, 52, 32));
    // The window: night, snow.
    c.rect(150, 30, 100, 80, rgb(96, 64, 40));
    c.rect(156, 36, 88, 68, rgb(28, 40, 80));
    for (int i = 0; i < 60; ++i)
        c.ellipse(156 + rng.below(88), 36 + rng.below(68), 1.2, 1.2, rgb(240, 244, 255));
    c.rect(156, 92, 88, 12, rgb(236, 240, 250));
    c.rect(198, 36, 4, 68, rgb(96, 64, 40));
    c.rect(156, 68, 88, 4, rgb(96, 64, 40));
}

void stove(Canvas& c, double x, double base) {
    const kit::Ramp iron = kit::ramp(rgb(70, 66, 72));
    c.rect(static_cast<int>(x - 3), 0, 6, static_cast<int>(base - 60), iron[1]);
    c.shaded_ellipse(x, base - 36, 22, 28, iron);
    c.rect(static_cast<int>(x - 10), static_cast<int>(base - 38), 20, 14, rgb(248, 140, 48));
    c.rect(static_cast<int>(x - 8), static_cast<int>(base - 36), 16, 10, rgb(255, 216, 96));
    glow(c, x, base - 24, 60, rgb(255, 180, 96), 0.45);
    c.thick_line(x - 14, base - 6, x - 18, base, 3, iron[0]);
    c.thick_line(x + 14, base - 6, x + 18, base, 3, iron[0]);
}

void upright_piano(Canvas& c, double x, double base) {
    const kit::Ramp wood = kit::ramp(rgb(80, 44, 32));
    c.rect(static_cast<int>(x), static_cast<int>(base - 90), 120, 90, wood[1]);
    c.rect(static_cast<int>(x), static_cast<int>(base - 90), 120, 6, wood[3]);
    c.rect(static_cast<int>(x + 6), static_cast<int>(base - 78), 108, 34, wood[2]);
    c.rect(static_cast<int>(x - 4), static_cast<int>(base - 48), 128, 12, wood[2]);
    c.rect(static_cast<int>(x), static_cast<int>(base - 44), 120, 7, rgb(248, 246, 236));
    for (int k = 0; k < 17; ++k)
        if (k % 7 != 2 && k % 7 != 6)
            c.rect(static_cast<int>(x + 4 + k * 7), static_cast<int>(base - 44), 3, 4,
                   rgb(24, 20, 24));
    // A candle on top, and her picture of the cabin.
    c.rect(static_cast<int>(x + 96), static_cast<int>(base - 106), 5, 16, rgb(248, 240, 220));
    c.ellipse(x + 98.5, base - 110, 2, 4, rgb(255, 220, 96));
    glow(c, x + 98, base - 108, 24, rgb(255, 230, 160), 0.5);
    c.rect(static_cast<int>(x + 20), static_cast<int>(base - 124), 40, 32, rgb(200, 152, 64));
    c.rect(static_cast<int>(x + 24), static_cast<int>(base - 120), 32, 24, rgb(200, 220, 240));
    c.polygon({{x + 30, base - 100}, {x + 40, base - 110}, {x + 50, base - 100}}, rgb(150, 90, 60));
    c.rect(static_cast<int>(x + 38), static_cast<int>(base - 104), 4, 4, rgb(255, 200, 96));
}

// 91, fifth part: winter — the doctor alone at カナデ's piano in the snowy cottage.
Canvas cottage_piano_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1705);
    cottage_inside(c, rng);
    stove(c, 330, 200);
    upright_piano(c, 40, 200);
    // The doctor on the stool, his back to us a little, hands in his lap.
    c.rect(130, 178, 34, 6, rgb(96, 52, 36));
    c.rect(134, 184, 4, 16, rgb(70, 40, 28));
    c.rect(156, 184, 4, 16, rgb(70, 40, 28));
    figure(c, look_named(src, "doctor"), 148, 184, 0, true, 2);
    vignette(c, rgb(20, 16, 40), 0.6, 200.0, 120.0, 240, 170, 0.45);
    return c;
}

// 91, last part: a knock; at the open door in the snow, a man with a painted moustache, round
// glasses and a pig's nose, sheet music under his arm.
Canvas knock_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1706);
    // The door open on the night: snow falling, the drifts blue under the moon.
    Canvas night(118, 180);
    {
        kit::Rng r2(0x17061);
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 118; ++x)
                night.plot(x, y, kit::mix(rgb(16, 24, 60), rgb(60, 80, 130), y / 180.0));
        for (int y = 130; y < 180; ++y)
            for (int x = 0; x < 118; ++x)
                if (y > 140 + 8 * std::sin(x * 0.08)) night.plot(x, y, rgb(200, 214, 240));
        pine(night, 20, 140, 50, rgb(40, 64, 80), rgb(60, 44, 32));
        pine(night, 100, 146, 40, rgb(40, 64, 80), rgb(60, 44, 32));
        for (int i = 0; i < 70; ++i)
            night.ellipse(r2.below(118), r2.below(180), 1.3, 1.3, rgb(240, 244, 255));
    }
    cottage_inside(c, rng);
    stove(c, 338, 200);
    c.paste(night, 66, 26);
    const kit::Ramp door = kit::ramp(rgb(130, 84, 50));
    c.frame(62, 22, 124, 186, door[0]);
    c.rect(60, 20, 6, 190, door[2]);
    c.rect(184, 20, 6, 190, door[2]);
    c.rect(60, 20, 130, 6, door[3]);
    // The door itself swung in against the wall.
    c.polygon({{190, 26}, {228, 34}, {228, 204}, {190, 210}}, door[2]);
    c.ellipse(220, 120, 3, 3, rgb(220, 190, 96));
    // セイジ on the step: snow on his shoulders and his hair, the music under his arm.
    const double cx = 122, cy = 96, r = 24;
    bust(c, cx, cy, r, rgb(100, 100, 112), rgb(150, 150, 160));
    painted_face(c, cx, cy, r, Eyes::Open, false);
    c.ellipse(cx - 2, cy - r * 0.95, r * 0.5, r * 0.16, rgb(244, 248, 255));  // snow on his head
    for (int k = 0; k < 7; ++k)
        c.ellipse(cx - r * 1.8 + k * r * 0.6, cy + r * 1.45 - std::abs(k - 3) * 2, 5, 2.5,
                  rgb(244, 248, 255));
    c.rect(static_cast<int>(cx + r * 0.9), static_cast<int>(cy + r * 1.5), 26, 32,
           rgb(250, 248, 236));
    for (int k = 0; k < 4; ++k)
        c.rect(static_cast<int>(cx + r * 0.9) + 3, static_cast<int>(cy + r * 1.5) + 6 + k * 6, 20,
               1, rgb(60, 60, 80));
    // The doctor holding the door, lamp-lit from inside.
    figure(c, look_named(src, "doctor"), 270, 192, 0, true, 2);
    glow(c, 270, 150, 70, rgb(255, 200, 120), 0.3);
    return c;
}

// ---- The repainting ending -------------------------------------------------------------------

// The colours of カナデ's six pictures, as the palette offers them.
std::vector<Colour> six_colours() {
    return {rgb(248, 200, 80),  rgb(224, 56, 40),  rgb(120, 200, 120),
            rgb(252, 252, 252), rgb(248, 150, 56), rgb(250, 236, 170)};
}

// A four-pointed sparkle.
void sparkle(Canvas& c, int x, int y, int r, Colour col) {
    for (int t = -r; t <= r; ++t) {
        c.plot(x + t, y, col);
        c.plot(x, y + t, col);
    }
    c.plot(x - 1, y - 1, col);
    c.plot(x + 1, y + 1, col);
    c.plot(x - 1, y + 1, col);
    c.plot(x + 1, y - 1, col);
}

// 92, first part: the four swing the brush together; blue sweeps over the grey sky of the canvas,
// a white cloud, and ボンゴ's lopsided sun.
Canvas first_stroke_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1801);
    gradient(c, 0, 200, {rgb(72, 56, 104), rgb(150, 110, 150), rgb(236, 176, 140)}, 6);
    const int cx0 = 30, cy0 = 10, cx1 = 370, cy1 = 140;
    painted_land(c, rng, cx0, cy0, cx1, cy1);
    greyed_where(c, cx0, cy0, cx1, cy1, [](int, int) { return true; });
    // The new sky: a broad stroke of blue with a ragged end where the brush lifted.
    for (int y = cy0; y < cy0 + 50; ++y) {
        const double end = 280 + 16 * std::sin(y * 0.7) + 10 * std::sin(y * 0.23);
        for (int x = cx0; x < end; ++x)
            c.plot(x, y, kit::mix(rgb(64, 140, 236), rgb(150, 204, 248), (y - cy0) / 50.0));
    }
    cloud(c, 110, 30, 40, rgb(255, 255, 255), rgb(214, 228, 244));
    // The sun, round-ish: ボンゴ's work.
    std::vector<kit::Point> sun;
    for (int k = 0; k < 24; ++k) {
        const double a = 2 * kPi * k / 24, rr = 16 + 3 * std::sin(a * 3) + (k == 5 ? 4 : 0);
        sun.push_back({226 + std::cos(a) * rr * 1.1, 32 + std::sin(a) * rr * 0.9});
    }
    glow(c, 226, 32, 40, rgb(255, 236, 160), 0.5);
    c.polygon(sun, rgb(252, 208, 64));
    c.ellipse(222, 28, 8, 6, rgb(255, 236, 140));
    c.frame(cx0 - 2, cy0 - 2, cx1 - cx0 + 4, cy1 - cy0 + 4, rgb(168, 120, 80));
    stone_wall(c, rng, 0, 150, W, 172, kTowerStone);
    gradient(c, 172, H - 1, {rgb(120, 110, 132), rgb(80, 72, 96)}, 4);
    // The great brush, swung up by the four, its tip wet with blue.
    brush(c, 196, 164, 290, 58, 7, rgb(64, 140, 236));
    glow(c, 292, 56, 20, rgb(200, 232, 255), 0.6);
    const auto party = party_members(src);
    const int xs[4] = {186, 226, 150, 262};
    for (std::size_t i = 0; i < 4; ++i) member(c, party, i, xs[i], 190, 2, false, 2);
    // The six colours floating over the palette, waiting their turn.
    const auto six = six_colours();
    for (std::size_t i = 0; i < six.size(); ++i) {
        const double x = 40 + i * 18.0, y = 140 - (i % 2) * 8.0;
        glow(c, x, y, 10, six[i], 0.6);
        c.shaded_ellipse(x, y, 5, 5, kit::ramp(six[i]));
    }
    return c;
}

// 92, second part: the colour comes back over the land — the sea, the elves' forest, the
// company's chimneys smoking rainbows, the castle's flag, and the little house in the forest; the
// grey still going at the right under a wave of sparkles.
Canvas land_repainted_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1802);
    gradient(c, 0, 110, {rgb(72, 148, 236), rgb(170, 214, 248), rgb(236, 244, 250)}, 6);
    cloud(c, 70, 30, 46, rgb(255, 255, 255), rgb(210, 224, 240));
    cloud(c, 250, 20, 36, rgb(255, 255, 255), rgb(210, 224, 240));
    // Far hills, the castle on one.
    ridge(c, 100, 14, 0.03, 1.2, rgb(120, 176, 140), false);
    // The sea on the left, glittering, a mast with a flag.
    c.rect(0, 96, 140, 60, rgb(40, 110, 200));
    for (int i = 0; i < 50; ++i)
        c.rect(rng.below(140), 98 + rng.below(56), 4, 1, rgb(200, 232, 255));
    c.rect(60, 70, 3, 36, rgb(110, 76, 48));
    c.polygon({{63, 72}, {80, 78}, {63, 84}}, rgb(240, 80, 96));
    c.rect(290, 56, 36, 40, rgb(236, 232, 220));
    for (const int tx : {286, 322}) {
        c.rect(tx, 44, 12, 52, rgb(236, 232, 220));
        c.polygon({{tx - 2.0, 44.0}, {tx + 6.0, 30.0}, {tx + 14.0, 44.0}}, rgb(64, 96, 200));
    }
    c.rect(307, 26, 2, 30, rgb(96, 80, 64));
    c.polygon({{309, 26}, {326, 30}, {309, 36}}, rgb(220, 48, 64));
    // The company's works in the middle: chimneys smoking in rainbow colours.
    c.rect(170, 80, 70, 40, rgb(220, 200, 170));
    c.polygon({{166, 80}, {205, 64}, {244, 80}}, rgb(160, 80, 60));
    const Colour bands[7] = {rgb(232, 64, 64), rgb(248, 150, 48), rgb(248, 224, 64),
                             rgb(96, 200, 96), rgb(64, 160, 240), rgb(96, 96, 220),
                             rgb(176, 96, 220)};
    for (int k = 0; k < 2; ++k) {
        const int chx = 184 + k * 36;
        c.rect(chx, 40, 10, 40, rgb(170, 90, 70));
        for (int j = 0; j < 7; ++j)
            c.ellipse(chx + 5 + j * 4 + k * 2, 34 - j * 4, 7 + j, 5 + j * 0.6, bands[j]);
    }
    // The elves' forest, green again.
    gradient(c, 118, H - 1, {rgb(120, 190, 90), rgb(80, 150, 70)}, 4);
    for (int i = 0; i < 10; ++i)
        round_tree(c, 12 + i * 40 + rng.below(12), 168 + rng.below(8), 16 + rng.below(6),
                   rgb(56, 140, 72), rgb(96, 66, 44));
    // The little house in the forest, its wall wood-coloured again.
    c.rect(130, 140, 80, 50, rgb(196, 140, 88));
    for (int y = 146; y < 190; y += 8) c.rect(130, y, 80, 1, rgb(150, 100, 60));
    c.polygon({{122, 140}, {170, 108}, {218, 140}}, rgb(176, 64, 48));
    c.rect(162, 160, 16, 30, rgb(110, 70, 40));
    c.rect(140, 152, 14, 12, rgb(150, 200, 240));
    c.rect(186, 152, 14, 12, rgb(150, 200, 240));
    c.ellipse(146, 150, 4, 3, rgb(170, 110, 60));  // the squirrel, back on the sill
    // The grey still over the right, a wave of sparkles eating into it.
    auto edge = [](int y) { return 268 + 0.3 * y + 12 * std::sin(y * 0.15); };
    greyed_where(c, 0, 0, W, H, [&](int x, int y) { return x > edge(y); });
    for (int k = 0; k < 40; ++k) {
        const int y = rng.below(H);
        sparkle(c, static_cast<int>(edge(y)) + rng.below(12) - 6, y, 2 + rng.below(3),
                k % 3 ? rgb(255, 255, 255) : rgb(255, 236, 140));
    }
    return c;
}

// One of the three students of カナデ's seventh painting, sketched flat: a boy in a dark school
// coat, or the girl in a sailor blouse and skirt, arms up laughing.
void student(Canvas& s, double x, double base, double h, bool girl, Colour hair) {
    const Colour skin = rgb(244, 210, 180);
    if (girl) {
        s.polygon({{x - h * 0.1, base - h * 0.45},
                   {x + h * 0.1, base - h * 0.45},
                   {x + h * 0.2, base - h * 0.2},
                   {x - h * 0.2, base - h * 0.2}},
                  rgb(40, 56, 110));
        s.thick_line(x - h * 0.05, base - h * 0.2, x - h * 0.06, base, h * 0.05, skin);
        s.thick_line(x + h * 0.05, base - h * 0.2, x + h * 0.06, base, h * 0.05, skin);
        s.polygon({{x - h * 0.12, base - h * 0.72},
                   {x + h * 0.12, base - h * 0.72},
                   {x + h * 0.11, base - h * 0.45},
                   {x - h * 0.11, base - h * 0.45}},
                  rgb(250, 250, 246));
        s.polygon({{x - h * 0.12, base - h * 0.72},
                   {x, base - h * 0.6},
                   {x + h * 0.12, base - h * 0.72},
                   {x, base - h * 0.68}},
                  rgb(40, 56, 110));
        s.thick_line(x - h * 0.1, base - h * 0.68, x - h * 0.26, base - h * 0.92, h * 0.05,
                     skin);  // arms up
        s.thick_line(x + h * 0.1, base - h * 0.68, x + h * 0.26, base - h * 0.92, h * 0.05, skin);
        s.ellipse(x, base - h * 0.84, h * 0.1, h * 0.11, skin);
        s.ellipse(x - h * 0.02, base - h * 0.9, h * 0.11, h * 0.07, hair);
        s.polygon({{x - h * 0.1, base - h * 0.9},
                   {x - h * 0.2, base - h * 0.6},
                   {x - h * 0.08, base - h * 0.68}},
                  hair);
        s.polygon({{x + h * 0.08, base - h * 0.9},
                   {x + h * 0.18, base - h * 0.6},
                   {x + h * 0.06, base - h * 0.68}},
                  hair);
        s.ellipse(x, base - h * 0.8, h * 0.04, h * 0.025, rgb(200, 80, 90));  // laughing
    } else {
        dancer(s, x, base, h, rgb(36, 40, 64), skin, hair, false, 0);
        s.ellipse(x, base - h * 0.82, h * 0.085, h * 0.08, skin);  // the face under the cap of hair
        s.ellipse(x - h * 0.03, base - h * 0.84, h * 0.012, h * 0.012, rgb(40, 32, 32));
        s.ellipse(x + h * 0.03, base - h * 0.84, h * 0.012, h * 0.012, rgb(40, 32, 32));
        s.ellipse(x, base - h * 0.79, h * 0.035, h * 0.02, rgb(200, 80, 90));
    }
}

// 92, third part: the seventh painting — three students on a beach, laughing: the boy with his
// invention, カナデ in the middle, the boy with the grey drawing board; and her words in the
// corner.
Canvas seventh_painting(const Sources& src) {
    Canvas s(kSketchW, kSketchH);
    wash(s, 0, 70, {rgb(120, 180, 240), rgb(200, 228, 248), rgb(255, 240, 210)});
    bloom(s, 190, 30, 50, rgb(255, 250, 230), 0.7);
    wash(s, 70, 96, {rgb(72, 150, 210), rgb(110, 190, 220)});
    for (int x = 0; x < kSketchW; x += 9)
        s.thick_line(x, 74 + (x % 5), x + 5, 74 + (x % 5), 1, rgb(236, 248, 255));
    for (int y = 96; y < kSketchH; ++y)
        for (int x = 0; x < kSketchW; ++x)
            s.plot(x, y, kit::mix(rgb(248, 232, 190), rgb(236, 212, 160), (y - 96) / 60.0));
    for (int x = 0; x < kSketchW; ++x)
        s.plot(x, 96 + static_cast<int>(2 * std::sin(x * 0.1)), rgb(250, 252, 255));
    // The gull, the sun's glitter.
    s.thick_line(150, 24, 156, 20, 1, rgb(60, 60, 80));
    s.thick_line(156, 20, 162, 24, 1, rgb(60, 60, 80));
    // The three, a little left of the middle, leaving the corner free for her words.
    const double base = 132, h = 76;
    student(s, 46, base, h, false, rgb(40, 32, 32));
    // His invention: a little box with a propeller, held up high.
    s.rect(52, 50, 16, 10, rgb(200, 64, 56));
    s.thick_line(60, 50, 60, 44, 1, rgb(120, 120, 130));
    s.ellipse(60, 44, 9, 2, rgb(220, 220, 230));
    s.thick_line(52, 70, 56, 58, 3.5, rgb(244, 210, 180));
    student(s, 86, base + 2, h * 0.96, true, rgb(56, 36, 28));
    student(s, 126, base, h * 1.02, false, rgb(110, 110, 120));
    // The grey drawing board under his arm.
    s.polygon({{132, 82}, {152, 78}, {154, 104}, {134, 108}}, rgb(150, 150, 156));
    s.polygon({{132, 82}, {152, 78}, {153, 80}, {133, 84}}, rgb(190, 190, 196));
    // Footprints in the sand behind them.
    for (int k = 0; k < 6; ++k)
        s.ellipse(10 + k * 14, 110 + (k % 2) * 4, 2.5, 1.2, rgb(220, 196, 150));
    return painting(src, s, rgb(60, 44, 84), rgb(72, 40, 32), 0x1803,
                    {"セイジくんへ", "あなたの灰色、", "わたしは好きだったよ"});
}

// The tower far off at sunset, rising over the land.
void tower_far(Canvas& c, double x, double base, double h) {
    const kit::Ramp st = kit::ramp(rgb(150, 130, 160));
    c.polygon({{x - h * 0.09, base},
               {x - h * 0.06, base - h * 0.85},
               {x + h * 0.06, base - h * 0.85},
               {x + h * 0.09, base}},
              st[2]);
    c.polygon({{x - h * 0.09, base},
               {x - h * 0.06, base - h * 0.85},
               {x - h * 0.02, base - h * 0.85},
               {x - h * 0.03, base}},
              st[3]);
    for (int k = 1; k < 6; ++k)
        c.rect(static_cast<int>(x - h * 0.08), static_cast<int>(base - h * 0.15 * k),
               static_cast<int>(h * 0.16), 2, st[1]);
    c.rect(static_cast<int>(x - h * 0.09), static_cast<int>(base - h), static_cast<int>(h * 0.18),
           static_cast<int>(h * 0.15), st[1]);
    c.polygon({{x - h * 0.11, base - h}, {x, base - h * 1.12}, {x + h * 0.11, base - h}},
              rgb(96, 72, 120));
}

// 92, fourth part: the tower bell rings at last; the stolen songs fly home as shining notes over
// the coloured land, and the land cheers.
Canvas bell_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1804);
    gradient(c, 0, 170, {rgb(72, 120, 220), rgb(170, 190, 240), rgb(252, 200, 150)}, 7);
    ridge(c, 150, 12, 0.02, 0.3, rgb(140, 170, 200), false);
    ridge(c, 170, 10, 0.035, 1.7, rgb(96, 160, 100), false);
    gradient(c, 190, H - 1, {rgb(110, 180, 90), rgb(80, 150, 70)}, 4);
    // Villages with red roofs on the hills.
    for (int k = 0; k < 8; ++k) {
        const int hx = 20 + k * 48 + rng.below(10), hy = 176 + rng.below(10);
        c.rect(hx, hy, 10, 7, rgb(244, 236, 220));
        c.polygon({{hx - 2.0, hy + 0.0}, {hx + 5.0, hy - 6.0}, {hx + 12.0, hy + 0.0}},
                  rgb(216, 72, 56));
    }
    tower_far(c, 190, 178, 150);
    // The bell in its chamber, and the rings of its sound.
    c.ellipse(190, 44, 7, 8, rgb(248, 208, 96));
    c.rect(183, 48, 14, 3, rgb(248, 208, 96));
    for (int k = 1; k <= 4; ++k)
        ring(c, 190, 44, 16 * k, 12 * k, 1.5,
             kit::mix(rgb(255, 248, 220), rgb(170, 190, 240), k / 5.0));
    // The notes flying out on arcs to every side.
    const Colour ink[5] = {rgb(255, 236, 120), rgb(255, 160, 200), rgb(160, 240, 255),
                           rgb(200, 255, 170), rgb(255, 255, 255)};
    for (int k = 0; k < 26; ++k) {
        const double side = k % 2 ? 1 : -1, t = 0.15 + 0.85 * ((k * 7) % 26) / 26.0;
        const double x = 190 + side * t * 180,
                     y = 40 - 30 * std::sin(t * kPi) + t * t * 100 + rng.below(12);
        glow(c, x, y, 8, ink[k % 5], 0.4);
        note(c, x, y, 1.1, ink[k % 5]);
    }
    // Confetti of the cheering.
    for (int i = 0; i < 60; ++i) c.rect(rng.below(W), 80 + rng.below(150), 2, 1, ink[i % 5]);
    return c;
}

// A wreath of flowers round an arch over the couple.
void flower_arch(Canvas& c, double x, double base, double w, double h) {
    const double top = base - h * 0.62;  // where the posts end and the round top begins
    c.rect(static_cast<int>(x - w / 2 - 2), static_cast<int>(top), 4, static_cast<int>(base - top),
           rgb(120, 90, 56));
    c.rect(static_cast<int>(x + w / 2 - 2), static_cast<int>(top), 4, static_cast<int>(base - top),
           rgb(120, 90, 56));
    for (int k = 0; k <= 40; ++k) {
        const double a = kPi * k / 40;
        const double px = x - std::cos(a) * w / 2, py = top - std::sin(a) * h * 0.38;
        c.shaded_ellipse(px, py, 5, 5, kit::ramp(rgb(72, 150, 72)));
        if (k % 3 == 0)
            c.ellipse(px, py - 2, 3, 3, k % 2 ? rgb(255, 200, 220) : rgb(255, 255, 255));
    }
    for (int k = 0; k < 8; ++k)
        for (const int side : {-1, 1})
            c.ellipse(x + side * w / 2, top + k * (base - top) / 8, 3, 3,
                      k % 2 ? rgb(255, 200, 220) : rgb(72, 150, 72));
}

// The elves' forest in its summer green, for the wedding.
void wedding_glade(Canvas& c, kit::Rng& rng, Colour sky_top, Colour sky_low) {
    gradient(c, 0, 120, {sky_top, sky_low}, 5);
    treeline(c, rng, 110, 60, 24, rgb(56, 120, 72));
    for (int i = 0; i < 6; ++i)
        round_tree(c, 16 + i * 76, 128, 34, rgb(64, 140, 80), rgb(100, 70, 44));
    gradient(c, 126, H - 1, {rgb(130, 196, 96), rgb(96, 170, 80)}, 4);
    for (int i = 0; i < 300; ++i) {
        const int x = rng.below(W), y = 128 + rng.below(H - 128);
        c.plot(x, y, i % 5 ? rgb(110, 180, 90) : rgb(255, 240, 120));
    }
}

// 92, fifth part: the wedding — ボンゴ and ミヨ under the arch, 花嫁のワルツ behind them, ゲンブ
// crying louder than the band, ゲンパチ in the front row.
Canvas wedding_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1805);
    wedding_glade(c, rng, rgb(120, 180, 240), rgb(220, 240, 240));
    // 花嫁のワルツ on its easel behind the couple: the white gown turning in gold light.
    c.thick_line(196, 130, 188, 60, 3, rgb(120, 84, 52));
    c.thick_line(210, 130, 218, 60, 3, rgb(120, 84, 52));
    c.rect(172, 40, 62, 46, rgb(200, 152, 64));
    c.rect(176, 44, 54, 38, rgb(80, 60, 120));
    glow(c, 203, 60, 22, rgb(255, 230, 160), 0.6);
    c.polygon({{198, 54}, {204, 54}, {216, 80}, {188, 80}}, rgb(252, 252, 252));
    c.polygon({{198, 54}, {201, 54}, {196, 80}, {188, 80}}, rgb(224, 228, 240));
    c.ellipse(201, 51, 3, 3, rgb(240, 200, 170));
    c.ellipse(214, 62, 3, 9, rgb(40, 40, 56));  // her partner in a dark coat
    c.ellipse(214, 52, 3, 3, rgb(240, 200, 170));
    flower_arch(c, 203, 168, 110, 110);
    // The couple.
    const auto party = party_members(src);
    member(c, party, 2, 186, 170, 0, false, 2);
    // ミヨ's veil falling behind her, then ミヨ.
    c.polygon({{222, 110}, {236, 116}, {244, 164}, {226, 166}}, rgb(236, 240, 248));
    figure(c, miyo_look(true), 220, 170, 0, true, 2);
    c.ellipse(222, 110, 10, 4, rgb(248, 250, 255));
    // ゲンブ weeping rivers at the left.
    figure(c, genbu_look(), 70, 178, 0, false, 2);
    // Two fountains of tears arcing from his eyes.
    for (const int side : {-1, 1})
        for (int k = 0; k < 9; ++k) {
            const double t = k / 8.0;
            c.ellipse(74 + side * (4 + t * 22), 128 - 10 * std::sin(t * kPi) + t * 18, 1.6, 1.6,
                      rgb(120, 200, 250));
        }
    label(c, src.fonts(), "うおおおん", 30, 86, rgb(255, 255, 255), false);
    // ゲンパチ in the front row at the right, the guests and elves behind.
    person(c, src, "elf", 300, 160, 0, true);
    person(c, src, "elf", 330, 156, 2, true);
    person(c, src, "woman", 278, 166, 0, true);
    c.rect(300, 176, 40, 6, rgb(150, 100, 60));
    person(c, src, "old_man", 318, 182, 0, true);
    for (int i = 0; i < 40; ++i)
        c.ellipse(rng.below(W), rng.below(200), 1.5, 1,
                  i % 2 ? rgb(255, 210, 226) : rgb(255, 255, 255));
    return c;
}

// An easel with a canvas on it, seen from the side it is painted on.
void easel(Canvas& c, double x, double base, double w, double h) {
    c.thick_line(x - w * 0.4, base, x, base - h * 1.2, 2.5, rgb(130, 90, 56));
    c.thick_line(x + w * 0.4, base, x, base - h * 1.2, 2.5, rgb(130, 90, 56));
    c.rect(static_cast<int>(x - w / 2), static_cast<int>(base - h * 1.1), static_cast<int>(w),
           static_cast<int>(h * 0.75), rgb(250, 246, 236));
    c.rect(static_cast<int>(x - w / 2), static_cast<int>(base - h * 0.36), static_cast<int>(w), 3,
           rgb(130, 90, 56));
}

// 92, sixth part: the party of the wedding — カデンツァ conducting the elves, ポルカ and
// リトルネロ singing, the hero patting pockets for the rings; and in front, the two old men at one
// easel, painting the wedding together.
Canvas two_painters_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1806);
    wedding_glade(c, rng, rgb(120, 180, 240), rgb(220, 240, 240));
    const auto party = party_members(src);
    // The band at the back: カデンツァ's baton up, elves with their instruments.
    member(c, party, 3, 40, 124, 2, false);
    for (int k = 0; k < 3; ++k)
        person(c, src, "elf", 74 + k * 20, 120 + (k % 2) * 4, k % 2 ? 2 : 0, true);
    for (int k = 0; k < 6; ++k) note(c, 50 + k * 18, 74 - (k % 2) * 10, 1.0, rgb(255, 255, 255));
    // ポルカ and リトルネロ in a duet, ポルカ louder.
    figure(c, ritornello_look(), 186, 124, 2, false);
    member(c, party, 1, 212, 124, 2, true);
    label(c, src.fonts(), "ラララ♪", 176, 76, rgb(255, 240, 250), false);
    // The hero, the rings forgotten.
    member(c, party, 0, 320, 126, 0, false);
    label(c, src.fonts(), "……あれ？", 290, 86, rgb(255, 255, 255), false);
    // The two old men at one easel, half the picture each, brushes in hand.
    easel(c, 200, 192, 60, 56);
    c.rect(170, 130, 30, 42, rgb(150, 200, 240));
    c.rect(200, 130, 30, 42, rgb(200, 230, 250));
    c.rect(170, 158, 60, 14, rgb(120, 190, 96));
    c.ellipse(192, 150, 5, 9, rgb(170, 180, 196));
    c.ellipse(208, 150, 5, 9, rgb(252, 252, 252));
    figure(c, seiji_look(true), 136, 194, 0, false, 2);
    brush(c, 150, 160, 172, 146, 2.5, rgb(64, 140, 236));
    figure(c, look_named(src, "doctor"), 264, 194, 0, true, 2);
    brush(c, 250, 160, 228, 146, 2.5, rgb(200, 204, 216));
    return c;
}

// Everyone of the story in a row in front of the wedding picture at sunset.
struct Guest {
    const char* look;  // a look of the people sheet, or "" for one drawn here
    int kind;  // 0 people sheet, 1 party member, 2 ミヨ, 3 ゲンブ, 4 リトルネロ, 5 セイジ
};

void line_up(Canvas& c, const Sources& src, const std::vector<Guest>& row, int x0, int step,
             int base, int k) {
    const auto party = party_members(src);
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int x = x0 + static_cast<int>(i) * step;
        const bool flip = x > 200;
        const Guest& g = row[i];
        switch (g.kind) {
            case 0:
                figure(c, look_named(src, g.look), x, base, 0, flip, k);
                break;
            case 1:
                member(c, party, static_cast<std::size_t>(g.look[0] - '0'), x, base, 0, flip, k);
                break;
            case 2:
                figure(c, miyo_look(true), x, base, 0, flip, k);
                break;
            case 3:
                figure(c, genbu_look(), x, base, 0, flip, k);
                break;
            case 4:
                figure(c, ritornello_look(), x, base, 0, flip, k);
                break;
            default:
                figure(c, seiji_look(true), x, base, 0, flip, k);
                break;
        }
    }
}

// 92, seventh part: sunset; everyone gathers before the picture the two old men finished.
Canvas gathering_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1807);
    wedding_glade(c, rng, rgb(236, 140, 96), rgb(252, 220, 150));
    tint_all(c, rgb(255, 200, 120), 0.25);
    glow(c, 200, 100, 160, rgb(255, 230, 170), 0.35);
    // The finished picture on a big easel: the couple under the arch, painted.
    c.thick_line(160, 150, 180, 40, 4, rgb(120, 84, 52));
    c.thick_line(240, 150, 220, 40, 4, rgb(120, 84, 52));
    c.rect(150, 30, 100, 70, rgb(200, 152, 64));
    c.rect(156, 36, 88, 58, rgb(170, 220, 240));
    c.rect(156, 76, 88, 18, rgb(120, 190, 96));
    ring(c, 200, 62, 22, 20, 5, rgb(72, 150, 72));
    for (int k = 0; k < 10; ++k)
        c.ellipse(200 + std::cos(kPi * (1 + k / 9.0)) * 22, 62 + std::sin(kPi * (1 + k / 9.0)) * 20,
                  2, 2, rgb(255, 200, 220));
    c.ellipse(190, 72, 6, 12, rgb(170, 180, 196));
    c.ellipse(210, 72, 6, 12, rgb(252, 252, 252));
    // Everyone lining up, ポルカ pulling the hero in from the edge.
    line_up(
        c, src,
        {{"king", 0}, {"elf", 0}, {"", 3}, {"2", 1}, {"", 2}, {"old_man", 0}, {"", 4}, {"elf", 0}},
        60, 40, 160, 1);
    line_up(c, src, {{"3", 1}, {"doctor", 0}, {"", 5}}, 84, 40, 184, 1);
    member(c, party_members(src), 1, 270, 184, 1, true);
    member(c, party_members(src), 0, 300, 188, 0, true);
    label(c, src.fonts(), "こっち、こっち！", 250, 116, rgb(255, 255, 255), false);
    return c;
}

// 92, last picture: everyone, laughing, in the golden light — the picture that goes on smiling.
Canvas everyone_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1808);
    wedding_glade(c, rng, rgb(240, 150, 100), rgb(255, 226, 160));
    tint_all(c, rgb(255, 210, 130), 0.2);
    glow(c, 200, 60, 200, rgb(255, 240, 190), 0.4);
    // Two rows at twice the party's scale: the guests behind, the couple and the four in front.
    line_up(c, src,
            {{"king", 0}, {"", 3}, {"elf", 0}, {"", 4}, {"doctor", 0}, {"", 5}, {"old_man", 0}}, 50,
            50, 118, 2);
    line_up(c, src, {{"3", 1}, {"1", 1}, {"2", 1}, {"", 2}, {"0", 1}, {"elf", 0}}, 70, 52, 152, 2);
    // Flowers in the grass below them.
    for (int i = 0; i < 60; ++i)
        c.ellipse(rng.below(W), 160 + rng.below(H - 166), 1.5, 1.5,
                  six_colours()[static_cast<std::size_t>(i % 6)]);
    for (int i = 0; i < 70; ++i) {
        const Colour col = six_colours()[static_cast<std::size_t>(i % 6)];
        c.rect(rng.below(W), rng.below(90), 2, 2, col);
    }
    // A frame of gold round it all: a painting the two old men made.
    for (int k = 0; k < 6; ++k)
        c.frame(k, k, W - 2 * k, H - 2 * k,
                kit::ramp(rgb(200, 152, 64))[k < 2   ? 1
                                             : k < 4 ? 3
                                                     : 2]);
    return c;
}

}  // namespace

std::vector<EventPicture> finale_event_pictures() {
    return {
        {"tower1.", grisaille_stairs_picture, 2}, {"tower2.", doctor_pod_picture, 2},
        {"tower3.", sky_canvas_picture, 2},       {"finale1.", broken_mask_picture, 2},
        {"finale2.", floating_brush_picture, 2},  {"finale3.", four_hands_picture, 2},
        {"end1a.", moustache_picture, 2},         {"end1b.", coin_changer_picture, 2},
        {"end1c.", scrubbing_picture, 2},         {"end1d.", duet_stage_picture, 2},
        {"end1e.", cottage_piano_picture, 2},     {"end1f.", knock_picture, 2},
        {"end2a.", first_stroke_picture, 2},      {"end2b.", land_repainted_picture, 2},
        {"end2c.", seventh_painting, 1},          {"end2d.", bell_picture, 2},
        {"end2e.", wedding_picture, 2},           {"end2f.", two_painters_picture, 2},
        {"end2g.", gathering_picture, 2},         {"end2h.", everyone_picture, 2},
    };
}

}  // namespace art
