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

// The opening.
void 敵選別(Game& g, int 分布2, int 状況);
void 敵設定(Game& g, int 分布, int 出現パーティ);
void 敵読み込み(Game& g, int 読み込む敵, int 敵の出現位置);
void 敵表示(Game& g);
void 戦いステータス出現(Game& g);  // the members' status panels shown and drawn
void 戦いステータス消去(Game& g);  // and hidden
void 順位設定(Game& g);

// The turn cycle.
void 現在ターン(Game& g);
void 次ターン(Game& g);
void 戦闘時体力チェック(Game& g);
void 戦闘時コマンド画面出現(Game& g);

// The actions and their steps.
void 味方の攻撃(Game& g, int 攻撃対象);  // member actor - 1 strikes enemy slot 攻撃対象 - 1
void 敵の攻撃(Game& g, int 攻撃対象);    // enemy actor - 1 strikes member 攻撃対象 - 1
void 敵ダメージ(Game& g, int ダメージ対象, double ダメージ付加値, int 味方攻撃属性);
void 味方ダメージ(Game& g, int ダメージ対象, double ダメージ付加値);
void 味方ダメージアニメ(Game& g, int ダメージ対象);
void 変化終了(Game& g);  // the effect sprites hidden
// Effect picture 1..11 over member target - 1 (side 0; 5 every standing member) or enemy slot
// target - 1 (side 1; 6 every standing enemy).
void effect_over(Game& g, int side, int target, int picture);
// The recovery picture over member 回復対象 - 1 (5 or 6: every standing member) or enemy slot
// 回復対象 - 1 (6: every standing enemy); after 0.7 the recovery of heal_side is applied.
void 味方回復アニメ(Game& g, int 回復対象);
void 敵回復アニメ(Game& g, int 回復対象);
void 逃走(Game& g);
void 回り込まれた表示(Game& g);

// The chain steps, one per row of the continuation tables.
void member_reaches_enemy(Game& g);   // arrival 1
void enemy_reaches_member(Game& g);   // arrival 2
void member_back_home(Game& g);       // arrival 3
void enemy_back_home(Game& g);        // arrival 4
void enemy_numbers_done(Game& g);     // arrival 5
void member_numbers_done(Game& g);    // arrival 6
void recovery_numbers_done(Game& g);  // arrivals 7, 8 and 9
void 味方攻撃戻り(Game& g);           // wait 5
void 敵攻撃戻り(Game& g);             // wait 6
void battle_message_closed(Game& g);  // waits 43 and 74: the one-line message read

// Items in battle: the list opens from the command cross, its Enter and Shift, the item
// picture rising over the actor, and what follows it.
inline constexpr int kItemPose = 2;           // the actor holds the item up
inline constexpr int kTechniquePose = 3;      // the actor calls up a technique
inline constexpr int kFirstItemPurpose = 25;  // items 1..13 are target purposes 25..37
inline constexpr int kLastItemPurpose = 37;
inline constexpr int kPurposeAllItem = 907;  // item 14, on everybody
inline constexpr int kPurposeBag = 909;      // item 15, the bag
inline bool is_item_purpose(int purpose) {
    return (purpose >= kFirstItemPurpose && purpose <= kLastItemPurpose) ||
           purpose == kPurposeAllItem || purpose == kPurposeBag;
}
void 戦闘アイテム準備(Game& g);  // the command cross's item: the list on its last page
void 戦闘アイテム決定(Game& g);  // Enter in the list
void 戦闘アイテム取消(Game& g);  // Shift in the list: back to the command cross
void アイテムアニメ(Game& g);    // the chosen item rises over the actor (kind 26)
// The chosen item's use begins: the actor holds it up (item 14 is used up now), and it rises.
void アイテム使用開始(Game& g);
void item_picture_risen(Game& g);  // arrival 26: a short pause, then wait 25
void アイテム回復(Game& g);        // wait 25: the item's recovery, or the bag's find
void アイテム袋取り出し(Game& g);  // what the bag gives, read out for 0.3
// 味方回復選択対象: recovery kind 回復処理A on member 回復対象c - 1 (or everybody, as the kind
// says): its sound, then the recovery picture.
void 味方回復選択対象(Game& g, int 回復処理A, int 回復対象c);
void recovery_shown(Game& g);        // wait 7
void 味方回復アニメ処理後(Game& g);  // the party recovery applied, its numbers shown
void 敵回復アニメ処理後(Game& g);    // the enemy recovery applied, its numbers shown

// The results of a battle: one tick of the defeat (scene2_id 1) or the victory (2).
void 戦闘結果処理(Game& g);
inline bool owns_scene2(int scene2_id) {
    return scene2_id == 1 || scene2_id == 2;
}

// The battle commands and the target.
void 戦いアイテム(Game& g);
void 戦い退却(Game& g);
void 戦い魔法(Game& g);
void 戦い攻撃(Game& g);
void 戦い決定(Game& g);
// The target cursor on the first slot target_blocked leaves free, with its name plate.
void 戦闘時対象カーソルON(Game& g);
void 対象選択左(Game& g);
void 対象選択右(Game& g);
void 対象選択決定(Game& g);
void 対象選択決定2(Game& g);  // the chosen action, by target_purpose
void 対象選択取消(Game& g);
// The technique list.
void 魔法上(Game& g);
void 魔法下(Game& g);
void 魔法決定(Game& g);
void 魔法取消(Game& g);

}  // namespace battle
