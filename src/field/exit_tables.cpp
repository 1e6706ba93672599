/*
 * Two constant tables link the exits found on the field to where they lead. Each detection row
 * gives two numbers, the first counting up from 1 to 124 and the second numbering rows from 0
 * within that group, then an exit number, and it may add conditions. Each destination row is keyed
 * by that exit number and names a scene, a map with an entry, or both, with extra settings for
 * music, facing, floor, warps and doors. Several detection rows can share one exit, and the two
 * spans at the end give read-only views of both tables.
 */
#include "field/exit_tables.h"

#include <array>

namespace field {
namespace {

// Rows are grouped by their first value, but the second value is not always in order within a
// group (the group for 10 ends with its row 0) and may skip (37 goes from 6 to 10). Exit numbers
// within a group need not rise either: the 35 group gives 84 on its row 4. The fourth and fifth
// positions are Conditions from conditions.h, and rows that give only three values leave them at
// the struct's defaults. Only the row for 9 and 4 has a sixth value. Trace: row {2, 0, 4} names
// exit 4, whose destination below is map 1, entry 1, with the map's own music.
constexpr std::array kDetections = std::to_array<ExitDetection>({
    {1, 0, 1},
    {1, 2, 2},
    {1, 3, 2},
    {1, 4, 3},
    {1, 5, 3},

    {2, 0, 4},
    {2, 1, 4},
    {2, 2, 5},

    {3, 0, 6},
    {3, 1, 7},
    {3, 2, 7},

    {4, 0, 8},
    {4, 1, 9},
    {4, 2, 10},

    {5, 0, 11},
    {5, 1, 12},
    {5, 2, 13},
    {5, 3, 14},

    {6, 0, 15},
    {6, 1, 15},

    {7, 0, 16},

    {8, 0, 258},

    {9, 0, 17},
    {9, 1, 18},
    {9, 2, 19},
    {9, 3, 20},
    {9, 4, 21, test_of(Test::gravity_jump_on), flag_is_not(FlagTable::story3, 6, 0), 94},

    {10, 1, 23},
    {10, 2, 23},
    {10, 3, 24, facing_is(1), kAlways},
    {10, 4, 25, facing_is(3), kAlways},
    {10, 0, 26},

    {11, 0, 27},
    {11, 1, 28},

    {12, 0, 29},
    {12, 1, 30},
    {12, 2, 31},
    {12, 3, 32},
    {12, 4, 33},
    {12, 5, 34},
    {12, 6, 35},
    {12, 7, 36},

    {13, 0, 37},
    {13, 1, 38},
    {13, 2, 38},
    {13, 3, 22},
    {13, 4, 266},

    {14, 0, 39},
    {14, 1, 39},
    {14, 2, 40},
    {14, 3, 41},

    {15, 0, 42},
    {15, 1, 43},

    {16, 0, 44},

    {17, 0, 45},
    {17, 1, 46},

    {18, 0, 47, flag_is(FlagTable::story2, 0, 0), kAlways},
    {18, 1, 48},

    {19, 0, 49},
    {19, 1, 50},
    {19, 2, 51},
    {19, 3, 51},

    {20, 0, 52},
    {20, 1, 52},
    {20, 2, 53},
    {20, 3, 54},
    {20, 4, 55},
    {20, 5, 56},
    {20, 6, 57},

    {21, 0, 58},
    {21, 1, 58},

    {22, 0, 59},
    {22, 1, 59},

    {23, 0, 60},
    {23, 1, 61, facing_is(1), kAlways},
    {23, 2, 61, facing_is(1), kAlways},

    {24, 0, 62},

    {25, 0, 63},

    {26, 0, 64},

    {27, 0, 65},

    {28, 0, 66},
    {28, 1, 67},
    {28, 2, 68},

    {29, 0, 69},
    {29, 1, 70},

    {30, 0, 71},
    {30, 1, 72},

    {31, 0, 73},
    {31, 1, 74},
    {31, 2, 75},

    {32, 0, 76},

    {33, 0, 77},

    {34, 0, 78},
    {34, 1, 78},
    {34, 2, 79},
    {34, 3, 80},
    {34, 4, 81},
    {34, 5, 82},
    {34, 6, 83},

    {35, 0, 85},
    {35, 1, 86},
    {35, 2, 87},
    {35, 3, 88},
    {35, 4, 84},
    {35, 5, 89},

    {36, 0, 90},
    {36, 1, 91},
    {36, 2, 92},

    {37, 0, 93},
    {37, 1, 94},
    {37, 2, 95},
    {37, 3, 95},
    {37, 4, 96},
    {37, 5, 96},
    {37, 6, 97},
    {37, 10, 268},

    {38, 0, 98},
    {38, 1, 99},

    {39, 0, 100},
    {39, 1, 100},
    {39, 2, 101},
    {39, 3, 101},
    {39, 4, 102},
    {39, 5, 102},

    {40, 0, 103},
    {40, 1, 103},

    {41, 0, 104},
    {41, 1, 104},
    {41, 2, 105},
    {41, 3, 105},
    {41, 4, 106},
    {41, 5, 107},
    {41, 6, 108},
    {41, 7, 109},
    {41, 8, 110},
    {41, 9, 111},
    {41, 10, 112},
    {41, 11, 112},

    {42, 0, 113},
    {42, 1, 113},
    {42, 2, 114},
    {42, 3, 115},

    {43, 0, 116},
    {43, 1, 117},

    {44, 0, 118},
    {44, 1, 119},
    {44, 2, 120},
    {44, 3, 120},

    {45, 0, 121},

    {46, 0, 122},
    {46, 1, 123},

    {47, 0, 124},

    {48, 0, 125},

    {49, 0, 126},
    {49, 1, 127},

    {50, 0, 128},
    {50, 1, 129},
    {50, 2, 130},
    {50, 3, 131},

    {51, 0, 132},

    {52, 0, 133},

    {53, 0, 134},

    {54, 0, 135},

    {55, 0, 136},

    {56, 0, 137},

    {57, 0, 138},

    {58, 0, 139},

    {59, 0, 140},

    {60, 0, 141},

    {61, 0, 142},

    {62, 0, 143},

    {63, 0, 144},

    {64, 0, 145},

    {65, 0, 146},

    {66, 0, 147},

    {67, 0, 148},

    {68, 0, 149},
    {68, 1, 149},

    {69, 0, 150},
    {69, 1, 151},
    {69, 2, 151},
    {69, 3, 152, test_of(Test::invisible_off), kAlways},

    {70, 0, kFloorExit},
    {70, 1, kFloorExit},

    {71, 0, 157},
    {71, 1, 157},
    {71, 2, 158},
    {71, 3, 159},
    {71, 4, 160},

    {72, 0, 161},

    {73, 0, 162},

    {74, 0, 163},

    {75, 0, 164},
    {75, 1, 164},
    {75, 2, 165},
    {75, 3, 166},
    {75, 4, 167},

    {76, 0, 168},

    {77, 0, 169},

    {78, 0, 170},

    {79, 0, 171},
    {79, 1, 171},
    {79, 2, 172},

    {80, 0, 173},

    {81, 0, 174},

    {82, 0, 175},
    {82, 1, 176},

    {83, 0, 177},
    {83, 1, 178},
    {83, 2, 179},
    {83, 3, 180},

    {84, 0, 181},

    {85, 0, 182},

    {86, 0, 183},

    {87, 0, 184},
    {87, 1, 184},

    {88, 0, 185},

    {89, 0, 186},
    {89, 1, 186},
    {89, 2, 187},
    {89, 3, 270, flag_is_not(FlagTable::map, 30, 0), kAlways},

    {90, 0, 188},
    {90, 1, 189},

    {91, 0, 190},

    {92, 0, 191},
    {92, 1, 191},
    {92, 2, 192},
    {92, 3, 193},
    {92, 4, 194},
    {92, 5, 195},
    {92, 6, 196},
    {92, 7, 197},

    {93, 0, 198},
    {93, 1, 199},
    {93, 2, 200},
    {93, 3, 201},
    {93, 4, 202},

    {94, 0, 203},
    {94, 1, 204},
    {94, 2, 205},

    {95, 0, 206},

    {96, 0, 207},

    {97, 0, 208, test_of(Test::gravity_jump_on), kAlways},
    {97, 1, 210},
    {97, 2, 209},
    {97, 3, 209},

    {98, 0, 211},
    {98, 1, 212},
    {98, 2, 213},
    {98, 3, 214},

    {99, 0, 215},
    {99, 1, 216},

    {100, 0, 217},

    {101, 0, 218},
    {101, 1, 219},

    {102, 0, 220},

    {103, 0, 221},
    {103, 1, 222},

    {104, 0, 223},

    {105, 0, 224},
    {105, 1, 225},
    {105, 2, 226},
    {105, 3, 227},

    {106, 0, 228},
    {106, 1, 229},
    {106, 2, 230},
    {106, 3, 231},
    {106, 4, 232},

    {107, 0, 233},
    {107, 1, 234},
    {107, 2, 235},
    {107, 3, 236},

    {108, 0, 237},

    {109, 0, 238},

    {110, 0, 239},

    {111, 0, 240},

    {112, 0, 241},

    {113, 0, 242},

    {114, 0, 243},

    {115, 0, 244},
    {115, 1, 244},
    {115, 2, 245},

    {116, 0, 246},
    {116, 1, 247},

    {117, 0, 248},
    {117, 1, 249},

    {118, 0, 250},
    {118, 1, 251},

    {119, 0, 252},
    {119, 1, 253},

    {120, 0, 254},
    {120, 1, 255},

    {121, 0, 265},
    {121, 1, 265},
    {121, 2, 265},

    {122, 0, 260},
    {122, 1, 261},
    {122, 2, 262},
    {122, 3, 263},
    {122, 4, 264},

    {123, 0, 271},

    {124, 0, 256},
    {124, 1, 257},
});

// C++ requires designated initializers in member order, so a new row must keep the order used
// here. Exit comes first, return_door comes before scene, and scene comes before scene_when.
// Warp_at_least, facing, end_wall_walk, reset_door_switch and floor come before map, followed by
// map, entry and music. Rows rise by exit number. Exit 3 alone pairs a scene and its scene_when
// with a map. The four return_door rows (exits 5, 20, 266, 268) all name scene 6. The five floor
// rows (151, 157, 164, 171, 184) all lead to map 70, entry 0, with floors 1, 2, 3, 4 and 0.
constexpr std::array kDestinations = std::to_array<ExitDestination>({
    {.exit = 1, .scene = 4},
    {.exit = 2, .map = 2, .entry = 0, .music = DestMusic::own},
    {.exit = 3,
     .scene = 5,
     .scene_when = flag_is(FlagTable::story3, 0, 0),
     .map = 3,
     .entry = 1,
     .music = DestMusic::keep},
    {.exit = 4, .map = 1, .entry = 1, .music = DestMusic::own},
    {.exit = 5, .return_door = 0, .scene = 6},
    {.exit = 6, .map = 4, .entry = 0, .music = DestMusic::own},
    {.exit = 7, .map = 1, .entry = 2, .music = DestMusic::keep},
    {.exit = 8, .map = 3, .entry = 0, .music = DestMusic::own},
    {.exit = 9, .map = 5, .entry = 0, .music = DestMusic::own},
    {.exit = 10, .warp_at_least = 2, .map = 9, .entry = 0, .music = DestMusic::own},
    {.exit = 11, .map = 4, .entry = 1, .music = DestMusic::own},
    {.exit = 12, .map = 7, .entry = 0, .music = DestMusic::own},
    {.exit = 13, .map = 8, .entry = 0, .music = DestMusic::own},
    {.exit = 14, .map = 6, .entry = 0, .music = DestMusic::keep},
    {.exit = 15, .map = 5, .entry = 3, .music = DestMusic::keep},
    {.exit = 16, .map = 5, .entry = 1, .music = DestMusic::own},
    {.exit = 17, .map = 4, .entry = 2, .music = DestMusic::own},
    {.exit = 18, .facing = 3, .map = 10, .entry = 0, .music = DestMusic::own},
    {.exit = 19, .end_wall_walk = true, .map = 11, .entry = 0, .music = DestMusic::own},
    {.exit = 20, .return_door = 1, .scene = 6},
    {.exit = 21, .map = 97, .entry = 0, .music = DestMusic::own},
    {.exit = 22, .map = 12, .entry = 0, .music = DestMusic::keep},
    {.exit = 23, .map = 115, .entry = 0, .music = DestMusic::own},
    {.exit = 24, .map = 105, .entry = 0, .music = DestMusic::own_if_tower_open},
    {.exit = 25, .map = 107, .entry = 3, .music = DestMusic::own_if_tower_open},
    {.exit = 26, .facing = 2, .map = 9, .entry = 1, .music = DestMusic::own},
    {.exit = 27, .end_wall_walk = true, .map = 9, .entry = 2, .music = DestMusic::own},
    {.exit = 28, .warp_at_least = 3, .map = 13, .entry = 0, .music = DestMusic::keep},
    {.exit = 29, .map = 13, .entry = 2, .music = DestMusic::keep},
    {.exit = 30, .map = 55, .entry = 0, .music = DestMusic::keep},
    {.exit = 31, .map = 66, .entry = 0, .music = DestMusic::keep},
    {.exit = 32, .map = 47, .entry = 0, .music = DestMusic::keep},
    {.exit = 33, .map = 48, .entry = 0, .music = DestMusic::keep},
    {.exit = 34, .map = 54, .entry = 0, .music = DestMusic::keep},
    {.exit = 35, .map = 49, .entry = 0, .music = DestMusic::keep},
    {.exit = 36, .warp_at_least = 4, .map = 19, .entry = 0, .music = DestMusic::own},
    {.exit = 37, .map = 11, .entry = 1, .music = DestMusic::keep},
    {.exit = 38, .map = 14, .entry = 0, .music = DestMusic::own},
    {.exit = 39, .map = 13, .entry = 1, .music = DestMusic::own},
    {.exit = 40, .map = 15, .entry = 0, .music = DestMusic::keep},
    {.exit = 41, .map = 17, .entry = 0, .music = DestMusic::keep},
    {.exit = 42, .map = 14, .entry = 1, .music = DestMusic::keep},
    {.exit = 43, .map = 16, .entry = 0, .music = DestMusic::keep},
    {.exit = 44, .map = 15, .entry = 1, .music = DestMusic::keep},
    {.exit = 45, .map = 14, .entry = 2, .music = DestMusic::keep},
    {.exit = 46, .map = 18, .entry = 1, .music = DestMusic::keep},
    {.exit = 47, .scene = 99},
    {.exit = 48, .map = 17, .entry = 1, .music = DestMusic::keep},
    {.exit = 49, .map = 12, .entry = 7, .music = DestMusic::own},
    {.exit = 50, .map = 30, .entry = 1, .music = DestMusic::own},
    {.exit = 51, .map = 20, .entry = 0, .music = DestMusic::own},
    {.exit = 52, .map = 19, .entry = 2, .music = DestMusic::own},
    {.exit = 53, .map = 122, .entry = 0, .music = DestMusic::keep},
    {.exit = 54, .map = 24, .entry = 0, .music = DestMusic::keep},
    {.exit = 55, .map = 27, .entry = 0, .music = DestMusic::keep},
    {.exit = 56, .map = 25, .entry = 0, .music = DestMusic::keep},
    {.exit = 57, .map = 26, .entry = 0, .music = DestMusic::keep},
    {.exit = 58, .map = 122, .entry = 1, .music = DestMusic::keep},
    {.exit = 59, .map = 122, .entry = 2, .music = DestMusic::keep},
    {.exit = 60, .map = 122, .entry = 3, .music = DestMusic::keep},
    {.exit = 61, .map = 121, .entry = 0, .music = DestMusic::keep},
    {.exit = 62, .map = 20, .entry = 2, .music = DestMusic::keep},
    {.exit = 63, .map = 20, .entry = 4, .music = DestMusic::keep},
    {.exit = 64, .map = 20, .entry = 5, .music = DestMusic::keep},
    {.exit = 65, .map = 20, .entry = 3, .music = DestMusic::keep},
    {.exit = 66, .map = 38, .entry = 1, .music = DestMusic::own},
    {.exit = 67, .map = 29, .entry = 0, .music = DestMusic::keep},
    {.exit = 68, .map = 29, .entry = 1, .music = DestMusic::keep},
    {.exit = 69, .map = 28, .entry = 1, .music = DestMusic::keep},
    {.exit = 70, .map = 28, .entry = 2, .music = DestMusic::keep},
    {.exit = 71, .warp_at_least = 5, .map = 37, .entry = 0, .music = DestMusic::own},
    {.exit = 72, .map = 19, .entry = 1, .music = DestMusic::own},
    {.exit = 73, .map = 122, .entry = 4, .music = DestMusic::keep},
    {.exit = 74, .scene = 101},
    {.exit = 75, .map = 32, .entry = 0, .music = DestMusic::keep},
    {.exit = 76, .map = 31, .entry = 2, .music = DestMusic::keep},
    {.exit = 77, .map = 31, .entry = 1, .music = DestMusic::keep},
    {.exit = 78, .map = 37, .entry = 2, .music = DestMusic::own},
    {.exit = 79, .map = 56, .entry = 0, .music = DestMusic::keep},
    {.exit = 80, .map = 58, .entry = 0, .music = DestMusic::keep},
    {.exit = 81, .map = 57, .entry = 0, .music = DestMusic::keep},
    {.exit = 82, .map = 59, .entry = 0, .music = DestMusic::keep},
    {.exit = 83, .map = 35, .entry = 5, .music = DestMusic::keep},
    {.exit = 84, .map = 34, .entry = 5, .music = DestMusic::keep},
    {.exit = 85, .map = 61, .entry = 0, .music = DestMusic::keep},
    {.exit = 86, .map = 63, .entry = 0, .music = DestMusic::keep},
    {.exit = 87, .map = 62, .entry = 0, .music = DestMusic::keep},
    {.exit = 88, .map = 60, .entry = 0, .music = DestMusic::keep},
    {.exit = 89, .facing = 0, .map = 36, .entry = 0, .music = DestMusic::keep},
    {.exit = 90, .facing = 0, .map = 35, .entry = 0, .music = DestMusic::keep},
    {.exit = 91, .scene = 65},
    {.exit = 92, .map = 65, .entry = 0, .music = DestMusic::keep},
    {.exit = 93, .map = 30, .entry = 0, .music = DestMusic::own},
    {.exit = 94, .map = 67, .entry = 0, .music = DestMusic::own},
    {.exit = 95, .map = 34, .entry = 0, .music = DestMusic::own},
    {.exit = 96, .facing = 0, .map = 39, .entry = 0, .music = DestMusic::own},
    {.exit = 97, .map = 38, .entry = 0, .music = DestMusic::own},
    {.exit = 98, .map = 37, .entry = 4, .music = DestMusic::own},
    {.exit = 99, .map = 28, .entry = 0, .music = DestMusic::own},
    {.exit = 100, .map = 37, .entry = 3, .music = DestMusic::own},
    {.exit = 101, .scene = 67},
    {.exit = 102, .scene = 68},
    {.exit = 103, .map = 39, .entry = 1, .music = DestMusic::keep},
    {.exit = 104, .map = 39, .entry = 2, .music = DestMusic::own},
    {.exit = 105, .map = 68, .entry = 0, .music = DestMusic::own},
    {.exit = 106, .reset_door_switch = true, .map = 69, .entry = 0, .music = DestMusic::own},
    {.exit = 107, .map = 88, .entry = 0, .music = DestMusic::own},
    {.exit = 108, .map = 80, .entry = 0, .music = DestMusic::own},
    {.exit = 109, .map = 81, .entry = 0, .music = DestMusic::own},
    {.exit = 110, .map = 123, .entry = 0, .music = DestMusic::own},
    {.exit = 111, .map = 82, .entry = 0, .music = DestMusic::own},
    {.exit = 112, .warp_at_least = 7, .map = 42, .entry = 0, .music = DestMusic::own},
    {.exit = 113, .map = 41, .entry = 8, .music = DestMusic::own},
    {.exit = 114, .map = 43, .entry = 0, .music = DestMusic::own},
    {.exit = 115, .map = 44, .entry = 0, .music = DestMusic::own},
    {.exit = 116, .map = 42, .entry = 1, .music = DestMusic::own},
    {.exit = 117, .map = 92, .entry = 0, .music = DestMusic::own},
    {.exit = 118, .map = 42, .entry = 2, .music = DestMusic::own},
    {.exit = 119, .map = 46, .entry = 1, .music = DestMusic::own},
    {.exit = 120, .map = 89, .entry = 0, .music = DestMusic::own},
    {.exit = 121, .map = 89, .entry = 2, .music = DestMusic::own},
    {.exit = 122, .map = 96, .entry = 0, .music = DestMusic::own},
    {.exit = 123, .map = 44, .entry = 0, .music = DestMusic::own},
    {.exit = 124, .map = 12, .entry = 3, .music = DestMusic::keep},
    {.exit = 125, .map = 12, .entry = 4, .music = DestMusic::keep},
    {.exit = 126, .map = 12, .entry = 6, .music = DestMusic::keep},
    {.exit = 127, .map = 50, .entry = 0, .music = DestMusic::keep},
    {.exit = 128, .map = 49, .entry = 1, .music = DestMusic::keep},
    {.exit = 129, .map = 53, .entry = 0, .music = DestMusic::keep},
    {.exit = 130, .map = 52, .entry = 0, .music = DestMusic::keep},
    {.exit = 131, .map = 51, .entry = 0, .music = DestMusic::keep},
    {.exit = 132, .map = 50, .entry = 3, .music = DestMusic::keep},
    {.exit = 133, .map = 50, .entry = 2, .music = DestMusic::keep},
    {.exit = 134, .map = 50, .entry = 1, .music = DestMusic::keep},
    {.exit = 135, .map = 12, .entry = 5, .music = DestMusic::keep},
    {.exit = 136, .map = 12, .entry = 1, .music = DestMusic::keep},
    {.exit = 137, .map = 34, .entry = 1, .music = DestMusic::keep},
    {.exit = 138, .map = 34, .entry = 3, .music = DestMusic::keep},
    {.exit = 139, .map = 34, .entry = 2, .music = DestMusic::keep},
    {.exit = 140, .map = 34, .entry = 4, .music = DestMusic::keep},
    {.exit = 141, .map = 35, .entry = 4, .music = DestMusic::keep},
    {.exit = 142, .map = 35, .entry = 1, .music = DestMusic::keep},
    {.exit = 143, .map = 35, .entry = 3, .music = DestMusic::keep},
    {.exit = 144, .map = 35, .entry = 2, .music = DestMusic::keep},
    {.exit = 145, .map = 36, .entry = 1, .music = DestMusic::keep},
    {.exit = 146, .map = 36, .entry = 2, .music = DestMusic::keep},
    {.exit = 147, .map = 12, .entry = 2, .music = DestMusic::keep},
    {.exit = 148, .map = 37, .entry = 1, .music = DestMusic::own},
    {.exit = 149, .map = 41, .entry = 1, .music = DestMusic::own},
    {.exit = 150, .map = 41, .entry = 2, .music = DestMusic::own},
    {.exit = 151, .floor = 1, .map = 70, .entry = 0, .music = DestMusic::keep},
    {.exit = 152, .scene = 73},
    {.exit = 153, .map = 69, .entry = 1, .music = DestMusic::keep},
    {.exit = 154, .reset_door_switch = true, .map = 71, .entry = 0, .music = DestMusic::keep},
    {.exit = 155, .reset_door_switch = true, .map = 75, .entry = 0, .music = DestMusic::keep},
    {.exit = 156, .reset_door_switch = true, .map = 79, .entry = 0, .music = DestMusic::keep},
    {.exit = 157, .floor = 2, .map = 70, .entry = 0, .music = DestMusic::keep},
    {.exit = 158, .map = 72, .entry = 0, .music = DestMusic::keep},
    {.exit = 159, .map = 73, .entry = 0, .music = DestMusic::keep},
    {.exit = 160, .map = 74, .entry = 0, .music = DestMusic::keep},
    {.exit = 161, .map = 71, .entry = 1, .music = DestMusic::keep},
    {.exit = 162, .map = 71, .entry = 2, .music = DestMusic::keep},
    {.exit = 163, .map = 71, .entry = 3, .music = DestMusic::keep},
    {.exit = 164, .floor = 3, .map = 70, .entry = 0, .music = DestMusic::keep},
    {.exit = 165, .map = 76, .entry = 0, .music = DestMusic::keep},
    {.exit = 166, .map = 77, .entry = 0, .music = DestMusic::keep},
    {.exit = 167, .map = 78, .entry = 0, .music = DestMusic::keep},
    {.exit = 168, .map = 75, .entry = 1, .music = DestMusic::keep},
    {.exit = 169, .map = 75, .entry = 2, .music = DestMusic::keep},
    {.exit = 170, .map = 75, .entry = 3, .music = DestMusic::keep},
    {.exit = 171, .floor = 4, .map = 70, .entry = 0, .music = DestMusic::keep},
    {.exit = 172, .scene = 77},
    {.exit = 173, .map = 41, .entry = 4, .music = DestMusic::own},
    {.exit = 174, .map = 41, .entry = 5, .music = DestMusic::own},
    {.exit = 175, .map = 41, .entry = 7, .music = DestMusic::own},
    {.exit = 176, .map = 83, .entry = 0, .music = DestMusic::keep},
    {.exit = 177, .map = 82, .entry = 1, .music = DestMusic::keep},
    {.exit = 178, .map = 84, .entry = 0, .music = DestMusic::keep},
    {.exit = 179, .map = 85, .entry = 0, .music = DestMusic::keep},
    {.exit = 180, .map = 86, .entry = 0, .music = DestMusic::keep},
    {.exit = 181, .map = 83, .entry = 1, .music = DestMusic::keep},
    {.exit = 182, .map = 83, .entry = 2, .music = DestMusic::keep},
    {.exit = 183, .map = 83, .entry = 3, .music = DestMusic::keep},
    {.exit = 184, .floor = 0, .map = 70, .entry = 0, .music = DestMusic::keep},
    {.exit = 185, .map = 41, .entry = 3, .music = DestMusic::own},
    {.exit = 186, .map = 44, .entry = 1, .music = DestMusic::own},
    {.exit = 187, .facing = 2, .map = 90, .entry = 0, .music = DestMusic::keep},
    {.exit = 188, .facing = 2, .map = 89, .entry = 1, .music = DestMusic::keep},
    {.exit = 189, .map = 91, .entry = 0, .music = DestMusic::keep},
    {.exit = 190, .map = 90, .entry = 1, .music = DestMusic::keep},
    {.exit = 191, .map = 43, .entry = 1, .music = DestMusic::own},
    {.exit = 192, .facing = 0, .map = 93, .entry = 0, .music = DestMusic::keep},
    {.exit = 193, .facing = 0, .map = 93, .entry = 1, .music = DestMusic::keep},
    {.exit = 194, .facing = 0, .map = 93, .entry = 2, .music = DestMusic::keep},
    {.exit = 195, .facing = 3, .map = 93, .entry = 3, .music = DestMusic::keep},
    {.exit = 196, .facing = 0, .map = 93, .entry = 4, .music = DestMusic::keep},
    {.exit = 197, .facing = 2, .map = 94, .entry = 0, .music = DestMusic::keep},
    {.exit = 198, .facing = 2, .map = 92, .entry = 1, .music = DestMusic::keep},
    {.exit = 199, .facing = 2, .map = 92, .entry = 2, .music = DestMusic::keep},
    {.exit = 200, .map = 92, .entry = 3, .music = DestMusic::keep},
    {.exit = 201, .facing = 3, .map = 92, .entry = 4, .music = DestMusic::keep},
    {.exit = 202, .map = 92, .entry = 5, .music = DestMusic::keep},
    {.exit = 203, .map = 92, .entry = 6, .music = DestMusic::keep},
    {.exit = 204, .map = 95, .entry = 0, .music = DestMusic::keep},
    {.exit = 205, .scene = 78},
    {.exit = 206, .map = 94, .entry = 1, .music = DestMusic::keep},
    {.exit = 207, .map = 46, .entry = 0, .music = DestMusic::own},
    {.exit = 208, .map = 9, .entry = 4, .music = DestMusic::own},
    {.exit = 209, .scene = 80},
    {.exit = 210, .warp_at_least = 8, .map = 98, .entry = 0, .music = DestMusic::own},
    {.exit = 211, .map = 97, .entry = 1, .music = DestMusic::own},
    {.exit = 212, .map = 103, .entry = 0, .music = DestMusic::own},
    {.exit = 213, .map = 99, .entry = 0, .music = DestMusic::keep},
    {.exit = 214, .map = 101, .entry = 0, .music = DestMusic::keep},
    {.exit = 215, .map = 98, .entry = 2, .music = DestMusic::keep},
    {.exit = 216, .map = 100, .entry = 0, .music = DestMusic::keep},
    {.exit = 217, .map = 99, .entry = 1, .music = DestMusic::keep},
    {.exit = 218, .map = 98, .entry = 3, .music = DestMusic::keep},
    {.exit = 219, .map = 102, .entry = 0, .music = DestMusic::keep},
    {.exit = 220, .map = 101, .entry = 1, .music = DestMusic::keep},
    {.exit = 221, .map = 98, .entry = 1, .music = DestMusic::own},
    {.exit = 222, .map = 104, .entry = 0, .music = DestMusic::own},
    {.exit = 223, .map = 103, .entry = 1, .music = DestMusic::own},
    {.exit = 224, .map = 10, .entry = 2, .music = DestMusic::own_if_tower_open},
    {.exit = 225, .map = 108, .entry = 0, .music = DestMusic::own},
    {.exit = 226, .map = 109, .entry = 0, .music = DestMusic::own},
    {.exit = 227, .map = 106, .entry = 0, .music = DestMusic::own},
    {.exit = 228, .map = 105, .entry = 3, .music = DestMusic::keep},
    {.exit = 229, .map = 110, .entry = 0, .music = DestMusic::own},
    {.exit = 230, .map = 114, .entry = 0, .music = DestMusic::keep},
    {.exit = 231, .map = 111, .entry = 0, .music = DestMusic::own},
    {.exit = 232, .map = 107, .entry = 0, .music = DestMusic::keep},
    {.exit = 233, .map = 106, .entry = 4, .music = DestMusic::keep},
    {.exit = 234, .map = 112, .entry = 0, .music = DestMusic::own},
    {.exit = 235, .map = 113, .entry = 0, .music = DestMusic::own},
    {.exit = 236, .map = 10, .entry = 3, .music = DestMusic::own_if_tower_open},
    {.exit = 237, .map = 105, .entry = 1, .music = DestMusic::own},
    {.exit = 238, .map = 105, .entry = 2, .music = DestMusic::own},
    {.exit = 239, .map = 106, .entry = 1, .music = DestMusic::own},
    {.exit = 240, .map = 106, .entry = 3, .music = DestMusic::own},
    {.exit = 241, .map = 107, .entry = 1, .music = DestMusic::own},
    {.exit = 242, .map = 107, .entry = 2, .music = DestMusic::keep},
    {.exit = 243, .map = 106, .entry = 2, .music = DestMusic::keep},
    {.exit = 244, .map = 10, .entry = 1, .music = DestMusic::own},
    {.exit = 245, .map = 116, .entry = 0, .music = DestMusic::own},
    {.exit = 246, .map = 115, .entry = 1, .music = DestMusic::own},
    {.exit = 247, .scene = 88},
    {.exit = 248, .map = 116, .entry = 1, .music = DestMusic::own},
    {.exit = 249, .scene = 87},
    {.exit = 250, .map = 117, .entry = 1, .music = DestMusic::own},
    {.exit = 251, .map = 119, .entry = 0, .music = DestMusic::own},
    {.exit = 252, .map = 118, .entry = 1, .music = DestMusic::own},
    {.exit = 253, .map = 120, .entry = 0, .music = DestMusic::own},
    {.exit = 254, .map = 119, .entry = 1, .music = DestMusic::own},
    {.exit = 255, .map = 124, .entry = 0, .music = DestMusic::own},
    {.exit = 256, .map = 120, .entry = 1, .music = DestMusic::own},
    {.exit = 257, .scene = 89},
    {.exit = 258, .map = 5, .entry = 2, .music = DestMusic::own},
    {.exit = 259, .scene = 9},
    {.exit = 260, .map = 20, .entry = 1, .music = DestMusic::keep},
    {.exit = 261, .map = 21, .entry = 0, .music = DestMusic::keep},
    {.exit = 262, .map = 22, .entry = 0, .music = DestMusic::keep},
    {.exit = 263, .map = 23, .entry = 0, .music = DestMusic::keep},
    {.exit = 264, .map = 31, .entry = 0, .music = DestMusic::keep},
    {.exit = 265, .map = 23, .entry = 1, .music = DestMusic::keep},
    {.exit = 266, .return_door = 2, .scene = 6},
    {.exit = 267, .scene = 11},
    {.exit = 268, .return_door = 3, .scene = 6},
    {.exit = 269, .scene = 24},
    {.exit = 270, .map = 45, .entry = 0, .music = DestMusic::own},
    {.exit = 271, .map = 41, .entry = 6, .music = DestMusic::own},
    {.exit = 273, .reset_door_switch = true, .map = 87, .entry = 0, .music = DestMusic::keep},
    {.exit = 274, .scene = 74},
    {.exit = 275, .scene = 75},
    {.exit = 276, .scene = 69},
    {.exit = 277, .scene = 85},
    {.exit = 278, .scene = 777},
});

}  // namespace

// The span views the namespace-scope constexpr array directly, so it stays valid for the whole run
// and copies no rows; its length is the row count of kDetections.
std::span<const ExitDetection> exit_detections() {
    return kDetections;
}
// Gives the same kind of view of kDestinations. Each exit number appears in at most one row here,
// while detection rows may name the same exit more than once, as with exits 2, 3 and 15.
std::span<const ExitDestination> exit_destinations() {
    return kDestinations;
}

}  // namespace field
