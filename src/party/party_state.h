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

}  // namespace party
