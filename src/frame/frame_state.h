// The game frame's state: the tick mode, the keys, the waits and the speed tables.
#pragma once

#include <array>
#include <string_view>

namespace frame {

// The numbered values of the frame's variables have names. The variables stay plain numbers
// (the driver prints them, saves and scripts hold them), so each set of names is an unscoped
// enumeration that compares with its variable directly; each sits in a namespace of its own so
// that its short names stay qualified: GameMode::field, KeyCode::enter.

// A value's name as the driver's scripts may write it ("expect game_mode field").
struct ValueName {
    std::string_view name;
    int value;
};

namespace game_mode_values {
// game_mode: which handler the tick runs.
enum GameMode : int {
    idle = 0,           // nothing, until a procedure enters another mode
    wipe = 1,           // a screen wipe, then its after-effect action
    key_wait = 2,       // kwtt
    menu = 3,           // the menu router
    scene = 4,          // the first scene table
    field = 5,          // the field tick
    scene2 = 6,         // the second scene table (the ends of battles)
    staff_roll = 7,     // the staff roll
    timed_wait = 8,     // a timed wait, then its continuation
    sprite_motion = 9,  // a battle sprite moves, then the step for its kind
};
}  // namespace game_mode_values
using game_mode_values::GameMode;
inline constexpr ValueName kGameModeNames[] = {
    {"idle", GameMode::idle},
    {"wipe", GameMode::wipe},
    {"key_wait", GameMode::key_wait},
    {"menu", GameMode::menu},
    {"scene", GameMode::scene},
    {"field", GameMode::field},
    {"scene2", GameMode::scene2},
    {"staff_roll", GameMode::staff_roll},
    {"timed_wait", GameMode::timed_wait},
    {"sprite_motion", GameMode::sprite_motion},
};

namespace after_effect_values {
// after_effect_action: what follows a screen wipe run in GameMode::wipe.
enum AfterEffect : int {
    none = 0,
    back_to_field = 1,     // field mode again (the field's opening wipe)
    map_change = 2,        // the map change behind a closing wipe
    encounter = 3,         // a random encounter
    battle_opens = 4,      // the battle screen opens
    boss_battle = 5,       // the encounter with the boss a scene set
    field_redrawn = 6,     // the field's music and picture again (after an escape, a result)
    saved_game_opens = 7,  // the loaded game is set up
};
}  // namespace after_effect_values
using after_effect_values::AfterEffect;
inline constexpr ValueName kAfterEffectNames[] = {
    {"none", AfterEffect::none},
    {"back_to_field", AfterEffect::back_to_field},
    {"map_change", AfterEffect::map_change},
    {"encounter", AfterEffect::encounter},
    {"battle_opens", AfterEffect::battle_opens},
    {"boss_battle", AfterEffect::boss_battle},
    {"field_redrawn", AfterEffect::field_redrawn},
    {"saved_game_opens", AfterEffect::saved_game_opens},
};

namespace after_key_values {
// after_key_action: what the key wait does when a key arrives.
enum AfterKey : int {
    next_step = 1,      // the running scene goes on to its next step
    menu_to_field = 2,  // a message after a menu choice closes onto the field
    command_menu = 3,   // a message shown from the command menu returns to it
    back_to_field = 4,  // a message on the field returns to walking
};
}  // namespace after_key_values
using after_key_values::AfterKey;
inline constexpr ValueName kAfterKeyNames[] = {
    {"next_step", AfterKey::next_step},
    {"menu_to_field", AfterKey::menu_to_field},
    {"command_menu", AfterKey::command_menu},
    {"back_to_field", AfterKey::back_to_field},
};

namespace key_code_values {
// key_code: the last game key. A handler that acts on a key sets it back to none.
enum KeyCode : int {
    none = 0,
    up = 2,
    down = 4,
    left = 7,
    right = 8,
    enter = 5,   // decide
    shift = 6,   // cancel
    other = 20,  // any other key
};
}  // namespace key_code_values
using key_code_values::KeyCode;
inline constexpr ValueName kKeyCodeNames[] = {
    {"none", KeyCode::none},   {"up", KeyCode::up},       {"down", KeyCode::down},
    {"left", KeyCode::left},   {"right", KeyCode::right}, {"enter", KeyCode::enter},
    {"shift", KeyCode::shift}, {"other", KeyCode::other},
};

namespace wait_action_values {
// wait_action: the continuation a timed wait runs when it is over. The floor select and the
// broken walls return to the field; every other continuation is a step of a battle action.
enum WaitAction : int {
    none = 0,
    floor_chosen = 3,          // the elevator arrives on the chosen floor
    member_blow_lands = 4,     // hit picture and weapon sound
    member_attack_return = 5,  // the attacking member walks back
    enemy_attack_return = 6,   // the attacking enemy moves back
    recovery_shown = 7,        // the recovery of heal_side
    fire_over_members = 8,     // then the hit picture over the party
    fire_over_enemies = 9,
    ice_over_enemies = 10,
    ice_over_members = 11,
    lightning_over_member = 12,
    lightning_over_enemy = 13,
    lightning_over_members = 14,
    lightning_over_enemies = 15,
    paralysis_shown = 17,
    poison_shown = 19,
    attack_raised = 20,
    defence_raised = 21,
    enemy_technique = 22,  // the battle message closes; the enemy's technique
    item_recovery = 25,
    projectile_damage = 26,  // a member's projectile hurts its enemy
    fire_damage_to_members = 27,
    fire_damage_to_enemies = 28,
    ice_damage_to_members = 29,
    ice_damage_to_enemies = 30,
    lightning_damage_to_member = 31,
    lightning_damage_to_enemy = 32,
    lightning_damage_to_members = 33,
    lightning_damage_to_enemies = 34,
    enemy_fire_bolt_damage = 35,
    member_fire_bolt_damage = 36,
    meteor_damage = 37,
    meteors_damage = 39,
    enemy_ice_damage = 41,
    member_ice_damage = 42,
    battle_message_closed = 43,  // then the next turn
    wall_sawn = 44,              // a broken wall: the field without it
    wall_picked = 45,
    wall_picked_hard = 46,
    wall_opened = 47,
    dash_return = 48,
    enemy_projectile_damage = 49,
    pellet_shot = 50,  // technique 9
    autograph_signed = 51,
    autograph_weakens = 52,
    autograph_done = 53,
    arm_saw_swing = 54,
    arm_saw_hit = 55,
    arm_saw_return = 56,
    arm_pick_swing = 57,
    arm_pick_hit = 58,
    arm_pick_return = 59,
    confused_member_decides = 60,
    confused_member_hit = 61,
    confused_member_hurt = 62,
    confused_enemy_decides = 63,
    confused_enemy_hit = 64,
    confused_enemy_hurt = 65,
    sound_wave = 66,
    sound_wave_done = 67,
    rising_sound_wave = 68,
    smash_thrown = 69,
    falling_objects_damage = 70,
    falling_objects_wind_up = 71,
    falling_objects_land = 72,
    seven_changes_step = 73,
    item_bag_closed = 74,
    member2_projectile = 75,  // technique 32
};
}  // namespace wait_action_values
using wait_action_values::WaitAction;

struct FrameState {
    int game_mode = GameMode::idle;
    int scene_step = 0;
    int scene_id = 0;
    int scene2_id = 0;
    int key_code = KeyCode::none;
    int key_dir = 0;     // 0 none, 1 up, 2 right, 3 down, 4 left
    int input_lock = 0;  // -1 while the keyboard is ignored
    int after_key_action = 0;
    int dismiss_key = 0;  // 1 Enter, 2 Shift: what ended the last key wait
    int after_effect_action = AfterEffect::none;
    double wait_counter = 0;
    int wait_action = WaitAction::none;
    int speed_setting = 0;
    int tick_interval = 50;  // nominal milliseconds of the game tick

    // Per-speed tables, indexed by speed_setting.
    std::array<std::array<int, 2>, 3> map_speed_table{};  // [speed][0] field tick, [1] granularity
    std::array<int, 3> staff_speed_table{};
    std::array<int, 3> effect_speed_table{};
    std::array<int, 3> effect_interval_table{};
    std::array<int, 3> effect_step_a{};  // disc wipes, times 10 pixels
    std::array<int, 3> effect_step_b{};  // rectangle wipes, times 5 pixels
    std::array<int, 3> animation_step_table{};
    std::array<int, 3> bounce_step_table{};
};

// Fills the per-speed tables.
void fill_speed_tables(FrameState& f);

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(FrameState& s, Each&& each) {
    each("game_mode", s.game_mode);
    each("scene_step", s.scene_step);
    each("scene_id", s.scene_id);
    each("scene2_id", s.scene2_id);
    each("key_code", s.key_code);
    each("key_dir", s.key_dir);
    each("input_lock", s.input_lock);
    each("after_key_action", s.after_key_action);
    each("dismiss_key", s.dismiss_key);
    each("after_effect_action", s.after_effect_action);
    each("wait_action", s.wait_action);
    each("speed_setting", s.speed_setting);
    each("tick_interval", s.tick_interval);
}

}  // namespace frame
