// What the top layer plugs into the frame.
//
// The frame runs the tick, enters modes and waits, but it does not know the subsystems above
// it: the handler of each mode, the actions that follow a finished wipe or a key wait, the
// continuations of the timed wait and the drawing of each menu's list are procedures of those
// subsystems, and the top layer (src/app) fills this table with them when it makes a game. An
// empty entry does nothing.
#pragma once

#include <array>

class Game;

namespace frame {

struct Hooks {
    using Procedure = void (*)(Game&);

    // The handler of each game_mode (GameMode), 0 to 9.
    std::array<Procedure, 10> mode_handlers{};
    // What follows a finished wipe, by after_effect_action (AfterEffect) 1 to 7.
    std::array<Procedure, 8> after_effect_actions{};
    // What the key wait does with a key, by after_key_action (AfterKey) 2 to 4; 1, the next
    // step of a scene, is the key wait's own.
    std::array<Procedure, 5> after_key_actions{};
    // The continuation numbered wait_action (WaitAction), when a timed wait is over.
    void (*wait_continuation)(Game&, int) = nullptr;
    // Draws the list of the open menu (select_context): アイテム一覧.
    Procedure build_list = nullptr;
};

}  // namespace frame
