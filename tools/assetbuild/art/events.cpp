// The event pictures of the start of the game: the notice screen, the title and the four
// pictures of the opening. Each is painted at half size (400 x 272) in layers — sky, far and near
// scenery, figures, light — and doubled to the 800 x 544 of the scene pictures, so its pixels
// match the rest of the game's art.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/event_paint.h"
#include "platform/text.h"

namespace art {

namespace {

constexpr int W = 400, H = 272;

// The heroes' house in the forest: log walls, a red roof, a chimney, a door and two windows.
// (x, y) is the bottom-left corner of the wall; s scales it. grey > 0 paints part of the wall
// with the sound-eating paint.
void cottage(Canvas& c, double x, double y, double s, bool lit_window) {
    const kit::Ramp wall = kit::ramp(rgb(176, 120, 72)), roof = kit::ramp(rgb(200, 64, 56)),
                    stone = kit::ramp(rgb(150, 144, 150));
    const double w = 70 * s, h = 34 * s;
    // Chimney behind the roof.
    c.rect(static_cast<int>(x + w * 0.7), static_cast<int>(y - h - 30 * s), static_cast<int>(8 * s),
           static_cast<int>(24 * s), stone[2]);
    c.rect(static_cast<int>(x + w * 0.7), static_cast<int>(y - h - 30 * s), static_cast<int>(2 * s),
           static_cast<int>(24 * s), stone[3]);
    // Walls: logs with a lit top edge.
    c.rect(static_cast<int>(x), static_cast<int>(y - h), static_cast<int>(w), static_cast<int>(h),
           wall[2]);
    for (double ly = y - h; ly < y; ly += 5 * s) {
        c.rect(static_cast<int>(x), static_cast<int>(ly), static_cast<int>(w), 1, wall[3]);
        c.rect(static_cast<int>(x), static_cast<int>(ly + 4 * s), static_cast<int>(w), 1, wall[1]);
    }
    c.rect(static_cast<int>(x + w - 6 * s), static_cast<int>(y - h), static_cast<int>(6 * s),
           static_cast<int>(h), wall[1]);
    // Roof.
    c.polygon({{x - 8 * s, y - h + 2}, {x + w * 0.5, y - h - 26 * s}, {x + w + 8 * s, y - h + 2}},
              roof[2]);
    c.polygon({{x - 8 * s, y - h + 2}, {x + w * 0.5, y - h - 26 * s}, {x + w * 0.42, y - h + 2}},
              roof[3]);
    for (int i = 1; i < 5; ++i) {
        const double t = i / 5.0;
        c.line(static_cast<int>(x - 8 * s + (w * 0.5 + 8 * s) * t),
               static_cast<int>(y - h + 2 - 28 * s * t),
               static_cast<int>(x + w + 8 * s - (w * 0.5 + 8 * s) * t),
               static_cast<int>(y - h + 2 - 28 * s * t), roof[1]);
    }
    c.thick_line(x - 9 * s, y - h + 2, x + w * 0.5, y - h - 27 * s, 1.5, roof[0]);
    c.thick_line(x + w * 0.5, y - h - 27 * s, x + w + 9 * s, y - h + 2, 1.5, roof[0]);
    // Door.
    const kit::Ramp door = kit::ramp(rgb(112, 64, 40));
    c.rect(static_cast<int>(x + w * 0.42), static_cast<int>(y - 22 * s), static_cast<int>(12 * s),
           static_cast<int>(22 * s), door[1]);
    c.rect(static_cast<int>(x + w * 0.42 + 1), static_cast<int>(y - 21 * s),
           static_cast<int>(12 * s) - 2, static_cast<int>(21 * s), door[2]);
    c.plot(static_cast<int>(x + w * 0.42 + 9 * s), static_cast<int>(y - 11 * s), rgb(232, 200, 96));
    // Windows.
    const Colour glass = lit_window ? rgb(255, 214, 120) : rgb(72, 96, 136);
    for (const double wx : {x + w * 0.12, x + w * 0.72}) {
        c.rect(static_cast<int>(wx), static_cast<int>(y - 24 * s), static_cast<int>(11 * s),
               static_cast<int>(10 * s), door[0]);
        c.rect(static_cast<int>(wx + 1), static_cast<int>(y - 23 * s), static_cast<int>(11 * s) - 2,
               static_cast<int>(10 * s) - 2, glass);
        c.rect(static_cast<int>(wx + 5.5 * s), static_cast<int>(y - 23 * s), 1,
               static_cast<int>(10 * s) - 2, door[0]);
        if (lit_window) glow(c, wx + 5.5 * s, y - 19 * s, 14 * s, rgb(255, 200, 96), 0.35);
    }
    // Step stones before the door.
    c.ellipse(x + w * 0.42 + 6 * s, y + 2, 9 * s, 2.5 * s, stone[1]);
    c.ellipse(x + w * 0.42 + 5 * s, y + 1.5, 7 * s, 1.6 * s, stone[2]);
}

// Wisps of chimney smoke rising and drifting right.
void smoke(Canvas& c, double x, double y, Colour col) {
    for (int i = 0; i < 6; ++i) {
        const double t = i / 6.0;
        c.ellipse(
            x + i * 4 + std::sin(i * 1.3) * 2, y - i * 7, 3 + t * 5, 2.5 + t * 3,
            kit::mix(col, c.at(static_cast<int>(x + i * 4), static_cast<int>(y - i * 7)), t * 0.7));
    }
}

// The grinning henchman at a large size: (x, base) is between his feet and s scales him. He
// faces right, toward the wall he paints, and turns his grin to us.
void henchman(Canvas& c, const Look& l, double x, double base, double s) {
    const kit::Ramp skin = kit::ramp(l.skin), top = kit::ramp(l.top), bot = kit::ramp(l.bottom),
                    band = kit::ramp(l.hatc), trim = kit::ramp(l.trim),
                    boot = kit::ramp(rgb(72, 48, 32));
    auto X = [&](double dx) { return x + dx * s; };
    auto Y = [&](double dy) { return base + dy * s; };
    auto line = [&](Canvas& f, double x0, double y0, double x1, double y1, double w, Colour col) {
        f.thick_line(X(x0), Y(y0), X(x1), Y(y1), w * s, col);
    };
    auto poly = [&](Canvas& f, std::vector<kit::Point> pts, Colour col) {
        for (auto& p : pts) p = {X(p.x), Y(p.y)};
        f.polygon(pts, col);
    };
    auto ell = [&](Canvas& f, double ex, double ey, double rx, double ry, Colour col) {
        f.ellipse(X(ex), Y(ey), rx * s, ry * s, col);
    };
    Canvas f(c.width(), c.height());
    // Legs apart, the back one in shade; boots.
    line(f, -6, -46, -16, -5, 9, bot[1]);
    line(f, 6, -46, 13, -5, 9, bot[2]);
    line(f, 8, -44, 12, -10, 2, bot[3]);
    ell(f, -16, -3, 8, 4, boot[1]);
    ell(f, 17, -3, 8.5, 4, boot[2]);
    ell(f, 19, -5, 4, 1.5, boot[3]);
    // Back arm, hanging, and the pail of grey paint.
    line(f, -14, -86, -22, -62, 7, top[1]);
    line(f, -22, -62, -25, -45, 6, skin[1]);
    const kit::Ramp pail = kit::ramp(rgb(150, 156, 168));
    poly(f, {{-40, -40}, {-12, -40}, {-15, -12}, {-37, -12}}, pail[2]);
    poly(f, {{-40, -40}, {-32, -40}, {-31, -12}, {-37, -12}}, pail[3]);
    poly(f, {{-18, -40}, {-12, -40}, {-15, -12}, {-19, -12}}, pail[1]);
    ell(f, -26, -40, 14, 3.5, pail[1]);
    ell(f, -26, -40, 12, 2.5, rgb(116, 116, 120));
    for (int k = 0; k < 3; ++k)
        line(f, -35 + k * 8, -39, -36 + k * 8, -28 + k * 3, 2.2, rgb(124, 124, 128));
    line(f, -40, -40, -26, -53, 1.2, pail[0]);
    line(f, -26, -53, -12, -40, 1.2, pail[0]);
    // Body: a shabby tunic with a red sash, spotted with grey.
    poly(f, {{-18, -92}, {16, -92}, {14, -44}, {-16, -44}}, top[2]);
    poly(f, {{-18, -92}, {-7, -92}, {-8, -44}, {-16, -44}}, top[3]);
    poly(f, {{8, -92}, {16, -92}, {14, -44}, {7, -44}}, top[1]);
    ell(f, -14, -88, 8, 6, top[3]);  // shoulders and collar
    ell(f, 12, -88, 8, 6, top[1]);
    ell(f, -1, -92, 9, 4, top[2]);
    poly(f, {{-5, -95}, {4, -95}, {1, -86}}, skin[1]);
    line(f, -16, -52, 14, -55, 5, trim[2]);
    line(f, -16, -54, 14, -57, 1.2, trim[3]);
    line(f, 10, -54, 17, -39, 3, trim[1]);
    const double spots[4][2] = {{-9, -70}, {3, -64}, {-3, -82}, {9, -76}};
    for (const auto& sp : spots) ell(f, sp[0], sp[1], 2.2, 1.6, rgb(138, 138, 142));
    // Front arm raised, the broad brush pressed to the wall and dripping.
    line(f, 12, -86, 30, -97, 7, top[2]);
    line(f, 30, -97, 44, -113, 6, skin[2]);
    ell(f, 45, -114, 4.8, 4.8, skin[2]);
    line(f, 40, -106, 60, -130, 3, kit::ramp(rgb(168, 112, 60))[2]);
    poly(f, {{55, -133}, {63, -127}, {67, -133}, {60, -139}}, rgb(176, 176, 184));
    poly(f, {{60, -139}, {67, -133}, {80, -147}, {72, -155}}, rgb(118, 118, 122));
    poly(f, {{71, -154}, {80, -147}, {82, -150}, {74, -157}}, rgb(150, 150, 154));
    // Head: three-quarter, bandana, stubble, and a wide grin turned to us.
    const double hx = 2, hy = -112, r = 17;
    ell(f, hx - 13, hy + 2, 3.5, 5, skin[1]);  // the ear
    f.shaded_ellipse(X(hx), Y(hy), r * s, r * 1.05 * s, skin);
    for (int yy = static_cast<int>(Y(hy + 4)); yy < static_cast<int>(Y(hy + r)); ++yy)
        for (int xx = static_cast<int>(X(hx - r)); xx < static_cast<int>(X(hx + r)); ++xx) {
            const double nx = (xx + 0.5 - X(hx)) / (r * s),
                         ny = (yy + 0.5 - Y(hy)) / (r * 1.05 * s);
            if (nx * nx + ny * ny <= 0.95 && (xx * 2 + yy) % 4 == 0) f.plot(xx, yy, skin[1]);
        }
    poly(f,
         {{hx - r - 1, hy - 4},
          {hx - r + 2, hy - 14},
          {hx, hy - r - 3},
          {hx + r - 1, hy - 13},
          {hx + r + 1, hy - 7},
          {hx + 4, hy - 9}},
         band[2]);
    poly(f, {{hx - r - 1, hy - 4}, {hx - r + 2, hy - 14}, {hx - 6, hy - r - 1}, {hx - 4, hy - 9}},
         band[3]);
    line(f, hx - r, hy - 8, hx - r - 11, hy + 3, 4, band[1]);
    line(f, hx - r, hy - 6, hx - r - 7, hy + 9, 3, band[1]);
    ell(f, hx - r + 1, hy - 7, 3.5, 3, band[2]);
    // Sly, narrowed eyes looking at us, brows raised at the outside.
    const Colour brow = rgb(36, 28, 24);
    const double eyes[2] = {hx + 1, hx + 11};
    for (int k = 0; k < 2; ++k) {
        const double ex = eyes[k];
        ell(f, ex, hy - 1, 3.6, 2.1, rgb(248, 244, 236));
        ell(f, ex - 1.2, hy - 0.6, 1.7, 1.9, kInk);
        f.plot(static_cast<int>(X(ex - 1.8)), static_cast<int>(Y(hy - 1.6)), rgb(255, 255, 255));
        line(f, ex - 4, hy - 2.6, ex + 4, hy - 2.6, 1.1, skin[0]);  // the heavy upper lid
        line(f, ex - 4.5, hy - 6 + (k == 0 ? 1.5 : -1.5), ex + 4, hy - 6 + (k == 0 ? -1 : 1), 1.8,
             brow);
    }
    // Nose, a thin curled moustache.
    ell(f, hx + 8, hy + 4, 3.2, 2.6, skin[3]);
    ell(f, hx + 7, hy + 5.5, 1.4, 0.8, skin[0]);
    line(f, hx - 1, hy + 9.5, hx + 7, hy + 7.8, 1.8, brow);
    line(f, hx + 9, hy + 7.8, hx + 17, hy + 9.5, 1.8, brow);
    line(f, hx - 1, hy + 9.5, hx - 3, hy + 7.5, 1.4, brow);
    line(f, hx + 17, hy + 9.5, hx + 19, hy + 7.5, 1.4, brow);
    // The grin: a crescent with a row of teeth, one of them missing.
    poly(f,
         {{hx - 2, hy + 10.5},
          {hx + 17, hy + 10.5},
          {hx + 14, hy + 15},
          {hx + 8, hy + 17},
          {hx + 2, hy + 15}},
         rgb(104, 32, 40));
    poly(f,
         {{hx - 1.5, hy + 10.5},
          {hx + 16.5, hy + 10.5},
          {hx + 15.5, hy + 12.8},
          {hx - 0.5, hy + 12.8}},
         rgb(250, 246, 232));
    for (int k = 1; k < 6; ++k)
        line(f, hx - 1 + k * 3, hy + 10.6, hx - 1 + k * 3, hy + 12.6, 0.5, rgb(190, 180, 170));
    poly(f, {{hx + 8, hy + 10.5}, {hx + 11, hy + 10.5}, {hx + 11, hy + 12.8}, {hx + 8, hy + 12.8}},
         rgb(104, 32, 40));
    f.outline(kInk);
    c.paste(f, 0, 0);
}

// The title logo: the pixel font's letters thickened and packed close, at twice its size, gold
// from top to bottom, with a dark edge, a shadow and a sparkle.
void logo(Canvas& c, const font::FontFiles& fonts, const std::string& text, int cx, int y) {
    font::GlyphSource glyphs(fonts, 16);
    Canvas small(260, 18);
    int pen = 0;
    for (const auto ch : platform::utf8_chars(text)) {
        font::Glyph g;
        if (!glyphs.cell(platform::utf8_decode(ch), g)) continue;
        int lo = g.width, hi = -1;
        for (int j = 0; j < g.height; ++j)
            for (int i = 0; i < g.width; ++i)
                if (g.on[static_cast<std::size_t>(j) * g.width + i]) {
                    lo = std::min(lo, i);
                    hi = std::max(hi, i);
                }
        if (hi < lo) {
            pen += 5;
            continue;
        }
        for (int j = 0; j < g.height; ++j)
            for (int i = lo; i <= hi; ++i)
                if (g.on[static_cast<std::size_t>(j) * g.width + i]) {
                    small.plot(pen + i - lo, j + 1, rgb(255, 255, 255));
                    small.plot(pen + i - lo + 1, j + 1, rgb(255, 255, 255));  // bold
                }
        pen += hi - lo + 4;
    }
    Canvas big = small.scaled(2);
    // Gold, lighter at the top; a bright line through the upper third.
    int top = big.height(), bottom = 0;
    for (int yy = 0; yy < big.height(); ++yy)
        for (int xx = 0; xx < big.width(); ++xx)
            if (big.covered(xx, yy)) {
                top = std::min(top, yy);
                bottom = std::max(bottom, yy);
            }
    for (int yy = 0; yy < big.height(); ++yy)
        for (int xx = 0; xx < big.width(); ++xx) {
            if (!big.covered(xx, yy)) continue;
            const double t = (yy - top) / std::max(1.0, static_cast<double>(bottom - top));
            Colour col = kit::mix(rgb(255, 246, 184), rgb(224, 112, 32), t);
            if (yy - top == 5 || yy - top == 6) col = rgb(255, 255, 236);
            if (t > 0.55 && kit::bayer(xx, yy, static_cast<int>((t - 0.55) * 30)))
                col = kit::scale(col, 0.85);
            big.plot(xx, yy, col);
        }
    big.outline(rgb(110, 40, 24), true);
    big.outline(kInk, true);
    const int left = cx - pen;
    for (int yy = 0; yy < big.height(); ++yy)
        for (int xx = 0; xx < big.width(); ++xx)
            if (big.covered(xx, yy)) tint(c, left + xx + 3, y + yy + 4, rgb(8, 4, 24), 0.7);
    c.paste(big, left, y);
    // A four-point sparkle on the first letter.
    const int sx = left + 8, sy = y + top + 3;
    for (int k = -5; k <= 5; ++k) {
        const Colour col = std::abs(k) > 2 ? rgb(255, 240, 200) : rgb(255, 255, 255);
        c.plot(sx + k, sy, col);
        c.plot(sx, sy + k, col);
    }
}

// The fermata: an arc over a dot, the sign of a held note.
void fermata(Canvas& c, double cx, double cy, double r, Colour col) {
    for (double a = 0; a <= 3.1416; a += 0.01) {
        const double th = 1.2 + 2.2 * std::sin(a);
        c.thick_line(cx - std::cos(a) * r, cy - std::sin(a) * r, cx - std::cos(a + 0.01) * r,
                     cy - std::sin(a + 0.01) * r, th, col);
    }
    c.ellipse(cx, cy - r * 0.15, r * 0.2, r * 0.2, col);
}

// ---- The pictures --------------------------------------------------------------------------

constexpr double CX = 183;  // the middle of the part of the picture the window shows (731 / 4)

// The notice screen: a fermata over the forest at dawn, the title, the notice and the team.
Canvas notice_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0xA070);
    gradient(c, 0, H - 1,
             {rgb(24, 20, 64), rgb(72, 48, 112), rgb(200, 104, 120), rgb(248, 184, 120),
              rgb(255, 224, 160)},
             6);
    stars(c, rng, 60, 80, rgb(232, 232, 255));
    glow(c, CX, 200, 130, rgb(255, 232, 176), 0.55);
    // Far hills, then forests nearer and darker.
    ridge(c, 190, 12, 0.02, 1.0, rgb(168, 112, 150), false);
    mist(c, 188, 6, rgb(255, 210, 190), 0.5, rng);
    treeline(c, rng, 208, 22, 9, rgb(104, 64, 110));
    mist(c, 206, 5, rgb(240, 180, 170), 0.35, rng);
    treeline(c, rng, 230, 30, 12, rgb(58, 40, 76));
    treeline(c, rng, 256, 40, 16, rgb(26, 22, 44));
    for (int i = 0; i < 6; ++i)
        pine(c, 10 + i * 70 + rng.below(20), 272, 60 + rng.below(20), rgb(30, 40, 58),
             rgb(30, 22, 30));
    // The fermata, held over the forest like the note before the morning.
    glow(c, CX, 70, 60, rgb(255, 236, 190), 0.35);
    Canvas sign(W, H);
    fermata(sign, CX, 86, 32, rgb(255, 226, 140));
    sign.outline(rgb(120, 64, 40), true);
    c.paste(sign, 0, 0);
    // The words.
    const auto& fonts = src.fonts();
    logo(c, fonts, "Ｆｅｌｍｏｒａ３", static_cast<int>(CX), 104);
    label(c, fonts, "この物語はフィクションです。", static_cast<int>(CX), 164, rgb(255, 248, 232),
          true);
    label(c, fonts, "実在の人物・団体とは関係ありません。", static_cast<int>(CX), 184,
          rgb(240, 228, 236), true);
    label(c, fonts, "©　Ｆｅｌｍｏｒａ３制作委員会", static_cast<int>(CX), 242, rgb(255, 232, 176),
          true);
    return c;
}

// The title: the tower in the valley at dusk with six frames glowing faintly along its side, the
// four small on the cliff road, and the logo.
Canvas title_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x717E);
    gradient(c, 0, H - 1,
             {rgb(20, 16, 56), rgb(64, 40, 104), rgb(168, 72, 112), rgb(240, 128, 80),
              rgb(255, 196, 112)},
             6);
    stars(c, rng, 110, 90, rgb(240, 240, 255));
    glow(c, CX, 196, 150, rgb(255, 176, 96), 0.5);
    // Far mountains on the horizon, then the valley floor with its woods.
    ridge(c, 180, 22, 0.017, 0.4, rgb(120, 72, 120), true);
    ridge(c, 190, 12, 0.03, 2.0, rgb(92, 56, 100), false);
    mist(c, 188, 6, rgb(255, 170, 130), 0.45, rng);
    treeline(c, rng, 214, 10, 6, rgb(64, 40, 80));
    // The river down the valley, holding the sky's last light.
    c.polygon({{176, 206}, {190, 206}, {214, 236}, {222, 272}, {150, 272}, {166, 236}},
              rgb(232, 140, 96));
    c.polygon({{180, 206}, {186, 206}, {200, 236}, {196, 272}, {176, 272}, {176, 236}},
              rgb(255, 200, 136));
    for (int y = 212; y < 272; y += 6)
        c.line(170 + (y % 12), y, 184 + (y % 12), y, rgb(255, 232, 184));
    // The tower: a slender stone column with a belfry and its six frames.
    const kit::Ramp stone = kit::ramp(rgb(120, 100, 140));
    const double tx = CX;
    c.polygon({{tx - 14, 210}, {tx + 14, 210}, {tx + 10, 110}, {tx - 10, 110}}, stone[2]);
    c.polygon({{tx - 14, 210}, {tx - 5, 210}, {tx - 4, 110}, {tx - 10, 110}}, stone[3]);
    c.polygon({{tx + 7, 210}, {tx + 14, 210}, {tx + 10, 110}, {tx + 6, 110}}, stone[1]);
    for (int y = 118; y < 210; y += 10)
        c.line(static_cast<int>(tx - 12), y, static_cast<int>(tx + 12), y, stone[1]);
    c.rect(static_cast<int>(tx - 13), 94, 26, 17, stone[2]);
    c.rect(static_cast<int>(tx - 13), 94, 5, 17, stone[3]);
    c.rect(static_cast<int>(tx - 8), 97, 16, 12, rgb(36, 24, 52));
    c.ellipse(tx, 102, 4.5, 4.5, rgb(168, 120, 60));
    c.rect(static_cast<int>(tx - 5), 102, 10, 5, rgb(168, 120, 60));
    c.plot(static_cast<int>(tx - 2), 100, rgb(232, 200, 120));
    const kit::Ramp slate = kit::ramp(rgb(72, 96, 120));
    c.polygon({{tx - 17, 95}, {tx, 72}, {tx + 17, 95}}, slate[2]);
    c.polygon({{tx - 17, 95}, {tx, 72}, {tx - 2, 95}}, slate[3]);
    c.thick_line(tx, 72, tx, 64, 1, rgb(220, 196, 120));
    // The six frames, three a side, empty and faintly lit.
    for (int k = 0; k < 3; ++k)
        for (const int side : {-1, 1}) {
            const double fx = tx + side * 22, fy = 128 + k * 26;
            c.thick_line(fx - side * 5, fy, tx + side * 11, fy, 1, stone[1]);
            glow(c, fx, fy, 11, rgb(255, 220, 150), 0.45);
            c.rect(static_cast<int>(fx - 5), static_cast<int>(fy - 6), 11, 13, rgb(200, 150, 72));
            c.rect(static_cast<int>(fx - 5), static_cast<int>(fy - 6), 11, 1, rgb(248, 208, 120));
            c.rect(static_cast<int>(fx - 3), static_cast<int>(fy - 4), 7, 9, rgb(88, 56, 72));
            c.rect(static_cast<int>(fx - 2), static_cast<int>(fy - 3), 5, 7, rgb(150, 96, 88));
        }
    // The valley's cliffs, nearer and darker, lit along their inner edges by the sunset.
    const kit::Ramp rock = kit::ramp(rgb(88, 56, 80));
    c.polygon({{0, 128}, {46, 138}, {86, 176}, {108, 214}, {126, 272}, {0, 272}}, rock[1]);
    c.polygon({{0, 128}, {46, 138}, {60, 156}, {22, 152}, {0, 164}}, rock[2]);
    c.polygon({{400, 108}, {312, 128}, {274, 170}, {248, 222}, {238, 272}, {400, 272}}, rock[1]);
    c.polygon({{400, 108}, {312, 128}, {300, 142}, {352, 136}, {400, 144}}, rock[2]);
    c.thick_line(46, 138, 86, 176, 1.2, rgb(232, 136, 104));
    c.thick_line(86, 176, 108, 214, 1.2, rgb(200, 112, 96));
    c.thick_line(312, 128, 274, 170, 1.2, rgb(232, 136, 104));
    c.thick_line(274, 170, 248, 222, 1.2, rgb(200, 112, 96));
    for (int i = 0; i < 60; ++i) {
        const int x = rng.below(W), y = 140 + rng.below(130);
        if (c.at(x, y) == rock[1]) c.line(x, y, x + 3 + rng.below(6), y + rng.below(2), rock[0]);
    }
    mist(c, 214, 8, rgb(200, 120, 150), 0.3, rng);
    // The cliff road across the near left, and the four on it, looking at the tower.
    const kit::Ramp road = kit::ramp(rgb(150, 110, 90));
    c.polygon({{0, 226}, {104, 234}, {122, 272}, {0, 272}}, road[1]);
    c.polygon({{0, 226}, {104, 234}, {108, 240}, {0, 234}}, road[2]);
    for (int x = 0; x < 104; x += 6) c.plot(x, 230 + (x / 6) % 2, road[3]);
    const auto party = party_members(src);
    const int feet[4] = {34, 52, 70, 88};
    for (std::size_t i = 0; i < 4; ++i) {
        shadow(c, feet[i], 243, 6);
        stand_figure(c, draw_walker(party[i].look, 0, static_cast<int>(i % 2)), feet[i], 244);
    }
    for (int x = 0; x < 126; x += 3)
        c.line(x, 272, x + rng.below(3) - 1, 264 - rng.below(6), rgb(40, 28, 48));
    for (int x = 240; x < 400; x += 3)
        c.line(x, 272, x + rng.below(3) - 1, 260 - rng.below(8), rgb(40, 28, 48));
    logo(c, src.fonts(), "Ｆｅｌｍｏｒａ３", static_cast<int>(CX), 8);
    label(c, src.fonts(), "― 消えた音楽と六つの絵 ―", static_cast<int>(CX), 46, rgb(255, 236, 200),
          true);
    return c;
}

// Opening 1: the forest house at dawn. What matters stays above the message window (y < 195).
Canvas forest_house_picture(const Sources&) {
    Canvas c(W, H);
    kit::Rng rng(0x0901);
    gradient(c, 0, 126,
             {rgb(88, 96, 168), rgb(200, 150, 190), rgb(255, 200, 160), rgb(255, 236, 190)}, 6);
    cloud(c, 70, 34, 60, rgb(240, 196, 208), rgb(176, 136, 184));
    cloud(c, 270, 22, 46, rgb(248, 208, 200), rgb(184, 144, 184));
    glow(c, 300, 118, 110, rgb(255, 240, 200), 0.6);
    c.ellipse(300, 118, 14, 14, rgb(255, 248, 224));
    ridge(c, 120, 10, 0.025, 0.8, rgb(150, 140, 190), false);
    mist(c, 118, 5, rgb(255, 230, 220), 0.5, rng);
    treeline(c, rng, 132, 26, 10, rgb(96, 112, 150));
    mist(c, 132, 6, rgb(240, 220, 220), 0.4, rng);
    // The clearing.
    gradient(c, 136, H - 1, {rgb(120, 168, 96), rgb(96, 152, 72), rgb(72, 128, 56)}, 5);
    for (int i = 0; i < 800; ++i) {
        const int x = rng.below(W), y = 138 + rng.below(134);
        c.plot(x, y, kit::scale(c.at(x, y), 0.82));
        if (i % 5 == 0) c.plot(x, y - 1, kit::scale(c.at(x, y), 1.15));
    }
    // Back trees beside the house.
    for (int i = 0; i < 4; ++i)
        pine(c, 24 + i * 30, 150, 64 + rng.below(16), rgb(56, 104, 80), rgb(80, 56, 40));
    for (int i = 0; i < 3; ++i)
        pine(c, 268 + i * 30, 148, 60 + rng.below(16), rgb(56, 104, 80), rgb(80, 56, 40));
    // The path from the door.
    c.polygon({{176, 178}, {194, 178}, {256, 272}, {160, 272}}, rgb(196, 164, 112));
    c.polygon({{176, 178}, {182, 178}, {192, 272}, {160, 272}}, rgb(216, 188, 136));
    cottage(c, 138, 178, 1.3, true);
    smoke(c, 208, 100, rgb(236, 230, 236));
    for (int i = 0; i < 20; ++i) {
        const int x = 132 + rng.below(100), y = 181 + rng.below(8);
        if (x > 176 && x < 196) continue;
        c.plot(x, y, i % 2 ? rgb(248, 224, 96) : rgb(248, 136, 176));
        c.plot(x, y + 1, rgb(56, 112, 48));
    }
    for (const auto& [bx, by] : {std::pair{96, 62}, {110, 54}, {126, 66}}) {
        c.line(bx - 3, by - 2, bx, by, rgb(60, 48, 80));
        c.line(bx, by, bx + 3, by - 2, rgb(60, 48, 80));
    }
    // Near trees framing the picture, in shade.
    round_tree(c, 18, 250, 34, rgb(48, 96, 64), rgb(72, 48, 36));
    round_tree(c, 350, 250, 36, rgb(44, 88, 60), rgb(72, 48, 36));
    // The first light falls from the low sun across the clearing.
    light_shafts(c, 300, 118, {{-1.25, 0.035}, {-1.05, 0.05}, {-0.82, 0.03}}, rgb(255, 244, 210),
                 0.35);
    return c;
}

// Opening 2: the morning paper on the table, the tea beside it.
Canvas newspaper_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0902);
    const kit::Ramp wood = kit::ramp(rgb(150, 96, 56));
    c.fill(wood[2]);
    for (int y = 0; y < H; y += 18) {
        c.rect(0, y, W, 1, wood[1]);
        for (int x = 0; x < W; x += 3)
            if (rng.below(4) == 0) c.plot(x, y + 4 + rng.below(12), wood[1]);
        c.rect(0, y + 1, W, 1, wood[3]);
    }
    // The tea, a saucer and a spoon.
    c.ellipse(330, 214, 32, 22, kit::ramp(rgb(120, 80, 48))[0]);
    c.ellipse(328, 210, 30, 20, rgb(236, 232, 224));
    c.ellipse(328, 206, 19, 13, kit::ramp(rgb(120, 80, 48))[0]);
    c.ellipse(328, 204, 18, 12, rgb(248, 244, 236));
    c.ellipse(328, 204, 14, 9, rgb(176, 104, 56));
    c.ellipse(323, 201, 6, 3, rgb(216, 152, 96));
    c.thick_line(300, 236, 348, 236, 2.5, rgb(200, 200, 210));
    // Steam.
    for (int k = 0; k < 3; ++k)
        for (int y = 150; y < 192; ++y)
            tint(c, static_cast<int>(320 + k * 8 + 3 * std::sin(y * 0.25 + k)), y,
                 rgb(255, 255, 255), 0.5 * (y - 150) / 42.0);
    // The paper, slightly turned, with its shadow.
    const std::vector<kit::Point> sheet = {{22, 24}, {282, 12}, {294, 262}, {32, 268}};
    std::vector<kit::Point> shade = sheet;
    for (auto& p : shade) {
        p.x += 6;
        p.y += 6;
    }
    c.polygon(shade, wood[0]);
    c.polygon(sheet, rgb(236, 228, 208));
    // The print: masthead, headline, photograph and columns, laid out straight, then turned.
    Canvas print(W, H);
    const auto& fonts = src.fonts();
    draw_text(print, fonts, "フェルモーラ新聞", 40, 30, 16, rgb(40, 32, 40));
    draw_text(print, fonts, "号外", 236, 30, 16, rgb(200, 40, 40));
    print.rect(38, 48, 232, 2, rgb(40, 32, 40));
    draw_text(print, fonts, "人気歌手リトルネロ", 40, 56, 16, rgb(40, 32, 40));
    Canvas head(100, 18);
    draw_text(head, fonts, "公演中止！", 0, 1, 16, rgb(24, 16, 24));
    print.paste(head.scaled(2), 40, 74);
    draw_text(print, fonts, "楽団員が次々と行方不明に", 40, 112, 16, rgb(150, 32, 40));
    // The photograph: a spotlight on an empty stage, the band's chairs left standing.
    print.rect(40, 136, 104, 88, rgb(48, 44, 52));
    for (int y = 136; y < 224; ++y)
        for (int x = 40; x < 144; ++x) {
            const double d = std::hypot(x - 92.0, (y - 196.0) * 1.6);
            if (d < 48) print.plot(x, y, kit::mix(rgb(196, 190, 180), rgb(48, 44, 52), d / 48));
        }
    print.rect(40, 214, 104, 10, rgb(96, 90, 92));
    print.thick_line(92, 214, 92, 184, 1.5, rgb(32, 28, 36));
    print.ellipse(92, 182, 2.5, 3, rgb(32, 28, 36));
    print.thick_line(86, 214, 98, 214, 1.5, rgb(32, 28, 36));
    for (const int chx : {56, 124}) {
        print.rect(chx - 5, 200, 10, 2, rgb(32, 28, 36));
        print.rect(chx + 3, 190, 2, 24, rgb(32, 28, 36));
        print.rect(chx - 5, 200, 2, 14, rgb(32, 28, 36));
    }
    print.ellipse(110, 206, 7, 5, rgb(60, 56, 64));
    print.ellipse(110, 205, 6, 3, rgb(150, 144, 140));
    // Columns of small print.
    for (int col = 0; col < 2; ++col)
        for (int y = 140; y < 258; y += 5) {
            const int x0 = 154 + col * 60, len = 50 - rng.below(y % 25 == 0 ? 28 : 8);
            for (int x = x0; x < x0 + len; ++x)
                if (rng.below(5) != 0) print.plot(x, y, rgb(96, 88, 96));
        }
    for (int y = 232; y < 258; y += 5)
        for (int x = 40; x < 144 - rng.below(10); ++x)
            if (rng.below(5) != 0) print.plot(x, y, rgb(96, 88, 96));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int sx = static_cast<int>(x - (y - 140) * 0.04 - 4);
            const int sy = static_cast<int>(y + (x - 160) * 0.046 - 1);
            if (print.inside(sx, sy) && print.covered(sx, sy)) c.plot(x, y, print.at(sx, sy));
        }
    c.thick_line(156, 18, 162, 264, 1, rgb(214, 204, 184));
    // Morning light from the window, and the edges of the table in shade.
    light_shafts(c, 420, -80, {{-0.6, 0.06}, {-0.45, 0.04}}, rgb(255, 248, 224), 0.3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double d = std::hypot((x - CX) / 200, (y - 136.0) / 136);
            if (d > 0.9) tint(c, x, y, rgb(24, 12, 16), (d - 0.9) * 1.5);
        }
    return c;
}

// Opening 3: the henchman paints the house grey.
Canvas henchman_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0903);
    const kit::Ramp wall = kit::ramp(rgb(176, 120, 72));
    c.fill(wall[2]);
    for (int y = 0; y < 236; y += 14) {
        c.rect(0, y, W, 2, wall[3]);
        c.rect(0, y + 11, W, 3, wall[1]);
        for (int x = 0; x < W; x += 5)
            if (rng.below(3) == 0) c.plot(x, y + 4 + rng.below(6), wall[1]);
    }
    // The window, with the morning inside and a face at it: ポルカ, outraged.
    const kit::Ramp frame = kit::ramp(rgb(112, 64, 40));
    c.rect(24, 36, 80, 68, frame[1]);
    c.rect(30, 42, 68, 56, rgb(255, 224, 150));
    glow(c, 64, 70, 30, rgb(255, 240, 200), 0.3);
    // Her cap, her hair, her furious face.
    c.ellipse(76, 78, 11, 12, rgb(248, 208, 168));
    c.polygon({{64, 72}, {66, 60}, {78, 56}, {90, 62}, {88, 72}}, rgb(248, 240, 224));
    c.thick_line(62, 70, 92, 70, 2, rgb(232, 224, 208));
    c.thick_line(66, 72, 60, 90, 4, rgb(232, 120, 48));
    c.thick_line(72, 76, 77, 78, 1, kInk);
    c.thick_line(80, 78, 85, 76, 1, kInk);
    c.ellipse(76, 85, 3, 2.5, rgb(120, 32, 40));
    c.thick_line(58, 82, 54, 74, 2, rgb(248, 208, 168));  // a fist shaken at him
    c.rect(63, 42, 3, 56, frame[1]);
    c.rect(30, 66, 68, 3, frame[1]);
    // The grey paint: broad strokes over the right of the wall, drips running down.
    const Colour grey = rgb(132, 132, 136), grey_d = rgb(120, 120, 124),
                 grey_l = rgb(146, 146, 150);
    c.polygon({{196, 0}, {400, 0}, {400, 212}, {230, 218}, {214, 150}, {204, 60}}, grey);
    for (int i = 0; i < 10; ++i) {
        const double y = 12 + i * 20 + rng.below(6);
        const double x0 = 214 + rng.below(24), x1 = 300 + rng.below(98);
        c.thick_line(x0, y, x1, y + rng.below(6) - 3, 3 + rng.below(3), i % 2 ? grey_d : grey_l);
    }
    for (int i = 0; i < 40; ++i) {
        const int x = 214 + rng.below(180), y = 6 + rng.below(200);
        c.line(x, y, x + 10 + rng.below(16), y + rng.below(3) - 1, grey_l);
    }
    for (int i = 0; i < 16; ++i) {
        const int x = 214 + rng.below(180), y = 206 + rng.below(10);
        const int len = 8 + rng.below(16);
        c.thick_line(x, y, x, y + len, 2, grey_d);
        c.ellipse(x, y + len, 2, 2.5, grey_d);
    }
    // The ground under the wall, grass splattered grey.
    gradient(c, 236, H - 1, {rgb(104, 160, 72), rgb(72, 128, 56)}, 4);
    for (int i = 0; i < 30; ++i)
        c.ellipse(150 + rng.below(220), 242 + rng.below(28), 3 + rng.below(5), 1.5, grey);
    // Notes of the house's music, fading as the paint swallows them.
    for (int k = 0; k < 3; ++k) {
        const double nx = 250 + k * 36, ny = 64 + k * 26;
        const Colour col = kit::mix(rgb(255, 240, 160), grey, k / 2.6);
        c.ellipse(nx, ny, 4, 3, col);
        c.thick_line(nx + 3, ny, nx + 3, ny - 14, 1.2, col);
        c.thick_line(nx + 3, ny - 14, nx + 9, ny - 10, 1.2, col);
    }
    // The henchman, large at the left, brush to the wall, grinning at us.
    shadow(c, 140, 246, 38);
    henchman(c, look_named(src, "thief"), 140, 250, 1.2);
    return c;
}

// Opening 4: the four set out along the forest path, above where the message window opens.
Canvas forest_path_picture(const Sources& src) {
    Canvas c(W, H);
    kit::Rng rng(0x0904);
    gradient(c, 0, 96, {rgb(104, 168, 232), rgb(176, 216, 240), rgb(232, 244, 224)}, 6);
    cloud(c, 70, 24, 56, rgb(255, 255, 255), rgb(200, 216, 236));
    cloud(c, 250, 36, 70, rgb(255, 255, 255), rgb(200, 216, 236));
    // Forest depth: rows of trees, lighter and bluer with distance.
    treeline(c, rng, 94, 30, 12, rgb(120, 168, 168));
    mist(c, 94, 6, rgb(230, 244, 230), 0.4, rng);
    for (int i = 0; i < 9; ++i)
        pine(c, 4 + i * 44 + rng.below(16), 122, 56 + rng.below(18), rgb(72, 136, 104),
             rgb(90, 66, 48));
    gradient(c, 122, H - 1, {rgb(112, 176, 80), rgb(88, 152, 64), rgb(64, 120, 52)}, 5);
    for (int i = 0; i < 800; ++i) {
        const int x = rng.below(W), y = 124 + rng.below(148);
        c.plot(x, y, kit::scale(c.at(x, y), i % 4 ? 0.84 : 1.16));
    }
    // The path winding away to the right and into the trees.
    const Colour path = rgb(200, 168, 112);
    c.polygon({{0, 170},
               {120, 158},
               {230, 138},
               {300, 124},
               {322, 124},
               {270, 146},
               {150, 178},
               {30, 206},
               {0, 212}},
              path);
    c.polygon({{0, 170},
               {120, 158},
               {230, 138},
               {300, 124},
               {306, 126},
               {232, 146},
               {120, 166},
               {0, 180}},
              rgb(220, 192, 138));
    for (int i = 0; i < 60; ++i) {
        const int x = rng.below(300), y = 126 + rng.below(90);
        if (c.at(x, y) == path) c.plot(x, y, rgb(168, 136, 92));
    }
    for (int i = 0; i < 50; ++i) {
        const int x = rng.below(360), y = 128 + rng.below(140);
        if (c.at(x, y) == path) continue;
        c.plot(x, y, i % 3 ? rgb(248, 232, 120) : rgb(248, 160, 200));
    }
    // The four walk toward the doctor's, ポルカ ahead with an arm raised.
    const auto party = party_members(src);
    const struct {
        int member, x, base, frame;
    } walkers[4] = {{1, 182, 158, 2}, {0, 150, 166, 0}, {3, 120, 174, 0}, {2, 90, 182, 0}};
    for (const auto& w : walkers) {
        shadow(c, w.x, w.base - 1, 9);
        stand_figure(c, pose_figure(party[static_cast<std::size_t>(w.member)], w.frame), w.x,
                     w.base);
    }
    // Near trees framing the scene; sunlight through the leaves.
    round_tree(c, 340, 230, 40, rgb(48, 104, 64), rgb(80, 56, 40));
    round_tree(c, 12, 170, 30, rgb(56, 112, 72), rgb(80, 56, 40));
    light_shafts(c, 330, -60, {{-0.62, 0.05}, {-0.42, 0.035}, {-0.25, 0.03}}, rgb(255, 252, 220),
                 0.3, 230);
    for (const auto& [bx, by] : {std::pair{226, 112}, {244, 100}}) {
        c.plot(bx - 1, by, rgb(255, 240, 120));
        c.plot(bx + 1, by, rgb(255, 240, 120));
        c.plot(bx, by + 1, rgb(120, 80, 40));
    }
    return c;
}

}  // namespace

void draw_events(const Sources& src, Output& out) {
    std::vector<EventPicture> pictures = {
        {"author.", notice_picture, 2},         {"title.", title_picture, 2},
        {"opening1.", forest_house_picture, 2}, {"opening2.", newspaper_picture, 2},
        {"opening3.", henchman_picture, 2},     {"opening4.", forest_path_picture, 2},
    };
    for (const EventPicture& p : story_event_pictures()) pictures.push_back(p);
    for (const EventPicture& p : finale_event_pictures()) pictures.push_back(p);
    for (const EventPicture& p : pictures) {
        const Canvas c = p.draw(src);
        out.add(std::string("graphic\\event\\") + p.name,
                (p.scale == 1 ? c : c.scaled(p.scale)).image());
    }
}

}  // namespace art
