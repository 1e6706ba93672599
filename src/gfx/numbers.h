// Numbers drawn from digit sheets: the bouncing damage and recovery numbers of battle, and the
// numbers of the status lines and the valuables window.
#pragma once

class Game;

namespace gfx {

// Fill number piece 1..6 with value v in digit kind 1 (damage), 2 (recovery) or 3 (status);
// a negative value shows "miss".
void nummk(Game& g, int 数値表示数値, int 数値表示色);
void nummk2(Game& g, int 数値表示数値, int 数値表示色);
void nummk3(Game& g, int 数値表示数値, int 数値表示色);
void nummk4(Game& g, int 数値表示数値, int 数値表示色);
void nummk5(Game& g, int 数値表示数値, int 数値表示色);
void nummk6(Game& g, int 数値表示数値, int 数値表示色);
// The piece behind the six: piece 1..6, masks numk1..numk5 and numk11, images numk6..numk10 and
// numk12.
void fill_number_piece(Game& g, int piece, int value, int kind);

void 数値出現(Game& g, int 出現スイッチ1, int 出現スイッチ2, int 出現スイッチ3, int 出現スイッチ4,
              int 出現スイッチ5);
void 数値消去(Game& g);
void キャラクター数値セット(Game& g, int セットする数字個数);
void 味方ダメージ数値セット(Game& g, int 代入数値1, int 代入数値2, int 代入数値3, int 代入数値4);
void 味方回復数値セット(Game& g, int 代入数値1, int 代入数値2, int 代入数値3, int 代入数値4);
void 敵ダメージ数値セット(Game& g, int 代入数値1, int 代入数値2, int 代入数値3, int 代入数値4,
                          int 代入数値5);
void 敵回復数値セット(Game& g, int 代入数値1, int 代入数値2, int 代入数値3, int 代入数値4,
                      int 代入数値5);
void 交換数値(int& 交換数値対象A, int& 交換数値対象B);

}  // namespace gfx
