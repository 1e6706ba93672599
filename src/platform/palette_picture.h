// A picture of few colours held as one byte a pixel and a palette: the bitmap font's sheet (a
// two-colour picture of eight million pixels) takes a quarter of its size as 32-bit pixels. A
// picture of more than 256 colours keeps its 32-bit pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/surface.h"

struct SDL_RWops;

namespace platform {

class PalettePicture {
  public:
    PalettePicture() = default;
    PalettePicture(const PalettePicture&) = delete;
    PalettePicture& operator=(const PalettePicture&) = delete;

    // Takes any picture.
    void load_picture(const Image& image);
    // Decodes a Windows bitmap; a picture of 1, 4 or 8 bits a pixel is never widened to 32 bits
    // (the decoder's own one byte a pixel is kept as it is). False, with error saying why, when
    // the bytes are not a bitmap (the picture is unchanged).
    bool load_bmp(const std::string& bytes, std::string& error);
    // The same, read from a file as it is decoded.
    bool read_bmp(const std::filesystem::path& file, std::string& error);

    int pixel_width() const { return width_; }
    int pixel_height() const { return height_; }
    std::uint32_t pixel(int x, int y) const;  // 0 outside

    // Bumped by every load.
    std::uint64_t generation() const { return generation_; }

  private:
    friend void blit(Surface&, int, int, int, int, const PalettePicture&, int, int);
    bool load(SDL_RWops* rw, std::string& error);
    // Picture row y of the indices, and index x of such a row.
    const std::uint8_t* index_row(int y) const {
        const int r = bottom_up_ ? height_ - 1 - y : y;
        return indices_ + static_cast<std::size_t>(r) * pitch_;
    }
    int index(const std::uint8_t* row, int x) const {
        switch (bits_) {
            case 1:
                return (row[x >> 3] >> (7 - (x & 7))) & 1;
            case 4:
                return (row[x >> 1] >> ((x & 1) != 0 ? 0 : 4)) & 0xF;
            default:
                return row[x];
        }
    }

    int width_ = 0, height_ = 0;
    // The indices, when the palette is used: rows of pitch_ bytes at indices_, bits_ bits an
    // index (1, 4 or 8), held by the file's bytes (a plain bitmap keeps its own packed rows), the
    // decoder's surface or index_.
    const std::uint8_t* indices_ = nullptr;
    std::size_t pitch_ = 0;
    int bits_ = 8;
    bool bottom_up_ = false;
    std::shared_ptr<const void> holder_;
    std::vector<std::uint8_t> index_;
    std::vector<std::uint32_t> palette_;  // 0x00BBGGRR
    std::vector<std::uint32_t> direct_;   // the pixels themselves, for a picture of many colours
    std::uint64_t generation_ = 0;
};

// The block copy of blit(dst, dx, dy, w, h, src, sx, sy, Rop::SrcCopy) from a palette picture,
// clipped in the same way: the pixels outside either picture are left as they are.
void blit(Surface& dst, int dx, int dy, int w, int h, const PalettePicture& src, int sx, int sy);

}  // namespace platform
