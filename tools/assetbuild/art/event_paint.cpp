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

}  // namespace art
