/*
 * Holds the single table of map-id ranges in map order, each giving a piece and an optional
 * variant piece, and exposes it as a span for map_piece in music.cpp. map_piece takes the first
 * row whose first_map..last_map range holds the id, so the rows must not overlap.
 */
#include "sound/music_table.h"

#include <array>

namespace sound {
namespace {

// Rows that leave out the variant keep MusicVariant::none and a nullptr variant_file, so map_piece
// always returns `file` for them. For example, map 119 plays towerw while dive is 2, and map 10
// plays towerz while story_flags3[7] is 0.
constexpr std::array kMapMusic = std::to_array<MapMusic>({
    {1, 1, "midi\\map1."},
    {2, 2, "midi\\fotress1.", MusicVariant::under_water, "midi\\fotress1w."},
    {3, 3, "midi\\map1."},
    {4, 4, "midi\\cave."},
    {5, 6, "midi\\jungle."},
    {7, 7, "midi\\cave."},
    {8, 8, "midi\\cave."},
    {9, 9, "midi\\valley."},
    {10, 10, "midi\\tower.", MusicVariant::before_tower_gate, "midi\\towerz."},
    {11, 13, "midi\\desert."},
    {14, 18, "midi\\temple."},
    {19, 19, "midi\\factoryo."},
    {20, 27, "midi\\factory."},
    {28, 29, "midi\\factorys."},
    {30, 30, "midi\\cave."},
    {31, 33, "midi\\factory."},
    {34, 36, "midi\\sea2."},
    {37, 37, "midi\\sea1."},
    {38, 38, "midi\\factoryo."},
    {39, 40, "midi\\wood."},
    {41, 41, "midi\\city1."},
    {42, 42, "midi\\map1."},
    {43, 43, "midi\\ajit."},
    {44, 44, "midi\\castle."},
    {45, 45, "midi\\castle3."},
    {46, 46, "midi\\map1."},
    {47, 55, "midi\\desert."},
    {56, 65, "midi\\sea2."},
    {66, 66, "midi\\desert."},
    {67, 67, "midi\\granpa."},
    {68, 68, "midi\\gamep."},
    {69, 79, "midi\\fotress2."},
    {80, 80, "midi\\cityi2."},
    {81, 81, "midi\\cityw."},
    {82, 86, "midi\\cityi."},
    {87, 87, "midi\\fotress2."},
    {88, 88, "midi\\shu."},
    {89, 91, "midi\\castle2."},
    {92, 95, "midi\\fotress3."},
    {96, 96, "midi\\temple."},
    {97, 97, "midi\\mount1."},
    {98, 102, "midi\\mount2."},
    {103, 103, "midi\\mount3."},
    {104, 104, "midi\\mountc."},
    {105, 107, "midi\\towerz."},
    {108, 108, "midi\\towerj."},
    {109, 109, "midi\\towerd."},
    {110, 110, "midi\\towerf2."},
    {111, 111, "midi\\towero."},
    {112, 112, "midi\\towerd."},
    {113, 114, "midi\\towerz."},
    {115, 115, "midi\\towerc."},
    {116, 116, "midi\\towerj."},
    {117, 117, "midi\\towerv."},
    {118, 118, "midi\\towertr."},
    {119, 119, "midi\\tower.", MusicVariant::under_water, "midi\\towerw."},
    {120, 120, "midi\\towerp."},
    {121, 122, "midi\\factory."},
    {123, 123, "midi\\cityp."},
    {124, 124, "midi\\tower."},
});

}  // namespace

// The span views a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const MapMusic> map_music() {
    return kMapMusic;
}

}  // namespace sound
