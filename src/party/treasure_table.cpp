/*
 * Holds two tables that run in parallel over the treasure ids, both indexed by id - 1, so row n -
 * 1 belongs to treasure n. kTreasureItem gives the item id of each item treasure. kContents,
 * reached through treasure_contents, gives each id's gain, value and message.
 */
#include "party/treasure_table.h"

namespace party {

// Nonzero exactly at the ids whose kContents row is Gain::item (20, 21, 26 to 49 and 98 to 119)
// and 0 everywhere else; id 20 reads index 19 and gives item 14.
const std::array<std::uint8_t, kTreasureCount> kTreasureItem = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // ids 1..10
    0,  0,  0,  0,  0,  0,  0,  0,  0,  14,  // ids 11..20
    14, 0,  0,  0,  0,  6,  6,  6,  6,  6,   // ids 21..30
    6,  6,  6,  6,  6,  6,  6,  6,  6,  6,   // ids 31..40
    6,  6,  6,  13, 13, 13, 5,  5,  5,  0,   // ids 41..50
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // ids 51..60
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // ids 61..70
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // ids 71..80
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,   // ids 81..90
    0,  0,  0,  0,  0,  0,  0,  14, 11, 12,  // ids 91..100
    13, 11, 12, 13, 11, 12, 13, 11, 12, 13,  // ids 101..110
    11, 12, 13, 11, 12, 13, 13, 13, 13, 0,   // ids 111..120
};

namespace {

// Columns are id, gain, value and message. Value is the picture number for Gain::picture, the
// plate number for Gain::plate and the amount for Gain::money (1000 at each of ids 50 to 97); it
// is 0 for the rest. Message 1 goes with the chips, the fruit and items 20 and 21, 2 with the
// other items and the money, 3 with the pictures, and 4 and 5 with the two plates.
constexpr std::array kContents = std::to_array<TreasureContent>({
    {1, Gain::chip, 0, 1},      {2, Gain::chip, 0, 1},      {3, Gain::chip, 0, 1},
    {4, Gain::picture, 2, 3},   {5, Gain::chip, 0, 1},      {6, Gain::chip, 0, 1},
    {7, Gain::chip, 0, 1},      {8, Gain::chip, 0, 1},      {9, Gain::chip, 0, 1},
    {10, Gain::chip, 0, 1},     {11, Gain::chip, 0, 1},     {12, Gain::chip, 0, 1},
    {13, Gain::chip, 0, 1},     {14, Gain::picture, 6, 3},  {15, Gain::chip, 0, 1},
    {16, Gain::chip, 0, 1},     {17, Gain::plate, 1, 4},    {18, Gain::plate, 2, 5},
    {19, Gain::picture, 5, 3},  {20, Gain::item, 0, 1},     {21, Gain::item, 0, 1},
    {22, Gain::chip, 0, 1},     {23, Gain::fruit, 0, 1},    {24, Gain::picture, 1, 3},
    {25, Gain::chip, 0, 1},     {26, Gain::item, 0, 2},     {27, Gain::item, 0, 2},
    {28, Gain::item, 0, 2},     {29, Gain::item, 0, 2},     {30, Gain::item, 0, 2},
    {31, Gain::item, 0, 2},     {32, Gain::item, 0, 2},     {33, Gain::item, 0, 2},
    {34, Gain::item, 0, 2},     {35, Gain::item, 0, 2},     {36, Gain::item, 0, 2},
    {37, Gain::item, 0, 2},     {38, Gain::item, 0, 2},     {39, Gain::item, 0, 2},
    {40, Gain::item, 0, 2},     {41, Gain::item, 0, 2},     {42, Gain::item, 0, 2},
    {43, Gain::item, 0, 2},     {44, Gain::item, 0, 2},     {45, Gain::item, 0, 2},
    {46, Gain::item, 0, 2},     {47, Gain::item, 0, 2},     {48, Gain::item, 0, 2},
    {49, Gain::item, 0, 2},     {50, Gain::money, 1000, 2}, {51, Gain::money, 1000, 2},
    {52, Gain::money, 1000, 2}, {53, Gain::money, 1000, 2}, {54, Gain::money, 1000, 2},
    {55, Gain::money, 1000, 2}, {56, Gain::money, 1000, 2}, {57, Gain::money, 1000, 2},
    {58, Gain::money, 1000, 2}, {59, Gain::money, 1000, 2}, {60, Gain::money, 1000, 2},
    {61, Gain::money, 1000, 2}, {62, Gain::money, 1000, 2}, {63, Gain::money, 1000, 2},
    {64, Gain::money, 1000, 2}, {65, Gain::money, 1000, 2}, {66, Gain::money, 1000, 2},
    {67, Gain::money, 1000, 2}, {68, Gain::money, 1000, 2}, {69, Gain::money, 1000, 2},
    {70, Gain::money, 1000, 2}, {71, Gain::money, 1000, 2}, {72, Gain::money, 1000, 2},
    {73, Gain::money, 1000, 2}, {74, Gain::money, 1000, 2}, {75, Gain::money, 1000, 2},
    {76, Gain::money, 1000, 2}, {77, Gain::money, 1000, 2}, {78, Gain::money, 1000, 2},
    {79, Gain::money, 1000, 2}, {80, Gain::money, 1000, 2}, {81, Gain::money, 1000, 2},
    {82, Gain::money, 1000, 2}, {83, Gain::money, 1000, 2}, {84, Gain::money, 1000, 2},
    {85, Gain::money, 1000, 2}, {86, Gain::money, 1000, 2}, {87, Gain::money, 1000, 2},
    {88, Gain::money, 1000, 2}, {89, Gain::money, 1000, 2}, {90, Gain::money, 1000, 2},
    {91, Gain::money, 1000, 2}, {92, Gain::money, 1000, 2}, {93, Gain::money, 1000, 2},
    {94, Gain::money, 1000, 2}, {95, Gain::money, 1000, 2}, {96, Gain::money, 1000, 2},
    {97, Gain::money, 1000, 2}, {98, Gain::item, 0, 2},     {99, Gain::item, 0, 2},
    {100, Gain::item, 0, 2},    {101, Gain::item, 0, 2},    {102, Gain::item, 0, 2},
    {103, Gain::item, 0, 2},    {104, Gain::item, 0, 2},    {105, Gain::item, 0, 2},
    {106, Gain::item, 0, 2},    {107, Gain::item, 0, 2},    {108, Gain::item, 0, 2},
    {109, Gain::item, 0, 2},    {110, Gain::item, 0, 2},    {111, Gain::item, 0, 2},
    {112, Gain::item, 0, 2},    {113, Gain::item, 0, 2},    {114, Gain::item, 0, 2},
    {115, Gain::item, 0, 2},    {116, Gain::item, 0, 2},    {117, Gain::item, 0, 2},
    {118, Gain::item, 0, 2},    {119, Gain::item, 0, 2},    {120, Gain::chip, 0, 1},
});

// std::to_array sizes the array from its rows, so a row added or lost stops the build.
// open_treasure reads rows by position and never looks at the id column, so that column must
// follow the row order.
static_assert(kContents.size() == kTreasureCount);

}  // namespace

// Returns a view over the static array, so the span stays valid for the whole run.
std::span<const TreasureContent> treasure_contents() {
    return kContents;
}

}  // namespace party
