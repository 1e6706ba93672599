// The party and its belongings.
#pragma once

#include <array>
#include <string>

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

    int money = 0;
    std::array<int, kItemSlots> item_box{};  // item ids, 0 empty

    // Progress kept with the party.
    int chip_count = 0;    // chips held
    int chips_seen = 0;    // chips found so far
    int secret_stage = 0;  // how many secret techniques are known (0..7)
    int last_picture = 0;  // the picture found or asked for last, 1..6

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
    each("sunday_flag", s.sunday_flag);
    each("member_name", s.member_name);
    each("condition_names", s.condition_names);
    each("money_mark", s.money_mark);
    each("location_name", s.location_name);
}

}  // namespace party
