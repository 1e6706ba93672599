// The walkthrough's expectations at each fight: the party's level, what it wears and what it
// carries when it meets a zone's enemies or a boss. The rows follow docs/progression.md (the
// levels of its section 8, the shops of its section 4); the balance tool fights each row.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace balance {

// What the party wears: ids into the weapon, armour and accessory tables, member by member.
struct Gear {
    std::array<int, 4> weapon{};
    std::array<int, 4> armour{};
    std::array<int, 4> accessory{};
};

// What the bag holds: counts of the items the policy uses.
struct Supplies {
    int potion_item = 0;  // the healing item carried (1..3, 傷薬A..C), 0 none
    int potions = 0;
    int revives = 0;       // 復活剤
    int antidotes = 0;     // 解毒剤
    int juices = 0;        // 特製ジュース: silence, sleep, confusion
    int unparalysers = 0;  // 麻痺治し
};

struct PlanRow {
    std::string_view label;  // the zone's or the boss's name in the table
    int zone = -1;           // the encounter zone met at random, -1 for a boss row
    int boss = 0;            // boss 1..8, 0 for a zone row
    int level = 1;           // every member's level
    Gear gear;
    Supplies bag;
    std::string_view when;  // where in the story the row stands
};

// Every row, in the order of the story.
std::span<const PlanRow> plan();

}  // namespace balance
