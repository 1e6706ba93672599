// Battle state.
#pragma once

#include <array>

namespace battle {

struct BattleState {
    int boss_id = 0;

    // The battle sprite slots 1..31 drawn by the compositor.
    std::array<int, 32> sprite_visible{};
    std::array<int, 32> sprite_x{};
    std::array<int, 32> sprite_y{};
    int skip_present = 0;  // 1: the next composition is not shown

    // Battle positions [side 0 party, 1 enemies][slot][0 x, 1 y].
    std::array<std::array<std::array<int, 2>, 5>, 2> battle_positions{};

    // What the compositor draws for each combatant.
    std::array<int, 4> party_pose{};         // pose of each member
    std::array<int, 4> party_weapon_pose{};  // the weapon each member strikes with
    std::array<int, 5> enemy_size{};         // in 32-pixel units
    std::array<int, 5> enemy_frame{};
    std::array<int, 5> enemy_condition{};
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
    int anim_kind = 0;
    // The member whose sprite moves to strike, and the enemy slot it strikes.
    int anim_party_slot = 0;
    int anim_enemy_target = 0;
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(BattleState& s, Each&& each) {
    each("boss_id", s.boss_id);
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
}

}  // namespace battle
