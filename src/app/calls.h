// Procedures a driver script may call by name ("call Message 0 26"), so that a script can show
// any screen of the game directly while the screens that lead to it are not at hand.
#pragma once

#include <string>
#include <vector>

class Game;

namespace app {

// Calls procedure name with the arguments as written; false, with the reason in error, for an
// unknown procedure or arguments that do not fit it.
bool call_procedure(Game& g, const std::string& name, const std::vector<std::string>& args,
                    std::string& error);

}  // namespace app
