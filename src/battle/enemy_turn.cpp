// The enemy's turn: its decision, the choice of its technique and of the targets, the name of
// the technique in the battle message, and the 24 techniques with the pictures they play over
// the party and the steps that follow them.
#include <algorithm>
#include <string>

#include "battle/battle.h"
#include "battle/condition_rules.h"
#include "battle/conditions.h"
#include "battle/rules.h"
#include "battle/steps.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/text.h"
#include "party/party_state.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using frame::WaitAction;

constexpr int kMessageWindow = 29;  // Msgbx3, the one-line battle message
constexpr int kEverybody = 5;       // a target on the whole party
constexpr int kAllEnemies = 6;
constexpr int kTechniqueSprite = 20;
constexpr int kProjectileSprite = 31;
constexpr int kSoundWave = 6;      // the projectile type of the enemy's sound wave
constexpr int kShootingFrame = 2;  // an enemy shooting or sending its wave
constexpr int kFlightFactor = 5;   // the speed of a bolt, a projectile or a wave
constexpr int kFallFactor = 5;     // the speed of falling ice and meteors
constexpr int kFallHeight = 224;   // how high above its target falling ice starts
constexpr int kMeteorRun = 160;    // how far right of its target a meteor starts
constexpr int kMeteorMember = 1;   // the meteor shower falls onto this member's place

// Pictures over the party (effect pictures) and their sounds.
constexpr int kPictureIce = 3, kPictureLightning = 4, kPictureParalysis = 5, kPictureSmoke = 6;
constexpr int kPictureFire = 9;
constexpr int kSoundFire = 17, kSoundIce = 20, kSoundThunder = 21, kSoundThunders = 22;
constexpr int kSoundExplosion = 10, kSoundIceLands = 6, kSoundMeteor = 18, kSoundMeteors = 19;
constexpr int kSoundWaveSent = 35, kSoundEnemyRecovery = 8;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

int acting_enemy(const Game& g) {
    return std::clamp(g.battle.actor - 1, 0, 4);
}

int target_member(const Game& g) {
    return std::clamp(g.battle.party_target - 1, 0, 3);
}

const std::array<int, 2>& position(const Game& g, int side, int slot) {
    return g.battle.battle_positions[at(side)][at(std::clamp(slot, 0, 4))];
}

// The middle of an enemy's sprite, less half a cell: where what it sends starts from.
std::array<int, 2> enemy_centre(const Game& g, int e) {
    const auto& p = position(g, 1, e);
    const int shift = 16 * (std::max(g.battle.enemy_size[at(e)], 1) - 1);
    return {p[0] + shift, p[1] + shift};
}

void clean(Game& g) {
    gfx::スプライト(g);
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
}

// 魔法読み込み: the technique picture "charact\magic\" + name into the first picture surface.
void load_technique_picture(Game& g, std::string_view name) {
    const std::string base = "charact\\magic\\" + std::string(name);
    gfx::load_picture(g, g.gfx.s.magic[1], base + ".");
    gfx::load_picture(g, g.gfx.s.magicm[1], base + "m.");
    g.battle.spell_effect_kind = 0;
}

// A picture over the party with its sound, then a wait and the next step.
void over_party(Game& g, int target, int picture, int sound, double seconds, WaitAction next) {
    effect_over(g, 0, target >= kEverybody ? kEverybody : target, picture);
    if (sound != 0) sound::Soundpl(g, sound);
    frame::タイマー待機初期(g, seconds, next);
}

// The hit picture over the party, then the damage that follows it.
void hit_then(Game& g, int target, double seconds, WaitAction next) {
    変化終了(g);
    clean(g);
    味方ダメージアニメ(g, target);
    frame::タイマー待機初期(g, seconds, next);
}

void damage_after(Game& g, int target, double factor) {
    変化終了(g);
    clean(g);
    味方ダメージ(g, target, factor);
}

// A thing flying straight from the acting enemy to the targeted member.
void fly_to_member(Game& g, int sprite, int kind) {
    BattleState& b = g.battle;
    const int e = acting_enemy(g);
    const int m = target_member(g);
    b.anim_party_slot = e;
    b.anim_enemy_target = m;
    b.sprite_visible[at(sprite)] = 1;
    b.anim_kind = kind;
    const auto from = enemy_centre(g, e);
    const auto& to = position(g, 0, m);
    Chrst(g, sprite, kFlightFactor, from[0], from[1], to[0] + 32, to[1], 4);
    frame::総合(g, GameMode::sprite_motion);
}

// A meteor falling from the upper left onto a member's place, its tail behind it.
void meteor_onto(Game& g, int m, int kind) {
    BattleState& b = g.battle;
    load_technique_picture(g, "meteo");
    b.sprite_visible[kTechniqueSprite] = 1;
    b.anim_kind = kind;
    b.anim_flag = 0;
    const auto& to = position(g, 0, m);
    Chrst(g, kTechniqueSprite, kFallFactor, to[0] - kMeteorRun, std::max(to[1] - kFallHeight, 0),
          to[0], to[1], 2);
    frame::総合(g, GameMode::sprite_motion);
}

}  // namespace

// ---- The decision ---------------------------------------------------------------------------

void 敵思考(Game& g) {
    if (g.battle.enemy_confused[at(acting_enemy(g))] == 1) {
        混乱中敵の攻撃(g);
        return;
    }
    敵思考決定(g);
}

void 敵思考決定(Game& g) {
    BattleState& b = g.battle;
    const int e = acting_enemy(g);
    b.enemy_roll = draw_enemy_roll(b.enemy_special[at(e)], b.enemy_condition[at(e)], g.rng);
    if (enemy_attacks(b.enemy_roll)) {
        味方攻撃対象選択(g);
        敵の攻撃(g, b.party_target);
        return;
    }
    敵の特殊攻撃選択(g, b.enemy_special[at(e)]);
}

void 味方攻撃対象選択(Game& g) {
    const auto& c = g.party.condition;
    g.battle.party_target = std::max(draw_standing({c[0], c[1], c[2], c[3], 7}, 4, g.rng), 1);
}

void 敵回復対象選択(Game& g) {
    const int t = draw_standing(g.battle.enemy_condition, 5, g.rng);
    g.battle.enemy_heal_target = t == 0 ? g.battle.actor : t;
}

void 敵の特殊攻撃選択(Game& g, int タイプ) {
    BattleState& b = g.battle;
    b.enemy_roll = 1 + g.rng.below(100);
    const int n = special_technique(タイプ, b.enemy_roll);
    if (n == 0) {  // a type outside the table: the enemy attacks
        味方攻撃対象選択(g);
        敵の攻撃(g, b.party_target);
        return;
    }
    敵必殺技準備(g, n);
}

void 敵必殺技準備(Game& g, int 敵の使う技の種類) {
    g.battle.enemy_technique = 敵の使う技の種類;
    敵必殺技表示(g, enemy_technique(敵の使う技の種類).name);
}

void 敵必殺技表示(Game& g, std::string_view 敵必殺技名) {
    platform::Surface& w = g.gfx.s.Msgbx3;
    w.visible = true;
    w.clear();
    gfx::Fprces(g, 0, 0, "Ｃ7" + gfx::literal_text(敵必殺技名), kMessageWindow);
    gfx::スプライト(g);
    frame::タイマー待機初期(g, 0.3, WaitAction::enemy_technique);
}

void enemy_technique_named(Game& g) {
    platform::Surface& w = g.gfx.s.Msgbx3;
    w.visible = false;
    w.clear();
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
    敵必殺技使用(g);
}

void 敵回復選択対象(Game& g, int 回復処理A, int 回復対象c) {
    BattleState& b = g.battle;
    b.recovery_kind = 回復処理A;
    b.recovery_target = 回復処理A == 4 || 回復処理A == 5 ? kAllEnemies : 回復対象c;
    sound::Soundpl(g, kSoundEnemyRecovery);
    敵回復アニメ(g, b.recovery_target);
}

// ---- The techniques -------------------------------------------------------------------------

void 敵必殺技使用(Game& g) {
    BattleState& b = g.battle;
    const int n = b.enemy_technique;
    const bool one_member = enemy_technique(n).target == EnemyTechniqueTarget::member;
    if (one_member) 味方攻撃対象選択(g);
    switch (n) {
        case 1:
        case 2:
        case 3:
            敵回復対象選択(g);
            敵回復選択対象(g, n, b.enemy_heal_target);
            return;
        case 4:
        case 5:
            敵回復選択対象(g, n, kAllEnemies);
            return;
        case 6:  // the fire bolt
            load_technique_picture(g, "Flame2");
            b.anim_flag = 0;
            fly_to_member(g, kTechniqueSprite, MotionKind::enemy_fire_bolt);
            return;
        case 7:
            味方火炎アニメ(g, kEverybody);
            return;
        case 8: {  // ice falls onto the member
            load_technique_picture(g, "Ice");
            const auto& to = position(g, 0, target_member(g));
            b.sprite_visible[kTechniqueSprite] = 1;
            b.anim_kind = MotionKind::enemy_ice;
            b.anim_flag = 0;
            Chrst2(g, kTechniqueSprite, kFallFactor, to[0], std::max(to[1] - kFallHeight, 0),
                   to[1]);
            frame::総合(g, GameMode::sprite_motion);
            return;
        }
        case 9:
            味方アイス2アニメ(g, kEverybody);
            return;
        case 10:
            味方電撃アニメ(g, b.party_target);
            return;
        case 11:
            味方電撃アニメ(g, kEverybody);
            return;
        case 12:
            meteor_onto(g, target_member(g), MotionKind::enemy_meteor);
            return;
        case 13:
            meteor_onto(g, kMeteorMember, MotionKind::enemy_meteors);
            return;
        case 14:
            味方毒アニメ(g, b.party_target);
            return;
        case 15:
            味方毒アニメ(g, kEverybody);
            return;
        case 16:
            味方催眠(g, b.party_target);
            return;
        case 17:
        case 20:
            味方麻痺アニメ(g, b.party_target);
            return;
        case 18:
            味方沈黙(g, b.party_target);
            return;
        case 19:
            味方石像化(g, b.party_target);
            return;
        case 21:
        case 23:
        case 24:
            弾丸準備2(g, technique_projectile(n));
            return;
        case 22:
            b.enemy_frame[at(acting_enemy(g))] = kShootingFrame;
            b.bullet_kind = kSoundWave;
            b.bullet_frame = 0;
            b.anim_flag = 0;
            sound::Soundpl(g, kSoundWaveSent);
            fly_to_member(g, kProjectileSprite, MotionKind::enemy_sound_wave);
            return;
        default:  // nothing to use: the turn passes
            次ターン(g);
            return;
    }
}

void 弾丸準備2(Game& g, int 弾丸) {
    BattleState& b = g.battle;
    b.enemy_frame[at(acting_enemy(g))] = kShootingFrame;
    b.bullet_kind = 弾丸;
    b.bullet_frame = 0;
    b.anim_flag = 2;  // an animated projectile turns as it flies
    sound::Soundpl(g, 24 + 弾丸);
    fly_to_member(g, kProjectileSprite, MotionKind::enemy_projectile);
}

// ---- Pictures over the party ----------------------------------------------------------------

void 味方火炎アニメ(Game& g, int 攻撃対象) {
    over_party(g, 攻撃対象, kPictureFire, kSoundFire, 1.25, WaitAction::fire_over_members);
}

void 味方アイス2アニメ(Game& g, int 攻撃対象) {
    over_party(g, 攻撃対象, kPictureIce, kSoundIce, 1.25, WaitAction::ice_over_members);
}

void 味方電撃アニメ(Game& g, int 攻撃対象) {
    const bool all = 攻撃対象 >= kEverybody;
    over_party(g, 攻撃対象, kPictureLightning, all ? kSoundThunders : kSoundThunder, 1.8,
               all ? WaitAction::lightning_over_members : WaitAction::lightning_over_member);
}

void 味方毒アニメ(Game& g, int 攻撃対象) {
    over_party(g, 攻撃対象, kPictureSmoke, 0, 0.5, WaitAction::poison_shown);
}

void 味方麻痺アニメ(Game& g, int 攻撃対象) {
    over_party(g, 攻撃対象, kPictureParalysis, 0, 0.5, WaitAction::paralysis_shown);
}

// ---- The steps --------------------------------------------------------------------------------

void fire_over_members(Game& g) {
    hit_then(g, kEverybody, 0.3, WaitAction::fire_damage_to_members);
}
void ice_over_members(Game& g) {
    hit_then(g, kEverybody, 0.3, WaitAction::ice_damage_to_members);
}
void lightning_over_member(Game& g) {
    hit_then(g, g.battle.party_target, 0.1, WaitAction::lightning_damage_to_member);
}
void lightning_over_members(Game& g) {
    hit_then(g, kEverybody, 0.3, WaitAction::lightning_damage_to_members);
}

void paralysis_shown(Game& g) {
    変化終了(g);
    clean(g);
    味方麻痺(g, g.battle.party_target);
}

void poison_shown(Game& g) {
    const bool all = g.battle.effect_target >= kEverybody;
    変化終了(g);
    clean(g);
    if (all) {
        味方毒S(g);
    } else {
        味方毒(g, g.battle.party_target);
    }
}

void fire_damage_to_members(Game& g) {
    damage_after(g, kEverybody, enemy_technique(7).factor);
}
void ice_damage_to_members(Game& g) {
    damage_after(g, kEverybody, enemy_technique(9).factor);
}
void lightning_damage_to_member(Game& g) {
    damage_after(g, g.battle.party_target, enemy_technique(10).factor);
}
void lightning_damage_to_members(Game& g) {
    damage_after(g, kEverybody, enemy_technique(11).factor);
}
void enemy_fire_bolt_damage(Game& g) {
    damage_after(g, g.battle.party_target, enemy_technique(6).factor);
}
void meteor_damage(Game& g) {
    damage_after(g, g.battle.party_target, enemy_technique(12).factor);
}
void meteors_damage(Game& g) {
    damage_after(g, kEverybody, enemy_technique(13).factor);
}
void enemy_ice_damage(Game& g) {
    damage_after(g, g.battle.party_target, enemy_technique(8).factor);
}
void enemy_projectile_damage(Game& g) {
    damage_after(g, g.battle.party_target, enemy_projectile_factor(g.battle.bullet_kind));
}

// A falling or flying technique picture has landed: its sound, the hit picture over its target.
namespace {
void landed(Game& g, int sound, int target, WaitAction next) {
    frame::総合(g, GameMode::idle);
    sound::Soundpl(g, sound);
    g.battle.sprite_visible[kTechniqueSprite] = 0;
    味方ダメージアニメ(g, target);
    frame::タイマー待機初期(g, 0.3, next);
}
}  // namespace

void enemy_fire_bolt_lands(Game& g) {
    landed(g, kSoundExplosion, g.battle.party_target, WaitAction::enemy_fire_bolt_damage);
}
void enemy_ice_lands(Game& g) {
    landed(g, kSoundIceLands, g.battle.party_target, WaitAction::enemy_ice_damage);
}
void enemy_meteor_lands(Game& g) {
    landed(g, kSoundMeteor, g.battle.party_target, WaitAction::meteor_damage);
}
void enemy_meteors_land(Game& g) {
    landed(g, kSoundMeteors, kEverybody, WaitAction::meteors_damage);
}

void enemy_projectile_lands(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    b.enemy_frame[at(acting_enemy(g))] = 0;
    b.sprite_visible[kProjectileSprite] = 0;
    b.anim_flag = 0;
    gfx::スプライト(g);
    // The thrown things (types 7..14) all land with a thud; the others by their type.
    sound::Soundpl(g, b.bullet_kind >= 7 && b.bullet_kind <= 14 ? 3 : 28 + b.bullet_kind);
    味方ダメージアニメ(g, b.party_target);
    frame::タイマー待機初期(g, 0.3, WaitAction::enemy_projectile_damage);
}

void enemy_sound_wave_lands(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    b.sprite_visible[kProjectileSprite] = 0;
    b.enemy_frame[at(acting_enemy(g))] = 0;
    gfx::スプライト(g);
    味方混乱(g, b.party_target);
}

}  // namespace battle
