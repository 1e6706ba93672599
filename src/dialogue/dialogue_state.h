// Dialogue and selection: the message windows, the menus and the name entry.
#pragma once

#include <array>
#include <string>

#include "frame/frame_state.h"

namespace dialogue {

namespace menu_context_values {
// select_context: the open menu, which the menu router serves. 20 is not used.
enum MenuContext : int {
    none = 0,
    command_menu = 1,           // the field command menu
    battle_items = 2,           // the item list in battle
    field_items = 3,            // the item list on the field
    recovery_or_technique = 4,  // the command menu's choice
    title_files = 5,            // the file screen of the title (play)
    load_files = 6,             // the file screen of the command menu: load
    save_files = 7,             // and save
    member_picker = 8,          // the member picker in its window 0 (whto)
    member_picker2 = 9,         // and in window 1 (wht2)
    scene_choice = 10,          // a story's two-way choice
    warp = 11,                  // the warp destinations
    settings = 12,              // the settings screen: speed
    buy_or_sell = 13,
    selling = 14,
    battle_commands = 15,
    name_entry = 16,
    battle_target = 17,
    floor_select = 18,
    shop_goods = 19,
    battle_spells = 21,  // the technique list in battle
    field_spells = 22,   // and on the field
    settings2 = 23,      // the settings screen: font
    secret_techniques = 24,
    jukebox_held = 25,  // routed as the jukebox; nothing opens it
    jukebox = 26,
    password_entry = 27,
    bonus_mode = 28,
};
}  // namespace menu_context_values
using menu_context_values::MenuContext;
inline constexpr frame::ValueName kMenuContextNames[] = {
    {"none", MenuContext::none},
    {"command_menu", MenuContext::command_menu},
    {"battle_items", MenuContext::battle_items},
    {"field_items", MenuContext::field_items},
    {"recovery_or_technique", MenuContext::recovery_or_technique},
    {"title_files", MenuContext::title_files},
    {"load_files", MenuContext::load_files},
    {"save_files", MenuContext::save_files},
    {"member_picker", MenuContext::member_picker},
    {"member_picker2", MenuContext::member_picker2},
    {"scene_choice", MenuContext::scene_choice},
    {"warp", MenuContext::warp},
    {"settings", MenuContext::settings},
    {"buy_or_sell", MenuContext::buy_or_sell},
    {"selling", MenuContext::selling},
    {"battle_commands", MenuContext::battle_commands},
    {"name_entry", MenuContext::name_entry},
    {"battle_target", MenuContext::battle_target},
    {"floor_select", MenuContext::floor_select},
    {"shop_goods", MenuContext::shop_goods},
    {"battle_spells", MenuContext::battle_spells},
    {"field_spells", MenuContext::field_spells},
    {"settings2", MenuContext::settings2},
    {"secret_techniques", MenuContext::secret_techniques},
    {"jukebox_held", MenuContext::jukebox_held},
    {"jukebox", MenuContext::jukebox},
    {"password_entry", MenuContext::password_entry},
    {"bonus_mode", MenuContext::bonus_mode},
};

constexpr int kScenarioLines = 201;  // lines 0..200
constexpr int kScenarioCount = 31;   // scenarios 0..30

// A top-bar notice that goes by itself: drawn, then on a picture, then gone with the next picture
// that shows anything else.
enum class PassingNotice { none, drawn, shown };

struct DialogueState {
    int select_context = MenuContext::none;  // which menu the router serves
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
