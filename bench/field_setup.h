// A field for the benchmarks: patterned tile and figure sheets, a 120 x 120 map with the hero in
// its middle and 31 people around him, so every frame of a step differs from the one before.
#pragma once

#include <cstdint>
#include <filesystem>

#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"

namespace bench_support {

inline platform::Image pattern(int w, int h, std::uint32_t seed) {
    platform::Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.pixels[static_cast<std::size_t>(y) * w + x] =
                (seed * 2654435761u + static_cast<std::uint32_t>(x) * 40503u +
                 static_cast<std::uint32_t>(y)) &
                0xFFFFFF;
        }
    }
    return img;
}

// Sets up the field of a game object at speed class 1, drawn and ready to walk.
inline void set_up_field(Game& g) {
    frame::fill_speed_tables(g.frame);
    g.frame.speed_setting = 1;
    gfx::Surfaces& s = g.gfx.s;
    s.mappt.load_picture(pattern(512, 1280, 1));
    s.Chr_p.load_picture(pattern(256, 64, 2));
    s.Chr_m.load_picture(pattern(256, 64, 3));
    s.Chr_p2.load_picture(pattern(128, 768, 4));
    s.Chr_p2m.load_picture(pattern(128, 768, 5));
    field::FieldState& f = g.field;
    f.view_cols = 25;
    f.view_rows = 19;
    f.hero_screen_col = 12;
    f.hero_screen_row = 9;
    f.dir_vectors = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    f.walk_granularity = g.frame.map_speed_table[1][1];
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 120; ++x) f.set_cell(x, y, 1 + (x * 7 + y * 13) % 640);
    }
    f.hero_x = 60;
    f.hero_y = 60;
    f.has_npcs = 1;
    f.npc_count = 31;
    for (int k = 0; k < 31; ++k) {
        const auto i = static_cast<std::size_t>(k);
        f.npc_visible[i] = 1;
        f.npc_row[i] = k % 24;
        f.npc_dir[i] = k % 4;
        f.npc_x[i] = 48 + (k * 5) % 25;
        f.npc_y[i] = 51 + (k * 3) % 19;
    }
    field::mapdisp2(g);
}

}  // namespace bench_support
