// The field's tiles and walking figures, shared by the field sheets and the contact sheets.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/art.h"

namespace art {

struct TileDef {
    int index = 0;
    std::string name;
    std::string recipe;
    int attribute = 0;
    std::map<std::string, std::string> params;
};
std::vector<TileDef> load_tiles(const Sources& src);
// A tile at full size (32 x 32); `all` gives the floors tiles stand on.
kit::Canvas draw_tile(const TileDef& tile, const std::vector<TileDef>& all);

// How a walking figure looks (one line of content/field/people.def).
struct Look {
    int row = -1;  // row of the people sheet; -1 for the hero
    std::string name;
    std::string body = "adult", style = "short", hat = "none", outfit = "tunic", extra;
    kit::Colour skin = kit::rgb(240, 192, 144), hair = kit::rgb(112, 64, 32),
                hatc = kit::rgb(200, 60, 50);
    kit::Colour top = kit::rgb(56, 104, 200), bottom = kit::rgb(88, 72, 56),
                shoes = kit::rgb(96, 56, 32);
    kit::Colour trim = kit::rgb(232, 192, 64);
};
// The part of a look a `key=value` word sets: a word (body, style, hat, outfit, extra) or a
// colour (skin, hair, hatc, top, bottom, shoes, trim); null when the key names no such part.
std::string* look_word(Look& look, const std::string& key);
kit::Colour* look_colour(Look& look, const std::string& key);
std::vector<Look> load_people(const Sources& src);
// One frame at half size (16 x 16): facing 0 up, 1 right, 2 down, 3 left; frame 0 or 1.
kit::Canvas draw_walker(const Look& look, int facing, int frame);
void draw_walkers(const Sources& src, Output& out);

}  // namespace art
