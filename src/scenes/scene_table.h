// The two scene tables: every scene number, a short English name for it, and its program.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "scenes/scene_language.h"

namespace scenes {

struct SceneRow {
    int id;
    std::string_view slug;  // lower-case words joined by '-': "opening", "monkey-talk"
    Program program;
};

// The first scene table (game mode 4) and the second (game mode 6), each in number order and
// built once.
std::span<const SceneRow> scene_table();
std::span<const SceneRow> second_scene_table();

// The row of scene id, or nullptr.
const SceneRow* find_scene(std::span<const SceneRow> table, int id);

// The bonus mode's 18 extra scenes are rows of the same shape; the bonus branch (scene 105) runs
// the one the bonus choice names, once the bonus mode is built.

// The rows, by the files that write them.
std::vector<SceneRow> opening_and_closing_scenes();  // title.cpp
std::vector<SceneRow> story_scenes();                // story_scenes.cpp
std::vector<SceneRow> second_table_scenes();         // second_table.cpp
std::vector<SceneRow> extras_scenes();               // extras_scenes.cpp
std::vector<SceneRow> shop_scenes();                 // shop_scenes.cpp: the shop visits
std::vector<SceneRow> shop_second_scenes();          // shop_scenes.cpp: refusals, farewell, inn

}  // namespace scenes
