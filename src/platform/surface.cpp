/*
 * Implements the pixel memory and drawing of surfaces. PixelBuffer::make gets memory either from
 * an anonymous mapping or from the heap, and the PixelRelease stored in the buffer's unique_ptr
 * gives it back the same way. A Surface either shows a shared loaded picture or its own buffer.
 * readable() and writable() settle any deferred drawing first, and writable() copies the picture
 * into own_ through leave_picture before the first write. Each drawing operation clips to the
 * pixel buffer and runs the row loops; all but a wholly clipped fill_box, blit or copy_and then
 * call touched(), so the generation and the observer see the change.
 */
#include "platform/surface.h"

#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <utility>

namespace platform {

namespace {

// From this size on, a buffer is mapped from the system rather than taken from the heap.
constexpr std::size_t kMappedBytes = 256 * 1024;

}  // namespace

// Frees with the call that matches the allocation. A mapping needs its byte length back for
// munmap, which is why the deleter carries bytes; heap memory from malloc or calloc goes to free.
void PixelRelease::operator()(std::uint32_t* p) const {
    if (mapped) {
        ::munmap(p, bytes);
    } else {
        std::free(p);
    }
}

PixelBuffer PixelBuffer::make(std::size_t n, bool mapped, bool populate) {
    PixelBuffer b;
    // Zero pixels allocate nothing: data() stays null and size() stays 0.
    if (n == 0) return b;
    const std::size_t bytes = n * sizeof(std::uint32_t);
    void* p = nullptr;
    if (mapped) {
        // Anonymous private pages read as zero. MAP_POPULATE asks the system to map them all now,
        // for a buffer about to be written whole, rather than faulting them in page by page.
        p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | (populate ? MAP_POPULATE : 0), -1, 0);
        // mmap reports failure with MAP_FAILED rather than null; turning it into null lets the
        // single check below cover both paths.
        if (p == MAP_FAILED) p = nullptr;
    } else {
        // On the heap the roles swap: a buffer about to be written whole skips zeroing with
        // malloc, while one that must start at zero uses calloc.
        p = populate ? std::malloc(bytes) : std::calloc(n, sizeof(std::uint32_t));
    }
    // Failure on either path throws like operator new, so a returned non-empty buffer always holds
    // n pixels.
    if (p == nullptr) throw std::bad_alloc();
    b.data_ = std::unique_ptr<std::uint32_t[], PixelRelease>(static_cast<std::uint32_t*>(p),
                                                             PixelRelease{bytes, mapped});
    b.size_ = n;
    return b;
}

PixelBuffer::PixelBuffer(std::size_t n, std::uint32_t fill) {
    *this = make(n, n * sizeof(std::uint32_t) >= kMappedBytes, false);  // zero pages or zeroes
    if (fill != 0) std::fill_n(data(), n, fill);
}

PixelBuffer PixelBuffer::uninitialised(std::size_t n) {
    return make(n, n * sizeof(std::uint32_t) >= kMappedBytes, true);
}

Surface::Surface(std::string name, int width, int height, int border)
    : name_(std::move(name)), border_(std::max(0, border)) {
    resize(width, height);
}

void Surface::resize(int width, int height) {
    // Settles first, so the kept pixels are the ones the pending drawing would have made.
    settle();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    // The inside loses the border on each side and never goes negative: outer 100 x 50 with border
    // 4 gives 92 x 42, and outer 6 with border 4 gives 0.
    const int pw = std::max(0, width_ - 2 * border_);
    const int ph = std::max(0, height_ - 2 * border_);
    // The new buffer starts in the background colour, so whatever lies beyond the old size reads
    // as cleared.
    PixelBuffer next(static_cast<std::size_t>(pw) * ph, back_colour);
    // Only the overlapping top-left block is kept, copied row by row because the two strides
    // differ. Growing 10 x 10 to 20 x 5 keeps 10 x 5.
    const int keep_w = std::min(pw, pw_);
    const int keep_h = std::min(ph, ph_);
    for (int y = 0; y < keep_h; ++y) {
        std::memcpy(next.data() + static_cast<std::size_t>(y) * pw,
                    readable() + static_cast<std::size_t>(y) * pw_, sizeof(std::uint32_t) * keep_w);
    }
    own_ = std::move(next);
    pw_ = pw;
    ph_ = ph;
    // The loaded picture is dropped because it no longer matches the pixel size, so a later
    // clear() fills with the background colour.
    on_picture_ = false;
    picture_.reset();
    touched();
}

std::uint32_t Surface::pixel(int x, int y) const {
    // Reads outside give 0 instead of touching memory; inside, row() settles any deferred drawing
    // first.
    if (x < 0 || y < 0 || x >= pw_ || y >= ph_) return 0;
    return row(y)[x];
}

void Surface::leave_picture() {
    // Reached from writable() while the surface still shows the shared picture. It copies the
    // picture into own_, so drawing never alters the picture that clear() goes back to.
    const std::size_t n = static_cast<std::size_t>(pw_) * ph_;
    // own_ is reused when it already has the right size, as after clear() went back to the
    // picture. Otherwise an uninitialised buffer is made, since every pixel is overwritten next.
    if (own_.size() != n) own_ = PixelBuffer::uninitialised(n);
    if (n > 0) std::memcpy(own_.data(), picture_->data(), n * sizeof(std::uint32_t));
    on_picture_ = false;
}

void Surface::take_picture(PixelBuffer&& picture) {
    // Settles first so that a pending deferred drawing cannot land after the picture has replaced
    // the pixels.
    settle();
    // Shared, so that clear() can return to it without copying.
    picture_ = std::make_shared<const PixelBuffer>(std::move(picture));
    on_picture_ = true;
    own_ = PixelBuffer();  // nothing drawn yet: the picture is the pixels
    touched();
}

void Surface::load_picture(const Image& image) {
    // With auto_size the surface first takes the image's size plus the border; otherwise the image
    // is cropped or padded to the current inside.
    if (auto_size) resize(image.width + 2 * border_, image.height + 2 * border_);
    const std::size_t n = static_cast<std::size_t>(pw_) * ph_;
    PixelBuffer picture = PixelBuffer::uninitialised(n);
    // w x h is the copied block. A 300 x 200 image in a 256 x 256 inside copies 256 x 200 and
    // fills the last 56 rows with the background.
    const int w = std::max(0, std::min(pw_, image.width));
    const int h = std::max(0, std::min(ph_, image.height));
    const std::uint32_t back = back_colour & kColourMask;
    for (int y = 0; y < ph_; ++y) {
        std::uint32_t* row = picture.data() + static_cast<std::size_t>(y) * pw_;
        if (y < h) {
            std::memcpy(row, image.pixels.data() + static_cast<std::size_t>(y) * image.width,
                        sizeof(std::uint32_t) * static_cast<std::size_t>(w));
        }
        // Rows inside the image are padded on the right from column w; rows below it are filled
        // whole.
        std::fill(row + (y < h ? w : 0), row + pw_, back);
    }
    take_picture(std::move(picture));
}

void Surface::load_picture(int width, int height, PixelBuffer&& pixels) {
    if (auto_size) resize(width + 2 * border_, height + 2 * border_);
    // When the sizes match exactly, the buffer becomes the picture without a copy. Otherwise it
    // goes through an Image and the crop-and-pad path above.
    if (width == pw_ && height == ph_ && pixels.size() == static_cast<std::size_t>(pw_) * ph_) {
        take_picture(std::move(pixels));
        return;
    }
    Image image{width, height, {}};
    image.pixels.assign(pixels.data(), pixels.data() + pixels.size());
    load_picture(image);
}

void Surface::clear() {
    settle();
    // With a picture, clearing just points back at it. own_ is kept and reused by the next
    // leave_picture.
    if (picture_) {
        on_picture_ = true;
    } else {
        std::fill_n(writable(), static_cast<std::size_t>(pw_) * ph_, back_colour & kColourMask);
    }
    touched();
}

namespace {

// The row loops of the drawing operations. They are the hottest code of the game: built with
// full vectorisation and in two versions, one for processors with AVX2, chosen when the game
// starts.
#define FELMORA_HOT __attribute__((target_clones("avx2", "default")))

FELMORA_HOT void fill_row(std::uint32_t* __restrict d, int w, std::uint32_t c) {
    for (int x = 0; x < w; ++x) d[x] = c;
}
FELMORA_HOT void and_const_row(std::uint32_t* __restrict d, int w, std::uint32_t c) {
    for (int x = 0; x < w; ++x) d[x] &= c;
}
FELMORA_HOT void xor_const_row(std::uint32_t* __restrict d, int w, std::uint32_t c) {
    for (int x = 0; x < w; ++x) d[x] ^= c;
}
// __restrict promises the rows do not alias, which lets these loops vectorise; overlapping rows of
// one surface go through blit's overlap path instead.
FELMORA_HOT void and_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int w) {
    for (int x = 0; x < w; ++x) d[x] &= s[x];
}
FELMORA_HOT void xor_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int w) {
    for (int x = 0; x < w; ++x) d[x] ^= s[x];
}
FELMORA_HOT void copy_and_row(std::uint32_t* __restrict d, const std::uint32_t* __restrict a,
                              const std::uint32_t* __restrict m, int w) {
    for (int x = 0; x < w; ++x) d[x] = a[x] & m[x];
}

}  // namespace

void fill_pixels(std::uint32_t* d, std::size_t n, std::uint32_t c) {
    fill_row(d, static_cast<int>(n), c);
}

void and_pixels(std::uint32_t* d, const std::uint32_t* a, const std::uint32_t* b, std::size_t n) {
    copy_and_row(d, a, b, static_cast<int>(n));
}

// x1..x2 are inclusive, so x1 == x2 fills one pixel. The caller clips, and row() leaves the
// picture first when needed.
void Surface::span(int x1, int x2, int y, Colour c) {
    std::uint32_t* p = row(y) + x1;
    const int w = x2 - x1 + 1;
    // Masking keeps the top byte of every pixel at 0 whatever colour is passed; Invert XORs only
    // the low 24 bits for the same reason.
    c &= kColourMask;
    switch (pen_mode) {
        case PenMode::Copy:
            fill_row(p, w, c);
            break;
        case PenMode::Mask:
            and_const_row(p, w, c);
            break;
        case PenMode::Xor:
            xor_const_row(p, w, c);
            break;
        case PenMode::Invert:
            xor_const_row(p, w, kColourMask);
            break;
    }
}

void Surface::fill_box(int x1, int y1, int x2, int y2) {
    fill_box(x1, y1, x2, y2, pen_colour);
}

void Surface::fill_box(int x1, int y1, int x2, int y2, Colour c) {
    // Corners may come in either order and both are included. The box is then clipped to the
    // inside: (-5,3)-(2,3) on a 10-wide surface fills columns 0..2 of row 3.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, pw_ - 1);
    y2 = std::min(y2, ph_ - 1);
    // A box wholly outside draws nothing and leaves the generation as it was.
    if (x1 > x2 || y1 > y2) return;
    for (int y = y1; y <= y2; ++y) span(x1, x2, y, c);
    touched();
}

// A row meets the disc where dx² ≤ r² − dy². Both ends are rounded inward, so only pixels within
// the radius are taken. With centre (5,5), radius 3 and row 7: dy is 2, half is √5 ≈ 2.24, and the
// columns are 3..7.
bool disc_span(double cx, double cy, double radius, int y, int max_x, int& x1, int& x2) {
    if (radius < 0) return false;
    const double dy = y - cy;
    const double rest = radius * radius - dy * dy;
    if (rest < 0) return false;
    const double half = std::sqrt(rest);
    x1 = std::max(0, static_cast<int>(std::ceil(cx - half)));
    x2 = std::min(max_x, static_cast<int>(std::floor(cx + half)));
    return x1 <= x2;
}

void Surface::fill_circle(double cx, double cy, double radius) {
    if (radius < 0) return;
    // Rows are limited to those the radius reaches and clipped to the inside, so disc_span only
    // sees rows that may cross the disc.
    const int y_lo = std::max(0, static_cast<int>(std::ceil(cy - radius)));
    const int y_hi = std::min(ph_ - 1, static_cast<int>(std::floor(cy + radius)));
    for (int y = y_lo; y <= y_hi; ++y) {
        int x1 = 0, x2 = 0;
        // Uses fill_colour rather than pen_colour, but still goes through the pen mode in span.
        if (disc_span(cx, cy, radius, y, pw_ - 1, x1, x2)) span(x1, x2, y, fill_colour);
    }
    touched();
}

namespace {

// The rows are restrict, so callers must not pass overlapping ones; blit uses memmove or a
// temporary copy when they could overlap.
void copy_rows(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int w, Rop op) {
    switch (op) {
        case Rop::SrcCopy:
            std::memcpy(d, s, sizeof(std::uint32_t) * static_cast<std::size_t>(w));
            break;
        case Rop::SrcAnd:
            and_row(d, s, w);
            break;
        case Rop::SrcInvert:
            xor_row(d, s, w);
            break;
    }
}

}  // namespace

void copy_and(Surface& dst, const Surface& src, const Surface& mask, int w, int y0, int h) {
    // All three surfaces share one column range starting at 0 and one row range, cut to the
    // smallest of them.
    w = std::min({w, dst.pw_, src.pw_, mask.pw_});
    const int y1 = std::min({y0 + h, dst.ph_, src.ph_, mask.ph_});
    y0 = std::max(0, y0);
    if (w <= 0 || y0 >= y1) return;
    // Leaves the picture once, before any source or mask row is read.
    dst.writable();
    for (int y = y0; y < y1; ++y) copy_and_row(dst.row(y), src.row(y), mask.row(y), w);
    dst.touched();
}

bool clip_block(int& dx, int& dy, int& w, int& h, int& sx, int& sy, int src_w, int src_h, int dst_w,
                int dst_h) {
    // Clip against the source, then against the destination, moving both corners together.
    if (sx < 0) {
        // A source start left of 0 moves the destination right by the same amount and shortens the
        // block: sx −3, dx 10, w 8 becomes sx 0, dx 13, w 5.
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    // The destination is then clipped the same way: dx −2 moves the source right by 2 and removes
    // 2 columns.
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    // Last, the far edges of both surfaces cut the size. A width or height of 0 or less from any
    // step means nothing is copied.
    w = std::min({w, src_w - sx, dst_w - dx});
    h = std::min({h, src_h - sy, dst_h - dy});
    return w > 0 && h > 0;
}

void blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy, Rop op) {
    if (!clip_block(dx, dy, w, h, sx, sy, src.pw_, src.ph_, dst.pw_, dst.ph_)) return;
    dst.writable();  // before any source row is read: the source may be the same surface

    if (&dst == &src) {
        // The two rectangles overlap when their column ranges and their row ranges both intersect;
        // disjoint blocks take the plain row loop below.
        const bool overlap = dx < sx + w && sx < dx + w && dy < sy + h && sy < dy + h;
        if (overlap) {
            if (op == Rop::SrcCopy) {
                // Row order chosen so that no row is overwritten before it is read.
                auto move_row = [&](int y) {
                    std::memmove(dst.row(dy + y) + dx, src.row(sy + y) + sx,
                                 sizeof(std::uint32_t) * static_cast<std::size_t>(w));
                };
                // Moving up or level copies from the top row, and moving down copies from the
                // bottom. memmove handles the overlap within a row.
                if (dy <= sy) {
                    for (int y = 0; y < h; ++y) move_row(y);
                } else {
                    for (int y = h - 1; y >= 0; --y) move_row(y);
                }
            } else {
                // AND and XOR have no memmove form, so the source block is copied out first, into
                // a temporary of w x h pixels.
                std::vector<std::uint32_t> copy(static_cast<std::size_t>(w) * h);
                for (int y = 0; y < h; ++y) {
                    std::memcpy(copy.data() + static_cast<std::size_t>(y) * w, src.row(sy + y) + sx,
                                sizeof(std::uint32_t) * static_cast<std::size_t>(w));
                }
                for (int y = 0; y < h; ++y) {
                    copy_rows(dst.row(dy + y) + dx, copy.data() + static_cast<std::size_t>(y) * w,
                              w, op);
                }
            }
            dst.touched();
            return;
        }
    }
    // Distinct surfaces, or disjoint blocks of one surface, are combined row by row.
    for (int y = 0; y < h; ++y) copy_rows(dst.row(dy + y) + dx, src.row(sy + y) + sx, w, op);
    dst.touched();
}

}  // namespace platform
