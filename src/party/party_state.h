// The party and its belongings.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace party {

constexpr int kItemSlots = 40;
constexpr int kPlaces = 124;  // maps 1..124

struct PartyState {
    // The member record: four members as parallel arrays.
    std::array<std::string, 4> member_name;
    std::array<int, 4> hp{}, max_hp{}, mp{}, max_mp{};
    std::array<int, 4> attack{}, defence{}, agility{};
    std::array<int, 4> condition{};  // 0 normal .. 6 knocked out, 7 empty
    std::array<int, 4> level{};
    std::array<int, 4> experience{};      // -9999 once level 64 is reached
    std::array<int, 4> next_level_exp{};  // the experience total of the next level
    std::array<int, 4> weapon{}, armour{}, accessory{};
    std::array<int, 4> magic_count{};  // usable technique slots, from slot 0 up
    int party_size = 0;

    // Each member's techniques, copied from the technique table at start-up:
    // member_magic[slot][member] is the row of learn_magic[slot][member] (the empty row for 0).
    struct MagicSlot {
        std::string_view name;  // member_magic_name
        int mp = 0;             // member_magic_mp
        int kind = 0;           // member_magic_kind
        double power = 0;       // member_magic_power
        std::string_view text;  // member_magic_text
    };
    std::array<std::array<MagicSlot, 4>, 8> member_magic{};

    int money = 0;
    std::array<int, kItemSlots> item_box{};  // item ids, 0 empty

    // Progress kept with the party.
    int chip_count = 0;    // chips held
    int chips_seen = 0;    // chips found so far
    int secret_stage = 0;  // how many secret techniques are known (0..7)
    int last_picture = 0;  // the picture found or asked for last, 1..6

    // The find being taken and how it is announced.
    int treasure_id = 0;
    int gain_result = 0;  // 0 nothing taken (item box full), 1 an item, 2 something else
    std::string gain_text;
    int gain_message = 0;  // 1, 2 rows 32, 33 of the second scene table; 3 scene 8; 4, 5 83, 84
    int free_slot = -1;    // the slot アイテム所有 used, or -1 when the box was full

    // The item list and what it chose.
    int item_page = 0;       // 0..3
    int chosen_slot = 0;     // the slot taken by the last Enter
    int chosen_item = 0;     // its item id
    int item_decided = 0;    // 1 when the last Enter led somewhere
    int eligible_count = 0;  // members an item or technique would help (who_greyed marks the rest)

    // Field recovery.
    int recovery_kind = 0;
    int recovery_target = 0;  // member number 1..4, or 6 for everyone
    int caster = 0;           // member number 1..4 of the member casting
    int magic_cursor = 0;     // the technique list's row
    int magic_place = 0;      // 0 the list is the battle's, 1 the field's

    std::array<std::string, 7> condition_names;
    std::array<std::string, kPlaces> location_name;  // [map id - 1], the save list's place names
    std::string money_mark;
    std::string face_folder;
    int command_cursor = 0;  // the field command menu's row
    int pending_action = 0;  // what the member picker's choice is for
    // The member picker: its window (0 whto, 1 wht2), its cursor, and per member 1 = shown grey
    // by the menu that opened it / cannot be chosen.
    int who_window = 0;
    int who_cursor = 0;
    std::array<int, 4> who_greyed{};
    std::array<int, 4> who_blocked{};
    int item_last_page = 0;    // last page of the item list
    int item_list_mode = 0;    // which item list is open: 0 on surface 14, 1 on surface 15
    int item_row = 0;          // the item list's cursor row
    int item_list_width = 20;  // the item list's width in cells (its cursor bar)
    int warp_count = 0;        // warp destinations known
    int secret_cursor = 0;     // the secret technique list's row
    int warp_cursor = 0;       // the warp list's row
    int warp_by_item = 0;      // -1 when the warp statue opened the warp list, 0 the technique
    int floor_cursor = 0;      // the lift's floor list's row
    int sunday_flag = 0;       // 1 when the game was started on a Sunday
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(PartyState& s, Each&& each) {
    each("who_greyed", s.who_greyed);
    each("who_blocked", s.who_blocked);
    each("who_window", s.who_window);
    each("who_cursor", s.who_cursor);
    each("condition", s.condition);
    each("hp", s.hp);
    each("max_hp", s.max_hp);
    each("accessory", s.accessory);
    each("last_picture", s.last_picture);
    each("mp", s.mp);
    each("max_mp", s.max_mp);
    each("attack", s.attack);
    each("defence", s.defence);
    each("agility", s.agility);
    each("level", s.level);
    each("experience", s.experience);
    each("next_level_exp", s.next_level_exp);
    each("weapon", s.weapon);
    each("armour", s.armour);
    each("magic_count", s.magic_count);
    each("party_size", s.party_size);
    each("money", s.money);
    each("item_box", s.item_box);
    each("chip_count", s.chip_count);
    each("chips_seen", s.chips_seen);
    each("secret_stage", s.secret_stage);
    each("pending_action", s.pending_action);
    each("command_cursor", s.command_cursor);
    each("warp_count", s.warp_count);
    each("secret_cursor", s.secret_cursor);
    each("warp_cursor", s.warp_cursor);
    each("warp_by_item", s.warp_by_item);
    each("floor_cursor", s.floor_cursor);
    each("sunday_flag", s.sunday_flag);
    each("member_name", s.member_name);
    each("condition_names", s.condition_names);
    each("money_mark", s.money_mark);
    each("location_name", s.location_name);
    each("treasure_id", s.treasure_id);
    each("gain_result", s.gain_result);
    each("gain_message", s.gain_message);
    each("free_slot", s.free_slot);
    each("item_page", s.item_page);
    each("chosen_slot", s.chosen_slot);
    each("chosen_item", s.chosen_item);
    each("item_decided", s.item_decided);
    each("eligible_count", s.eligible_count);
    each("recovery_kind", s.recovery_kind);
    each("recovery_target", s.recovery_target);
    each("caster", s.caster);
    each("magic_cursor", s.magic_cursor);
    each("magic_place", s.magic_place);
    each("item_row", s.item_row);
    each("item_list_mode", s.item_list_mode);
    each("gain_text", s.gain_text);
}

}  // namespace party
