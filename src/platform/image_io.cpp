#include "platform/image_io.h"

#include <SDL.h>
#include <png.h>

#include <cstring>
#include <memory>

namespace platform {

namespace {

// The largest picture a bitmap may hold: the game's largest (the font sheet) is 2048 x 3904.
constexpr std::int64_t kMostSide = 16384;
constexpr std::int64_t kMostPixels = std::int64_t{1} << 24;

std::uint32_t le(const std::string& b, std::size_t at, std::size_t n) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < n; ++i)
        v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
    return v;
}

// What is wrong with a bitmap's header before the decoder allocates its picture: a size beyond
// any picture of the game, or pixel rows the file is too short to hold. Empty when nothing is.
std::string header_fault(const std::string& b) {
    if (b.size() < 26 || b[0] != 'B' || b[1] != 'M') return "not a bitmap file";
    const std::uint32_t info_size = le(b, 14, 4);
    const bool core = info_size == 12;
    if (!core && b.size() < 34) return "the bitmap header is cut short";
    const std::int64_t w = core ? le(b, 18, 2) : static_cast<std::int32_t>(le(b, 18, 4));
    const std::int64_t h = core ? le(b, 20, 2) : static_cast<std::int32_t>(le(b, 22, 4));
    const std::int64_t aw = w < 0 ? -w : w, ah = h < 0 ? -h : h;
    if (aw > kMostSide || ah > kMostSide || aw * ah > kMostPixels) {
        return "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
               " pixels is larger than any the game shows";
    }
    const std::uint32_t bits = le(b, core ? 24 : 28, 2);
    const std::uint32_t compression = core ? 0 : le(b, 30, 4);
    if ((compression == 0 || compression == 3) && bits >= 1 && bits <= 32) {
        const std::int64_t row = (aw * bits + 31) / 32 * 4;
        if (static_cast<std::int64_t>(le(b, 10, 4)) + row * ah >
            static_cast<std::int64_t>(b.size())) {
            return "the file is shorter than its " + std::to_string(w) + " x " + std::to_string(h) +
                   " picture";
        }
    }
    return {};
}

}  // namespace

std::optional<Image> decode_bmp(const std::string& bytes, std::string* error) {
    if (std::string fault = header_fault(bytes); !fault.empty()) {
        if (error) *error = std::move(fault);
        return std::nullopt;
    }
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
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> conv(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_XBGR8888, 0), SDL_FreeSurface);
    if (!conv) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image img;
    img.width = conv->w;
    img.height = conv->h;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    for (int y = 0; y < img.height; ++y) {
        const auto* src =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(conv->pixels) +
                                                   static_cast<std::size_t>(y) * conv->pitch);
        std::uint32_t* dst = img.pixels.data() + static_cast<std::size_t>(y) * img.width;
        for (int x = 0; x < img.width; ++x) dst[x] = src[x] & kColourMask;
    }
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
