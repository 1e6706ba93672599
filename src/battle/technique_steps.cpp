// The sequences of the party's techniques: the pictures over the combatants, what flies, falls
// and rises, the members' approaches and returns, and the steps that chain them (rows of the
// continuation tables in steps.cpp). Each ends in damage with its numbers, a recovery, a
// condition on an enemy, or the next turn.
#include <algorithm>
#include <array>
#include <string>

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/steps.h"
#include "battle/techniques.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/numbers.h"
#include "party/master_tables.h"
#include "sound/sound.h"

namespace battle {

namespace {

using frame::GameMode;
using frame::WaitAction;

// Runs each technique as a chain of short steps over the shared BattleState. A preparation step
// either stores a sprite's path with Chrst or Chrst2 and starts a motion, or starts a timed wait.
// When that motion or wait ends, the step paired with its motion kind or wait action runs next.
// Arrival steps drop back to idle mode, play the hit sound and show the damage picture; the
// closing step calls 敵ダメージ, a condition or 次ターン. Steps read the actor from actor and the enemy
// from anim_enemy_target, so the target must be stored before a chain starts. Most chains charge
// their own MP, but the arm gun, special shot, smash and seven changes do not, since their MP is
// paid when the target is confirmed.
constexpr int kMember1 = 1, kMember2 = 2;
constexpr int kAllEnemies = 6;
constexpr int kSpellSprite = 20;       // the technique picture; 20..24 the falling objects
constexpr int kProjectileSprite = 31;  // what a member throws or shoots
constexpr int kApproachFactor = 10;    // the member's run to the enemy and back
constexpr int kBoltFactor = 8;         // the fire bolt's flight
constexpr int kProjectileFactor = 10;  // a projectile's flight
constexpr int kIceFactor = 5;          // the ice's fall
constexpr int kWaveFactor = 12;        // the lullaby's wave: 70 pixels in two steps at speed 0
constexpr int kWaveRise = 70;
constexpr int kJumpRise = 160;
constexpr int kIceDrop = 160;    // the ice starts this far above the enemy
constexpr int kRainSteps = 7;    // the objects fall from the top edge in seven steps
constexpr int kRainTop = -32;    // just above the top edge
constexpr int kRainPoses = 9;    // member 1's wind-up before the rain
constexpr int kChangeSteps = 8;  // the seven changes: poses 6..14, the hit at the eighth
// Subtracted from the target enemy's attack by the autograph, and only when that attack is at
// least this large.
constexpr int kAutographCut = 32;
// Added to the chosen member's attack or defence bonus on each raise; this file applies no cap.
constexpr int kBonusStep = 16;
constexpr int kThingKinds = 8;
constexpr int kFirstThing = 7;  // projectile types 7..14: the eight things member 1 throws

// Effect pictures.
constexpr int kFirePicture = 9, kIcePicture = 3, kLightningPicture = 4;
constexpr int kPowerUp1 = 7, kPowerUp2 = 8, kPowerDown = 10;

// Sounds.
constexpr int kSoundHit = 3, kSoundSlash = 4, kSoundIce = 6, kSoundExplosion = 10;
constexpr int kSoundSwing = 15, kSoundFire = 17, kSoundIceRain = 20, kSoundLightning = 21;
constexpr int kSoundLightnings = 22, kSoundPowerUp = 22, kSoundShot = 25, kSoundAutograph = 27;
constexpr int kSoundWave = 35, kSoundArm = 39, kSoundSaw = 43, kSoundPick = 44;
constexpr int kSoundPowerDown = 55, kSoundSpecialShot = 96, kSoundLullaby = 103;

// Poses of members 1 and 2 on their own sheets.
constexpr int kPoseRun = 15, kPoseChange = 6, kPoseJumpTop = 14, kPoseLanding = 23;
constexpr int kPoseAsk = 20, kPoseSigned = 21, kPoseWindUp = 18, kPoseThrow = 19;
constexpr int kPoseAim = 6, kPoseFire = 7, kPoseArmReady = 8, kPoseSaw = 9, kPoseHorn = 10;
constexpr int kPosePick = 11;

// Turns an int into a std::array subscript; callers clamp the value or keep it in range first.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// actor is 1-based; the result is the 0-based member slot, so actor 2 gives 1, and an out-of-range
// 0 or 7 is clamped to 0 or 3.
int actor_member(const Game& g) {
    return std::clamp(g.battle.actor - 1, 0, 3);
}

// The stored target is 0-based; the clamp keeps any stray value on one of the five enemy slots.
int target_enemy(const Game& g) {
    return std::clamp(g.battle.anim_enemy_target, 0, 4);
}

// Side 0 is the party and side 1 the enemies; [0] of the result is x and [1] is y. The slot is
// clamped to 0..4.
const std::array<int, 2>& position(const Game& g, int side, int slot) {
    return g.battle.battle_positions[at(side)][at(std::clamp(slot, 0, 4))];
}

// A larger enemy's feet are lower: the approach ends level with them.
int enemy_offset(const Game& g, int e) {
    // Size 1 or less gives 0; size 2 gives 32 and size 3 gives 64.
    const int size = g.battle.enemy_size[at(e)];
    return size <= 1 ? 0 : 32 * (size - 1);
}

// member is the 0-based slot in party_pose, so kMember1 and kMember2 are slots 1 and 2, not
// 1-based actor numbers.
void pose(Game& g, int member, int p) {
    g.battle.party_pose[at(member)] = p;
}

void show(Game& g, int slot, bool on) {
    g.battle.sprite_visible[at(slot)] = on ? 1 : 0;
}

// "Clean": the picture redrawn, no wait pending, mode 0.
void clean(Game& g) {
    gfx::スプライト(g);
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
}

// Hands the delay and the step that follows it to the frame timer.
void wait(Game& g, double seconds, WaitAction next) {
    frame::タイマー待機初期(g, seconds, next);
}

// The kind is stored before the mode switch, so the motion starts with the right kind already set.
void move(Game& g, MotionKind kind) {
    g.battle.anim_kind = kind;
    frame::総合(g, GameMode::sprite_motion);
}

// The approach: every member stands, and the actor runs from its place to 32 pixels left of
// the target enemy.
void approach(Game& g, int target, MotionKind kind, int flag) {
    BattleState& b = g.battle;
    const int m = actor_member(g);
    b.anim_party_slot = m;
    b.anim_enemy_target = std::clamp(target - 1, 0, 4);
    // Clears every pose before the run, so a caller that wants the running pose must set it after
    // approach returns.
    b.party_pose = {};
    const auto& me = position(g, 0, m);
    const auto& it = position(g, 1, b.anim_enemy_target);
    // Sprite m+1 is the actor's own. Example: an enemy at (200, 80) of size 2 makes the run end at
    // (168, 112).
    Chrst(g, m + 1, kApproachFactor, me[0] + 1, me[1], it[0] - 32,
          it[1] + enemy_offset(g, b.anim_enemy_target), 1);
    b.anim_flag = flag;
    move(g, kind);
}

// The return: from beside the enemy back to the member's place.
void go_back(Game& g, MotionKind kind) {
    BattleState& b = g.battle;
    const int m = actor_member(g);
    const int e = target_enemy(g);
    const auto& me = position(g, 0, m);
    const auto& it = position(g, 1, e);
    // The flag and any pending wait are cleared before the run back, so nothing from the swing
    // carries into the return.
    b.anim_flag = 0;
    g.frame.wait_action = WaitAction::none;
    // The same two points as approach, swapped, with 4 in place of approach's final 1.
    Chrst(g, m + 1, kApproachFactor, it[0] - 32, it[1] + enemy_offset(g, e), me[0] + 1, me[1], 4);
    move(g, kind);
}

// 魔法読み込み: a technique picture and its mask into the first technique surfaces.
void 魔法読み込み(Game& g, const char* name) {
    gfx::Surfaces& s = g.gfx.s;
    // The picture and its mask both go into slot 1, so each load replaces the previous technique's
    // picture.
    const std::string base = std::string("charact\\magic\\") + name;
    gfx::load_picture(g, s.magic[1], base + ".");
    gfx::load_picture(g, s.magicm[1], base + "m.");
}

// Where a picture 64 wide stands centred over an enemy.
int centred_x(const Game& g, int e) {
    // The enemy is 32*size wide, and a size of 0 counts as 1. Example: x 200 at size 2 gives 200 +
    // 32 - 32 = 200; at size 1 it gives 184.
    return position(g, 1, e)[0] + 16 * std::max(g.battle.enemy_size[at(e)], 1) - 32;
}

void damage_picture(Game& g) {
    // Passes the stored 0-based target as 1-based, the form 敵ダメージアニメ takes alongside 6 for all
    // enemies.
    敵ダメージアニメ(g, target_enemy(g) + 1);
}

}  // namespace

// ---- Pictures over the combatants -----------------------------------------------------------

void 敵火炎アニメ(Game& g, int 攻撃対象) {
    // Side 1 puts the picture over the enemies. After 1.25 seconds, fire_over_enemies charges the
    // MP and shows the damage.
    effect_over(g, 1, 攻撃対象, kFirePicture);
    sound::Soundpl(g, kSoundFire);
    wait(g, 1.25, WaitAction::fire_over_enemies);
}

void 敵アイス2アニメ(Game& g, int 攻撃対象) {
    effect_over(g, 1, 攻撃対象, kIcePicture);
    sound::Soundpl(g, kSoundIceRain);
    wait(g, 1.25, WaitAction::ice_over_enemies);
}

void 敵電撃アニメ(Game& g, int 攻撃対象) {
    // Any value of 6 or more is the all-enemy form, with the plural sound and chain: 6 leads to
    // lightning_over_enemies, and 3 leads to lightning_over_enemy.
    const bool all = 攻撃対象 >= kAllEnemies;
    effect_over(g, 1, 攻撃対象, kLightningPicture);
    sound::Soundpl(g, all ? kSoundLightnings : kSoundLightning);
    wait(g, 1.8, all ? WaitAction::lightning_over_enemies : WaitAction::lightning_over_enemy);
}

void 味方強化アニメ1(Game& g, int 回復対象) {
    // Side 0 puts the picture over a party member instead of an enemy.
    effect_over(g, 0, 回復対象, kPowerUp1);
    sound::Soundpl(g, kSoundPowerUp);
    wait(g, 1.25, WaitAction::attack_raised);
}

void 味方強化アニメ2(Game& g, int 回復対象) {
    effect_over(g, 0, 回復対象, kPowerUp2);
    sound::Soundpl(g, kSoundPowerUp);
    wait(g, 1.25, WaitAction::defence_raised);
}

void パワーダウンアニメ2(Game& g, int 攻撃対象) {
    // Starts no wait of its own; autograph_back starts one right after calling this.
    effect_over(g, 1, 攻撃対象, kPowerDown);
    sound::Soundpl(g, kSoundPowerDown);
}

// ---- Elemental magic ------------------------------------------------------------------------

void fire_over_enemies(Game& g) {
    変化終了(g);
    pose(g, actor_member(g), 0);
    clean(g);
    // The MP, here for id 16, is charged after the picture and before the damage, which comes 0.3
    // seconds later. The ice and lightning steps below follow the same order.
    MP消耗(g, g.battle.actor, 16);
    敵ダメージアニメ(g, kAllEnemies);
    wait(g, 0.3, WaitAction::fire_damage_to_enemies);
}

void ice_over_enemies(Game& g) {
    変化終了(g);
    pose(g, actor_member(g), 0);
    clean(g);
    MP消耗(g, g.battle.actor, 18);
    敵ダメージアニメ(g, kAllEnemies);
    wait(g, 0.3, WaitAction::ice_damage_to_enemies);
}

void lightning_over_enemy(Game& g) {
    pose(g, actor_member(g), 0);
    変化終了(g);
    clean(g);
    MP消耗(g, g.battle.actor, 19);
    // Targets one enemy: the damage picture goes on the stored target, and the gap before damage
    // is shorter, at 0.1 seconds.
    damage_picture(g);
    wait(g, 0.1, WaitAction::lightning_damage_to_enemy);
}

void lightning_over_enemies(Game& g) {
    変化終了(g);
    pose(g, actor_member(g), 0);
    clean(g);
    MP消耗(g, g.battle.actor, 20);
    敵ダメージアニメ(g, kAllEnemies);
    wait(g, 0.3, WaitAction::lightning_damage_to_enemies);
}

namespace {
// target is 1-based or 6 for every enemy. The change is ended and the picture cleaned before 敵ダメージ
// runs, so the numbers appear on a clean picture.
void enemy_damage_after(Game& g, int target, double factor, int attribute) {
    変化終了(g);
    clean(g);
    敵ダメージ(g, target, factor, attribute);
}
}  // namespace

void fire_damage_to_enemies(Game& g) {
    // These steps pass literal factors rather than reading technique_blow, which holds the same
    // numbers for ids 15 to 20. A change to one needs the other too.
    enemy_damage_after(g, kAllEnemies, 1.5, 0);
}
void ice_damage_to_enemies(Game& g) {
    enemy_damage_after(g, kAllEnemies, 1.7, 0);
}
void lightning_damage_to_enemy(Game& g) {
    enemy_damage_after(g, target_enemy(g) + 1, 3, 0);
}
void lightning_damage_to_enemies(Game& g) {
    enemy_damage_after(g, kAllEnemies, 3, 0);
}

void フレイムシュート準備(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    const int m = actor_member(g);
    b.anim_party_slot = m;
    // The target arrives 1-based and is stored 0-based, so later steps can read it through
    // target_enemy.
    b.anim_enemy_target = std::clamp(攻撃対象 - 1, 0, 4);
    const int e = b.anim_enemy_target;
    魔法読み込み(g, "Flame");
    b.spell_effect_kind = 0;
    show(g, kSpellSprite, true);
    const auto& me = position(g, 0, m);
    const auto& it = position(g, 1, e);
    // The bolt leaves 32 pixels right of and 16 below the member's place. It lands centred over
    // the enemy, 16 below its feet line.
    Chrst(g, kSpellSprite, kBoltFactor, me[0] + 32, me[1] + 16, centred_x(g, e),
          it[1] + enemy_offset(g, e) + 16, 1);
    b.anim_flag = 0;
    move(g, MotionKind::member_fire_bolt);
}

void member_fire_bolt_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    sound::Soundpl(g, kSoundExplosion);
    show(g, kSpellSprite, false);
    // MP is charged on arrival, before the 0.3-second wait and the damage.
    MP消耗(g, g.battle.actor, 15);
    damage_picture(g);
    wait(g, 0.3, WaitAction::member_fire_bolt_damage);
}

void member_fire_bolt_damage(Game& g) {
    pose(g, actor_member(g), 0);
    enemy_damage_after(g, target_enemy(g) + 1, 1.5, 0);
}

void アイスレイン準備(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    b.anim_party_slot = actor_member(g);
    b.anim_enemy_target = std::clamp(攻撃対象 - 1, 0, 4);
    const int e = b.anim_enemy_target;
    魔法読み込み(g, "Ice");
    b.spell_effect_kind = 0;
    show(g, kSpellSprite, true);
    const int y = position(g, 1, e)[1] + enemy_offset(g, e);
    // A straight fall of kIceDrop pixels onto the enemy's feet line, at the centred x.
    Chrst2(g, kSpellSprite, kIceFactor, centred_x(g, e), y - kIceDrop, y);
    b.anim_flag = 0;
    move(g, MotionKind::member_ice);
}

void member_ice_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    sound::Soundpl(g, kSoundIce);
    show(g, kSpellSprite, false);
    MP消耗(g, g.battle.actor, 17);
    damage_picture(g);
    wait(g, 0.3, WaitAction::member_ice_damage);
}

void member_ice_damage(Game& g) {
    pose(g, actor_member(g), 0);
    enemy_damage_after(g, target_enemy(g) + 1, 1.7, 0);
}

// ---- The HP check and the raises ------------------------------------------------------------

void 体力敵確認(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    // The target arrives 1-based, so enemy 2 becomes e = 1.
    const int e = std::clamp(攻撃対象 - 1, 0, 4);
    b.party_pose = {};
    gfx::スプライト(g);
    std::array<int, 5> flags{};
    flags[at(e)] = 1;
    for (int i = 0; i < 5; ++i) {
        // Only the target's piece carries a number, and negative HP shows as 0: for target 2 with
        // HP -5, every piece holds 0. The MP for this was taken when it was chosen.
        gfx::fill_number_piece(g, i + 1, i == e ? std::max(b.enemy_hp[at(e)], 0) : 0, 3);
    }
    gfx::数値出現(g, flags[0], flags[1], flags[2], flags[3], flags[4]);
    gfx::キャラクター数値セット(g, 5);
    move(g, MotionKind::hp_check_numbers);
}

namespace {
void raised(Game& g, std::array<int, 4>& bonus, int technique) {
    BattleState& b = g.battle;
    変化終了(g);
    // target_slot is clamped to a party slot 0..3. Each cast adds 16 more, so two attack raises on
    // slot 2 leave its bonus 32 higher.
    bonus[at(std::clamp(b.target_slot, 0, 3))] += kBonusStep;
    pose(g, actor_member(g), 0);
    clean(g);
    MP消耗(g, b.actor, technique);
    次ターン(g);
}
}  // namespace

void attack_raised(Game& g) {
    raised(g, g.battle.party_attack_bonus, 29);
}

void defence_raised(Game& g) {
    raised(g, g.battle.party_defence_bonus, 30);
}

// ---- Projectiles ----------------------------------------------------------------------------

void 弾丸準備(Game& g, int 弾丸の種類) {
    BattleState& b = g.battle;
    const int m = actor_member(g);
    // The target is read, not passed in, so every caller must have stored anim_enemy_target before
    // calling.
    const int e = target_enemy(g);
    b.anim_party_slot = m;
    b.projectile_type = 弾丸の種類;
    // The type is kept in both fields; member_projectile_arrives and projectile_damage read
    // projectile_type.
    b.bullet_kind = 弾丸の種類;
    b.bullet_frame = 0;
    show(g, kProjectileSprite, true);
    const auto& me = position(g, 0, m);
    const auto& it = position(g, 1, e);
    // Ends at the enemy's x plus 16*(size-1) on its feet line; for size 2 at x 200, that is 216.
    Chrst(g, kProjectileSprite, kProjectileFactor, me[0] + 32, me[1] + 16,
          it[0] + 16 * (std::max(b.enemy_size[at(e)], 1) - 1), it[1] + enemy_offset(g, e), 1);
    b.anim_flag = 2;  // the bullet turns as it flies
    g.frame.wait_action = WaitAction::none;
    // Type 5, the sound wave, runs its own motion, which leads to member_sound_wave_arrives.
    move(g, 弾丸の種類 == 5 ? MotionKind::member_sound_wave : MotionKind::member_projectile);
}

void member_projectile_arrives(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    b.party_pose = {};
    b.anim_flag = 0;
    show(g, kProjectileSprite, false);
    gfx::スプライト(g);
    // Type 1 plays sound 29, types 7 to 14 play sound 3, and type 15 plays sound 63.
    sound::Soundpl(g, projectile_hit_sound(b.projectile_type));
    damage_picture(g);
    wait(g, 0.3, WaitAction::projectile_damage);
}

void projectile_damage(Game& g) {
    // Type 1 uses factor kProjectileFactor[0]; a type outside the table gives factor 0. Attribute
    // 4 matches technique_blow for the arm gun, smash and special shot.
    enemy_damage_after(g, target_enemy(g) + 1, projectile_factor(g.battle.projectile_type), 4);
}

void アームガン前(Game& g, int 攻撃対象) {
    g.battle.anim_enemy_target = std::clamp(攻撃対象 - 1, 0, 4);
    sound::Soundpl(g, kSoundArm);
    pose(g, kMember2, kPoseAim);
    gfx::スプライト(g);
    // Aims, waits 0.3 seconds, then pellet_shot fires.
    wait(g, 0.3, WaitAction::pellet_shot);
}

void pellet_shot(Game& g) {
    pose(g, kMember2, kPoseFire);
    sound::Soundpl(g, kSoundShot);
    // Fires projectile type 1. The arm gun's MP was paid when its target was confirmed, so this
    // chain charges none.
    弾丸準備(g, 1);
}

void エクセショット前(Game& g, int 攻撃対象) {
    g.battle.anim_enemy_target = std::clamp(攻撃対象 - 1, 0, 4);
    sound::Soundpl(g, kSoundArm);
    pose(g, kMember2, kPoseAim);
    gfx::スプライト(g);
    wait(g, 0.3, WaitAction::member2_projectile);
}

void member2_projectile(Game& g) {
    pose(g, kMember2, kPoseFire);
    sound::Soundpl(g, kSoundSpecialShot);
    // Fires projectile type 15; its MP was likewise paid on confirmation.
    弾丸準備(g, 15);
}

void smash_prep(Game& g, int 攻撃対象) {
    BattleState& b = g.battle;
    b.anim_enemy_target = std::clamp(攻撃対象 - 1, 0, 4);
    pose(g, kMember1, kPoseWindUp);
    // The thrown object is drawn now and kept, so smash_thrown can turn it into a projectile type.
    b.smash_object = g.rng.below(kThingKinds);
    gfx::スプライト(g);
    wait(g, 0.3, WaitAction::smash_thrown);
}

void smash_thrown(Game& g) {
    pose(g, kMember1, kPoseThrow);
    sound::Soundpl(g, kSoundSwing);
    // Objects 0 to 7 map to types 7 to 14, so object 3 becomes type 10.
    弾丸準備(g, kFirstThing + std::clamp(g.battle.smash_object, 0, kThingKinds - 1));
}

// ---- The sound waves ------------------------------------------------------------------------

void 催眠ホーンSTT(Game& g, int 攻撃対象) {
    g.battle.anim_enemy_target = std::clamp(攻撃対象 - 1, 0, 4);
    sound::Soundpl(g, kSoundArm);
    pose(g, kMember2, kPoseHorn);
    gfx::スプライト(g);
    wait(g, 0.3, WaitAction::sound_wave);
}

void sound_wave(Game& g) {
    pose(g, kMember2, kPoseHorn);
    sound::Soundpl(g, kSoundWave);
    弾丸準備(g, 5);
    // 弾丸準備 sets anim_flag to 2, so it has to be cleared after that call, not before.
    g.battle.anim_flag = 0;  // the wave keeps its one picture
}

void member_sound_wave_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    // MP 11 is charged once the wave arrives, then 敵混乱 takes the 1-based target.
    MP消耗(g, g.battle.actor, 11);
    show(g, kProjectileSprite, false);
    pose(g, kMember2, 0);
    gfx::スプライト(g);
    敵混乱(g, target_enemy(g) + 1);
}

void sound_wave_done(Game& g) {
    変化終了(g);
    clean(g);
    次ターン(g);
}

void 子守唄前(Game& g, int 攻撃対象) {
    approach(g, 攻撃対象, MotionKind::lullaby_arrival, 0);
}

void lullaby_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    gfx::スプライト(g);
    // After the run, the wave rises 0.2 seconds later.
    wait(g, 0.2, WaitAction::rising_sound_wave);
}

void rising_sound_wave(Game& g) {
    BattleState& b = g.battle;
    const int e = target_enemy(g);
    sound::Soundpl(g, kSoundLullaby);
    b.spell_effect_kind = 1;
    show(g, kSpellSprite, true);
    const auto& it = position(g, 1, e);
    const int y = it[1] + enemy_offset(g, e);
    g.frame.wait_action = WaitAction::none;
    // Rises kWaveRise pixels straight up from the enemy's feet line, 32 pixels right of its x.
    Chrst2(g, kSpellSprite, kWaveFactor, it[0] + 32, y, y - kWaveRise);
    b.anim_flag = 0;
    move(g, MotionKind::lullaby_wave_risen);
}

void lullaby_wave_risen(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    show(g, kSpellSprite, false);
    b.spell_effect_kind = 0;
    pose(g, kMember2, 0);
    gfx::スプライト(g);
    // Hides the wave and resets the picture kind before the run back begins.
    go_back(g, MotionKind::lullaby_return);
}

void lullaby_back(Game& g) {
    frame::総合(g, GameMode::idle);
    // MP 12 is charged only after the return, then 敵催眠 puts the condition on the target.
    MP消耗(g, g.battle.actor, 12);
    敵催眠(g, target_enemy(g) + 1);
}

// ---- The arm weapons ------------------------------------------------------------------------

void アームソー前(Game& g, int 攻撃対象) {
    approach(g, 攻撃対象, MotionKind::arm_saw_arrival, 0);
}

namespace {

// The arm saw and the arm pick: the same swing with their own pose, sound, steps and blow.
struct ArmWeapon {
    int pose;
    int sound;
    // The wait actions after the arrival, the swing and the hit, in that order.
    WaitAction swing, hit, back;
    MotionKind return_kind;
    // The technique id that arm_back charges.
    int technique;
    // The factor and attribute given to 敵ダメージ; they match technique_blow's rows for ids 10 and 13.
    double factor;
    int attribute;
};
// Arm saw, id 10.
constexpr ArmWeapon kArmSaw{kPoseSaw,
                            kSoundSaw,
                            WaitAction::arm_saw_swing,
                            WaitAction::arm_saw_hit,
                            WaitAction::arm_saw_return,
                            MotionKind::arm_saw_return,
                            10,
                            2.5,
                            5};
// Arm pick, id 13.
constexpr ArmWeapon kArmPick{kPosePick,
                             kSoundPick,
                             WaitAction::arm_pick_swing,
                             WaitAction::arm_pick_hit,
                             WaitAction::arm_pick_return,
                             MotionKind::arm_pick_return,
                             13,
                             4.5,
                             6};

void arm_arrives(Game& g, const ArmWeapon& w) {
    frame::総合(g, GameMode::idle);
    pose(g, kMember2, kPoseArmReady);
    gfx::スプライト(g);
    wait(g, 0.2, w.swing);
}

void arm_swing(Game& g, const ArmWeapon& w) {
    pose(g, kMember2, w.pose);
    g.battle.anim_flag = 0;
    gfx::スプライト(g);
    sound::Soundpl(g, w.sound);
    // The hit comes 0.4 seconds after the swing pose and sound.
    wait(g, 0.4, w.hit);
}

void arm_hit(Game& g, const ArmWeapon& w) {
    sound::Soundpl(g, kSoundSlash);
    damage_picture(g);
    wait(g, 0.2, w.back);
}

void arm_return(Game& g, const ArmWeapon& w) {
    pose(g, kMember2, 0);
    変化終了(g);
    gfx::スプライト(g);
    // The pose and the change are reset before go_back starts the run home.
    go_back(g, w.return_kind);
}

void arm_back(Game& g, const ArmWeapon& w) {
    // The MP is charged after the return and just before the damage.
    MP消耗(g, g.battle.actor, w.technique);
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
    敵ダメージ(g, target_enemy(g) + 1, w.factor, w.attribute);
}

}  // namespace

void arm_saw_arrives(Game& g) {
    arm_arrives(g, kArmSaw);
}
void arm_saw_swing(Game& g) {
    arm_swing(g, kArmSaw);
}
void arm_saw_hit(Game& g) {
    arm_hit(g, kArmSaw);
}
void arm_saw_return(Game& g) {
    arm_return(g, kArmSaw);
}
void arm_saw_back(Game& g) {
    arm_back(g, kArmSaw);
}

void アームピック前(Game& g, int 攻撃対象) {
    approach(g, 攻撃対象, MotionKind::arm_pick_arrival, 0);
}

void arm_pick_arrives(Game& g) {
    arm_arrives(g, kArmPick);
}
void arm_pick_swing(Game& g) {
    arm_swing(g, kArmPick);
}
void arm_pick_hit(Game& g) {
    arm_hit(g, kArmPick);
}
void arm_pick_return(Game& g) {
    arm_return(g, kArmPick);
}
void arm_pick_back(Game& g) {
    arm_back(g, kArmPick);
}

// ---- Member 1's skills ----------------------------------------------------------------------

void dash_prep(Game& g, int 攻撃対象) {
    approach(g, 攻撃対象, MotionKind::dash_arrival, 1);
    // approach clears every pose, so the running pose must come after it. Set before, it would be
    // wiped.
    pose(g, kMember1, kPoseRun);
}

void dash_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    sound::Soundpl(g, kSoundHit);
    damage_picture(g);
    wait(g, 0.3, WaitAction::dash_return);
}

void dash_return(Game& g) {
    pose(g, kMember1, 0);
    g.battle.anim_flag = 0;
    変化終了(g);
    gfx::スプライト(g);
    go_back(g, MotionKind::dash_return);
}

void dash_back(Game& g) {
    frame::総合(g, GameMode::idle);
    MP消耗(g, g.battle.actor, 21);
    // The factor is the master table's power for id 21, not a constant in this file.
    敵ダメージ(g, target_enemy(g) + 1, party::technique(21).power, 0);
}

void jump_prep(Game& g, int 攻撃対象) {
    approach(g, 攻撃対象, MotionKind::jump_arrival, 1);
    pose(g, kMember1, kPoseRun);
}

void jump_arrives(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    sound::Soundpl(g, kSoundHit);
    // The damage picture shows at the start of the jump, while the damage itself waits until the
    // return.
    damage_picture(g);
    gfx::スプライト(g);
    pose(g, kMember1, kPoseJumpTop);
    b.anim_flag = 0;
    変化終了(g);
    const int e = target_enemy(g);
    const auto& it = position(g, 1, e);
    const int y = it[1] + enemy_offset(g, e);
    // Rises from the approach point to the enemy's x, kJumpRise higher: an enemy at (200, 180) of
    // size 1 gives a path from (168, 180) to (200, 20).
    Chrst(g, actor_member(g) + 1, kApproachFactor, it[0] - 32, y, it[0], y - kJumpRise, 1);
    move(g, MotionKind::jump_top);
}

void jump_top(Game& g) {
    BattleState& b = g.battle;
    pose(g, kMember1, kPoseLanding);
    b.anim_flag = 0;
    変化終了(g);
    const int e = target_enemy(g);
    const auto& it = position(g, 1, e);
    const int y = it[1] + enemy_offset(g, e);
    // The fall mirrors the rise, ending back where the approach stopped.
    Chrst(g, actor_member(g) + 1, kApproachFactor, it[0], y - kJumpRise, it[0] - 32, y, 4);
    move(g, MotionKind::jump_landing);
}

void jump_lands(Game& g) {
    pose(g, kMember1, 0);
    変化終了(g);
    go_back(g, MotionKind::jump_return);
}

void jump_back(Game& g) {
    frame::総合(g, GameMode::idle);
    MP消耗(g, g.battle.actor, 22);
    // As with the dash, the factor is the table power, here for id 22.
    敵ダメージ(g, target_enemy(g) + 1, party::technique(22).power, 0);
}

void autograph_prep(Game& g, int 攻撃対象) {
    approach(g, 攻撃対象, MotionKind::autograph_arrival, 1);
    pose(g, kMember1, kPoseRun);
}

void autograph_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    g.battle.anim_flag = 0;
    pose(g, kMember1, kPoseAsk);
    gfx::スプライト(g);
    sound::Soundpl(g, kSoundAutograph);
    wait(g, 0.3, WaitAction::autograph_signed);
}

void autograph_signed(Game& g) {
    pose(g, kMember1, kPoseSigned);
    gfx::スプライト(g);
    wait(g, 0.5, WaitAction::autograph_weakens);
}

void autograph_weakens(Game& g) {
    BattleState& b = g.battle;
    int& attack = b.enemy_attack[at(target_enemy(g))];
    // An attack of 40 drops to 8, while an attack of 31 stays at 31; it never goes below 0.
    if (attack >= kAutographCut) attack -= kAutographCut;
    pose(g, kMember1, 0);
    gfx::スプライト(g);
    go_back(g, MotionKind::autograph_return);
}

void autograph_back(Game& g) {
    frame::総合(g, GameMode::idle);
    // Shows the power-down picture over the target, then waits 0.3 seconds for autograph_done.
    パワーダウンアニメ2(g, target_enemy(g) + 1);
    wait(g, 0.3, WaitAction::autograph_done);
}

void autograph_done(Game& g) {
    変化終了(g);
    clean(g);
    // The MP, id 23, is charged at the very end, and the autograph deals no damage.
    MP消耗(g, g.battle.actor, 23);
    次ターン(g);
}

void seven_changes_prep(Game& g, int 攻撃対象) {
    g.battle.change_step = 0;
    approach(g, 攻撃対象, MotionKind::seven_changes_arrival, 0);
    pose(g, kMember1, kPoseChange);
}

void seven_changes_arrives(Game& g) {
    frame::総合(g, GameMode::idle);
    gfx::スプライト(g);
    // Reset again on arrival, so the loop always counts from 0 no matter what the run left.
    g.battle.change_step = 0;
    wait(g, 0.07, WaitAction::seven_changes_step);
}

void seven_changes_step(Game& g) {
    BattleState& b = g.battle;
    sound::Soundpl(g, kSoundHit);
    // The step sequence runs 0..8, giving poses 6..14. Calls with steps 0..7 loop every 0.07
    // seconds; the ninth call, at step 8, shows pose 14 and then goes home. That makes nine hit
    // sounds in all.
    pose(g, kMember1, kPoseChange + std::clamp(b.change_step, 0, kChangeSteps));
    gfx::スプライト(g);
    if (b.change_step < kChangeSteps) {
        // The damage picture shows on the call at step 7, which is the eighth pose.
        if (b.change_step == kChangeSteps - 1) damage_picture(g);
        b.change_step += 1;
        frame::総合(g, GameMode::idle);
        wait(g, 0.07, WaitAction::seven_changes_step);
        return;
    }
    frame::総合(g, GameMode::idle);
    pose(g, kMember1, 0);
    b.anim_flag = 0;
    変化終了(g);
    gfx::スプライト(g);
    go_back(g, MotionKind::seven_changes_return);
}

void seven_changes_back(Game& g) {
    g.frame.wait_action = WaitAction::none;
    frame::総合(g, GameMode::idle);
    // Factor 5 with no MP charge here, because id 24 paid its MP when the target was confirmed.
    敵ダメージ(g, target_enemy(g) + 1, 5, 0);
}

// ---- The object rain ------------------------------------------------------------------------

void object_rain_prep(Game& g) {
    BattleState& b = g.battle;
    // The rain pays its MP before any picture appears.
    MP消耗(g, b.actor, 26);
    // Draws one object per entry; object_rain_fall reads the first five.
    for (int& thing : b.rain_objects) thing = g.rng.below(kThingKinds);
    pose(g, kMember1, party::kRainSprite[0]);
    sound::Soundpl(g, kSoundSwing);
    gfx::スプライト(g);
    b.rain_step = 0;
    wait(g, 0.2, WaitAction::falling_objects_wind_up);
}

void falling_objects_wind_up(Game& g) {
    BattleState& b = g.battle;
    // rain_step goes from 1 to 9 across nine calls, alternating kRainSprite[1] and [0] and
    // swinging on the odd steps. The tenth call starts the fall.
    if (b.rain_step >= kRainPoses) {
        frame::総合(g, GameMode::idle);
        object_rain_fall(g);
        return;
    }
    b.rain_step += 1;
    pose(g, kMember1, party::kRainSprite[at(b.rain_step % 2)]);
    if (b.rain_step % 2 == 1) sound::Soundpl(g, kSoundSwing);
    gfx::スプライト(g);
    frame::総合(g, GameMode::idle);
    wait(g, 0.1, WaitAction::falling_objects_wind_up);
}

void object_rain_fall(Game& g) {
    BattleState& b = g.battle;
    g.frame.wait_action = WaitAction::none;
    b.spell_effect_kind = 2;
    int stop = -1;
    for (int e = 0; e < 5; ++e) {
        // A condition below 5 counts as standing; an enemy that is not standing gets no falling
        // object.
        const bool standing = b.enemy_condition[at(e)] < 5;
        show(g, kSpellSprite + e, standing);
        b.item_frame[at(e)] = std::clamp(b.rain_objects[at(e)], 0, kThingKinds - 1);
        b.sprite_x[at(kSpellSprite + e)] =
            position(g, 1, e)[0] + 16 * (std::max(b.enemy_size[at(e)], 1) - 1);
        b.sprite_y[at(kSpellSprite + e)] = kRainTop;
        // The objects stop at the first standing enemy's feet line.
        if (standing && stop < 0) stop = position(g, 1, e)[1] + enemy_offset(g, e);
    }
    // If no enemy is standing, the stop falls back to enemy 0's y.
    if (stop < 0) stop = position(g, 1, 0)[1];
    // Seven steps from the top edge, whatever the speed's step.
    const int step = g.frame.animation_step_table[at(std::clamp(g.frame.speed_setting, 0, 2))];
    // per_step is the ceiling of the drop over seven. Example: stop 96 gives (96 + 32 + 6) / 7 =
    // 19; with a step of 4, the factor is (19 + 3) / 4 = 5.
    const int per_step = (stop - kRainTop + kRainSteps - 1) / kRainSteps;
    const int factor = std::max(1, (per_step + std::max(step, 1) - 1) / std::max(step, 1));
    // Only sprite 20 gets a path, starting from its own x.
    Chrst2(g, kSpellSprite, factor, b.sprite_x[kSpellSprite], kRainTop, stop);
    b.anim_flag = 4;  // the other four follow the first one down
    move(g, MotionKind::falling_objects);
}

void falling_objects_arrive(Game& g) {
    frame::総合(g, GameMode::idle);
    g.battle.anim_flag = 0;
    // rain_step is reused as the landing counter.
    g.battle.rain_step = 0;
    wait(g, 0.3, WaitAction::falling_objects_land);
}

void falling_objects_land(Game& g) {
    BattleState& b = g.battle;
    frame::総合(g, GameMode::idle);
    sound::Soundpl(g, kSoundHit);
    // Every call plays a hit. Calls at 0 to 4 add 1 and repeat after 0.05 seconds; the sixth call
    // hides sprites 20 to 24 and shows damage on every enemy.
    if (b.rain_step > 4) {
        for (int n = kSpellSprite; n < kSpellSprite + 5; ++n) show(g, n, false);
        b.spell_effect_kind = 0;
        敵ダメージアニメ(g, kAllEnemies);
        wait(g, 0.05, WaitAction::falling_objects_damage);
        return;
    }
    b.rain_step += 1;
    wait(g, 0.05, WaitAction::falling_objects_land);
}

void falling_objects_damage(Game& g) {
    // Deals factor 2 on every enemy, matching technique_blow for id 26.
    enemy_damage_after(g, kAllEnemies, 2, 0);
}

}  // namespace battle
