// State variables by name, for the driver's print, set and expect commands. Each state struct
// names its fields once, next to the struct (state_fields in its *_state.h); this is the table
// they make.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;

namespace app {

// The value of a variable ("game_mode", "hp[2]", "member_name[0]"); a whole array prints as its
// values separated by commas. Nothing for an unknown name or an index out of range.
std::optional<std::string> read_state(Game& g, std::string_view name);
// Sets a variable; false for an unknown name, an index out of range, a value of the wrong kind or
// a value the variable cannot take (speed_setting 0..2, effect_kind 0..4, settings_cursor 0..2).
bool write_state(Game& g, std::string_view name, std::string_view value);
// Every name, in the order of the game object.
std::vector<std::string> state_names(Game& g);

}  // namespace app
