// The two continuation tables of a battle action: what runs when a timed wait is over (by
// wait_action, mode 8) and when a moving sprite arrives (by anim_kind, mode 9), and the movement
// routines of mode 9.
#pragma once

#include <span>

#include "battle/battle_state.h"
#include "frame/frame_state.h"

class Game;

namespace battle {

struct WaitStep {
    frame::WaitAction action;
    void (*run)(Game&);
};

enum class Movement : unsigned char { none, straight, bounce, fall, rise };

struct MotionStep {
    MotionKind kind;
    Movement movement;
    void (*arrive)(Game&);  // nullptr: the movement never arrives (only redraws)
};

std::span<const WaitStep> wait_steps();
std::span<const MotionStep> motion_steps();
// The row of a number; nullptr when it has none.
const WaitStep* find_wait_step(int action);
const MotionStep* find_motion_step(int kind);

// A straight movement of sprite slot `sprite` from (x0, y0) to (x1, y1), direction code dir
// (1 right and up, 2 right and down, 3 left and up, 4 left and down), `factor` times the speed's
// step per tick. The caller sets anim_kind and enters mode 9.
void Chrst(Game& g, int sprite, int factor, int x0, int y0, int x1, int y1, int dir);
// An upright movement of sprite slot `sprite` at x from y0 to y1.
void Chrst2(Game& g, int sprite, int factor, int x, int y0, int y1);
// Every combatant's sprite back at its place in the formation, and the picture redrawn.
void 中立座標(Game& g);

// What the bounce of the numbers ends in when a battle is not (or no longer) running: a safe
// way on instead of an idle mode.
void carry_on(Game& g);

}  // namespace battle
