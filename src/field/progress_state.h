// The story's progress: every persistent flag table. Scenes, inspection, treasures and the secret
// techniques set the flags; the field's tables read them through conditions (field/conditions.h);
// the save file keeps the first entries of each (save/lines.h); tools/worldcheck plays the
// walkthrough on a record of its own. All of them reach an entry through flag().
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace field {

// The flag tables.
enum class FlagTable : std::uint8_t {
    story,     // story_flags [0..40]
    story2,    // story_flags2 [0..10]
    story3,    // story_flags3 [0..7]
    map,       // map_flags [0..999]
    valuable,  // valuable_flags [0..5]
    picture,   // picture_flags [0..5]
    treasure,  // treasure_opened [treasure id - 1]
};

inline constexpr std::array<FlagTable, 7> kFlagTables = {
    FlagTable::story,    FlagTable::story2,  FlagTable::story3,   FlagTable::map,
    FlagTable::valuable, FlagTable::picture, FlagTable::treasure,
};

struct ProgressState {
    std::array<int, 41> story_flags{};  // [5] is the flashback chapter counter
    std::array<int, 11> story_flags2{};
    std::array<int, 8> story_flags3{};  // [1..6] the six seals, [7] the tower gate
    std::array<int, 1000> map_flags{};  // switches, levers, doors and walls of the maps
    std::array<int, 6> valuable_flags{};
    std::array<int, 6> picture_flags{};      // 0 not found, 1 found, 2 hung in its place
    std::array<int, 201> treasure_opened{};  // [treasure id - 1]

  private:
    // Calls f with the array of a table. Defined before its users: clang evaluates them in
    // constant expressions (the save layout's static_assert) only once it has seen it.
    template <typename Self, typename F>
    static constexpr auto with_table(Self& self, FlagTable t, F&& f)
        -> decltype(f(self.treasure_opened)) {
        switch (t) {
            case FlagTable::story:
                return f(self.story_flags);
            case FlagTable::story2:
                return f(self.story_flags2);
            case FlagTable::story3:
                return f(self.story_flags3);
            case FlagTable::map:
                return f(self.map_flags);
            case FlagTable::valuable:
                return f(self.valuable_flags);
            case FlagTable::picture:
                return f(self.picture_flags);
            case FlagTable::treasure:
                break;
        }
        return f(self.treasure_opened);
    }

  public:
    // Entry `index` of a table; nullptr outside the table.
    constexpr int* flag(FlagTable t, int index) {
        return with_table(*this, t, [index](auto& a) -> int* {
            return index >= 0 && static_cast<std::size_t>(index) < a.size()
                       ? &a[static_cast<std::size_t>(index)]
                       : nullptr;
        });
    }
    // The value of an entry; an entry outside its table reads 0.
    constexpr int flag_value(FlagTable t, int index) const {
        return with_table(*this, t, [index](const auto& a) {
            return index >= 0 && static_cast<std::size_t>(index) < a.size()
                       ? a[static_cast<std::size_t>(index)]
                       : 0;
        });
    }
    // The number of entries of a table.
    static constexpr int size(FlagTable t) {
        const ProgressState none{};
        return with_table(none, t, [](const auto& a) { return static_cast<int>(a.size()); });
    }
    // Every picture hangs in its place.
    bool all_pictures_hung() const {
        for (const int p : picture_flags) {
            if (p != 2) return false;
        }
        return true;
    }
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(ProgressState& s, Each&& each) {
    each("story_flags", s.story_flags);
    each("story_flags2", s.story_flags2);
    each("story_flags3", s.story_flags3);
    each("map_flags", s.map_flags);
    each("treasure_opened", s.treasure_opened);
    each("valuable_flags", s.valuable_flags);
    each("picture_flags", s.picture_flags);
}

}  // namespace field
