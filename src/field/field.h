// The field: map files, drawing, walking, inspection and exits.
#pragma once

class Game;

namespace field {

void マップ属性read(Game& g);  // reads the walking attribute of every cell value
void マップ処理(Game& g);      // the field tick
void マップ変更(Game& g);      // takes the pending exit to its destination
void mapdisp2(Game& g);        // rebuilds the whole field view
void mapdisp3(Game& g);        // shows the field behind an opening wipe
void マップ復帰1(Game& g, int 復帰モード);  // back to walking
void ptchr(Game& g);           // draws the hero onto the field picture

}  // namespace field
