// Reading and writing picture files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/surface.h"

namespace platform {

// Decodes a Windows bitmap (any depth SDL understands). On failure, error says why.
std::optional<Image> decode_bmp(const std::string& bytes, std::string* error = nullptr);
// Encodes a 24-bit Windows bitmap.
std::string encode_bmp(const Image& image);
// Writes a PNG; false on failure.
bool write_png(const std::filesystem::path& path, const Image& image);
// Reads a PNG (used by tests and tools to look at written frames).
std::optional<Image> read_png(const std::filesystem::path& path);

}  // namespace platform
