// Inspection (Enter in front of something) and the cell patches that write the persistent state
// of a map into its cells.
#include <algorithm>
#include <string>
#include <vector>

#include "dialogue/messages.h"
#include "field/field.h"
#include "field/inspect_tables.h"
#include "field/patch_table.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/text.h"
#include "party/party.h"
#include "party/treasure.h"
#include "sound/sound.h"

namespace field {

using platform::Rop;

namespace {

// Sound numbers handed to sound::Soundpl by the switch, lever and pedestal handlers below.
constexpr int kSoundSwitch = 38;
constexpr int kSoundChime = 12;
constexpr int kSoundLever = 90;
constexpr int kSoundGate = 59;
constexpr int kSoundPlate = 37;
constexpr int kSoundSeal = 86;
constexpr int kInnScene = 37;  // the inn, in the second scene table

// map_flags entries; an index outside the table reads 0 and is not written.
int flag(const Game& g, int index) {
    return g.progress.flag_value(FlagTable::map, index);
}
void set_flag(Game& g, int index, int value) {
    if (int* f = g.progress.flag(FlagTable::map, index)) *f = value;
}

// Event position k of the current map; a position the tables name beyond the table is never
// matched (it lies far outside any map).
std::pair<int, int> event_cell(const Game& g, int k) {
    if (k < 0 || k >= kEventCount) return {-1000, -1000};
    return {g.field.event_x[static_cast<std::size_t>(k)],
            g.field.event_y[static_cast<std::size_t>(k)]};
}

// Uses the same out-of-table guard and far-away sentinel as event_cell, but reads the people
// positions instead of the event positions.
std::pair<int, int> npc_cell(const Game& g, int k) {
    if (k < 0 || k >= kNpcCount) return {-1000, -1000};
    return {g.field.npc_x[static_cast<std::size_t>(k)], g.field.npc_y[static_cast<std::size_t>(k)]};
}

// Compares against look_x and look_y, so it only gives a useful answer after signread has set them
// for this inspection.
bool looking_at(const Game& g, std::pair<int, int> cell) {
    return 物体確認(g, cell.first, cell.second);
}

// An empty result means there is nothing to show. That covers a none source, a null text pointer,
// or a scenario or line outside the dialogue tables. display() then opens no window.
std::string line_text(const Game& g, const Line& line) {
    switch (line.source) {
        case LineSource::none:
            return {};
        case LineSource::text:
            return line.text != nullptr ? line.text : "";
        case LineSource::scenario:
            if (line.scenario < 0 || line.scenario >= dialogue::kScenarioCount || line.line < 0 ||
                line.line >= dialogue::kScenarioLines) {
                return {};
            }
            // The table is indexed by line first and scenario second.
            return g.dialogue.scenario_text[static_cast<std::size_t>(line.line)]
                                           [static_cast<std::size_t>(line.scenario)];
    }
    return {};
}

// ---- the switches, levers and pedestals of the object table ----

void toggle_switch(Game& g, int flag_index) {
    // Any flag value other than 1, including 0 or 2, becomes 1. Refreshing the map afterwards
    // re-runs the cell patches so the new switch state is drawn at once.
    sound::Soundpl(g, kSoundSwitch);
    set_flag(g, flag_index, flag(g, flag_index) == 1 ? 0 : 1);
    マップイベント更新(g);
}

void door_switch(Game& g) {
    sound::Soundpl(g, kSoundChime);
    // Flag 16 is set without checking it first, so using the switch again keeps it at 1 but plays
    // the chime again.
    set_flag(g, 16, 1);
    マップイベント更新(g);
}

// A worked case: if flag a holds 1, it drops to 0, lever_timer becomes budget, and flag b becomes
// 1, all before the map is refreshed.
void timed_lever(Game& g, int a, int budget, int b) {
    if (flag(g, a) == 1) set_flag(g, a, 0);
    sound::Soundpl(g, kSoundLever);
    g.field.lever_timer = budget;
    set_flag(g, b, 1);
    マップイベント更新(g);
}

// Once flag s is 1 the lever only shows kLeverStuckLine. Otherwise flag a is set before b is read,
// so when a equals b the first pull already latches s and plays the gate sound.
void second_lever(Game& g, int s, int a, int b) {
    if (flag(g, s) == 1) {
        g.field.inspect_text = kLeverStuckLine;
        return;
    }
    sound::Soundpl(g, kSoundLever);
    set_flag(g, a, 1);
    if (flag(g, b) != 0) {
        set_flag(g, s, 1);
        sound::Soundpl(g, kSoundGate);
    }
    マップイベント更新(g);
}

// p picks one of six valuable_flags, and any p outside 0..5 counts as having no plate. A placed
// plate sets f. When flags 23 and 24 are both nonzero, flag 22 is also set. The cleared text keeps
// display() from opening a window.
void plate_pedestal(Game& g, int f, int p, const Line& placed) {
    const int plate = p >= 0 && p < 6 ? g.progress.valuable_flags[static_cast<std::size_t>(p)] : 0;
    if (flag(g, f) == 1) {
        g.field.inspect_text = line_text(g, placed);
    } else if (plate == 0) {
        g.field.inspect_text = kPedestalEmptyLine;
    } else {
        sound::Soundpl(g, kSoundPlate);
        set_flag(g, f, 1);
        if (flag(g, 23) != 0 && flag(g, 24) != 0) {
            set_flag(g, 22, 1);
            sound::Soundpl(g, kSoundSeal);
        }
        g.field.inspect_text.clear();
        マップイベント更新(g);
    }
}

// Applies an object row; true when the inspection ends here.
bool apply_object(Game& g, const InspectObject& row) {
    FieldState& f = g.field;
    switch (row.action) {
        case ObjectAction::show_line:
            f.inspect_text = line_text(g, row.line);
            return false;
        case ObjectAction::start_scene:
            frame::evttr(g, row.value);
            return !row.and_on;
        case ObjectAction::set_exit:
            f.pending_exit = row.value;
            return !row.and_on;
        case ObjectAction::toggle_switch:
            toggle_switch(g, row.a);
            return false;
        case ObjectAction::door_switch:
            door_switch(g);
            return false;
        case ObjectAction::floor_select:
            party::階数選択準備(g);
            return false;
        case ObjectAction::timed_lever:
            timed_lever(g, row.a, row.b, row.c);
            return false;
        case ObjectAction::second_lever:
            second_lever(g, row.a, row.b, row.c);
            return false;
        case ObjectAction::plate_pedestal:
            plate_pedestal(g, row.a, row.b, row.line);
            return false;
        case ObjectAction::picture_pedestal:
            // The picture number is recorded before the exit is queued.
            g.party.last_picture = row.a;
            f.pending_exit = row.value;
            return !row.and_on;
    }
    return false;
}

// Section 2. Returns true when the inspection ends (a scene, an exit) and sets `straight` when
// the display follows at once.
bool inspect_objects_of_map(Game& g, bool& straight) {
    const FieldState& f = g.field;
    std::vector<int> done;  // objects whose row has applied (the first row that holds wins)
    // Every looked-at object of this map is collected here, whether or not any of its rows'
    // conditions hold. It feeds only the straight-to-display check below.
    std::vector<int> matched;
    for (const InspectObject& row : inspect_objects()) {
        if (row.map != f.current_map || !looking_at(g, event_cell(g, row.object))) continue;
        if (std::find(matched.begin(), matched.end(), row.object) == matched.end()) {
            matched.push_back(row.object);
        }
        if (std::find(done.begin(), done.end(), row.object) != done.end()) continue;
        if (!holds(g, row.when) || !holds(g, row.also)) continue;
        done.push_back(row.object);
        if (apply_object(g, row)) return true;
    }
    for (const StraightToDisplay& s : straight_to_display()) {
        if (s.map != f.current_map) continue;
        for (const int k : matched) {
            // Any matched object sets straight, with one exception: the entry's except_object,
            // when that entry's unless condition holds. For example, with matched {2, 5},
            // except_object 5 and unless holding, object 2 still sets straight.
            if (!(k == s.except_object && holds(g, s.unless))) straight = true;
        }
    }
    return false;
}

// Section 3. Returns true when the inspection ends.
bool inspect_people_of_map(Game& g) {
    FieldState& f = g.field;
    // Event objects and people share this list, so object rows are offset by 100. Event 3 gives
    // 103 and person 3 gives 3.
    std::vector<int> done;  // (by_object ? 100 : 0) + who
    for (const InspectPerson& row : inspect_people()) {
        if (row.map != f.current_map) continue;
        const auto cell = row.by_object ? event_cell(g, row.who) : npc_cell(g, row.who);
        if (!looking_at(g, cell)) continue;
        const int key = (row.by_object ? 100 : 0) + row.who;
        if (std::find(done.begin(), done.end(), key) != done.end()) continue;
        if (!holds(g, row.when)) continue;
        done.push_back(key);
        // The row still counts as used, but it only shows the invisible message. Later rows for
        // other people go on to be checked.
        if (f.invisible == 1 && !row.speaks_while_invisible) {
            f.inspect_text = f.invisible_message;
            continue;
        }
        // The turn happens before the action. show_line continues to later rows, so a later
        // matching person's line replaces it.
        if (row.turn) キャラM方向転換(g, row.turn_who);
        switch (row.action) {
            case PersonAction::start_scene:
                frame::evttr(g, row.value);
                break;
            case PersonAction::show_line:
                f.inspect_text = line_text(g, row.line);
                continue;
            case PersonAction::set_exit:
                f.pending_exit = row.value;
                break;
            case PersonAction::inn:
                g.shop.inn_id = row.value;
                frame::evttr2(g, kInnScene);
                break;
        }
        // Without and_on, a scene, exit or inn ends the inspection and the later sections are
        // skipped.
        if (!row.and_on) return true;
    }
    return false;
}

// Section 4. Returns true when a find was handed out.
bool inspect_treasures_of_map(Game& g) {
    for (const TreasurePlace& t : treasure_places()) {
        if (t.map != g.field.current_map || !looking_at(g, event_cell(g, t.object))) continue;
        // Ids count from 1, so id 1 reads treasure_opened[0]. A non-positive id or an already
        // opened place is skipped in favour of the next place.
        if (t.id < 1 || g.progress.treasure_opened[static_cast<std::size_t>(t.id - 1)] != 0)
            continue;
        party::宝物入手(g, t.id);
        return true;
    }
    return false;
}

// Section 5. Returns true when the inspection ends (a scene).
bool inspect_furniture(Game& g) {
    FieldState& f = g.field;
    for (const FurnitureRule& rule : furniture_rules()) {
        // A rule with map 0 applies on every map and matches by the looked-at cell's value. For
        // example, first 10 and last 12 match cell values 10, 11 and 12.
        const bool match =
            rule.map != 0 ? rule.map == f.current_map && looking_at(g, event_cell(g, rule.object))
                          : f.look_cell >= rule.first && f.look_cell <= rule.last;
        if (!match || !holds(g, rule.when)) continue;
        // Only start_scene stops the loop. With show_line and turn_and_exit the scan goes on, so
        // the last matching line is the one shown.
        switch (rule.action) {
            case FurnitureAction::show_line:
                f.inspect_text = line_text(g, rule.line);
                break;
            case FurnitureAction::start_scene:
                frame::evttr(g, rule.value);
                return true;
            case FurnitureAction::turn_and_exit:
                キャラM方向転換(g, rule.turn_who);
                f.pending_exit = rule.value;
                break;
        }
    }
    return false;
}

// Section 6: the line, if any, in the message window until a key returns to walking.
void display(Game& g) {
    FieldState& f = g.field;
    if (f.inspect_text.empty()) return;
    dialogue::メッセージウインドゥ出現(g);
    // The name conversion runs on the stored text before it is wrapped in the window's control
    // codes.
    const std::string text = gfx::キャラクター名変換(g, f.inspect_text);
    gfx::Fprces(g, 0, 0, "Ｃ7" + text + "Ｃ5↓", 0);
    // The after-key action must be set before entering key_wait, so that the keypress leads back
    // to walking.
    g.frame.after_key_action = frame::AfterKey::back_to_field;
    frame::総合(g, frame::GameMode::key_wait);
}

}  // namespace

void signread(Game& g) {
    FieldState& f = g.field;
    // Only the low two bits of facing pick the direction, so the looked-at cell is always one of
    // the four neighbours of the hero.
    const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(f.facing & 3)];
    f.look_x = f.hero_x + dx;
    f.look_y = f.hero_y + dy;
    f.look_cell = f.cell(f.look_x, f.look_y);
    f.inspect_text.clear();

    bool straight = false;
    // Sections run in order: objects, people, treasures, furniture. The first one that ends the
    // inspection skips the rest and the display. straight skips the last three but still shows any
    // object line.
    if (inspect_objects_of_map(g, straight)) return;
    if (!straight) {
        if (inspect_people_of_map(g)) return;
        if (inspect_treasures_of_map(g)) return;
        if (inspect_furniture(g)) return;
    }
    display(g);
}

bool 物体確認(const Game& g, int 判定X, int 判定Y) {
    return 判定X == g.field.look_x && 判定Y == g.field.look_y;
}

// The person is turned to face opposite to the hero's facing. The map is refreshed even for an id
// outside the table.
void キャラM方向転換(Game& g, int キャラMID) {
    if (キャラMID >= 0 && キャラMID < kNpcCount) {
        g.field.npc_dir[static_cast<std::size_t>(キャラMID)] =
            party::kOppositeDir[static_cast<std::size_t>(g.field.facing & 3)];
    }
    マップイベント更新(g);
}

void マップイベント更新(Game& g) {
    gfx::Surfaces& s = g.gfx.s;
    // The patches and removals must run before mapdisp2, which draws from the cells and visibility
    // they just wrote. Buffer1 is then filled from the freshly drawn buffer2.
    fin_prces(g);
    キャラM除去(g);
    mapdisp2(g);
    blit(s.Buffer1, 0, 0, 800, 544, s.buffer2, 0, 0, Rop::SrcCopy);
    gfx::画面描き換え(g);
}

void fin_prces(Game& g) {
    FieldState& f = g.field;
    // Patches apply in table order, so a later patch on the same cell wins. For example, value 40
    // with a plus_map_flag holding 2 writes 42. above_object writes to the row above the object.
    for (const CellPatch& p : cell_patches()) {
        if (p.map != f.current_map || !holds(g, p.when)) continue;
        int value = p.value;
        if (p.plus_map_flag >= 0) value += flag(g, p.plus_map_flag);
        switch (p.shape) {
            case PatchShape::object:
            case PatchShape::above_object: {
                if (p.object >= kEventCount) break;
                const auto [x, y] = event_cell(g, p.object);
                f.set_cell(x, p.shape == PatchShape::object ? y : y - 1, value);
                break;
            }
            case PatchShape::rect:
                // Both ends are inclusive: rows 2..3 with cols 5..5 write two cells.
                for (int row = p.row0; row <= p.row1; ++row) {
                    for (int col = p.col0; col <= p.col1; ++col) f.set_cell(col, row, value);
                }
                break;
        }
    }
    // Recomputes has_npcs after the patches, since the same flags that drive the patches can
    // decide whether the map shows people.
    キャラ出現設定M(g);
}

}  // namespace field
