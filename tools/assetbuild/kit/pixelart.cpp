/*
 * Turns text grids of role characters into pictures. parse_pixel_grids reads sprite blocks into
 * named PixelGrid values, and parse_palette reads role/colour pairs. paint and render look each
 * role up in the given palette, then in default_palette, and plot it onto a Canvas. Grids and
 * palettes stay independent, so one grid can be painted with many palettes.
 */
#include "kit/pixelart.h"

#include <sstream>

namespace kit {

// Built once, on the first call, and returned by reference, so callers may keep the reference.
const Palette& default_palette() {
    static const Palette p = {
        {'K', rgb(24, 16, 32)},                                // outline
        {'S', rgb(248, 192, 144)}, {'s', rgb(208, 136, 104)},  // skin, skin shade
        {'H', rgb(112, 64, 32)},   {'h', rgb(72, 40, 24)},    {'i', rgb(160, 104, 56)},   // hair
        {'C', rgb(56, 104, 200)},  {'c', rgb(32, 64, 136)},   {'l', rgb(112, 160, 232)},  // clothes
        {'D', rgb(88, 72, 56)},    {'d', rgb(56, 44, 40)},     // second cloth
        {'B', rgb(96, 56, 32)},    {'b', rgb(56, 32, 24)},     // shoes
        {'A', rgb(216, 168, 48)},  {'a', rgb(152, 104, 24)},   // accent
        {'W', rgb(248, 248, 248)}, {'w', rgb(184, 192, 208)},  // white, white shade
        {'E', rgb(32, 24, 48)},                                // eyes
        {'M', rgb(168, 176, 192)}, {'m', rgb(104, 112, 136)}, {'n', rgb(232, 240, 248)},  // metal
        {'R', rgb(216, 64, 56)},   {'r', rgb(144, 32, 40)},   // red detail
        {'G', rgb(72, 168, 72)},   {'g', rgb(40, 104, 48)},   // green detail
        {'Y', rgb(248, 216, 72)},  {'y', rgb(200, 152, 32)},  // yellow detail
    };
    return p;
}

std::map<std::string, PixelGrid> parse_pixel_grids(const std::string& text,
                                                   const std::string& source, std::string* error) {
    std::map<std::string, PixelGrid> out;
    std::istringstream in(text);
    std::string line;
    int line_no = 0;
    // Sets error to the source and the current line number, then returns whatever out holds so
    // far; every malformed case returns through it.
    auto fail = [&](const std::string& why) {
        if (error) *error = source + ":" + std::to_string(line_no) + ": " + why;
        return out;
    };
    while (std::getline(in, line)) {
        ++line_no;
        // Strips a trailing carriage return, here and for each row below, so CRLF files parse the
        // same and row widths are not off by one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string kw, name, size;
        words >> kw >> name >> size;
        if (kw != "sprite") return fail("expected 'sprite NAME WxH'");
        // The size must hold an x: "16x24" gives width 16 and height 24; stoi throws on a
        // non-numeric part, and that is caught below.
        const auto xpos = size.find('x');
        if (xpos == std::string::npos) return fail("bad size '" + size + "'");
        PixelGrid g;
        g.name = name;
        try {
            g.width = std::stoi(size.substr(0, xpos));
            g.height = std::stoi(size.substr(xpos + 1));
        } catch (...) {
            return fail("bad size '" + size + "'");
        }
        if (g.width <= 0 || g.height <= 0 || g.width > 512 || g.height > 512)
            return fail("bad size");
        // Takes exactly height lines after the header without skipping blank or '#' lines, so a
        // blank line inside a sprite fails the width check.
        while (static_cast<int>(g.rows.size()) < g.height) {
            if (!std::getline(in, line)) return fail("sprite " + name + " ends early");
            ++line_no;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (static_cast<int>(line.size()) != g.width)
                return fail("row of sprite " + name + " is " + std::to_string(line.size()) +
                            " wide, not " + std::to_string(g.width));
            g.rows.push_back(line);
        }
        // A repeated name is rejected only after its rows are read, so the reported line is the
        // sprite's last row.
        if (out.count(name)) return fail("sprite " + name + " defined twice");
        out.emplace(name, std::move(g));
    }
    return out;
}

void paint(Canvas& canvas, const PixelGrid& grid, const Palette& palette, int x, int y, bool flip) {
    const Palette& def = default_palette();
    for (int j = 0; j < grid.height; ++j) {
        for (int i = 0; i < grid.width; ++i) {
            // With flip, output column i reads source column width-1-i: for width 16, column 0 is
            // painted from column 15.
            const char r = grid.role(flip ? grid.width - 1 - i : i, j);
            // '.' and ' ' plot nothing, leaving whatever the canvas already holds there.
            if (r == '.' || r == ' ') continue;
            auto it = palette.find(r);
            // The given palette wins, then the default palette; a role in neither is painted
            // magenta.
            Colour c = 0;
            if (it != palette.end())
                c = it->second;
            else if (auto d = def.find(r); d != def.end())
                c = d->second;
            else
                c = rgb(255, 0, 255);
            canvas.plot(x + i, y + j, c);
        }
    }
}

Canvas render(const PixelGrid& grid, const Palette& palette, bool flip) {
    Canvas c(grid.width, grid.height);
    paint(c, grid, palette, 0, 0, flip);
    return c;
}

std::optional<Palette> parse_palette(const std::vector<std::string>& words, std::string* error) {
    Palette p;
    // An odd count would leave a role without a colour, so it is rejected before any pair is read.
    if (words.size() % 2 != 0) {
        if (error) *error = "palette needs role/colour pairs";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < words.size(); i += 2) {
        Colour c;
        if (words[i].size() != 1 || !parse_hex(words[i + 1], c)) {
            if (error) *error = "bad palette entry '" + words[i] + " " + words[i + 1] + "'";
            return std::nullopt;
        }
        // A role given twice keeps its last colour; each role must be one character, and its
        // colour text must pass parse_hex.
        p[words[i][0]] = c;
    }
    return p;
}

}  // namespace kit
