/*
 * Lets the driver's scripts read and write the game's variables by name. Two static tables,
 * integers and strings, map each name to a function that returns a pointer into the Game; each
 * entry is a scalar (size 0) or an array of size elements, and an integer entry may limit its
 * values to lo..hi. A name is first split into a base and an optional [index]. read_state renders
 * a scalar, one element or a whole array joined by commas; write_state parses and stores one
 * value, and refuses any name, index or value the tables do not allow.
 */
#include "frame/state_vars.h"

#include <functional>
#include <limits>

#include "frame/game.h"
#include "platform/text.h"

namespace frame {

namespace {

// An integer variable, or an array of them (size > 0). A variable that indexes the game's
// tables or ends a step machine takes only the values lo..hi.
struct IntVar {
    // Matched exactly against the part of a script's name before any '['.
    std::string_view name;
    // Any size above 0 makes the name an array, read whole or by index.
    int size;  // 0 for a scalar
    // Takes the game and an index, which a scalar ignores, and returns the variable's address, or
    // null when element finds the index outside the array.
    std::function<int*(Game&, int)> ref;
    // The defaults let any int through. Only a few entries narrow them, such as speed_setting to
    // 0..2, the three entries of the per-speed tables it indexes.
    int lo = std::numeric_limits<int>::min();
    int hi = std::numeric_limits<int>::max();
};

struct TextVar {
    std::string_view name;
    // Works as in IntVar: 0 for a single string, otherwise the number of elements.
    int size;
    std::function<std::string*(Game&, int)> ref;
};

// Checks i against the array's own size, not the size the table gives, and returns null when i is
// negative or past the end, so a lookup never reaches outside the array.
template <typename A>
auto element(A& array, int i) -> decltype(&array[0]) {
    return i >= 0 && static_cast<std::size_t>(i) < array.size()
               ? &array[static_cast<std::size_t>(i)]
               : nullptr;
}

// Built on first use and kept for the whole run; a name is found by a linear scan from the top.
const std::vector<IntVar>& int_vars() {
    static const std::vector<IntVar> vars = {
        // frame
        {"game_mode", 0, [](Game& g, int) { return &g.frame.game_mode; }},
        {"scene_step", 0, [](Game& g, int) { return &g.frame.scene_step; }},
        {"scene_id", 0, [](Game& g, int) { return &g.frame.scene_id; }},
        {"scene2_id", 0, [](Game& g, int) { return &g.frame.scene2_id; }},
        {"key_code", 0, [](Game& g, int) { return &g.frame.key_code; }},
        {"key_dir", 0, [](Game& g, int) { return &g.frame.key_dir; }},
        {"input_lock", 0, [](Game& g, int) { return &g.frame.input_lock; }},
        {"after_key_action", 0, [](Game& g, int) { return &g.frame.after_key_action; }},
        {"dismiss_key", 0, [](Game& g, int) { return &g.frame.dismiss_key; }},
        {"after_effect_action", 0, [](Game& g, int) { return &g.frame.after_effect_action; }},
        {"wait_action", 0, [](Game& g, int) { return &g.frame.wait_action; }},
        {"speed_setting", 0, [](Game& g, int) { return &g.frame.speed_setting; }, 0, 2},
        {"tick_interval", 0, [](Game& g, int) { return &g.frame.tick_interval; }},
        // presentation
        {"view_kind", 0, [](Game& g, int) { return &g.gfx.view_kind; }},
        {"effect_kind", 0, [](Game& g, int) { return &g.gfx.effect_kind; }, 0, 4},
        {"font_choice", 0, [](Game& g, int) { return &g.gfx.font_choice; }},
        {"font_offset_x", 0, [](Game& g, int) { return &g.gfx.font_offset_x; }},
        {"font_offset_y", 0, [](Game& g, int) { return &g.gfx.font_offset_y; }},
        // dialogue
        {"select_context", 0, [](Game& g, int) { return &g.dialogue.select_context; }},
        {"choice_row", 0, [](Game& g, int) { return &g.dialogue.choice_row; }},
        {"choice2_row", 0, [](Game& g, int) { return &g.dialogue.choice2_row; }},
        {"choice3_row", 0, [](Game& g, int) { return &g.dialogue.choice3_row; }},
        {"who_greyed", 4, [](Game& g, int i) { return element(g.dialogue.who_greyed, i); }},
        {"who_blocked", 4, [](Game& g, int i) { return element(g.dialogue.who_blocked, i); }},
        {"entry_length", 0, [](Game& g, int) { return &g.dialogue.entry_length; }},
        {"entry_mode", 0, [](Game& g, int) { return &g.dialogue.entry_mode; }},
        {"entry_page", 0, [](Game& g, int) { return &g.dialogue.entry_page; }},
        {"entry_col", 0, [](Game& g, int) { return &g.dialogue.entry_col; }},
        {"entry_row", 0, [](Game& g, int) { return &g.dialogue.entry_row; }},
        // scenes
        {"scene_counter", 0, [](Game& g, int) { return &g.scenes.scene_counter; }},
        // save
        {"slot_level", 3, [](Game& g, int i) { return element(g.save.slot_level, i); }},
        {"slot_map", 3, [](Game& g, int i) { return element(g.save.slot_map, i); }},
        {"file_cursor", 0, [](Game& g, int) { return &g.save.file_cursor; }},
        {"file_list_mode", 0, [](Game& g, int) { return &g.save.file_list_mode; }},
        {"bonus_unlocked", 0, [](Game& g, int) { return &g.save.bonus_unlocked; }},
        {"note_coins", 0, [](Game& g, int) { return &g.save.note_coins; }},
        {"continue_mode", 0, [](Game& g, int) { return &g.save.continue_mode; }},
        {"settings_cursor", 0, [](Game& g, int) { return &g.save.settings_cursor; }, 0, 2},
        {"settings_phase", 0, [](Game& g, int) { return &g.save.settings_phase; }},
        // field
        {"current_map", 0, [](Game& g, int) { return &g.field.current_map; }},
        {"hero_x", 0, [](Game& g, int) { return &g.field.hero_x; }},
        {"hero_y", 0, [](Game& g, int) { return &g.field.hero_y; }},
        {"facing", 0, [](Game& g, int) { return &g.field.facing; }},
        {"walk_frame", 0, [](Game& g, int) { return &g.field.walk_frame; }},
        {"pending_exit", 0, [](Game& g, int) { return &g.field.pending_exit; }},
        {"walk_granularity", 0, [](Game& g, int) { return &g.field.walk_granularity; }},
        {"invisible", 0, [](Game& g, int) { return &g.field.invisible; }},
        {"entry_index", 0, [](Game& g, int) { return &g.field.entry_index; }},
        {"map_width", 0, [](Game& g, int) { return &g.field.map_width; }},
        {"map_height", 0, [](Game& g, int) { return &g.field.map_height; }},
        {"event_count", 0, [](Game& g, int) { return &g.field.event_count; }},
        {"event_x", 101, [](Game& g, int i) { return element(g.field.event_x, i); }},
        {"event_y", 101, [](Game& g, int i) { return element(g.field.event_y, i); }},
        {"start_count", 0, [](Game& g, int) { return &g.field.start_count; }},
        {"start_x", 33, [](Game& g, int i) { return element(g.field.start_x, i); }},
        {"start_y", 33, [](Game& g, int i) { return element(g.field.start_y, i); }},
        {"has_npcs", 0, [](Game& g, int) { return &g.field.has_npcs; }},
        {"npc_count", 0, [](Game& g, int) { return &g.field.npc_count; }},
        {"npc_visible", 31, [](Game& g, int i) { return element(g.field.npc_visible, i); }},
        {"npc_dir", 31, [](Game& g, int i) { return element(g.field.npc_dir, i); }},
        {"npc_x", 31, [](Game& g, int i) { return element(g.field.npc_x, i); }},
        {"npc_y", 31, [](Game& g, int i) { return element(g.field.npc_y, i); }},
        {"step_dx", 0, [](Game& g, int) { return &g.field.step_dx; }},
        {"step_dy", 0, [](Game& g, int) { return &g.field.step_dy; }},
        {"dive", 0, [](Game& g, int) { return &g.field.dive; }},
        {"wall_walk", 0, [](Game& g, int) { return &g.field.wall_walk; }},
        {"lever_timer", 0, [](Game& g, int) { return &g.field.lever_timer; }},
        {"story_flags", 41, [](Game& g, int i) { return element(g.field.story_flags, i); }},
        {"story_flags2", 11, [](Game& g, int i) { return element(g.field.story_flags2, i); }},
        {"story_flags3", 8, [](Game& g, int i) { return element(g.field.story_flags3, i); }},
        {"map_flags", 1000, [](Game& g, int i) { return element(g.field.map_flags, i); }},
        {"fast_run", 0, [](Game& g, int) { return &g.field.fast_run; }},
        {"gravity_jump", 0, [](Game& g, int) { return &g.field.gravity_jump; }},
        {"look_x", 0, [](Game& g, int) { return &g.field.look_x; }},
        {"look_y", 0, [](Game& g, int) { return &g.field.look_y; }},
        {"look_cell", 0, [](Game& g, int) { return &g.field.look_cell; }},
        {"current_floor", 0, [](Game& g, int) { return &g.field.current_floor; }},
        {"return_door", 0, [](Game& g, int) { return &g.field.return_door; }},
        // battle
        {"boss_id", 0, [](Game& g, int) { return &g.battle.boss_id; }},
        {"who_window", 0, [](Game& g, int) { return &g.battle.who_window; }},
        {"who_cursor", 0, [](Game& g, int) { return &g.battle.who_cursor; }},
        {"sprite_visible", 32, [](Game& g, int i) { return element(g.battle.sprite_visible, i); }},
        {"sprite_x", 32, [](Game& g, int i) { return element(g.battle.sprite_x, i); }},
        {"sprite_y", 32, [](Game& g, int i) { return element(g.battle.sprite_y, i); }},
        {"skip_present", 0, [](Game& g, int) { return &g.battle.skip_present; }},
        {"party_pose", 4, [](Game& g, int i) { return element(g.battle.party_pose, i); }},
        {"party_weapon_pose", 4,
         [](Game& g, int i) { return element(g.battle.party_weapon_pose, i); }},
        {"enemy_size", 5, [](Game& g, int i) { return element(g.battle.enemy_size, i); }},
        {"enemy_frame", 5, [](Game& g, int i) { return element(g.battle.enemy_frame, i); }},
        {"enemy_condition", 5, [](Game& g, int i) { return element(g.battle.enemy_condition, i); }},
        {"effect_picture", 0, [](Game& g, int) { return &g.battle.effect_picture; }},
        {"spell_effect_kind", 0, [](Game& g, int) { return &g.battle.spell_effect_kind; }},
        {"bullet_kind", 0, [](Game& g, int) { return &g.battle.bullet_kind; }},
        {"bullet_frame", 0, [](Game& g, int) { return &g.battle.bullet_frame; }},
        {"battle_command", 0, [](Game& g, int) { return &g.battle.battle_command; }},
        {"item_icon", 0, [](Game& g, int) { return &g.battle.item_icon; }},
        {"anim_party_slot", 0, [](Game& g, int) { return &g.battle.anim_party_slot; }},
        {"anim_enemy_target", 0, [](Game& g, int) { return &g.battle.anim_enemy_target; }},
        // party
        {"condition", 4, [](Game& g, int i) { return element(g.party.condition, i); }},
        {"hp", 4, [](Game& g, int i) { return element(g.party.hp, i); }},
        {"max_hp", 4, [](Game& g, int i) { return element(g.party.max_hp, i); }},
        {"accessory", 4, [](Game& g, int i) { return element(g.party.accessory, i); }},
        {"treasure_opened", 201,
         [](Game& g, int i) { return element(g.party.treasure_opened, i); }},
        {"valuable_flags", 6, [](Game& g, int i) { return element(g.party.valuable_flags, i); }},
        {"picture_flags", 6, [](Game& g, int i) { return element(g.party.picture_flags, i); }},
        {"last_picture", 0, [](Game& g, int) { return &g.party.last_picture; }},
        {"mp", 4, [](Game& g, int i) { return element(g.party.mp, i); }},
        {"max_mp", 4, [](Game& g, int i) { return element(g.party.max_mp, i); }},
        {"attack", 4, [](Game& g, int i) { return element(g.party.attack, i); }},
        {"defence", 4, [](Game& g, int i) { return element(g.party.defence, i); }},
        {"agility", 4, [](Game& g, int i) { return element(g.party.agility, i); }},
        {"level", 4, [](Game& g, int i) { return element(g.party.level, i); }},
        {"experience", 4, [](Game& g, int i) { return element(g.party.experience, i); }},
        {"next_level_exp", 4, [](Game& g, int i) { return element(g.party.next_level_exp, i); }},
        {"weapon", 4, [](Game& g, int i) { return element(g.party.weapon, i); }},
        {"armour", 4, [](Game& g, int i) { return element(g.party.armour, i); }},
        {"magic_count", 4, [](Game& g, int i) { return element(g.party.magic_count, i); }},
        {"party_size", 0, [](Game& g, int) { return &g.party.party_size; }},
        {"money", 0, [](Game& g, int) { return &g.party.money; }},
        {"item_box", 40, [](Game& g, int i) { return element(g.party.item_box, i); }},
        {"chip_count", 0, [](Game& g, int) { return &g.party.chip_count; }},
        {"chips_seen", 0, [](Game& g, int) { return &g.party.chips_seen; }},
        {"secret_stage", 0, [](Game& g, int) { return &g.party.secret_stage; }},
        {"pending_action", 0, [](Game& g, int) { return &g.party.pending_action; }},
        {"command_cursor", 0, [](Game& g, int) { return &g.party.command_cursor; }},
        {"warp_count", 0, [](Game& g, int) { return &g.party.warp_count; }},
        {"sunday_flag", 0, [](Game& g, int) { return &g.party.sunday_flag; }},
        // shop
        {"shop_id", 0, [](Game& g, int) { return &g.shop.shop_id; }},
        {"inn_id", 0, [](Game& g, int) { return &g.shop.inn_id; }},
        // sound
        {"music_playing", 0, [](Game& g, int) { return &g.sound.music_playing; }},
        {"music_repeat", 0, [](Game& g, int) { return &g.sound.music_repeat; }},
    };
    // A reference to the static table, so callers never copy it.
    return vars;
}

// Searched only after the integer table, so a name in both tables would resolve to its integer
// entry.
const std::vector<TextVar>& text_vars() {
    static const std::vector<TextVar> vars = {
        {"member_name", 4, [](Game& g, int i) { return element(g.party.member_name, i); }},
        {"condition_names", 7, [](Game& g, int i) { return element(g.party.condition_names, i); }},
        {"money_mark", 0, [](Game& g, int) { return &g.party.money_mark; }},
        {"message_line", 0, [](Game& g, int) { return &g.dialogue.message_line; }},
        {"inspect_text", 0, [](Game& g, int) { return &g.field.inspect_text; }},
        {"text_names", 100, [](Game& g, int i) { return element(g.gfx.text_names, i); }},
        {"entry_name", 0, [](Game& g, int) { return &g.dialogue.entry_name; }},
        {"export_drive", 0, [](Game& g, int) { return &g.save.export_drive; }},
        {"location_name", 124, [](Game& g, int i) { return element(g.party.location_name, i); }},
    };
    return vars;
}

// The parts of a script's name: "hp[2]" gives base "hp" and index 2, while "hp" gives index -1.
struct Name {
    std::string_view base;
    int index = -1;  // -1: none given
    // False for a malformed index; both callers then refuse the name.
    bool ok = true;
};

Name split(std::string_view name) {
    Name n;
    // Only the first '[' counts; everything from it to the end must be the bracketed index.
    const std::size_t open = name.find('[');
    if (open == std::string_view::npos) {
        n.base = name;
        return n;
    }
    n.base = name.substr(0, open);
    // "hp[2" has no ']' at the end, so it is refused; base is set, but ok is false.
    if (name.back() != ']') {
        n.ok = false;
        return n;
    }
    // The index lies between '[' and the final ']': for "npc_x[12]", open is 5 and the size 9, so
    // the two characters from 6 on, "12", are parsed.
    const std::string_view digits = name.substr(open + 1, name.size() - open - 2);
    // A negative index is refused, because -1 already means that no index was given.
    n.ok = platform::parse_whole(digits, n.index) && n.index >= 0;
    return n;
}

// Renders one variable through show. A scalar takes no index, an indexed read needs an array and
// an index below size, and an array named without an index gives every element.
template <typename Var, typename Show>
std::optional<std::string> read_var(Game& g, const Var& v, const Name& n, Show show) {
    if (v.size == 0) {
        // An index on a scalar is refused, not ignored.
        if (n.index >= 0) return std::nullopt;
        return show(*v.ref(g, 0));
    }
    if (n.index >= 0) {
        // Checked against the table's size before ref is called; element still checks against the
        // real array.
        if (n.index >= v.size) return std::nullopt;
        const auto* p = v.ref(g, n.index);
        if (p == nullptr) return std::nullopt;
        return show(*p);
    }
    // The elements are joined with commas, with none before the first.
    std::string out;
    for (int i = 0; i < v.size; ++i) {
        if (i > 0) out += ',';
        // An element whose ref returns null leaves an empty field, as in "a,,c", so the number of
        // fields still matches size.
        if (const auto* p = v.ref(g, i)) out += show(*p);
    }
    return out;
}

}  // namespace

// Returns nullopt for an unknown name, a malformed or out-of-range index, or an index on a scalar;
// "hp" gives its four elements joined by commas.
std::optional<std::string> read_state(Game& g, std::string_view name) {
    const Name n = split(name);
    // A malformed name is refused before either table is searched.
    if (!n.ok) return std::nullopt;
    for (const IntVar& v : int_vars()) {
        if (v.name == n.base) {
            // Integers are shown in decimal.
            return read_var(g, v, n, [](int value) { return std::to_string(value); });
        }
    }
    for (const TextVar& v : text_vars()) {
        if (v.name == n.base) {
            // Strings are shown as stored, with no quoting, so a comma inside a string is not
            // escaped in a whole-array read.
            return read_var(g, v, n, [](const std::string& s) { return s; });
        }
    }
    return std::nullopt;
}

// Stores one value, either a scalar by its bare name or one element as name[index]; a whole array
// cannot be written at once.
bool write_state(Game& g, std::string_view name, std::string_view value) {
    const Name n = split(name);
    if (!n.ok) return false;
    for (const IntVar& v : int_vars()) {
        if (v.name != n.base) continue;
        // An index is needed exactly when the variable is an array, and it must be below the size:
        // "hp" alone or "game_mode[0]" is refused.
        if ((v.size == 0) != (n.index < 0) || (v.size > 0 && n.index >= v.size)) return false;
        int parsed = 0;
        // The value must parse as a whole number within lo..hi. speed_setting 3 is refused, and
        // the old value stays.
        if (!platform::parse_whole(value, parsed) || parsed < v.lo || parsed > v.hi) return false;
        // A scalar's ref ignores its index, so 0 is passed.
        int* p = v.ref(g, n.index < 0 ? 0 : n.index);
        // A null address from element also refuses the write.
        if (p == nullptr) return false;
        *p = parsed;
        return true;
    }
    for (const TextVar& v : text_vars()) {
        if (v.name != n.base) continue;
        if ((v.size == 0) != (n.index < 0) || (v.size > 0 && n.index >= v.size)) return false;
        std::string* p = v.ref(g, n.index < 0 ? 0 : n.index);
        if (p == nullptr) return false;
        *p = std::string(value);
        return true;
    }
    // An unknown name writes nothing.
    return false;
}

}  // namespace frame
