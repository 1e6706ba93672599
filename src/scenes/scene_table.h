// The first scene table: every scene number and its procedure, in number order.
#pragma once

#include <span>

class Game;

namespace scenes {

struct SceneRow {
    int id;
    void (*run)(Game&);
};

std::span<const SceneRow> scene_table();

}  // namespace scenes
