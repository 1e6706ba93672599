/*
 * Holds a picture either as palette indices with a palette of up to 256 colours, or as raw 32-bit
 * pixels once it has more colours than that. The index rows may live in an owned vector, in an SDL
 * surface, or inside the file's own bytes. holder_ keeps whichever of the last two is in use alive
 * while indices_ points into it. Every load path resets the other representations, sets the row
 * layout (pitch, bits a pixel, row order) and bumps the generation. pixel and blit then read
 * through index_row and index, or straight from direct_.
 */
#include "platform/palette_picture.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/bmp.h"

namespace platform {

// Builds the palette in order of first appearance, so a two-colour picture ends with a palette of
// two and index bytes of 0 and 1. Falls back to direct pixels on the 257th colour or when the
// image holds fewer pixels than width times height; missing pixels are then zero.
void PalettePicture::load_picture(const Image& image) {
    width_ = std::max(0, image.width);
    height_ = std::max(0, image.height);
    const std::size_t n = static_cast<std::size_t>(width_) * height_;
    // Releases any surface or file bytes an earlier load left indices_ pointing into.
    holder_.reset();
    index_.clear();
    palette_.clear();
    direct_.clear();
    std::unordered_map<std::uint32_t, std::uint8_t> seen;
    std::vector<std::uint8_t> index(n);
    bool fits = n <= image.pixels.size();
    for (std::size_t i = 0; fits && i < n; ++i) {
        const std::uint32_t c = image.pixels[i] & kColourMask;
        auto it = seen.find(c);
        if (it == seen.end()) {
            if (palette_.size() == 256) {
                fits = false;
                break;
            }
            it = seen.emplace(c, static_cast<std::uint8_t>(palette_.size())).first;
            palette_.push_back(c);
        }
        index[i] = it->second;
    }
    if (fits) {
        index_ = std::move(index);
        // The owned vector's rows are packed one byte a pixel, width bytes apart, top row first.
        indices_ = index_.data();
        pitch_ = static_cast<std::size_t>(width_);
        bits_ = 8;
        bottom_up_ = false;
    } else {
        palette_.clear();
        indices_ = nullptr;
        direct_.assign(n, 0);
        std::copy_n(image.pixels.begin(), std::min(n, image.pixels.size()), direct_.begin());
        for (std::uint32_t& c : direct_) c &= kColourMask;
    }
    ++generation_;
}

// SDL_LoadBMP_RW is told to close rw itself, so rw is not used again after this call. Every
// failure returns before any member changes.
bool PalettePicture::load(SDL_RWops* rw, std::string& error) {
    if (rw == nullptr) {
        error = SDL_GetError();
        return false;
    }
    // The surface is freed with SDL_FreeSurface once the last shared owner, possibly holder_, lets
    // go.
    std::shared_ptr<SDL_Surface> loaded(SDL_LoadBMP_RW(rw, 1), SDL_FreeSurface);
    if (!loaded) {
        error = SDL_GetError();
        return false;
    }
    const SDL_Surface* s = loaded.get();
    const SDL_Palette* pal = s->format->palette;
    // Only an unlocked 8-bit paletted surface can have its pixel bytes used as indices in place;
    // anything else is converted to 32-bit pixels and taken through load_picture.
    if (s->format->BitsPerPixel != 8 || pal == nullptr || SDL_MUSTLOCK(s)) {
        // Many colours: widened to 32 bits after all.
        Image image;
        image.width = s->w;
        image.height = s->h;
        image.pixels.resize(static_cast<std::size_t>(s->w) * s->h);
        if (SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                              SDL_PIXELFORMAT_XBGR8888, image.pixels.data(),
                              s->w * static_cast<int>(sizeof(std::uint32_t))) != 0) {
            error = SDL_GetError();
            return false;
        }
        load_picture(image);
        return true;
    }
    width_ = s->w;
    height_ = s->h;
    direct_.clear();
    index_.clear();
    // An index past the palette's colours (SDL refuses such files) reads as black.
    palette_.assign(256, kBlack);
    for (int i = 0; i < pal->ncolors && i < 256; ++i) {
        const SDL_Color c = pal->colors[i];
        palette_[static_cast<std::size_t>(i)] = rgb(c.r, c.g, c.b);
    }
    // The indices stay in the surface's own memory, kept alive by holder_ below.
    indices_ = static_cast<const std::uint8_t*>(s->pixels);
    pitch_ = static_cast<std::size_t>(s->pitch);
    bits_ = 8;
    bottom_up_ = false;
    holder_ = std::move(loaded);
    ++generation_;
    return true;
}

// bmp_header_fault rejects bad headers first; an empty string means the header passed.
bool PalettePicture::load_bmp(const std::string& bytes, std::string& error) {
    error = bmp_header_fault({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    if (!error.empty()) return false;
    return load(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), error);
}

bool PalettePicture::read_bmp(const std::filesystem::path& file, std::string& error) {
    auto bytes = read_file_bytes(file);
    if (!bytes) {
        error = "cannot read " + file.string();
        return false;
    }
    error = bmp_header_fault(bytes->bytes());
    if (!error.empty()) return false;
    // A layout of at most 8 bits a pixel is used without decoding; any other bitmap goes through
    // SDL.
    const auto layout = plain_bmp(bytes->bytes());
    if (!layout || layout->bits > 8) {
        return load(SDL_RWFromConstMem(bytes->data.get(), static_cast<int>(bytes->size)), error);
    }
    // The file's own rows are the indices.
    width_ = layout->width;
    height_ = layout->height;
    direct_.clear();
    index_.clear();
    palette_.assign(layout->palette.begin(), layout->palette.end());
    // The file bytes move into shared ownership so that indices_, which points past the header at
    // the pixel offset, stays valid for as long as holder_ does.
    const auto held = std::make_shared<FileBytes>(std::move(*bytes));
    indices_ = held->data.get() + layout->offset;
    pitch_ = layout->pitch;
    bits_ = layout->bits;
    // A bottom-up bitmap stores its last picture row first; index_row reverses it.
    bottom_up_ = layout->bottom_up;
    holder_ = held;
    ++generation_;
    return true;
}

std::uint32_t PalettePicture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Direct pixels are always packed width_ a row, whatever the source pitch.
    if (!direct_.empty()) return direct_[static_cast<std::size_t>(y) * width_ + x];
    return palette_[static_cast<std::size_t>(index(index_row(y), x))];
}

// Draws only when clip_block accepts the block; the loops then use the block as clip_block leaves
// it.
void blit(Surface& dst, int dx, int dy, int w, int h, const PalettePicture& src, int sx, int sy) {
    // Clipped exactly as the block copy between surfaces clips.
    if (!clip_block(dx, dy, w, h, sx, sy, src.width_, src.height_, dst.pixel_width(),
                    dst.pixel_height())) {
        return;
    }
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = dst.row(dy + y) + dx;
        if (src.direct_.empty()) {
            const std::uint8_t* r = src.index_row(sy + y);
            // At 8 bits a row byte is the index itself, so the unpacking in index is skipped.
            if (src.bits_ == 8) {
                for (int x = 0; x < w; ++x) d[x] = src.palette_[r[sx + x]];
            } else {
                for (int x = 0; x < w; ++x) {
                    d[x] = src.palette_[static_cast<std::size_t>(src.index(r, sx + x))];
                }
            }
        } else {
            std::copy_n(src.direct_.data() + static_cast<std::size_t>(sy + y) * src.width_ + sx, w,
                        d);
        }
    }
    dst.touched();
}

}  // namespace platform
