/*
 * Holds the character-map and character-removal tables as constant arrays and hands them out as
 * spans over that static storage.
 */
#include "field/character_maps.h"

#include <array>

namespace field {
namespace {

constexpr std::array kCharacterMaps = std::to_array<CharacterMap>({
    {5},
    {22},
    {23},
    {24},
    {31},
    {32},
    {33},
    {34},
    {43, flag_is(FlagTable::story, 9, 0)},
    {47},
    {48},
    {49},
    {54},
    {55},
    {66},
    {67},
    {69},
    {80},
    {81},
    {82},
    {88},
    {91},
    {95, flag_is(FlagTable::map, 33, 0)},
    {123},
});

// Map 43's removal test is the negation of its shown test above, so its character 0 is removed
// exactly while its characters are not shown.
constexpr std::array kCharacterRemovals = std::to_array<CharacterRemoval>({
    {5, flag_is_not(FlagTable::story, 0, 0)},
    {31, flag_is_not(FlagTable::story2, 1, 0)},
    {32, flag_is_not(FlagTable::story, 3, 0)},
    {43, flag_is_not(FlagTable::story, 9, 0)},  // the door guard, asleep, is gone at once
});

}  // namespace

std::span<const CharacterMap> character_maps() {
    return kCharacterMaps;
}
std::span<const CharacterRemoval> character_removals() {
    return kCharacterRemovals;
}

}  // namespace field
