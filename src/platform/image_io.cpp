#include "platform/image_io.h"

#include <SDL.h>
#include <png.h>

#include <cstring>
#include <memory>

namespace platform {

std::optional<Image> decode_bmp(const std::string& bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(SDL_LoadBMP_RW(rw, 1),
                                                                    SDL_FreeSurface);
    if (!loaded) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    const SDL_Surface* s = loaded.get();
    Image img;
    img.width = s->w;
    img.height = s->h;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    const auto* src = static_cast<const std::uint8_t*>(s->pixels);
    const SDL_Palette* pal = s->format->palette;
    if (s->format->BitsPerPixel == 8 && pal != nullptr) {
        // Straight through the palette into the picture; an index past its colours is black.
        std::uint32_t colours[256] = {};
        for (int i = 0; i < pal->ncolors && i < 256; ++i) {
            colours[i] = rgb(pal->colors[i].r, pal->colors[i].g, pal->colors[i].b);
        }
        for (int y = 0; y < img.height; ++y) {
            const std::uint8_t* in = src + static_cast<std::size_t>(y) * s->pitch;
            std::uint32_t* out = img.pixels.data() + static_cast<std::size_t>(y) * img.width;
            for (int x = 0; x < img.width; ++x) out[x] = colours[in[x]];
        }
        return img;
    }
    // Any other depth: converted by SDL straight into the picture.
    if (SDL_ConvertPixels(img.width, img.height, s->format->format, s->pixels, s->pitch,
                          SDL_PIXELFORMAT_XBGR8888, img.pixels.data(),
                          img.width * static_cast<int>(sizeof(std::uint32_t))) != 0) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    for (std::uint32_t& p : img.pixels) p &= kColourMask;
    return img;
}

std::string encode_bmp(const Image& image) {
    const int w = image.width, h = image.height;
    const int row_bytes = (w * 3 + 3) & ~3;
    const std::uint32_t data_size = static_cast<std::uint32_t>(row_bytes) * h;
    std::string out(54 + data_size, '\0');
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        out[at] = static_cast<char>(v & 0xFF);
        out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    };
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + data_size);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, data_size);
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < h; ++y) {
        std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * row_bytes;
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = image.pixels[static_cast<std::size_t>(y) * w + x];
            out[at++] = static_cast<char>((p >> 16) & 0xFF);  // blue
            out[at++] = static_cast<char>((p >> 8) & 0xFF);   // green
            out[at++] = static_cast<char>(p & 0xFF);          // red
        }
    }
    return out;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(image.width) * image.height * 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        rgb[3 * i] = static_cast<std::uint8_t>(p & 0xFF);
        rgb[3 * i + 1] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
        rgb[3 * i + 2] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
    }
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

std::optional<Image> read_png(const std::filesystem::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image img;
    img.width = static_cast<int>(png.width);
    img.height = static_cast<int>(png.height);
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    for (std::size_t i = 0; i < img.pixels.size(); ++i) {
        img.pixels[i] = rgb[3 * i] | (rgb[3 * i + 1] << 8) | (rgb[3 * i + 2] << 16);
    }
    png_image_free(&png);
    return img;
}

}  // namespace platform
