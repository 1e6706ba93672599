// Battles: encounters, turns, actions and their results.
#pragma once

class Game;

namespace battle {

void 敵遭遇(Game& g, int boss);  // builds the enemy party of an encounter
void 戦闘開始(Game& g);          // the battle screen opens
void シナリオ処理2(Game& g);     // the tick of the second scene table
void アニメーション(Game& g);    // the sprite-motion tick
void 待機継続(Game& g, int n);   // the step that follows a timed wait
void 完全回復(Game& g);          // every member present is cured and restored
// The hit picture over enemy slot ダメージ対象 - 1 (6: every standing enemy).
void 敵ダメージアニメ(Game& g, int ダメージ対象);

}  // namespace battle
