// The five shops and the two inns: goods, prices per member, lines and waking rooms.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace shop {

// A line of the scenario text table: scenario_text[line][scenario].
struct ScenarioLine {
    std::int16_t scenario;
    std::int16_t line;
};

struct Shop {
    std::uint8_t id;     // shop_id 0..4
    std::int16_t scene;  // the shop scene of the first scene table
    ScenarioLine greeting;
    ScenarioLine not_enough_money;       // scene 34 of the second table
    ScenarioLine bag_full;               // scene 35
    ScenarioLine leave_after_buying;     // scene 36 with bought_flag 1
    ScenarioLine leave_without_buying;   // scene 36 with bought_flag 0
    std::uint8_t count;                  // shop_count
    std::array<std::uint8_t, 10> goods;  // shop_goods: item ids 0..count-1, entry `count` is 0
};

struct Inn {
    std::uint8_t id;     // inn_id 0..1
    std::int16_t price;  // inn_price, per party member
    ScenarioLine greeting;
    ScenarioLine price_line;
    ScenarioLine not_enough_money;
    std::array<std::uint8_t, 3> rooms;  // waking map for inn_room_roll 1, 2, 3
    std::uint8_t wake_entry = 1;        // entry point of the waking map
};

inline constexpr std::array<Shop, 5> kShops = {{
    {0, 93, {4, 8}, {4, 9}, {4, 19}, {4, 10}, {4, 11}, 9, {1, 2, 4, 5, 7, 8, 9, 10, 12, 0}},
    {1, 94, {2, 36}, {4, 13}, {4, 19}, {4, 14}, {4, 15}, 8, {16, 17, 20, 23, 26, 27, 29, 32, 0}},
    {2, 102, {6, 20}, {6, 21}, {4, 19}, {6, 23}, {6, 22}, 9, {2, 5, 11, 12, 18, 21, 24, 30, 33, 0}},
    {3, 103, {4, 8}, {4, 9}, {4, 19}, {4, 10}, {4, 11}, 6, {3, 6, 11, 12, 13, 14, 0}},
    {4,
     104,
     {2, 36},
     {4, 13},
     {4, 19},
     {4, 14},
     {4, 15},
     9,
     {19, 22, 25, 28, 31, 34, 44, 45, 46, 0}},
}};

inline constexpr std::array<Inn, 2> kInns = {{
    {0, 100, {4, 16}, {4, 17}, {4, 18}, {51, 52, 53}},
    {1, 200, {4, 16}, {4, 35}, {4, 18}, {84, 85, 86}},
}};

}  // namespace shop
