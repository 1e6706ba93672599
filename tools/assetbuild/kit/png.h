// PNG files with transparency, for pictures that leave the game folder (the desktop icon).
#pragma once

#include <filesystem>

#include "kit/canvas.h"

namespace kit {

// Writes the canvas as an RGBA PNG: covered pixels opaque in their colour, the rest transparent.
// False when the file cannot be written.
bool write_png_rgba(const std::filesystem::path& path, const Canvas& canvas);

}  // namespace kit
