// Which maps carry map characters (キャラ出現設定M) and when map character 0 is taken away
// (キャラM除去). The field reads these after every map set-up and every cell patch run; the world
// checker reads them to see that people stand only on maps that show them.
#pragma once

#include <cstdint>
#include <span>

#include "field/conditions.h"

namespace field {

// A map whose characters are shown and solid while `shown` holds (has_npcs = 1); every map not
// listed has no characters.
struct CharacterMap {
    std::uint8_t map;
    Condition shown{};
};

// Map character 0 of `map` is removed (npc_visible[0] = 0) while `when` holds.
struct CharacterRemoval {
    std::uint8_t map;
    Condition when{};
};

std::span<const CharacterMap> character_maps();
std::span<const CharacterRemoval> character_removals();

}  // namespace field
