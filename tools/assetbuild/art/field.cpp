// The field: the tile sheet "map\graphic\map_c1." and the attribute file "map\attr." from the
// tile catalogue (content/world/tiles.txt) and its drawing lines (content/field/tiles.def), and
// the walking figures.
//
// tiles.def has one line per cell value of the catalogue: `VALUE KEY RECIPE [key=value ...]`.
// KEY must be the catalogue's key for that value, so the drawing and the catalogue never drift
// apart; the walking attribute comes from the catalogue alone. `floor=KEY` draws that tile's
// picture first (a table stands on the floor of its room), `group=WxH part=N` cuts part N of a
// picture drawn over W x H cells, and `deco=...` sets a window, a poster or a lamp into a wall.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "art/art.h"
#include "art/figure.h"
#include "art/tile_kit.h"
#include "field/number_code.h"

namespace art {

namespace tiles {

Colour Params::colour(const std::string& key, Colour def) const {
    return colour_setting(kv, key, def);
}

std::string Params::text(const std::string& key, const std::string& def) const {
    return text_setting(kv, key, def);
}

int Params::number(const std::string& key, int def) const {
    auto it = kv.find(key);
    if (it == kv.end()) return def;
    try {
        return std::stoi(it->second);
    } catch (...) {
        return def;
    }
}

void speckle(Canvas& c, kit::Rng& rng, Colour col, int count) {
    for (int i = 0; i < count; ++i) c.plot(rng.below(c.width()), rng.below(c.height()), col);
}

void shadow(Canvas& c, double cx, double cy, double rx, double ry, double factor) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
            if (nx * nx + ny * ny <= 1.0 && c.covered(x, y))
                c.plot(x, y, kit::scale(c.at(x, y), factor));
        }
}

void place(Canvas& tile, Canvas obj, Colour outline) {
    obj.outline(outline);
    tile.paste(obj, 0, 0);
}

void block(Canvas& c, int x, int y, int w, int h, const kit::Ramp& r) {
    c.rect(x, y, w, h, r[2]);
    c.rect(x, y, w, 1, r[3]);
    c.rect(x, y, 1, h, r[3]);
    c.rect(x, y + h - 1, w, 1, r[0]);
    c.rect(x + w - 1, y, 1, h, r[1]);
}

void seams(Canvas& c, int w, int h, Colour dark, Colour lit, int shift) {
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int i = w > 0 ? (x + w - shift) % w : -1, j = h > 0 ? y % h : -1;
            if ((w > 0 && i == w - 1) || (h > 0 && j == h - 1))
                c.plot(x, y, dark);
            else if (i == 0 || j == 0)
                c.plot(x, y, lit);
        }
}

void bricks(Canvas& c, Colour base, int brick_w, int brick_h, Colour mortar) {
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int y = 0; y < T; ++y) {
        const int row = y / brick_h;
        const bool mortar_row = y % brick_h == brick_h - 1;
        for (int x = 0; x < T; ++x) {
            const int off = (row % 2) * (brick_w / 2);
            const bool mortar_col = (x + off) % brick_w == brick_w - 1;
            if (mortar_row || mortar_col)
                c.plot(x, y, mortar);
            else if (y % brick_h == 0 || (x + off) % brick_w == 0)
                c.plot(x, y, r[3]);
            else if (y % brick_h == brick_h - 2)
                c.plot(x, y, r[1]);
        }
    }
}

void water_surface(Canvas& c, Colour base, bool deep) {
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (kit::bayer(x, y, deep ? 6 : 3)) c.plot(x, y, r[1]);
    const int waves[][3] = {{2, 3, 4}, {9, 6, 5}, {3, 10, 5}, {10, 13, 4}};
    for (auto& w : waves) {
        for (int k = 0; k < w[2]; ++k) c.plot((w[0] + k) % T, w[1], r[3]);
        c.plot((w[0] + 1) % T, w[1] - 1, r[4]);
    }
}

void grass_ground(Canvas& c, kit::Rng& rng, Colour base) {
    const kit::Ramp r = kit::ramp(base);
    c.fill(base);
    for (int i = 0; i < 7; ++i) {  // tufts: a small "v" of dark with a light tip
        const int x = rng.below(T - 2) + 1, y = rng.below(T - 2) + 1;
        c.plot(x - 1, y, r[1]);
        c.plot(x + 1, y, r[1]);
        c.plot(x, y + 1, r[1]);
        if (rng.below(2)) c.plot(x, y - 1, r[3]);
    }
    speckle(c, rng, r[3], 5);
}

const RecipeTable& recipes() {
    static const RecipeTable table = [] {
        RecipeTable t;
        add_ground_recipes(t);
        add_wall_recipes(t);
        add_object_recipes(t);
        return t;
    }();
    return table;
}

}  // namespace tiles

namespace {

// The catalogue's lines: "tile VALUE KEY ATTR CLASS description".
struct CatalogueTile {
    std::string key;
    int attr = 1;
};

std::map<int, CatalogueTile> read_catalogue(const Sources& src) {
    std::map<int, CatalogueTile> out;
    for (const DefLine& d : parse_def(src.read("world/tiles.txt"))) {
        if (d.words.empty() || d.words[0] != "tile") continue;
        if (d.words.size() < 5)
            throw std::runtime_error("world/tiles.txt:" + std::to_string(d.line) +
                                     ": short tile line");
        const std::string bad = "world/tiles.txt:" + std::to_string(d.line) + ": bad number";
        out[number_word(d.words[1], bad)] = {d.words[2], number_word(d.words[3], bad)};
    }
    return out;
}

tiles::Params params_of(const std::map<std::string, std::string>& kv) {
    return tiles::Params{kv};
}

kit::Canvas draw_one(const TileDef& t, const std::map<std::string, const TileDef*>& by_key,
                     int depth);

// The floor under a tile, drawn over a canvas of any size cell by cell.
void draw_floor(kit::Canvas& c, const TileDef& t,
                const std::map<std::string, const TileDef*>& by_key, int depth) {
    auto it = t.params.find("floor");
    if (it == t.params.end()) return;
    auto f = by_key.find(it->second);
    if (f == by_key.end())
        throw std::runtime_error("tile " + t.name + ": no floor tile " + it->second);
    if (depth > 3) throw std::runtime_error("tile " + t.name + ": floors nest too deep");
    const kit::Canvas floor = draw_one(*f->second, by_key, depth + 1);
    for (int y = 0; y < c.height(); y += tiles::T)
        for (int x = 0; x < c.width(); x += tiles::T) c.paste(floor, x, y);
}

// A tile at half size (16 x 16).
kit::Canvas draw_one(const TileDef& t, const std::map<std::string, const TileDef*>& by_key,
                     int depth) {
    const tiles::Params p = params_of(t.params);
    int gw = 1, gh = 1;
    if (auto g = p.text("group"); !g.empty()) {
        const auto x = g.find('x');
        if (x == std::string::npos) throw std::runtime_error("tile " + t.name + ": group=WxH");
        gw = std::stoi(g.substr(0, x));
        gh = std::stoi(g.substr(x + 1));
    }
    kit::Canvas c(tiles::T * gw, tiles::T * gh);
    draw_floor(c, t, by_key, depth);
    // Random detail is seeded by the picture, so the parts of one group agree.
    std::uint64_t seed = static_cast<std::uint64_t>(t.index);
    if (p.kv.count("group")) {
        seed = 1469598103934665603ull;
        for (const unsigned char ch : t.recipe + p.text("group") + p.text("style"))
            seed = (seed ^ ch) * 1099511628211ull;
    }
    kit::Rng rng(0x7153EEDull * 31 + seed);
    tiles::recipes().at(t.recipe)(c, rng, p);
    if (p.kv.count("deco")) tiles::apply_wall_deco(c, rng, p);
    if (gw == 1 && gh == 1) return c;
    const int part = p.number("part", 0);
    return c.sub(tiles::T * (part % gw), tiles::T * (part / gw), tiles::T, tiles::T);
}

std::map<std::string, const TileDef*> index_by_key(const std::vector<TileDef>& tiles) {
    std::map<std::string, const TileDef*> by_key;
    for (const auto& t : tiles) by_key[t.name] = &t;
    return by_key;
}

}  // namespace

std::vector<TileDef> load_tiles(const Sources& src) {
    const auto catalogue = read_catalogue(src);
    std::vector<TileDef> tiles;
    std::set<int> seen;
    for (const DefLine& d : parse_def(src.read("field/tiles.def"))) {
        const std::string where = "field/tiles.def:" + std::to_string(d.line);
        if (d.words.size() < 3) throw std::runtime_error(where + ": expected value key recipe");
        TileDef t;
        const int value = number_word(d.words[0], where + ": bad cell value");
        auto cat = catalogue.find(value);
        if (value < 1 || cat == catalogue.end())
            throw std::runtime_error(where + ": cell value " + d.words[0] +
                                     " is not in the catalogue");
        if (cat->second.key != d.words[1])
            throw std::runtime_error(where + ": cell value " + d.words[0] + " is " +
                                     cat->second.key + " in the catalogue, not " + d.words[1]);
        if (!seen.insert(value).second)
            throw std::runtime_error(where + ": cell value drawn twice");
        t.index = value - 1;
        t.name = d.words[1];
        t.recipe = d.words[2];
        t.attribute = cat->second.attr;
        add_key_values(d, 3, where, t.params);
        if (!tiles::recipes().count(t.recipe))
            throw std::runtime_error(where + ": no recipe " + t.recipe);
        tiles.push_back(std::move(t));
    }
    for (const auto& [value, tile] : catalogue) {
        if (value >= 1 && !seen.count(value))
            throw std::runtime_error("field/tiles.def: no line draws cell value " +
                                     std::to_string(value) + " (" + tile.key + ")");
    }
    std::sort(tiles.begin(), tiles.end(),
              [](const TileDef& a, const TileDef& b) { return a.index < b.index; });
    return tiles;
}

kit::Canvas draw_tile(const TileDef& tile, const std::vector<TileDef>& all) {
    return draw_one(tile, index_by_key(all), 0).scaled(2);
}

void draw_field(const Sources& src, Output& out) {
    const auto tiles = load_tiles(src);
    const auto by_key = index_by_key(tiles);
    const int last = tiles.empty() ? 0 : tiles.back().index;
    const int rows = last / 16 + 1;
    kit::Canvas sheet(16 * 32, rows * 32);
    for (const auto& t : tiles)
        sheet.paste(draw_one(t, by_key, 0).scaled(2), 32 * (t.index % 16), 32 * (t.index / 16));
    out.add("map\\graphic\\map_c1.", sheet.image());

    // Attributes by cell value: 0 is the empty cell (a wall), value n is tile n - 1. The table is
    // padded with walls so that its count never ends in a space.
    std::vector<int> values(static_cast<std::size_t>(last + 2), 1);
    for (const auto& t : tiles) values[static_cast<std::size_t>(t.index + 1)] = t.attribute;
    while (field::数値TOデータ(static_cast<int>(values.size())).back() == ' ') values.push_back(1);
    std::string attr = field::数値TOデータ(static_cast<int>(values.size())) + "\n";
    for (int v : values) attr += field::数値TOデータ(v) + "\n";
    out.texts.push_back({"map\\attr.", attr});

    draw_walkers(src, out);
}

}  // namespace art
