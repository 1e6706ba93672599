// Battles: encounters, turns, actions and their results.
#pragma once

class Game;

namespace battle {

void 敵遭遇(Game& g, int boss);  // builds the enemy party of an encounter
void 戦闘開始(Game& g);          // the battle screen opens
void アニメーション(Game& g);    // the sprite-motion tick
void 待機継続(Game& g, int n);   // the step that follows a timed wait
// The hit picture over enemy slot ダメージ対象 - 1 (6: every standing enemy).
void 敵ダメージアニメ(Game& g, int ダメージ対象);
// A member's blow lands (continuation member_blow_lands): the hit picture over the target, the
// member's hit or slash sound, then a wait of 0.3 before the member walks back.
void 味方攻撃時効果音再生(Game& g);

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
