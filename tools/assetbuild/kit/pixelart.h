// Authored pixel art: sprites written as character grids in content files, each character a
// colour role ('.' is see-through), painted with a palette that assigns colours to the roles.
// One grid serves every figure that shares a body; the palette makes the shopkeeper and the
// guard different people.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/canvas.h"

namespace kit {

struct PixelGrid {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;  // height rows of width role characters
    char role(int x, int y) const {
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    }
};

// Role character -> colour. Roles missing from a palette fall back to the default palette.
using Palette = std::map<char, Colour>;

// The roles every grid may use and their default colours.
const Palette& default_palette();

// Reads every "sprite NAME WxH" block of a .px text. Lines starting with '#' are comments.
// On a malformed block, error says where and the result holds what was read before it.
std::map<std::string, PixelGrid> parse_pixel_grids(const std::string& text,
                                                   const std::string& source, std::string* error);

// Paints a grid onto a canvas at (x, y) with the palette; flip mirrors it.
void paint(Canvas& canvas, const PixelGrid& grid, const Palette& palette, int x, int y,
           bool flip = false);
Canvas render(const PixelGrid& grid, const Palette& palette, bool flip = false);

// Reads "role RRGGBB" pairs ("H 6a3a1c S f0c090 ...") into a palette.
std::optional<Palette> parse_palette(const std::vector<std::string>& words, std::string* error);

}  // namespace kit
