// Dialogue and selection: the message windows, the menus and the name entry.
#pragma once

#include <array>
#include <string>

namespace dialogue {

constexpr int kScenarioLines = 201;  // lines 0..200
constexpr int kScenarioCount = 31;   // scenarios 0..30

struct DialogueState {
    int select_context = 0;    // which menu the router serves
    std::string message_line;  // the line last prepared for the lower window
    // The story's lines, [line][scenario].
    std::array<std::array<std::string, kScenarioCount>, kScenarioLines> scenario_text;

    // The small choices: recovery or technique, the scene choice, buy or sell.
    int choice_row = 0;
    int choice2_row = 0;
    int choice3_row = 0;
    std::string choice_text;  // the scene choice's options, "#" between them
    int choice_width = 0;     // its cursor bar, in cells
    int choice_count = 0;
    int choice_after = 0;  // what deciding does: 1 starts scene 91 or 92

    // The name entry.
    std::string entry_name;
    int entry_length = 0;                        // in characters, at most 4
    int entry_mode = 0;                          // 0 select, 1 edit, 2 confirm
    int entry_page = 0;                          // palette page 0..10
    int entry_col = 0, entry_row = 0;            // the cursor cell
    int entry_new_col = 0, entry_new_row = 0;    // the cell it moves to
    int entry_first_draw = 0;                    // 1 until the cursor has been drawn once
    int entry_origin_x = 0, entry_origin_y = 0;  // palette origin
};

// The names the driver's scripts read and set this state by (print, set, expect): each(name,
// field) for every field a script may use, an int, a string or an array of either.
template <typename Each>
void state_fields(DialogueState& s, Each&& each) {
    each("select_context", s.select_context);
    each("choice_row", s.choice_row);
    each("choice2_row", s.choice2_row);
    each("choice3_row", s.choice3_row);
    each("entry_length", s.entry_length);
    each("entry_mode", s.entry_mode);
    each("entry_page", s.entry_page);
    each("entry_col", s.entry_col);
    each("entry_row", s.entry_row);
    each("message_line", s.message_line);
    each("entry_name", s.entry_name);
}

}  // namespace dialogue
