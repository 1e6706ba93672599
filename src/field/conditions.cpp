#include "field/conditions.h"

#include "field/field.h"
#include "frame/game.h"

namespace field {

namespace {

// The flag a condition reads; a flag outside its table reads 0.
int flag_value(const Game& g, FlagTable table, int index) {
    auto read = [index](const auto& array) {
        return index >= 0 && static_cast<std::size_t>(index) < array.size()
                   ? array[static_cast<std::size_t>(index)]
                   : 0;
    };
    switch (table) {
        case FlagTable::story:
            return read(g.field.story_flags);
        case FlagTable::story2:
            return read(g.field.story_flags2);
        case FlagTable::story3:
            return read(g.field.story_flags3);
        case FlagTable::map:
            return read(g.field.map_flags);
        case FlagTable::valuable:
            return read(g.party.valuable_flags);
        case FlagTable::picture:
            return read(g.party.picture_flags);
        case FlagTable::treasure:
            return read(g.party.treasure_opened);
    }
    return 0;
}

}  // namespace

bool holds(const Game& g, const Condition& c) {
    switch (c.test) {
        case Test::always:
            return true;
        case Test::flag_equals:
            return flag_value(g, c.table, c.index) == c.value;
        case Test::flag_not_equals:
            return flag_value(g, c.table, c.index) != c.value;
        case Test::facing_is:
            return g.field.facing == c.value;
        case Test::gravity_jump_on:
            return g.field.gravity_jump == 1;
        case Test::invisible_off:
            return g.field.invisible == 0;
        case Test::not_under_water:
            return g.field.dive != 2;
        case Test::all_pictures_used:
            for (const int p : g.party.picture_flags) {
                if (p != 2) return false;
            }
            return true;
    }
    return false;
}

}  // namespace field
