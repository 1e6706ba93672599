// Battle state: the encounter and its enemy slots, the turn cycle, the results of the last
// damage or recovery, the victory tally, and what the compositor draws.
#pragma once

#include <array>
#include <string>

#include "battle/battle_positions.h"

namespace battle {

namespace motion_kind_values {
// anim_kind: what moves in GameMode::sprite_motion, and so the step that follows its arrival.
// Kinds 5 to 9 are the bouncing numbers.
enum MotionKind : int {
    none = 0,
    member_attack = 1,
    enemy_attack = 2,
    member_attack_return = 3,
    enemy_attack_return = 4,
    enemy_numbers = 5,
    member_numbers = 6,
    enemy_recovery_numbers = 7,
    member_recovery_numbers = 8,
    hp_check_numbers = 9,
    member_fire_bolt = 10,
    enemy_fire_bolt = 12,
    member_ice = 14,
    enemy_ice = 16,
    enemy_meteor = 22,
    enemy_meteors = 24,
    item_picture = 26,
    still = 27,  // nothing moves; only the picture is redrawn
    member_projectile = 30,
    dash_arrival = 31,
    dash_return = 32,
    jump_arrival = 33,
    jump_top = 34,
    jump_landing = 35,
    jump_return = 36,
    enemy_projectile = 37,
    autograph_arrival = 38,
    autograph_return = 39,
    arm_saw_arrival = 40,
    arm_saw_return = 41,
    arm_pick_arrival = 42,
    arm_pick_return = 43,
    enemy_sound_wave = 44,
    member_sound_wave = 45,
    lullaby_arrival = 46,
    lullaby_wave_risen = 47,
    lullaby_return = 48,
    seven_changes_arrival = 49,
    seven_changes_return = 50,
    falling_objects = 51,
};
}  // namespace motion_kind_values
using motion_kind_values::MotionKind;

struct BattleState {
    // The encounter.
    int boss_id = 0;                           // 0 a random battle, 1..8 a boss battle
    int battle_zone = 0;                       // the zone of the current battle
    std::string battle_bg_file;                // the background's file name
    std::array<int, 4> party_attack_bonus{};   // battle-only bonuses of each member
    std::array<int, 4> party_defence_bonus{};  //
    std::array<int, 4> confused{};             // each member's confusion, beside its condition

    // The five enemy slots, filled from the enemy kinds at each encounter. A slot is present
    // while its condition is below 7 and standing (drawn, targetable) while below 5.
    std::array<std::string, 5> enemy_name;
    std::array<int, 5> enemy_confused{};
    std::array<int, 5> enemy_hp{}, enemy_max_hp{};
    std::array<int, 5> enemy_attack{}, enemy_defence{}, enemy_agility{};
    std::array<int, 5> enemy_exp{}, enemy_money{};
    std::array<int, 5> enemy_special{};  // special technique type, 0 attacks only
    std::array<int, 5> enemy_immune{};   // 1: no sleep, no confusion
    std::array<int, 5> enemy_element{};  // the damage multiplier column
    std::array<int, 5> enemy_sound{};    // attack-sound class

    // The turn cycle: nine turns a round in an order fixed at the start by agility.
    std::array<int, 9> turn_order{};  // 1..4 member + 1, 5..9 enemy slot + 5
    std::array<int, 9> turn_key{};
    int turn_index = 0;
    int actor = 0;           // member + 1 in a party turn, enemy slot + 1 in an enemy turn
    int wake_roll = 0;       // 1..100
    int battle_outcome = 0;  // 0 goes on, 1 won, 2 lost
    int command_x = 0, command_y = 0;  // centre of the command cross
    int target_purpose = 0;            // what the chosen target is for
    int target_side = 0;               // 0 party slots 0..3, 1 enemy slots 0..4
    std::array<int, 5> target_blocked{};
    int target_slot = 0;
    int escape_roll = 0;  // 0..99

    // The last damage or recovery, per slot of the side it touched.
    std::array<int, 5> hit_amount{};  // -1 a miss
    std::array<int, 5> hit_flag{};    // 1: a number is shown over the slot
    std::array<int, 4> hp_gain{}, mp_gain{};
    std::array<int, 5> enemy_hp_gain{};
    std::array<int, 5> heal_flag{};
    int recovery_kind = 0;
    int recovery_target = 0;  // member + 1 or enemy slot + 1; 6 everybody on that side
    int heal_side = 0;        // 0 the party, 1 the enemies

    // The victory tally.
    int won_money = 0;
    int won_exp = 0;  // the sum, then one member's share
    int share_count = 0;
    int result_member = 0;
    int learn_slot = 0;

    // The battle sprite slots 1..31 drawn by the compositor.
    std::array<int, 32> sprite_visible{};
    std::array<int, 32> sprite_x{};
    std::array<int, 32> sprite_y{};
    int skip_present = 0;  // 1: the next composition is not shown

    // Battle positions [side 0 party, 1 enemies][slot][0 x, 1 y].
    BattlePositions battle_positions = kBattlePositions;

    // What the compositor draws for each combatant.
    std::array<int, 4> party_pose{};         // pose of each member
    std::array<int, 4> party_weapon_pose{};  // the weapon each member strikes with
    std::array<int, 5> enemy_size{};         // in 32-pixel units
    std::array<int, 5> enemy_frame{};
    std::array<int, 5> enemy_condition{7, 7, 7, 7, 7};
    int effect_picture = 0;           // the picture on the effect sprites 15..19 (1..11)
    int effect_size = 1;              // its size in 32-pixel units (pictures 1..9)
    int spell_effect_kind = 0;        // what the sprites 20..24 show
    std::array<int, 5> item_frame{};  // per sprite 20..24: the frame of a thrown thing
    int bullet_kind = 0;
    int bullet_frame = 0;
    int battle_command = 0;  // 1 item, 2 attack, 3 escape, 4 magic
    int item_icon = 0;       // the icon of the item sprite 30

    // The bouncing numbers.
    int bounce_count = 0;
    std::array<int, 5> bounce_x{}, bounce_y{}, bounce_top{}, bounce_floor{}, bounce_phase{};
    int bounce_end_count = 0;
    int anim_kind = MotionKind::none;
    // The member whose sprite moves to strike, and the enemy slot it strikes.
    int anim_party_slot = 0;
    int anim_enemy_target = 0;
    // The enemy slot whose sprite moves to strike, and the member it strikes.
    int anim_enemy_slot = 0;
    int anim_party_target = 0;
    int party_target = 0;  // the member an enemy's action is aimed at
    // The enemy's own choices: its decision roll (and the roll of its technique), the technique
    // 1..24 it uses, and the enemy slot + 1 its recovery goes to.
    int enemy_roll = 0;
    int enemy_technique = 0;
    int enemy_heal_target = 0;
    std::array<int, 4> poisoned_now{};  // the members the last poison fog took hold on
    int effect_target =
        0;  // where the effect picture shows: member + 1 (5 all), enemy slot + 1 (6 all)

    // The movement of mode 9: one sprite along a line or upright, from start to end.
    int anim_sprite = 0;
    int anim_step = 0;  // pixels a tick: the speed's step times the caller's factor
    int anim_start_x = 0, anim_start_y = 0, anim_end_x = 0, anim_end_y = 0;
    int anim_dir = 0;  // 1 right and up, 2 right and down, 3 left and up, 4 left and down
    double anim_x = 0, anim_y = 0;
    double anim_span_x = 0, anim_span_y = 0;
    double anim_step_x = 0, anim_step_y = 0;
    int anim_stop_y = 0;       // end of an upright movement
    double anim_progress = 0;  // percent of a straight movement done, along x
    int anim_flag = 0;         // the pose rule while moving, 0..4
    int pose_cycle = 0;

    // The party's techniques: the code chosen in the list, what flies and what falls.
    int technique_code = 0;
    int projectile_type = 0;            // 1..16: the projectile's picture and damage factor
    int smash_object = 0;               // 0..7: what the smash throws
    std::array<int, 5> rain_objects{};  // 0..7: what falls on each enemy position
    int rain_step = 0;
    int change_step = 0;

    // 1 from the encounter until the battle hands back to the field or a scene.
    int in_battle = 0;
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(BattleState& s, Each&& each) {
    each("boss_id", s.boss_id);
    each("confused", s.confused);
    each("sprite_visible", s.sprite_visible);
    each("sprite_x", s.sprite_x);
    each("sprite_y", s.sprite_y);
    each("skip_present", s.skip_present);
    each("party_pose", s.party_pose);
    each("party_weapon_pose", s.party_weapon_pose);
    each("enemy_size", s.enemy_size);
    each("enemy_frame", s.enemy_frame);
    each("enemy_condition", s.enemy_condition);
    each("effect_picture", s.effect_picture);
    each("spell_effect_kind", s.spell_effect_kind);
    each("bullet_kind", s.bullet_kind);
    each("bullet_frame", s.bullet_frame);
    each("battle_command", s.battle_command);
    each("item_icon", s.item_icon);
    each("anim_party_slot", s.anim_party_slot);
    each("anim_enemy_target", s.anim_enemy_target);
    each("anim_enemy_slot", s.anim_enemy_slot);
    each("anim_party_target", s.anim_party_target);
    each("anim_kind", s.anim_kind);
    each("in_battle", s.in_battle);
    each("battle_zone", s.battle_zone);
    each("enemy_name", s.enemy_name);
    each("enemy_hp", s.enemy_hp);
    each("enemy_attack", s.enemy_attack);
    each("turn_order", s.turn_order);
    each("turn_index", s.turn_index);
    each("actor", s.actor);
    each("battle_outcome", s.battle_outcome);
    each("target_slot", s.target_slot);
    each("hit_amount", s.hit_amount);
    each("escape_roll", s.escape_roll);
    each("won_money", s.won_money);
    each("won_exp", s.won_exp);
    each("party_attack_bonus", s.party_attack_bonus);
    each("party_defence_bonus", s.party_defence_bonus);
    each("enemy_confused", s.enemy_confused);
    each("technique_code", s.technique_code);
    each("projectile_type", s.projectile_type);
    each("smash_object", s.smash_object);
    each("target_purpose", s.target_purpose);
    each("enemy_max_hp", s.enemy_max_hp);
    each("enemy_special", s.enemy_special);
    each("enemy_immune", s.enemy_immune);
    each("party_target", s.party_target);
    each("enemy_roll", s.enemy_roll);
    each("enemy_technique", s.enemy_technique);
    each("enemy_heal_target", s.enemy_heal_target);
    each("wake_roll", s.wake_roll);
    each("effect_target", s.effect_target);
    each("hit_flag", s.hit_flag);
}

}  // namespace battle
