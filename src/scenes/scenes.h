// The scene runner: the two scene tables, how a scene starts and the ways it hands over.
//
// Every scene is a program of the scene language (scene_language.h) in one of the two tables
// (scene_table.h). Game mode 4 runs the first table and game mode 6 the second: each tick runs
// step scene_step of the program of scene_id (scene2_id). Step 1 is every scene's entry; a scene
// sets scene_step to 0 when it hands over.
#pragma once

#include <array>
#include <string_view>

#include "frame/tick.h"

class Game;

namespace scenes {

using frame::evttr;           // starts scene evttp of the first scene table
using frame::evttr2;          // starts scene evttp of the second scene table
void シナリオ処理(Game& g);   // the tick of the first scene table
void シナリオ処理2(Game& g);  // the tick of the second scene table

// True while the running scene (of either table) stands on a step that waits for a key: what a
// player reading the scene answers with Enter.
bool waits_for_key(const Game& g);

// The short name of a scene ("opening"), or "" for a number that is not in the table.
std::string_view scene_slug(int id);
std::string_view second_scene_slug(int id);

// Back onto the current map at entry point `entry` facing `facing` (-1 keeps it), with the
// map's music: 総合(0), f_bgm, mapdisp1.
void reenter_map(Game& g, int entry, int facing);

// Opens the file screen as the title's menu (select context 5).
void flllll(Game& g);

// ---- The boss chains: the scene that sets up each boss and the scene after its defeat ----

struct BossChain {
    int scene;
    int boss_id;
    int follow_up;  // started by the second scene table after the victory
};
inline constexpr std::array<BossChain, 8> kBossChains = {{
    {99, 1, 100},
    {15, 2, 16},
    {19, 3, 20},
    {65, 4, 66},
    {69, 5, 70},
    {78, 6, 79},
    {80, 7, 81},
    {89, 8, 90},
}};

}  // namespace scenes
