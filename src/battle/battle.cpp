// The battle's procedures, filled in as battles are built.
#include "battle/battle.h"

#include "frame/game.h"

namespace battle {

void 敵遭遇(Game&, int) {}
void 戦闘開始(Game&) {}
void シナリオ処理2(Game&) {}
void アニメーション(Game&) {}
void 待機継続(Game&, int) {}
void 敵ダメージアニメ(Game&, int) {}

}  // namespace battle
