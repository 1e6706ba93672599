/*
 * Builds the constant table of cell patches with small constexpr helpers, one per kind of row,
 * which narrow plain int arguments into CellPatch's byte and 16-bit fields. cell_patches() hands
 * the table out as a read-only span. Row order matters: the rows are applied in table order, so
 * where two rows of one map write the same cell, the later value stands.
 */
#include "field/patch_table.h"

#include <array>

namespace field {
namespace {

// Narrows to a byte; every map number and event position in the table fits, the largest being map
// 121.
constexpr std::uint8_t u8(int v) {
    return static_cast<std::uint8_t>(v);
}
// Narrows to 16 bits; every cell value and coordinate in the table fits, the largest value being
// 582.
constexpr std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}

// The third argument feeds box_opened and is not an object index: box(121, 3, 120) writes
// kOpenedBox at event position 3 of map 121 when box_opened(120) holds.
constexpr CellPatch box(int map, int object, int id) {
    return {.map = u8(map), .when = box_opened(id), .object = u8(object), .value = kOpenedBox};
}
// Writes value at event position object, with the default shape.
constexpr CellPatch at(int map, Condition when, int object, int value) {
    return {.map = u8(map), .when = when, .object = u8(object), .value = i16(value)};
}
// Like at, but one row higher; the table pairs it with at on the same object to cover both cells
// of a two-row picture, as on maps 10 and 13.
constexpr CellPatch above(int map, Condition when, int object, int value) {
    return {.map = u8(map),
            .when = when,
            .shape = PatchShape::above_object,
            .object = u8(object),
            .value = i16(value)};
}
// Both corners are inclusive, so equal corners give one cell. On map 19 the single cell at row 8,
// column 19 gets 334 after the rows 7..8, columns 13..19 block got 173 under the same flag, and
// table order leaves 334 there.
constexpr CellPatch rect(int map, Condition when, int row0, int col0, int row1, int col1,
                         int value) {
    return {.map = u8(map),
            .when = when,
            .shape = PatchShape::rect,
            .row0 = i16(row0),
            .col0 = i16(col0),
            .row1 = i16(row1),
            .col1 = i16(col1),
            .value = i16(value)};
}
// Sets no condition of its own and writes 209 plus map_flags[flag]: lever(96, 1, 34) gives 209
// while map_flags[34] is 0 and 210 once it is 1.
constexpr CellPatch lever(int map, int object, int flag) {
    return {.map = u8(map), .object = u8(object), .value = 209, .plus_map_flag = i16(flag)};
}
// map_flags[index] tested against 1 with flag_is.
constexpr Condition mf(int index) {
    return flag_is(FlagTable::map, index, 1);
}
// The flag_is_not counterpart, used for the off state of the map 21 switches.
constexpr Condition mf_not(int index) {
    return flag_is_not(FlagTable::map, index, 1);
}
constexpr Condition s3(int index) {
    return flag_is(FlagTable::story3, index, 1);
}

constexpr std::array kPatches = std::to_array<CellPatch>({
    // Opened boxes.
    box(2, 8, 1),
    box(2, 9, 2),
    box(6, 2, 22),
    box(7, 1, 23),
    box(8, 1, 24),
    box(14, 4, 3),
    box(16, 2, 4),
    box(21, 4, 5),
    box(21, 5, 6),
    box(26, 2, 7),
    box(28, 3, 8),
    box(32, 1, 9),
    box(34, 7, 10),
    box(35, 6, 11),
    box(38, 2, 12),
    box(43, 2, 13),
    box(45, 1, 14),
    box(65, 1, 25),
    box(92, 8, 15),
    box(93, 5, 16),
    box(100, 1, 17),
    box(102, 1, 18),
    box(104, 2, 19),
    box(116, 2, 20),
    box(119, 3, 21),
    box(121, 3, 120),

    // Map 2: the five iron walls cut by the arm saw.
    at(2, mf(0), 3, 23),
    at(2, mf(1), 4, 23),
    at(2, mf(2), 5, 23),
    at(2, mf(3), 6, 23),
    at(2, mf(4), 7, 23),
    at(5, mf(29), 1, 100),
    at(9, s3(6), 4, 432),
    at(10, s3(7), 1, 120),
    at(10, s3(7), 2, 121),
    above(10, s3(7), 1, 118),
    above(10, s3(7), 2, 119),
    at(13, s3(1), 1, 161),
    at(13, s3(1), 2, 162),
    above(13, s3(1), 1, 159),
    above(13, s3(1), 2, 160),
    at(14, mf(5), 5, 23),
    at(15, mf(6), 2, 393),
    at(15, mf(6), 1, 23),
    at(16, mf(7), 1, 23),
    at(19, s3(2), 6, 1),
    at(19, s3(2), 7, 1),
    rect(19, mf(8), 7, 13, 8, 19, 173),
    rect(19, mf(8), 8, 19, 8, 19, 334),
    at(19, s3(3), 5, 23),
    // Map 21: both states of the two switches and of the channels they control.
    at(21, mf(9), 3, 210),
    at(21, mf_not(9), 3, 209),
    at(21, mf(9), 6, 208),
    at(21, mf_not(9), 6, 207),
    at(21, mf(10), 2, 210),
    at(21, mf_not(10), 2, 209),
    at(21, mf(10), 7, 207),
    at(21, mf_not(10), 7, 206),
    at(26, mf(11), 1, 23),
    rect(28, mf(8), 10, 14, 31, 14, 324),
    rect(28, mf(8), 10, 15, 31, 15, 25),
    rect(28, mf(8), 10, 16, 31, 16, 325),
    at(37, mf(13), 7, 132),
    at(38, mf(14), 1, 317),
    at(38, mf(15), 3, 1),
    rect(38, mf(8), 7, 13, 9, 22, 173),
    rect(38, mf(8), 9, 17, 9, 17, 310),
    rect(38, mf(8), 9, 18, 9, 18, 311),
    rect(44, mf(32), 20, 32, 20, 35, 313),
    rect(44, mf(32), 21, 32, 21, 35, 316),
    rect(44, mf(32), 20, 35, 20, 35, 314),
    // The arcade's lift doors, opened by the door switch.
    at(69, mf(16), 1, 576),
    at(69, mf(16), 2, 580),
    at(70, mf(16), 0, 578),
    at(70, mf(16), 1, 582),
    at(71, mf(16), 0, 576),
    at(71, mf(16), 1, 580),
    at(75, mf(16), 0, 576),
    at(75, mf(16), 1, 580),
    at(79, mf(16), 0, 576),
    at(79, mf(16), 1, 580),
    at(87, mf(16), 0, 576),
    at(87, mf(16), 1, 580),
    at(89, mf(30), 3, 122),
    at(95, mf(33), 1, 429),
    lever(96, 1, 34),
    lever(96, 2, 35),
    at(98, mf(17), 1, 481),
    at(98, mf(18), 2, 479),
    at(98, mf(19), 3, 480),
    at(99, mf(20), 1, 478),
    at(101, mf(21), 1, 478),
    at(103, mf(22), 1, 502),
    at(103, mf(23), 2, 498),
    at(103, mf(24), 3, 500),
    at(104, mf(25), 1, 503),
    // The picture pedestals of the tower: hanging picture n breaks seal n (story_flags3[n]).
    at(108, s3(1), 1, 547),
    at(108, s3(1), 2, 548),
    at(109, s3(2), 1, 549),
    at(109, s3(2), 2, 550),
    at(110, s3(3), 1, 539),
    at(110, s3(3), 2, 540),
    at(111, s3(4), 1, 541),
    at(111, s3(4), 2, 542),
    at(112, s3(5), 1, 555),
    at(112, s3(5), 2, 556),
    at(113, s3(6), 1, 557),
    at(113, s3(6), 2, 558),
    at(119, mf(26), 2, 23),
    lever(120, 2, 27),
    lever(120, 3, 28),
    at(120, flag_is_not(FlagTable::map, 31, 0), 4, 23),
    at(120, flag_is(FlagTable::map, 31, 0), 4, 568),
});

}  // namespace

// A view of the table, which has static storage, so the span stays valid for the whole run and
// nothing is copied.
std::span<const CellPatch> cell_patches() {
    return kPatches;
}

}  // namespace field
