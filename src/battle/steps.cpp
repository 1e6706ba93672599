// The continuation tables and the movements of mode 9.
#include "battle/steps.h"

#include <algorithm>
#include <cmath>

#include "battle/battle.h"
#include "battle/conditions.h"
#include "battle/techniques.h"
#include "field/field.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"

namespace battle {

namespace {

using frame::WaitAction;

// One row per wait action a chain starts.
constexpr WaitStep kWaitSteps[] = {
    {WaitAction::floor_chosen, field::floor_arrives},
    {WaitAction::member_blow_lands, 味方攻撃時効果音再生},
    {WaitAction::member_attack_return, 味方攻撃戻り},
    {WaitAction::enemy_attack_return, 敵攻撃戻り},
    {WaitAction::recovery_shown, recovery_shown},
    {WaitAction::fire_over_members, fire_over_members},
    {WaitAction::fire_over_enemies, fire_over_enemies},
    {WaitAction::ice_over_enemies, ice_over_enemies},
    {WaitAction::ice_over_members, ice_over_members},
    {WaitAction::lightning_over_member, lightning_over_member},
    {WaitAction::lightning_over_enemy, lightning_over_enemy},
    {WaitAction::lightning_over_members, lightning_over_members},
    {WaitAction::lightning_over_enemies, lightning_over_enemies},
    {WaitAction::paralysis_shown, paralysis_shown},
    {WaitAction::poison_shown, poison_shown},
    {WaitAction::attack_raised, attack_raised},
    {WaitAction::defence_raised, defence_raised},
    {WaitAction::enemy_technique, enemy_technique_named},
    {WaitAction::item_recovery, アイテム回復},
    {WaitAction::projectile_damage, projectile_damage},
    {WaitAction::fire_damage_to_members, fire_damage_to_members},
    {WaitAction::fire_damage_to_enemies, fire_damage_to_enemies},
    {WaitAction::ice_damage_to_members, ice_damage_to_members},
    {WaitAction::ice_damage_to_enemies, ice_damage_to_enemies},
    {WaitAction::lightning_damage_to_member, lightning_damage_to_member},
    {WaitAction::lightning_damage_to_enemy, lightning_damage_to_enemy},
    {WaitAction::lightning_damage_to_members, lightning_damage_to_members},
    {WaitAction::lightning_damage_to_enemies, lightning_damage_to_enemies},
    {WaitAction::enemy_fire_bolt_damage, enemy_fire_bolt_damage},
    {WaitAction::member_fire_bolt_damage, member_fire_bolt_damage},
    {WaitAction::meteor_damage, meteor_damage},
    {WaitAction::meteors_damage, meteors_damage},
    {WaitAction::enemy_ice_damage, enemy_ice_damage},
    {WaitAction::member_ice_damage, member_ice_damage},
    {WaitAction::battle_message_closed, battle_message_closed},
    {WaitAction::wall_sawn, field::wall_broken},
    {WaitAction::wall_picked, field::wall_broken},
    {WaitAction::wall_picked_hard, field::wall_broken},
    {WaitAction::wall_opened, field::wall_broken},
    {WaitAction::dash_return, dash_return},
    {WaitAction::enemy_projectile_damage, enemy_projectile_damage},
    {WaitAction::pellet_shot, pellet_shot},
    {WaitAction::autograph_signed, autograph_signed},
    {WaitAction::autograph_weakens, autograph_weakens},
    {WaitAction::autograph_done, autograph_done},
    {WaitAction::arm_saw_swing, arm_saw_swing},
    {WaitAction::arm_saw_hit, arm_saw_hit},
    {WaitAction::arm_saw_return, arm_saw_return},
    {WaitAction::arm_pick_swing, arm_pick_swing},
    {WaitAction::arm_pick_hit, arm_pick_hit},
    {WaitAction::arm_pick_return, arm_pick_return},
    {WaitAction::confused_member_decides, 混乱中味方決定},
    {WaitAction::confused_member_hit, confused_member_hit},
    {WaitAction::confused_member_hurt, confused_member_hurt},
    {WaitAction::confused_enemy_decides, 混乱中敵決定},
    {WaitAction::confused_enemy_hit, confused_enemy_hit},
    {WaitAction::confused_enemy_hurt, confused_enemy_hurt},
    {WaitAction::sound_wave, sound_wave},
    {WaitAction::sound_wave_done, sound_wave_done},
    {WaitAction::rising_sound_wave, rising_sound_wave},
    {WaitAction::smash_thrown, smash_thrown},
    {WaitAction::falling_objects_damage, falling_objects_damage},
    {WaitAction::falling_objects_wind_up, falling_objects_wind_up},
    {WaitAction::falling_objects_land, falling_objects_land},
    {WaitAction::seven_changes_step, seven_changes_step},
    {WaitAction::item_bag_closed, battle_message_closed},
    {WaitAction::member2_projectile, member2_projectile},
};

// One row per movement kind, in increasing kind order: the movement picks the routine アニメーション runs
// each tick, and arrive is what runs once it ends. Several number kinds share
// recovery_numbers_done; the still row is the only one with no arrive, and アニメーション accepts a
// missing arrive only with Movement::none.
constexpr MotionStep kMotionSteps[] = {
    {MotionKind::member_attack, Movement::straight, member_reaches_enemy},
    {MotionKind::enemy_attack, Movement::straight, enemy_reaches_member},
    {MotionKind::member_attack_return, Movement::straight, member_back_home},
    {MotionKind::enemy_attack_return, Movement::straight, enemy_back_home},
    {MotionKind::enemy_numbers, Movement::bounce, enemy_numbers_done},
    {MotionKind::member_numbers, Movement::bounce, member_numbers_done},
    {MotionKind::enemy_recovery_numbers, Movement::bounce, recovery_numbers_done},
    {MotionKind::member_recovery_numbers, Movement::bounce, recovery_numbers_done},
    {MotionKind::hp_check_numbers, Movement::bounce, recovery_numbers_done},
    {MotionKind::member_fire_bolt, Movement::straight, member_fire_bolt_arrives},
    {MotionKind::enemy_fire_bolt, Movement::straight, enemy_fire_bolt_lands},
    {MotionKind::member_ice, Movement::fall, member_ice_arrives},
    {MotionKind::enemy_ice, Movement::fall, enemy_ice_lands},
    {MotionKind::enemy_meteor, Movement::straight, enemy_meteor_lands},
    {MotionKind::enemy_meteors, Movement::straight, enemy_meteors_land},
    {MotionKind::item_picture, Movement::rise, item_picture_risen},
    {MotionKind::still, Movement::none, nullptr},
    {MotionKind::member_projectile, Movement::straight, member_projectile_arrives},
    {MotionKind::dash_arrival, Movement::straight, dash_arrives},
    {MotionKind::dash_return, Movement::straight, dash_back},
    {MotionKind::jump_arrival, Movement::straight, jump_arrives},
    {MotionKind::jump_top, Movement::straight, jump_top},
    {MotionKind::jump_landing, Movement::straight, jump_lands},
    {MotionKind::jump_return, Movement::straight, jump_back},
    {MotionKind::enemy_projectile, Movement::straight, enemy_projectile_lands},
    {MotionKind::autograph_arrival, Movement::straight, autograph_arrives},
    {MotionKind::autograph_return, Movement::straight, autograph_back},
    {MotionKind::arm_saw_arrival, Movement::straight, arm_saw_arrives},
    {MotionKind::arm_saw_return, Movement::straight, arm_saw_back},
    {MotionKind::arm_pick_arrival, Movement::straight, arm_pick_arrives},
    {MotionKind::arm_pick_return, Movement::straight, arm_pick_back},
    {MotionKind::enemy_sound_wave, Movement::straight, enemy_sound_wave_lands},
    {MotionKind::member_sound_wave, Movement::straight, member_sound_wave_arrives},
    {MotionKind::lullaby_arrival, Movement::straight, lullaby_arrives},
    {MotionKind::lullaby_wave_risen, Movement::rise, lullaby_wave_risen},
    {MotionKind::lullaby_return, Movement::straight, lullaby_back},
    {MotionKind::seven_changes_arrival, Movement::straight, seven_changes_arrives},
    {MotionKind::seven_changes_return, Movement::straight, seven_changes_back},
    {MotionKind::falling_objects, Movement::fall, falling_objects_arrive},
};

// Checked at compile time because find_wait_step searches with lower_bound, which needs the rows
// in increasing order; a strict comparison also rejects a number listed twice.
constexpr bool wait_rows_sorted() {
    for (std::size_t i = 1; i < std::size(kWaitSteps); ++i) {
        if (kWaitSteps[i - 1].action >= kWaitSteps[i].action) return false;
    }
    return true;
}
// The same check for the motion rows that find_motion_step searches.
constexpr bool motion_rows_sorted() {
    for (std::size_t i = 1; i < std::size(kMotionSteps); ++i) {
        if (kMotionSteps[i - 1].kind >= kMotionSteps[i].kind) return false;
    }
    return true;
}
static_assert(wait_rows_sorted(), "wait steps sorted by number, each number once");
static_assert(motion_rows_sorted(), "motion steps sorted by kind, each kind once");

// A slot outside 0..31 is clamped to the nearer end, so -1 reads slot 0 and 40 reads slot 31
// instead of running off the array.
int& sprite_x(Game& g, int slot) {
    return g.battle.sprite_x[static_cast<std::size_t>(std::clamp(slot, 0, 31))];
}
int& sprite_y(Game& g, int slot) {
    return g.battle.sprite_y[static_cast<std::size_t>(std::clamp(slot, 0, 31))];
}

// A place of the movement as a pixel: the nearest whole number, halves to even.
int pixel(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Looks the row up by the anim_kind in force at arrival, so an arrive that starts a new movement
// changes what the next arrival runs. A kind without a row, or a row without arrive, arrives to
// nothing.
void arrive(Game& g) {
    const MotionStep* row = find_motion_step(g.battle.anim_kind);
    if (row != nullptr && row->arrive != nullptr) row->arrive(g);
}

// Percent of the x distance covered, used by pose_while_moving; start 40, end 140, x 90 gives 50.
// A movement with no x span counts as complete at once (100).
void progress(BattleState& b) {
    const int span = b.anim_end_x - b.anim_start_x;
    b.anim_progress = span == 0 ? 100.0 : 100.0 * (b.anim_x - b.anim_start_x) / span;
}

// 斜め: one step along the line; the end test is on x alone. The arrival comes on the first
// tick at or beyond the end x and moves nothing; the sprite keeps the place the last step gave
// it, unless the arrival put it somewhere (home, or the start of the next movement).
void straight(Game& g) {
    BattleState& b = g.battle;
    bool arrived = false;
    switch (b.anim_dir) {
        // Directions 1 and 3 lower anim_y (up the screen), 2 and 4 raise it; the signs of the
        // steps come from Chrst.
        case 1:
            if (b.anim_x < b.anim_end_x) {
                b.anim_x += b.anim_step_x;
                b.anim_y -= b.anim_step_y;
            } else {
                arrived = true;
            }
            break;
        case 2:
            // Direction 2 takes its progress before the step, so its percentage lags one step
            // behind the other directions, which take it after.
            progress(b);
            if (b.anim_x < b.anim_end_x) {
                b.anim_x += b.anim_step_x;
                b.anim_y += b.anim_step_y;
            } else {
                arrived = true;
            }
            break;
        case 3:
            if (b.anim_x > b.anim_end_x) {
                b.anim_x -= b.anim_step_x;
                b.anim_y -= b.anim_step_y;
            } else {
                arrived = true;
            }
            break;
        case 4:
            if (b.anim_x > b.anim_end_x) {
                b.anim_x -= b.anim_step_x;
                b.anim_y += b.anim_step_y;
            } else {
                arrived = true;
            }
            break;
        default:
            arrived = true;  // no direction: nothing to travel
            break;
    }
    // The arrival tick moves nothing: the sprite stays at the last stepped place unless arrive
    // moves it.
    if (arrived) {
        arrive(g);
        return;
    }
    if (b.anim_dir != 2) progress(b);
    sprite_x(g, b.anim_sprite) = pixel(b.anim_x);
    sprite_y(g, b.anim_sprite) = pixel(b.anim_y);
}

// One step of a straight vertical movement toward anim_stop_y: down (a fall) moves while the
// sprite is at or above the stop, up (a rise) while it is below; then the movement arrives.
void vertical(Game& g, bool down) {
    // Reads anim_stop_y and anim_step, which Chrst2 sets; the start of a straight movement is not
    // used here.
    BattleState& b = g.battle;
    // A fall keeps moving while at or above the stop, so it ends one step past it: y 20, stop 40,
    // step 10 goes 20, 30, 40, 50 and arrives at 50. A rise stops as soon as it is at or above the
    // stop: 100, 75, 50, 25 with step 25.
    const bool moving = down ? b.anim_y <= b.anim_stop_y : b.anim_y > b.anim_stop_y;
    if (!moving) {
        arrive(g);
        return;
    }
    b.anim_y += down ? b.anim_step : -b.anim_step;
    sprite_x(g, b.anim_sprite) = pixel(b.anim_x);
    sprite_y(g, b.anim_sprite) = pixel(b.anim_y);
}

void fall(Game& g) {
    vertical(g, true);
}

void rise(Game& g) {
    vertical(g, false);
}

// 弾み: the numbers fall to their floor and bounce up, each time a little lower, until the apex
// of the last one has sunk below its floor.
void bounce(Game& g) {
    BattleState& b = g.battle;
    // The bounce step is twice the speed setting's table entry, with the setting clamped to 0..2;
    // an entry of 3 gives 6 pixels a tick.
    const int s =
        2 *
        g.frame
            .bounce_step_table[static_cast<std::size_t>(std::clamp(g.frame.speed_setting, 0, 2))];
    // At most five numbers bounce, in sprite slots 10..14.
    const int n = std::clamp(b.bounce_count, 0, 5);
    const int kind = b.anim_kind;
    for (int i = 0; i < n; ++i) {
        const auto last = static_cast<std::size_t>(n - 1);
        // The end test looks only at the last number; each time a number turns, its top goes down
        // by s (bounce_top grows), so the bounces shrink until the top is below the floor.
        if (b.bounce_top[last] > b.bounce_floor[last]) {
            // chmov_off2: the n-th call within the tick ends the bounce.
            if (b.bounce_end_count == n - 1) {
                // With n = 3, bounce_end_count goes 0, 1, 2 over successive passes and the third
                // pass arrives.
                arrive(g);
                // If the arrival started another movement or left mode 9, the rest of the numbers
                // must not be moved this tick; otherwise the loop goes on.
                if (b.anim_kind != kind || g.frame.game_mode != frame::GameMode::sprite_motion) {
                    return;
                }
            } else {
                b.bounce_end_count += 1;
            }
        }
        const auto k = static_cast<std::size_t>(i);
        // The sprite's y is read back each tick, so anything else that moved the sprite is taken
        // up here.
        b.bounce_y[k] = sprite_y(g, 10 + i);
        // Phase 0 falls (y grows) until below the floor, then turns; both ifs run in one pass, so
        // a number turning at the floor already starts rising in the same tick.
        if (b.bounce_phase[k] == 0) {
            if (b.bounce_y[k] <= b.bounce_floor[k]) {
                b.bounce_y[k] += s;
            } else {
                b.bounce_top[k] += s;
                b.bounce_phase[k] = 1;
            }
        }
        // Phase 1 rises until above its top, then lowers the top again and falls.
        if (b.bounce_phase[k] == 1) {
            if (b.bounce_y[k] >= b.bounce_top[k]) {
                b.bounce_y[k] -= s;
            } else {
                b.bounce_top[k] += s;
                b.bounce_phase[k] = 0;
            }
        }
        sprite_x(g, 10 + i) = b.bounce_x[k];
        sprite_y(g, 10 + i) = b.bounce_y[k];
    }
    // With no numbers the loop never runs, so the arrival has to be called here or the movement
    // would never end.
    if (n == 0) arrive(g);  // nothing to bounce: straight on
}

// アニメーション中キャラ変更: the poses that change while a sprite moves.
void pose_while_moving(Game& g) {
    BattleState& b = g.battle;
    const double p = b.anim_progress;
    // anim_flag picks the pose routine; it runs every tick of mode 9 after the movement.
    switch (b.anim_flag) {
        case 1:
            // Flag 1 cycles party_pose[1] through 15, 16, 17, 18 and round, one pose a tick.
            b.pose_cycle = (b.pose_cycle + 1) % 4;
            b.party_pose[1] = 15 + b.pose_cycle;
            break;
        case 2:
            // The bands use whole percents; a progress between them, such as 50.5, matches none
            // and keeps the previous frame.
            if (p >= 0 && p <= 50) b.bullet_frame = 0;
            if (p >= 51 && p <= 80) b.bullet_frame = 1;
            if (p >= 81 && p <= 100) b.bullet_frame = 2;
            break;
        case 3:
            if (p >= 0 && p <= 30) b.bullet_frame = 0;
            if (p >= 31 && p <= 50) {
                b.bullet_frame = 0;
                b.party_pose[2] = 6;
            }
            if (p >= 51 && p <= 80) b.bullet_frame = 1;
            if (p >= 81 && p <= 99) b.bullet_frame = 2;
            // Only an exact 100 ends flag 3; clearing anim_flag makes the pose reset happen once.
            if (p == 100) {
                b.bullet_frame = 2;
                b.party_pose[2] = 0;
                b.anim_flag = 0;
            }
            break;
        case 4:
            // Flag 4 keeps sprites 21..24 on the same row as sprite 20 while 20 moves.
            for (int s = 21; s <= 24; ++s) sprite_y(g, s) = sprite_y(g, 20);
            break;
        default:
            break;
    }
}

}  // namespace

// The tables are namespace-scope constants, so the spans stay valid for the whole program.
std::span<const WaitStep> wait_steps() {
    return kWaitSteps;
}
std::span<const MotionStep> motion_steps() {
    return kMotionSteps;
}

const WaitStep* find_wait_step(int action) {
    const auto* it = std::lower_bound(std::begin(kWaitSteps), std::end(kWaitSteps), action,
                                      [](const WaitStep& r, int n) { return r.action < n; });
    // lower_bound gives the first row not below the number; it is the row only when its action
    // equals the number.
    return it != std::end(kWaitSteps) && it->action == action ? it : nullptr;
}

const MotionStep* find_motion_step(int kind) {
    const auto* it = std::lower_bound(std::begin(kMotionSteps), std::end(kMotionSteps), kind,
                                      [](const MotionStep& r, int n) { return r.kind < n; });
    return it != std::end(kMotionSteps) && it->kind == kind ? it : nullptr;
}

// Clearing wait_action stops mode 8 from running the same continuation again; in a battle the next
// turn follows, otherwise the frame returns to idle.
void carry_on(Game& g) {
    g.frame.wait_action = WaitAction::none;
    if (g.battle.in_battle != 0) {
        次ターン(g);
    } else {
        frame::総合(g, frame::GameMode::idle);
    }
}

// Runs the continuation of wait action n, or carries on when n has no row.
void 待機継続(Game& g, int n) {
    const WaitStep* row = find_wait_step(n);
    if (row == nullptr) {
        // A number without a row: nothing may wait for ever on it.
        carry_on(g);
        return;
    }
    row->run(g);
}

void アニメーション(Game& g) {
    const MotionStep* row = find_motion_step(g.battle.anim_kind);
    // A moving kind without an arrive could never end, so it is stopped at once; frame::総合 goes to
    // idle before carry_on decides what follows.
    if (row == nullptr || (row->arrive == nullptr && row->movement != Movement::none)) {
        // A kind without a row would move for ever: the movement ends where it is.
        frame::総合(g, frame::GameMode::idle);
        carry_on(g);
        return;
    }
    // Movement::none only redraws, so a still picture stays until something else changes the mode.
    switch (row->movement) {
        case Movement::straight:
            straight(g);
            break;
        case Movement::bounce:
            bounce(g);
            break;
        case Movement::fall:
            fall(g);
            break;
        case Movement::rise:
            rise(g);
            break;
        case Movement::none:
            break;
    }
    // The poses and the redraw happen on every tick, including a tick on which an arrival ran.
    pose_while_moving(g);
    gfx::スプライト(g);
}

void Chrst(Game& g, int sprite, int factor, int x0, int y0, int x1, int y1, int dir) {
    BattleState& b = g.battle;
    b.anim_sprite = std::clamp(sprite, 0, 31);
    // The step is the speed setting's table entry (setting clamped to 0..2) times factor.
    b.anim_step = g.frame.animation_step_table[static_cast<std::size_t>(
                      std::clamp(g.frame.speed_setting, 0, 2))] *
                  factor;
    b.anim_start_x = x0;
    b.anim_start_y = y0;
    b.anim_end_x = x1;
    b.anim_end_y = y1;
    b.anim_dir = dir;
    b.anim_x = x0;
    b.anim_y = y0;
    switch (dir) {
        // The spans are taken so that they are positive when the end lies in the direction the
        // code names.
        case 1:
            b.anim_span_x = x1 - x0;
            b.anim_span_y = y0 - y1;
            break;
        case 2:
            b.anim_span_x = x1 - x0;
            b.anim_span_y = y1 - y0;
            break;
        case 3:
            b.anim_span_x = x0 - x1;
            b.anim_span_y = y0 - y1;
            break;
        case 4:
            b.anim_span_x = x0 - x1;
            b.anim_span_y = y1 - y0;
            break;
        default:
            break;
    }
    b.anim_step_y = b.anim_step;
    // Both coordinates arrive together; a level line (no y span) moves by the step along x.
    b.anim_step_x = b.anim_span_y == 0 ? b.anim_step : b.anim_step * b.anim_span_x / b.anim_span_y;
    // Negating both steps turns the movement round, so straight still heads for the end x.
    if (b.anim_span_y < 0) {  // a line against its direction code: still move towards the end
        b.anim_step_x = -b.anim_step_x;
        b.anim_step_y = -b.anim_step_y;
    }
    b.anim_progress = 0;
    sprite_x(g, b.anim_sprite) = x0;
    sprite_y(g, b.anim_sprite) = y0;
    // The sprite is drawn at its start before the first tick of mode 9.
    gfx::スプライト(g);
}

// Sets no direction or x range; only vertical, through fall or rise, uses what this sets.
void Chrst2(Game& g, int sprite, int factor, int x, int y0, int y1) {
    BattleState& b = g.battle;
    b.anim_sprite = std::clamp(sprite, 0, 31);
    b.anim_step = g.frame.animation_step_table[static_cast<std::size_t>(
                      std::clamp(g.frame.speed_setting, 0, 2))] *
                  factor;
    b.anim_x = x;
    b.anim_y = y0;
    b.anim_stop_y = y1;
    sprite_x(g, b.anim_sprite) = x;
    sprite_y(g, b.anim_sprite) = y0;
    gfx::スプライト(g);
}

// Members go to sprite slots 1..4 from battle_positions[0] and enemy slots to 5..9 from
// battle_positions[1], the same numbering as the turn order.
void 中立座標(Game& g) {
    BattleState& b = g.battle;
    for (int m = 0; m < 4; ++m) {
        sprite_x(g, m + 1) = b.battle_positions[0][static_cast<std::size_t>(m)][0];
        sprite_y(g, m + 1) = b.battle_positions[0][static_cast<std::size_t>(m)][1];
    }
    for (int e = 0; e < 5; ++e) {
        sprite_x(g, e + 5) = b.battle_positions[1][static_cast<std::size_t>(e)][0];
        sprite_y(g, e + 5) = b.battle_positions[1][static_cast<std::size_t>(e)][1];
    }
    gfx::スプライト(g);
}

}  // namespace battle
