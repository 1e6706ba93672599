// The cell patches (fin_prces): for the current map, every row whose condition holds writes a
// cell value into map_cells. The rows run in table order on every map set-up and after every
// change of a flag, so the cells always show the persistent state of the map: opened boxes,
// broken walls, thrown switches and levers, open doors and gates, placed plates and pictures.
//
// Cell values name tiles as the map files do: cell value n shows tile n - 1 of the tile sheet.
// 75 is an opened box and 23 plain floor where a wall or door stood.
//
// The six picture pedestals of maps 108 to 113 show their picture while story_flags3[n] is set,
// the same seals that open the temple door (map 13), change the company front (map 19) and raise
// the valley's jump pad (map 9): hanging a picture in the tower breaks its seal everywhere.
#pragma once

#include <cstdint>
#include <span>

#include "field/conditions.h"

namespace field {

enum class PatchShape : std::uint8_t {
    object,        // event position `object`: cell (event_y, event_x)
    above_object,  // the cell one row above event position `object`
    rect,          // rows row0..row1, columns col0..col1 (inclusive)
};

struct CellPatch {
    std::uint8_t map;
    Condition when{};
    PatchShape shape = PatchShape::object;
    std::uint8_t object = 0;
    std::int16_t row0 = 0;  // rect only
    std::int16_t col0 = 0;
    std::int16_t row1 = 0;
    std::int16_t col1 = 0;
    std::int16_t value = 0;           // the cell value written
    std::int16_t plus_map_flag = -1;  // >= 0: write value + map_flags[plus_map_flag] (levers)
};

// The cell value of an opened box.
inline constexpr std::int16_t kOpenedBox = 75;
// The cell value of plain floor where a wall or door stood.
inline constexpr std::int16_t kPlainFloor = 23;

std::span<const CellPatch> cell_patches();

}  // namespace field
