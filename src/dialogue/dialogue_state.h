// Dialogue and selection: the message windows, the menus and the name entry.
#pragma once

#include <array>
#include <string>

namespace dialogue {

constexpr int kScenarioLines = 201;  // lines 0..200
constexpr int kScenarioCount = 31;   // scenarios 0..30

// A top-bar notice that goes by itself: drawn, then on a picture, then gone with the next picture
// that shows anything else.
enum class PassingNotice { none, drawn, shown };

struct DialogueState {
    int select_context = 0;  // which menu the router serves
    PassingNotice passing_notice = PassingNotice::none;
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

    // The member picker: 1 = shown grey by the caller / cannot be chosen.
    std::array<int, 4> who_greyed{};
    std::array<int, 4> who_blocked{};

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

}  // namespace dialogue
