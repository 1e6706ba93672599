// The event pictures of the story's scenes: the doctor's arrival, the maintenance pod, カナデ's
// six paintings, the flame dragon, and the paint company. The pixel scenes are painted at half
// size like the opening's; the six paintings are painted at full size in brush strokes, so they
// read as paintings hanging in the game's world rather than as more of it.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "art/event_paint.h"
#include "font/fontsheet.h"

namespace art {

namespace {

constexpr int W = 400, H = 272;
constexpr int SW = kSketchW, SH = kSketchH;  // a painting's sketch

Canvas dawn_forest_painting(const Sources& src) {
    Canvas s(SW, SH);
    wash(s, 0, SH - 1,
         {rgb(120, 120, 190), rgb(236, 160, 170), rgb(255, 214, 160), rgb(255, 240, 200)});
    bloom(s, 122, 74, 80, rgb(255, 250, 220), 0.85);
    s.ellipse(122, 76, 12, 12, rgb(255, 252, 236));
    // Rows of firs, bluer and paler with distance; the near rows stand back from the middle,
    // leaving a clearing where the sun comes up.
    for (int k = 0; k < 3; ++k) {
        const Colour col = kit::mix(rgb(176, 150, 190), rgb(40, 80, 64), k / 2.0);
        const double base = 88 + k * 14;
        for (int i = 0; i < 16; ++i) {
            const double x = i * 17 + k * 7 - 8;
            if (k > 0 && std::abs(x - 122) < 40 + k * 16) continue;
            const double h = 18 + k * 26 + (i * 37 % 13);
            s.polygon({{x, base - h}, {x + 8 + k * 4, base}, {x - 8 - k * 4, base}}, col);
        }
        if (k == 0) s.rect(0, static_cast<int>(base), SW, SH, col);
    }
    wash(s, 96, SH - 1, {rgb(120, 150, 96), rgb(70, 120, 72), rgb(48, 96, 60)});
    bloom(s, 122, 96, 60, rgb(255, 220, 170), 0.45);
    // A stream catching the sunrise, winding toward us.
    s.polygon({{118, 96}, {126, 96}, {150, 122}, {136, 156}, {96, 156}, {112, 122}},
              rgb(255, 214, 170));
    s.polygon({{120, 96}, {124, 96}, {134, 122}, {120, 156}, {108, 156}, {118, 122}},
              rgb(255, 244, 220));
    // Two deer at the water.
    for (const auto& [dx, flip] : {std::pair{70.0, 1.0}, {178.0, -1.0}}) {
        const Colour deer = rgb(120, 72, 56);
        s.ellipse(dx, 128, 9, 5, deer);
        s.thick_line(dx - 6, 130, dx - 6, 140, 1.6, deer);
        s.thick_line(dx + 6, 130, dx + 6, 140, 1.6, deer);
        s.thick_line(dx + flip * 7, 126, dx + flip * 12, 117, 2.6, deer);
        s.ellipse(dx + flip * 13, 116, 3, 2.4, deer);
        s.line(static_cast<int>(dx + flip * 12), 113, static_cast<int>(dx + flip * 10), 108, deer);
    }
    return painting(src, s, rgb(60, 44, 52), rgb(250, 214, 160), 0x7101);
}

Canvas fire_temple_painting(const Sources& src) {
    Canvas s(SW, SH);
    wash(s, 0, SH - 1, {rgb(80, 24, 48), rgb(200, 72, 48), rgb(255, 170, 80), rgb(220, 150, 96)});
    // Dunes, then the temple on its steps with a great flame inside.
    s.ellipse(40, 150, 120, 36, rgb(200, 120, 72));
    s.ellipse(220, 156, 110, 40, rgb(184, 104, 64));
    const Colour stone = rgb(150, 72, 56), lit = rgb(230, 140, 96);
    for (int k = 0; k < 4; ++k)
        s.rect(62 + k * 8, 124 - k * 6, 120 - k * 16, 6, k % 2 ? lit : stone);
    s.polygon({{76, 58}, {122, 30}, {168, 58}}, stone);
    s.polygon({{76, 58}, {122, 30}, {122, 58}}, lit);
    s.rect(80, 58, 84, 48, rgb(90, 32, 40));
    for (int k = 0; k < 5; ++k) {
        s.rect(80 + k * 19, 58, 7, 48, stone);
        s.rect(80 + k * 19, 58, 3, 48, lit);
    }
    bloom(s, 122, 90, 44, rgb(255, 220, 120), 0.7);
    s.polygon({{110, 104}, {114, 84}, {118, 92}, {122, 70}, {127, 90}, {131, 80}, {134, 104}},
              rgb(255, 150, 48));
    s.polygon({{116, 104}, {120, 90}, {122, 84}, {125, 92}, {128, 104}}, rgb(255, 236, 140));
    bloom(s, 122, 40, 80, rgb(255, 190, 110), 0.25);
    return painting(src, s, rgb(64, 36, 36), rgb(56, 20, 24), 0x7102);
}

Canvas rainbow_factory_painting(const Sources& src) {
    Canvas s(SW, SH);
    wash(s, 0, SH - 1, {rgb(110, 170, 236), rgb(180, 220, 248), rgb(230, 244, 236)});
    // The rainbow over the works.
    const Colour bands[6] = {rgb(232, 64, 64), rgb(248, 150, 56), rgb(248, 224, 72),
                             rgb(96, 192, 88), rgb(72, 136, 224), rgb(144, 88, 200)};
    for (int k = 0; k < 6; ++k) ring(s, 122, 120, 104 - k * 5, 90 - k * 5, 5.5, bands[k]);
    s.ellipse(122, 120, 76, 62, rgb(200, 232, 244));
    wash(s, 110, SH - 1, {rgb(120, 180, 96), rgb(88, 150, 72)});
    // The factory: a saw-tooth roof, three chimneys breathing coloured smoke.
    const Colour brick = rgb(200, 120, 96), roof = rgb(236, 232, 220);
    s.rect(60, 80, 128, 40, brick);
    for (int k = 0; k < 4; ++k)
        s.polygon({{60.0 + k * 32, 80}, {60.0 + k * 32, 64}, {92.0 + k * 32, 80}}, roof);
    for (int k = 0; k < 3; ++k) {
        const double cx = 80 + k * 40;
        s.rect(static_cast<int>(cx), 44, 8, 36, rgb(170, 96, 80));
        for (int p = 0; p < 5; ++p)
            s.ellipse(cx + 4 + p * 6, 38 - p * 7, 5 + p * 1.5, 4 + p,
                      kit::mix(bands[(k * 2 + p) % 6], rgb(255, 255, 255), 0.35));
    }
    for (int k = 0; k < 6; ++k) {
        s.rect(70 + k * 18, 96, 10, 10, rgb(255, 240, 200));
        s.rect(70 + k * 18, 96, 10, 3, bands[k]);
    }
    // Paint cans in every colour at the gate.
    for (int k = 0; k < 6; ++k) {
        s.rect(40 + k * 30, 130, 14, 16, bands[k]);
        s.rect(40 + k * 30, 128, 14, 3, rgb(210, 210, 216));
    }
    return painting(src, s, rgb(44, 56, 72), rgb(48, 40, 80), 0x7103);
}

Canvas bride_waltz_painting(const Sources& src) {
    Canvas s(SW, SH);
    wash(s, 0, SH - 1, {rgb(250, 220, 230), rgb(244, 200, 210), rgb(216, 176, 200)});
    // Arches of a garden chapel, petals in the air.
    for (int k = 0; k < 3; ++k) {
        const double ax = 40 + k * 82;
        s.rect(static_cast<int>(ax - 30), 30, 8, 110, rgb(255, 246, 240));
        s.rect(static_cast<int>(ax + 22), 30, 8, 110, rgb(255, 246, 240));
        for (double t = kPi; t < 2 * kPi; t += 0.05)  // the arch over the two posts
            s.thick_line(ax + std::cos(t) * 26, 34 + std::sin(t) * 22, ax + std::cos(t + 0.05) * 26,
                         34 + std::sin(t + 0.05) * 22, 7, rgb(255, 246, 240));
    }
    s.rect(0, 0, SW, 14, rgb(244, 210, 220));
    wash(s, 126, SH - 1, {rgb(190, 150, 150), rgb(160, 120, 130)});
    bloom(s, 122, 80, 80, rgb(255, 250, 240), 0.6);
    // The couple turning in the waltz: the bride's gown swirling, the groom in dark blue.
    dancer(s, 100, 142, 96, rgb(252, 250, 246), rgb(248, 214, 190), rgb(60, 36, 40), true, 8);
    dancer(s, 146, 142, 104, rgb(56, 64, 112), rgb(240, 200, 170), rgb(40, 32, 32), false, -6);
    s.thick_line(112, 76, 134, 70, 3, rgb(248, 214, 190));  // hands joined between them
    s.thick_line(134, 70, 142, 78, 3, rgb(56, 64, 112));
    s.polygon({{102, 48}, {92, 56}, {70, 126}, {88, 116}}, rgb(255, 255, 255));  // the veil flying
    s.ellipse(106, 96, 7, 5, rgb(248, 120, 150));                                // her bouquet
    kit::Rng rng(0x7104);
    for (int i = 0; i < 40; ++i)
        s.ellipse(rng.unit() * SW, rng.unit() * 120, 1.8, 1.2,
                  i % 2 ? rgb(255, 170, 190) : rgb(255, 240, 250));
    return painting(src, s, rgb(72, 48, 64), rgb(140, 48, 72), 0x7104);
}

Canvas snow_cabin_painting(const Sources& src) {
    Canvas s(SW, SH);
    wash(s, 0, SH - 1, {rgb(36, 44, 96), rgb(80, 96, 160), rgb(170, 180, 220)});
    kit::Rng rng(0x7105);
    s.polygon({{0, 90}, {60, 30}, {110, 80}, {160, 24}, {244, 86}, {244, 110}, {0, 110}},
              rgb(150, 160, 208));
    s.polygon({{60, 30}, {80, 50}, {66, 48}, {54, 56}, {40, 50}}, rgb(240, 244, 255));
    s.polygon({{160, 24}, {184, 42}, {168, 40}, {156, 48}, {144, 38}}, rgb(240, 244, 255));
    wash(s, 100, SH - 1, {rgb(220, 228, 250), rgb(190, 200, 236)});
    // The cabin: a log wall, a heavy snowy roof, a warm window and smoke.
    s.rect(90, 92, 64, 34, rgb(120, 72, 48));
    s.polygon({{82, 94}, {122, 64}, {162, 94}}, rgb(248, 250, 255));
    s.rect(134, 62, 8, 18, rgb(96, 72, 64));
    s.rect(102, 102, 16, 14, rgb(255, 200, 100));
    s.rect(132, 104, 12, 22, rgb(80, 48, 32));
    bloom(s, 110, 109, 30, rgb(255, 200, 120), 0.5);
    for (int p = 0; p < 5; ++p)
        s.ellipse(140 + p * 5, 54 - p * 8, 4 + p, 3 + p * 0.8, rgb(200, 208, 236));
    for (int i = 0; i < 6; ++i) {
        const double x = i < 3 ? 14 + i * 24 : 178 + (i - 3) * 24, base = 130 + (i % 2) * 8;
        s.polygon({{x, base - 46}, {x + 14, base}, {x - 14, base}}, rgb(40, 72, 72));
        s.polygon({{x, base - 46}, {x + 7, base - 26}, {x - 7, base - 26}}, rgb(244, 248, 255));
    }
    for (int i = 0; i < 90; ++i)
        s.ellipse(rng.unit() * SW, rng.unit() * SH, 0.9, 0.9, rgb(255, 255, 255));
    return painting(src, s, rgb(40, 48, 64), rgb(40, 48, 96), 0x7105);
}

Canvas castle_ball_painting(const Sources& src) {
    Canvas s(SW, SH);
    wash(s, 0, SH - 1, {rgb(96, 40, 56), rgb(160, 72, 64), rgb(200, 140, 80)});
    // Tall windows on the night, pillars of marble, two chandeliers.
    for (int k = 0; k < 4; ++k) {
        const int wx = 22 + k * 60;
        s.rect(wx, 20, 26, 64, rgb(40, 48, 110));
        s.ellipse(wx + 13, 20, 13, 12, rgb(40, 48, 110));
        s.rect(wx + 12, 10, 2, 74, rgb(220, 190, 120));
        s.rect(wx - 12, 0, 8, 110, rgb(236, 220, 200));
    }
    for (const double cx : {80.0, 168.0}) {
        bloom(s, cx, 26, 34, rgb(255, 236, 170), 0.7);
        s.ellipse(cx, 24, 14, 5, rgb(255, 220, 120));
        for (int k = -2; k <= 2; ++k) s.ellipse(cx + k * 6, 20, 1.5, 3, rgb(255, 252, 230));
    }
    // The polished floor, and the couples turning on it.
    wash(s, 100, SH - 1, {rgb(200, 150, 96), rgb(150, 96, 64)});
    const Colour gowns[6] = {rgb(236, 96, 120),  rgb(96, 168, 236),  rgb(248, 216, 96),
                             rgb(160, 224, 170), rgb(200, 140, 236), rgb(255, 250, 246)};
    for (int k = 0; k < 6; ++k) {
        const double x = 20 + k * 34 + (k % 2) * 6, base = 116 + (k % 3) * 10;
        const double h = 40 + (k % 3) * 8;
        dancer(s, x, base, h, gowns[k], rgb(248, 214, 190), rgb(80, 48, 40), true, 2);
        dancer(s, x + h * 0.26, base, h * 1.06, rgb(40, 40, 64), rgb(240, 200, 170),
               rgb(40, 32, 32), false, -2);
    }
    return painting(src, s, rgb(56, 36, 48), rgb(72, 24, 40), 0x7106);
}

// ---- The doctor ------------------------------------------------------------------------------

// ペダル号: a flying bicycle with canvas wings and a propeller behind the saddle, laid out with
// its rear wheel at the origin, pointing right (the nose), then tilted by f.
void pedal_plane(Canvas& c, const Frame2& f) {
    const kit::Ramp red = kit::ramp(rgb(208, 56, 48)), wing = kit::ramp(rgb(240, 212, 120)),
                    metal = kit::ramp(rgb(170, 176, 188)), wood = kit::ramp(rgb(168, 112, 64));
    auto L = [&](double x0, double y0, double x1, double y1, double w, Colour col) {
        const kit::Point a = f(x0, y0), b = f(x1, y1);
        c.thick_line(a.x, a.y, b.x, b.y, w * f.s, col);
    };
    auto P = [&](std::vector<kit::Point> pts, Colour col) {
        for (auto& p : pts) p = f(p.x, p.y);
        c.polygon(pts, col);
    };
    auto wheel = [&](double x, double y) {
        const kit::Point m = f(x, y);
        ring(c, m.x, m.y, 15 * f.s, 15 * f.s, 3 * f.s, rgb(40, 36, 44));
        ring(c, m.x, m.y, 12.5 * f.s, 12.5 * f.s, 1.2 * f.s, metal[3]);
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 6 + f.a;
            c.line(static_cast<int>(m.x - std::cos(a) * 12 * f.s),
                   static_cast<int>(m.y - std::sin(a) * 12 * f.s),
                   static_cast<int>(m.x + std::cos(a) * 12 * f.s),
                   static_cast<int>(m.y + std::sin(a) * 12 * f.s), metal[2]);
        }
        c.ellipse(m.x, m.y, 2.5 * f.s, 2.5 * f.s, metal[1]);
    };
    // The far wing, the wheels, the frame.
    P({{18, -30}, {44, -30}, {30, -52}, {6, -50}}, wing[1]);
    wheel(0, 0);
    wheel(56, 0);
    L(0, 0, 24, 0, 3, red[1]);
    L(0, 0, 16, -22, 3, red[2]);
    L(16, -22, 24, 0, 3, red[2]);
    L(16, -22, 48, -24, 3.4, red[3]);
    L(24, 0, 48, -24, 3.4, red[2]);
    L(48, -24, 56, 0, 3, red[2]);
    L(48, -24, 46, -34, 2.4, metal[2]);
    L(40, -36, 52, -34, 2.4, metal[1]);  // the handlebar
    // Crank and pedals.
    const kit::Point crank = f(24, 0);
    c.ellipse(crank.x, crank.y, 4 * f.s, 4 * f.s, metal[2]);
    L(24, 0, 30, 6, 2, metal[1]);
    L(24, 0, 18, -6, 2, metal[1]);
    L(28, 6, 33, 6, 2.5, rgb(40, 36, 44));
    // The saddle, the mast and the propeller blurred with its spin.
    P({{8, -26}, {22, -26}, {20, -22}, {10, -22}}, rgb(72, 48, 32));
    L(4, -12, -4, -40, 2.5, metal[1]);
    const kit::Point hub = f(-4, -42);
    c.ellipse(hub.x, hub.y, 16 * f.s, 4 * f.s, kit::mix(wood[3], rgb(220, 236, 240), 0.5));
    L(-18, -43, 10, -41, 2.5, wood[2]);
    c.ellipse(hub.x, hub.y, 2.5 * f.s, 2.5 * f.s, metal[3]);
    // The near wing and its struts; a little tail fin.
    L(22, -24, 30, -48, 1.2, wood[1]);
    L(40, -24, 34, -48, 1.2, wood[1]);
    P({{14, -26}, {50, -26}, {38, -56}, {2, -52}}, wing[2]);
    P({{14, -26}, {24, -26}, {12, -53}, {2, -52}}, wing[3]);
    for (int k = 1; k < 4; ++k) L(14 + k * 9, -26, 2 + k * 9, -52, 0.8, wing[1]);
    P({{-2, -10}, {-14, -24}, {-12, -6}}, red[3]);
    // The lamp on the nose.
    const kit::Point lamp = f(54, -30);
    c.ellipse(lamp.x, lamp.y, 3.5 * f.s, 3.5 * f.s, rgb(248, 232, 150));
}

Canvas doctor_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0A05);
    gradient(c, 0, 120, {rgb(104, 168, 232), rgb(170, 212, 244), rgb(228, 244, 232)}, 6);
    cloud(c, 300, 30, 70, rgb(255, 255, 255), rgb(200, 216, 236));
    cloud(c, 80, 44, 50, rgb(255, 255, 255), rgb(200, 216, 236));
    treeline(c, rng, 112, 30, 12, rgb(112, 164, 150));
    mist(c, 112, 5, rgb(230, 244, 230), 0.4, rng);
    for (int i = 0; i < 8; ++i)
        pine(c, 10 + i * 52 + rng.below(16), 128, 54 + rng.below(18), rgb(64, 128, 96),
             rgb(90, 66, 48));
    gradient(c, 126, H - 1, {rgb(120, 180, 84), rgb(92, 156, 66), rgb(68, 124, 52)}, 5);
    for (int i = 0; i < 700; ++i) {
        const int x = rng.below(W), y = 128 + rng.below(144);
        c.plot(x, y, kit::scale(c.at(x, y), i % 4 ? 0.85 : 1.15));
    }
    // A furrow in the grass where it came down, and the bush it ended in.
    c.polygon({{300, 168}, {312, 164}, {236, 184}, {226, 190}}, rgb(150, 120, 80));
    shadow(c, 262, 190, 50);
    bush(c, rng, 264, 190, 54, rgb(72, 140, 72));
    pedal_plane(c, {196, 116, 0.62, 1.3});  // nose down in the bush, rear wheel in the air
    // The front clumps of the bush close over the nose; leaves fly.
    const kit::Ramp leaf = kit::ramp(rgb(72, 140, 72));
    c.shaded_ellipse(262, 178, 30, 18, leaf);
    c.shaded_ellipse(292, 182, 22, 14, leaf);
    c.shaded_ellipse(238, 184, 20, 12, leaf);
    for (int i = 0; i < 14; ++i) {
        const double lx = 210 + rng.below(110), ly = 110 + rng.below(50);
        c.ellipse(lx, ly, 2.2, 1.2, i % 2 ? leaf[3] : leaf[2]);
    }
    for (int k = 0; k < 3; ++k)
        c.thick_line(136 - k * 10, 70 + k * 9, 166 - k * 6, 90 + k * 8, 1, rgb(255, 255, 255));
    // The doctor thrown clear onto the grass, dazed, a hand up to the four.
    Member doc;
    doc.look = look_named(src, "doctor");
    shadow(c, 170, 199, 11);
    stand_figure(c, pose_figure(doc, 2), 170, 200, true);
    dazed(c, 168, 166, 12, rgb(255, 232, 96));
    // The four run up from the path on the left.
    const auto party = party_members(src);
    const int xs[4] = {98, 76, 120, 54}, bases[4] = {196, 202, 206, 210};
    for (std::size_t i = 0; i < 4; ++i) {
        shadow(c, xs[i], bases[i] - 1, 9);
        stand_figure(c, pose_figure(party[i], 0), xs[i], bases[i]);
    }
    round_tree(c, 370, 260, 38, rgb(48, 104, 64), rgb(80, 56, 40));
    round_tree(c, 14, 180, 28, rgb(56, 112, 72), rgb(80, 56, 40));
    return c;
}

// Inside a maintenance pod: the seat, the chip slot, the doctor on the monitor.
Canvas pod_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0A06);
    const kit::Ramp wall = kit::ramp(rgb(88, 120, 136)), dark = kit::ramp(rgb(48, 64, 80));
    c.fill(wall[2]);
    // Curved ribs of the hull and rivets.
    for (int k = 0; k < 7; ++k) {
        const double x = 10 + k * 64;
        c.rect(static_cast<int>(x), 0, 8, 216, wall[1]);
        c.rect(static_cast<int>(x), 0, 2, 216, wall[3]);
        for (int y = 8; y < 216; y += 14) c.plot(static_cast<int>(x + 4), y, wall[4]);
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < W; ++x) tint(c, x, y, rgb(20, 28, 40), (30 - y) / 40.0);
    // The grated floor.
    gradient(c, 214, H - 1, {dark[2], dark[1]}, 4);
    for (int x = -200; x < W; x += 14) c.line(x + 200, 214, x - 40, H, dark[0]);
    for (int y = 222; y < H; y += 10) c.line(0, y, W, y, dark[0]);
    // The monitor at upper left, the doctor's face on it.
    const int mx = 34, my = 24, mw = 124, mh = 96;
    c.rect(mx - 6, my - 6, mw + 12, mh + 12, dark[1]);
    c.rect(mx - 6, my - 6, mw + 12, 2, dark[3]);
    c.rect(mx, my, mw, mh, rgb(40, 72, 88));
    glow(c, mx + mw / 2.0, my + mh / 2.0, 70, rgb(140, 220, 220), 0.4);
    Canvas face(mw, mh);
    face.fill(rgb(120, 200, 210));
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x)
            if (std::hypot(x - mw / 2.0, y - mh / 2.0) > 40) face.plot(x, y, rgb(96, 176, 196));
    FaceStyle doc{rgb(240, 192, 144), rgb(48, 48, 56)};
    doc.glasses = true;
    doc.eyes = Eyes::Open;
    // His white coat's collar and shoulders.
    face.ellipse(mw / 2.0, mh + 10, 52, 30, rgb(240, 240, 240));
    face.polygon({{mw / 2.0 - 10, mh - 22.0}, {mw / 2.0 + 10, mh - 22.0}, {mw / 2.0, mh - 4.0}},
                 rgb(72, 120, 200));
    big_face(face, mw / 2.0, 46, 28, doc);
    // A hand raised in a wave at the screen's edge.
    face.ellipse(mw - 18, 54, 8, 10, rgb(240, 192, 144));
    face.thick_line(mw - 18, 64, mw - 10, 96, 8, rgb(240, 240, 240));
    for (int y = 0; y < mh; y += 2)
        for (int x = 0; x < mw; ++x) face.plot(x, y, kit::scale(face.at(x, y), 0.86));
    c.paste(face, mx, my);
    c.thick_line(mx + 20, my + 4, mx + 40, my + 4, 2, rgb(255, 255, 255));
    // Cables from the monitor down to the seat.
    c.thick_line(96, 126, 180, 150, 2.5, rgb(40, 40, 48));
    c.thick_line(110, 126, 190, 140, 2.5, rgb(200, 60, 48));
    // The seat for ボンゴ: padded, with arm rests and a headset hanging over it.
    const kit::Ramp pad = kit::ramp(rgb(200, 96, 56)), steel = kit::ramp(rgb(160, 168, 180));
    c.rect(208, 196, 12, 22, steel[1]);
    c.rect(208, 196, 3, 22, steel[3]);
    c.ellipse(214, 220, 30, 6, steel[1]);
    c.ellipse(214, 219, 26, 4, steel[2]);
    c.ellipse(214, 116, 30, 14, pad[2]);  // the rounded top of the back
    c.polygon({{184, 116}, {244, 116}, {240, 176}, {188, 176}}, pad[2]);
    c.polygon({{184, 116}, {198, 116}, {200, 176}, {188, 176}}, pad[3]);
    c.ellipse(206, 110, 14, 6, pad[3]);
    for (int k = 0; k < 3; ++k) c.line(200 + k * 14, 124, 200 + k * 14, 170, pad[1]);
    c.polygon({{170, 172}, {258, 172}, {264, 194}, {164, 194}}, pad[2]);
    c.polygon({{170, 172}, {258, 172}, {260, 178}, {168, 178}}, pad[3]);
    c.rect(164, 194, 100, 4, pad[0]);
    for (const int side : {-1, 1}) {
        const int ax = side < 0 ? 160 : 250;
        c.rect(ax, 150, 18, 8, steel[2]);
        c.rect(ax, 150, 18, 2, steel[3]);
        c.rect(ax + 7, 158, 4, 16, steel[1]);
    }
    c.thick_line(213, 20, 213, 70, 2, rgb(40, 40, 48));
    c.ellipse(213, 80, 24, 12, steel[2]);
    c.ellipse(213, 78, 20, 8, steel[3]);
    c.ellipse(213, 84, 18, 4, rgb(80, 240, 200));
    // The chip slot panel on the right, a chip half in, its slot glowing.
    c.rect(282, 70, 80, 120, dark[2]);
    c.rect(282, 70, 80, 3, dark[4]);
    c.rect(301, 120, 42, 8, rgb(16, 20, 28));
    glow(c, 322, 124, 26, rgb(96, 255, 160), 0.5);
    c.rect(311, 104, 22, 18, rgb(40, 120, 72));
    for (int k = 0; k < 5; ++k) c.rect(313 + k * 4, 118, 2, 4, rgb(240, 200, 80));
    c.rect(315, 108, 8, 6, rgb(24, 40, 32));
    label(c, src.fonts(), "ＣＨＩＰ", 322, 78, rgb(150, 240, 190), true, rgb(16, 28, 24));
    for (int k = 0; k < 6; ++k)
        c.ellipse(299 + k * 9, 160, 2.5, 2.5,
                  k % 3 == 0   ? rgb(255, 96, 80)
                  : k % 3 == 1 ? rgb(255, 220, 80)
                               : rgb(96, 240, 120));
    c.rect(299, 172, 46, 8, rgb(16, 20, 28));
    for (int x = 301; x < 343; x += 3) c.rect(x, 174, 1, 2 + rng.below(4), rgb(96, 240, 120));
    return c;
}

// ---- The flame dragon ------------------------------------------------------------------------

// The temple's inner hall: red stone, two great pillars, braziers; grey paint splashed over it
// while the dragon suffers, warm and clean once it is calm.
void temple_hall(Canvas& c, kit::Rng& rng, bool calm) {
    const kit::Ramp stone = kit::ramp(calm ? rgb(150, 72, 56) : rgb(120, 56, 52));
    gradient(c, 0, 200, {stone[0], stone[1], stone[2]}, 5);
    for (int y = 6; y < 200; y += 18)
        for (int x = (y / 18) % 2 * 20; x < W; x += 40) {
            c.rect(x, y, 40, 1, stone[0]);
            c.rect(x, y, 1, 18, stone[0]);
            c.rect(x + 1, y + 1, 38, 1, kit::mix(stone[2], stone[3], 0.5));
        }
    gradient(c, 196, H - 1, {stone[2], stone[1]}, 4);
    for (int y = 200; y < H; y += 12) c.line(0, y, W, y, stone[0]);
    for (int i = 0; i < 18; ++i) {
        const int x = rng.below(W), y = 202 + rng.below(70);
        c.line(x, y, x + 6 + rng.below(12), y + rng.below(5) - 2, stone[0]);
    }
    for (const int px : {22, 344}) {
        c.rect(px, 0, 34, 210, stone[2]);
        c.rect(px, 0, 8, 210, stone[3]);
        c.rect(px + 28, 0, 6, 210, stone[1]);
        c.rect(px - 6, 196, 46, 14, stone[3]);
        c.rect(px - 6, 206, 46, 4, stone[1]);
        // A brazier at the pillar's foot.
        const double bx = px + 17, by = 190;
        c.ellipse(bx, by, 12, 4, rgb(72, 56, 48));
        c.polygon({{bx - 12, by}, {bx + 12, by}, {bx + 6, by + 8}, {bx - 6, by + 8}},
                  rgb(96, 72, 56));
        glow(c, bx, by - 10, 36, rgb(255, 190, 90), 0.45);
        c.polygon({{bx - 8, by}, {bx - 4, by - 14}, {bx, by - 8}, {bx + 3, by - 20}, {bx + 8, by}},
                  rgb(255, 150, 48));
        c.polygon({{bx - 4, by}, {bx, by - 10}, {bx + 4, by}}, rgb(255, 236, 140));
    }
    if (!calm) {
        const Colour grey = rgb(138, 136, 140);
        for (int i = 0; i < 8; ++i) {
            const double x = 60 + rng.below(280), y = 14 + rng.below(150);
            c.thick_line(x, y, x + 20 + rng.below(30), y + rng.below(10) - 5, 4 + rng.below(3),
                         grey);
            c.thick_line(x + 6, y + 2, x + 6, y + 10 + rng.below(14), 2, grey);
        }
    }
}

// The crystal: a tall faceted stone of red fire, burning.
void flame_crystal(Canvas& c, double x, double base, double h, bool fierce) {
    glow(c, x, base - h * 0.5, h * (fierce ? 1.7 : 1.2), rgb(255, 200, 96), fierce ? 0.6 : 0.45);
    if (fierce)
        for (int k = -2; k <= 2; ++k)
            c.polygon(
                {{x + k * h * 0.16 - h * 0.14, base - h * 0.7},
                 {x + k * h * 0.2 + (k % 2) * h * 0.08, base - h * (1.45 - std::abs(k) * 0.15)},
                 {x + k * h * 0.16 + h * 0.14, base - h * 0.7}},
                k % 2 ? rgb(255, 120, 40) : rgb(255, 176, 64));
    c.polygon({{x, base - h},
               {x + h * 0.22, base - h * 0.62},
               {x + h * 0.16, base},
               {x - h * 0.16, base},
               {x - h * 0.22, base - h * 0.62}},
              rgb(220, 48, 48));
    c.polygon({{x, base - h}, {x - h * 0.22, base - h * 0.62}, {x - h * 0.16, base}, {x, base}},
              rgb(255, 120, 96));
    c.polygon({{x, base - h},
               {x + h * 0.06, base - h * 0.62},
               {x, base - h * 0.1},
               {x - h * 0.08, base - h * 0.62}},
              rgb(255, 210, 180));
    c.thick_line(x - h * 0.22, base - h * 0.62, x + h * 0.22, base - h * 0.62, 1, rgb(160, 24, 40));
    glow(c, x - h * 0.05, base - h * 0.7, h * 0.35, rgb(255, 255, 230), 0.5);
}

// A spine of discs along points, radius per point, into f.
struct Knot {
    double x, y, r;
};
void body_along(Canvas& f, const std::vector<Knot>& k, const kit::Ramp& scales, Colour belly) {
    for (std::size_t i = 0; i + 1 < k.size(); ++i) {
        const double len = std::hypot(k[i + 1].x - k[i].x, k[i + 1].y - k[i].y);
        const int n = std::max(1, static_cast<int>(len / 2));
        for (int j = 0; j < n; ++j) {
            const double t = static_cast<double>(j) / n;
            const double x = k[i].x + (k[i + 1].x - k[i].x) * t,
                         y = k[i].y + (k[i + 1].y - k[i].y) * t,
                         r = k[i].r + (k[i + 1].r - k[i].r) * t;
            f.shaded_ellipse(x, y, r, r, scales);
            if (belly != 0 && i + 2 < k.size())
                f.ellipse(x, y + r * 0.55, r * 0.6, r * 0.35, belly);
            if (j % 4 == 0)
                f.polygon({{x - r * 0.3, y - r * 0.8},
                           {x + r * 0.1, y - r * 1.35},
                           {x + r * 0.35, y - r * 0.8}},
                          scales[3]);
        }
    }
}

// The flame dragon coiled round its crystal. Angry: the head raised and roaring, grey paint
// streaked over its scales. Calm: clean, the head bowed, the crystal offered on a claw.
Canvas dragon_picture(const Sources& src, bool calm) {
    Canvas c(W, H);
    kit::Rng rng(calm ? 0x0D02 : 0x0D01);
    temple_hall(c, rng, calm);
    const kit::Ramp red = kit::ramp(rgb(200, 48, 40)), wingr = kit::ramp(rgb(150, 40, 48));
    const Colour belly = rgb(240, 180, 96);
    Canvas d(W, H);
    // Wings spread behind.
    for (const int side : {-1, 1}) {
        const double bx = 210 + side * 20, by = 110;
        const double tip = 210 + side * 150;
        d.polygon({{bx, by},
                   {tip, 24.0},
                   {tip - side * 20, 60.0},
                   {tip - side * 10, 100.0},
                   {tip - side * 50, 96.0},
                   {tip - side * 60, 130.0},
                   {bx + side * 30, 126.0}},
                  side < 0 ? wingr[1] : wingr[2]);
        d.thick_line(bx, by, tip, 24, 3, wingr[0]);
        d.thick_line(tip, 24, tip - side * 10, 100, 1.5, wingr[0]);
        d.thick_line(tip - side * 30, 44, tip - side * 60, 130, 1.5, wingr[0]);
    }
    // The back of the coil, behind the crystal.
    body_along(d, {{292, 170, 18}, {286, 126, 18}, {240, 100, 17}, {180, 98, 17}, {132, 118, 17}},
               red, 0);
    Canvas front(W, H);
    body_along(front,
               {{60, 222, 2},
                {96, 226, 6},
                {140, 222, 10},
                {190, 220, 13},
                {246, 212, 15},
                {284, 192, 17},
                {294, 168, 18}},
               red, belly);
    // The neck: reared up and roaring, or bowed low over its offered crystal.
    Canvas neck(W, H);
    if (calm)
        body_along(neck, {{132, 120, 17}, {126, 106, 15}, {118, 108, 13}, {114, 116, 12}}, red,
                   belly);
    else
        body_along(neck, {{132, 120, 17}, {108, 98, 15}, {100, 72, 13}, {110, 50, 11}}, red, belly);
    Canvas head(W, H);
    {
        const double hx = calm ? 108 : 104, hy = calm ? 122 : 42;
        const double tilt = calm ? 0.3 : -0.25;
        const Frame2 f{hx, hy, tilt, 1.0};
        auto P = [&](std::vector<kit::Point> pts, Colour col) {
            for (auto& p : pts) p = f(p.x, p.y);
            head.polygon(pts, col);
        };
        auto L = [&](double x0, double y0, double x1, double y1, double w, Colour col) {
            const kit::Point a = f(x0, y0), b = f(x1, y1);
            head.thick_line(a.x, a.y, b.x, b.y, w, col);
        };
        // Horns swept back.
        P({{8, -10}, {34, -26}, {14, -4}}, rgb(240, 220, 180));
        P({{2, -12}, {22, -32}, {8, -6}}, rgb(210, 190, 150));
        // Skull and snout, pointing left.
        head.shaded_ellipse(f(6, 0).x, f(6, 0).y, 15, 13, red);
        P({{-4, -9}, {-36, -2}, {-38, 4}, {-4, 8}}, red[2]);
        P({{-4, -9}, {-36, -2}, {-30, -4}, {-4, -4}}, red[3]);
        if (calm) {
            // Mouth closed in a gentle curve; eye shut, content.
            L(-36, 4, -8, 8, 1.2, red[0]);
            L(-8, 8, -4, 5, 1.2, red[0]);
            L(-2, -4, 6, -5, 1.6, kInk);
        } else {
            // The jaw hanging open in a roar, teeth and fire in the throat.
            P({{-4, 4}, {-34, 20}, {-30, 26}, {0, 12}}, red[1]);
            P({{-6, 6}, {-32, 8}, {-32, 18}, {-4, 10}}, rgb(104, 24, 32));
            for (int k = 0; k < 4; ++k) {
                P({{-30 + k * 6.0, 5}, {-27 + k * 6.0, 10}, {-24 + k * 6.0, 5}},
                  rgb(250, 246, 232));
                P({{-30 + k * 6.0, 17 - k * 1.5},
                   {-27 + k * 6.0, 12 - k * 1.5},
                   {-24 + k * 6.0, 16 - k * 1.5}},
                  rgb(250, 246, 232));
            }
            // An angry eye: gold with a slit, a heavy brow.
            const kit::Point e = f(-2, -4);
            head.ellipse(e.x, e.y, 4, 3, rgb(255, 220, 64));
            head.rect(static_cast<int>(e.x), static_cast<int>(e.y - 2), 1, 5, kInk);
            L(-9, -9, 5, -7, 2.2, red[0]);
        }
        head.ellipse(f(-33, -2).x, f(-33, -2).y, 1.5, 1, red[0]);  // the nostril
    }
    // Grey paint streaked over the angry dragon's scales.
    if (!calm) {
        Canvas streaks(W, H);
        const Colour grey = rgb(150, 148, 150), grey_d = rgb(118, 116, 120);
        for (int i = 0; i < 46; ++i) {
            const double x = 40 + rng.below(280), y = 30 + rng.below(200);
            const double a = rng.unit() * 0.8 - 0.4;
            const double len = 10 + rng.below(24);
            streaks.thick_line(x, y, x + std::cos(a) * len, y + std::sin(a) * len, 2 + rng.below(3),
                               i % 3 ? grey : grey_d);
            streaks.thick_line(x + len * 0.4, y, x + len * 0.4, y + 5 + rng.below(8), 1.5, grey_d);
        }
        for (Canvas* part : {&d, &front, &neck, &head})
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (part->covered(x, y) && streaks.covered(x, y))
                        part->plot(x, y, streaks.at(x, y));
    }
    d.outline(kInk);
    front.outline(kInk);
    neck.outline(kInk);
    head.outline(kInk);
    c.paste(d, 0, 0);
    if (!calm) flame_crystal(c, 206, 200, 70, true);
    c.paste(front, 0, 0);
    c.paste(neck, 0, 0);
    if (calm) {
        // A foreleg reaching forward, the crystal on its open claw.
        Canvas leg(W, H);
        body_along(leg, {{156, 206, 9}, {122, 208, 7}, {94, 206, 6}}, red, 0);
        for (int k = 0; k < 3; ++k)
            leg.thick_line(92, 206, 82 - k * 2, 198 + k * 4, 2.2, rgb(240, 220, 180));
        leg.outline(kInk);
        c.paste(leg, 0, 0);
        flame_crystal(c, 84, 202, 30, false);
        for (const auto& [sx, sy] : {std::pair{70, 168}, {98, 176}, {80, 160}})
            for (int k = -3; k <= 3; ++k) {
                c.plot(sx + k, sy, rgb(255, 250, 220));
                c.plot(sx, sy + k, rgb(255, 250, 220));
            }
    }
    c.paste(head, 0, 0);
    if (calm) {
        // Clean scales catching the light, and the four before it.
        for (int i = 0; i < 40; ++i) {
            const int x = 60 + rng.below(260), y = 90 + rng.below(140);
            if (c.at(x, y) == red[3] || c.at(x, y) == red[2]) c.plot(x, y, red[4]);
        }
        const auto party = party_members(src);
        const int xs[4] = {40, 24, 56, 10};
        for (std::size_t i = 0; i < 4; ++i) {
            shadow(c, xs[i] + 4, 229 + static_cast<int>(i % 2) * 4, 8);
            stand_figure(c, pose_figure(party[i], 0), xs[i] + 4, 230 + static_cast<int>(i % 2) * 4);
        }
    } else {
        // Fire spilling from the open jaws.
        for (int k = 0; k < 5; ++k)
            glow(c, 70 - k * 12.0, 62 + k * 8.0, 14 + k * 2, rgb(255, 170, 64), 0.6);
    }
    return c;
}

Canvas angry_dragon_picture(const Sources& src) {
    return dragon_picture(src, false);
}
Canvas calm_dragon_picture(const Sources& src) {
    return dragon_picture(src, true);
}

// ---- The paint company -----------------------------------------------------------------------

// A paint can: a drum with a lid, a band of its colour, a drip down the side.
void paint_can(Canvas& c, double x, double base, double w, Colour band, Colour body) {
    const kit::Ramp b = kit::ramp(body);
    const double h = w * 1.1;
    c.rect(static_cast<int>(x - w / 2), static_cast<int>(base - h), static_cast<int>(w),
           static_cast<int>(h), b[2]);
    c.rect(static_cast<int>(x - w / 2), static_cast<int>(base - h),
           std::max(1, static_cast<int>(w / 5)), static_cast<int>(h), b[3]);
    c.rect(static_cast<int>(x + w / 2 - w / 6), static_cast<int>(base - h),
           std::max(1, static_cast<int>(w / 6)), static_cast<int>(h), b[1]);
    c.ellipse(x, base - h, w / 2, w / 6, b[3]);
    c.ellipse(x, base - h, w / 2 - 1, w / 8, b[4]);
    c.rect(static_cast<int>(x - w / 2), static_cast<int>(base - h * 0.65), static_cast<int>(w),
           static_cast<int>(h * 0.3), band);
    c.ellipse(x, base, w / 2, w / 6, b[1]);
}

// The grey the factory makes now, and the grey figures it makes of its people.
constexpr Colour kGrey = rgb(136, 136, 140);

Canvas factory_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0F01);
    const kit::Ramp wall = kit::ramp(rgb(118, 118, 124)), steel = kit::ramp(rgb(146, 148, 156));
    gradient(c, 0, 170, {wall[1], wall[2], wall[2]}, 4);
    // High windows letting in a flat grey light.
    for (int k = 0; k < 5; ++k) {
        const int wx = 20 + k * 80;
        c.rect(wx, 14, 50, 40, wall[0]);
        c.rect(wx + 2, 16, 46, 36, rgb(190, 192, 198));
        c.rect(wx + 24, 16, 2, 36, wall[0]);
        c.rect(wx + 2, 33, 46, 2, wall[0]);
    }
    // The old sign of the company: its rainbow painted over in grey, the colours peeking through.
    c.rect(120, 62, 160, 30, rgb(72, 72, 80));
    const Colour bands[6] = {rgb(232, 64, 64), rgb(248, 150, 56), rgb(248, 224, 72),
                             rgb(96, 192, 88), rgb(72, 136, 224), rgb(144, 88, 200)};
    for (int k = 0; k < 6; ++k) c.rect(124, 66 + k * 4, 152, 4, bands[k]);
    for (int k = 0; k < 9; ++k)
        c.thick_line(122 + k * 2, 64 + k * 3, 276 - k * 3, 66 + k * 2.6, 6,
                     k % 2 ? kGrey : rgb(128, 128, 132));
    label(c, src.fonts(), "コロラトゥーラ塗料", 200, 70, rgb(200, 200, 204), true, rgb(64, 64, 70));
    // Pipes along the wall and down into the filling machine.
    c.thick_line(0, 104, W, 104, 8, steel[1]);
    c.thick_line(0, 102, W, 102, 2, steel[3]);
    // The floor.
    gradient(c, 170, H - 1, {rgb(104, 104, 110), rgb(86, 86, 92)}, 4);
    for (int y = 178; y < H; y += 16) c.line(0, y, W, y, rgb(80, 80, 86));
    // The line: a long belt running from the back left to the front right on its rollers.
    const std::vector<kit::Point> belt = {{0, 150}, {400, 186}, {400, 204}, {0, 164}};
    c.polygon(belt, rgb(64, 64, 70));
    c.polygon({{0, 150}, {400, 186}, {400, 189}, {0, 153}}, rgb(96, 96, 104));
    for (int x = 6; x < W; x += 22) {
        const double y = 150 + x * 36.0 / 400;
        c.ellipse(x, y + 10, 5, 5, steel[1]);
        c.ellipse(x - 1, y + 9, 2, 2, steel[3]);
        c.rect(x - 2, static_cast<int>(y + 14), 4, static_cast<int>(196 - y), steel[0]);
    }
    // The filling machine over the belt, a grey stream falling into a can.
    c.rect(222, 106, 56, 28, steel[2]);
    c.rect(222, 106, 56, 4, steel[3]);
    c.rect(222, 106, 4, 28, steel[3]);
    c.rect(243, 134, 14, 6, steel[1]);
    for (int k = 0; k < 3; ++k)
        c.ellipse(232 + k * 10, 120, 3, 3, k == 0 ? rgb(255, 200, 80) : rgb(90, 90, 96));
    c.thick_line(250, 140, 250, 164, 4, kGrey);
    c.thick_line(249, 140, 249, 164, 1, rgb(168, 168, 172));
    // Cans marching along: all grey, one after the other.
    for (int k = 0; k < 12; ++k) {
        const double x = 12 + k * 34;
        const double y = 154 + x * 36.0 / 400;
        paint_can(c, x, y, 16, rgb(110, 110, 114), rgb(156, 156, 162));
    }
    // Stacks of finished cans at the front left.
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4 - r; ++k)
            paint_can(c, 20 + k * 22 + r * 11, 250 - r * 22, 20, rgb(110, 110, 114),
                      rgb(150, 150, 156));
    // Workers along the line, as grey as their work.
    Member worker;
    worker.look = look_named(src, "worker");
    for (const auto& [wx, wb, frame] : {std::tuple{160, 226, 1}, {236, 232, 0}, {316, 238, 1}}) {
        shadow(c, wx, wb, 9);
        stand_figure(c, greyed(pose_figure(worker, frame), 84, 110, 6, rgb(40, 40, 46)), wx, wb,
                     true);
    }
    for (int i = 0; i < 200; ++i) {
        const int x = rng.below(W), y = rng.below(H);
        c.plot(x, y, kit::scale(c.at(x, y), 0.9));
    }
    return c;
}

// The warehouse guard in his grey goggles, the eyes behind them blank, the goggles sending their
// grey signal.
Canvas guard_picture(const Sources&) {
    Canvas c(W, H);
    // The warehouse's shutter door behind him.
    const kit::Ramp door = kit::ramp(rgb(128, 128, 136));
    c.fill(door[2]);
    for (int y = 0; y < H; y += 8) {
        c.rect(0, y, W, 1, door[1]);
        c.rect(0, y + 1, W, 1, door[3]);
    }
    c.rect(0, 0, 40, H, door[0]);
    c.rect(360, 0, 40, H, door[0]);
    c.rect(282, 40, 50, 16, rgb(200, 176, 48));
    for (int x = 282; x < 332; x += 8) c.thick_line(x, 56, x + 8, 40, 3, rgb(40, 40, 44));
    vignette(c, rgb(30, 30, 40), 1.4, 180, 110, 240, 200, 0.6);
    // Grey rings of the signal spreading from the goggles.
    for (int k = 1; k <= 4; ++k)
        for (double a = -0.9; a < 0.9; a += 0.01) {
            const double rr = 70 + k * 26;
            for (const int side : {-1, 1})
                tint(c, static_cast<int>(180 + side * std::cos(a) * rr),
                     static_cast<int>(96 + std::sin(a) * rr * 0.8), rgb(220, 220, 228),
                     0.8 - k * 0.15);
        }
    const double cx = 180, cy = 100, r = 48;
    bust(c, cx, cy, r, rgb(150, 150, 156), rgb(150, 150, 156));
    // The bib and straps of the overalls over a grey shirt, a name tag.
    for (const int side : {-1, 1}) {
        c.thick_line(cx + side * 44, cy + 56, cx + side * 34, cy + 172, 9, rgb(56, 84, 136));
        c.ellipse(cx + side * 35, cy + 150, 4, 4, rgb(220, 200, 120));
    }
    c.rect(static_cast<int>(cx - 36), static_cast<int>(cy + 152), 72, 24, rgb(60, 90, 144));
    c.rect(static_cast<int>(cx + 34), static_cast<int>(cy + 96), 36, 14, rgb(236, 236, 240));
    c.rect(static_cast<int>(cx + 38), static_cast<int>(cy + 101), 28, 2, rgb(96, 96, 104));
    FaceStyle f{rgb(216, 160, 112), rgb(58, 40, 24)};
    f.eyes = Eyes::Blank;
    big_face(c, cx, cy, r, f);
    // The hard hat.
    const kit::Ramp hat = kit::ramp(rgb(200, 176, 48));
    c.polygon({{cx - r * 1.02, cy - r * 0.45},
               {cx - r * 0.9, cy - r * 1.05},
               {cx, cy - r * 1.3},
               {cx + r * 0.9, cy - r * 1.05},
               {cx + r * 1.02, cy - r * 0.45}},
              hat[2]);
    c.polygon({{cx - r * 1.02, cy - r * 0.45},
               {cx - r * 0.9, cy - r * 1.05},
               {cx - r * 0.3, cy - r * 1.25},
               {cx - r * 0.5, cy - r * 0.45}},
              hat[3]);
    c.rect(static_cast<int>(cx - r * 1.2), static_cast<int>(cy - r * 0.52),
           static_cast<int>(r * 2.4), 6, hat[1]);
    c.rect(static_cast<int>(cx - r * 0.08), static_cast<int>(cy - r * 1.28),
           static_cast<int>(r * 0.16), static_cast<int>(r * 0.76), hat[3]);
    // The goggles: a strap round the head, two thick grey rims, grey glass with the eyes showing
    // blank and white behind it.
    c.thick_line(cx - r, cy - r * 0.1, cx + r, cy - r * 0.1, r * 0.2, rgb(60, 60, 66));
    for (const int side : {-1, 1}) {
        const double ex = cx + side * r * 0.38, ey = cy - r * 0.06;
        c.ellipse(ex, ey, r * 0.34, r * 0.28, rgb(96, 96, 104));
        c.ellipse(ex, ey, r * 0.27, r * 0.21, rgb(168, 168, 176));
        c.ellipse(ex, ey, r * 0.17, r * 0.11, rgb(236, 236, 242));
        c.ellipse(ex - r * 0.1, ey - r * 0.08, r * 0.06, r * 0.035, rgb(255, 255, 255));
        ring(c, ex, ey, r * 0.31, r * 0.25, 2, rgb(60, 60, 66));
    }
    c.rect(static_cast<int>(cx - r * 0.06), static_cast<int>(cy - r * 0.14),
           static_cast<int>(r * 0.12), static_cast<int>(r * 0.14), rgb(60, 60, 66));
    // A small red light on the goggles' bridge: the transmitter.
    c.ellipse(cx, cy - r * 0.2, 2.5, 2.5, rgb(255, 72, 64));
    glow(c, cx, cy - r * 0.2, 8, rgb(255, 96, 80), 0.5);
    return c;
}

// The president's face: thin, white hair round a bald crown, round glasses, a white moustache.
FaceStyle president_face() {
    FaceStyle f{rgb(240, 200, 160), rgb(232, 232, 236)};
    f.bald_top = true;
    f.glasses = true;
    f.moustache = true;
    return f;
}

// A bow tie in the company's rainbow, the president's own mark.
void rainbow_tie(Canvas& c, double x, double y, double s, bool grey) {
    const Colour bands[6] = {rgb(232, 64, 64), rgb(248, 150, 56), rgb(248, 224, 72),
                             rgb(96, 192, 88), rgb(72, 136, 224), rgb(144, 88, 200)};
    for (int k = 0; k < 6; ++k) {
        const Colour col = grey ? (k % 2 ? rgb(120, 120, 126) : rgb(100, 100, 106)) : bands[k];
        const double dy = (k - 2.5) * s * 0.9;
        c.polygon({{x, y + dy * 0.3}, {x - s * 5, y + dy - s * 0.5}, {x - s * 5, y + dy + s * 0.5}},
                  col);
        c.polygon({{x, y + dy * 0.3}, {x + s * 5, y + dy - s * 0.5}, {x + s * 5, y + dy + s * 0.5}},
                  col);
    }
    c.ellipse(x, y, s * 1.3, s * 1.3, grey ? rgb(90, 90, 96) : rgb(232, 64, 64));
}

// The real president in the warehouse, tied to a chair among the paint cans, and smiling anyway.
Canvas president_tied_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x0F03);
    const kit::Ramp wall = kit::ramp(rgb(100, 92, 88));
    gradient(c, 0, 200, {wall[1], wall[2]}, 4);
    for (int x = 0; x < W; x += 26) c.rect(x, 0, 2, 200, wall[1]);
    gradient(c, 196, H - 1, {rgb(110, 100, 92), rgb(84, 76, 72)}, 4);
    // Shelves of cans behind: the old colours on the bottom shelf, grey everywhere above.
    const Colour old[6] = {rgb(232, 64, 64), rgb(248, 150, 56), rgb(248, 224, 72),
                           rgb(96, 192, 88), rgb(72, 136, 224), rgb(144, 88, 200)};
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y = 60 + shelf * 56;
        c.rect(0, y, W, 5, rgb(120, 84, 56));
        c.rect(0, y + 5, W, 2, rgb(72, 52, 40));
        for (int x = 10; x < W - 10; x += 20) {
            if (x > 130 && x < 270 && shelf > 0) continue;
            const bool colour = shelf == 2 && rng.below(2) == 0;
            paint_can(c, x, y, 16, colour ? old[rng.below(6)] : rgb(110, 110, 114),
                      colour ? rgb(210, 206, 200) : rgb(150, 150, 156));
        }
    }
    glow(c, 200, 70, 110, rgb(255, 236, 190), 0.3);  // the one lamp
    // The chair, the ropes, the man.
    const double cx = 200, cy = 92, r = 24;
    c.rect(static_cast<int>(cx - 38), static_cast<int>(cy + 20), 76, 90, rgb(104, 64, 40));
    c.rect(static_cast<int>(cx - 38), static_cast<int>(cy + 20), 76, 6, rgb(140, 96, 60));
    c.rect(static_cast<int>(cx - 40), static_cast<int>(cy + 150), 8, 40, rgb(88, 56, 36));
    c.rect(static_cast<int>(cx + 32), static_cast<int>(cy + 150), 8, 40, rgb(88, 56, 36));
    // Thin legs in striped trousers, shoes side by side.
    for (const int side : {-1, 1}) {
        c.thick_line(cx + side * 12, cy + 110, cx + side * 18, cy + 150, 10, rgb(88, 80, 100));
        c.thick_line(cx + side * 18, cy + 150, cx + side * 16, cy + 186, 9, rgb(88, 80, 100));
        c.ellipse(cx + side * 18, cy + 190, 10, 5, rgb(96, 56, 32));
    }
    c.polygon({{cx - 34, cy + 106}, {cx + 34, cy + 106}, {cx + 30, cy + 124}, {cx - 30, cy + 124}},
              rgb(88, 80, 100));
    // A thin body in a shirt and a paint-spotted waistcoat.
    c.polygon({{cx - 22, cy + 30}, {cx + 22, cy + 30}, {cx + 20, cy + 112}, {cx - 20, cy + 112}},
              rgb(244, 240, 232));
    c.polygon({{cx - 21, cy + 34}, {cx - 5, cy + 34}, {cx - 2, cy + 112}, {cx - 19, cy + 112}},
              rgb(120, 72, 96));
    c.polygon({{cx + 21, cy + 34}, {cx + 5, cy + 34}, {cx + 2, cy + 112}, {cx + 19, cy + 112}},
              rgb(120, 72, 96));
    for (int i = 0; i < 10; ++i)
        c.ellipse(cx - 18 + rng.below(36), cy + 40 + rng.below(64), 2, 1.6, old[i % 6]);
    big_face(c, cx, cy, r, [] {
        FaceStyle f = president_face();
        f.eyes = Eyes::Smiling;
        return f;
    }());
    rainbow_tie(c, cx, cy + 32, 2.2, false);
    // The rope: coils round his chest and arms, a knot at the side.
    const Colour rope = rgb(200, 168, 104), rope_d = rgb(150, 120, 72);
    for (int k = 0; k < 4; ++k) {
        const double y = cy + 50 + k * 14;
        c.thick_line(cx - 40, y + 2, cx + 40, y - 2, 4, rope);
        c.thick_line(cx - 40, y + 3.5, cx + 40, y - 0.5, 1, rope_d);
    }
    c.ellipse(cx + 42, cy + 70, 6, 5, rope);
    c.thick_line(cx + 42, cy + 72, cx + 52, cy + 96, 3, rope);
    c.thick_line(cx + 44, cy + 72, cx + 46, cy + 100, 3, rope_d);
    // Fingers wiggling a cheerful wave from under the rope; a box of the watchman's biscuits.
    for (int k = 0; k < 4; ++k)
        c.thick_line(cx - 36 - k * 2, cy + 88, cx - 42 - k * 3, cy + 78 - k, 2.5,
                     rgb(240, 200, 160));
    c.rect(268, 232, 50, 26, rgb(200, 80, 64));
    c.rect(268, 232, 50, 6, rgb(236, 120, 96));
    for (int k = 0; k < 4; ++k) c.ellipse(276 + k * 11, 231, 4.5, 2.2, rgb(216, 168, 96));
    for (int k = 0; k < 6; ++k) c.plot(250 + k * 5, 260 + k % 2 * 3, rgb(216, 168, 96));
    // A "♪" of his humming.
    c.ellipse(150, 56, 4, 3, rgb(255, 240, 180));
    c.thick_line(153, 56, 153, 42, 1.2, rgb(255, 240, 180));
    c.thick_line(153, 42, 159, 46, 1.2, rgb(255, 240, 180));
    return c;
}

// The president's office and the man at the desk: the impostor with a face too smooth.
void office(Canvas& c, kit::Rng& rng, bool grey_storm) {
    const kit::Ramp wall = kit::ramp(rgb(150, 150, 156));
    gradient(c, 0, 200, {wall[2], wall[1]}, 4);
    for (int x = 0; x < W; x += 40) c.rect(x, 0, 1, 200, wall[1]);
    // The window: the factory's chimneys breathing grey smoke, and a grey sky.
    c.rect(110, 14, 180, 96, rgb(80, 80, 88));
    gradient(c, 18, 104, {rgb(150, 150, 160), rgb(186, 186, 192)}, 4);
    c.rect(0, 14, 110, 96, wall[2]);
    c.rect(290, 14, 110, 96, wall[2]);
    for (int x = 0; x < 110; x += 40) c.rect(x, 14, 1, 96, wall[1]);
    for (int x = 320; x < W; x += 40) c.rect(x, 14, 1, 96, wall[1]);
    for (int k = 0; k < 4; ++k) {
        const int x = 130 + k * 42;
        c.rect(x, 60 - k % 2 * 10, 12, 50, rgb(104, 104, 112));
        for (int p = 0; p < 4; ++p)
            c.ellipse(x + 6 + p * 5, 50 - k % 2 * 10 - p * 8, 5 + p, 4 + p, rgb(124, 124, 130));
    }
    c.rect(110, 14, 180, 3, rgb(64, 64, 72));
    c.rect(198, 14, 4, 96, rgb(64, 64, 72));
    c.rect(106, 108, 188, 6, rgb(110, 110, 118));
    // A portrait of the founder hangs grey; a potted plant gone grey too.
    c.rect(322, 34, 50, 60, rgb(120, 100, 72));
    c.rect(326, 38, 42, 52, rgb(140, 140, 146));
    c.ellipse(347, 58, 10, 12, rgb(170, 170, 176));
    c.ellipse(347, 84, 16, 8, rgb(160, 160, 166));
    c.rect(30, 150, 30, 40, rgb(110, 110, 116));
    for (int k = 0; k < 6; ++k)
        c.ellipse(45 + (k - 2.5) * 8, 140 - (k % 3) * 14, 8, 14, rgb(128, 132, 128));
    gradient(c, 196, H - 1, {rgb(120, 120, 126), rgb(96, 96, 102)}, 4);
    if (grey_storm)
        for (int i = 0; i < 30; ++i) {
            const int x = rng.below(W), y = rng.below(200);
            c.thick_line(x, y, x, y + 6 + rng.below(16), 2, rgb(112, 112, 118));
        }
}

// The desk across the front of the picture with a name plate.
void desk(Canvas& c, const Sources& src) {
    const kit::Ramp wood = kit::ramp(rgb(120, 76, 48));
    c.rect(60, 170, 280, 16, wood[3]);
    c.rect(60, 170, 280, 3, wood[4]);
    c.rect(66, 186, 268, 80, wood[2]);
    for (int x = 80; x < 330; x += 64) c.rect(x, 196, 48, 56, wood[1]);
    c.rect(74, 154, 52, 17, rgb(200, 176, 96));
    c.rect(76, 156, 48, 13, rgb(236, 216, 140));
    label(c, src.fonts(), "社長", 100, 155, rgb(96, 64, 32), true, rgb(236, 216, 140));
    // Papers in a neat stack, a grey pen.
    c.rect(262, 160, 40, 10, rgb(236, 236, 240));
    c.rect(264, 158, 40, 4, rgb(250, 250, 252));
    c.thick_line(136, 166, 150, 160, 2, rgb(100, 100, 106));
}

Canvas impostor_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0F04);
    office(c, rng, false);
    // The big chair behind him.
    c.ellipse(200, 100, 62, 76, rgb(56, 56, 64));
    c.ellipse(196, 96, 54, 68, rgb(72, 72, 80));
    const double cx = 200, cy = 84, r = 30;
    bust(c, cx, cy, r, rgb(92, 92, 100), rgb(236, 236, 240));
    rainbow_tie(c, cx, cy + r * 1.2, 2.6, true);
    FaceStyle f = president_face();
    f.smooth = true;
    f.eyes = Eyes::Smiling;
    big_face(c, cx, cy, r, f);
    // A too-wide smile fixed in place, and a gloss that no living skin has.
    c.polygon({{cx - r * 0.45, cy + r * 0.5},
               {cx + r * 0.45, cy + r * 0.5},
               {cx + r * 0.3, cy + r * 0.72},
               {cx - r * 0.3, cy + r * 0.72}},
              rgb(140, 48, 56));
    c.rect(static_cast<int>(cx - r * 0.42), static_cast<int>(cy + r * 0.5),
           static_cast<int>(r * 0.84), 3, rgb(250, 250, 250));
    c.ellipse(cx - r * 0.35, cy - r * 0.6, r * 0.28, r * 0.09, rgb(255, 250, 240));
    // His hands folded on the desk.
    desk(c, src);
    c.ellipse(cx - 12, 166, 12, 7, rgb(240, 200, 160));
    c.ellipse(cx + 12, 166, 12, 7, rgb(232, 190, 150));
    c.rect(static_cast<int>(cx - 30), 160, 10, 12, rgb(92, 92, 100));
    c.rect(static_cast<int>(cx + 20), 160, 10, 12, rgb(92, 92, 100));
    return c;
}

// グリザイユ unmasked: a thin young man in grey, his borrowed face peeling like wet paint, a
// palette knife raised.
Canvas grisaille_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x0F05);
    office(c, rng, true);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot((x - 184.0) / 200, (y - 100.0) / 170);
            tint(c, x, y, rgb(24, 24, 40), 0.35 + 0.5 * std::min(1.0, d));
        }
    const double cx = 184, cy = 92, r = 40;
    // A long grey coat on narrow shoulders, a high collar.
    const kit::Ramp coat{{rgb(70, 70, 82), rgb(100, 100, 112), rgb(128, 128, 140),
                          rgb(150, 150, 162), rgb(176, 176, 188)}};
    c.polygon({{cx - r * 1.7, H},
               {cx - r * 1.5, cy + r * 1.5},
               {cx - r * 0.5, cy + r * 1.05},
               {cx + r * 0.5, cy + r * 1.05},
               {cx + r * 1.5, cy + r * 1.5},
               {cx + r * 1.7, H}},
              coat[2]);
    c.polygon({{cx - r * 1.7, H},
               {cx - r * 1.5, cy + r * 1.5},
               {cx - r * 0.5, cy + r * 1.05},
               {cx - r * 0.8, H}},
              coat[3]);
    c.polygon({{cx - r * 0.55, cy + r * 0.8},
               {cx - r * 0.2, cy + r * 2.2},
               {cx, cy + r * 1.2},
               {cx + r * 0.2, cy + r * 2.2},
               {cx + r * 0.55, cy + r * 0.8}},
              coat[1]);
    c.polygon({{cx - r * 0.3, cy + r * 1.05}, {cx, cy + r * 1.9}, {cx + r * 0.3, cy + r * 1.05}},
              rgb(60, 60, 72));
    // The face beneath: pale grey, cold narrow eyes, grey hair swept over the brow.
    FaceStyle g{rgb(200, 200, 208), rgb(96, 96, 110)};
    g.iris = rgb(96, 96, 120);
    g.flat_mouth = true;
    big_face(c, cx, cy, r, g);
    // One long lock falling past the brow to the cheek.
    c.polygon({{cx - r * 0.7, cy - r * 0.9},
               {cx - r * 0.1, cy - r * 0.9},
               {cx - r * 0.85, cy + r * 0.3},
               {cx - r * 0.95, cy - r * 0.3}},
              rgb(110, 110, 126));
    // Narrow, the lids low: the look of someone bored by colour.
    for (const int side : {-1, 1})
        c.thick_line(cx + side * r * 0.36 - r * 0.19, cy - r * 0.1, cx + side * r * 0.36 + r * 0.19,
                     cy - r * 0.1, 2.5, rgb(150, 150, 162));
    // The borrowed face still clings to his right half, peeling off like wet paint and hanging
    // in strips and drips below his jaw.
    Canvas mask(W, H);
    FaceStyle m = president_face();
    m.smooth = true;
    m.eyes = Eyes::Smiling;
    big_face(mask, cx, cy, r, m);
    for (int y = 0; y < H; ++y) {
        const double edge = cx + r * 0.1 + 5 * std::sin(y * 0.31) + 3 * std::sin(y * 0.83 + 1);
        for (int x = 0; x < W; ++x)
            if (mask.covered(x, y) && x < edge) mask.erase(x, y);
    }
    const Colour skin = rgb(240, 200, 160), skin_d = rgb(206, 164, 130);
    for (int k = 0; k < 7; ++k) {
        const double x = cx + r * 0.12 + k * r * 0.12, y = cy + r * (0.85 + 0.08 * (k % 3));
        const double len = 12 + (k * 11) % 22;
        mask.thick_line(x, y, x + (k % 2 ? 1 : -1), y + len, 4.5 - k * 0.4, k % 2 ? skin : skin_d);
        mask.ellipse(x, y + len, 3, 3.5, skin_d);
    }
    // A curl of it lifting away at the edge, its back side shown.
    mask.polygon({{cx + r * 0.1, cy - r * 0.5},
                  {cx - r * 0.25, cy - r * 0.2},
                  {cx - r * 0.2, cy + r * 0.2},
                  {cx + r * 0.1, cy + r * 0.1}},
                 skin_d);
    mask.outline(rgb(110, 80, 64));
    c.paste(mask, 0, 0);
    // Grey drips running from his hair down the grey face.
    for (int k = 0; k < 3; ++k)
        c.thick_line(cx - r * 0.9 + k * 7, cy + r * 0.1, cx - r * 0.9 + k * 7,
                     cy + r * 0.35 + k * 6, 2, rgb(150, 150, 162));
    // A thin arm raised, the palette knife in his hand, its blade catching the light.
    const double hx = cx - r * 2.1, hy = cy + r * 0.2;
    c.thick_line(cx - r * 1.3, cy + r * 1.8, hx + 4, hy + 10, 12, coat[2]);
    c.thick_line(cx - r * 1.3, cy + r * 1.8, hx + 4, hy + 10, 4, coat[3]);
    c.ellipse(hx, hy, 7, 8, rgb(200, 200, 208));
    c.thick_line(hx, hy - 4, hx - 2, hy - 24, 4, rgb(110, 76, 56));
    c.polygon({{hx - 2, hy - 24}, {hx - 12, hy - 64}, {hx - 2, hy - 76}, {hx + 4, hy - 30}},
              rgb(200, 204, 216));
    c.polygon({{hx - 2, hy - 24}, {hx - 12, hy - 64}, {hx - 7, hy - 70}, {hx + 1, hy - 28}},
              rgb(244, 248, 255));
    c.thick_line(hx - 8, hy - 58, hx - 4, hy - 42, 3, rgb(120, 120, 130));
    glow(c, hx - 6, hy - 60, 20, rgb(255, 255, 255), 0.4);
    // The palette on his other arm: every well of it grey.
    const double px = cx + r * 1.9, py = cy + r * 2.2;
    c.ellipse(px, py, 30, 18, rgb(176, 140, 96));
    c.ellipse(px - 8, py - 3, 28, 15, rgb(196, 160, 112));
    c.ellipse(px + 14, py + 4, 5, 4, rgb(40, 40, 50));
    for (int k = 0; k < 5; ++k)
        c.ellipse(px - 22 + k * 8, py - 6 + (k % 2) * 5, 4, 3,
                  kit::mix(rgb(80, 80, 88), rgb(220, 220, 226), k / 4.0));
    return c;
}

// ---- The sea and the forest ------------------------------------------------------------------

// ゲンパチ's low room by the sea: beams, a window on the water, the drum on its shelf, the old
// man in his rocking chair by the lamp.
Canvas family_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1001);
    const kit::Ramp wood = kit::ramp(rgb(150, 104, 64));
    c.fill(wood[2]);
    for (int x = 0; x < W; x += 24) {
        c.rect(x, 0, 1, 200, wood[1]);
        for (int y = 0; y < 200; y += 3)
            if (rng.below(9) == 0) c.plot(x + 3 + rng.below(18), y, wood[1]);
    }
    // Heavy beams of the low ceiling.
    for (int k = 0; k < 3; ++k) {
        c.rect(0, k * 12, W, 8, wood[0]);
        c.rect(0, k * 12, W, 2, wood[1]);
    }
    // The window on the evening sea.
    c.rect(236, 46, 112, 80, wood[0]);
    gradient(c, 50, 90, {rgb(248, 176, 120), rgb(255, 214, 150)}, 4);
    c.rect(0, 50, 240, 41, wood[2]);
    c.rect(344, 50, 56, 41, wood[2]);
    for (int y = 90; y < 122; ++y)
        for (int x = 240; x < 344; ++x)
            c.plot(x, y, kit::bayer(x, y, (y - 90) / 2) ? rgb(48, 96, 150) : rgb(80, 128, 176));
    for (int y = 50; y < 90; ++y) {
        c.rect(0, y, 240, 1, wood[2]);
        c.rect(344, y, 56, 1, wood[2]);
    }
    c.ellipse(300, 90, 10, 8, rgb(255, 236, 180));
    c.rect(240, 91, 104, 2, rgb(255, 220, 160));
    c.rect(290, 46, 4, 80, wood[0]);
    c.rect(236, 84, 112, 3, wood[0]);
    // The shelf with the drum, an old photograph and a shell.
    c.rect(20, 80, 150, 6, wood[3]);
    c.rect(20, 86, 150, 3, wood[0]);
    const kit::Ramp drum = kit::ramp(rgb(200, 56, 48));
    c.rect(40, 50, 44, 30, drum[2]);
    c.rect(40, 50, 10, 30, drum[3]);
    c.ellipse(62, 50, 22, 6, rgb(240, 228, 200));
    c.ellipse(62, 80, 22, 5, drum[1]);
    for (int k = 0; k < 5; ++k) c.thick_line(42 + k * 9, 53, 46 + k * 9, 78, 1, rgb(240, 220, 140));
    c.thick_line(70, 44, 100, 30, 2, rgb(220, 190, 140));  // the sticks crossed on top
    c.thick_line(76, 46, 104, 38, 2, rgb(220, 190, 140));
    c.rect(106, 54, 24, 26, rgb(120, 84, 48));
    c.rect(109, 57, 18, 20, rgb(210, 196, 170));
    c.ellipse(118, 68, 4, 5, rgb(120, 104, 90));  // a boy in the photograph
    c.ellipse(150, 76, 10, 5, rgb(248, 220, 210));
    // The lamp and its warm light.
    glow(c, 196, 110, 130, rgb(255, 210, 140), 0.45);
    c.thick_line(196, 0, 196, 58, 1, rgb(40, 30, 24));
    c.polygon({{182, 72}, {210, 72}, {204, 58}, {188, 58}}, rgb(240, 200, 120));
    c.ellipse(196, 74, 6, 3, rgb(255, 248, 210));
    // The floor, a low table with tea.
    gradient(c, 196, H - 1, {rgb(176, 140, 96), rgb(140, 104, 72)}, 4);
    for (int y = 200; y < H; y += 10) c.line(0, y, W, y, rgb(120, 88, 60));
    c.rect(230, 176, 110, 10, wood[3]);
    c.rect(236, 186, 8, 20, wood[1]);
    c.rect(326, 186, 8, 20, wood[1]);
    for (const int tx : {262, 300}) {
        c.rect(tx, 166, 12, 10, rgb(100, 120, 110));
        c.rect(tx, 166, 12, 2, rgb(150, 176, 160));
    }
    // The rocking chair, its curved runners, and ゲンパチ in it.
    const double gx = 120, gy = 118, r = 22;
    const kit::Ramp chair = kit::ramp(rgb(120, 72, 40));
    for (int k = 0; k < 3; ++k)
        c.thick_line(gx - 30 + k * 2, gy - 20 + k * 24, gx - 26 + k * 2, gy + 70, 5, chair[1]);
    c.rect(static_cast<int>(gx - 36), static_cast<int>(gy - 34), 8, 110, chair[2]);
    for (double a = 0.25; a < kPi - 0.25; a += 0.04)
        c.thick_line(gx - std::cos(a) * 60, 196 - std::sin(a) * 8, gx - std::cos(a + 0.04) * 60,
                     196 - std::sin(a + 0.04) * 8, 4, chair[1]);
    c.rect(static_cast<int>(gx - 40), static_cast<int>(gy + 44), 90, 8, chair[3]);
    // A cardigan, a rug over his knees, slippers.
    c.polygon({{gx - 30, gy + 24}, {gx + 28, gy + 24}, {gx + 30, gy + 60}, {gx - 28, gy + 60}},
              rgb(120, 130, 96));
    c.polygon({{gx - 8, gy + 24}, {gx + 8, gy + 24}, {gx, gy + 50}}, rgb(236, 230, 216));
    c.polygon({{gx - 20, gy + 48},
               {gx + 70, gy + 48},
               {gx + 74, gy + 80},
               {gx + 60, gy + 86},
               {gx - 16, gy + 70}},
              rgb(176, 64, 56));
    for (int k = 0; k < 4; ++k)
        c.thick_line(gx - 16 + k * 22, gy + 52, gx - 10 + k * 22, gy + 76, 3, rgb(220, 180, 96));
    c.ellipse(gx + 72, 194, 10, 4, rgb(96, 72, 120));
    c.ellipse(gx + 56, 196, 10, 4, rgb(96, 72, 120));
    FaceStyle f{rgb(236, 196, 160), rgb(228, 228, 232)};
    f.bald_top = true;
    f.eyes = Eyes::Smiling;
    f.moustache = true;
    big_face(c, gx, gy, r, f);
    c.polygon({{gx - r * 0.5, gy + r * 0.7}, {gx + r * 0.5, gy + r * 0.7}, {gx, gy + r * 1.5}},
              rgb(236, 236, 240));
    c.ellipse(gx, gy + r * 0.55, r * 0.2, r * 0.1, rgb(140, 48, 56));
    // A pipe, and its smoke in the lamp light.
    c.thick_line(gx + r * 0.3, gy + r * 0.6, gx + r * 1.1, gy + r * 0.5, 2, rgb(72, 48, 32));
    c.ellipse(gx + r * 1.2, gy + r * 0.4, 3, 3, rgb(96, 60, 40));
    for (int k = 0; k < 4; ++k)
        c.ellipse(gx + r * 1.3 + k * 4, gy - k * 8, 3 + k, 2 + k * 0.6, rgb(220, 210, 200));
    return c;
}

// The hold of the sunken ship, half under dark water.
void hold(Canvas& c, kit::Rng& rng, bool lit) {
    const kit::Ramp wood = kit::ramp(lit ? rgb(120, 96, 80) : rgb(64, 64, 80));
    c.fill(wood[1]);
    for (int x = -40; x < W + 40; x += 48) {
        // The curved ribs of the hull.
        for (double t = 0; t < 1; t += 0.01) {
            const double y = t * 200, cx = x + 30 * std::sin(t * 2.5) * (x < W / 2 ? -1 : 1);
            c.rect(static_cast<int>(cx), static_cast<int>(y), 10, 3, wood[2]);
            c.rect(static_cast<int>(cx), static_cast<int>(y), 2, 3, wood[3]);
        }
    }
    for (int y = 10; y < 200; y += 14) c.line(0, y, W, y, wood[0]);
    for (int i = 0; i < 30; ++i)
        c.ellipse(rng.below(W), rng.below(200), 2 + rng.below(4), 1.5, wood[0]);
}

Canvas squid_shadow_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1002);
    hold(c, rng, false);
    // The black water, and the shape rising in it.
    gradient(c, 110, H - 1, {rgb(24, 48, 64), rgb(12, 24, 40), rgb(6, 12, 24)}, 5);
    Canvas shape(W, H);
    const Colour dark = rgb(30, 20, 44), edge = rgb(72, 52, 90);
    shape.ellipse(200, 126, 70, 60, dark);
    // The round hat on its head.
    shape.rect(160, 50, 80, 20, dark);
    shape.ellipse(200, 70, 64, 10, dark);
    shape.ellipse(200, 50, 40, 8, edge);
    for (int k = 0; k < 8; ++k) {
        const double a = kPi * (0.05 + 0.9 * k / 7.0);
        double x = 200 - std::cos(a) * 50, y = 170;
        for (int j = 0; j < 20; ++j) {
            const double nx = x - std::cos(a) * 8 + std::sin(j * 0.6 + k) * 4;
            const double ny = y + std::sin(a) * 3 + j * 0.4 - (j > 12 ? (j - 12) * 3.0 : 0);
            shape.thick_line(x, y, nx, ny, std::max(2.0, 12 - j * 0.5), dark);
            x = nx;
            y = ny;
        }
    }
    shape.outline(edge);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (shape.covered(x, y))
                c.plot(x, y, kit::mix(c.at(x, y), shape.at(x, y), y < 110 ? 1.0 : 0.75));
    // Two eyes glowing under the hat.
    for (const int side : {-1, 1}) {
        glow(c, 200 + side * 24, 100, 16, rgb(255, 220, 96), 0.6);
        c.ellipse(200 + side * 24, 100, 7, 5, rgb(255, 236, 140));
        c.rect(200 + side * 24 - 1, 96, 3, 9, kInk);
    }
    // Bubbles, ripples, and the four on a plank above.
    for (int i = 0; i < 30; ++i) {
        const double x = 120 + rng.below(160), y = 80 + rng.below(150);
        ring(c, x, y, 1.5 + rng.below(3), 1.5 + rng.below(3), 1, rgb(120, 170, 200));
    }
    for (int k = 0; k < 4; ++k) ring(c, 200, 112, 90 + k * 20, 10 + k * 3, 1, rgb(70, 110, 140));
    c.rect(0, 98, 110, 8, rgb(96, 80, 64));
    c.rect(0, 98, 110, 2, rgb(140, 116, 90));
    const auto party = party_members(src);
    for (std::size_t i = 0; i < 4; ++i)
        stand_figure(c, pose_figure(party[i], 0), 16 + static_cast<int>(i) * 22, 99);
    for (int k = 0; k < 3; ++k)
        c.thick_line(24 + k * 20, 56, 20 + k * 20, 46, 2, rgb(255, 255, 255));
    return c;
}

Canvas octopus_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1003);
    hold(c, rng, true);
    gradient(c, 170, H - 1, {rgb(64, 120, 140), rgb(40, 90, 112)}, 4);
    glow(c, 200, 40, 180, rgb(200, 240, 255), 0.35);
    // A sulking octopus, red and round, its arms in a heap, the purifier's filter worn as a hat.
    const kit::Ramp red = kit::ramp(rgb(224, 88, 80));
    Canvas o(W, H);
    for (int k = 0; k < 8; ++k) {
        const double a = kPi * (0.02 + 0.96 * k / 7.0);
        double x = 200 - std::cos(a) * 40, y = 176;
        for (int j = 0; j < 16; ++j) {
            const double nx = x - std::cos(a) * 7, ny = y + 1.5 + std::sin(j * 0.7 + k) * 2;
            o.thick_line(x, y, nx, ny, std::max(3.0, 14 - j * 0.7), j % 2 ? red[2] : red[3]);
            x = nx;
            y = ny;
        }
        o.thick_line(x, y, x - std::cos(a) * 6, y - 8, 3, red[2]);  // the curled tips
    }
    o.shaded_ellipse(200, 120, 64, 66, red);
    for (int k = 0; k < 6; ++k) o.ellipse(170 + k * 12, 90 + (k % 2) * 10, 4, 3, red[1]);
    // The filter: a white drum with a mesh and a rim.
    o.rect(160, 34, 80, 30, rgb(220, 224, 232));
    for (int x = 164; x < 238; x += 5) o.rect(x, 38, 1, 22, rgb(160, 168, 180));
    for (int y = 40; y < 62; y += 5) o.rect(162, y, 76, 1, rgb(160, 168, 180));
    o.ellipse(200, 34, 40, 8, rgb(236, 240, 248));
    o.ellipse(200, 64, 56, 9, rgb(200, 206, 216));
    // Sulking: half-shut eyes looking away, a pouting mouth blowing a bubble.
    for (const int side : {-1, 1}) {
        o.ellipse(200 + side * 22, 112, 10, 8, rgb(255, 255, 255));
        o.ellipse(200 + side * 22 - 4, 114, 5, 5, kInk);
        o.rect(200 + side * 22 - 10, 104, 21, 7, red[2]);
        o.thick_line(200 + side * 22 - 10, 111, 200 + side * 22 + 10, 111, 2, red[0]);
    }
    o.ellipse(200, 142, 10, 8, red[1]);
    o.ellipse(200, 142, 6, 5, rgb(120, 32, 40));
    o.outline(kInk);
    c.paste(o, 0, 0);
    ring(c, 214, 130, 7, 7, 1.5, rgb(220, 240, 255));
    c.plot(212, 127, rgb(255, 255, 255));
    // Blushing cheeks, little lines of sulk.
    for (const int side : {-1, 1}) glow(c, 200 + side * 40, 130, 10, rgb(255, 120, 140), 0.6);
    for (int k = 0; k < 3; ++k)
        c.thick_line(270 + k * 6, 70 + k * 4, 280 + k * 6, 64 + k * 4, 1.5, kInk);
    return c;
}

// The elves' glade: grey and silent while the sea is poisoned, green and singing once it is clean.
Canvas glade_picture(const Sources& src, bool green) {
    Canvas c(W, H);
    kit::Rng rng(green ? 0x1005 : 0x1004);
    auto g = [&](Colour col) { return green ? col : kit::mix(col, rgb(140, 140, 146), 0.8); };
    gradient(c, 0, 130, {g(rgb(150, 210, 190)), g(rgb(210, 240, 210))}, 5);
    treeline(c, rng, 110, 36, 14, g(rgb(96, 160, 120)));
    mist(c, 112, 6, g(rgb(230, 250, 230)), 0.4, rng);
    gradient(c, 120, H - 1, {g(rgb(110, 176, 90)), g(rgb(80, 140, 70))}, 5);
    for (int i = 0; i < 600; ++i) {
        const int x = rng.below(W), y = 122 + rng.below(150);
        c.plot(x, y, kit::scale(c.at(x, y), i % 4 ? 0.86 : 1.14));
    }
    // The spring in the middle.
    c.ellipse(190, 170, 70, 16, g(rgb(96, 176, 216)));
    c.ellipse(184, 166, 50, 9, g(rgb(176, 226, 244)));
    if (!green)
        for (int k = 0; k < 5; ++k)
            c.ellipse(150 + k * 20, 172 + (k % 2) * 4, 9, 2,
                      rgb(110, 110, 116));  // paint on the water
    // Great trees with hanging lights framing the glade.
    for (const auto& [tx, tr] :
         {std::pair{36.0, 44.0}, {340.0, 46.0}, {110.0, 30.0}, {276.0, 30.0}})
        round_tree(c, tx, 150 + tr * 0.6, tr, g(rgb(56, 130, 72)), g(rgb(110, 80, 56)));
    // The elves: standing silent, or playing round the spring.
    const Look elf = look_named(src, "elf");
    const int xs[5] = {120, 150, 230, 260, 290}, bs[5] = {160, 150, 150, 158, 166};
    for (int k = 0; k < 5; ++k) {
        Canvas f = draw_walker(elf, k < 2 ? 1 : 3, 0).scaled(2);
        if (!green) f = greyed(f, 90, 100, 6, rgb(50, 50, 56));
        shadow(c, xs[k], bs[k], 9);
        stand_figure(c, f, xs[k], bs[k]);
    }
    // The party at the glade's edge.
    const auto party = party_members(src);
    for (std::size_t i = 0; i < 4; ++i)
        stand_figure(c, pose_figure(party[i], i == 3 && green ? 2 : 0),
                     60 + static_cast<int>(i) * 16, 196 + static_cast<int>(i % 2) * 4);
    if (green) {
        // Harps and flutes in the elves' hands, and music and petals in the air.
        c.thick_line(156, 124, 164, 140, 2, rgb(240, 200, 80));
        c.thick_line(224, 126, 240, 120, 2, rgb(240, 240, 240));
        const Colour notes[4] = {rgb(255, 220, 96), rgb(255, 140, 180), rgb(140, 220, 255),
                                 rgb(180, 255, 160)};
        for (int k = 0; k < 14; ++k) {
            const double nx = 100 + rng.below(220), ny = 30 + rng.below(80);
            const Colour col = notes[k % 4];
            c.ellipse(nx, ny, 3.5, 2.6, col);
            c.thick_line(nx + 3, ny, nx + 3, ny - 11, 1.2, col);
            if (k % 2) c.thick_line(nx + 3, ny - 11, nx + 8, ny - 8, 1.2, col);
        }
        light_shafts(c, 200, -60, {{-0.4, 0.05}, {0.0, 0.06}, {0.4, 0.05}}, rgb(255, 252, 220),
                     0.35, 220);
        for (int i = 0; i < 40; ++i)
            c.plot(rng.below(W), rng.below(200), i % 2 ? rgb(255, 240, 250) : rgb(255, 250, 200));
    } else {
        // Falling grey leaves and a silence: no light at all.
        for (int i = 0; i < 40; ++i) {
            const int x = rng.below(W), y = rng.below(220);
            c.ellipse(x, y, 2, 1, rgb(150, 150, 156));
        }
    }
    return c;
}
Canvas grey_glade_picture(const Sources& src) {
    return glade_picture(src, false);
}
Canvas concert_picture(const Sources& src) {
    return glade_picture(src, true);
}

// A forest of tall trunks with dappled light, behind a close picture.
void trees_behind(Canvas& c, kit::Rng& rng) {
    gradient(c, 0, H - 1, {rgb(150, 200, 170), rgb(110, 170, 120), rgb(70, 120, 80)}, 5);
    for (int k = 0; k < 9; ++k) {
        const int x = rng.below(W), w = 10 + rng.below(20);
        const Colour bark = kit::mix(rgb(110, 90, 70), rgb(150, 190, 160), 0.5 - (k % 3) * 0.2);
        c.rect(x, 0, w, H, bark);
        c.rect(x, 0, 3, H, kit::scale(bark, 1.2));
    }
    for (int i = 0; i < 12; ++i)
        glow(c, rng.below(W), rng.below(H), 8 + rng.below(12), rgb(255, 250, 200), 0.3);
}

// ミヨ under the trees, in her judo jacket, caught by a rhythm she knows.
Canvas miyo_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1006);
    trees_behind(c, rng);
    const double cx = 190, cy = 96, r = 40;
    bust(c, cx, cy, r, rgb(244, 242, 236), rgb(244, 242, 236));
    // The crossed lapels of the jacket, the black belt's knot just in view.
    c.polygon({{cx - r * 0.75, cy + r * 1.05},
               {cx - r * 0.4, cy + r * 1.05},
               {cx + r * 0.55, H},
               {cx + r * 0.1, H}},
              rgb(226, 222, 212));
    c.polygon({{cx + r * 0.75, cy + r * 1.05},
               {cx + r * 0.4, cy + r * 1.05},
               {cx - r * 0.2, cy + r * 2.4},
               {cx + r * 0.1, cy + r * 2.6}},
              rgb(214, 210, 200));
    // Hair: dark, tied back in a short tail with a red tie.
    c.thick_line(cx - r * 0.9, cy - r * 0.5, cx - r * 1.4, cy + r * 0.5, r * 0.35, rgb(40, 28, 28));
    c.ellipse(cx - r * 0.95, cy - r * 0.45, r * 0.14, r * 0.2, rgb(240, 80, 80));
    FaceStyle f{rgb(248, 212, 180), rgb(40, 28, 28)};
    f.iris = rgb(90, 56, 40);
    big_face(c, cx, cy, r, f);
    // Wide eyes, lips parted on a name, a tear starting.
    c.ellipse(cx - r * 0.4, cy + r * 0.14, r * 0.05, r * 0.08, rgb(200, 236, 255));
    c.ellipse(cx - r * 0.41, cy + r * 0.3, r * 0.04, r * 0.06, rgb(200, 236, 255));
    // The rhythm in the air: little marks of a drum's beats from the side.
    for (int k = 0; k < 3; ++k) {
        const double x = 40 + k * 16, y = 60 + k * 10;
        c.thick_line(x, y, x + 8, y - 4, 2, rgb(255, 250, 220));
        c.thick_line(x, y + 6, x + 9, y + 6, 2, rgb(255, 250, 220));
        c.thick_line(x, y + 12, x + 8, y + 16, 2, rgb(255, 250, 220));
    }
    return c;
}

// The dojo: 岩鳴ゲンブ huge, arms crossed, ミヨ at his side.
Canvas dojo_picture(const Sources& src) {
    Canvas c(W, H);
    const kit::Ramp wood = kit::ramp(rgb(176, 136, 88));
    c.fill(wood[3]);
    for (int x = 0; x < W; x += 50) c.rect(x, 0, 6, 200, wood[1]);
    c.rect(0, 20, W, 6, wood[1]);
    // A scroll with one brushed character.
    c.rect(290, 34, 56, 120, rgb(240, 232, 212));
    c.rect(286, 30, 64, 6, rgb(110, 70, 40));
    c.rect(286, 152, 64, 6, rgb(110, 70, 40));
    Canvas ch(20, 20);
    draw_text(ch, src.fonts(), "拳", 2, 2, 16, rgb(24, 16, 16));
    draw_text(ch, src.fonts(), "拳", 3, 2, 16, rgb(24, 16, 16));
    c.paste(ch.scaled(2), 298, 70);
    // Tatami.
    gradient(c, 200, H - 1, {rgb(200, 196, 120), rgb(170, 168, 100)}, 4);
    for (int x = 0; x < W; x += 100) c.rect(x, 200, 3, 72, rgb(80, 96, 64));
    c.rect(0, 200, W, 3, rgb(80, 96, 64));
    // ゲンブ: a wall of a man in a dark jacket, arms crossed, a black belt, a stern face.
    const double gx = 160, gy = 64, r = 34;
    const kit::Ramp gi{
        {rgb(30, 34, 52), rgb(44, 50, 74), rgb(60, 68, 96), rgb(78, 88, 122), rgb(96, 108, 146)}};
    c.polygon({{gx - r * 2.8, 272},
               {gx - r * 2.6, gy + r * 1.4},
               {gx - r * 0.8, gy + r * 0.9},
               {gx + r * 0.8, gy + r * 0.9},
               {gx + r * 2.6, gy + r * 1.4},
               {gx + r * 2.8, 272}},
              gi[2]);
    c.polygon({{gx - r * 2.8, 272},
               {gx - r * 2.6, gy + r * 1.4},
               {gx - r * 0.8, gy + r * 0.9},
               {gx - r * 1.6, 272}},
              gi[3]);
    c.polygon({{gx - r * 0.6, gy + r * 0.9}, {gx, gy + r * 2.2}, {gx + r * 0.6, gy + r * 0.9}},
              rgb(200, 150, 110));
    // The crossed arms: sleeves folded one over the other, a fist tucked under each.
    c.ellipse(gx + r * 1.5, gy + r * 2.15, r * 0.4, r * 0.34, rgb(200, 150, 110));
    c.ellipse(gx - r * 1.5, gy + r * 2.75, r * 0.4, r * 0.34, rgb(190, 140, 100));
    c.thick_line(gx + r * 2.3, gy + r * 1.6, gx - r * 1.3, gy + r * 2.7, r * 0.95, gi[0]);
    c.thick_line(gx + r * 2.3, gy + r * 1.6, gx - r * 1.3, gy + r * 2.7, r * 0.8, gi[2]);
    c.thick_line(gx - r * 2.3, gy + r * 1.7, gx + r * 1.3, gy + r * 2.25, r * 0.95, gi[0]);
    c.thick_line(gx - r * 2.3, gy + r * 1.7, gx + r * 1.3, gy + r * 2.25, r * 0.8, gi[3]);
    c.rect(static_cast<int>(gx - r * 2.4), static_cast<int>(gy + r * 3.4),
           static_cast<int>(r * 4.8), 10, rgb(24, 20, 24));
    FaceStyle f{rgb(200, 150, 110), rgb(30, 24, 24)};

    big_face(c, gx, gy, r, f);
    // A heavy black beard and fierce brows.
    c.polygon({{gx - r * 0.8, gy + r * 0.3},
               {gx + r * 0.8, gy + r * 0.3},
               {gx + r * 0.5, gy + r * 1.2},
               {gx, gy + r * 1.4},
               {gx - r * 0.5, gy + r * 1.2}},
              rgb(30, 24, 24));
    c.polygon({{gx - r * 0.25, gy + r * 0.5},
               {gx + r * 0.25, gy + r * 0.5},
               {gx + r * 0.15, gy + r * 0.6},
               {gx - r * 0.15, gy + r * 0.6}},
              rgb(140, 48, 56));
    for (const int side : {-1, 1})
        c.thick_line(gx + side * r * 0.6, gy - r * 0.45, gx + side * r * 0.12, gy - r * 0.2,
                     r * 0.14, rgb(30, 24, 24));
    // ミヨ beside him, half his height, hands on her hips.
    const double mx = 300, my = 150, mr = 18;
    c.polygon({{mx - mr * 1.8, 272},
               {mx - mr * 1.6, my + mr * 1.3},
               {mx + mr * 1.6, my + mr * 1.3},
               {mx + mr * 1.8, 272}},
              rgb(244, 242, 236));
    c.rect(static_cast<int>(mx - mr * 1.7), static_cast<int>(my + mr * 3.6),
           static_cast<int>(mr * 3.4), 6, rgb(24, 20, 24));
    c.ellipse(mx - mr * 0.8, my - mr * 0.3, mr * 0.35, mr * 0.5, rgb(40, 28, 28));
    FaceStyle m{rgb(248, 212, 180), rgb(40, 28, 28)};
    m.eyes = Eyes::Smiling;
    big_face(c, mx, my, mr, m);
    c.ellipse(mx + mr * 1.3, my - mr * 0.6, mr * 0.15, mr * 0.25, rgb(240, 80, 80));
    return c;
}

// ---- The city, the hideout, the castle, the volcano -------------------------------------------

// A hall of the palace of games: a patterned carpet, gold trim, the glow of screens.
void palace_hall(Canvas& c, kit::Rng& rng) {
    gradient(c, 0, 200, {rgb(72, 24, 72), rgb(120, 40, 96)}, 4);
    for (int x = 0; x < W; x += 40) {
        c.rect(x, 0, 3, 200, rgb(200, 160, 64));
        for (int y = 10; y < 190; y += 30) c.ellipse(x + 20, y, 4, 4, rgb(160, 64, 120));
    }
    gradient(c, 196, H - 1, {rgb(160, 32, 48), rgb(120, 24, 40)}, 4);
    for (int x = 0; x < W; x += 16)
        c.plot(x + (x / 16) % 2 * 8, 210 + rng.below(50), rgb(220, 180, 80));
    c.rect(0, 196, W, 3, rgb(220, 180, 80));
}

// The receptionist at her desk: a perfect bun, a headset, a smile of steel.
Canvas reception_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1101);
    palace_hall(c, rng);
    label(c, src.fonts(), "スケルツォパレス", 180, 14, rgb(255, 224, 120), true, rgb(80, 24, 48));
    const double cx = 180, cy = 100, r = 38;
    bust(c, cx, cy, r, rgb(40, 40, 72), rgb(250, 250, 252));
    c.ellipse(cx, cy - r * 1.05, r * 0.45, r * 0.35, rgb(60, 32, 24));  // the bun
    FaceStyle f{rgb(250, 220, 196), rgb(60, 32, 24)};
    f.eyes = Eyes::Smiling;
    big_face(c, cx, cy, r, f);
    // The smile: wide, every tooth showing, not one of them moving.
    c.polygon({{cx - r * 0.4, cy + r * 0.46},
               {cx + r * 0.4, cy + r * 0.46},
               {cx + r * 0.3, cy + r * 0.7},
               {cx - r * 0.3, cy + r * 0.7}},
              rgb(250, 250, 252));
    for (int k = -3; k <= 3; ++k)
        c.line(static_cast<int>(cx + k * r * 0.1), static_cast<int>(cy + r * 0.48),
               static_cast<int>(cx + k * r * 0.1), static_cast<int>(cy + r * 0.68),
               rgb(190, 196, 210));
    c.ellipse(cx + r * 0.32, cy + r * 0.52, 2, 2, rgb(255, 255, 255));  // a glint
    // The headset and a scarf tied just so.
    ring(c, cx, cy - r * 0.2, r * 0.98, r * 1.05, 2, rgb(60, 60, 70));
    c.ellipse(cx - r * 0.95, cy + r * 0.1, r * 0.16, r * 0.22, rgb(60, 60, 70));
    c.thick_line(cx - r * 0.95, cy + r * 0.2, cx - r * 0.4, cy + r * 0.7, 2, rgb(60, 60, 70));
    c.polygon({{cx - r * 0.4, cy + r * 1.05}, {cx + r * 0.4, cy + r * 1.05}, {cx, cy + r * 1.5}},
              rgb(230, 60, 90));
    // The counter, polished to a mirror, with a bell and the fee card.
    c.rect(0, 190, W, 82, rgb(200, 160, 64));
    c.rect(0, 190, W, 4, rgb(255, 224, 140));
    c.rect(0, 200, W, 72, rgb(150, 30, 60));
    c.ellipse(260, 186, 10, 5, rgb(230, 200, 96));
    c.ellipse(260, 180, 6, 6, rgb(255, 232, 140));
    c.rect(84, 170, 60, 22, rgb(250, 246, 236));
    label(c, src.fonts(), "会員制", 114, 172, rgb(160, 32, 60), true, rgb(250, 246, 236));
    return c;
}

// A cabinet of the arcade: a box, a glowing screen, a row of buttons.
void cabinet(Canvas& c, double x, double y, double w, double h, Colour body, Colour screen) {
    const kit::Ramp b = kit::ramp(body);
    c.rect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h),
           b[2]);
    c.rect(static_cast<int>(x), static_cast<int>(y), 3, static_cast<int>(h), b[3]);
    c.rect(static_cast<int>(x + w * 0.15), static_cast<int>(y + h * 0.15),
           static_cast<int>(w * 0.7), static_cast<int>(h * 0.4), rgb(20, 20, 32));
    c.rect(static_cast<int>(x + w * 0.2), static_cast<int>(y + h * 0.2), static_cast<int>(w * 0.6),
           static_cast<int>(h * 0.3), screen);
    for (int k = 0; k < 3; ++k)
        c.ellipse(x + w * (0.3 + k * 0.2), y + h * 0.7, 2, 2,
                  k == 0   ? rgb(255, 80, 80)
                  : k == 1 ? rgb(255, 220, 80)
                           : rgb(80, 200, 255));
}

// スケルツォ on his throne of arcade cabinets, in a golden tuxedo and his thermo-goggles.
Canvas scherzo_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x1102);
    palace_hall(c, rng);
    // The throne: cabinets stacked into a high back and two arms.
    const Colour screens[4] = {rgb(96, 255, 200), rgb(255, 120, 200), rgb(120, 180, 255),
                               rgb(255, 230, 120)};
    for (int k = 0; k < 3; ++k) cabinet(c, 130 + k * 34, 20, 34, 60, rgb(72, 40, 120), screens[k]);
    cabinet(c, 100, 60, 40, 90, rgb(160, 40, 72), screens[3]);
    cabinet(c, 220, 60, 40, 90, rgb(160, 40, 72), screens[0]);
    cabinet(c, 84, 140, 50, 80, rgb(48, 88, 160), screens[1]);
    cabinet(c, 226, 140, 50, 80, rgb(48, 88, 160), screens[2]);
    for (int k = 0; k < 4; ++k) glow(c, 150 + k * 20, 40, 24, screens[k], 0.3);
    const double cx = 180, cy = 96, r = 30;
    bust(c, cx, cy, r, rgb(220, 176, 48), rgb(255, 255, 255));
    c.polygon({{cx - r * 0.35, cy + r * 1.1}, {cx + r * 0.35, cy + r * 1.1}, {cx, cy + r * 1.9}},
              rgb(255, 255, 255));
    c.polygon({{cx - r * 0.25, cy + r * 1.2}, {cx + r * 0.25, cy + r * 1.2}, {cx, cy + r * 1.35}},
              rgb(20, 20, 24));  // the bow tie
    for (int k = 0; k < 3; ++k) c.ellipse(cx, cy + r * (1.5 + k * 0.25), 1.5, 1.5, rgb(20, 20, 24));
    FaceStyle f{rgb(240, 196, 160), rgb(232, 176, 48)};
    f.moustache = true;
    big_face(c, cx, cy, r, f);
    // The thermo-goggles, their lenses glowing red and orange.
    c.thick_line(cx - r, cy - r * 0.1, cx + r, cy - r * 0.1, r * 0.2, rgb(40, 40, 48));
    for (const int side : {-1, 1}) {
        const double ex = cx + side * r * 0.38, ey = cy - r * 0.08;
        c.ellipse(ex, ey, r * 0.32, r * 0.25, rgb(40, 40, 48));
        for (int y = static_cast<int>(ey - r * 0.2); y <= static_cast<int>(ey + r * 0.2); ++y)
            for (int x = static_cast<int>(ex - r * 0.26); x <= static_cast<int>(ex + r * 0.26);
                 ++x) {
                const double d = std::hypot((x - ex) / (r * 0.26), (y - ey) / (r * 0.2));
                if (d <= 1)
                    c.plot(x, y,
                           d < 0.4    ? rgb(255, 240, 120)
                           : d < 0.75 ? rgb(255, 140, 40)
                                      : rgb(200, 40, 60));
            }
    }
    // A grin under the moustache and a hand raised with a joystick like a sceptre.
    c.polygon({{cx - r * 0.3, cy + r * 0.55}, {cx + r * 0.3, cy + r * 0.55}, {cx, cy + r * 0.75}},
              rgb(250, 250, 252));
    c.thick_line(cx + r * 1.6, cy + r * 2.4, cx + r * 2.4, cy + r * 0.6, r * 0.45,
                 rgb(220, 176, 48));
    c.ellipse(cx + r * 2.4, cy + r * 0.5, r * 0.22, r * 0.22, rgb(240, 196, 160));
    c.thick_line(cx + r * 2.4, cy + r * 0.4, cx + r * 2.4, cy - r * 0.6, 3, rgb(40, 40, 48));
    c.ellipse(cx + r * 2.4, cy - r * 0.7, 5, 5, rgb(255, 60, 60));
    return c;
}

// The cell block of the hideout: the court orchestra behind bars.
Canvas prison_picture(const Sources& src) {
    Canvas c(W, H);
    const kit::Ramp stone = kit::ramp(rgb(96, 92, 104));
    c.fill(stone[2]);
    for (int y = 0; y < H; y += 16)
        for (int x = (y / 16) % 2 * 16; x < W; x += 32) {
            c.rect(x, y, 32, 1, stone[1]);
            c.rect(x, y, 1, 16, stone[1]);
        }
    gradient(c, 190, H - 1, {stone[1], stone[0]}, 4);
    glow(c, 180, 110, 160, rgb(255, 220, 160), 0.35);
    // The prisoners: the conductor, the princess and her harp, リトルネロ's band.
    const Look people[6] = {look_named(src, "old_man"), look_named(src, "dancer"),
                            look_named(src, "woman"),   look_named(src, "villager"),
                            look_named(src, "sailor"),  look_named(src, "child")};
    const int xs[6] = {60, 120, 170, 230, 280, 330}, bs[6] = {180, 184, 178, 182, 186, 180};
    for (int k = 0; k < 6; ++k) {
        Member m;
        m.look = people[k];
        shadow(c, xs[k], bs[k], 9);
        stand_figure(c, pose_figure(m, k == 0 ? 2 : 0), xs[k], bs[k], k > 2);
    }
    // The harp beside the princess, the baton in the conductor's hand.
    c.thick_line(140, 184, 140, 144, 3, rgb(220, 176, 64));
    for (double a = 0; a < 1.6; a += 0.05)
        c.plot(static_cast<int>(140 + std::sin(a) * 18), static_cast<int>(146 + a * 22),
               rgb(220, 176, 64));
    for (int k = 0; k < 5; ++k)
        c.line(141, 150 + k * 6, 141 + 4 + k * 3, 150 + k * 6, rgb(250, 240, 200));
    c.thick_line(74, 146, 88, 132, 1.2, rgb(250, 250, 250));
    // A guitar and a drum of the band.
    c.ellipse(300, 176, 8, 10, rgb(200, 100, 48));
    c.thick_line(300, 170, 312, 146, 2.5, rgb(120, 72, 40));
    c.ellipse(252, 182, 10, 6, rgb(220, 60, 60));
    c.ellipse(252, 178, 10, 3, rgb(240, 236, 230));
    // The bars in front.
    for (int x = 14; x < W; x += 26) {
        c.rect(x, 0, 6, H, rgb(60, 60, 70));
        c.rect(x, 0, 2, H, rgb(150, 150, 164));
    }
    c.rect(0, 40, W, 8, rgb(60, 60, 70));
    c.rect(0, 40, W, 2, rgb(150, 150, 164));
    c.rect(0, 220, W, 8, rgb(60, 60, 70));
    c.rect(0, 220, W, 2, rgb(150, 150, 164));
    // The lock, opened with the finger key.
    c.rect(176, 120, 20, 24, rgb(200, 168, 72));
    c.ellipse(186, 120, 8, 8, rgb(60, 60, 70));
    c.ellipse(186, 120, 5, 5, stone[2]);
    c.rect(184, 128, 4, 8, rgb(40, 30, 20));
    return c;
}

// The thieves: 怪盗ルバート in a tailcoat with his pocket watch, little ピチカート juggling
// wallets.
Canvas thieves_picture(const Sources&) {
    Canvas c(W, H);
    gradient(c, 0, H - 1, {rgb(24, 20, 40), rgb(48, 36, 64), rgb(32, 24, 44)}, 5);
    // A spotlight, and stolen things piled behind: clocks, instruments, a gramophone.
    glow(c, 150, 120, 150, rgb(255, 236, 190), 0.45);
    for (int k = 0; k < 7; ++k) {
        const double x = 20 + k * 54, y = 170 - (k % 3) * 10;
        c.ellipse(x, y, 14, 14, rgb(180, 150, 80));
        c.ellipse(x, y, 11, 11, rgb(240, 232, 210));
        c.thick_line(x, y, x, y - 8, 1.5, kInk);
        c.thick_line(x, y, x + 5 + k % 3, y + 2, 1.5, kInk);
    }
    c.rect(0, 186, W, 86, rgb(56, 40, 48));
    // ルバート: a tall bust in a tailcoat, a top hat, a monocle, the watch on its chain.
    const double cx = 150, cy = 86, r = 34;
    bust(c, cx, cy, r, rgb(36, 32, 48), rgb(250, 250, 252));
    c.polygon({{cx - r * 0.35, cy + r * 1.1}, {cx + r * 0.35, cy + r * 1.1}, {cx, cy + r * 2.2}},
              rgb(250, 250, 252));
    c.polygon({{cx - r * 0.3, cy + r * 1.15}, {cx + r * 0.3, cy + r * 1.15}, {cx, cy + r * 1.35}},
              rgb(200, 40, 56));
    FaceStyle f{rgb(236, 200, 170), rgb(40, 36, 48)};
    f.moustache = true;
    big_face(c, cx, cy, r, f);
    ring(c, cx + r * 0.36, cy - r * 0.05, r * 0.24, r * 0.22, 2, rgb(230, 200, 96));  // monocle
    c.thick_line(cx + r * 0.6, cy + r * 0.05, cx + r * 0.9, cy + r * 1.4, 1, rgb(230, 200, 96));
    c.rect(static_cast<int>(cx - r * 0.75), static_cast<int>(cy - r * 2.2),
           static_cast<int>(r * 1.5), static_cast<int>(r * 1.3), rgb(30, 28, 40));
    c.rect(static_cast<int>(cx - r * 1.1), static_cast<int>(cy - r * 0.95),
           static_cast<int>(r * 2.2), static_cast<int>(r * 0.15), rgb(30, 28, 40));
    c.rect(static_cast<int>(cx - r * 0.75), static_cast<int>(cy - r * 1.2),
           static_cast<int>(r * 1.5), 4, rgb(200, 40, 56));
    // The pocket watch dangling from his raised hand on its chain.
    const double wx = cx - r * 1.7, wy = cy + r * 0.4;
    c.thick_line(cx - r * 1.2, cy + r * 2.0, wx, wy + 8, r * 0.4, rgb(36, 32, 48));
    c.ellipse(wx, wy, 7, 6, rgb(236, 200, 170));
    c.thick_line(wx, wy + 4, wx + 4, wy + 30, 1, rgb(230, 200, 96));
    c.ellipse(wx + 5, wy + 40, 12, 12, rgb(230, 200, 96));
    c.ellipse(wx + 5, wy + 40, 9, 9, rgb(250, 246, 232));
    c.thick_line(wx + 5, wy + 40, wx + 5, wy + 33, 1.5, kInk);
    c.thick_line(wx + 5, wy + 40, wx + 10, wy + 42, 1.5, kInk);
    for (const int side : {-1, 1})  // the swing
        c.thick_line(wx + 5 + side * 16, wy + 34, wx + 5 + side * 20, wy + 42, 1,
                     rgb(255, 255, 255));
    // ピチカート, small and quick, juggling wallets — one of them the hero's handkerchief.
    const double px = 296, py = 150, pr = 18;
    bust(c, px, py, pr, rgb(60, 60, 80), rgb(200, 60, 60));
    FaceStyle p{rgb(232, 190, 150), rgb(200, 100, 40)};
    p.eyes = Eyes::Smiling;
    big_face(c, px, py, pr, p);
    c.polygon({{px - pr * 1.0, py - pr * 0.5}, {px + pr * 1.0, py - pr * 0.5}, {px, py - pr * 1.3}},
              rgb(60, 60, 80));  // a pointed cap
    const Colour things[4] = {rgb(150, 96, 48), rgb(96, 64, 40), rgb(240, 240, 250),
                              rgb(200, 40, 40)};
    for (int k = 0; k < 4; ++k) {
        const double a = kPi * (1.1 + k * 0.27);
        const double tx = px + std::cos(a) * 40, ty = py - 40 + std::sin(a) * 26;
        c.rect(static_cast<int>(tx - 6), static_cast<int>(ty - 4), 12, 8, things[k]);
        c.rect(static_cast<int>(tx - 6), static_cast<int>(ty - 4), 12, 2,
               kit::scale(things[k], 1.2));
    }
    for (double a = 0; a < kPi; a += 0.08)
        c.plot(static_cast<int>(px + std::cos(a + kPi) * 44),
               static_cast<int>(py - 40 + std::sin(a + kPi) * 30), rgb(255, 255, 255));
    return c;
}

// ドミナント王 on his throne, the great round door of the vault behind him.
Canvas king_picture(const Sources&) {
    Canvas c(W, H);
    gradient(c, 0, 200, {rgb(120, 96, 140), rgb(160, 130, 150)}, 4);
    for (int x = 20; x < W; x += 80) {
        c.rect(x, 0, 20, 200, rgb(200, 190, 200));
        c.rect(x, 0, 5, 200, rgb(236, 230, 236));
    }
    // The vault: a round steel door with its wheel and bolts.
    c.ellipse(290, 96, 66, 66, rgb(90, 96, 110));
    c.ellipse(290, 96, 58, 58, rgb(150, 156, 170));
    c.ellipse(286, 92, 52, 52, rgb(176, 182, 196));
    for (int k = 0; k < 12; ++k)
        c.ellipse(290 + std::cos(k * kPi / 6) * 52, 96 + std::sin(k * kPi / 6) * 52, 3, 3,
                  rgb(110, 116, 130));
    ring(c, 290, 96, 20, 20, 3, rgb(110, 116, 130));
    for (int k = 0; k < 3; ++k)
        c.thick_line(290 + std::cos(k * kPi / 3) * 24, 96 + std::sin(k * kPi / 3) * 24,
                     290 - std::cos(k * kPi / 3) * 24, 96 - std::sin(k * kPi / 3) * 24, 3,
                     rgb(110, 116, 130));
    gradient(c, 196, H - 1, {rgb(170, 40, 56), rgb(130, 30, 44)}, 4);
    // The throne.
    c.polygon({{60, 40}, {80, 20}, {100, 40}, {100, 200}, {60, 200}}, rgb(200, 160, 64));
    c.polygon({{160, 40}, {180, 20}, {200, 40}, {200, 200}, {160, 200}}, rgb(200, 160, 64));
    c.rect(70, 40, 120, 150, rgb(170, 40, 60));
    // The king: an old man with a crown, a white beard and a red robe, worried.
    const double cx = 130, cy = 90, r = 30;
    bust(c, cx, cy, r, rgb(176, 40, 56), rgb(250, 244, 236));
    for (int k = 0; k < 12; ++k)
        c.ellipse(cx - r * 0.9 + k * r * 0.16, cy + r * 1.15 + (k % 2), 3, 3, rgb(250, 250, 252));
    FaceStyle f{rgb(240, 200, 160), rgb(220, 220, 228)};
    f.bald_top = true;
    f.eyes = Eyes::Closed;
    big_face(c, cx, cy, r, f);
    c.polygon({{cx - r * 0.7, cy + r * 0.35},
               {cx + r * 0.7, cy + r * 0.35},
               {cx + r * 0.4, cy + r * 1.4},
               {cx, cy + r * 1.7},
               {cx - r * 0.4, cy + r * 1.4}},
              rgb(236, 236, 244));
    for (const int side : {-1, 1})
        c.thick_line(cx + side * r * 0.55, cy - r * 0.32, cx + side * r * 0.15, cy - r * 0.42, 2.5,
                     rgb(220, 220, 228));  // brows raised in worry
    c.polygon({{cx - r * 0.8, cy - r * 0.75},
               {cx - r * 0.8, cy - r * 1.4},
               {cx - r * 0.4, cy - r * 1.0},
               {cx, cy - r * 1.55},
               {cx + r * 0.4, cy - r * 1.0},
               {cx + r * 0.8, cy - r * 1.4},
               {cx + r * 0.8, cy - r * 0.75}},
              rgb(240, 200, 48));
    for (int k = -1; k <= 1; ++k)
        c.ellipse(cx + k * r * 0.45, cy - r * 0.88, 2.5, 2.5,
                  k == 0 ? rgb(220, 40, 60) : rgb(60, 120, 220));
    // A sweat drop of worry.
    c.ellipse(cx + r * 1.0, cy - r * 0.4, 3, 4, rgb(180, 220, 255));
    return c;
}

// The fire beast on the crater road, running in circles faster and faster.
Canvas volcano_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1106);
    gradient(c, 0, 130, {rgb(40, 16, 24), rgb(120, 40, 32), rgb(220, 96, 48)}, 5);
    ridge(c, 120, 30, 0.012, 0.2, rgb(72, 32, 32), true);
    c.polygon({{150, 120}, {190, 40}, {230, 40}, {270, 120}}, rgb(90, 40, 36));
    glow(c, 210, 40, 60, rgb(255, 160, 64), 0.6);
    for (int k = 0; k < 5; ++k) c.ellipse(196 + k * 8, 30 - k * 6, 6 + k, 4 + k, rgb(96, 64, 64));
    gradient(c, 130, H - 1, {rgb(88, 48, 40), rgb(56, 32, 32)}, 4);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.below(W), y = 140 + rng.below(120);
        c.thick_line(x, y, x + 10 + rng.below(20), y + rng.below(8) - 4, 2, rgb(255, 120, 48));
    }
    // The track it has worn into the ground, and the blur of its circling.
    const double ox = 190, oy = 168;
    ring(c, ox, oy, 110, 36, 6, rgb(40, 24, 24));
    for (int k = 0; k < 4; ++k)
        for (double a = 0.2 + k * 0.3; a < 2.6 + k * 0.3; a += 0.02)
            tint(c, static_cast<int>(ox + std::cos(a) * (110 - k * 3)),
                 static_cast<int>(oy + std::sin(a) * (36 - k)), rgb(255, 180, 64), 0.7 - k * 0.15);
    // The beast: a wolf of flame, legs a blur, mane streaming behind.
    const double bx = ox + std::cos(2.9) * 110, by = oy + std::sin(2.9) * 36 - 20;
    Canvas b(W, H);
    b.ellipse(bx, by, 30, 16, rgb(232, 80, 40));
    b.ellipse(bx - 26, by - 6, 14, 12, rgb(240, 110, 48));
    b.polygon({{bx - 36, by - 6}, {bx - 52, by}, {bx - 36, by + 4}}, rgb(240, 110, 48));
    b.polygon({{bx - 28, by - 16}, {bx - 24, by - 28}, {bx - 18, by - 14}}, rgb(255, 160, 64));
    for (int k = 0; k < 6; ++k)
        b.polygon({{bx - 10 + k * 8, by - 12},
                   {bx + 10 + k * 10, by - 30 - (k % 2) * 8},
                   {bx + 6 + k * 8, by - 8}},
                  k % 2 ? rgb(255, 200, 80) : rgb(255, 140, 48));
    b.polygon({{bx + 26, by - 4}, {bx + 60, by - 20}, {bx + 50, by + 2}}, rgb(255, 170, 64));
    for (int k = 0; k < 4; ++k)
        b.thick_line(bx - 18 + k * 12, by + 10, bx - 26 + k * 12 + (k % 2) * 14, by + 26, 4,
                     rgb(200, 60, 32));
    b.ellipse(bx - 30, by - 8, 3, 2, rgb(255, 255, 200));
    b.rect(static_cast<int>(bx - 31), static_cast<int>(by - 9), 1, 3, kInk);
    b.outline(rgb(120, 24, 16));
    glow(c, bx, by, 60, rgb(255, 200, 96), 0.5);
    c.paste(b, 0, 0);
    for (int k = 0; k < 5; ++k)
        c.thick_line(bx + 40 + k * 10, by - 10 + k * 6, bx + 70 + k * 14, by - 8 + k * 6, 1.5,
                     rgb(255, 230, 160));
    // The four at the road's edge, ready.
    const auto party = party_members(src);
    for (std::size_t i = 0; i < 4; ++i)
        stand_figure(c, pose_figure(party[i], 0), 250 + static_cast<int>(i) * 22,
                     158 + static_cast<int>(i % 2) * 6, true);
    return c;
}

// ---- The grandfather's story -----------------------------------------------------------------

// Turns a picture into a memory: warm sepia, soft at the edges, like an old photograph of the
// family album, with a pale border.
void as_memory(Canvas& c) {
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Colour col = c.at(x, y);
            const double l =
                (0.3 * kit::red(col) + 0.59 * kit::green(col) + 0.11 * kit::blue(col)) / 255;
            Colour sepia = kit::mix(rgb(56, 36, 24), rgb(252, 232, 196), l);
            sepia = kit::mix(sepia, col, 0.25);
            const double d = std::hypot((x - 183.0) / 210, (y - 136.0) / 150);
            if (d > 0.75)
                sepia = kit::mix(sepia, rgb(236, 220, 190), std::min(1.0, (d - 0.75) * 2.2));
            c.plot(x, y, sepia);
        }
    c.frame(0, 0, w, h, rgb(236, 220, 190));
}

// Chapters 0-2: the fishing village, the festival, the drummer on the harbour wall.
Canvas fb_village_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1201);
    gradient(c, 0, 110, {rgb(120, 170, 220), rgb(220, 236, 240)}, 5);
    cloud(c, 90, 30, 60, rgb(255, 255, 255), rgb(210, 220, 236));
    gradient(c, 100, 170, {rgb(60, 120, 170), rgb(40, 96, 150)}, 4);
    for (int i = 0; i < 40; ++i) {
        const int x = rng.below(W), y = 104 + rng.below(60);
        c.line(x, y, x + 6, y, rgb(200, 230, 250));
    }
    // Boats at anchor, houses along the shore.
    for (int k = 0; k < 3; ++k) {
        const double bx = 60 + k * 110, by = 130 + k * 6;
        c.polygon({{bx - 24, by}, {bx + 24, by}, {bx + 16, by + 10}, {bx - 16, by + 10}},
                  rgb(150, 90, 56));
        c.thick_line(bx, by, bx, by - 30, 1.5, rgb(90, 60, 40));
        c.polygon({{bx + 1, by - 28}, {bx + 18, by - 6}, {bx + 1, by - 6}}, rgb(240, 236, 220));
    }
    for (int k = 0; k < 6; ++k) {
        const int hx = 10 + k * 62;
        c.rect(hx, 172, 44, 30, rgb(200, 180, 150));
        c.polygon({{hx - 4.0, 174}, {hx + 22.0, 156}, {hx + 48.0, 174}}, rgb(90, 70, 80));
        c.rect(hx + 16, 184, 10, 18, rgb(110, 80, 56));
    }
    gradient(c, 200, H - 1, {rgb(190, 170, 130), rgb(160, 140, 110)}, 4);
    // Festival lanterns on a line.
    for (int x = 0; x < W; x += 24) {
        const double y = 60 + 10 * std::sin(x * 0.02);
        c.ellipse(x, y, 5, 7, rgb(230, 80, 60));
        glow(c, x, y, 10, rgb(255, 220, 150), 0.3);
    }
    // タケオ on the harbour wall at his big drum, the village round him.
    c.rect(120, 188, 120, 10, rgb(150, 140, 130));
    c.ellipse(200, 168, 18, 22, rgb(150, 70, 40));
    c.ellipse(190, 168, 12, 20, rgb(240, 224, 190));
    person(c, src, "sailor", 168, 190, 1, false);
    for (int k = 0; k < 3; ++k)
        c.thick_line(214 + k * 6, 140 - k * 4, 224 + k * 6, 134 - k * 4, 1.5, rgb(255, 255, 255));
    person(c, src, "woman", 250, 214, 0, true);
    person(c, src, "old_man", 280, 220, 0, true);
    person(c, src, "child", 110, 218, 0, false);
    as_memory(c);
    return c;
}

// Chapter 3: the kindergarten. Little タイチ drums on the pots; the piano is locked.
Canvas fb_kinder_picture(const Sources& src) {
    Canvas c(W, H);
    gradient(c, 0, 190, {rgb(250, 230, 200), rgb(240, 216, 180)}, 4);
    for (int k = 0; k < 8; ++k) {
        const double x = 30 + k * 44;
        c.polygon({{x, 20}, {x + 10, 36}, {x - 10, 36}},
                  k % 2 ? rgb(240, 120, 120) : rgb(120, 180, 240));
    }
    c.thick_line(0, 20, W, 20, 1, rgb(120, 100, 80));
    gradient(c, 190, H - 1, {rgb(200, 160, 110), rgb(170, 130, 90)}, 4);
    // The piano, a chain and a padlock over its lid.
    c.rect(250, 100, 110, 90, rgb(60, 40, 36));
    c.rect(250, 100, 110, 6, rgb(100, 70, 60));
    c.rect(256, 140, 98, 10, rgb(250, 250, 244));
    c.thick_line(250, 130, 360, 150, 2, rgb(160, 160, 170));
    c.rect(300, 134, 12, 12, rgb(220, 190, 80));
    ring(c, 306, 132, 4, 4, 1.5, rgb(160, 160, 170));
    // Pots, lids and a pan in a ring, a small boy with two spoons in the middle.
    const double px[5] = {90, 130, 170, 110, 150}, py[5] = {200, 196, 204, 216, 218};
    for (int k = 0; k < 5; ++k) {
        c.ellipse(px[k], py[k], 14, 5, rgb(170, 176, 190));
        c.rect(static_cast<int>(px[k] - 14), static_cast<int>(py[k]), 28, 12, rgb(140, 146, 160));
        c.ellipse(px[k], py[k] + 12, 14, 4, rgb(120, 126, 140));
    }
    person(c, src, "child", 130, 206, 1, false);
    for (int k = 0; k < 4; ++k) {
        const double a = -0.8 + k * 0.5;
        c.thick_line(130 + std::cos(a) * 30, 170 + std::sin(a) * 20, 130 + std::cos(a) * 40,
                     170 + std::sin(a) * 28, 1.5, rgb(80, 60, 40));
    }
    label(c, src.fonts(), "ドン！", 60, 120, rgb(255, 240, 200), false);
    person(c, src, "woman", 220, 210, 0, true);  // the teacher, hands over her ears
    as_memory(c);
    return c;
}

// Chapter 4: primary school — the smallest drummer of the band and his pile of broken heads.
Canvas fb_school_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1203);
    gradient(c, 0, 120, {rgb(130, 180, 230), rgb(220, 236, 244)}, 5);
    c.rect(200, 40, 170, 90, rgb(230, 220, 200));
    for (int y = 50; y < 120; y += 24)
        for (int x = 210; x < 360; x += 30) c.rect(x, y, 20, 14, rgb(120, 150, 180));
    c.rect(270, 20, 30, 24, rgb(230, 220, 200));
    c.ellipse(285, 30, 8, 8, rgb(250, 250, 250));
    gradient(c, 120, H - 1, {rgb(200, 180, 140), rgb(176, 156, 120)}, 4);
    // The band in a row, the smallest drummer in front with a snare bigger than his chest.
    const char* band[4] = {"child", "girl", "child", "girl"};
    for (int k = 0; k < 4; ++k) person(c, src, band[k], 200 + k * 36, 176, 0, true);
    person(c, src, "child", 130, 214, 1, false);
    c.ellipse(150, 200, 14, 6, rgb(240, 236, 226));
    c.rect(136, 200, 28, 12, rgb(200, 40, 40));
    c.ellipse(150, 212, 14, 5, rgb(160, 30, 30));
    // Twelve broken drumheads in a heap.
    for (int k = 0; k < 12; ++k) {
        const double x = 40 + (k % 4) * 14 + rng.below(6), y = 236 - (k / 4) * 8;
        c.ellipse(x, y, 9, 4, rgb(240, 236, 226));
        c.line(static_cast<int>(x - 4), static_cast<int>(y - 1), static_cast<int>(x + 3),
               static_cast<int>(y + 2), rgb(90, 70, 60));
    }
    as_memory(c);
    return c;
}

// Chapters 5-12: middle school — the desk drummer and the girl from the city with her judo bag.
Canvas fb_middle_picture(const Sources& src) {
    Canvas c(W, H);
    gradient(c, 0, 190, {rgb(220, 210, 190), rgb(200, 190, 170)}, 4);
    c.rect(60, 30, 240, 90, rgb(48, 80, 64));
    c.rect(56, 26, 248, 4, rgb(150, 110, 70));
    label(c, src.fonts(), "転校生", 180, 60, rgb(240, 240, 230), true, rgb(48, 80, 64));
    for (int k = 0; k < 3; ++k) c.rect(320, 30 + k * 40, 50, 30, rgb(200, 220, 240));
    gradient(c, 190, H - 1, {rgb(180, 150, 110), rgb(150, 120, 90)}, 4);
    for (int k = 0; k < 3; ++k) {
        const int dx = 60 + k * 110;
        c.rect(dx, 200, 60, 8, rgb(170, 120, 70));
        c.rect(dx + 4, 208, 4, 30, rgb(120, 120, 130));
        c.rect(dx + 52, 208, 4, 30, rgb(120, 120, 130));
    }
    person(c, src, "child", 100, 200, 1, false);  // タイチ drumming on his desk
    for (int k = 0; k < 3; ++k)
        c.thick_line(118 + k * 6, 168 - k * 3, 126 + k * 6, 162 - k * 3, 1.5, rgb(255, 255, 255));
    person(c, src, "girl", 240, 196, 0, true);   // ミヨ at the front, new
    c.rect(252, 176, 12, 14, rgb(60, 60, 80));   // her judo bag
    person(c, src, "woman", 180, 190, 2, true);  // the teacher introducing her
    as_memory(c);
    return c;
}

// Chapters 13-29: high school — the gate under the cherry trees, タイチ with his hair on end.
Canvas fb_high_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1205);
    gradient(c, 0, 140, {rgb(150, 190, 236), rgb(236, 240, 250)}, 5);
    c.rect(140, 50, 220, 100, rgb(236, 232, 220));
    for (int x = 150; x < 350; x += 28) c.rect(x, 70, 18, 16, rgb(120, 150, 190));
    for (int x = 150; x < 350; x += 28) c.rect(x, 104, 18, 16, rgb(120, 150, 190));
    gradient(c, 150, H - 1, {rgb(200, 190, 160), rgb(170, 160, 130)}, 4);
    // The gate and its name board.
    c.rect(60, 110, 14, 100, rgb(150, 140, 130));
    c.rect(300, 110, 14, 100, rgb(150, 140, 130));
    c.rect(64, 130, 6, 40, rgb(240, 236, 226));
    // Cherry trees in bloom, petals everywhere.
    for (const double tx : {30.0, 340.0}) {
        c.rect(static_cast<int>(tx - 5), 100, 10, 110, rgb(110, 80, 70));
        for (int k = 0; k < 6; ++k)
            c.ellipse(tx + std::cos(k) * 30, 80 + std::sin(k * 1.7) * 20, 26, 18,
                      k % 2 ? rgb(250, 200, 214) : rgb(255, 226, 234));
    }
    for (int i = 0; i < 80; ++i) c.ellipse(rng.below(W), rng.below(H), 1.6, 1, rgb(255, 220, 230));
    person(c, src, "villager", 180, 214, 0, false);
    // His hair standing up like drumsticks.
    for (int k = -2; k <= 2; ++k)
        c.thick_line(180 + k * 3, 186, 180 + k * 6, 172, 1.5, rgb(60, 40, 30));
    person(c, src, "girl", 216, 212, 0, true);
    as_memory(c);
    return c;
}

// Chapters 30-32: 東京 — a three-mat room, the city's lights, buckets for drums.
Canvas fb_tokyo_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1206);
    gradient(c, 0, 200, {rgb(170, 150, 120), rgb(150, 130, 100)}, 4);
    // The window on the city at night.
    c.rect(200, 30, 150, 100, rgb(90, 70, 50));
    c.rect(206, 36, 138, 88, rgb(20, 24, 56));
    for (int k = 0; k < 9; ++k) {
        const int bx = 206 + k * 16, bh = 30 + rng.below(50);
        c.rect(bx, 124 - bh, 14, bh, rgb(40, 44, 80));
        for (int y = 124 - bh + 4; y < 120; y += 8)
            if (rng.below(2)) c.rect(bx + 3, y, 3, 3, rgb(255, 230, 140));
    }
    c.rect(274, 36, 3, 88, rgb(90, 70, 50));
    gradient(c, 196, H - 1, {rgb(200, 190, 120), rgb(176, 166, 100)}, 4);
    for (int x = 0; x < W; x += 130) c.rect(x, 196, 3, 76, rgb(120, 110, 70));
    // Buckets upturned as drums, a pair of sticks, a futon rolled in the corner.
    for (int k = 0; k < 3; ++k) {
        const double bx = 90 + k * 36, by = 214 - (k % 2) * 6;
        c.polygon({{bx - 14, by - 20}, {bx + 14, by - 20}, {bx + 17, by}, {bx - 17, by}},
                  k == 1 ? rgb(96, 150, 200) : rgb(200, 200, 210));
        c.ellipse(bx, by - 20, 14, 4,
                  kit::scale(k == 1 ? rgb(96, 150, 200) : rgb(200, 200, 210), 1.15));
    }
    c.ellipse(40, 206, 30, 14, rgb(220, 200, 210));
    person(c, src, "villager", 200, 222, 1, false);
    // The letter home on the low table.
    c.rect(280, 196, 60, 8, rgb(140, 100, 60));
    c.rect(296, 188, 24, 10, rgb(250, 246, 236));
    as_memory(c);
    return c;
}

// Chapter 33: the doctor as a boy — the flying bicycle plunging into the sea, カナデ laughing.
Canvas fb_doctor_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1207);
    gradient(c, 0, 130, {rgb(130, 190, 236), rgb(230, 244, 250)}, 5);
    cloud(c, 280, 40, 70, rgb(255, 255, 255), rgb(210, 220, 236));
    gradient(c, 120, 200, {rgb(70, 150, 200), rgb(50, 120, 176)}, 4);
    gradient(c, 196, H - 1, {rgb(240, 220, 170), rgb(220, 200, 150)}, 4);
    // The flying bicycle's first flight, straight down into the waves, a great splash.
    pedal_plane(c, {180, 98, 1.0, 0.8});
    for (int k = 0; k < 9; ++k) {
        const double a = kPi * (1.1 + k * 0.1);
        c.thick_line(226, 150, 226 + std::cos(a) * 40, 150 + std::sin(a) * 30, 3,
                     rgb(236, 248, 255));
    }
    c.ellipse(226, 150, 30, 8, rgb(220, 240, 250));
    for (int i = 0; i < 20; ++i)
        c.ellipse(200 + rng.below(60), 110 + rng.below(40), 2, 2, rgb(236, 248, 255));
    // On the beach: little カナデ laughing, a small ゲンパチ pointing.
    person(c, src, "girl", 110, 230, 0, false);
    label(c, src.fonts(), "あはは", 84, 186, rgb(255, 248, 230), false);
    person(c, src, "child", 70, 236, 1, false);
    as_memory(c);
    return c;
}

// Chapter 36: the doctor's wedding — the pedal carriage broken down, the guests pushing it.
Canvas fb_wedding_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x1208);
    gradient(c, 0, 130, {rgb(150, 190, 236), rgb(236, 240, 250)}, 5);
    ridge(c, 120, 30, 0.015, 0.6, rgb(200, 210, 236), true);
    c.polygon({{250, 120}, {300, 60}, {350, 120}}, rgb(236, 240, 250));  // the snowy mountain
    gradient(c, 130, H - 1, {rgb(150, 190, 110), rgb(120, 160, 90)}, 4);
    c.polygon({{0, 220}, {W, 160}, {W, 180}, {0, 250}}, rgb(210, 190, 150));
    // The carriage: a white box on four big wheels with pedals, ribbons, a wheel come off.
    const double kx = 200, ky = 170;
    c.rect(static_cast<int>(kx - 40), static_cast<int>(ky - 40), 80, 36, rgb(250, 248, 244));
    c.polygon({{kx - 44, ky - 40}, {kx, ky - 60}, {kx + 44, ky - 40}}, rgb(240, 200, 210));
    ring(c, kx - 26, ky, 12, 12, 3, rgb(60, 50, 50));
    ring(c, kx + 40, ky + 16, 12, 12, 3, rgb(60, 50, 50));  // the wheel that came off
    c.thick_line(kx + 20, ky - 4, kx + 30, ky + 6, 3, rgb(60, 50, 50));
    for (int k = 0; k < 4; ++k)
        c.thick_line(kx - 40 + k * 26, ky - 40, kx - 34 + k * 26, ky - 20, 2, rgb(240, 120, 150));
    // The couple on top, the guests pushing from behind.
    person(c, src, "doctor", kx - 10, static_cast<int>(ky - 40), 0, false);
    person(c, src, "woman", kx + 12, static_cast<int>(ky - 40), 0, true);
    const char* guests[4] = {"old_man", "villager", "child", "sailor"};
    for (int k = 0; k < 4; ++k) person(c, src, guests[k], 80 + k * 20, 216 - k * 4, 1, false);
    for (int i = 0; i < 30; ++i)
        c.ellipse(rng.below(W), rng.below(150), 1.5, 1,
                  i % 2 ? rgb(255, 220, 230) : rgb(255, 255, 255));
    // カナデ at her easel at the roadside, painting it all.
    c.thick_line(330, 230, 340, 190, 2, rgb(120, 90, 60));
    c.thick_line(350, 230, 340, 190, 2, rgb(120, 90, 60));
    c.rect(326, 186, 30, 24, rgb(250, 246, 236));
    c.rect(330, 192, 22, 12, rgb(240, 180, 190));
    person(c, src, "girl", 310, 232, 2, false);
    as_memory(c);
    return c;
}

}  // namespace

std::vector<EventPicture> story_event_pictures() {
    return {
        {"doctor1.", doctor_picture, 2},
        {"pod1.", pod_picture, 2},
        {"picture1.", dawn_forest_painting, 1},
        {"picture2.", fire_temple_painting, 1},
        {"picture3.", rainbow_factory_painting, 1},
        {"picture4.", bride_waltz_painting, 1},
        {"picture5.", snow_cabin_painting, 1},
        {"picture6.", castle_ball_painting, 1},
        {"dragon1.", angry_dragon_picture, 2},
        {"dragon2.", calm_dragon_picture, 2},
        {"factory1.", factory_picture, 2},
        {"guard1.", guard_picture, 2},
        {"president1.", president_tied_picture, 2},
        {"president2.", impostor_picture, 2},
        {"grisaille1.", grisaille_picture, 2},
        {"family1.", family_picture, 2},
        {"squid1.", squid_shadow_picture, 2},
        {"squid2.", octopus_picture, 2},
        {"forest1.", grey_glade_picture, 2},
        {"forest2.", concert_picture, 2},
        {"miyo1.", miyo_picture, 2},
        {"dojo1.", dojo_picture, 2},
        {"reception1.", reception_picture, 2},
        {"scherzo1.", scherzo_picture, 2},
        {"prison1.", prison_picture, 2},
        {"rubato1.", thieves_picture, 2},
        {"king1.", king_picture, 2},
        {"volcano1.", volcano_picture, 2},
        {"fbvillage.", fb_village_picture, 2},
        {"fbkinder.", fb_kinder_picture, 2},
        {"fbschool.", fb_school_picture, 2},
        {"fbmiddle.", fb_middle_picture, 2},
        {"fbhigh.", fb_high_picture, 2},
        {"fbtokyo.", fb_tokyo_picture, 2},
        {"fbdoctor.", fb_doctor_picture, 2},
        {"fbwedding.", fb_wedding_picture, 2},
    };
}

}  // namespace art
