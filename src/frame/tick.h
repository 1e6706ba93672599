// The game tick and its modes, the key wait, the timed wait and the keyboard handlers.
//
// There is no main loop of the game's own: each tick runs the one handler of the current mode,
// and every longer activity is a step machine that does one step per tick. The handlers, the
// actions after a wipe or a key wait and the continuations of the timed wait belong to the
// subsystems; the top layer hands them to the frame in Game::hooks (frame/hooks.h).
#pragma once

#include "frame/frame_state.h"

class Game;

namespace frame {

void total_Timer(Game& g);         // the tick
void 総合(Game& g, GameMode sss);  // enters a mode, with its tick interval
void kwtt(Game& g);                // the key wait
void 効果処理後(Game& g);          // what follows a finished screen wipe
void タイマー待機初期(Game& g, double 待機タイム, WaitAction 未来タイマー);  // starts a timed wait
void タイマー待機(Game& g);  // the timed wait's tick
void Form_KeyDown(Game& g, int KeyCode, int Shift);
void Form_KeyUp(Game& g, int KeyCode, int Shift);

// Starts scene evttp of the first scene table (GameMode::scene) from its step 1, with the
// scene's counter at 0.
void evttr(Game& g, int evttp);
// The same for the second scene table (GameMode::scene2).
void evttr2(Game& g, int evttp);
// The list builder: draws the list of the open menu (select_context).
void アイテム一覧(Game& g);

}  // namespace frame
