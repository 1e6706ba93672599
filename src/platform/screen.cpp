/*
 * Builds the frame the player sees from the window surface and the panel surfaces. compose first
 * copies the window, clipped to the view, and fills the rest with black. It then draws each
 * visible panel in span order, so later panels cover earlier ones. A panel's inside is copied
 * inside its border, and its border rings are painted over the edge afterwards.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The panel frame: a light outer line and a softer inner line, as on a console menu window.
constexpr Colour kBorderOuter = rgb(0xE8, 0xE8, 0xF0);
constexpr Colour kBorderInner = rgb(0x70, 0x78, 0x98);

// Writes one pixel, dropping any outside the view so borders can hang off the edges.
void put(Frame& out, int x, int y, std::uint32_t c) {
    if (x >= 0 && y >= 0 && x < kViewWidth && y < kViewHeight) {
        out.pixels[static_cast<std::size_t>(y) * kViewWidth + x] = c;
    }
}

// The panel's surface pixels sit inside its border: a border of 2 at left 10 starts the inside at
// x = 12.
void draw_panel(const Surface& p, Frame& out) {
    const int b = p.border();
    // Inside.
    const int x0 = p.left + b, y0 = p.top + b;
    const int cx1 = std::max(0, x0), cy1 = std::max(0, y0);
    const int cx2 = std::min(kViewWidth, x0 + p.pixel_width());
    const int cy2 = std::min(kViewHeight, y0 + p.pixel_height());
    for (int y = cy1; y < cy2; ++y) {
        // A panel wholly off to the left or right has nothing to copy on any row.
        if (cx2 <= cx1) break;
        std::memcpy(out.pixels.data() + static_cast<std::size_t>(y) * kViewWidth + cx1,
                    p.row(y - y0) + (cx1 - x0), sizeof(std::uint32_t) * (cx2 - cx1));
    }
    // Border rings, outermost first.
    for (int ring = 0; ring < b; ++ring) {
        // Ring 0 is the outermost line; every ring inside it takes the inner colour.
        const std::uint32_t c = ring == 0 ? kBorderOuter : kBorderInner;
        const int l = p.left + ring, t = p.top + ring;
        const int r = p.left + p.width() - 1 - ring, bt = p.top + p.height() - 1 - ring;
        for (int x = l; x <= r; ++x) {
            put(out, x, t, c);
            put(out, x, bt, c);
        }
        for (int y = t; y <= bt; ++y) {
            put(out, l, y, c);
            put(out, r, y, c);
        }
    }
}

}  // namespace

Image Frame::image() const {
    Image img;
    img.width = kViewWidth;
    img.height = kViewHeight;
    img.pixels = pixels;
    return img;
}

void compose(const Surface& window, std::span<const Surface* const> panels, Frame& out) {
    // Sized on every call, so a Frame can be reused or start empty.
    out.pixels.resize(static_cast<std::size_t>(kViewWidth) * kViewHeight);
    const int w = std::clamp(window.pixel_width(), 0, kViewWidth);
    const int h = std::clamp(window.pixel_height(), 0, kViewHeight);
    // The window, and black wherever it does not reach (it normally covers the whole view).
    for (int y = 0; y < kViewHeight; ++y) {
        std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * kViewWidth;
        // Rows below the window's height get no window pixels and are all black.
        const int copied = y < h ? w : 0;
        if (copied > 0) std::memcpy(row, window.row(y), sizeof(std::uint32_t) * copied);
        std::fill(row + copied, row + kViewWidth, kBlack);
    }
    for (const Surface* p : panels) {
        // Null entries and hidden panels are skipped.
        if (p != nullptr && p->visible) draw_panel(*p, out);
    }
}

}  // namespace platform
