// The party's techniques in battle: the list of the acting member's techniques, what each
// technique is for (its code and target purpose), when its MP is paid, and the sequences that
// play it out. The steps of the sequences are rows of the continuation tables (steps.cpp).
#pragma once

#include <optional>
#include <span>

class Game;

namespace battle {

// Who a technique may be aimed at.
enum class TechniqueTarget : unsigned char {
    party_standing,     // check (1): a member below condition 5
    party_bad_status,   // check 9: confused or condition 1..5
    party_knocked_out,  // check 7: condition 6
    enemy,              // the attack check: a standing enemy
    all_members,        // no cursor
    all_enemies,        // no cursor
};

// When the actor pays the technique's MP.
enum class MpWhen : unsigned char {
    after_animation,   // the recovery picture has played
    before_damage,     // just before the damage (or the condition) is dealt
    at_end,            // when the sequence is over
    target_confirmed,  // as soon as the target is confirmed: a miss still costs it
    at_start,          // as the sequence starts (no cursor)
    when_chosen,       // before the target cursor opens: cancelling it costs it too
};

struct TechniqueUse {
    int id;       // the technique (learn_magic)
    int member;   // who knows it
    int slot;     // in which slot of the list
    int code;     // technique_code, handed to 味方魔法使用準備
    int purpose;  // target_purpose
    TechniqueTarget target;
    MpWhen mp;
};

// Purposes without a cursor.
inline constexpr int kPurposeAllHeal1 = 900;  // techniques 4, 5, 6, 8: 900..903
inline constexpr int kPurposeAllFire = 904;   // 16, 18, 20: 904..906
inline constexpr int kPurposeRain = 908;      // 26

std::span<const TechniqueUse> technique_uses();
// The row of a technique code or of a technique id; nothing for one outside the table.
std::optional<TechniqueUse> technique_by_code(int code);
std::optional<TechniqueUse> technique_by_id(int id);
// True for the purposes the techniques route (the items and the normal attack are not theirs).
bool is_technique_purpose(int purpose);

// The recovery kind a recovery purpose applies (2..4 → 1..3, 18 → 7, 19 → 9, 24 → 14, 900..903
// → 4, 5, 6, 8); 0 for any other purpose.
int recovery_kind_of(int purpose);

// What a damaging technique deals: the factor of its blow, its attack attribute, and whether it
// strikes every standing enemy; factor 0 for a technique that deals no damage.
struct TechniqueBlow {
    double factor = 0;
    int attribute = 0;
    bool all = false;
};
TechniqueBlow technique_blow(int id);

// The damage factor of projectile type 1..16; 0 outside the table.
double projectile_factor(int type);
// The sound a projectile makes where it lands: 3 for the thrown things (7..14), 63 for type 15,
// 28 + type for the others.
int projectile_hit_sound(int type);

// What the technique list refuses in battle (魔法決定) for member m: true when the member
// cannot pay `mp_cost` with `mp`, or when the technique would help nobody (`helped` members).
bool technique_refused(int mp, int mp_cost, int helped);

// ---- Procedures -----------------------------------------------------------------------------

void 魔法選択画面準備(Game& g);  // the command cross's magic: the acting member's list
// MP消耗: member 魔法使用手 - 1 pays technique 魔法使用種類 (one less with accessory 1).
void MP消耗(Game& g, int 魔法使用手, int 魔法使用種類);
void 味方魔法使用準備(Game& g, int 味方の使う技の種類);
// 対象選択決定2 for a technique's purpose, once the target is confirmed (target_slot).
void 技の対象決定(Game& g);
// A confused member's choice in place of the technique (joins the conditions' version).

// The sequences' starts.
void フレイムシュート準備(Game& g, int 攻撃対象);
void アイスレイン準備(Game& g, int 攻撃対象);
void 体力敵確認(Game& g, int 攻撃対象);
void アームガン前(Game& g, int 攻撃対象);
void アームソー前(Game& g, int 攻撃対象);
void アームピック前(Game& g, int 攻撃対象);
void 子守唄前(Game& g, int 攻撃対象);
void 催眠ホーンSTT(Game& g, int 攻撃対象);
void エクセショット前(Game& g, int 攻撃対象);
void 弾丸準備(Game& g, int 弾丸の種類);  // the member's projectile to anim_enemy_target
void dash_prep(Game& g, int 攻撃対象);
void jump_prep(Game& g, int 攻撃対象);
void autograph_prep(Game& g, int 攻撃対象);
void seven_changes_prep(Game& g, int 攻撃対象);
void smash_prep(Game& g, int 攻撃対象);
void object_rain_prep(Game& g);
void object_rain_fall(Game& g);

// Pictures over the combatants (1..4 a member, 5 all; 1..5 an enemy, 6 all).
void 敵火炎アニメ(Game& g, int 攻撃対象);
void 敵アイス2アニメ(Game& g, int 攻撃対象);
void 敵電撃アニメ(Game& g, int 攻撃対象);
void 味方強化アニメ1(Game& g, int 回復対象);
void 味方強化アニメ2(Game& g, int 回復対象);
void パワーダウンアニメ2(Game& g, int 攻撃対象);

// ---- The steps (rows of the continuation tables) --------------------------------------------

// Waits.
void fire_over_enemies(Game& g);            // 9
void ice_over_enemies(Game& g);             // 10
void lightning_over_enemy(Game& g);         // 13
void lightning_over_enemies(Game& g);       // 15
void attack_raised(Game& g);                // 20
void defence_raised(Game& g);               // 21
void projectile_damage(Game& g);            // 26
void fire_damage_to_enemies(Game& g);       // 28
void ice_damage_to_enemies(Game& g);        // 30
void lightning_damage_to_enemy(Game& g);    // 32
void lightning_damage_to_enemies(Game& g);  // 34
void member_fire_bolt_damage(Game& g);      // 36
void member_ice_damage(Game& g);            // 42
void dash_return(Game& g);                  // 48
void pellet_shot(Game& g);                  // 50
void autograph_signed(Game& g);             // 51
void autograph_weakens(Game& g);            // 52
void autograph_done(Game& g);               // 53
void arm_saw_swing(Game& g);                // 54
void arm_saw_hit(Game& g);                  // 55
void arm_saw_return(Game& g);               // 56
void arm_pick_swing(Game& g);               // 57
void arm_pick_hit(Game& g);                 // 58
void arm_pick_return(Game& g);              // 59
void sound_wave(Game& g);                   // 66
void sound_wave_done(Game& g);              // 67
void rising_sound_wave(Game& g);            // 68
void smash_thrown(Game& g);                 // 69
void falling_objects_damage(Game& g);       // 70
void falling_objects_wind_up(Game& g);      // 71
void falling_objects_land(Game& g);         // 72
void seven_changes_step(Game& g);           // 73
void member2_projectile(Game& g);           // 75

// Arrivals.
void member_fire_bolt_arrives(Game& g);   // 10
void member_ice_arrives(Game& g);         // 14
void member_projectile_arrives(Game& g);  // 30
void dash_arrives(Game& g);               // 31
void dash_back(Game& g);                  // 32
void jump_arrives(Game& g);               // 33
void jump_top(Game& g);                   // 34
void jump_lands(Game& g);                 // 35
void jump_back(Game& g);                  // 36
void autograph_arrives(Game& g);          // 38
void autograph_back(Game& g);             // 39
void arm_saw_arrives(Game& g);            // 40
void arm_saw_back(Game& g);               // 41
void arm_pick_arrives(Game& g);           // 42
void arm_pick_back(Game& g);              // 43
void member_sound_wave_arrives(Game& g);  // 45
void lullaby_arrives(Game& g);            // 46
void lullaby_wave_risen(Game& g);         // 47
void lullaby_back(Game& g);               // 48
void seven_changes_arrives(Game& g);      // 49
void seven_changes_back(Game& g);         // 50
void falling_objects_arrive(Game& g);     // 51

}  // namespace battle
