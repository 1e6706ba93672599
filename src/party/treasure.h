// Treasure: what a find gives, as a rule over the party's belongings, and the procedures that
// take a find on the game and announce it.
#pragma once

#include <array>
#include <string>

#include "party/bag.h"

class Game;

namespace party {

// What a find can change.
struct Belongings {
    ItemBox item_box{};
    int money = 0;
    int chip_count = 0;
    std::array<int, 6> valuable_flags{};
    std::array<int, 6> picture_flags{};
    int last_picture = 0;
};

// gain_result.
enum class GainResult { none = 0, item = 1, other = 2 };

// The outcome of a find.
struct Find {
    bool opened = false;  // the box is emptied (false: a full item box left it closed)
    GainResult result = GainResult::none;
    std::string text;  // gain_text: what was taken, for the message ("" for pictures, plates)
    int message = 1;   // gain_message: 1, 2 the two messages; 3 a picture; 4, 5 the plates
    int slot = -1;     // the item slot filled, or -1
};

// Applies the find with treasure id 1..120 to b. An id outside 1..120 gives nothing and opens
// nothing.
Find open_treasure(int id, Belongings& b);

// ---- On the game ----

// アイテム所有: the item goes into the first free slot of item_box; free_slot is that slot or -1.
void アイテム所有(Game& g, int 所有するアイテムID);

// 宝物入手: takes the find with that id, records it (treasure_opened, gain_result, gain_text,
// gain_message, treasure_id) and starts its announcing scene: 1 and 2 rows 32 and 33 of the
// second scene table, 3 scene 8, 4 scene 83, 5 scene 84 of the first. An id outside 1..120
// changes nothing and starts nothing.
void 宝物入手(Game& g, int 宝箱数値);

}  // namespace party
