// Reader of the world description in content/world/: the tile catalogue (tiles.txt), the map
// files (mapNNN.txt) and the walkthrough (progression.txt). The formats are described in
// content/world/README.md. The reader only parses and reports faults of form; what the files
// mean against the game's tables is the checker's business (check.h). The map builder reads the
// maps through the same code.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace world {

// A fault (or a warning) found in the world. `where` is "mapNNN.txt:LINE", "map N event K",
// "progression.txt:LINE" and the like; print() joins it with the message.
struct Diagnostic {
    std::string where;
    std::string message;
    bool warning = false;

    std::string print() const;
};

using Diagnostics = std::vector<Diagnostic>;

// Where a file and line are reported: "mapNNN.txt:LINE".
std::string at_line(std::string_view file, int line);

// ---- The tile catalogue ------------------------------------------------------------------------

struct Tile {
    int value = 0;  // cell value (tile value - 1 on the sheet)
    std::string key;
    int attr = 1;  // walking attribute
    std::string tile_class;
};

// Walking attributes of the field.
inline constexpr int kAttrGround = 0;
inline constexpr int kAttrWall = 1;
inline constexpr int kAttrDamage = 2;
inline constexpr int kAttrWater = 3;
inline constexpr int kAttrDeadly = 4;
inline constexpr int kAttrClimb = 5;
inline constexpr int kAttrConveyorFirst = 6;
inline constexpr int kAttrConveyorLast = 9;

struct TileCatalogue {
    int sheet_columns = 0;
    int sheet_rows = 0;
    std::map<int, Tile> tiles;                          // by cell value
    std::map<std::string, std::set<std::string>> fits;  // written class -> planned classes

    const Tile* find(int value) const;
    // True when a cell patch writing a tile of class `written` may land on a planned tile of
    // class `planned`.
    bool fits_onto(const std::string& written, const std::string& planned) const;
};

TileCatalogue parse_tiles(std::string_view text, std::string_view file, Diagnostics& out);

// ---- Map files ---------------------------------------------------------------------------------

// One role of an event position: `exit N`, `object`, `treasure ID`, `switch`, `lever`,
// `pedestal`, `patch`, `obstacle TECH`, `scene N` or `unused`.
struct Role {
    std::string kind;
    int number = -1;   // exit, treasure, scene
    std::string word;  // obstacle: saw, pick or key
};

struct EventPosition {
    int k = 0;
    int x = 0, y = 0;  // layout coordinates
    std::vector<Role> roles;
    int line = 0;

    bool has_role(std::string_view kind, int number = -1) const;
};

// One reason why the party is placed at an entry point: `exit N`, `scene N`, `warp`, `inn`,
// `start` or `unused`.
struct EntryReason {
    std::string kind;
    int number = -1;
};

struct EntryPoint {
    int k = 0;
    int x = 0, y = 0;  // layout coordinates
    int facing = 0;    // 0 up, 1 right, 2 down, 3 left
    std::vector<EntryReason> reasons;
    int line = 0;
};

struct Person {
    int k = 0;
    int figure = 0;
    int facing = 0;
    int x = 0, y = 0;  // layout coordinates
    int line = 0;
};

struct LegendEntry {
    int value = 0;
    int line = 0;
};

inline constexpr int kDefaultOriginX = 12;
inline constexpr int kDefaultOriginY = 9;
inline constexpr int kMaxGrid = 301;     // map_cells holds rows and columns 0..300
inline constexpr int kViewColumns = 12;  // the view reads this far left and right of the hero
inline constexpr int kViewRows = 9;      // and this far above and below

struct MapFile {
    std::string file;  // "mapNNN.txt"
    int number = 0;
    int number_line = 0;
    std::string name;
    std::string theme;
    int origin_x = kDefaultOriginX;
    int origin_y = kDefaultOriginY;
    std::optional<char> fill;
    int fill_line = 0;
    std::optional<int> zone;  // -1 for `zone none`
    int zone_line = 0;
    std::optional<std::string> music;  // "" for `music none`
    int music_line = 0;
    std::map<char, LegendEntry> legend;
    std::vector<std::string> layout;
    int layout_line = 0;  // the line of the first row
    std::vector<EventPosition> events;
    std::vector<EntryPoint> entries;
    std::vector<Person> persons;
    std::vector<std::string> notes;

    int layout_width() const { return layout.empty() ? 0 : static_cast<int>(layout[0].size()); }
    int layout_height() const { return static_cast<int>(layout.size()); }
    int width() const { return layout_width() + 2 * origin_x; }
    int height() const { return layout_height() + 2 * origin_y; }

    // The cell value at map coordinates (column mx, row my): the layout's legend value inside the
    // layout, the fill outside it, 0 outside the grid or for an unknown character.
    int cell(int mx, int my) const;
    // The cell value of the fill (0 without one).
    int fill_value() const;

    const EventPosition* event(int k) const;
    const EntryPoint* entry(int k) const;
    const Person* person(int k) const;

    // Map coordinates of a layout position.
    int map_x(int layout_x) const { return layout_x + origin_x; }
    int map_y(int layout_y) const { return layout_y + origin_y; }
};

// Parses one map file. Faults of form (unknown statements, bad numbers, unknown legend
// characters, ragged rows, positions outside the layout, a grid above 301) are added to `out`.
MapFile parse_map(std::string_view text, std::string_view file, Diagnostics& out);

// "map012.txt" for 12.
std::string map_file_name(int map);

// ---- The walkthrough ---------------------------------------------------------------------------

// One step of progression.txt: the verb and its arguments, as written.
struct Step {
    std::string verb;
    std::vector<std::string> words;  // the arguments that are words (table names, techniques)
    std::vector<int> numbers;        // the numeric arguments, in order
    int line = 0;
};

std::vector<Step> parse_progression(std::string_view text, std::string_view file, Diagnostics& out);

// ---- The whole directory -----------------------------------------------------------------------

inline constexpr int kMapCount = 124;

struct World {
    std::filesystem::path dir;
    TileCatalogue tiles;
    std::map<int, MapFile> maps;  // by map number, only the files that exist
    std::vector<Step> progression;
    bool has_progression = false;

    const MapFile* map(int number) const;
};

// Reads tiles.txt, every mapNNN.txt for N = 1..124 that exists and progression.txt. With
// `tiles_file`, the tile catalogue is read from there instead (the test fixtures share one).
World read_world(const std::filesystem::path& dir, Diagnostics& out,
                 const std::filesystem::path& tiles_file = {});

}  // namespace world
