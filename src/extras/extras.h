// Bonus mode, jukebox, password entry and the staff roll.
#pragma once

class Game;

namespace extras {

void スタッフ表示中(Game& g);    // the staff roll's tick
void staff_roll_begin(Game& g);  // starts the staff roll
void おまけモード開始(Game& g);  // opens the bonus mode

// The jukebox list.
void Jbox選択上(Game& g);
void Jbox選択下(Game& g);
void Jboxページ後退(Game& g);
void Jboxページ前進(Game& g);
void Jbox選択決定(Game& g);
void Jbox選択キャンセル(Game& g);
// The password entry's decision (its other keys are the name entry's).
void パスワード入力決定(Game& g);
// The bonus mode.
void おまけ上(Game& g);
void おまけ下(Game& g);
void おまけ左(Game& g);
void おまけ右(Game& g);
void おまけ決定(Game& g);
void おまけ取り消し(Game& g);

}  // namespace extras
