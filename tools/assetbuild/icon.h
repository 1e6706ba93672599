// The desktop icon. content/desktop/icon.px holds a pixel grid for each size a desktop draws
// small; content/desktop/icon.def the palette and the sizes to write, each drawn from a grid
// enlarged a whole number of times, so every size keeps the crisp pixels of the game's art.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "kit/canvas.h"

namespace assetbuild {

struct Icon {
    int size = 0;  // width and height in pixels
    kit::Canvas canvas;
};

// Every size of the icon, smallest first. Throws std::runtime_error naming the file (and line)
// of a fault: a missing grid, a grid that does not fill its size, a role without a colour.
std::vector<Icon> draw_icons(const std::filesystem::path& content);

// Writes OUT/<size>x<size>/apps/<name>.png for every size (the layout of an icon theme); returns
// 0, or prints the error and returns 1.
int write_icons(const std::filesystem::path& content, const std::filesystem::path& out,
                const std::string& name);

}  // namespace assetbuild
