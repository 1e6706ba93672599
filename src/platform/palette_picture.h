// A picture of few colours held as one byte a pixel and a palette: the bitmap font's sheet (a
// two-colour picture of eight million pixels) takes a quarter of its size as 32-bit pixels. A
// picture of more than 256 colours keeps its 32-bit pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace platform {

class PalettePicture {
  public:
    // Takes any picture.
    void load_picture(const Image& image);
    // Decodes a Windows bitmap; a picture of 1, 4 or 8 bits a pixel is never widened to 32 bits.
    // False, with error saying why, when the bytes are not a bitmap (the picture is unchanged).
    bool load_bmp(const std::string& bytes, std::string& error);

    int pixel_width() const { return width_; }
    int pixel_height() const { return height_; }
    std::uint32_t pixel(int x, int y) const;  // 0 outside

    // Bumped by every load.
    std::uint64_t generation() const { return generation_; }

  private:
    friend void blit(Surface&, int, int, int, int, const PalettePicture&, int, int);
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> index_;     // one a pixel, when the palette is used
    std::vector<std::uint32_t> palette_;  // 0x00BBGGRR
    std::vector<std::uint32_t> direct_;   // the pixels themselves, for a picture of many colours
    std::uint64_t generation_ = 0;
};

// The block copy of blit(dst, dx, dy, w, h, src, sx, sy, Rop::SrcCopy) from a palette picture,
// clipped in the same way: the pixels outside either picture are left as they are.
void blit(Surface& dst, int dx, int dy, int w, int h, const PalettePicture& src, int sx, int sy);

}  // namespace platform
