/*
 * Evaluates a Condition against the game state: the flag tests read the progress flags by table
 * and index, and the other tests read field or progress state directly.
 */
#include "field/conditions.h"

#include "field/field.h"
#include "frame/game.h"

namespace field {

bool holds(const Game& g, const Condition& c) {
    switch (c.test) {
        case Test::always:
            return true;
        case Test::flag_equals:
            return g.progress.flag_value(c.table, c.index) == c.value;
        case Test::flag_not_equals:
            return g.progress.flag_value(c.table, c.index) != c.value;
        case Test::facing_is:
            return g.field.facing == c.value;
        case Test::gravity_jump_on:
            return g.field.gravity_jump == 1;
        case Test::invisible_off:
            return g.field.invisible == 0;
        case Test::not_under_water:
            return g.field.dive != 2;
        case Test::all_pictures_used:
            return g.progress.all_pictures_hung();
    }
    // Reached only if test holds a value that no case names, which its uint8_t base allows; such a
    // condition does not hold.
    return false;
}

}  // namespace field
