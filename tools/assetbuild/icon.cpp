/*
 * Reads content/desktop/icon.def and content/desktop/icon.px, checks every size line against its
 * grid and the palette, and renders each grid enlarged to its size; write_icons then saves each
 * result as a PNG in an icon-theme tree. Palette lines merge into one role-to-colour map before
 * any grid is drawn, so a palette line may come after the size lines that use it. Every fault is
 * thrown as std::runtime_error naming the file and, where known, the def line; write_icons is the
 * only place that catches, printing the message and returning 1.
 */
#include "icon.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <stdexcept>

#include "art/art.h"
#include "common/files.h"
#include "kit/pixelart.h"
#include "kit/png.h"

namespace assetbuild {

namespace fs = std::filesystem;

namespace {

// One accepted size line, keeping its def line number so faults found later, after icon.px is
// read, can still point at it.
struct SizeLine {
    int line = 0;
    int size = 0;
    std::string grid;
    int enlarge = 1;
};

// Throws with a path relative to the content folder, which is how every message from this file
// names its files.
std::string read_content(const fs::path& content, const std::string& relative) {
    auto text = tool::read_file(content / relative);
    if (!text) throw std::runtime_error("cannot read content/" + relative);
    return std::move(*text);
}

}  // namespace

std::vector<Icon> draw_icons(const fs::path& content) {
    const std::string def_name = "content/desktop/icon.def";
    kit::Palette palette;
    std::vector<SizeLine> sizes;
    for (const art::DefLine& d : art::parse_def(read_content(content, "desktop/icon.def"))) {
        const std::string where = def_name + ":" + std::to_string(d.line);
        if (d.words[0] == "palette") {
            std::string error;
            const auto part = kit::parse_palette({d.words.begin() + 1, d.words.end()}, &error);
            if (!part) throw std::runtime_error(where + ": " + error);
            // A role given again, on the same or a later palette line, takes the later colour.
            for (const auto& [role, colour] : *part) palette[role] = colour;
        } else if (d.words[0] == "size" && d.words.size() == 4) {
            SizeLine s;
            s.line = d.line;
            s.size = art::number_word(d.words[1], where + ": expected a size in pixels");
            s.grid = d.words[2];
            s.enlarge = art::number_word(d.words[3], where + ": expected how many times");
            if (s.size < 1 || s.size > 1024 || s.enlarge < 1 || s.enlarge > 64) {
                throw std::runtime_error(where + ": size or enlargement out of range");
            }
            sizes.push_back(s);
        } else {
            throw std::runtime_error(where +
                                     ": expected 'palette ROLE RRGGBB...' or "
                                     "'size PIXELS GRID TIMES'");
        }
    }
    // At least one size is required, so write_icons never succeeds while writing nothing.
    if (sizes.empty()) throw std::runtime_error(def_name + ": no sizes");

    std::string error;
    const auto grids =
        kit::parse_pixel_grids(read_content(content, "desktop/icon.px"), "icon.px", &error);
    // A non-empty error string is what marks failure here; its text already starts with icon.px
    // and is prefixed with the folder.
    if (!error.empty()) throw std::runtime_error("content/desktop/" + error);

    std::vector<Icon> icons;
    for (const SizeLine& s : sizes) {
        const std::string where = def_name + ":" + std::to_string(s.line);
        const auto it = grids.find(s.grid);
        if (it == grids.end()) throw std::runtime_error(where + ": no grid " + s.grid);
        const kit::PixelGrid& grid = it->second;
        // Both sides must match, so only square grids pass: a 16 x 16 grid with enlarge 2 gives
        // 32, while a 16 x 12 grid fails for any size.
        if (grid.width * s.enlarge != s.size || grid.height * s.enlarge != s.size) {
            throw std::runtime_error(where + ": grid " + s.grid + " enlarged " +
                                     std::to_string(s.enlarge) + " times is not " +
                                     std::to_string(s.size) + " pixels square");
        }
        for (const std::string& row : grid.rows) {
            for (const char role : row) {
                // Every character other than '.' must have a colour, checked before rendering so
                // the fault names the grid and the role.
                if (role != '.' && palette.count(role) == 0) {
                    throw std::runtime_error("content/desktop/icon.px: grid " + s.grid +
                                             " uses role '" + std::string(1, role) +
                                             "', which icon.def gives no colour");
                }
            }
        }
        icons.push_back({s.size, kit::render(grid, palette).scaled(s.enlarge)});
    }
    // Sorting puts the smallest first and makes equal sizes adjacent, so one pass over neighbours
    // finds a repeat: 32, 16, 32 becomes 16, 32, 32.
    std::sort(icons.begin(), icons.end(),
              [](const Icon& a, const Icon& b) { return a.size < b.size; });
    for (std::size_t i = 1; i < icons.size(); ++i) {
        if (icons[i].size == icons[i - 1].size) {
            throw std::runtime_error(def_name + ": size " + std::to_string(icons[i].size) +
                                     " given twice");
        }
    }
    return icons;
}

int write_icons(const fs::path& content, const fs::path& out, const std::string& name) {
    try {
        for (const Icon& icon : draw_icons(content)) {
            const std::string size = std::to_string(icon.size);
            // For size 48 this is OUT/48x48/apps/NAME.png; create_directories accepts a folder
            // that already exists.
            const fs::path dir = out / (size + "x" + size) / "apps";
            fs::create_directories(dir);
            const fs::path file = dir / (name + ".png");
            if (!kit::write_png_rgba(file, icon.canvas)) {
                throw std::runtime_error("cannot write " + file.string());
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "assetbuild: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace assetbuild
