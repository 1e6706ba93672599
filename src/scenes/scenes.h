// The scene runner.
#pragma once

class Game;

namespace scenes {

void evttr(Game& g, int evttp);   // starts scene evttp of the first scene table
void evttr2(Game& g, int evttp);  // starts scene evttp of the second scene table
void シナリオ処理(Game& g);       // the tick of the first scene table

}  // namespace scenes
