/*
 * Checks the world content (map files and the progression walkthrough) against the game's compiled
 * tables and appends every problem to a Diagnostics list. check_world first runs check_tables on
 * the tables alone, then reports missing map files, runs a MapChecker over each loaded map, checks
 * treasure roles across maps, and finally replays progression.txt with a Walkthrough. The
 * walkthrough keeps a State of the game's flags plus movement toggles and the party's cell. It
 * decides whether each exit, person, object or treasure is within reach with a breadth-first
 * search over the map grid with the active cell patches applied. Missing maps and a missing
 * walkthrough are pushed as warnings unless every file is required, and fault_count counts only
 * non-warnings.
 */
#include "check.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <optional>
#include <set>

#include "field/character_maps.h"
#include "field/exit_tables.h"
#include "field/inspect_tables.h"
#include "field/patch_table.h"
#include "field/progress_state.h"
#include "field/zone_table.h"
#include "party/technique_tables.h"
#include "party/treasure_table.h"
#include "scene_entries.h"
#include "shop/shop_tables.h"
#include "sound/music_table.h"

namespace world {
namespace {

using field::Condition;
using field::FlagTable;
using field::Test;

std::string str(int v) {
    return std::to_string(v);
}

// ---- Game state for conditions -----------------------------------------------------------------

// The game's own progress record, and the movement states the walkthrough switches.
struct State {
    // The game's own flag tables; conditions and patches read them through get and
    // flags.flag_value.
    field::ProgressState flags;
    // Movement states that `use` steps switch and that conditions such as gravity_jump_on and
    // invisible_off test.
    bool gravity = false;
    bool invisible = false;
    bool fast_run = false;

    // Reads one entry through ProgressState::flag_value, so conditions see exactly what the game's
    // record holds.
    int get(FlagTable table, int index) const { return flags.flag_value(table, index); }
    // Sets an entry; one outside its table is left alone, as the game leaves it.
    void set(FlagTable table, int index, int value) {
        if (int* p = flags.flag(table, index)) *p = value;
    }
};

// Whether a condition holds. A facing test cannot be decided from the walkthrough: it gives
// `facing_result`.
bool holds(const Condition& c, const State& s, bool facing_result) {
    // Flag tests compare the entry at c.table/c.index with c.value. not_under_water always holds
    // here, since State keeps no water state, and the picture test asks the flags whether every
    // picture is hung.
    switch (c.test) {
        case Test::always:
            return true;
        case Test::flag_equals:
            return s.get(c.table, c.index) == c.value;
        case Test::flag_not_equals:
            return s.get(c.table, c.index) != c.value;
        case Test::facing_is:
            return facing_result;
        case Test::gravity_jump_on:
            return s.gravity;
        case Test::invisible_off:
            return !s.invisible;
        case Test::not_under_water:
            return true;
        case Test::all_pictures_used:
            return s.flags.all_pictures_hung();
    }
    // Reached only by a test value outside the listed enumerators, which then never holds.
    return false;
}

// ---- Table look-ups ----------------------------------------------------------------------------

const field::ExitDestination* destination(int exit) {
    // Returns the first row with that exit number, so any later row for the same exit is never
    // used.
    for (const auto& d : field::exit_destinations()) {
        if (d.exit == exit) return &d;
    }
    return nullptr;
}

// The exit numbers a detection row can produce (the lift's doors give every floor exit).
std::vector<int> exits_of(const field::ExitDetection& row) {
    // kFloorExit is a marker for the lift doors. It expands to every exit in kFloorExits, since
    // the exit actually taken depends on the floor chosen.
    if (row.exit == field::kFloorExit) {
        return {party::kFloorExits.begin(), party::kFloorExits.end()};
    }
    return {row.exit};
}

// The map a destination row sets up, or 0 for a scene (row 3 sets up map 3 once scene 5 is
// over; that case counts as the map).
int destination_map(int exit) {
    // Both a scene row (map 0) and an exit with no destination row give 0.
    const field::ExitDestination* d = destination(exit);
    return d ? d->map : 0;
}

// A box is recognised by an object-shaped patch on that map and event position that depends on the
// treasure table and writes kOpenedBox.
bool has_box_patch(int map, int object) {
    for (const auto& p : field::cell_patches()) {
        if (p.map == map && p.shape == field::PatchShape::object && p.object == object &&
            p.when.table == FlagTable::treasure && p.value == field::kOpenedBox) {
            return true;
        }
    }
    return false;
}

// The first character_maps row for the map decides, with facing tests counted as true. A map
// without a row shows no characters.
bool is_character_map(int map, const State& s) {
    for (const auto& c : field::character_maps()) {
        if (c.map == map) return holds(c.shown, s, true);
    }
    return false;
}

// Like is_character_map, but ignores the row's condition: whether the map can show characters in
// any state at all.
bool is_character_map_ever(int map) {
    for (const auto& c : field::character_maps()) {
        if (c.map == map) return true;
    }
    return false;
}

// Only person 0 can be taken away by a character_removals row. Any other person is visible
// whenever the map shows characters.
bool person_visible(int map, int k, const State& s) {
    if (!is_character_map(map, s)) return false;
    if (k != 0) return true;
    for (const auto& r : field::character_removals()) {
        if (r.map == map && holds(r.when, s, true)) return false;
    }
    return true;
}

// Turns a table file name into the form map files write, e.g. "midi\town." into "town". A null
// file gives the empty string.
std::string music_stem(const char* file) {
    std::string f = file ? file : "";
    const std::string prefix = "midi\\";
    if (f.rfind(prefix, 0) == 0) f = f.substr(prefix.size());
    if (!f.empty() && f.back() == '.') f.pop_back();
    return f;
}

// Ranges are inclusive at both ends. If ranges overlap, the first row in table order wins.
const sound::MapMusic* music_of(int map) {
    for (const auto& m : sound::map_music()) {
        if (map >= m.first_map && map <= m.last_map) return &m;
    }
    return nullptr;
}

// ---- Places on a map ---------------------------------------------------------------------------

struct Cell {
    // Map coordinates, as opposed to the layout coordinates in the map file; map_x and map_y
    // convert between them.
    int x = 0, y = 0;  // map coordinates
};

// nullopt when the map file has no event position k; callers treat that as a missing position.
std::optional<Cell> event_cell(const MapFile& m, int k) {
    const EventPosition* e = m.event(k);
    if (!e) return std::nullopt;
    return Cell{m.map_x(e->x), m.map_y(e->y)};
}

std::optional<Cell> entry_cell(const MapFile& m, int k) {
    const EntryPoint* e = m.entry(k);
    if (!e) return std::nullopt;
    return Cell{m.map_x(e->x), m.map_y(e->y)};
}

// Names the file and line of event position k when the map file has it. Otherwise it falls back to
// a "map N event K" label so the fault can still be placed.
std::string event_where(const MapFile* m, int map, int k) {
    if (m) {
        if (const EventPosition* e = m->event(k)) return at_line(m->file, e->line);
    }
    return "map " + str(map) + " event " + str(k);
}

std::string entry_where(const MapFile* m, int map, int k) {
    if (m) {
        if (const EntryPoint* e = m->entry(k)) return at_line(m->file, e->line);
    }
    return "map " + str(map) + " entry " + str(k);
}

std::string map_where(const MapFile& m, int line) {
    return at_line(m.file, line > 0 ? line : 1);
}

// The cells a patch row writes, in map coordinates. Empty when its event position is missing.
std::vector<Cell> patch_cells(const field::CellPatch& p, const MapFile& m) {
    // Rect bounds are inclusive and are not clipped here. For example, rows 2..3 with column 5..5
    // give cells (5,2) and (5,3).
    std::vector<Cell> cells;
    switch (p.shape) {
        case field::PatchShape::object:
        case field::PatchShape::above_object: {
            auto c = event_cell(m, p.object);
            if (!c) break;
            // above_object writes the cell one row up from the event position (y - 1).
            if (p.shape == field::PatchShape::above_object) c->y -= 1;
            cells.push_back(*c);
            break;
        }
        case field::PatchShape::rect:
            for (int row = p.row0; row <= p.row1; ++row) {
                for (int col = p.col0; col <= p.col1; ++col) cells.push_back({col, row});
            }
            break;
    }
    return cells;
}

// When plus_map_flag names a map flag, that flag's current value is added. For example, value 10
// with the flag at 1 writes 11.
int patch_value(const field::CellPatch& p, const State& s) {
    return p.value + (p.plus_map_flag >= 0 ? s.get(FlagTable::map, p.plus_map_flag) : 0);
}

// The map's cells with the cell patches of `s` applied.
struct Grid {
    // Cells are stored row by row at y*w + x. Reads outside the grid give 0, and writes outside it
    // are ignored.
    int w = 0, h = 0;
    std::vector<int> cells;
    int at(int x, int y) const {
        return x < 0 || y < 0 || x >= w || y >= h ? 0 : cells[static_cast<std::size_t>(y * w + x)];
    }
    void set(int x, int y, int v) {
        if (x >= 0 && y >= 0 && x < w && y < h) cells[static_cast<std::size_t>(y * w + x)] = v;
    }
};

// The grid is clipped to kMaxGrid each way. Patches are applied in table order, so when two active
// patches hit one cell the later row's value stays. Facing tests count as holding.
Grid grid_of(const MapFile& m, const State& s) {
    Grid g;
    g.w = std::min(m.width(), kMaxGrid);
    g.h = std::min(m.height(), kMaxGrid);
    g.cells.resize(static_cast<std::size_t>(g.w * g.h));
    for (int y = 0; y < g.h; ++y) {
        for (int x = 0; x < g.w; ++x) g.set(x, y, m.cell(x, y));
    }
    for (const auto& p : field::cell_patches()) {
        if (p.map != m.number || !holds(p.when, s, true)) continue;
        const int v = patch_value(p, s);
        for (const Cell& c : patch_cells(p, m)) g.set(c.x, c.y, v);
    }
    return g;
}

// A value missing from the tile catalogue counts as a wall, so it blocks the reach search and
// fails standable_attr.
int attr_of(const TileCatalogue& tiles, int value) {
    const Tile* t = tiles.find(value);
    return t ? t->attr : kAttrWall;
}

std::string class_of(const TileCatalogue& tiles, int value) {
    const Tile* t = tiles.find(value);
    return t ? t->tile_class : "unknown";
}

// A cell an exit can be found on: the hero stands there and the step check runs.
bool exit_attr(int attr) {
    // Everything above kAttrConveyorLast also counts. The conveyor range itself is left out,
    // because check_exits_walkable treats those cells as places where the exit check never runs.
    return attr == kAttrGround || attr == kAttrDamage || attr == kAttrWater || attr == kAttrClimb ||
           attr > kAttrConveyorLast;
}

// Anything but a wall can be stood on, including damage, water and climb cells.
bool standable_attr(int attr) {
    return attr != kAttrWall;
}

// Formats a value as "N (class)" for messages, with "unknown" for values outside the catalogue.
std::string describe(const TileCatalogue& tiles, int value) {
    return str(value) + " (" + class_of(tiles, value) + ")";
}

// ---- Checks of one map against the tables ------------------------------------------------------

class MapChecker {
  public:
    // Holds references only. It is built and run at once in check_world, where the World, MapFile
    // and Diagnostics outlive it.
    MapChecker(const World& w, const MapFile& m, Diagnostics& out) : w_(w), m_(m), out_(out) {}

    // The checks do not depend on each other; this order only sets the order of the faults in the
    // output.
    void run() {
        check_cells();
        check_margin();
        check_zone_and_music();
        check_events_named_by_tables();
        check_roles();
        check_patches();
        check_obstacles();
        check_objects();
        check_exits_walkable();
        check_entries();
        check_people();
    }

  private:
    // Every fault carries a place string (a file:line or a "map N ..." label) and a message, and
    // is appended to the shared list.
    void fault(std::string where, std::string message) {
        out_.push_back({std::move(where), std::move(message)});
    }

    const TileCatalogue& tiles() const { return w_.tiles; }
    int n() const { return m_.number; }

    // Each legend character's cell value must appear in tiles.txt.
    void check_cells() {
        for (const auto& [c, entry] : m_.legend) {
            if (!tiles().find(entry.value)) {
                fault(at_line(m_.file, entry.line), "legend '" + std::string(1, c) +
                                                        "' gives cell value " + str(entry.value) +
                                                        ", which tiles.txt does not list");
            }
        }
    }

    // Two rules. First, if an origin shifts the layout into a larger grid, the fill around it must
    // not be standable. Second, every standable layout cell must lie at least kViewColumns from
    // the left and right edges and kViewRows from the top and bottom. With width w, x must fall
    // within kViewColumns..w-1-kViewColumns.
    void check_margin() {
        if (m_.fill && standable_attr(attr_of(tiles(), m_.fill_value())) &&
            (m_.origin_x > 0 || m_.origin_y > 0)) {
            fault(at_line(m_.file, m_.fill_line),
                  "the fill is walkable, so the hero could reach the edge of the grid");
        }
        const int w = m_.width(), h = m_.height();
        for (int ly = 0; ly < m_.layout_height(); ++ly) {
            for (int lx = 0; lx < m_.layout_width(); ++lx) {
                const int x = m_.map_x(lx), y = m_.map_y(ly);
                if (!standable_attr(attr_of(tiles(), m_.cell(x, y)))) continue;
                if (x < kViewColumns || x > w - 1 - kViewColumns || y < kViewRows ||
                    y > h - 1 - kViewRows) {
                    fault(at_line(m_.file, m_.layout_line + ly),
                          "walkable cell at layout column " + str(lx) + " (map " + str(x) + ", " +
                              str(y) + ") is closer than " + str(kViewColumns) + " columns or " +
                              str(kViewRows) +
                              " rows to the grid's edge; make the border "
                              "impassable or widen the origin");
                    // Stops after the first offending cell, so a map gets at most one edge fault
                    // from this loop.
                    return;
                }
            }
        }
    }

    void check_zone_and_music() {
        // The zone table is indexed from map 1 at position 0; a negative zone is written as `zone
        // none`.
        const int zone = field::kMapZone[static_cast<std::size_t>(n() - 1)];
        const std::string zone_text = zone < 0 ? "none" : str(zone);
        if (!m_.zone) {
            fault(map_where(m_, 1),
                  "no `zone` statement; the zone table gives `zone " + zone_text + "`");
        } else if (*m_.zone != zone) {
            fault(at_line(m_.file, m_.zone_line),
                  "`zone " + (*m_.zone < 0 ? std::string("none") : str(*m_.zone)) +
                      "` disagrees with the zone table, which gives `zone " + zone_text + "`");
        }
        // A map outside every music range expects `music none`, and an empty music statement in
        // the file also reads as none.
        const sound::MapMusic* music = music_of(n());
        const std::string stem = music ? music_stem(music->file) : "none";
        if (!m_.music) {
            fault(map_where(m_, 1),
                  "no `music` statement; the music table gives `music " + stem + "`");
        } else {
            const std::string mine = m_.music->empty() ? "none" : *m_.music;
            if (mine != stem) {
                fault(at_line(m_.file, m_.music_line), "`music " + mine +
                                                           "` disagrees with the music table, "
                                                           "which gives `music " +
                                                           stem + "`");
            }
        }
    }

    // Records a fault placed by map and event number, since the position has no line in the file.
    void need_event(int k, const std::string& user) {
        if (!m_.event(k)) {
            fault("map " + str(n()) + " event " + str(k),
                  user + " uses event position " + str(k) + ", which " + m_.file + " lacks");
        }
    }

    // Every table row on this map that names an event position must find it in the map file.
    // People rows count only when they are reached by an object, and rect patches name no
    // position.
    void check_events_named_by_tables() {
        for (const auto& r : field::exit_detections()) {
            if (r.map == n()) need_event(r.event, "the exit table");
        }
        for (const auto& r : field::inspect_objects()) {
            if (r.map == n()) need_event(r.object, "the object table");
        }
        for (const auto& r : field::inspect_people()) {
            if (r.map == n() && r.by_object) need_event(r.who, "the people table");
        }
        for (const auto& r : field::treasure_places()) {
            if (r.map == n()) {
                need_event(r.object, "the treasure table (treasure " + str(r.id) + ")");
            }
        }
        for (const auto& r : field::cell_patches()) {
            if (r.map == n() && r.shape != field::PatchShape::rect) {
                need_event(r.object, "the cell patch table");
            }
        }
        for (const auto& r : party::obstacles()) {
            if (r.map == n()) need_event(r.event, "the obstacle table");
        }
        for (const auto& r : field::furniture_rules()) {
            if (r.map == n()) need_event(r.object, "the furniture table");
        }
    }

    // True when any of the object, people-by-object, furniture or treasure tables lets the party
    // inspect position k on this map.
    bool inspected(int k) const {
        for (const auto& r : field::inspect_objects()) {
            if (r.map == n() && r.object == k) return true;
        }
        for (const auto& r : field::inspect_people()) {
            if (r.map == n() && r.by_object && r.who == k) return true;
        }
        for (const auto& r : field::furniture_rules()) {
            if (r.map == n() && r.object == k) return true;
        }
        for (const auto& r : field::treasure_places()) {
            if (r.map == n() && r.object == k) return true;
        }
        return false;
    }

    // The exits that event position k of this map leads to, by stepping on it or inspecting it.
    std::set<int> exits_at(int k) const {
        // Gathers exit numbers from every table that can lead out at k: step-on detections (the
        // lift expands to every floor exit), object and people exits, furniture turns, and
        // obstacles that carry an exit.
        std::set<int> exits;
        for (const auto& r : field::exit_detections()) {
            if (r.map == n() && r.event == k) {
                for (int e : exits_of(r)) exits.insert(e);
            }
        }
        for (const auto& r : field::inspect_objects()) {
            if (r.map != n() || r.object != k) continue;
            if (r.action == field::ObjectAction::set_exit ||
                r.action == field::ObjectAction::picture_pedestal) {
                exits.insert(r.value);
            }
        }
        for (const auto& r : field::inspect_people()) {
            if (r.map == n() && r.by_object && r.who == k &&
                r.action == field::PersonAction::set_exit) {
                exits.insert(r.value);
            }
        }
        for (const auto& r : field::furniture_rules()) {
            if (r.map == n() && r.object == k &&
                r.action == field::FurnitureAction::turn_and_exit) {
                exits.insert(r.value);
            }
        }
        for (const auto& r : party::obstacles()) {
            if (r.map == n() && r.event == k && r.exit != 0) exits.insert(r.exit);
        }
        return exits;
    }

    // True when the object table has a row at k on this map whose action is one of those given.
    bool object_action(int k, std::initializer_list<field::ObjectAction> actions) const {
        for (const auto& r : field::inspect_objects()) {
            if (r.map == n() && r.object == k &&
                std::find(actions.begin(), actions.end(), r.action) != actions.end()) {
                return true;
            }
        }
        return false;
    }

    // Only object and above_object patches name a position; rect patches are skipped.
    bool patched(int k) const {
        for (const auto& r : field::cell_patches()) {
            if (r.map == n() && r.shape != field::PatchShape::rect && r.object == k) return true;
        }
        return false;
    }

    // Each role written on an event position must be backed by the tables. Role kinds not handled
    // here, such as `treasure`, pass this loop; treasures are checked in check_objects and
    // check_treasure_ids.
    void check_roles() {
        using field::ObjectAction;
        for (const EventPosition& e : m_.events) {
            const std::string where = at_line(m_.file, e.line);
            for (const Role& role : e.roles) {
                if (role.kind == "exit") {
                    if (!exits_at(e.k).contains(role.number)) {
                        fault(where, "event position " + str(e.k) + " claims `exit " +
                                         str(role.number) +
                                         "`, but no table leads there from "
                                         "map " +
                                         str(n()) + " event " + str(e.k));
                    }
                } else if (role.kind == "object") {
                    if (!inspected(e.k)) {
                        fault(where, "event position " + str(e.k) +
                                         " claims `object`, but the inspection tables do not "
                                         "name it");
                    }
                } else if (role.kind == "switch") {
                    if (!object_action(e.k,
                                       {ObjectAction::toggle_switch, ObjectAction::door_switch})) {
                        fault(where, "event position " + str(e.k) +
                                         " claims `switch`, but the object table has no switch "
                                         "there");
                    }
                } else if (role.kind == "lever") {
                    if (!object_action(e.k,
                                       {ObjectAction::timed_lever, ObjectAction::second_lever})) {
                        fault(where, "event position " + str(e.k) +
                                         " claims `lever`, but the object table has no lever "
                                         "there");
                    }
                } else if (role.kind == "pedestal") {
                    if (!object_action(
                            e.k, {ObjectAction::plate_pedestal, ObjectAction::picture_pedestal})) {
                        fault(where, "event position " + str(e.k) +
                                         " claims `pedestal`, but the object table has no "
                                         "pedestal there");
                    }
                } else if (role.kind == "patch") {
                    if (!patched(e.k)) {
                        fault(where, "event position " + str(e.k) +
                                         " claims `patch`, but the cell patch table does not "
                                         "use it");
                    }
                } else if (role.kind == "obstacle") {
                    bool found = false;
                    for (const auto& o : party::obstacles()) {
                        // Any technique other than the saw or the pick is matched against the word
                        // "key".
                        const char* tech = o.technique == party::Secret::arm_saw    ? "saw"
                                           : o.technique == party::Secret::arm_pick ? "pick"
                                                                                    : "key";
                        if (o.map == n() && o.event == e.k && role.word == tech) found = true;
                    }
                    if (!found) {
                        fault(where, "event position " + str(e.k) + " claims `obstacle " +
                                         role.word + "`, but the obstacle table has none there");
                    }
                } else if (role.kind == "scene") {
                    // A scene started by walking needs a cell the hero can step onto, judged with
                    // the same attributes as an exit.
                    const int attr = attr_of(tiles(), cell_at_event(e));
                    if (!exit_attr(attr)) {
                        fault(where, "event position " + str(e.k) + " starts scene " +
                                         str(role.number) + " by walking, but its cell " +
                                         describe(tiles(), cell_at_event(e)) +
                                         " cannot be walked on");
                    }
                }
            }
        }
    }

    // The cell the map file plans at the event position, before any patch applies.
    int cell_at_event(const EventPosition& e) const {
        return m_.cell(m_.map_x(e.x), m_.map_y(e.y));
    }

    // Each patch on this map is judged against a fresh starting State. A patch that already
    // applies at the start must write a tile of the same class as the planned cell. One that
    // applies later must write a class the catalogue lets fit onto the planned class. Cells
    // outside the grid, or made walkable near its edge, also count as bad.
    void check_patches() {
        const State start;
        for (const auto& p : field::cell_patches()) {
            if (p.map != n()) continue;
            const std::vector<Cell> cells = patch_cells(p, m_);
            if (cells.empty()) continue;  // reported as a missing event position
            const bool from_start = holds(p.when, start, true);
            // Uses the starting flags, so a plus_map_flag adds that flag's starting value.
            const int written = patch_value(p, start);
            const std::string wclass = class_of(tiles(), written);
            int bad = 0;
            std::string first;
            for (const Cell& c : cells) {
                if (c.x < 0 || c.y < 0 || c.x >= m_.width() || c.y >= m_.height()) {
                    ++bad;
                    if (first.empty()) {
                        first = "cell (" + str(c.x) + ", " + str(c.y) + ") lies outside the grid";
                    }
                    continue;
                }
                // The same edge margin rule as check_margin, applied to the cells a patch makes
                // standable.
                if (standable_attr(attr_of(tiles(), written)) &&
                    (c.x < kViewColumns || c.x > m_.width() - 1 - kViewColumns || c.y < kViewRows ||
                     c.y > m_.height() - 1 - kViewRows)) {
                    ++bad;
                    if (first.empty()) {
                        first = "map cell (" + str(c.x) + ", " + str(c.y) +
                                ") becomes walkable but lies closer than " + str(kViewColumns) +
                                " columns or " + str(kViewRows) + " rows to the grid's edge";
                    }
                    continue;
                }
                const int planned = m_.cell(c.x, c.y);
                const std::string pclass = class_of(tiles(), planned);
                bool ok;
                std::string why;
                if (from_start) {
                    ok = pclass == wclass;
                    why = "the patch writes " + describe(tiles(), written) +
                          " there from the start, but the map plans " + describe(tiles(), planned);
                } else {
                    ok = tiles().fits_onto(wclass, pclass);
                    why = "the patch writes " + describe(tiles(), written) + " onto planned " +
                          describe(tiles(), planned) + ", which it does not fit";
                }
                if (!ok) {
                    ++bad;
                    if (first.empty()) {
                        first = "at map cell (" + str(c.x) + ", " + str(c.y) + "): " + why;
                    }
                }
            }
            // Only the first bad cell is described; the message adds how many more cells failed.
            if (bad == 0) continue;
            std::string where;
            if (p.shape == field::PatchShape::rect) {
                where = "map " + str(n()) + " patch rows " + str(p.row0) + "-" + str(p.row1) +
                        " columns " + str(p.col0) + "-" + str(p.col1);
            } else {
                where = event_where(&m_, n(), p.object);
            }
            fault(where,
                  (p.shape == field::PatchShape::above_object
                       ? "the cell above event position " + str(p.object) + ": "
                   : p.shape == field::PatchShape::object ? "event position " + str(p.object) + ": "
                                                          : std::string()) +
                      first + (bad > 1 ? " (and " + str(bad - 1) + " more cells)" : std::string()));
        }
    }

    // The planned cell must suit the technique: "iron" for the arm saw, "rock" or "ice" for the
    // arm pick, and "lock" for any other technique.
    void check_obstacles() {
        for (const auto& o : party::obstacles()) {
            if (o.map != n()) continue;
            const EventPosition* e = m_.event(o.event);
            if (!e) continue;
            const int planned = cell_at_event(*e);
            const std::string pclass = class_of(tiles(), planned);
            const char* tech;
            bool ok;
            switch (o.technique) {
                case party::Secret::arm_saw:
                    tech = "the arm saw";
                    ok = pclass == "iron";
                    break;
                case party::Secret::arm_pick:
                    tech = "the arm pick";
                    ok = pclass == "rock" || pclass == "ice";
                    break;
                default:
                    tech = "the finger key";
                    ok = pclass == "lock";
                    break;
            }
            if (!ok) {
                fault(at_line(m_.file, e->line),
                      "event position " + str(o.event) + " is an obstacle for " + tech +
                          ", but its cell is " + describe(tiles(), planned));
            }
        }
    }

    // Only door switches and floor selectors must sit on a cell of the same class name; other
    // object actions are not checked here.
    void check_objects() {
        for (const auto& r : field::inspect_objects()) {
            if (r.map != n()) continue;
            const EventPosition* e = m_.event(r.object);
            if (!e) continue;
            const char* want = nullptr;
            if (r.action == field::ObjectAction::door_switch) want = "door_switch";
            if (r.action == field::ObjectAction::floor_select) want = "floor_select";
            if (!want) continue;
            const int planned = cell_at_event(*e);
            if (class_of(tiles(), planned) != want) {
                fault(at_line(m_.file, e->line), "event position " + str(r.object) + " is a " +
                                                     want + ", but its cell is " +
                                                     describe(tiles(), planned));
            }
        }
        // Treasures: a box where the id has an opened-box patch, a find otherwise.
        for (const auto& t : field::treasure_places()) {
            if (t.map != n()) continue;
            const EventPosition* e = m_.event(t.object);
            if (!e) continue;
            const std::string where = at_line(m_.file, e->line);
            if (!e->has_role("treasure", t.id)) {
                fault(where, "treasure " + str(t.id) +
                                 " is not placed: the treasure table puts "
                                 "it at event position " +
                                 str(t.object) + ", which lacks the role `treasure " + str(t.id) +
                                 "`");
            }
            const int planned = cell_at_event(*e);
            const std::string pclass = class_of(tiles(), planned);
            const bool box = has_box_patch(n(), t.object);
            if (box && pclass != "box") {
                fault(where, "treasure " + str(t.id) + " opens into a box at event position " +
                                 str(t.object) + ", but its cell is " + describe(tiles(), planned));
            } else if (!box && pclass != "find") {
                fault(where, "treasure " + str(t.id) + " is a find at event position " +
                                 str(t.object) + " (no opened-box patch), but its cell is " +
                                 describe(tiles(), planned));
            }
        }
    }

    // Each exit event position is checked once (the done set), although several detection rows may
    // name it.
    void check_exits_walkable() {
        std::set<int> done;
        for (const auto& r : field::exit_detections()) {
            if (r.map != n() || !done.insert(r.event).second) continue;
            const EventPosition* e = m_.event(r.event);
            if (!e) continue;
            const int planned = cell_at_event(*e);
            const int attr = attr_of(tiles(), planned);
            // Exits on conveyors are reported and skipped, because exit_attr leaves the conveyor
            // range out.
            if (attr >= kAttrConveyorFirst && attr <= kAttrConveyorLast) {
                fault(at_line(m_.file, e->line),
                      "exit event position " + str(r.event) +
                          " lies on a conveyor, where the exit check never runs");
                continue;
            }
            if (exit_attr(attr)) continue;
            // A patch may open the cell later (a gate, a door, a wall the story removes).
            bool opens = false;
            for (const auto& p : field::cell_patches()) {
                if (p.map != n() || p.shape != field::PatchShape::object || p.object != r.event) {
                    continue;
                }
                // Tries the patch value and, when a map flag is added, the value plus one. This
                // covers a flag at 0 or 1. The patch's condition is ignored: it is enough that
                // some patch can open the cell.
                for (int extra : {0, 1}) {
                    if (p.plus_map_flag < 0 && extra) continue;
                    if (exit_attr(attr_of(tiles(), p.value + extra))) opens = true;
                }
            }
            if (!opens) {
                fault(at_line(m_.file, e->line), "exit event position " + str(r.event) +
                                                     " lies on " + describe(tiles(), planned) +
                                                     ", which cannot be walked on");
            }
        }
    }

    // Records a fault placed by map and entry number, since the entry point has no line in the
    // file.
    void need_entry(int k, const std::string& user) {
        if (!m_.entry(k)) {
            fault("map " + str(n()) + " entry " + str(k),
                  user + " places the party at entry point " + str(k) + ", which " + m_.file +
                      " lacks");
        }
    }

    // Event positions of this map that lead back to `origin` by stepping on them.
    std::vector<int> ways_back_to(int origin) const {
        std::vector<int> events;
        for (const auto& r : field::exit_detections()) {
            if (r.map != n()) continue;
            for (int e : exits_of(r)) {
                if (destination_map(e) == origin) events.push_back(r.event);
            }
        }
        return events;
    }

    // Three passes. Every entry point named by a destination, warp, inn or scene row must exist.
    // Each entry point must stand on a standable cell and be backed by the table it names. Each
    // exit's arrival point must lie beside a way back.
    void check_entries() {
        // Entry points the tables use.
        for (const auto& d : field::exit_destinations()) {
            if (d.map == n()) need_entry(d.entry, "exit " + str(d.exit));
        }
        for (std::size_t i = 0; i < party::kWarpDestinations.size(); ++i) {
            const auto& wd = party::kWarpDestinations[i];
            // warp_map is stored one below the map number, hence the + 1 here and wherever warp
            // rows are read.
            if (wd.warp_map + 1 == n()) need_entry(wd.warp_entry, "warp row " + str(int(i)));
        }
        for (const auto& inn : shop::kInns) {
            for (int room : inn.rooms) {
                if (room == n()) need_entry(inn.wake_entry, "inn " + str(inn.id));
            }
        }
        for (const auto& se : kSceneEntries) {
            if (se.map == n()) need_entry(se.entry, "scene " + str(se.scene));
        }

        // What each entry point claims, and where it stands.
        for (const EntryPoint& e : m_.entries) {
            const std::string where = at_line(m_.file, e.line);
            const int value = m_.cell(m_.map_x(e.x), m_.map_y(e.y));
            if (!standable_attr(attr_of(tiles(), value))) {
                fault(where, "entry point " + str(e.k) + " stands on " + describe(tiles(), value) +
                                 ", where the hero cannot stand");
            }
            for (const EntryReason& why : e.reasons) {
                if (why.kind == "exit") {
                    const field::ExitDestination* d = destination(why.number);
                    // An `exit N` reason holds only when the destination row of N sends the party
                    // to this map and this entry point.
                    if (!d || d->map != n() || d->entry != e.k) {
                        fault(where,
                              "entry point " + str(e.k) + " claims `exit " + str(why.number) +
                                  "`, but the destination table sends "
                                  "that exit " +
                                  (d && d->map ? "to map " + str(d->map) + " entry " + str(d->entry)
                                               : std::string("to no map")));
                    }
                } else if (why.kind == "warp") {
                    bool found = false;
                    for (const auto& wd : party::kWarpDestinations) {
                        if (wd.warp_map + 1 == n() && wd.warp_entry == e.k) found = true;
                    }
                    if (!found) {
                        fault(where, "entry point " + str(e.k) +
                                         " claims `warp`, but no warp row arrives there");
                    }
                } else if (why.kind == "inn") {
                    bool found = false;
                    for (const auto& inn : shop::kInns) {
                        for (int room : inn.rooms) {
                            if (room == n() && inn.wake_entry == e.k) found = true;
                        }
                    }
                    if (!found) {
                        fault(where, "entry point " + str(e.k) +
                                         " claims `inn`, but no inn wakes the party there");
                    }
                }
            }
        }

        // Each exit's destination lies next to a way back toward the map it came from.
        for (const auto& d : field::exit_destinations()) {
            if (d.map != n()) continue;
            auto entry = entry_cell(m_, d.entry);
            if (!entry) continue;
            std::set<int> origins;
            for (const auto& r : field::exit_detections()) {
                for (int e : exits_of(r)) {
                    if (e == d.exit) origins.insert(r.map);
                }
            }
            for (const auto& r : field::furniture_rules()) {
                if (r.map && r.action == field::FurnitureAction::turn_and_exit &&
                    r.value == d.exit) {
                    origins.insert(r.map);
                }
            }
            for (int origin : origins) {
                // An exit into the same map, or an origin with no step-on way back, is not
                // checked.
                if (origin == n()) continue;
                const std::vector<int> backs = ways_back_to(origin);
                if (backs.empty()) continue;
                bool near = false;
                std::string list;
                for (int k : backs) {
                    auto c = event_cell(m_, k);
                    if (!c) continue;
                    list += (list.empty() ? "" : ", ") + str(k);
                    if (std::abs(c->x - entry->x) + std::abs(c->y - entry->y) <= 1) near = true;
                }
                if (!near && !list.empty()) {
                    fault(entry_where(&m_, n(), d.entry),
                          "entry point " + str(d.entry) + " (exit " + str(d.exit) + " from map " +
                              str(origin) + ") is not next to the way back to map " + str(origin) +
                              " (event position " + list + ")");
                }
            }
        }
    }

    // People placed in the file only appear on maps listed in character_maps. Every person the
    // people table talks to directly (not through an object) must exist in the file.
    void check_people() {
        if (!m_.persons.empty() && !is_character_map_ever(n())) {
            fault(at_line(m_.file, m_.persons.front().line),
                  "map " + str(n()) + " shows no map characters, so its people never appear");
        }
        for (const auto& r : field::inspect_people()) {
            if (r.map != n() || r.by_object) continue;
            if (!m_.person(r.who)) {
                fault("map " + str(n()) + " person " + str(r.who),
                      "the people table talks to person " + str(r.who) + ", which " + m_.file +
                          " lacks");
            }
        }
    }

    const World& w_;
    const MapFile& m_;
    Diagnostics& out_;
};

// ---- The walkthrough ---------------------------------------------------------------------------

// The price in chips of each rise of secret_stage at the maintenance pods (stage 0 -> 1 first).
constexpr std::array<int, 7> kPodPrices = {1, 2, 2, 2, 2, 3, 2};
// The maps with a maintenance pod (scene 6).
constexpr std::array<int, 4> kPodMaps = {2, 9, 13, 37};

// Maps the word of a `use` step to its row in the secret table, whose order use_allowed compares
// against the stage.
struct Technique {
    std::string_view word;
    party::Secret row;
};
constexpr std::array kTechniques = std::to_array<Technique>({
    {"dive", party::Secret::golden_lung},
    {"saw", party::Secret::arm_saw},
    {"pick", party::Secret::arm_pick},
    {"key", party::Secret::finger_key},
    {"wallwalk", party::Secret::wall_walk},
    {"warp", party::Secret::warp},
    {"invisible", party::Secret::invisible_wave},
    {"presto", party::Secret::presto_wave},
    {"gravity", party::Secret::gravity},
});

// Replays progression.txt step by step on a State of flags, the current map and cell, and the
// movement techniques in force. It checks that each step is possible at that point. It stops for
// good at the first exit that cannot be taken, since every later step would start from a wrong
// place.
class Walkthrough {
  public:
    Walkthrough(const World& w, Diagnostics& out) : w_(w), out_(out) {}

    // where_ is set before each step so every fault names that step's line. After an exit that
    // leads into a scene, any step other than `scene` is reported and the pending scene dropped.
    void run() {
        for (const Step& s : w_.progression) {
            step_ = &s;
            where_ = at_line("progression.txt", s.line);
            if (pending_scene_ && s.verb != "scene") {
                fault("the exit before leads to scene " + str(*pending_scene_) +
                      ", so the next step is `scene " + str(*pending_scene_) + "`");
                pending_scene_.reset();
            }
            do_step(s);
            if (stopped_) return;
        }
        // An empty walkthrough is not reported here; otherwise a single fault notes that no
        // `ending` step was met.
        if (!ended_ && !w_.progression.empty()) {
            out_.push_back({"progression.txt", "the walkthrough does not reach an ending"});
        }
    }

  private:
    void fault(std::string message) { out_.push_back({where_, std::move(message)}); }

    // Null before the first `start` step, or when the current map's file was not loaded. The reach
    // checks are then skipped and only the tables are consulted.
    const MapFile* cur() const { return map_ ? w_.map(map_) : nullptr; }

    // Steps read their numbers and words by position. Verbs not listed here do nothing, and
    // `return` leaves the party where it is.
    void do_step(const Step& s) {
        const auto& n = s.numbers;
        if (s.verb == "start") {
            set_up(n[0], n[1]);
        } else if (s.verb == "exit") {
            take_exit(n[0]);
        } else if (s.verb == "scene") {
            if (pending_scene_ && *pending_scene_ != n[0]) {
                fault("the exit before leads to scene " + str(*pending_scene_) + ", not scene " +
                      str(n[0]));
            }
            pending_scene_.reset();
            last_scene_ = n[0];
        } else if (s.verb == "boss") {
            if (n[0] < 1 || n[0] > 8) fault("there are bosses 1 to 8");
            if (n[1] < last_level_) {
                fault("the party's level falls from " + str(last_level_) + " to " + str(n[1]));
            }
            last_level_ = n[1];
        } else if (s.verb == "set") {
            set_flag(s.words[0], n[0], n[1]);
        } else if (s.verb == "to") {
            set_up(n[0], n[1]);
        } else if (s.verb == "return") {
            // The party stays where it stood.
        } else if (s.verb == "talk") {
            talk(n[0]);
        } else if (s.verb == "inspect") {
            inspect(n[0]);
        } else if (s.verb == "treasure") {
            open_treasure(n[0]);
        } else if (s.verb == "stage") {
            raise_stage(n[0]);
        } else if (s.verb == "chip") {
            ++chips_;
        } else if (s.verb == "warpcount") {
            warp_count_ = std::max(warp_count_, n[0]);
        } else if (s.verb == "use") {
            use(s.words[0], n.empty() ? -1 : n[0]);
        } else if (s.verb == "warp") {
            warp(n[0]);
        } else if (s.verb == "floor") {
            // The fault about the map does not stop the floor being set; only a floor outside 0..4
            // is refused.
            if (map_ != 70) fault("the floor is chosen in the lift (map 70)");
            if (n[0] < 0 || n[0] > 4) {
                fault("the lift has floors 0 to 4");
            } else {
                floor_ = n[0];
            }
        } else if (s.verb == "ending") {
            if (n[0] != 91 && n[0] != 92) fault("the endings are scenes 91 and 92");
            if (last_scene_ != 90) fault("an ending follows the choice of scene 90");
            ended_ = true;
        }
    }

    // ---- Moving --------------------------------------------------------------------------------

    void set_up(int map, int entry) {
        // Any map change clears invisibility, gravity, diving and wall walking, but not fast
        // running. The party's cell comes from the entry point; without a map file it stays empty.
        if (map < 1 || map > kMapCount) {
            fault("there is no map " + str(map));
            return;
        }
        map_ = map;
        s_.invisible = false;
        s_.gravity = false;
        dive_ = false;
        wall_walk_ = false;
        at_.reset();
        if (const MapFile* m = cur()) {
            at_ = entry_cell(*m, entry);
            if (!at_) fault("map " + str(map) + " has no entry point " + str(entry));
        }
    }

    // Applies a destination row's side effects before moving. The known warp count only rises, the
    // lift floor is set when given, and map flag 16 is cleared on reset_door_switch (the flag a
    // door switch sets).
    void apply_destination(int exit) {
        const field::ExitDestination* d = destination(exit);
        if (!d) {
            fault("exit " + str(exit) + " has no destination row");
            return;
        }
        if (d->warp_at_least > warp_count_) warp_count_ = d->warp_at_least;
        if (d->floor >= 0) floor_ = d->floor;
        if (d->reset_door_switch) s_.flags.map_flags[16] = 0;
        // A scene row whose condition holds does not set up a map: the scene becomes pending, so
        // the next step must be that `scene`.
        if (d->scene != 0 && holds(d->scene_when, s_, true)) {
            pending_scene_ = d->scene;
            return;
        }
        if (d->map != 0) set_up(d->map, d->entry);
    }

    // An exit made ready by talking, inspecting or a finger key (pending_exit_) is taken at once
    // without a reach check. Otherwise the exit must come from a step-on detection whose
    // conditions hold and whose cell is reached, or from an inspection beside a reachable cell.
    void take_exit(int exit) {
        if (map_ == 0) {
            fault("the walkthrough has not started on a map");
            return;
        }
        if (pending_exit_ && *pending_exit_ == exit) {
            pending_exit_.reset();
            apply_destination(exit);
            return;
        }
        const MapFile* m = cur();
        std::vector<int> region;
        if (m) region = reach(*m);
        std::string why;
        bool ok = false;
        // Stepping onto an event position.
        for (const auto& r : field::exit_detections()) {
            if (r.map != map_) continue;
            bool produces = false;
            if (r.exit == field::kFloorExit) {
                // For the lift, the exit produced depends on the floor chosen, used as an index
                // into kFloorExits.
                produces = party::kFloorExits[static_cast<std::size_t>(floor_)] == exit;
            } else {
                produces = r.exit == exit;
            }
            if (!produces) continue;
            if (!holds(r.when, s_, true) || !holds(r.also, s_, true)) {
                // The reason kept for the final message is the one from the last row that failed.
                why =
                    "the condition of its row at event position " + str(r.event) + " does not hold";
                continue;
            }
            if (m && at_) {
                auto c = event_cell(*m, r.event);
                // reached accepts region values 1 and 2, because stepping onto the exit cell is
                // itself the way out.
                if (!c || !reached(*m, region, *c)) {
                    why = "event position " + str(r.event) +
                          " cannot be reached from where the party is";
                    continue;
                }
            } else if (!m && !opened_by_patches(r.event)) {
                why = "event position " + str(r.event) + " is still closed by its cell patch";
                continue;
            }
            ok = true;
            break;
        }
        // Exit 275 is never accepted through inspection; the message points to `use key K`, which
        // makes it pending.
        if (!ok && exit == 275) why = "the finger key sets it (`use key K`)";
        if (!ok && exit != 275) {
            std::optional<int> k = inspected_exit(exit);
            if (k) {
                if (m && at_) {
                    auto c = event_cell(*m, *k);
                    // An inspected exit needs a standing cell (region 1) beside the object,
                    // because the party must face it.
                    if (c && next_to(*m, region, *c)) ok = true;
                    if (!ok) why = "event position " + str(*k) + " cannot be reached";
                } else {
                    ok = true;
                }
            }
        }
        if (!ok) {
            fault("exit " + str(exit) + " does not leave map " + str(map_) +
                  (why.empty() ? std::string(" here") : ": " + why) +
                  "; the walkthrough is not followed further");
            // Later steps are not run, and run returns at once.
            stopped_ = true;
            return;
        }
        apply_destination(exit);
    }

    // Without the map file: an exit whose event position carries cell patches (a gate, a door,
    // a wall the story removes) is open only once a patch that writes a walkable cell applies.
    bool opened_by_patches(int k) const {
        bool patched = false;
        for (const auto& p : field::cell_patches()) {
            if (p.map != map_ || p.shape != field::PatchShape::object || p.object != k) continue;
            patched = true;
            if (holds(p.when, s_, true) && exit_attr(attr_of(w_.tiles, patch_value(p, s_)))) {
                return true;
            }
        }
        // A position with no object-shaped patch at all counts as open.
        return !patched;
    }

    // The event position (or person's event position) whose inspection sets `exit` now.
    std::optional<int> inspected_exit(int exit) {
        // Object rows are searched before furniture rows. Only object rows test their conditions;
        // a furniture turn counts whenever its map and exit match.
        for (const auto& r : field::inspect_objects()) {
            if (r.map != map_ || !holds(r.when, s_, true) || !holds(r.also, s_, true)) continue;
            if ((r.action == field::ObjectAction::set_exit ||
                 r.action == field::ObjectAction::picture_pedestal) &&
                r.value == exit) {
                return r.object;
            }
        }
        for (const auto& r : field::furniture_rules()) {
            if (r.map == map_ && r.action == field::FurnitureAction::turn_and_exit &&
                r.value == exit) {
                return r.object;
            }
        }
        return std::nullopt;
    }

    // Only the first warp_count_ rows of kWarpDestinations are known. Several rows for one map
    // would each set the party up in turn, so the last one decides the entry point.
    void warp(int map) {
        use_allowed("warp", party::Secret::warp);
        bool found = false;
        for (int i = 0; i < warp_count_ && i < static_cast<int>(party::kWarpDestinations.size());
             ++i) {
            const auto& wd = party::kWarpDestinations[static_cast<std::size_t>(i)];
            if (wd.warp_map + 1 == map) {
                found = true;
                set_up(map, wd.warp_entry);
            }
        }
        if (!found) {
            fault("map " + str(map) + " is not among the " + str(warp_count_) +
                  " warp destinations known");
        }
    }

    // ---- Reachability on the current map -------------------------------------------------------

    // 0 not reached, 1 reached and the party can stand there, 2 reached but leaving the map (an
    // exit or a scene trigger that fires in this state).
    std::vector<int> reach(const MapFile& m) const {
        const Grid g = grid_of(m, s_);
        std::vector<int> region(static_cast<std::size_t>(g.w * g.h), 0);
        if (!at_) return region;
        std::vector<char> terminal(region.size(), 0), blocked(region.size(), 0);
        auto idx = [&](int x, int y) { return static_cast<std::size_t>(y * g.w + x); };
        auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < g.w && y < g.h; };
        for (const auto& r : field::exit_detections()) {
            if (r.map != m.number) continue;
            if (!holds(r.when, s_, false) || !holds(r.also, s_, false)) continue;
            if (auto c = event_cell(m, r.event); c && inside(c->x, c->y)) {
                terminal[idx(c->x, c->y)] = 1;
            }
        }
        // On map 121, a party that is not invisible leaves the map once it enters columns 17..30
        // on any row.
        if (m.number == 121 && !s_.invisible) {
            // The press corridor's sensor: scene 12 throws the visible party out.
            for (int y = 0; y < g.h; ++y) {
                for (int x = 17; x <= 30 && x < g.w; ++x) terminal[idx(x, y)] = 1;
            }
        }
        for (const Person& p : m.persons) {
            const int x = m.map_x(p.x), y = m.map_y(p.y);
            if (inside(x, y) && person_visible(m.number, p.k, s_)) blocked[idx(x, y)] = 1;
        }
        auto passable = [&](int x, int y) {
            if (!inside(x, y) || blocked[idx(x, y)]) return false;
            const int a = attr_of(w_.tiles, g.at(x, y));
            if (a == kAttrWall || a == kAttrDeadly) return false;
            if (a == kAttrWater) return dive_;
            if (a == kAttrClimb) return wall_walk_;
            return true;
        };
        std::deque<Cell> queue;
        if (inside(at_->x, at_->y)) {
            region[idx(at_->x, at_->y)] = 1;
            queue.push_back(*at_);
        }
        // Up, right, down, left; no diagonal steps.
        constexpr std::array<std::array<int, 2>, 4> kSteps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        while (!queue.empty()) {
            const Cell c = queue.front();
            queue.pop_front();
            for (const auto& d : kSteps) {
                const int x = c.x + d[0], y = c.y + d[1];
                if (!passable(x, y) || region[idx(x, y)] != 0) continue;
                if (terminal[idx(x, y)]) {
                    region[idx(x, y)] = 2;
                    continue;
                }
                region[idx(x, y)] = 1;
                queue.push_back({x, y});
            }
        }
        return region;
    }

    // The width is clipped to kMaxGrid exactly as grid_of clips it, so the index matches the
    // region reach built.
    static bool reached(const MapFile& m, const std::vector<int>& region, Cell c) {
        const int w = std::min(m.width(), kMaxGrid), h = std::min(m.height(), kMaxGrid);
        if (c.x < 0 || c.y < 0 || c.x >= w || c.y >= h) return false;
        return region[static_cast<std::size_t>(c.y * w + c.x)] != 0;
    }

    // True when the party can stand next to `c` and face it.
    static bool next_to(const MapFile& m, const std::vector<int>& region, Cell c) {
        const int w = std::min(m.width(), kMaxGrid), h = std::min(m.height(), kMaxGrid);
        constexpr std::array<std::array<int, 2>, 4> kSteps = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
        for (const auto& d : kSteps) {
            const int x = c.x + d[0], y = c.y + d[1];
            if (x < 0 || y < 0 || x >= w || y >= h) continue;
            if (region[static_cast<std::size_t>(y * w + x)] == 1) return true;
        }
        return false;
    }

    // Checks that the party can face event position k (or, with `person`, map character k).
    bool can_face(int k, bool person) {
        const MapFile* m = cur();
        if (!m || !at_) return true;
        std::optional<Cell> c;
        if (person) {
            if (const Person* p = m->person(k)) c = Cell{m->map_x(p->x), m->map_y(p->y)};
        } else {
            c = event_cell(*m, k);
        }
        if (!c) {
            fault("map " + str(map_) + " has no " + (person ? "person " : "event position ") +
                  str(k));
            return false;
        }
        const std::vector<int> region = reach(*m);
        if (!next_to(*m, region, *c)) {
            fault(std::string(person ? "person " : "event position ") + str(k) + " of map " +
                  str(map_) + " cannot be reached from where the party is");
            return false;
        }
        return true;
    }

    // ---- Acting --------------------------------------------------------------------------------

    void set_flag(const std::string& table, int index, int value) {
        static const std::array<std::pair<std::string_view, FlagTable>, 6> kTables = {{
            {"story", FlagTable::story},
            {"story2", FlagTable::story2},
            {"story3", FlagTable::story3},
            {"map", FlagTable::map},
            {"valuable", FlagTable::valuable},
            {"picture", FlagTable::picture},
        }};
        for (const auto& [name, t] : kTables) {
            if (table != name) continue;
            if (int* p = s_.flags.flag(t, index)) {
                *p = value;
            } else {
                fault(table + " has no entry " + str(index));
            }
            return;
        }
        fault("unknown flag table `" + table + "`");
    }

    // The person must be present in this state and reachable. Then the first people row for them
    // whose condition holds decides. An invisible party is refused unless the row allows it, and a
    // set_exit row makes its exit pending.
    void talk(int k) {
        const bool visible = person_visible(map_, k, s_);
        if (!visible) {
            fault("person " + str(k) + " of map " + str(map_) + " is not there in this state");
            return;
        }
        if (!can_face(k, true)) return;
        for (const auto& r : field::inspect_people()) {
            if (r.map != map_ || r.by_object || r.who != k || !holds(r.when, s_, true)) continue;
            if (s_.invisible && !r.speaks_while_invisible) {
                fault("while invisible, people only take the party for a ghost");
                return;
            }
            if (r.action == field::PersonAction::set_exit) pending_exit_ = r.value;
            break;
        }
    }

    // The first object row at k whose conditions hold acts and ends the step. Failing that, a
    // by-object people row or a furniture rule handles it, and a position no table handles is a
    // fault.
    void inspect(int k) {
        if (!can_face(k, false)) return;
        using field::ObjectAction;
        for (const auto& r : field::inspect_objects()) {
            if (r.map != map_ || r.object != k) continue;
            if (!holds(r.when, s_, true) || !holds(r.also, s_, true)) continue;
            auto& mf = s_.flags.map_flags;
            switch (r.action) {
                // toggle_switch flips map flag a between 0 and 1, and door_switch sets flag 16,
                // which a destination's reset_door_switch clears.
                case ObjectAction::toggle_switch:
                    mf[r.a] = mf[r.a] ? 0 : 1;
                    break;
                case ObjectAction::door_switch:
                    mf[16] = 1;
                    break;
                // The timed lever clears flag a if it was 1 and sets flag c. The second lever sets
                // b and, only once c is set, raises a. So pulling the timed lever first is what
                // lets the second lever raise a.
                case ObjectAction::timed_lever:
                    if (mf[r.a] == 1) mf[r.a] = 0;
                    mf[r.c] = 1;
                    break;
                case ObjectAction::second_lever:
                    if (mf[r.a] != 1) {
                        mf[r.b] = 1;
                        if (mf[r.c] != 0) mf[r.a] = 1;
                    }
                    break;
                // A pedestal takes its plate only if valuable flag b is set (open_treasure sets
                // index 4 or 5). Once map flags 23 and 24 are both set, flag 22 follows.
                case ObjectAction::plate_pedestal:
                    if (mf[r.a] != 1) {
                        if (s_.get(FlagTable::valuable, r.b) == 0) {
                            fault("the pedestal at event position " + str(k) +
                                  " has nothing to take: valuable_flags[" + str(r.b) + "] is 0");
                        } else {
                            mf[r.a] = 1;
                            if (mf[23] && mf[24]) mf[22] = 1;
                        }
                    }
                    break;
                case ObjectAction::picture_pedestal:
                case ObjectAction::set_exit:
                    pending_exit_ = r.value;
                    break;
                case ObjectAction::start_scene:
                case ObjectAction::floor_select:
                case ObjectAction::show_line:
                    break;
            }
            return;
        }
        for (const auto& r : field::inspect_people()) {
            if (r.map == map_ && r.by_object && r.who == k && holds(r.when, s_, true)) {
                if (s_.invisible && !r.speaks_while_invisible) {
                    fault("while invisible, people only take the party for a ghost");
                }
                return;
            }
        }
        for (const auto& r : field::furniture_rules()) {
            if (r.map == map_ && r.object == k) {
                if (r.action == field::FurnitureAction::turn_and_exit) pending_exit_ = r.value;
                return;
            }
        }
        fault("the inspection tables give map " + str(map_) + " event position " + str(k) +
              " nothing to do");
    }

    // The treasure must lie on this map and be unopened; its flag is at index id - 1. With a map
    // file, some position of that id must be beside a standing cell. Its contents then update
    // chips, picture flags (value - 1) and valuable flags (plates at 4 or 5, fruit at 0).
    void open_treasure(int id) {
        std::optional<int> object;
        for (const auto& t : field::treasure_places()) {
            if (t.id == id && t.map == map_) {
                object = t.object;
                break;
            }
        }
        if (!object) {
            fault("treasure " + str(id) + " does not lie on map " + str(map_));
            return;
        }
        if (s_.get(FlagTable::treasure, id - 1) != 0) {
            fault("treasure " + str(id) + " is already open");
            return;
        }
        const MapFile* m = cur();
        if (m && at_) {
            const std::vector<int> region = reach(*m);
            bool ok = false;
            for (const auto& t : field::treasure_places()) {
                if (t.id != id || t.map != map_) continue;
                if (auto c = event_cell(*m, t.object); c && next_to(*m, region, *c)) ok = true;
            }
            if (!ok) {
                fault("treasure " + str(id) + " cannot be reached from where the party is");
                return;
            }
        }
        s_.set(FlagTable::treasure, id - 1, 1);
        for (const auto& c : party::treasure_contents()) {
            if (c.id != id) continue;
            switch (c.gain) {
                case party::Gain::chip:
                    ++chips_;
                    break;
                case party::Gain::picture:
                    s_.set(FlagTable::picture, c.value - 1, 1);
                    break;
                case party::Gain::plate:
                    s_.flags.valuable_flags[c.value == 1 ? 4u : 5u] = 1;
                    break;
                case party::Gain::fruit:
                    s_.flags.valuable_flags[0] = 1;
                    break;
                case party::Gain::item:
                case party::Gain::money:
                    break;
            }
        }
    }

    // Stages rise one at a time up to 7. Being outside a pod after scene 6, or lacking chips, is
    // reported but the stage still rises. For example, going from stage 5 to 6 costs kPodPrices[5]
    // = 3; with 9 chips and 8 spent, that reports only 1 held.
    void raise_stage(int stage) {
        if (stage != stage_ + 1 || stage > 7) {
            fault("secret_stage rises one step at a time: from " + str(stage_) + " to " +
                  str(stage_ + 1));
            return;
        }
        if (std::find(kPodMaps.begin(), kPodMaps.end(), map_) == kPodMaps.end() ||
            last_scene_ != 6) {
            fault("secret_stage rises only in a maintenance pod (scene 6 on map 2, 9, 13 or 37)");
        }
        const int price = kPodPrices[static_cast<std::size_t>(stage - 1)];
        if (spent_ + price > chips_) {
            fault("stage " + str(stage) + " costs " + str(price) + " chips, but only " +
                  str(chips_ - spent_) + " are held");
        }
        spent_ += price;
        stage_ = stage;
    }

    // kSecretLast gives, for the current stage, the highest secret row offered. A technique whose
    // row lies beyond it cannot be used yet.
    bool use_allowed(std::string_view word, party::Secret row) {
        const int last = party::kSecretLast[static_cast<std::size_t>(stage_)];
        if (static_cast<int>(row) > last) {
            fault("uses " + std::string(word) + " before its stage: secret_stage " + str(stage_) +
                  " offers rows 0 to " + str(last) + ", and " + std::string(word) + " is row " +
                  str(static_cast<int>(row)));
            return false;
        }
        return true;
    }

    // Movement techniques change state. Diving, wall walking and gravity are only switched on
    // (set_up clears them), while invisibility and fast running toggle. Each is refused in the
    // combinations tested. Any other row is an object technique that needs an obstacle row at k on
    // this map.
    void use(const std::string& word, int k) {
        auto t = std::find_if(kTechniques.begin(), kTechniques.end(),
                              [&](const Technique& x) { return x.word == word; });
        if (t == kTechniques.end()) {
            fault("unknown technique `" + word + "`");
            return;
        }
        if (!use_allowed(t->word, t->row)) return;
        auto refused = [&](const char* why) { fault(word + " is refused " + why); };
        switch (t->row) {
            case party::Secret::golden_lung:
                if (s_.fast_run || s_.invisible) return refused("while fast or invisible");
                dive_ = true;
                return;
            case party::Secret::wall_walk:
                if ((s_.gravity && s_.fast_run) || s_.invisible) {
                    return refused("while invisible, or fast with gravity");
                }
                wall_walk_ = true;
                return;
            case party::Secret::invisible_wave:
                if (s_.gravity && s_.fast_run) return refused("while fast with gravity");
                s_.invisible = !s_.invisible;
                return;
            case party::Secret::presto_wave:
                if (s_.gravity && s_.invisible) return refused("while invisible with gravity");
                s_.fast_run = !s_.fast_run;
                return;
            case party::Secret::gravity:
                if ((wall_walk_ && s_.fast_run) || s_.invisible) {
                    return refused("while invisible, or fast on a wall");
                }
                s_.gravity = true;
                return;
            case party::Secret::warp:
                fault("a warp is written `warp MAP`");
                return;
            default:
                break;
        }
        // The object techniques.
        const party::Obstacle* found = nullptr;
        for (const auto& o : party::obstacles()) {
            // The loop does not stop at a match, so the last matching obstacle row is used.
            if (o.map == map_ && o.technique == t->row && o.event == k) found = &o;
        }
        if (!found) {
            fault("map " + str(map_) + " has no obstacle for " + word + " at event position " +
                  str(k));
            return;
        }
        if (s_.get(FlagTable::map, found->flag) != 0) {
            fault("the obstacle at event position " + str(k) + " is already removed");
            return;
        }
        if (!can_face(k, false)) return;
        // An obstacle with an exit (the finger key's doors) only makes that exit pending; others
        // are marked removed through their map flag.
        if (found->exit != 0) {
            pending_exit_ = found->exit;
        } else {
            s_.set(FlagTable::map, found->flag, 1);
        }
    }

    const World& w_;
    Diagnostics& out_;
    const Step* step_ = nullptr;
    std::string where_;
    State s_;
    int map_ = 0;
    // The party's cell in map coordinates; empty when the map file is missing or the entry point
    // was not found.
    std::optional<Cell> at_;
    bool dive_ = false;
    bool wall_walk_ = false;
    int stage_ = 0;
    int chips_ = 0;
    int spent_ = 0;
    // The first four warp rows are known from the start. apply_destination and `warpcount` steps
    // can only raise the count.
    int warp_count_ = 4;
    // The lift floor, used as an index into kFloorExits; `floor` steps keep it within 0..4.
    int floor_ = 0;
    int last_scene_ = 0;
    int last_level_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
    // Set when an exit leads into a scene; the next step must be that `scene`.
    std::optional<int> pending_scene_;
    // Set by talking, inspecting or a finger key. Only an `exit` step with the same number clears
    // it; a different exit leaves it in place.
    std::optional<int> pending_exit_;
};

// ---- Treasure ids across the world -------------------------------------------------------------

void check_treasure_ids(const World& w, Diagnostics& out) {
    for (const auto& [number, m] : w.maps) {
        for (const EventPosition& e : m.events) {
            for (const Role& role : e.roles) {
                if (role.kind != "treasure") continue;
                bool here = false;
                std::string elsewhere;
                for (const auto& t : field::treasure_places()) {
                    if (t.id != role.number) continue;
                    if (t.map == number && t.object == e.k) here = true;
                    if (elsewhere.empty()) {
                        elsewhere = "map " + str(t.map) + " event " + str(t.object);
                    }
                }
                if (here) continue;
                out.push_back({at_line(m.file, e.line),
                               elsewhere.empty()
                                   ? "treasure " + str(role.number) +
                                         " is not in the treasure table (ids 1 to 120)"
                                   : "treasure " + str(role.number) +
                                         " placed twice: the treasure table puts it at " +
                                         elsewhere});
            }
        }
    }
}

}  // namespace

// Checks the tables without any map files. Every exit a table can produce needs a destination row,
// and no destination may set up a map above kMapCount. Each treasure id 1..120 must be placed at
// least once. Every opened-box patch must sit where a treasure place with id index + 1 lies.
void check_tables(Diagnostics& out) {
    auto need_row = [&](int exit, const std::string& who) {
        if (!destination(exit)) {
            out.push_back({"exit " + str(exit), who + " produces it, but it has no destination "
                                                      "row"});
        }
    };
    for (const auto& r : field::exit_detections()) {
        for (int e : exits_of(r)) {
            need_row(e, "map " + str(r.map) + " event " + str(r.event));
        }
    }
    for (const auto& r : field::inspect_objects()) {
        if (r.action == field::ObjectAction::set_exit ||
            r.action == field::ObjectAction::picture_pedestal) {
            need_row(r.value, "the object table on map " + str(r.map));
        }
    }
    for (const auto& r : field::inspect_people()) {
        if (r.action == field::PersonAction::set_exit) {
            need_row(r.value, "the people table on map " + str(r.map));
        }
    }
    for (const auto& r : field::furniture_rules()) {
        if (r.action == field::FurnitureAction::turn_and_exit) {
            need_row(r.value, "the furniture table");
        }
    }
    for (const auto& o : party::obstacles()) {
        if (o.exit) need_row(o.exit, "the finger key on map " + str(o.map));
    }
    for (const auto& d : field::exit_destinations()) {
        if (d.map > kMapCount) {
            out.push_back({"exit " + str(d.exit), "sets up map " + str(d.map)});
        }
    }
    // Indexed by treasure id, so slot 0 stays unused and ids 1..120 fit.
    std::array<int, 121> placed{};
    for (const auto& t : field::treasure_places()) {
        if (t.id < 1 || t.id > 120) {
            out.push_back({"map " + str(t.map) + " event " + str(t.object),
                           "treasure id " + str(t.id) + " is outside 1..120"});
            continue;
        }
        ++placed[t.id];
    }
    for (int id = 1; id <= 120; ++id) {
        if (!placed[static_cast<std::size_t>(id)]) {
            out.push_back({"treasure " + str(id), "the treasure table places it nowhere"});
        }
    }
    for (const auto& p : field::cell_patches()) {
        if (p.when.table != FlagTable::treasure || p.value != field::kOpenedBox) continue;
        bool match = false;
        for (const auto& t : field::treasure_places()) {
            if (t.map == p.map && t.object == p.object && t.id == p.when.index + 1) match = true;
        }
        if (!match) {
            out.push_back({"map " + str(p.map) + " event " + str(p.object),
                           "the opened-box patch of treasure " + str(p.when.index + 1) +
                               " lies where the treasure table has no such box"});
        }
    }
}

// Runs the table checks, reports missing map files, checks each loaded map, then treasure roles,
// then the walkthrough. Missing maps and a missing walkthrough are warnings unless
// options.require_all is set.
void check_world(const World& world, const CheckOptions& options, Diagnostics& out) {
    check_tables(out);
    int missing = 0;
    for (int n = 1; n <= kMapCount; ++n) {
        if (!world.map(n)) ++missing;
    }
    if (missing > 0) {
        std::string list;
        int shown = 0;
        // Names at most the first 12 missing maps and adds "…" when more are missing.
        for (int n = 1; n <= kMapCount && shown < 12; ++n) {
            if (!world.map(n)) {
                list += (list.empty() ? "" : ", ") + str(n);
                ++shown;
            }
        }
        if (missing > shown) list += ", …";
        out.push_back(
            {world.dir.empty() ? "content/world" : world.dir.string(),
             str(missing) + " of " + str(kMapCount) + " map files are missing (" + list + ")",
             !options.require_all});
    }
    for (const auto& [n, m] : world.maps) {
        MapChecker(world, m, out).run();
    }
    check_treasure_ids(world, out);
    if (!world.has_progression) {
        out.push_back({"progression.txt", "the walkthrough is missing", !options.require_all});
    } else {
        Walkthrough(world, out).run();
    }
}

// Diagnostics flagged as warnings are left out of the count.
int fault_count(const Diagnostics& diags) {
    return static_cast<int>(
        std::count_if(diags.begin(), diags.end(), [](const Diagnostic& d) { return !d.warning; }));
}

}  // namespace world
