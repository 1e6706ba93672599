// The party and its belongings.
#pragma once

#include <array>
#include <string>

namespace party {

struct PartyState {
    std::array<std::string, 4> member_name;
    std::array<int, 4> condition{};  // 0 normal .. 6 knocked out, 7 empty
    std::array<std::string, 7> condition_names;
    std::string money_mark;
    std::string face_folder;
    int command_cursor = 0;  // the field command menu's row
    int item_last_page = 0;  // last page of the item list
    int warp_count = 0;      // warp destinations known
    int sunday_flag = 0;     // 1 when the game was started on a Sunday
};

}  // namespace party
