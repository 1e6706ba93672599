// Reading and writing picture files.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "platform/surface.h"

namespace platform {

// Decodes a Windows bitmap (any depth SDL understands). On failure, error says why.
std::optional<Image> decode_bmp(const std::string& bytes, std::string* error = nullptr);
// A picture decoded from a bitmap file straight into surface memory, for Surface::load_picture.
struct SurfacePicture {
    int width = 0, height = 0;
    PixelBuffer pixels;
};
std::optional<SurfacePicture> read_bmp(const std::filesystem::path& file,
                                       std::string* error = nullptr);
// Encodes a 24-bit Windows bitmap.
std::string encode_bmp(const Image& image);
// Writes a PNG; false on failure.
bool write_png(const std::filesystem::path& path, const Image& image);
// Writes a PNG of width x height pixels (0x00BBGGRR, row after row) quickly: a picture to look
// at or compare, larger on disk than write_png's. False on failure.
bool write_png_fast(const std::filesystem::path& path, std::span<const std::uint32_t> pixels,
                    int width, int height);
// Reads a PNG (used by tests and tools to look at written frames).
std::optional<Image> read_png(const std::filesystem::path& path);

}  // namespace platform
