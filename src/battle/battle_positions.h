// Where each combatant stands on the 800 x 544 battle screen: the top-left corner of its sprite.
#pragma once

#include <array>

namespace battle {

// battle_positions[side 0 party, 1 enemies][slot][0 x, 1 y].
using BattlePositions = std::array<std::array<std::array<int, 2>, 5>, 2>;

inline constexpr BattlePositions kBattlePositions = {{
    {{{78, 320}, {102, 385}, {127, 450}, {193, 474}, {-10, -10}}},  // no member has slot 4
    {{{351, 133}, {384, 25}, {478, 111}, {543, 167}, {441, 221}}},
}};

}  // namespace battle
