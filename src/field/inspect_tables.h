// The inspection tables: what pressing Enter in front of an object, a person, a treasure box or a
// piece of furniture does on each map.
//
// signread runs its sections in order: objects of the map, people, treasures, furniture by cell
// value, then the display of the line it has built. In the object and people tables the rows of
// one object or person are tried in table order and the first row whose conditions hold applies.
// A row that starts a scene, sets an exit or hands out a treasure ends the inspection at once,
// unless it is marked `and_on`, in which case the later sections run as well.
#pragma once

#include <cstdint>
#include <span>

#include "field/conditions.h"

namespace field {

// Where the text of a message line comes from.
enum class LineSource : std::uint8_t {
    none,      // no line
    text,      // `text`, a line of the game's own text (UTF-8, with the inline codes of Fprces)
    scenario,  // scenario_text[line][scenario]
};

struct Line {
    LineSource source = LineSource::none;
    const char* text = nullptr;
    std::int16_t scenario = 0;
    std::int16_t line = 0;
};

constexpr Line say(const char* text) {
    return {LineSource::text, text, 0, 0};
}
constexpr Line scenario_line(int scenario, int line) {
    return {LineSource::scenario, nullptr, static_cast<std::int16_t>(scenario),
            static_cast<std::int16_t>(line)};
}

// ---- Section 2: objects of the map --------------------------------------------------------------

enum class ObjectAction : std::uint8_t {
    show_line,       // inspect_text = line
    start_scene,     // evttr(value)
    set_exit,        // pending_exit = value
    toggle_switch,   // sound 38; map_flags[a] switches between 0 and 1; マップイベント更新
    door_switch,     // sound 12; map_flags[16] = 1; マップイベント更新
    floor_select,    // 階数選択準備 (the lift's panel)
    timed_lever,     // flag a, step budget b, flag c (see below)
    second_lever,    // flags s = a, a = b, b = c (see below)
    plate_pedestal,  // pedestal flag a, valuable_flags index b; `line` is the placed-plate line
    picture_pedestal,  // last_picture = a, then pending_exit = value
};

// Timed lever (a, budget, b): if map_flags[a] is 1 set it to 0; sound 90; lever_timer = budget;
// map_flags[b] = 1; マップイベント更新.
// Second lever (s, a, b): if map_flags[s] = 1 show kLeverStuckLine; otherwise sound 90,
// map_flags[a] = 1, and if map_flags[b] != 0 also map_flags[s] = 1 and sound 59;
// マップイベント更新.
// Plate pedestal (f, p): if map_flags[f] = 1 show the row's line; else if valuable_flags[p] = 0
// show kPedestalEmptyLine; otherwise sound 37, map_flags[f] = 1, and once map_flags[23] and [24]
// are both set, map_flags[22] = 1 and sound 86; inspect_text = ""; マップイベント更新.
struct InspectObject {
    std::uint8_t map;
    std::uint8_t object;  // event position k, tested against the cell in front of the hero
    Condition when{};
    Condition also{};
    ObjectAction action = ObjectAction::show_line;
    std::int16_t value = 0;  // scene or exit number
    std::int16_t a = 0;      // flags, budget and picture number of the actions above
    std::int16_t b = 0;
    std::int16_t c = 0;
    Line line{};
    bool and_on = false;
};

inline constexpr const char* kLeverStuckLine = "Ｐ00：レバーが動かせない。";
inline constexpr const char* kPedestalEmptyLine = "ここに何かを差し込むのか？";

// Maps whose matching object goes straight to the display (section 6), skipping people, treasures
// and furniture; except `object` once `unless` holds, which goes on to the people.
struct StraightToDisplay {
    std::uint8_t map;
    std::int16_t except_object = -1;  // -1 none
    Condition unless{};
};

// ---- Section 3: people --------------------------------------------------------------------------

enum class PersonAction : std::uint8_t {
    start_scene,  // evttr(value)
    show_line,    // inspect_text = line
    set_exit,     // pending_exit = value
    inn,          // inn_id = value, evttr2(37)
};

// One row of the people table. The person is map character `who` (npc_x, npc_y) or, with
// `by_object`, event position `who`. `turn` turns map character `turn_who` to face the hero
// (キャラM方向転換) before the action. While `invisible` is 1 every row except the one marked
// `speaks_while_invisible` shows invisible_message instead of its action.
struct InspectPerson {
    std::uint8_t map;
    bool by_object = false;
    std::uint8_t who = 0;
    Condition when{};
    bool turn = false;
    std::uint8_t turn_who = 0;
    PersonAction action = PersonAction::start_scene;
    std::int16_t value = 0;
    Line line{};
    bool and_on = false;
    bool speaks_while_invisible = false;
};

// ---- Section 4: treasures -----------------------------------------------------------------------

// Treasure id `id` lies at event position `object` of map `map`; a few ids lie at two objects.
// While treasure_opened[id - 1] is 0, inspecting the object calls 宝物入手(id).
struct TreasurePlace {
    std::uint8_t map;
    std::uint8_t object;
    std::uint8_t id;  // 1..120
};

// ---- Section 5: furniture by cell value
// ----------------------------------------------------------

enum class FurnitureAction : std::uint8_t {
    show_line,      // inspect_text = line
    start_scene,    // evttr(value), which returns to the field itself
    turn_and_exit,  // turn map character `turn_who`, pending_exit = value (and on)
};

// One furniture rule. It matches when the cell in front holds a value in [first, last], or, for
// the rule keyed on a map object (`map` != 0), when that cell is event position `object` of `map`.
// The rules are applied one after another and a later match overwrites inspect_text.
struct FurnitureRule {
    std::int16_t first = 0;
    std::int16_t last = 0;
    std::uint8_t map = 0;
    std::uint8_t object = 0;
    Condition when{};
    FurnitureAction action = FurnitureAction::show_line;
    std::int16_t value = 0;
    std::uint8_t turn_who = 0;
    Line line{};
    bool hint = false;  // one of the four hint lines that begin with the hero's default name
};

std::span<const InspectObject> inspect_objects();
std::span<const StraightToDisplay> straight_to_display();
std::span<const InspectPerson> inspect_people();
std::span<const TreasurePlace> treasure_places();
std::span<const FurnitureRule> furniture_rules();

}  // namespace field
