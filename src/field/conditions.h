// Conditions of the world tables: small tests of the game state that decide whether a row of the
// exit, inspection or cell-patch tables applies. They are plain data; the field code evaluates
// them.
#pragma once

#include <cstdint>

#include "field/progress_state.h"

namespace field {

// What a condition tests.
enum class Test : std::uint8_t {
    always,             // holds without looking at anything
    flag_equals,        // table[index] == value
    flag_not_equals,    // table[index] != value
    facing_is,          // facing == value (0 up, 1 right, 2 down, 3 left)
    gravity_jump_on,    // gravity_jump == 1
    invisible_off,      // invisible == 0
    not_under_water,    // dive != 2
    all_pictures_used,  // every picture_flags entry is 2
};

struct Condition {
    Test test = Test::always;
    FlagTable table = FlagTable::story;  // read by flag_equals and flag_not_equals only
    std::int16_t index = 0;              // flag index
    std::int16_t value = 0;              // compared value, or the facing
};

inline constexpr Condition kAlways{};

constexpr Condition flag_is(FlagTable table, int index, int value) {
    return {Test::flag_equals, table, static_cast<std::int16_t>(index),
            static_cast<std::int16_t>(value)};
}
constexpr Condition flag_is_not(FlagTable table, int index, int value) {
    return {Test::flag_not_equals, table, static_cast<std::int16_t>(index),
            static_cast<std::int16_t>(value)};
}
constexpr Condition facing_is(int facing) {
    return {Test::facing_is, FlagTable::story, 0, static_cast<std::int16_t>(facing)};
}
constexpr Condition test_of(Test test) {
    return {test, FlagTable::story, 0, 0};
}

// A box's opened flag: treasure_opened[id - 1] == 1.
constexpr Condition box_opened(int treasure_id) {
    return flag_is(FlagTable::treasure, treasure_id - 1, 1);
}

}  // namespace field
