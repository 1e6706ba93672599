/*
 * Builds a small game folder for field tests. Legend characters become cell values, and write_map
 * turns a FixtureMap into a map grid plus event, entry and people files named by the map number.
 * write_attr and write_music add the shared attribute table and music files the device cannot
 * play. FieldGame writes those shared files before its headless game is built on the folder, then
 * starts that game. Maps given to add land in the same folder, and enter loads one and ticks until
 * game mode 5.
 */
#include "field_fixture.h"

#include <stdexcept>

#include "field/field.h"
#include "field/number_code.h"
#include "frame/game.h"
#include "platform/game_folder.h"
#include "sound/music_table.h"

namespace testing_support {

namespace fs = std::filesystem;

// Maps one legend character to its cell value. The four conveyor characters take consecutive
// values from kConveyorUp, so '>' gives 186 + 1 = 187.
int legend_value(char c) {
    switch (c) {
        case '.':
            return kFloor;
        case '#':
            return kWall;
        case '~':
            return kWater;
        case '|':
            return kClimb;
        case '^':
            return kConveyorUp;
        case '>':
            return kConveyorUp + 1;
        case 'v':
            return kConveyorUp + 2;
        case '<':
            return kConveyorUp + 3;
        case '*':
            return kHotPlate;
        case '!':
            return kLava;
        case 'B':
            return kBox;
        case 'D':
            return kDrawers;
        case 'I':
            return kIron;
        case ' ':
            return 0;
        default:
            // Digits are free test values, so '7' gives 300 + 7 = 307. Any other character throws,
            // which makes a typo in a fixture row fail loudly.
            if (c >= '0' && c <= '9') return 300 + (c - '0');
            throw std::invalid_argument(std::string("no legend value for '") + c + "'");
    }
}

void write_map(const fs::path& game_dir, const FixtureMap& m) {
    platform::GameFolder folder(game_dir);
    const std::string n = std::to_string(m.number);
    const int height = static_cast<int>(m.rows.size());
    // The width is taken from the first row only, and an empty map gets width 0. Shorter or longer
    // later rows are written as they stand.
    const int width = height == 0 ? 0 : static_cast<int>(m.rows[0].size());
    // The header holds 0, the width and the height, and each row of cells follows on its own
    // CRLF-ended line.
    std::string map =
        field::数値TOデータ(0) + field::数値TOデータ(width) + field::数値TOデータ(height) + "\r\n";
    for (const std::string& row : m.rows) {
        for (const char c : row) map += field::数値TOデータ(legend_value(c));
        map += "\r\n";
    }
    folder.write_bytes("map\\data\\map" + n + ".", map);

    // The event file can name a different map number than its file name, which lets a test build a
    // mismatch.
    const int number = m.event_map_number != 0 ? m.event_map_number : m.number;
    // The event file is the map number, the event count, then one quoted name with x and y per
    // line.
    std::string events = std::to_string(number) + "\r\n" + std::to_string(m.events.size()) + "\r\n";
    for (std::size_t k = 0; k < m.events.size(); ++k) {
        events += "\"ev" + std::to_string(k) + "\"," + std::to_string(m.events[k].x) + "," +
                  std::to_string(m.events[k].y) + "\r\n";
    }
    folder.write_text("map\\data\\event" + n + ".mdt", events);

    std::string entries = std::to_string(m.entries.size()) + "\r\n";
    for (std::size_t k = 0; k < m.entries.size(); ++k) {
        entries += "\"入口" + std::to_string(k) + "\"," + std::to_string(m.entries[k].x) + "," +
                   std::to_string(m.entries[k].y) + "\r\n";
    }
    folder.write_text("map\\data\\st_pos" + n + ".mdt", entries);

    std::string people = std::to_string(m.npcs.size()) + "\r\n";
    for (std::size_t k = 0; k < m.npcs.size(); ++k) {
        const FixtureNpc& p = m.npcs[k];
        people += "\"人" + std::to_string(k) + "\"," + std::to_string(p.row) + "," +
                  std::to_string(p.dir) + "," + std::to_string(p.x) + "," + std::to_string(p.y) +
                  "\r\n";
    }
    folder.write_text("map\\data\\chr_set" + n + ".mdt", people);
}

void write_attr(const fs::path& game_dir) {
    // The table has 641 entries, and every value not set below stays 0.
    std::vector<int> attr(641, 0);
    attr[0] = 1;
    attr[kWall] = 1;
    attr[kWater] = 3;
    attr[kClimb] = 5;
    // The conveyors get attributes 6 to 9, in the same up, right, down, left order as their cell
    // values.
    for (int d = 0; d < 4; ++d) attr[static_cast<std::size_t>(kConveyorUp + d)] = 6 + d;
    attr[kHotPlate] = 2;
    attr[kLava] = 4;
    attr[kBox] = 1;
    attr[75] = 1;
    attr[kDrawers] = 1;
    attr[kIron] = 1;
    // The entry count comes first, then each attribute on its own line.
    std::string text = field::数値TOデータ(static_cast<int>(attr.size())) + "\n";
    for (const int a : attr) text += field::数値TOデータ(a) + "\n";
    platform::GameFolder(game_dir).write_bytes("map\\attr.", text);
}

void write_music(const fs::path& game_dir) {
    platform::GameFolder folder(game_dir);
    // Files the music device cannot play: the field's pieces are found and stay silent.
    auto write = [&](const char* name) {
        // Null file names in the music table are skipped.
        if (name != nullptr) folder.write_bytes(name, "not a piece");
    };
    for (const sound::MapMusic& row : sound::map_music()) {
        write(row.file);
        write(row.variant_file);
    }
    for (const char* name : {sound::kFastRunMusic, sound::kInvisibleMusic, sound::kWallWalkMusic,
                             sound::kGravityMusic, "midi\\sleep1", "midi\\gameover"}) {
        write(name);
    }
}

FieldGame::FieldGame(const std::string& tag, int speed)
    : dir(tag),
      game((write_fixture_game(dir.path()), write_attr(dir.path()), write_music(dir.path()),
            dir.path())),
      g(game.game) {
    if (!game.start(1234, false)) throw std::runtime_error("the fixture game did not start");
    g.frame.speed_setting = speed;
    // The walk granularity is column 1 of the map speed table row for this speed, so speed must be
    // a valid row index.
    g.field.walk_granularity = g.frame.map_speed_table[static_cast<std::size_t>(speed)][1];
}

void FieldGame::enter(int map, int entry) {
    field::マップ展開(g, map, entry, 0, 0);
    field::mapdisp1(g);
    if (!run_until_mode(5)) throw std::runtime_error("the field did not come back");
}

// The mode is checked before each tick, so a game already in the mode costs no tick. After max
// ticks it is checked once more.
bool FieldGame::run_until_mode(int mode, int max) {
    for (int i = 0; i < max; ++i) {
        if (g.frame.game_mode == mode) return true;
        game.tick();
    }
    return g.frame.game_mode == mode;
}

void FieldGame::place(int x, int y, int facing) {
    g.field.hero_x = x;
    g.field.hero_y = y;
    g.field.facing = facing;
    // The hero is only redrawn, so no step logic runs for the new cell.
    field::mapdisp2(g);
}

}  // namespace testing_support
