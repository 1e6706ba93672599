// The painting helpers the event pictures share: light, sky, scenery, figures and captions.
#include "art/event_paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace art {

// ---- Light and colour ------------------------------------------------------------------------

// A pixel moved toward col by t, dithered in 16 steps so the picture keeps its few colours.
void tint(Canvas& c, int x, int y, Colour col, double t) {
    if (!c.inside(x, y) || t <= 0) return;
    t = std::min(t, 1.0);
    const double q = std::floor(t * 3) / 3;  // three solid strengths, dithered between
    const double next = std::min(1.0, q + 1.0 / 3);
    const int frac = static_cast<int>((t - q) * 3 * 16);
    const Colour base = c.at(x, y);
    c.plot(x, y, kit::mix(base, col, kit::bayer(x, y, frac) ? next : q));
}

void tint_all(Canvas& c, Colour col, double t) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) tint(c, x, y, col, t);
}

void vignette(Canvas& c, Colour col, double strength, double cx, double cy, double rx, double ry,
              double from) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            tint(c, x, y, col,
                 strength * std::max(0.0, std::hypot((x - cx) / rx, (y - cy) / ry) - from));
}

// Shafts of light falling from (ox, oy): each beam is a direction (radians, 0 = straight down)
// and a half-width; the light fades with distance and toward the beam's edges.
void light_shafts(Canvas& c, double ox, double oy,
                  const std::vector<std::pair<double, double>>& beams, Colour col, double strength,
                  int bottom) {
    if (bottom < 0) bottom = c.height();
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double dx = x + 0.5 - ox, dy = y + 0.5 - oy;
            if (dy <= 0) continue;
            const double a = std::atan2(dx, dy), dist = std::hypot(dx, dy);
            for (const auto& [dir, half] : beams) {
                const double off = std::abs(a - dir) / half;
                if (off < 1)
                    tint(c, x, y, col, strength * (1 - off) * std::max(0.0, 1 - dist / 420));
            }
        }
}

// Soft clouds: a few overlapping discs, lit on top.
void cloud(Canvas& c, double x, double y, double w, Colour lit, Colour shade) {
    const double parts[5][3] = {{-0.35, 0.1, 0.28},
                                {0.0, -0.1, 0.34},
                                {0.35, 0.05, 0.26},
                                {-0.1, 0.2, 0.3},
                                {0.2, 0.22, 0.28}};
    for (const auto& p : parts)
        c.ellipse(x + p[0] * w, y + p[1] * w * 0.5 + 2, p[2] * w, p[2] * w * 0.5, shade);
    for (const auto& p : parts)
        c.ellipse(x + p[0] * w, y + p[1] * w * 0.5, p[2] * w * 0.92, p[2] * w * 0.42, lit);
}

// A vertical gradient over rows y0..y1 through the given colours, in dithered steps.
void gradient(Canvas& c, int y0, int y1, const std::vector<Colour>& stops, int steps) {
    const int segments = static_cast<int>(stops.size()) - 1;
    for (int y = y0; y <= y1; ++y) {
        const double t = static_cast<double>(y - y0) / std::max(1, y1 - y0) * segments;
        const int s = std::min(segments - 1, static_cast<int>(t));
        const double f = (t - s) * steps;
        const double lo = std::floor(f) / steps, hi = std::min(1.0, (std::floor(f) + 1) / steps);
        const int level = static_cast<int>((f - std::floor(f)) * 16);
        const Colour a = kit::mix(stops[static_cast<std::size_t>(s)],
                                  stops[static_cast<std::size_t>(s) + 1], lo);
        const Colour b = kit::mix(stops[static_cast<std::size_t>(s)],
                                  stops[static_cast<std::size_t>(s) + 1], hi);
        for (int x = 0; x < c.width(); ++x) c.plot(x, y, kit::bayer(x, y, level) ? b : a);
    }
}

// A soft light: every pixel within r moves toward col, more near the middle.
void glow(Canvas& c, double cx, double cy, double r, Colour col, double strength) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d < 1) tint(c, x, y, col, strength * (1 - d) * (1 - d));
        }
}

// A band of mist: rows around y lightened toward col.
void mist(Canvas& c, int y, int half, Colour col, double strength, kit::Rng& rng) {
    const double wobble = rng.unit() * 6.28;
    for (int x = 0; x < c.width(); ++x) {
        const double mid = y + 3 * std::sin(x * 0.03 + wobble);
        for (int yy = static_cast<int>(mid - half); yy <= static_cast<int>(mid + half); ++yy) {
            const double d = std::abs(yy - mid) / half;
            tint(c, x, yy, col, strength * (1 - d));
        }
    }
}

// Stars: single pixels and a few crosses, fewer toward the horizon.
void stars(Canvas& c, kit::Rng& rng, int count, int bottom, Colour col) {
    for (int i = 0; i < count; ++i) {
        const int x = rng.below(c.width());
        const int y = static_cast<int>(bottom * rng.unit() * rng.unit());
        c.plot(x, y, kit::mix(c.at(x, y), col, 0.5 + 0.5 * rng.unit()));
        if (i % 9 == 0) {
            c.plot(x - 1, y, kit::mix(c.at(x - 1, y), col, 0.4));
            c.plot(x + 1, y, kit::mix(c.at(x + 1, y), col, 0.4));
            c.plot(x, y - 1, kit::mix(c.at(x, y - 1), col, 0.4));
            c.plot(x, y + 1, kit::mix(c.at(x, y + 1), col, 0.4));
        }
    }
}

// ---- Scenery ---------------------------------------------------------------------------------

// A ridge of hills or mountains: everything below a wavy line down to the bottom.
void ridge(Canvas& c, int base, double amp, double wave, double phase, Colour col, bool jagged,
           int bottom) {
    if (bottom < 0) bottom = c.height();
    for (int x = 0; x < c.width(); ++x) {
        double h = amp * (0.55 * std::sin(x * wave + phase) +
                          0.3 * std::sin(x * wave * 2.3 + phase * 1.7) +
                          0.15 * std::sin(x * wave * 5.1 + phase * 0.3));
        if (jagged) h += amp * 0.18 * ((x * 7 + static_cast<int>(phase * 10)) % 5) / 4.0;
        for (int y = static_cast<int>(base - h); y < bottom; ++y) c.plot(x, y, col);
    }
}

// A fir tree in three tiers, lit from the left.
void pine(Canvas& c, double x, double base, double h, Colour leaf, Colour trunk) {
    const kit::Ramp r = kit::ramp(leaf);
    c.rect(static_cast<int>(x - h * 0.05), static_cast<int>(base - h * 0.2),
           std::max(2, static_cast<int>(h * 0.1)), static_cast<int>(h * 0.2) + 1, trunk);
    for (int tier = 0; tier < 3; ++tier) {
        const double top = base - h + tier * h * 0.22;
        const double bot = base - h * 0.15 - (2 - tier) * h * 0.18;
        const double half = h * (0.18 + tier * 0.09);
        c.polygon({{x, top}, {x + half, bot}, {x - half, bot}}, r[1]);
        c.polygon({{x, top}, {x - half * 0.15, bot}, {x - half, bot}}, r[2]);
        c.polygon({{x - 1, top + 2}, {x - half * 0.45, bot - 1}, {x - half * 0.75, bot - 1}}, r[3]);
    }
}

// A round broadleaf tree: a trunk and clumps of leaves.
void round_tree(Canvas& c, double x, double base, double r, Colour leaf, Colour trunk) {
    const kit::Ramp t = kit::ramp(trunk);
    c.rect(static_cast<int>(x - r * 0.14), static_cast<int>(base - r * 1.2),
           static_cast<int>(r * 0.28) + 1, static_cast<int>(r * 1.2), t[1]);
    c.rect(static_cast<int>(x - r * 0.14), static_cast<int>(base - r * 1.2),
           std::max(1, static_cast<int>(r * 0.1)), static_cast<int>(r * 1.2), t[2]);
    const kit::Ramp l = kit::ramp(leaf);
    c.shaded_ellipse(x + r * 0.45, base - r * 1.55, r * 0.7, r * 0.6, l);
    c.shaded_ellipse(x - r * 0.5, base - r * 1.5, r * 0.7, r * 0.62, l);
    c.shaded_ellipse(x, base - r * 2.05, r * 0.8, r * 0.7, l);
}

// A row of trees whose tops make a silhouette.
void treeline(Canvas& c, kit::Rng& rng, int base, double h, int step, Colour col) {
    for (int x = -step; x < c.width() + step; x += step) {
        const double th = h * (0.6 + 0.4 * rng.unit());
        const double cx = x + rng.below(step / 2 + 1);
        if (rng.below(3) == 0) {
            c.ellipse(cx, base - th * 0.6, step * 0.7, th * 0.6, col);
        } else {
            c.polygon({{cx, base - th},
                       {cx + step * 0.75, static_cast<double>(base)},
                       {cx - step * 0.75, static_cast<double>(base)}},
                      col);
        }
    }
    c.rect(0, base, c.width(), c.height() - base, col);
}

// ---- Figures ---------------------------------------------------------------------------------

std::vector<Member> party_members(const Sources& src) {
    return load_party(src);
}

Look look_named(const Sources& src, const std::string& name) {
    for (const Look& l : load_people(src))
        if (l.name == name) return l;
    throw std::runtime_error("event pictures: no figure named " + name + " in field/people.def");
}

// A figure standing on (x, base), its feet's middle at x.
void stand_figure(Canvas& c, const Canvas& f, int x, int base, bool flip) {
    c.paste(f, x - f.width() / 2, base - f.height(), flip);
}

Canvas turned(const Canvas& f, double a) {
    const int n = static_cast<int>(std::ceil(std::hypot(f.width(), f.height())));
    Canvas out(n, n);
    const double ca = std::cos(a), sa = std::sin(a), fx = f.width() / 2.0, fy = f.height() / 2.0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
            const int sx = static_cast<int>(std::floor(ca * dx + sa * dy + fx)),
                      sy = static_cast<int>(std::floor(-sa * dx + ca * dy + fy));
            if (f.inside(sx, sy) && f.covered(sx, sy)) out.plot(x, y, f.at(sx, sy));
        }
    return out;
}

// A soft shadow under a figure.
void shadow(Canvas& c, double x, double y, double rx) {
    for (int yy = static_cast<int>(y - rx * 0.3); yy <= static_cast<int>(y + rx * 0.3); ++yy)
        for (int xx = static_cast<int>(x - rx); xx <= static_cast<int>(x + rx); ++xx) {
            const double nx = (xx - x) / rx, ny = (yy - y) / (rx * 0.3);
            if (nx * nx + ny * ny <= 1) tint(c, xx, yy, rgb(16, 24, 32), 0.45);
        }
}

// ---- Text and the logo -----------------------------------------------------------------------

// Text in the game's own font at half size (it doubles to the 32-pixel cells of the game),
// with a dark outline so it reads on any picture. x is the left edge, or the middle if centre.
void label(Canvas& c, const font::FontFiles& fonts, const std::string& text, int x, int y,
           Colour col, bool centre, Colour edge) {
    Canvas t(c.width(), 20);
    int cells = 0;
    for (const auto ch : platform::utf8_chars(text))
        cells += platform::utf8_decode(ch) < 0x80 ? 1 : 2;
    const int left = centre ? x - cells * 4 : x;
    draw_text(t, fonts, text, left + 1, 1, 16, col);
    t.outline(edge, true);
    for (int yy = 0; yy < t.height(); ++yy)
        for (int xx = 0; xx < t.width(); ++xx)
            if (t.covered(xx, yy)) c.plot(xx, y + yy - 1, t.at(xx, yy));
}

// ---- Shapes ----------------------------------------------------------------------------------

// A ring: a circle's outline of the given width.
void ring(Canvas& c, double cx, double cy, double rx, double ry, double width, Colour col) {
    const int n = static_cast<int>(std::max(rx, ry) * 4) + 12;
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * kPi * i / n, a1 = 2 * kPi * (i + 1) / n;
        c.thick_line(cx + std::cos(a0) * rx, cy + std::sin(a0) * ry, cx + std::cos(a1) * rx,
                     cy + std::sin(a1) * ry, width, col);
    }
}

// A bush of overlapping shaded clumps around (x, base), r wide.
void bush(Canvas& c, kit::Rng& rng, double x, double base, double r, Colour leaf) {
    const kit::Ramp l = kit::ramp(leaf);
    for (int i = 0; i < 9; ++i) {
        const double a = kPi * (0.05 + 0.9 * i / 8.0);
        const double cx = x - std::cos(a) * r * 0.7, cy = base - std::sin(a) * r * 0.55;
        c.shaded_ellipse(cx, cy, r * 0.42, r * 0.36, l);
    }
    c.shaded_ellipse(x, base - r * 0.45, r * 0.55, r * 0.45, l);
    for (int i = 0; i < 40; ++i) {
        const double a = rng.unit() * kPi, d = rng.unit() * 0.9;
        const int px = static_cast<int>(x - std::cos(a) * r * d),
                  py = static_cast<int>(base - std::sin(a) * r * 0.8 * d);
        if (c.covered(px, py)) c.plot(px, py, i % 3 ? l[3] : l[4]);
    }
}

// Stars of a dazed head: small four-pointed sparks on an ellipse.
void dazed(Canvas& c, double cx, double cy, double rx, Colour col) {
    for (int k = 0; k < 3; ++k) {
        const double a = k * 2.1 + 0.4;
        const int x = static_cast<int>(cx + std::cos(a) * rx),
                  y = static_cast<int>(cy + std::sin(a) * rx * 0.35);
        for (int d = -2; d <= 2; ++d) {
            c.plot(x + d, y, col);
            c.plot(x, y + d, col);
        }
    }
}

void big_face(Canvas& c, double cx, double cy, double r, const FaceStyle& f) {
    const kit::Ramp skin = kit::ramp(f.skin), hair = kit::ramp(f.hair);
    // Ears, then the face.
    c.ellipse(cx - r * 0.92, cy + r * 0.1, r * 0.16, r * 0.24, skin[1]);
    c.ellipse(cx + r * 0.92, cy + r * 0.1, r * 0.16, r * 0.24, skin[1]);
    for (int y = static_cast<int>(cy - r * 1.1); y <= static_cast<int>(cy + r * 1.1); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const double nx = (x + 0.5 - cx) / (r * 0.9), ny = (y + 0.5 - cy) / (r * 1.05);
            const double d = nx * nx + ny * ny;
            if (d > 1) continue;
            const double light = -0.55 * nx - 0.35 * ny + 0.3 * (1 - d);
            c.plot(x, y, light < -0.42 ? skin[1] : light > 0.42 ? skin[3] : skin[2]);
        }
    if (f.smooth) {
        // A face too even to be real: one flat tone, a gloss on the forehead and cheeks.
        c.ellipse(cx, cy, r * 0.84, r * 1.0, skin[3]);
        c.ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.3, r * 0.12, skin[4]);
        c.ellipse(cx - r * 0.5, cy + r * 0.25, r * 0.12, r * 0.08, skin[4]);
        c.ellipse(cx + r * 0.5, cy + r * 0.25, r * 0.12, r * 0.08, skin[4]);
    }
    // Hair: a cap over the top, or a fringe round a bald crown.
    if (f.bald_top) {
        c.ellipse(cx - r * 0.82, cy - r * 0.2, r * 0.16, r * 0.36, hair[2]);
        c.ellipse(cx + r * 0.82, cy - r * 0.2, r * 0.16, r * 0.36, hair[2]);
    } else {
        for (int y = static_cast<int>(cy - r * 1.2); y < static_cast<int>(cy - r * 0.2); ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
                const double nx = (x + 0.5 - cx) / (r * 0.98), ny = (y + 0.5 - cy) / (r * 1.12);
                const double fringe =
                    -0.42 - 0.1 * std::sin((x - cx) / r * 9) + 0.25 * std::abs(nx) * std::abs(nx);
                if (nx * nx + ny * ny <= 1 && ny < fringe)
                    c.plot(x, y, nx < -0.45 && ny < -0.55 ? hair[3] : nx > 0.6 ? hair[1] : hair[2]);
            }
    }
    // Brows, eyes.
    const Colour brow = kit::scale(f.hair, 0.6);
    for (const int side : {-1, 1}) {
        const double ex = cx + side * r * 0.36, ey = cy - r * 0.05;
        c.thick_line(ex - r * 0.18, ey - r * 0.27, ex + r * 0.18, ey - r * 0.3 + side * r * 0.02,
                     std::max(1.5, r * 0.07), brow);
        switch (f.eyes) {
            case Eyes::Open:
                c.ellipse(ex, ey, r * 0.17, r * 0.12, rgb(250, 246, 240));
                c.ellipse(ex, ey, r * 0.09, r * 0.11, f.iris);
                c.ellipse(ex, ey, r * 0.045, r * 0.06, kInk);
                c.plot(static_cast<int>(ex - r * 0.04), static_cast<int>(ey - r * 0.05),
                       rgb(255, 255, 255));
                break;
            case Eyes::Blank:
                c.ellipse(ex, ey, r * 0.17, r * 0.12, rgb(236, 236, 240));
                break;
            case Eyes::Smiling:
                for (double a = 0.15; a < kPi - 0.15; a += 0.1)
                    c.thick_line(ex - std::cos(a) * r * 0.15, ey - std::sin(a) * r * 0.09,
                                 ex - std::cos(a + 0.1) * r * 0.15,
                                 ey - std::sin(a + 0.1) * r * 0.09, std::max(1.5, r * 0.05), kInk);
                break;
            case Eyes::Closed:
                c.thick_line(ex - r * 0.15, ey, ex + r * 0.15, ey + r * 0.02,
                             std::max(1.5, r * 0.05), kInk);
                break;
        }
        if (f.glasses) ring(c, ex, ey, r * 0.25, r * 0.2, std::max(1.2, r * 0.05), rgb(40, 40, 48));
    }
    if (f.glasses)
        c.thick_line(cx - r * 0.11, cy - r * 0.07, cx + r * 0.11, cy - r * 0.07,
                     std::max(1.0, r * 0.04), rgb(40, 40, 48));
    // Nose and mouth.
    c.ellipse(cx + r * 0.03, cy + r * 0.25, r * 0.09, r * 0.07, skin[1]);
    c.ellipse(cx, cy + r * 0.23, r * 0.07, r * 0.05, skin[3]);
    if (f.moustache) {
        c.thick_line(cx - r * 0.3, cy + r * 0.45, cx, cy + r * 0.38, r * 0.1, hair[2]);
        c.thick_line(cx, cy + r * 0.38, cx + r * 0.3, cy + r * 0.45, r * 0.1, hair[2]);
    }
    if (f.eyes == Eyes::Blank || f.flat_mouth) {
        c.thick_line(cx - r * 0.16, cy + r * 0.58, cx + r * 0.16, cy + r * 0.58,
                     std::max(1.0, r * 0.04), skin[0]);
    } else {
        c.polygon({{cx - r * 0.28, cy + r * 0.52},
                   {cx + r * 0.28, cy + r * 0.52},
                   {cx + r * 0.16, cy + r * 0.68},
                   {cx - r * 0.16, cy + r * 0.68}},
                  rgb(140, 48, 56));
        c.rect(static_cast<int>(cx - r * 0.24), static_cast<int>(cy + r * 0.52),
               static_cast<int>(r * 0.48), std::max(1, static_cast<int>(r * 0.06)),
               rgb(248, 244, 236));
    }
}

// A close picture of a person: shoulders in a top colour and a big face above them.
void bust(Canvas& c, double cx, double cy, double r, Colour top, Colour collar) {
    const kit::Ramp t = kit::ramp(top);
    const double bottom = std::max(cy + r * 3.4, static_cast<double>(c.height()));
    c.polygon({{cx - r * 2.2, bottom},
               {cx - r * 1.9, cy + r * 1.6},
               {cx - r * 0.8, cy + r * 1.1},
               {cx + r * 0.8, cy + r * 1.1},
               {cx + r * 1.9, cy + r * 1.6},
               {cx + r * 2.2, bottom}},
              t[2]);
    c.polygon({{cx - r * 2.2, bottom},
               {cx - r * 1.9, cy + r * 1.6},
               {cx - r * 0.8, cy + r * 1.1},
               {cx - r * 1.2, bottom}},
              kit::scale(t[2], 1.15));
    c.rect(static_cast<int>(cx - r * 0.3), static_cast<int>(cy + r * 0.7),
           static_cast<int>(r * 0.6), static_cast<int>(r * 0.6), kit::scale(collar, 0.85));
    c.polygon({{cx - r * 0.7, cy + r * 1.1},
               {cx, cy + r * 1.5},
               {cx + r * 0.7, cy + r * 1.1},
               {cx + r * 0.5, cy + r * 1.0},
               {cx, cy + r * 1.25},
               {cx - r * 0.5, cy + r * 1.0}},
              collar);
}

// ---- Paintings -------------------------------------------------------------------------------

namespace {

// A box blur of radius r over a canvas (all of it taken as covered).
Canvas blurred(const Canvas& src, int r) {
    const int w = src.width(), h = src.height();
    Canvas tmp(w, h), out(w, h);
    auto avg = [&](const Canvas& from, Canvas& to, bool horizontal) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int rs = 0, gs = 0, bs = 0, n = 0;
                for (int d = -r; d <= r; ++d) {
                    const int sx = horizontal ? std::clamp(x + d, 0, w - 1) : x;
                    const int sy = horizontal ? y : std::clamp(y + d, 0, h - 1);
                    const Colour col = from.at(sx, sy);
                    rs += kit::red(col);
                    gs += kit::green(col);
                    bs += kit::blue(col);
                    ++n;
                }
                to.plot(x, y, rgb(rs / n, gs / n, bs / n));
            }
    };
    avg(src, tmp, true);
    avg(tmp, out, false);
    return out;
}

// The colour of a canvas between its pixels (bilinear), at (x, y) in its own pixels.
Colour sample(const Canvas& s, double x, double y) {
    x = std::clamp(x - 0.5, 0.0, s.width() - 1.001);
    y = std::clamp(y - 0.5, 0.0, s.height() - 1.001);
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    const int x1 = std::min(x0 + 1, s.width() - 1), y1 = std::min(y0 + 1, s.height() - 1);
    const double fx = x - x0, fy = y - y0;
    return kit::mix(kit::mix(s.at(x0, y0), s.at(x1, y0), fx),
                    kit::mix(s.at(x0, y1), s.at(x1, y1), fx), fy);
}

double luma(Colour c) {
    return 0.3 * kit::red(c) + 0.59 * kit::green(c) + 0.11 * kit::blue(c);
}

// Paints a sketch (its shapes drawn flat at half the painting's size) into the box (x0, y0, w,
// h) of c the way a painter would: a soft underpainting, then short strokes that follow the
// shapes' edges, each a little lighter or darker than its neighbours, then the canvas weave.
void paint_in_strokes(Canvas& c, const Canvas& sketch, int x0, int y0, int w, int h,
                      kit::Rng& rng) {
    const Canvas soft = blurred(sketch, 2), firm = blurred(sketch, 1);
    const double kx = static_cast<double>(sketch.width()) / w,
                 ky = static_cast<double>(sketch.height()) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.plot(x0 + x, y0 + y, sample(soft, (x + 0.5) * kx, (y + 0.5) * ky));
    Canvas strokes(w, h);
    for (int pass = 0; pass < 2; ++pass) {
        const int step = pass == 0 ? 5 : 3;
        const double len = pass == 0 ? 7 : 4, width = pass == 0 ? 3.6 : 2.4;
        for (int gy = 0; gy < h; gy += step)
            for (int gx = 0; gx < w; gx += step) {
                const double x = gx + rng.unit() * step, y = gy + rng.unit() * step;
                const double sx = x * kx, sy = y * ky;
                // Along the edge: across the way the light changes.
                const double dx = luma(sample(firm, sx + 1, sy)) - luma(sample(firm, sx - 1, sy));
                const double dy = luma(sample(firm, sx, sy + 1)) - luma(sample(firm, sx, sy - 1));
                const double edge = std::hypot(dx, dy);
                if (pass == 1 && edge < 6) continue;  // fine strokes only where shapes meet
                double a = edge > 2 ? std::atan2(dy, dx) + kPi / 2 : 0.5 + rng.unit() * 0.5;
                a += (rng.unit() - 0.5) * 0.4;
                const double l = len * (0.7 + 0.6 * rng.unit()) * (edge > 30 ? 0.6 : 1.0);
                const Colour base = sample(pass == 0 ? soft : firm, sx, sy);
                const Colour col = kit::scale(base, 0.9 + 0.2 * rng.unit());
                strokes.thick_line(x - std::cos(a) * l / 2, y - std::sin(a) * l / 2,
                                   x + std::cos(a) * l / 2, y + std::sin(a) * l / 2, width, col);
            }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Colour col = strokes.covered(x, y) ? strokes.at(x, y) : c.at(x0 + x, y0 + y);
            // The weave of the canvas shows through the paint.
            const double weave = ((x % 4 < 2) != (y % 4 < 2) ? 1.03 : 0.97);
            c.plot(x0 + x, y0 + y, kit::scale(col, weave));
        }
}

// Words brushed onto a painting in the game's font, thickened like the title's letters and laid
// on in one dark colour of paint, their right end at right; the painter's name gets a flourish.
void brushed(Canvas& c, const font::FontFiles& fonts, const std::string& text, int right,
             int bottom, Colour col, bool flourish) {
    Canvas t(16 * static_cast<int>(platform::utf8_chars(text).size()) + 16, 20);
    draw_text(t, fonts, text, 0, 2, 16, rgb(255, 255, 255));
    int hi = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.covered(x, y)) hi = std::max(hi, x);
    for (int y = 0; y < t.height(); ++y)
        for (int x = t.width() - 1; x >= 0; --x)
            if (t.covered(x, y)) {
                // Bold, and leaning a little, as written with a brush.
                const int lean = (t.height() - y) / 6;
                const int px = right - hi - 1 + x + lean, py = bottom - t.height() + y;
                c.plot(px, py, col);
                c.plot(px + 1, py, kit::mix(col, c.at(px + 1, py), 0.3));
            }
    // A short flourish under the name.
    if (flourish) c.thick_line(right - hi - 2, bottom + 2, right + 4, bottom, 1.6, col);
}

// The gilded frame round a painting and the wall it hangs on; returns the painting's box.
struct Box {
    int x, y, w, h;
};
Box framed(Canvas& c, Colour wall) {
    const int cw = c.width(), ch = c.height();
    // A dark wall, lit from above where the painting hangs.
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            const double d = std::hypot((x - 366.0) / 460, (y - 170.0) / 360);
            Colour col = kit::mix(kit::scale(wall, 1.35), kit::scale(wall, 0.45), std::min(1.0, d));
            if ((x / 3 + y / 3) % 11 == 0 && (x - y) % 7 == 0) col = kit::scale(col, 1.12);
            c.plot(x, y, col);
        }
    const Box outer{92, 14, 548, 372};
    const int fw = 30;
    // The frame's shadow on the wall.
    for (int y = outer.y + 8; y < outer.y + outer.h + 14; ++y)
        for (int x = outer.x + 10; x < outer.x + outer.w + 12; ++x)
            c.plot(x, y, kit::scale(c.at(x, y), 0.55));
    // Four bevelled sides of gold: lit top and left, shaded bottom and right.
    const kit::Ramp gold = kit::ramp(rgb(200, 152, 64));
    for (int y = outer.y; y < outer.y + outer.h; ++y)
        for (int x = outer.x; x < outer.x + outer.w; ++x) {
            const int dl = x - outer.x, dr = outer.x + outer.w - 1 - x, dt = y - outer.y,
                      db = outer.y + outer.h - 1 - y;
            const int d = std::min({dl, dr, dt, db});
            if (d >= fw) continue;
            const bool lit = (d == dl || d == dt) && !(d == dr || d == db);
            int step = lit ? 3 : 1;
            if (d < 3 || (d > 12 && d < 16)) step = lit ? 4 : 2;  // the raised beads
            if (d >= fw - 4) step = 0;                            // the inner lip in shadow
            if (d > 18 && d < fw - 4 && (x * 3 + y * 5) % 13 == 0) step = std::max(0, step - 1);
            c.plot(x, y, gold[step]);
        }
    // Carved corner ornaments.
    for (const auto& [cx, cy] : {std::pair{outer.x + 15, outer.y + 15},
                                 {outer.x + outer.w - 16, outer.y + 15},
                                 {outer.x + 15, outer.y + outer.h - 16},
                                 {outer.x + outer.w - 16, outer.y + outer.h - 16}}) {
        c.shaded_ellipse(cx, cy, 10, 10, gold);
        c.ellipse(cx + 1, cy + 1, 4, 4, gold[1]);
        c.ellipse(cx, cy, 3, 3, gold[4]);
    }
    return {outer.x + fw, outer.y + fw, outer.w - 2 * fw, outer.h - 2 * fw};
}

}  // namespace

// A smooth vertical gradient with no dither, for a painting's sketch.
void wash(Canvas& c, int y0, int y1, const std::vector<Colour>& stops) {
    const int segments = static_cast<int>(stops.size()) - 1;
    for (int y = y0; y <= y1; ++y) {
        const double t = static_cast<double>(y - y0) / std::max(1, y1 - y0) * segments;
        const int s = std::min(segments - 1, static_cast<int>(t));
        const Colour col = kit::mix(stops[static_cast<std::size_t>(s)],
                                    stops[static_cast<std::size_t>(s) + 1], t - s);
        for (int x = 0; x < c.width(); ++x) c.plot(x, y, col);
    }
}

// A smooth round light for a sketch: pixels within r mixed toward col.
void bloom(Canvas& c, double cx, double cy, double r, Colour col, double strength) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
            if (d < 1 && c.inside(x, y))
                c.plot(x, y, kit::mix(c.at(x, y), col, strength * (1 - d) * (1 - d)));
        }
}

// A painting: the sketch painted into its frame, signed, lit by a soft lamp from above.
Canvas painting(const Sources& src, const Canvas& sketch, Colour wall, Colour ink,
                std::uint64_t seed, const std::vector<std::string>& dedication) {
    Canvas c(800, 544);
    kit::Rng rng(seed);
    const Box b = framed(c, wall);
    paint_in_strokes(c, sketch, b.x, b.y, b.w, b.h, rng);
    const int right = b.x + b.w - 12, bottom = b.y + b.h - 10;
    brushed(c, src.fonts(), "カナデ", right, bottom, ink, true);
    // Lines written above the name, the last nearest it.
    for (std::size_t i = 0; i < dedication.size(); ++i)
        brushed(c, src.fonts(), dedication[i], right,
                bottom - 22 * static_cast<int>(dedication.size() - i), ink, false);
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            const double d = std::hypot((x - (b.x + b.w / 2.0)) / b.w, (y - b.y + 30.0) / b.h);
            c.plot(x, y, kit::scale(c.at(x, y), 1.08 - 0.22 * std::min(1.0, d)));
        }
    return c;
}

// Dancers for the paintings: a bell of a skirt or a dark coat under a round head.
void dancer(Canvas& s, double x, double base, double h, Colour dress, Colour skin, Colour hair,
            bool gown, double lean) {
    const kit::Ramp d = kit::ramp(dress);
    if (gown) {
        s.polygon({{x - h * 0.08 + lean, base - h * 0.7},
                   {x + h * 0.08 + lean, base - h * 0.7},
                   {x + h * 0.32, base},
                   {x - h * 0.3, base}},
                  d[2]);
        s.polygon({{x - h * 0.08 + lean, base - h * 0.7}, {x - h * 0.3, base}, {x - h * 0.1, base}},
                  d[3]);
    } else {
        s.polygon({{x - h * 0.1 + lean, base - h * 0.72},
                   {x + h * 0.1 + lean, base - h * 0.72},
                   {x + h * 0.12, base - h * 0.35},
                   {x - h * 0.12, base - h * 0.35}},
                  d[2]);
        s.thick_line(x - h * 0.06, base - h * 0.38, x - h * 0.1, base, h * 0.08, d[1]);
        s.thick_line(x + h * 0.06, base - h * 0.38, x + h * 0.1, base, h * 0.08, d[1]);
    }
    s.ellipse(x + lean, base - h * 0.84, h * 0.1, h * 0.11, skin);
    s.ellipse(x + lean - h * 0.02, base - h * 0.9, h * 0.1, h * 0.07, hair);
}

// ---- People ----------------------------------------------------------------------------------

// A person of the story by a look from the people sheet, at the party's scale.
void person(Canvas& c, const Sources& src, const std::string& look, int x, int base, int frame,
            bool flip) {
    Member m;
    m.look = look_named(src, look);
    shadow(c, x, base - 1, 8);
    stand_figure(c, pose_figure(m, frame), x, base, flip);
}

}  // namespace art
