// Conditions in battle and the enemies' turns: the inflictions and their misses, confused
// combatants, self-damage, the hit pictures over the party that the enemies' techniques play,
// and the enemy's decision with its 24 techniques. The chain steps these start are rows of the
// continuation tables (steps.cpp).
#pragma once

#include <string_view>

class Game;

namespace battle {

// ---- Inflictions on a member (target: member + 1); each ends the turn or shows a miss ----
void 味方毒(Game& g, int 攻撃対象);
void 味方毒S(Game& g);  // the poison fog over the whole party
void 味方沈黙(Game& g, int 攻撃対象);
void 味方麻痺(Game& g, int 攻撃対象);
void 味方催眠(Game& g, int 攻撃対象);
void 味方石像化(Game& g, int 攻撃対象);
void 味方混乱(Game& g, int 攻撃対象);
// On an enemy (target: slot + 1): sleep ends the turn at once, confusion after its picture.
void 敵催眠(Game& g, int 攻撃対象);
void 敵混乱(Game& g, int 攻撃対象);

// The miss of a technique: over member 表示対象 - 1 (5: those the poison fog missed), or over
// enemy slot 表示対象 - 1; the numbers' end ends the turn.
void 敵魔法ミス表示(Game& g, int 表示対象);
void 味方魔法ミス表示(Game& g, int 表示対象);

// ---- Confusion ----
// The confusion mark over member 対象 - 1 / enemy slot 対象 - 1 (the caller waits).
void 混乱アニメ(Game& g, int 対象);
void 混乱アニメ2(Game& g, int 対象);
// A confused member's chosen action (a target confirmed, an item for everybody, the bag or a
// group technique): the mark, then after 0.5 an even draw between the action and a blow on
// itself. Nothing is spent before the draw is won.
void 混乱中味方の攻撃(Game& g);
void 混乱中敵の攻撃(Game& g);
// 6 in 100 of a member's, 20 in 100 of an enemy's maximum HP; the numbers end the turn.
void 味方本人ダメージ(Game& g, int ダメージ対象);
void 敵本人ダメージ(Game& g, int ダメージ対象);

// ---- Hit pictures over the party (target: member + 1, 5 every standing member) ----
void 味方火炎アニメ(Game& g, int 攻撃対象);
void 味方アイス2アニメ(Game& g, int 攻撃対象);
void 味方電撃アニメ(Game& g, int 攻撃対象);
void 味方毒アニメ(Game& g, int 攻撃対象);
void 味方麻痺アニメ(Game& g, int 攻撃対象);

// ---- The enemy's turn ----
void 敵思考(Game& g);            // the acting enemy (actor = slot + 1) decides, confused or not
void 敵思考決定(Game& g);        // the decision proper: 70 in 100 attack, else a technique
void 味方攻撃対象選択(Game& g);  // party_target: a standing member at random
void 敵回復対象選択(Game& g);    // enemy_heal_target: a standing enemy at random
void 敵の特殊攻撃選択(Game& g, int タイプ);
void 敵必殺技準備(Game& g, int 敵の使う技の種類);
void 敵必殺技表示(Game& g, std::string_view 敵必殺技名);
void 敵必殺技使用(Game& g);
// An enemy's recovery kind 1..5 on enemy slot 回復対象c - 1 (4 and 5: every standing enemy).
void 敵回復選択対象(Game& g, int 回復処理A, int 回復対象c);
// The projectile of type 弾丸 flies from the acting enemy to party_target.
void 弾丸準備2(Game& g, int 弾丸);

// ---- The chain steps, one per row of the continuation tables ----
void fire_over_members(Game& g);            // wait 8
void ice_over_members(Game& g);             // wait 11
void lightning_over_member(Game& g);        // wait 12
void lightning_over_members(Game& g);       // wait 14
void paralysis_shown(Game& g);              // wait 17
void poison_shown(Game& g);                 // wait 19
void enemy_technique_named(Game& g);        // wait 22
void fire_damage_to_members(Game& g);       // wait 27
void ice_damage_to_members(Game& g);        // wait 29
void lightning_damage_to_member(Game& g);   // wait 31
void lightning_damage_to_members(Game& g);  // wait 33
void enemy_fire_bolt_damage(Game& g);       // wait 35
void meteor_damage(Game& g);                // wait 37
void meteors_damage(Game& g);               // wait 39
void enemy_ice_damage(Game& g);             // wait 41
void enemy_projectile_damage(Game& g);      // wait 49
void 混乱中味方決定(Game& g);               // wait 60
void confused_member_hit(Game& g);          // wait 61
void confused_member_hurt(Game& g);         // wait 62
void 混乱中敵決定(Game& g);                 // wait 63
void confused_enemy_hit(Game& g);           // wait 64
void confused_enemy_hurt(Game& g);          // wait 65
void enemy_fire_bolt_lands(Game& g);        // arrival 12
void enemy_ice_lands(Game& g);              // arrival 16
void enemy_meteor_lands(Game& g);           // arrival 22
void enemy_meteors_land(Game& g);           // arrival 24
void enemy_projectile_lands(Game& g);       // arrival 37
void enemy_sound_wave_lands(Game& g);       // arrival 44

}  // namespace battle
