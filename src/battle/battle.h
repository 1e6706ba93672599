// Battles: encounters, turns, actions and their results.
#pragma once

class Game;

namespace battle {

void 敵遭遇(Game& g, int boss);  // builds the enemy party of an encounter
void 戦闘開始(Game& g);          // the battle screen opens
void アニメーション(Game& g);    // the sprite-motion tick
void 待機継続(Game& g, int n);   // the step that follows a timed wait
void 完全回復(Game& g);          // every member present is cured and restored
// The hit picture over enemy slot ダメージ対象 - 1 (6: every standing enemy).
void 敵ダメージアニメ(Game& g, int ダメージ対象);

// The battle commands and the target.
void 戦いアイテム(Game& g);
void 戦い退却(Game& g);
void 戦い魔法(Game& g);
void 戦い攻撃(Game& g);
void 戦い決定(Game& g);
void 対象選択左(Game& g);
void 対象選択右(Game& g);
void 対象選択決定(Game& g);
void 対象選択取消(Game& g);
// The technique list.
void 魔法上(Game& g);
void 魔法下(Game& g);
void 魔法決定(Game& g);
void 魔法取消(Game& g);

}  // namespace battle
