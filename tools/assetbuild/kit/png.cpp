/*
 * Converts a Canvas into a packed RGBA buffer, top row first, and writes it with libpng's
 * simplified write API.
 */
#include "kit/png.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace kit {

bool write_png_rgba(const std::filesystem::path& path, const Canvas& canvas) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(canvas.width()) * canvas.height() * 4);
    std::size_t i = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool on = canvas.covered(x, y);
            // Uncovered pixels become four zero bytes, so transparent pixels carry no colour.
            const Colour c = on ? canvas.at(x, y) : 0;
            rgba[i++] = static_cast<std::uint8_t>(red(c));
            rgba[i++] = static_cast<std::uint8_t>(green(c));
            rgba[i++] = static_cast<std::uint8_t>(blue(c));
            rgba[i++] = on ? 255 : 0;
        }
    }
    png_image png;
    // The simplified API needs a zeroed png_image with its version set; row stride 0 lets it
    // derive the stride from the width, and a nonzero return means success.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(canvas.width());
    png.height = static_cast<png_uint_32>(canvas.height());
    png.format = PNG_FORMAT_RGBA;
    const int ok = png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), 0, nullptr);
    png_image_free(&png);
    return ok != 0;
}

}  // namespace kit
