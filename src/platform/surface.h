// Pixel surfaces: the buffers, panels and sheets everything is drawn with.
//
// A surface is a 32-bit pixel buffer with a place in the window, a size, a border and a set of
// drawing settings. Colours are 0x00BBGGRR (red in the low byte), which is also the in-memory
// pixel layout, so a surface uploads to the screen without conversion. The top byte of a pixel
// is always 0.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kColourMask = 0xFFFFFF;

// How a drawn pixel combines with what is there.
enum class PenMode : std::uint8_t {
    Copy,    // pixel = colour
    Mask,    // pixel = pixel AND colour
    Xor,     // pixel = pixel XOR colour
    Invert,  // pixel = NOT pixel
};

enum class FillStyle : std::uint8_t { Solid, Transparent };

// Raster operations of the block copy.
enum class Rop : std::uint8_t {
    SrcCopy,    // destination = source
    SrcAnd,     // destination = destination AND source
    SrcInvert,  // destination = destination XOR source
};

// A decoded picture file.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00BBGGRR, row-major
};

class Surface;

// A drawing put off until its result is looked at. A surface that waits for one (wait_for) has it
// settled first whenever its pixels are read, drawn into or replaced; settle() stops every
// surface waiting for it before it draws, and marks nothing as drawn (that was done when the
// drawing was put off).
class Deferred {
  public:
    virtual ~Deferred() = default;
    virtual void settle() = 0;
};

// How a pixel buffer goes back to the system.
struct PixelRelease {
    std::size_t bytes = 0;
    bool mapped = false;
    void operator()(std::uint32_t* p) const;
};

// Pixel memory of a surface. A large buffer is mapped from the system: made black, it is the
// system's zero pages, which cost nothing until they are first drawn into; made to be written
// whole at once, its pages are all mapped in one go.
class PixelBuffer {
  public:
    PixelBuffer() = default;
    // n pixels, each `fill`.
    PixelBuffer(std::size_t n, std::uint32_t fill);
    std::uint32_t* data() { return data_.get(); }
    const std::uint32_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    // n pixels of no particular value, about to be written whole.
    static PixelBuffer uninitialised(std::size_t n);

  private:
    static PixelBuffer make(std::size_t n, bool mapped, bool populate);
    std::unique_ptr<std::uint32_t[], PixelRelease> data_;
    std::size_t size_ = 0;
};

// Told whenever a surface it watches has been drawn into (the window uses this to present).
class SurfaceObserver {
  public:
    virtual ~SurfaceObserver() = default;
    virtual void surface_drawn(const Surface& surface) = 0;
};

class Surface {
  public:
    Surface() = default;
    // width and height are the outer size, border included; the pixel buffer is the inside.
    Surface(std::string name, int width, int height, int border = 0);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&&) = default;
    Surface& operator=(Surface&&) = default;

    const std::string& name() const { return name_; }

    // Geometry. Drawing coordinates are in the pixel buffer (inside the border).
    int left = 0;
    int top = 0;
    int width() const { return width_; }
    int height() const { return height_; }
    int border() const { return border_; }
    int pixel_width() const { return pw_; }
    int pixel_height() const { return ph_; }
    // Changes the outer size; the picture is kept where it fits and the rest is cleared.
    void resize(int width, int height);

    // Settings.
    bool visible = false;
    bool persistent = true;
    bool auto_size = false;
    Colour pen_colour = kBlack;
    Colour back_colour = kBlack;
    Colour fill_colour = kBlack;
    FillStyle fill_style = FillStyle::Transparent;
    PenMode pen_mode = PenMode::Copy;

    // Pixels.
    std::uint32_t* row(int y) { return writable() + static_cast<std::size_t>(y) * pw_; }
    const std::uint32_t* row(int y) const { return readable() + static_cast<std::size_t>(y) * pw_; }
    std::span<const std::uint32_t> pixels() const {
        return {readable(), static_cast<std::size_t>(pw_) * ph_};
    }
    std::uint32_t pixel(int x, int y) const;  // 0 outside

    // Operations.
    void load_picture(const Image& image);  // keeps the picture for clear()
    // The same, from a picture of width x height already in surface memory (taken as it is when
    // it fits the surface).
    void load_picture(int width, int height, PixelBuffer&& pixels);
    void clear();  // back to the picture, or to the background colour
    void fill_box(int x1, int y1, int x2, int y2);            // in the pen colour
    void fill_box(int x1, int y1, int x2, int y2, Colour c);  // both corners included
    void fill_circle(double cx, double cy, double radius);    // a disc in the fill colour

    // The pixels are those a deferred drawing will make (nullptr: none pending).
    void wait_for(Deferred* drawing) { deferred_ = drawing; }

    // Bumped by every change of the pixels; lets the screen tell when to recompose.
    std::uint64_t generation() const { return generation_; }
    void set_observer(SurfaceObserver* observer) { observer_ = observer; }
    void touched() {
        ++generation_;
        if (observer_ != nullptr) observer_->surface_drawn(*this);
    }

  private:
    friend void blit(Surface&, int, int, int, int, const Surface&, int, int, Rop);
    friend void copy_and(Surface&, const Surface&, const Surface&, int, int, int);
    void span(int x1, int x2, int y, Colour c);  // one row, pen mode applied, already clipped
    void take_picture(PixelBuffer&& picture);

    // The pixels as they are, to read; and to draw into, which first gives the surface a copy of
    // its own when it still shows its picture.
    const std::uint32_t* readable() const {
        settle();
        return on_picture_ ? picture_->data() : own_.data();
    }
    std::uint32_t* writable() {
        settle();
        if (on_picture_) leave_picture();
        return own_.data();
    }
    void leave_picture();
    void settle() const {
        if (deferred_ != nullptr) deferred_->settle();
    }

    std::string name_;
    int width_ = 0, height_ = 0, border_ = 0;
    int pw_ = 0, ph_ = 0;
    // A loaded picture is shared, not copied: the surface shows it (on_picture_) until it is first
    // drawn into, and clear() goes back to it without copying.
    PixelBuffer own_;
    std::shared_ptr<const PixelBuffer> picture_;  // at pixel size, if any
    bool on_picture_ = false;
    std::uint64_t generation_ = 0;
    SurfaceObserver* observer_ = nullptr;
    Deferred* deferred_ = nullptr;
};

// The hot row loops, vectorised: n pixels of d set to c; d = a AND b over n pixels.
void fill_pixels(std::uint32_t* d, std::size_t n, std::uint32_t c);
void and_pixels(std::uint32_t* d, const std::uint32_t* a, const std::uint32_t* b, std::size_t n);

// The columns x1..x2 that row y of a disc covers (pixels whose distance from the centre is at most
// the radius), clipped to 0..max_x; false when the row misses the disc.
bool disc_span(double cx, double cy, double radius, int y, int max_x, int& x1, int& x2);

// dst = src AND mask over the block of w columns and rows y0..y0 + h - 1, from column 0, of all
// three: a copy followed by an AND of the mask, in one pass.
void copy_and(Surface& dst, const Surface& src, const Surface& mask, int w, int y0, int h);

// The block copy: a w x h block from (sx, sy) of src to (dx, dy) of dst, combined by op.
// Whatever lies outside either surface is skipped. src and dst may be the same surface with
// overlapping blocks; the source is read as it was before the copy.
void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop op);

// Clips a block copy of w x h from (sx, sy) of a src_w x src_h picture to (dx, dy) of a
// dst_w x dst_h one, moving both corners together; false when nothing is left to copy.
bool clip_block(int& dx, int& dy, int& w, int& h, int& sx, int& sy, int src_w, int src_h, int dst_w,
                int dst_h);

}  // namespace platform
