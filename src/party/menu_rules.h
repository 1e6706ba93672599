// The field menus' rules over small values: what the member picker will do for a chosen item,
// which rows the item lists draw grey, what a field recovery technique does, the lines of the
// status screen and the icons of the valuables screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "party/bag.h"
#include "party/recovery.h"

namespace party {

// pending_action: what the member picker does with the member chosen.
namespace pending_values {
enum PendingAction : int {
    none = 0,
    status = 1,          // the status screen
    first_item = 3,      // items 1..13 are 3..15
    last_item = 15,      //
    cast_recovery = 44,  // the caster's technique list
    heal_one_a = 45,     // techniques 1, 2, 3 and 7 on the member chosen
    heal_one_b = 46,
    heal_one_c = 47,
    refresh_one = 48,
    cure_status = 53,  // technique 27
    revive = 54,       // technique 14
};
}  // namespace pending_values
using pending_values::PendingAction;

// The code an item chosen in the field list gives the picker: item id + 2 for the consumables
// 1..13, the equipment codes for the pieces; 0 for anything else (item 14 acts without a
// picker; the bag, the warp statue and an empty slot never reach the picker).
int pending_action_for_item(int item);
// The piece a picker code wears (weapons 16..25 and 58..60, armour 26..34, accessories 39..43
// and 55..57); Piece::none for any other code.
PieceRef piece_for_pending(int code);

// Whether the item list draws the item grey: in battle every item but the consumables and the
// bag (nothing else can be used there), on the field only the bag.
bool item_row_grey(int item, bool battle);

// What choosing a technique in the field list does.
struct FieldTechnique {
    enum class Use {
        refused,      // battle only: the refusal sound
        pick_member,  // the member picker, then `kind` on the member chosen
        everyone,     // `kind` at once on the whole party
    };
    Use use = Use::refused;
    Check check = Check::wound_hp;  // who it would help
    int pending = 0;                // the picker's code for pick_member
    int kind = 0;                   // the recovery kind applied
};
// By technique id (the list's slot holds learn_magic[slot][member]).
FieldTechnique field_technique(int technique);
// The recovery kind of a picker code 45..48, 53, 54; 0 for any other code.
int recovery_kind_for_pending(int code);

// One member as the status screen shows it.
struct StatusRecord {
    std::string name;
    std::string condition_name;
    int hp = 0, mp = 0, max_hp = 0, max_mp = 0;
    int attack = 0, defence = 0, agility = 0;
    int level = 1, experience = 0, next_level_exp = 0;
    int weapon = 0, armour = 0, accessory = 0;
    int money = 0;
    std::string money_mark;
    int note_coins = 0;
};
// A line of text and where its first cell goes.
struct StatusLine {
    int x = 0, y = 0;
    std::string text;
    friend bool operator==(const StatusLine&, const StatusLine&) = default;
};
// The status screen's lines, in order; the name is marked to be drawn as typed.
std::vector<StatusLine> status_lines(const StatusRecord& r);

// The valuables screen: the icon of each cell of the strip (0 is the empty frame).
int chip_icon(int chip_count, int chips_seen);
int valuable_icon(int index, int value);  // valuable_flags[index], index 0..5
int picture_icon(int index, int value);   // picture_flags[index], index 0..5

}  // namespace party
