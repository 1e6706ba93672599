// The game tick and its modes, the key wait, the timed wait and the keyboard handlers.
//
// There is no main loop of the game's own: each tick runs the one handler of the current mode,
// and every longer activity is a step machine that does one step per tick.
#pragma once

class Game;

namespace frame {

void total_Timer(Game& g);    // the tick
void 総合(Game& g, int sss);  // enters a mode, with its tick interval
void kwtt(Game& g);           // the key wait
void 効果処理後(Game& g);     // what follows a finished screen wipe
void タイマー待機初期(Game& g, double 待機タイム, int 未来タイマー);  // starts a timed wait
void タイマー待機(Game& g);                                           // the timed wait's tick
void Form_KeyDown(Game& g, int KeyCode, int Shift);
void Form_KeyUp(Game& g, int KeyCode, int Shift);
void begin_map_change(Game& g);  // leaves the map through a wipe when an exit is pending
// The field's picture becomes the wipe's start, the wipe runs, and 効果処理後 takes
// after_effect_action when it ends (2: the map change, 3: the encounter).
void leave_field_through_wipe(Game& g, int after_effect_action, int wipe);

}  // namespace frame
