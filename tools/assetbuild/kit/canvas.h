// The drawing kit: a canvas with a coverage layer, so every picture is drawn once and gives both
// its image (black outside the figure) and its mask (white where the background shows).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace kit {

using platform::Colour;

constexpr Colour rgb(int r, int g, int b) {
    return platform::rgb(r, g, b);
}
constexpr int red(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int green(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blue(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Linear mix: t = 0 gives a, t = 1 gives b.
Colour mix(Colour a, Colour b, double t);
// Brightness factor (1 = unchanged), clamped.
Colour scale(Colour c, double f);
// Parses "RRGGBB" (hex, no prefix); returns false on a malformed text.
bool parse_hex(const std::string& text, Colour& out);

// A five-step ramp in the manner of 16-bit console art: shadows lean to blue-violet, highlights
// to warm yellow. Index 0 darkest (outline tone), 2 the base, 4 the highlight.
struct Ramp {
    std::array<Colour, 5> c{};
    Colour operator[](int i) const {
        return c[static_cast<std::size_t>(i < 0 ? 0 : i > 4 ? 4 : i)];
    }
};
Ramp ramp(Colour base);

// The ordered-dither threshold of a 4 x 4 Bayer matrix: true when level (0..16) covers (x, y).
bool bayer(int x, int y, int level);

struct Point {
    double x, y;
};

class Canvas {
  public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    void plot(int x, int y, Colour c);
    void erase(int x, int y);  // back to background
    bool covered(int x, int y) const;
    Colour at(int x, int y) const;  // black where not covered

    void fill(Colour c);  // the whole canvas, covered
    void rect(int x, int y, int w, int h, Colour c);
    void frame(int x, int y, int w, int h, Colour c);
    void line(int x0, int y0, int x1, int y1, Colour c);
    void thick_line(double x0, double y0, double x1, double y1, double width, Colour c);
    void ellipse(double cx, double cy, double rx, double ry, Colour c);
    void polygon(const std::vector<Point>& pts, Colour c);
    // An ellipse lit from the upper left, quantised to the ramp (steps 1..4) with a dithered seam.
    void shaded_ellipse(double cx, double cy, double rx, double ry, const Ramp& r);
    // Vertical gradient over the covered pixels of a box, from ramp step top to step bottom.
    void recolour_where(int x, int y, int w, int h, Colour from, Colour to);

    // Adds a ring of colour c around everything covered (4-neighbourhood, or 8 with corners).
    void outline(Colour c, bool corners = false);
    // Darkens the covered pixels whose neighbour towards (dx, dy) is not covered (rim shading).
    void rim(int dx, int dy, double factor);

    // Copies the covered pixels of src to (x, y); flip mirrors src left to right.
    void paste(const Canvas& src, int x, int y, bool flip = false);
    Canvas flipped() const;
    Canvas scaled(int k) const;  // nearest neighbour
    Canvas sub(int x, int y, int w, int h) const;

    // The picture: covered pixels in their colour, the rest black.
    platform::Image image() const;
    // The mask: black where covered, white elsewhere.
    platform::Image mask() const;

  private:
    int w_ = 0, h_ = 0;
    std::vector<Colour> px_;
    std::vector<std::uint8_t> cover_;
};

// A deterministic generator (SplitMix64) so pictures never depend on time or platform.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) {
        return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

  private:
    std::uint64_t s_;
};

// Places images side by side into a sheet (all of one height).
platform::Image hstack(const std::vector<platform::Image>& parts);
platform::Image vstack(const std::vector<platform::Image>& parts);
platform::Image blank_image(int w, int h, Colour c);
void blit(platform::Image& dst, const platform::Image& src, int x, int y);

}  // namespace kit
