// Small fixture maps for the field tests: a map drawn as rows of characters, its event positions,
// entry points and people, written as the four map files of a game folder, and a started game on
// that folder.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/headless.h"
#include "test_support.h"

namespace testing_support {

// Cell values of the fixture legend and their walking attributes.
inline constexpr int kFloor = 23;        // '.'  ground
inline constexpr int kWall = 29;         // '#'  wall
inline constexpr int kWater = 49;        // '~'  water
inline constexpr int kClimb = 70;        // '|'  climbable wall
inline constexpr int kConveyorUp = 186;  // '^' '>' 'v' '<' conveyors up, right, down, left
inline constexpr int kHotPlate = 190;    // '*'  damage floor
inline constexpr int kLava = 449;        // '!'  deadly floor
inline constexpr int kBox = 74;          // 'B'  closed box
inline constexpr int kDrawers = 203;     // 'D'  drawers (furniture with a line)
inline constexpr int kIron = 24;         // 'I'  iron wall (furniture with a hint)

struct Point {
    int x, y;
};

struct FixtureNpc {
    int row, dir, x, y;
};

struct FixtureMap {
    int number = 1;
    int event_map_number = 0;       // the map number the event file gives; 0: `number`
    std::vector<std::string> rows;  // one character per cell, legend above
    std::vector<Point> events;      // event positions 0, 1, ...
    std::vector<Point> entries;     // entry points 0, 1, ...
    std::vector<FixtureNpc> npcs;   // map characters 0, 1, ...
};

// The cell value of a legend character ('0'..'9' stand for 300..309, free values for tests).
int legend_value(char c);

// Writes "map\data\mapN.", "eventN.mdt", "st_posN.mdt" and "chr_setN.mdt".
void write_map(const std::filesystem::path& game_dir, const FixtureMap& map);
// Writes "map\attr." with the attributes of the legend (every other value is ground).
void write_attr(const std::filesystem::path& game_dir);
// Writes a stand-in for every piece the field plays (files the music device cannot play).
void write_music(const std::filesystem::path& game_dir);

// A started headless game on a fixture game folder with the fixture attributes.
class FieldGame {
  public:
    explicit FieldGame(const std::string& tag, int speed = 1);

    void add(const FixtureMap& map) { write_map(dir.path(), map); }
    // Sets up a map at an entry point and runs the opening wipe until the field takes over.
    void enter(int map, int entry = 0);
    // Runs ticks until game_mode reads `mode` (at most `max` ticks); false when it never does.
    bool run_until_mode(int mode, int max = 400);
    // A tap of a key: down, one tick, up.
    void tap(int vk) { game.tap(vk); }
    // Puts the hero at (x, y) facing f and redraws, without a step.
    void place(int x, int y, int facing);

    TempDir dir;
    app::HeadlessGame game;
    Game& g;
};

}  // namespace testing_support
