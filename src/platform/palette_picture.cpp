#include "platform/palette_picture.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "platform/image_io.h"

namespace platform {

void PalettePicture::load_picture(const Image& image) {
    width_ = std::max(0, image.width);
    height_ = std::max(0, image.height);
    const std::size_t n = static_cast<std::size_t>(width_) * height_;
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
    } else {
        palette_.clear();
        direct_.assign(n, 0);
        std::copy_n(image.pixels.begin(), std::min(n, image.pixels.size()), direct_.begin());
        for (std::uint32_t& c : direct_) c &= kColourMask;
    }
    ++generation_;
}

bool PalettePicture::load_bmp(const std::string& bytes, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        error = SDL_GetError();
        return false;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(SDL_LoadBMP_RW(rw, 1),
                                                                    SDL_FreeSurface);
    if (!loaded) {
        error = SDL_GetError();
        return false;
    }
    const SDL_Surface* s = loaded.get();
    const SDL_Palette* pal = s->format->palette;
    if (s->format->BitsPerPixel != 8 || pal == nullptr) {
        // Many colours: through the 32-bit decoder.
        std::string why;
        const auto image = decode_bmp(bytes, &why);
        if (!image) {
            error = why;
            return false;
        }
        load_picture(*image);
        return true;
    }
    width_ = s->w;
    height_ = s->h;
    direct_.clear();
    // An index past the palette's colours reads as black.
    palette_.assign(256, kBlack);
    for (int i = 0; i < pal->ncolors && i < 256; ++i) {
        const SDL_Color c = pal->colors[i];
        palette_[static_cast<std::size_t>(i)] = rgb(c.r, c.g, c.b);
    }
    index_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(s->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(s->pitch),
                    width_, index_.data() + static_cast<std::size_t>(y) * width_);
    }
    ++generation_;
    return true;
}

std::uint32_t PalettePicture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::size_t i = static_cast<std::size_t>(y) * width_ + x;
    return direct_.empty() ? palette_[index_[i]] : direct_[i];
}

void blit(Surface& dst, int dx, int dy, int w, int h, const PalettePicture& src, int sx, int sy) {
    // Clipped exactly as the block copy between surfaces clips.
    if (sx < 0) {
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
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
    w = std::min({w, src.width_ - sx, dst.pixel_width() - dx});
    h = std::min({h, src.height_ - sy, dst.pixel_height() - dy});
    if (w <= 0 || h <= 0) return;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* d = dst.row(dy + y) + dx;
        const std::size_t at = static_cast<std::size_t>(sy + y) * src.width_ + sx;
        if (src.direct_.empty()) {
            const std::uint8_t* i = src.index_.data() + at;
            for (int x = 0; x < w; ++x) d[x] = src.palette_[i[x]];
        } else {
            std::copy_n(src.direct_.data() + at, w, d);
        }
    }
    dst.touched();
}

}  // namespace platform
