// What every drawing of the art family shares: the drawing kit's names, pi, the ink of the
// outlines and the pen of the drawings laid out on a design grid.
#pragma once

#include <algorithm>
#include <vector>

#include "kit/canvas.h"

namespace art {

using kit::Canvas;
using kit::Colour;
using kit::rgb;

constexpr double kPi = 3.14159265358979323846;
// The dark outline of figures, objects and tiles.
constexpr Colour kInk = rgb(24, 16, 32);

// Draws on a canvas in design units: a drawing laid out on a 64 x 64 grid comes out at any size.
// Shapes never thin below a pixel.
struct Pen {
    Canvas& c;
    double s;  // canvas pixels per design unit
    double px(double v) const { return v * s; }
    void ell(double cx, double cy, double rx, double ry, Colour col) const {
        c.ellipse(px(cx), px(cy), std::max(0.7, px(rx)), std::max(0.7, px(ry)), col);
    }
    void ball(double cx, double cy, double rx, double ry, const kit::Ramp& r) const {
        c.shaded_ellipse(px(cx), px(cy), std::max(0.7, px(rx)), std::max(0.7, px(ry)), r);
    }
    void poly(std::vector<kit::Point> pts, Colour col) const {
        for (auto& p : pts) p = {px(p.x), px(p.y)};
        c.polygon(pts, col);
    }
    void box(double x, double y, double w, double h, Colour col) const {
        poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, col);
    }
    void line(double x0, double y0, double x1, double y1, double w, Colour col) const {
        c.thick_line(px(x0), px(y0), px(x1), px(y1), std::max(1.0, px(w)), col);
    }
};

}  // namespace art
