/*
 * A canvas holding a colour array and a parallel coverage array, plus colour helpers and functions
 * that lay out plain images. Every drawing method goes through plot, which clips to the canvas,
 * masks the colour and marks the pixel covered, so shapes may overhang the edges. outline, rim,
 * paste, scaled and sub read coverage rather than colour, which keeps black figure pixels apart
 * from the background. image and mask turn the two arrays into the picture and its mask; blit and
 * the stacking functions work on images that have no coverage.
 */
#include "kit/canvas.h"

#include <algorithm>
#include <cmath>

namespace kit {

namespace {
// std::lround rounds halves away from zero after clamping: 127.5 gives 128, 300 gives 255, -3
// gives 0.
int clamp255(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// Calls f(x, y, nx, ny) for each pixel whose centre lies in the ellipse, (nx, ny) being that centre
// on the unit circle. An ellipse with no width or height holds no pixels.
template <class F>
void for_each_in_ellipse(double cx, double cy, double rx, double ry, F f) {
    if (rx <= 0 || ry <= 0) return;
    // The bounding box is widened by floor and ceil, and each pixel is tested at its centre: with
    // cx = 4 and rx = 1.5, x runs from 2 to 6, and x = 2 (centre 2.5, nx = -1) is inside.
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry));
         ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx));
             x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0) f(x, y, nx, ny);
        }
    }
}
}  // namespace

// Works per channel and clamps, so t outside 0..1 extrapolates safely; red 100 mixed toward 200 at
// t = 0.25 gives 125.
Colour mix(Colour a, Colour b, double t) {
    return rgb(clamp255(red(a) + (red(b) - red(a)) * t),
               clamp255(green(a) + (green(b) - green(a)) * t),
               clamp255(blue(a) + (blue(b) - blue(a)) * t));
}

Colour scale(Colour c, double f) {
    return rgb(clamp255(red(c) * f), clamp255(green(c) * f), clamp255(blue(c) * f));
}

// Each hex digit shifts v by four bits, so the first two digits land in bits 16..23 and become the
// red argument of rgb.
bool parse_hex(const std::string& text, Colour& out) {
    if (text.size() != 6) return false;
    unsigned v = 0;
    for (char ch : text) {
        v <<= 4;
        if (ch >= '0' && ch <= '9')
            v |= static_cast<unsigned>(ch - '0');
        else if (ch >= 'a' && ch <= 'f')
            v |= static_cast<unsigned>(ch - 'a' + 10);
        else if (ch >= 'A' && ch <= 'F')
            v |= static_cast<unsigned>(ch - 'A' + 10);
        else
            return false;
    }
    out = rgb(static_cast<int>(v >> 16) & 0xFF, static_cast<int>(v >> 8) & 0xFF,
              static_cast<int>(v) & 0xFF);
    return true;
}

// Red 200 in the base gives a darkest step of 200 x 0.35 = 70, then 70 + (40 - 70) x 0.45 = 56.5,
// rounded to 57.
Ramp ramp(Colour base) {
    const Colour cool = rgb(40, 24, 72);
    const Colour warm = rgb(255, 248, 200);
    Ramp r;
    r.c[0] = mix(scale(base, 0.35), cool, 0.45);
    r.c[1] = mix(scale(base, 0.68), cool, 0.18);
    r.c[2] = base;
    r.c[3] = mix(base, warm, 0.35);
    r.c[4] = mix(base, warm, 0.70);
    return r;
}

bool bayer(int x, int y, int level) {
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // x & 3 keeps the index in 0..3 for any int; level 0 covers no cell, 16 covers every cell, and
    // 8 covers exactly half.
    return m[y & 3][x & 3] < level;
}

Canvas::Canvas(int width, int height)
    : w_(width),
      h_(height),
      px_(static_cast<std::size_t>(width) * height, 0),
      cover_(static_cast<std::size_t>(width) * height, 0) {}

// Writes outside the canvas are dropped, and only the masked colour bits are stored.
void Canvas::plot(int x, int y, Colour c) {
    if (!inside(x, y)) return;
    const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
    px_[i] = c & platform::kColourMask;
    cover_[i] = 1;
}

void Canvas::erase(int x, int y) {
    if (!inside(x, y)) return;
    const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
    px_[i] = 0;
    cover_[i] = 0;
}

bool Canvas::covered(int x, int y) const {
    return inside(x, y) && cover_[static_cast<std::size_t>(y) * w_ + x] != 0;
}

Colour Canvas::at(int x, int y) const {
    return covered(x, y) ? px_[static_cast<std::size_t>(y) * w_ + x] : 0;
}

void Canvas::fill(Colour c) {
    // Unlike blank_image, this also marks every pixel covered.
    rect(0, 0, w_, h_, c);
}

void Canvas::rect(int x, int y, int w, int h, Colour c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) plot(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, Colour c) {
    for (int i = x; i < x + w; ++i) {
        plot(i, y, c);
        plot(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        plot(x, j, c);
        plot(x + w - 1, j, c);
    }
}

// Integer Bresenham with both ends drawn: (0,0) to (3,1) plots (0,0), (1,0), (2,1), (3,1).
void Canvas::line(int x0, int y0, int x1, int y1, Colour c) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Fills the pixels whose centre lies within width/2 of the segment; clamping t to 0..1 rounds the
// ends. A zero-length segment draws a disc around (x0, y0).
void Canvas::thick_line(double x0, double y0, double x1, double y1, double width, Colour c) {
    const double r = width / 2.0;
    const int minx = static_cast<int>(std::floor(std::min(x0, x1) - r - 1));
    const int maxx = static_cast<int>(std::ceil(std::max(x0, x1) + r + 1));
    const int miny = static_cast<int>(std::floor(std::min(y0, y1) - r - 1));
    const int maxy = static_cast<int>(std::ceil(std::max(y0, y1) + r + 1));
    const double vx = x1 - x0, vy = y1 - y0;
    const double len2 = vx * vx + vy * vy;
    for (int y = miny; y <= maxy; ++y) {
        for (int x = minx; x <= maxx; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0.0;
            t = std::clamp(t, 0.0, 1.0);
            const double qx = x0 + t * vx - px, qy = y0 + t * vy - py;
            if (qx * qx + qy * qy <= r * r) plot(x, y, c);
        }
    }
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Colour c) {
    for_each_in_ellipse(cx, cy, rx, ry, [&](int x, int y, double, double) { plot(x, y, c); });
}

// Scanline fill tested at pixel centres with the even-odd rule; the half-open edge test counts a
// vertex on the scanline once and skips horizontal edges.
void Canvas::polygon(const std::vector<Point>& pts, Colour c) {
    if (pts.size() < 3) return;
    double miny = pts[0].y, maxy = pts[0].y;
    for (const Point& p : pts) {
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    for (int y = static_cast<int>(std::floor(miny)); y <= static_cast<int>(std::ceil(maxy)); ++y) {
        const double sy = y + 0.5;
        std::vector<double> xs;
        for (std::size_t i = 0; i < pts.size(); ++i) {
            const Point& a = pts[i];
            const Point& b = pts[(i + 1) % pts.size()];
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A span from 2.3 to 5.0 starts at ceil(1.8) = 2 and fills x = 2, 3, 4, whose centres
            // lie inside.
            for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 <= xs[i + 1]; ++x)
                plot(x, y, c);
        }
    }
}

void Canvas::shaded_ellipse(double cx, double cy, double rx, double ry, const Ramp& r) {
    // Light comes from the upper left and toward the viewer; nz lifts each point onto a unit
    // hemisphere.
    const double lx = -0.55, ly = -0.65, lz = 0.52;
    for_each_in_ellipse(cx, cy, rx, ry, [&](int x, int y, double nx, double ny) {
        const double nz = std::sqrt(1.0 - (nx * nx + ny * ny));
        const double li = std::clamp(nx * lx + ny * ly + nz * lz, 0.0, 1.0);
        // Steps: 1 shadow, 2 base, 3 light, 4 highlight; a dithered seam between steps.
        const double s = 1.0 + li * 3.2;
        int step = static_cast<int>(s);
        const double frac = s - step;
        // li = 0.5 gives s = 2.6, a plain step 2; li = 0.6 gives s = 2.92, so half the pixels,
        // chosen by the Bayer pattern, go up to step 3. li = 1 gives 4.2, capped to 4.
        if (frac > 0.8 && bayer(x, y, 8)) ++step;
        plot(x, y, r[std::clamp(step, 1, 4)]);
    });
}

// Replaces one exact colour inside the box; uncovered pixels are skipped even when from is black,
// since at reports them as black.
void Canvas::recolour_where(int x, int y, int w, int h, Colour from, Colour to) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (covered(i, j) && at(i, j) == (from & platform::kColourMask)) plot(i, j, to);
}

void Canvas::outline(Colour c, bool corners) {
    // Targets are gathered first and painted after the scan; painting during it would let new ring
    // pixels spread the ring further.
    std::vector<std::pair<int, int>> add;
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            if (covered(x, y)) continue;
            bool near =
                covered(x - 1, y) || covered(x + 1, y) || covered(x, y - 1) || covered(x, y + 1);
            if (!near && corners)
                near = covered(x - 1, y - 1) || covered(x + 1, y - 1) || covered(x - 1, y + 1) ||
                       covered(x + 1, y + 1);
            if (near) add.emplace_back(x, y);
        }
    }
    for (auto [x, y] : add) plot(x, y, c);
}

void Canvas::rim(int dx, int dy, double factor) {
    // Gathered first so a darkened pixel does not change the test for the rest; pixels on the
    // canvas edge count as rim, since outside is never covered.
    std::vector<std::pair<int, int>> hit;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (covered(x, y) && !covered(x + dx, y + dy)) hit.emplace_back(x, y);
    for (auto [x, y] : hit) plot(x, y, scale(at(x, y), factor));
}

// Uncovered source pixels leave the destination untouched, so pasting layers figures without
// clearing what lies beneath.
void Canvas::paste(const Canvas& src, int x, int y, bool flip) {
    for (int j = 0; j < src.h_; ++j)
        for (int i = 0; i < src.w_; ++i) {
            const int si = flip ? src.w_ - 1 - i : i;
            if (src.covered(si, j)) plot(x + i, y + j, src.at(si, j));
        }
}

Canvas Canvas::flipped() const {
    Canvas out(w_, h_);
    out.paste(*this, 0, 0, true);
    return out;
}

// Each output pixel copies source pixel (x / k, y / k): with k = 3, output columns 0..2 come from
// source column 0.
Canvas Canvas::scaled(int k) const {
    Canvas out(w_ * k, h_ * k);
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x)
            if (covered(x / k, y / k)) out.plot(x, y, at(x / k, y / k));
    return out;
}

// Parts of the box outside this canvas stay uncovered in the result.
Canvas Canvas::sub(int x, int y, int w, int h) const {
    Canvas out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (covered(x + i, y + j)) out.plot(i, j, at(x + i, y + j));
    return out;
}

platform::Image Canvas::image() const {
    platform::Image img = blank_image(w_, h_, 0);
    for (std::size_t i = 0; i < px_.size(); ++i)
        if (cover_[i]) img.pixels[i] = px_[i];
    return img;
}

platform::Image Canvas::mask() const {
    platform::Image img = blank_image(w_, h_, platform::kWhite);
    for (std::size_t i = 0; i < px_.size(); ++i)
        if (cover_[i]) img.pixels[i] = 0;
    return img;
}

platform::Image blank_image(int w, int h, Colour c) {
    platform::Image img;
    img.width = w;
    img.height = h;
    img.pixels.assign(static_cast<std::size_t>(w) * h, c);
    return img;
}

// Copies every pixel, black included, clipped to dst; images carry no coverage to test.
void blit(platform::Image& dst, const platform::Image& src, int x, int y) {
    for (int j = 0; j < src.height; ++j) {
        const int dy = y + j;
        if (dy < 0 || dy >= dst.height) continue;
        for (int i = 0; i < src.width; ++i) {
            const int dx = x + i;
            if (dx < 0 || dx >= dst.width) continue;
            dst.pixels[static_cast<std::size_t>(dy) * dst.width + dx] =
                src.pixels[static_cast<std::size_t>(j) * src.width + i];
        }
    }
}

namespace {
// Places the parts one after another, across (left to right) or down (top to bottom).
platform::Image stack(const std::vector<platform::Image>& parts, bool across) {
    // Across, widths add and height is the tallest part: 16 x 8 and 8 x 16 give 24 x 16, with
    // black below the shorter part.
    int w = 0, h = 0;
    for (const auto& p : parts) {
        if (across) {
            w += p.width;
            h = std::max(h, p.height);
        } else {
            h += p.height;
            w = std::max(w, p.width);
        }
    }
    platform::Image out = blank_image(w, h, 0);
    int at = 0;
    for (const auto& p : parts) {
        blit(out, p, across ? at : 0, across ? 0 : at);
        at += across ? p.width : p.height;
    }
    return out;
}
}  // namespace

platform::Image hstack(const std::vector<platform::Image>& parts) {
    return stack(parts, true);
}

platform::Image vstack(const std::vector<platform::Image>& parts) {
    return stack(parts, false);
}

}  // namespace kit
