// The check of the scene programs: a scene that would strand the player is found by the tests,
// not by the player.
//
// For every program it proves that the labels resolve, that every step can be reached, that
// every path ends in a hand-over (back to the field, another scene, a battle, the title's menu,
// the staff roll, the ending choice or the end of the game) and never runs off the end of the
// program or loops forever, and that every scenario line, picture, piece of music, sound and
// map a program names exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "scenes/scene_language.h"

namespace platform {
class GameFolder;
}

namespace scenes {

// What exists: the lines of the compiled scenario table and the files of a game folder.
struct Content {
    std::function<bool(int scenario, int line)> has_line;
    std::function<bool(std::string_view file)> has_file;
};

// The compiled scenario table's lines with text, and the files of `folder` (which must outlive
// the result).
Content game_content(const platform::GameFolder& folder);

struct Problem {
    enum class Kind {
        flow,     // the program's shape: labels, steps never reached, paths without a hand-over
        content,  // a line, picture, piece, sound or map it names does not exist
    };
    Kind kind;
    std::string what;
};

// The problems of one program on its own.
std::vector<Problem> check_program(const Program& p, const Content& c);

struct SceneProblem {
    int table;  // 1 or 2
    int id;
    std::string_view slug;
    Problem problem;
};

// Every program of both scene tables, and what they name of each other: the scenes they start
// exist, and a boss scene starts the boss of its own chain.
std::vector<SceneProblem> check_scene_tables(const Content& c);

// "scene 7 (monkey-talk): step 2: scenario 2 line 0 has no text"
std::string to_string(const SceneProblem& p);

}  // namespace scenes
