// The drawing kit of the field tiles: recipe parameters, shared strokes and the recipe tables.
//
// Every tile is drawn at half size (16 x 16 per cell) and doubled, so the field keeps the 2 x 2
// dots of the font. A recipe draws onto a canvas that already holds the tile's floor (the
// `floor=KEY` of its line in content/field/tiles.def). Pictures that span several cells (a gate,
// a double bed, a monument) are drawn whole on a canvas of W x H cells (`group=WxH`), and each
// cell takes its part (`part=N`, row by row), so the parts join without seams. Floors, walls and
// water repeat every 16 pixels, so neighbours of one kind join too.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "art/drawing.h"
#include "kit/canvas.h"

namespace art::tiles {

constexpr int T = 16;  // a cell at half size

struct Params {
    std::map<std::string, std::string> kv;
    Colour colour(const std::string& key, Colour def) const;
    std::string text(const std::string& key, const std::string& def = "") const;
    bool flag(const std::string& key) const { return text(key) == "1"; }
    int number(const std::string& key, int def) const;
};

using Recipe = std::function<void(Canvas&, kit::Rng&, const Params&)>;
using RecipeTable = std::map<std::string, Recipe>;

void add_ground_recipes(RecipeTable& t);  // floors, grounds, water, shores, lava
void add_wall_recipes(RecipeTable& t);    // walls, rock, doors, stairs, gates
void add_object_recipes(RecipeTable& t);  // plants, containers, furniture, machines, fittings
const RecipeTable& recipes();
// Draws the `deco=` of a line (a window, a poster, a lamp...) over the wall already drawn.
void apply_wall_deco(Canvas& c, kit::Rng& rng, const Params& p);

// ---- shared strokes ----

void speckle(Canvas& c, kit::Rng& rng, Colour col, int count);
// A dark ellipse on the floor under an object.
void shadow(Canvas& c, double cx, double cy, double rx, double ry, double factor = 0.7);
// An object drawn on its own canvas, outlined, and set onto the tile.
void place(Canvas& tile, Canvas obj, Colour outline = kInk);
// A filled box lit from the upper left with a dark bottom and right edge.
void block(Canvas& c, int x, int y, int w, int h, const kit::Ramp& r);
// The seams of panels w pixels wide and h high (0: no seams that way) over the cell: the last
// line of each panel dark, the first lit. `shift` moves the upright seams right.
void seams(Canvas& c, int w, int h, Colour dark, Colour lit, int shift = 0);
// Bricks of w x h with mortar, repeating every 16 pixels.
void bricks(Canvas& c, Colour base, int brick_w, int brick_h, Colour mortar);
// The water surface shared by every water tile, so water joins water.
void water_surface(Canvas& c, Colour base, bool deep);
// Grass with tufts.
void grass_ground(Canvas& c, kit::Rng& rng, Colour base);

}  // namespace art::tiles
