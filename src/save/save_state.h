// Persistence state: the save list, the file screen, the system and settings files and the
// party waiting in the continue file.
#pragma once

#include <array>
#include <string>

namespace save {

constexpr int kEmptySlot = 1024;  // slot_level and slot_map of a slot never saved

// The member block of the continue file: the numbers of the party record's four members, under
// the party record's own names (the fields member_fields lists).
struct MemberBlock {
    std::array<int, 4> hp{}, max_hp{}, mp{}, max_mp{}, attack{}, defence{}, agility{}, condition{},
        level{}, experience{}, next_level_exp{}, weapon{}, armour{}, accessory{}, magic_count{};
};

// The party of the previous game, as the continue file gives it; held apart from the party
// record until a new game takes it over.
struct ContinueParty {
    std::string name;
    MemberBlock members;
    int money = 0;
    std::array<int, 40> item_box{};
};

struct SaveState {
    // The save list, as "Savelist." holds it.
    std::array<int, 3> slot_level{kEmptySlot, kEmptySlot, kEmptySlot};
    std::array<int, 3> slot_map{kEmptySlot, kEmptySlot, kEmptySlot};

    // The file screen.
    int file_cursor = 0;     // 0..2 the slots, 3 "スタート", 4 the bonus row
    int file_list_mode = 0;  // 0 play (title), 1 load, 2 save

    // The system file.
    double speed_read = 0;  // the speed class as read, before it is truncated and checked
    int bonus_unlocked = 0;
    int note_coins = 0;

    // The font settings file (the font choice and offsets live with the text renderer).
    std::string export_drive;

    // The first-run settings screen.
    int settings_cursor = 0;  // row 0..2
    int settings_phase = 0;   // 0 the speed, 1 the font

    // The continue file.
    int continue_mode = 0;  // 1 when "nextgame." was read at start-up
    ContinueParty continue_party;

    // The decimal text of the last number turned into a file name part.
    std::string id_text;
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(SaveState& s, Each&& each) {
    each("slot_level", s.slot_level);
    each("slot_map", s.slot_map);
    each("file_cursor", s.file_cursor);
    each("file_list_mode", s.file_list_mode);
    each("bonus_unlocked", s.bonus_unlocked);
    each("note_coins", s.note_coins);
    each("continue_mode", s.continue_mode);
    each("settings_cursor", s.settings_cursor);
    each("settings_phase", s.settings_phase);
    each("export_drive", s.export_drive);
}

}  // namespace save
