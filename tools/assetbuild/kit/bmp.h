// Windows bitmaps as the game loads them. Pictures with few colours are written palettised
// (1 bit for black and white, 8 bits up to 256 colours), the rest as 24-bit; the palette is
// sorted by colour value so the same picture always gives the same bytes.
#pragma once

#include <string>

#include "platform/surface.h"

namespace kit {

std::string encode_bmp_compact(const platform::Image& image);

}  // namespace kit
