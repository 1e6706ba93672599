#include "extras/extras.h"
#include "frame/game.h"

namespace extras {

// The staff roll is filled in with the endings.
void スタッフ表示中(Game&) {}
void staff_roll_begin(Game&) {}

// The bonus mode, the jukebox and the password entry are filled in as the extras are built.
void おまけモード開始(Game&) {}
void Jbox選択上(Game&) {}
void Jbox選択下(Game&) {}
void Jboxページ後退(Game&) {}
void Jboxページ前進(Game&) {}
void Jbox選択決定(Game&) {}
void Jbox選択キャンセル(Game&) {}
void パスワード入力決定(Game&) {}
void おまけ上(Game&) {}
void おまけ下(Game&) {}
void おまけ左(Game&) {}
void おまけ右(Game&) {}
void おまけ決定(Game&) {}
void おまけ取り消し(Game&) {}

}  // namespace extras
