// Paths over the current map, for the driver's `walk` command and the tests that walk the world:
// the shortest way on foot from the hero's cell to a cell, stepping only where a step would be
// taken (no walls, no people, no conveyors or deadly floors, water only while diving, climbable
// walls only while wall walking) and never onto an exit on the way.
#pragma once

#include <optional>
#include <vector>

class Game;

namespace field {

// The directions (0 up, 1 right, 2 down, 3 left) from the hero's cell to (x, y): the shortest way
// round damage floors, or the one with the fewest steps on them when none goes round; nothing
// when there is no way. The target itself may be an exit or any cell a step can enter.
std::optional<std::vector<int>> path_to(const Game& g, int x, int y);

// True when the hero could step onto (x, y) in the current state (its walking attribute and the
// people on it; exits and conveyors aside).
bool walkable(const Game& g, int x, int y);

// True when a step onto (x, y) would take one of the current map's exits.
bool exit_at(const Game& g, int x, int y);

}  // namespace field
