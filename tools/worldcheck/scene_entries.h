// The entry points at which story scenes place the party (docs/story.md, section 7). The scene
// table is not compiled yet; once it is, the checker reads the scenes' own set-ups instead.
#pragma once

#include <array>

namespace world {

struct SceneEntry {
    int scene;
    int map;
    int entry;
};

inline constexpr auto kSceneEntries = std::to_array<SceneEntry>({
    {3, 1, 0},    {4, 1, 0},    {5, 3, 1},    {6, 2, 1},    {6, 9, 3},   {6, 13, 3},  {6, 37, 5},
    {12, 23, 1},  {16, 31, 2},  {21, 33, 0},  {65, 36, 2},  {66, 36, 2}, {67, 39, 1}, {67, 40, 0},
    {68, 41, 0},  {70, 88, 0},  {73, 69, 0},  {77, 79, 0},  {78, 94, 1}, {81, 97, 0}, {87, 118, 0},
    {88, 117, 0}, {100, 18, 1}, {101, 31, 1}, {101, 33, 0}, {68, 39, 1},
});

}  // namespace world
