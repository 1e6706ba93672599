// What each treasure id gives. Ids 1 to 120; the inspection table says where each one lies.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace party {

enum class Gain : std::uint8_t {
    chip,     // chip_count + 1
    picture,  // picture `value` (1..6)
    plate,    // plate `value`: 1 the "天" plate (valuable_flags[4]), 2 the "使" plate ([5])
    item,     // the item treasure_item[id - 1]
    fruit,    // valuable_flags[0] = 1
    money,    // `value` money
};

// gain_message: 1 and 2 scenes 32 ("を手に入れた！") and 33 ("を見つけた！") of the second
// scene table; 3 scene 8 (a picture), 4 scene 83 and 5 scene 84 (the plates) of the first.
struct TreasureContent {
    std::uint8_t id;
    Gain gain;
    std::int16_t value;
    std::uint8_t message;
};

inline constexpr int kTreasureCount = 120;

// treasure_item[id - 1]: the item id an item treasure gives (0 for the others).
extern const std::array<std::uint8_t, kTreasureCount> kTreasureItem;

// Every id 1..120 in order.
std::span<const TreasureContent> treasure_contents();

}  // namespace party
