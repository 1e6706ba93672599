/*
 * Checks platform::blit and the drawing calls of Surface. Blit is compared with a
 * one-pixel-at-a-time reference on surfaces whose every pixel holds a distinct value, for copy,
 * AND and XOR. It is checked under clipping at each edge of both surfaces and for overlapping
 * copies within one surface. The rest covers filled boxes under each pen mode, clear, the border's
 * effect on the drawing size, and filled discs.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::blit;
using platform::PenMode;
using platform::Rop;
using platform::Surface;

// A surface whose pixel (x, y) holds a value unique to that place.
Surface numbered(int w, int h) {
    // Pixel (x, y) holds 1 + y*100 + x, for example 204 at (4, 2). Values are unique while the
    // width stays at or under 100 and are never 0, so a pixel left untouched or moved by one place
    // always shows.
    Surface s("numbered", w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) s.row(y)[x] = static_cast<std::uint32_t>(1 + y * 100 + x);
    }
    return s;
}

// The reference block copy, one pixel at a time, reading from a snapshot of the source.
void reference_blit(std::vector<std::uint32_t>& dst, int dw, int dh, int dx, int dy, int w, int h,
                    const std::vector<std::uint32_t>& src, int sw, int sh, int sx, int sy, Rop op) {
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // Destination and source are each clipped separately, so a pixel is written only when
            // both of its places lie inside. Trimming one side never shifts which source pixel
            // lands where. Any op other than SrcCopy and SrcAnd is taken as XOR.
            const int tx = dx + i, ty = dy + j, fx = sx + i, fy = sy + j;
            if (tx < 0 || ty < 0 || tx >= dw || ty >= dh) continue;
            if (fx < 0 || fy < 0 || fx >= sw || fy >= sh) continue;
            std::uint32_t& d = dst[static_cast<std::size_t>(ty) * dw + tx];
            const std::uint32_t s = src[static_cast<std::size_t>(fy) * sw + fx];
            d = op == Rop::SrcCopy ? s : op == Rop::SrcAnd ? (d & s) : (d ^ s);
        }
    }
}

// dx, dy is the destination corner, w, h the block size, and sx, sy the source corner.
struct BlitCase {
    const char* name;
    int dx, dy, w, h, sx, sy;
};

// Clipping at every edge of both surfaces, and blocks wholly outside.
const BlitCase kClipCases[] = {
    {"inside", 2, 3, 5, 4, 1, 1},
    {"source off the left and top", 0, 0, 6, 6, -3, -2},
    {"source off the right and bottom", 1, 1, 10, 10, 8, 7},
    {"destination off the left and top", -4, -5, 8, 8, 0, 0},
    {"destination off the right and bottom", 9, 9, 8, 8, 0, 0},
    {"larger than both", -20, -20, 100, 100, -10, -10},
    {"wholly outside the destination", 40, 0, 5, 5, 0, 0},
    {"wholly outside the source", 0, 0, 5, 5, 0, 40},
    {"empty", 0, 0, 0, 5, 0, 0},
};

// Example: "source off the right and bottom" asks for 10 by 10 from (8, 7) of a 10 by 9 source.
// Only columns 8 and 9 of rows 7 and 8 exist, so just those four pixels land, at (1..2, 1..2).
TEST(Blit, ClipsAtTheEdgesOfBothSurfaces) {
    for (const Rop op : {Rop::SrcCopy, Rop::SrcAnd, Rop::SrcInvert}) {
        for (const BlitCase& c : kClipCases) {
            SCOPED_TRACE(c.name);
            Surface dst = numbered(12, 11);
            const Surface src = numbered(10, 9);
            std::vector<std::uint32_t> want(dst.pixels().begin(), dst.pixels().end());
            const std::vector<std::uint32_t> src_px(src.pixels().begin(), src.pixels().end());
            // The reference runs on copies taken before blit, so both start from the same
            // pictures.
            reference_blit(want, 12, 11, c.dx, c.dy, c.w, c.h, src_px, 10, 9, c.sx, c.sy, op);
            blit(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, op);
            EXPECT_EQ(std::vector<std::uint32_t>(dst.pixels().begin(), dst.pixels().end()), want);
        }
    }
}

// One surface as source and destination: the source must be read as it was before the copy.
const BlitCase kOverlapCases[] = {
    {"scroll up one pixel", 0, 0, 16, 15, 0, 1},   {"scroll down one pixel", 0, 1, 16, 15, 0, 0},
    {"scroll left one pixel", 0, 0, 15, 16, 1, 0}, {"scroll right one pixel", 1, 0, 15, 16, 0, 0},
    {"diagonal down-right", 3, 2, 10, 10, 1, 1},   {"diagonal up-left", 1, 1, 10, 10, 3, 2},
    {"onto itself", 0, 0, 16, 16, 0, 0},
};

// The reference reads from `before`, a snapshot, so the expected picture is the one a copy reading
// only old pixels gives. For "scroll down one pixel", a copy that read rows it had already written
// would repeat row 0 down the whole surface.
TEST(Blit, OverlappingCopyWithinOneSurfaceReadsTheOldPicture) {
    for (const Rop op : {Rop::SrcCopy, Rop::SrcAnd, Rop::SrcInvert}) {
        for (const BlitCase& c : kOverlapCases) {
            SCOPED_TRACE(c.name);
            Surface s = numbered(16, 16);
            std::vector<std::uint32_t> want(s.pixels().begin(), s.pixels().end());
            const std::vector<std::uint32_t> before = want;
            reference_blit(want, 16, 16, c.dx, c.dy, c.w, c.h, before, 16, 16, c.sx, c.sy, op);
            blit(s, c.dx, c.dy, c.w, c.h, s, c.sx, c.sy, op);
            EXPECT_EQ(std::vector<std::uint32_t>(s.pixels().begin(), s.pixels().end()), want);
        }
    }
}

// As the expectations require, pixel 0 keeps the background through AND with white and then XOR
// with black. Pixel 1 is cleared by AND with black, and the XOR then leaves the figure's own
// colour.
TEST(Blit, MaskedSpriteShowsTheFigureOverTheBackground) {
    // Mask: white where the background shows; sprite: black outside the figure.
    Surface back("back", 2, 1), mask("mask", 2, 1), sprite("sprite", 2, 1);
    back.row(0)[0] = back.row(0)[1] = platform::rgb(10, 20, 30);
    mask.row(0)[0] = platform::kWhite;
    mask.row(0)[1] = platform::kBlack;
    sprite.row(0)[0] = platform::kBlack;
    sprite.row(0)[1] = platform::rgb(200, 100, 50);
    blit(back, 0, 0, 2, 1, mask, 0, 0, Rop::SrcAnd);
    blit(back, 0, 0, 2, 1, sprite, 0, 0, Rop::SrcInvert);
    EXPECT_EQ(back.pixel(0, 0), platform::rgb(10, 20, 30));
    EXPECT_EQ(back.pixel(1, 0), platform::rgb(200, 100, 50));
}

// Corners (1, 2) and (3, 4) are both inside, so a 3 by 3 block changes. Mask gives 0x123456 &
// 0x00FF00 = 0x003400. Xor with 0xFFFFFF gives 0xEDCBA9, and Invert gives the same complement
// while ignoring the colour.
TEST(Surface, FilledBoxIncludesBothCornersAndFollowsThePenMode) {
    struct Case {
        PenMode mode;
        std::uint32_t before, colour, after;
    };
    const Case cases[] = {
        {PenMode::Copy, 0x123456, 0x00FF00, 0x00FF00},
        {PenMode::Mask, 0x123456, 0x00FF00, 0x003400},
        {PenMode::Xor, 0x123456, 0xFFFFFF, 0xEDCBA9},
        {PenMode::Invert, 0x123456, 0x000000, 0xEDCBA9},
    };
    for (const Case& c : cases) {
        Surface s("s", 6, 6);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) s.row(y)[x] = c.before;
        }
        s.pen_mode = c.mode;
        s.fill_box(1, 2, 3, 4, c.colour);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool inside = x >= 1 && x <= 3 && y >= 2 && y <= 4;
                EXPECT_EQ(s.pixel(x, y), inside ? c.after : c.before) << x << "," << y;
            }
        }
    }
}

// The box from (-3, -3) to (10, 2) is clipped to rows 0 to 2 across the whole width. Its second
// drawing, with the corners given in reverse, must cover exactly the same pixels for the two
// inversions to cancel.
TEST(Surface, FilledBoxIsClippedAndDrawingTwiceInInvertModeRestores) {
    Surface s = numbered(5, 5);
    const std::vector<std::uint32_t> before(s.pixels().begin(), s.pixels().end());
    s.pen_mode = PenMode::Invert;
    s.fill_box(-3, -3, 10, 2);
    s.fill_box(10, 2, -3, -3);  // corners in either order
    EXPECT_EQ(std::vector<std::uint32_t>(s.pixels().begin(), s.pixels().end()), before);
}

// A plain surface clears to its back colour. A surface holding a picture clears back to that
// picture: (1, 1) is the fourth value of the 2 by 2 image, 4.
TEST(Surface, ClearReturnsToThePictureOrTheBackground) {
    Surface plain("plain", 3, 2);
    plain.back_colour = platform::rgb(1, 2, 3);
    plain.fill_box(0, 0, 2, 1, platform::kWhite);
    plain.clear();
    EXPECT_EQ(plain.pixel(2, 1), platform::rgb(1, 2, 3));

    Surface pictured("pictured", 0, 0);
    pictured.auto_size = true;
    platform::Image img{2, 2, {1, 2, 3, 4}};
    pictured.load_picture(img);
    EXPECT_EQ(pictured.pixel_width(), 2);
    pictured.fill_box(0, 0, 1, 1, platform::kWhite);
    pictured.clear();
    EXPECT_EQ(pictured.pixel(1, 1), 4u);
}

// With a border of 2, each side loses twice the border: 712 - 4 = 708 and 138 - 4 = 134.
TEST(Surface, BorderIsOutsideTheDrawingArea) {
    Surface panel("panel", 712, 138, 2);
    EXPECT_EQ(panel.pixel_width(), 708);
    EXPECT_EQ(panel.pixel_height(), 134);
}

// Radius 10 at (20, 20): (30, 20) lies at distance 10 and is lit, while (31, 20) at 11 is not.
// (28, 28) lies inside the bounding box but at about 11.3, so it stays dark. (40, 40) is about
// 56.6 from (0, 0), inside the last disc of radius 100.
TEST(Surface, DiscCoversItsRadiusAndNoMore) {
    Surface s("s", 41, 41);
    s.fill_colour = platform::kWhite;
    s.fill_circle(20, 20, 10);
    EXPECT_EQ(s.pixel(20, 20), platform::kWhite);
    EXPECT_EQ(s.pixel(30, 20), platform::kWhite);
    EXPECT_EQ(s.pixel(20, 10), platform::kWhite);
    EXPECT_EQ(s.pixel(31, 20), 0u);
    EXPECT_EQ(s.pixel(28, 28), 0u);  // the corner of the bounding box
    s.fill_circle(20, 20, 0);        // radius 0: the centre only
    s.fill_circle(0, 0, 100);        // far larger than the surface: clipped
    EXPECT_EQ(s.pixel(40, 40), platform::kWhite);
}

}  // namespace
