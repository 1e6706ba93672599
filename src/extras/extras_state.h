// Bonus mode, jukebox, password entry and the staff roll.
#pragma once

#include <array>
#include <string>

namespace extras {

struct ExtrasState {
    // The password entry.
    std::string password_answer;  // the word the gate expects
    int password_ok = 0;          // 1 when the word typed was the expected one

    // The staff roll: its lines (filled at start-up from the credits); an empty line is a gap,
    // "*" ends the roll.
    std::array<std::string, 204> staff_line;
    int staff_index = 0;      // the next line to add
    int staff_row_ticks = 0;  // ticks since the last line was added, 0..32

    // The bonus mode.
    int bonus_page = 0;    // 0..1
    int bonus_row = 0;     // 0..1
    int bonus_col = 0;     // 0..4; the icon is bonus_col + 5 * bonus_row
    int bonus_choice = 0;  // the content (1..18) of the icon chosen last

    // The jukebox.
    int jukebox_page = 0;     // 0..25
    int jukebox_cursor = 0;   // 0..9 on the page
    int jukebox_choice = -1;  // the entry chosen (0..258), -1 when leaving
    int copy_line = 0;        // why the last copy failed (its line), 0 when it worked
    // An error number every copy fails with before it writes, 0 for none: how a test or a
    // script shows a full or write-protected disk without one.
    int copy_fault = 0;
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(ExtrasState& s, Each&& each) {
    each("password_answer", s.password_answer);
    each("password_ok", s.password_ok);
    each("staff_line", s.staff_line);
    each("staff_index", s.staff_index);
    each("staff_row_ticks", s.staff_row_ticks);
    each("bonus_page", s.bonus_page);
    each("bonus_row", s.bonus_row);
    each("bonus_col", s.bonus_col);
    each("bonus_choice", s.bonus_choice);
    each("jukebox_page", s.jukebox_page);
    each("jukebox_cursor", s.jukebox_cursor);
    each("jukebox_choice", s.jukebox_choice);
    each("copy_line", s.copy_line);
    each("copy_fault", s.copy_fault);
}

}  // namespace extras
