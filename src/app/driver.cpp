#include "app/driver.h"

#include <chrono>
#include <fstream>
#include <span>
#include <sstream>

#include "app/calls.h"
#include "app/driver_battle.h"
#include "app/headless.h"
#include "app/state_vars.h"
#include "dialogue/name_entry.h"
#include "field/field_state.h"
#include "field/pathfind.h"
#include "frame/game.h"
#include "platform/keys.h"
#include "platform/text.h"
#include "scenes/scenes.h"

namespace app {

namespace {

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string w;
    while (in >> w) out.push_back(w);
    return out;
}

using platform::parse_whole;

// The system's monotonic clock, for timing a run from outside the program.
long long monotonic_us() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The most memory this program has held resident since it started (VmHWM), in kilobytes; -1
// where the system does not say.
long long peak_resident_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            long long kb = -1;
            std::istringstream(line.substr(6)) >> kb;
            return kb;
        }
    }
    return -1;
}

// The variables whose numbered values have names a script may write instead of the number
// ("expect game_mode field"). print shows the number, as saves and recordings do.
struct NamedValues {
    std::string_view variable;
    std::span<const frame::ValueName> names;
};

constexpr NamedValues kNamedValues[] = {
    {"game_mode", frame::kGameModeNames},
    {"after_effect_action", frame::kAfterEffectNames},
    {"after_key_action", frame::kAfterKeyNames},
    {"key_code", frame::kKeyCodeNames},
    {"select_context", dialogue::kMenuContextNames},
};

std::span<const frame::ValueName> names_of(std::string_view variable) {
    for (const NamedValues& v : kNamedValues) {
        if (v.variable == variable) return v.names;
    }
    return {};
}

// A value as the variable reads it: a name of one of its values becomes that value's number;
// anything else stays as written.
std::string as_number(std::string_view variable, const std::string& value) {
    for (const frame::ValueName& n : names_of(variable)) {
        if (n.name == value) return std::to_string(n.value);
    }
    return value;
}

// A number read from a variable, with the name of its value where it has one: "5 (field)".
std::string with_name(std::string_view variable, const std::string& number) {
    for (const frame::ValueName& n : names_of(variable)) {
        if (std::to_string(n.value) == number) return number + " (" + std::string(n.name) + ")";
    }
    return number;
}

// A scene number with its short name ("3:opening"); the number alone when the table lacks it.
std::string scene_name(int id, std::string_view (*slug)(int)) {
    const std::string_view name = slug(id);
    return std::to_string(id) + (name.empty() ? "" : ":" + std::string(name));
}

struct Shape {
    std::string_view op;
    int min_args;
    int max_args;  // -1: any number
};

constexpr Shape kShapes[] = {
    {"seed", 1, 1},   {"tick", 0, 1},    {"wait", 1, 1},    {"until", 2, 4},  {"press", 1, 1},
    {"hold", 1, 1},   {"release", 1, 1}, {"key", 1, 1},     {"keyup", 1, 1},  {"paint", 0, 0},
    {"shot", 1, 1},   {"print", 1, -1},  {"set", 2, 2},     {"expect", 2, 2}, {"echo", 0, -1},
    {"call", 1, -1},  {"walk", 2, 3},    {"restart", 0, 0}, {"fast", 1, 1},   {"read", 0, 2},
    {"fight", 0, 1},  {"battles", 1, 1}, {"grind", 2, 4},   {"heal", 0, 1},   {"use", 2, 2},
    {"repeat", 1, 1}, {"end", 0, 0},     {"type", 1, 1},    {"buy", 2, 2},    {"secret", 1, 1},
};

constexpr long long kMostRepeats = 100;
constexpr std::size_t kMostCommands = 200000;  // after the repeats are written out

bool check(const ScriptCommand& c, std::string& why) {
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes) {
        if (s.op == c.op) shape = &s;
    }
    if (shape == nullptr) {
        why = "unknown command '" + c.op + "'";
        return false;
    }
    const int n = static_cast<int>(c.args.size());
    if (n < shape->min_args || (shape->max_args >= 0 && n > shape->max_args)) {
        why = "wrong number of arguments for '" + c.op + "'";
        return false;
    }
    const auto& a = c.args;
    long long v = 0;
    if ((c.op == "tick" && n == 1) || c.op == "wait" || c.op == "seed") {
        if (!parse_whole(a[0], v) || v < 0) {
            why = "'" + a[0] + "' is not a count";
            return false;
        }
    }
    if (c.op == "walk") {
        const bool near = a[0] == "near";
        const std::size_t at = near ? 1 : 0;
        int dummy = 0;
        const bool named = a.size() == at + 2 &&
                           (a[at] == "event" || a[at] == "entry" || a[at] == "npc") &&
                           parse_whole(a[at + 1], dummy);
        const bool cell =
            a.size() == at + 2 && parse_whole(a[at], dummy) && parse_whole(a[at + 1], dummy);
        if (!named && !cell) {
            why = "walk takes [near] X Y, [near] event K, entry K or near npc K";
            return false;
        }
    }
    if (c.op == "read" && n > 0 && (n != 2 || a[0] != "max" || !parse_whole(a[1], v) || v <= 0)) {
        why = "read takes nothing or 'max N'";
        return false;
    }
    if (c.op == "until" && n > 2 && (n != 4 || a[2] != "max" || !parse_whole(a[3], v) || v <= 0)) {
        why = "until takes VAR VALUE [max N]";
        return false;
    }
    if (c.op == "fight" && n == 1 && a[0] != "won" && a[0] != "lost") {
        why = "fight takes nothing, won or lost";
        return false;
    }
    if (c.op == "grind" &&
        (!parse_whole(a[1], v) ||
         (n > 2 && (n != 4 || a[2] != "max" || !parse_whole(a[3], v) || v <= 0)))) {
        why = "grind takes VAR VALUE [max N]";
        return false;
    }
    if (c.op == "heal" && !a.empty() && a[0] != "full") {
        why = "heal takes nothing or full";
        return false;
    }
    if (c.op == "use" && (!parse_whole(a[0], v) || v < 1 || !parse_whole(a[1], v) || v > 3)) {
        why = "use takes ITEM MEMBER (member 0..3)";
        return false;
    }
    if (c.op == "battles" && a[0] != "fight" && a[0] != "flee") {
        why = "battles takes fight or flee";
        return false;
    }
    if (c.op == "secret" && (!parse_whole(a[0], v) || v < 0 || v > 8)) {
        why = "secret takes a row from 0 to 8";
        return false;
    }
    if (c.op == "buy" &&
        (!parse_whole(a[0], v) || v < 0 || v > 9 || !parse_whole(a[1], v) || v < 1 || v > 40)) {
        why = "buy takes ROW (0..9) COUNT (1..40)";
        return false;
    }
    if (c.op == "repeat" && (!parse_whole(a[0], v) || v < 1 || v > kMostRepeats)) {
        why = "repeat takes a count from 1 to " + std::to_string(kMostRepeats);
        return false;
    }
    if (c.op == "fast" && a[0] != "on" && a[0] != "off") {
        why = "fast takes on or off";
        return false;
    }
    if (c.op == "press" || c.op == "hold" || c.op == "release" || c.op == "key" ||
        c.op == "keyup") {
        if (!platform::key_from_name(a[0])) {
            why = "unknown key '" + a[0] + "'";
            return false;
        }
    }
    return true;
}

// Where a `walk` goes: a cell, and for `near` the cell to face once beside it.
struct WalkTarget {
    int x = 0, y = 0;
    bool near = false;
};

std::optional<WalkTarget> walk_target(const Game& g, const std::vector<std::string>& a) {
    WalkTarget t;
    t.near = a[0] == "near";
    const std::size_t at = t.near ? 1 : 0;
    int k = 0;
    parse_whole(a[at + 1], k);
    const field::FieldState& f = g.field;
    if (a[at] == "event") {
        if (k < 0 || k >= field::kEventCount) return std::nullopt;
        t.x = f.event_x[static_cast<std::size_t>(k)];
        t.y = f.event_y[static_cast<std::size_t>(k)];
    } else if (a[at] == "entry") {
        if (k < 0 || k >= field::kStartCount) return std::nullopt;
        t.x = f.start_x[static_cast<std::size_t>(k)];
        t.y = f.start_y[static_cast<std::size_t>(k)];
    } else if (a[at] == "npc") {
        if (k < 0 || k >= field::kNpcCount) return std::nullopt;
        t.x = f.npc_x[static_cast<std::size_t>(k)];
        t.y = f.npc_y[static_cast<std::size_t>(k)];
    } else {
        parse_whole(a[at], t.x);
        t.y = k;
    }
    return t;
}

constexpr int kArrows[4] = {platform::vk::kUp, platform::vk::kRight, platform::vk::kDown,
                            platform::vk::kLeft};

// What a walk does with a random battle met on the way.
struct WalkBattles {
    bool fight = false;  // fight it (fight_battle) instead of fleeing it
    bool care = false;   // after `battles`: the party is cared for on the field after each
    std::ostream* out = nullptr;
};

// The step just taken met a random battle: the field is wiping to it.
bool met_battle(const Game& g) {
    return g.frame.game_mode == frame::GameMode::wipe &&
           g.frame.after_effect_action == frame::AfterEffect::encounter;
}

// The party needs a rest: a member has fallen, or a standing one is below half its HP.
bool needs_rest(const Game& g) {
    const party::PartyState& p = g.party;
    for (std::size_t m = 0; m < 4; ++m) {
        if (p.condition[m] == 7) continue;  // nobody in this slot
        if (p.condition[m] >= 5 || 2 * p.hp[m] < p.max_hp[m]) return true;
    }
    return false;
}

// Flees or fights the battle just met (and then heals and cures on the field as the simple
// player does); a party that needs a rest runs even when fighting. True when the field walks
// again.
bool through_battle(HeadlessGame& game, const WalkBattles& battles) {
    if (!battles.fight || needs_rest(game.game)) {
        return flee_battle(game) && (!battles.care || care_on_field(game));
    }
    return fight_battle(game, *battles.out) == FightOutcome::won &&
           game.game.frame.game_mode == frame::GameMode::field && care_on_field(game);
}

// Walks the hero with arrow keys, one step a tick, along the shortest path, fleeing or fighting
// random encounters on the way. The walk ends on the target (or beside it, facing it, for
// `near`), or when the last step leaves the field (an exit or a scene).
bool walk(HeadlessGame& game, const std::vector<std::string>& a, const WalkBattles& battles,
          std::string& why) {
    Game& g = game.game;
    const auto target = walk_target(g, a);
    if (!target) {
        why = "no such event, entry point or person";
        return false;
    }
    const field::FieldState& f = g.field;
    const int map = f.current_map;
    for (int guard = 0; guard < 4000; ++guard) {
        if (g.frame.game_mode != frame::GameMode::field) {
            why = "the field is not walking (game_mode " + std::to_string(g.frame.game_mode) + ")";
            return false;
        }
        std::optional<std::vector<int>> path;
        int face = -1;
        if (target->near) {
            for (int d = 0; d < 4; ++d) {  // beside the target: the shortest of its four sides
                const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(d)];
                const int sx = target->x - dx, sy = target->y - dy;
                if (sx == f.hero_x && sy == f.hero_y) {
                    path = std::vector<int>{};
                    face = d;
                    break;
                }
                if (!field::walkable(g, sx, sy)) continue;
                auto p = field::path_to(g, sx, sy);
                if (p && (!path || p->size() < path->size())) {
                    path = std::move(p);
                    face = d;
                }
            }
        } else {
            path = field::path_to(g, target->x, target->y);
        }
        if (!path) {
            why = "no way from (" + std::to_string(f.hero_x) + ", " + std::to_string(f.hero_y) +
                  ") to (" + std::to_string(target->x) + ", " + std::to_string(target->y) + ")";
            return false;
        }
        if (path->empty()) {
            if (face >= 0 && f.facing != face) {
                if (field::walkable(g, target->x, target->y)) {
                    g.field.facing = face;  // a step would go onto it: turn without one
                } else {
                    game.tap(kArrows[face]);  // a refused step turns the hero
                    // A refused step rolls for an encounter too: the battle, then turn again.
                    if (met_battle(g)) {
                        if (!through_battle(game, battles)) {
                            why = "the party fell in a battle met on the way";
                            return false;
                        }
                        continue;
                    }
                }
            }
            return true;
        }
        const int d = path->front();
        const bool last = path->size() == 1 && !target->near;
        game.tap(kArrows[d]);
        // A random encounter on the way: the battle is fled or fought, and the walk goes on.
        if (met_battle(g)) {
            if (!through_battle(game, battles)) {
                why = "the party fell in a battle met on the way";
                return false;
            }
            continue;
        }
        for (int i = 0;
             i < 1000 && g.frame.game_mode == frame::GameMode::wipe && g.field.current_map == map &&
             g.frame.after_effect_action == frame::AfterEffect::back_to_field;
             ++i) {
            game.tick();
        }
        if (g.frame.game_mode != frame::GameMode::field || f.current_map != map) {
            if (last) return true;
            why = "the walk left the field before its end, at (" + std::to_string(f.hero_x) + ", " +
                  std::to_string(f.hero_y) + ")";
            return false;
        }
        if (f.hero_x == target->x && f.hero_y == target->y && !target->near) return true;
    }
    why = "the walk did not arrive";
    return false;
}

// A player training where he stands: a step to a free neighbouring cell and back, again and
// again, fighting every battle met, until VAR reads at least `want` ("grind=done") or the party
// needs a rest ("grind=rest"). Fails when the party falls, when there is no cell to step to, or
// after `limit` steps.
bool grind(HeadlessGame& game, const std::string& var, long long want, long long limit,
           std::ostream& out, std::string& why) {
    Game& g = game.game;
    const field::FieldState& f = g.field;
    const WalkBattles fighting{.fight = true, .care = true, .out = &out};
    const auto reached = [&] {
        long long v = 0;
        const auto text = read_state(g, var);
        return text && parse_whole(*text, v) && v >= want;
    };
    if (!read_state(g, var)) {
        why = "unknown variable '" + var + "'";
        return false;
    }
    int there = -1;  // the direction of the neighbouring cell
    for (int d = 0; d < 4 && there < 0; ++d) {
        const auto [dx, dy] = f.dir_vectors[static_cast<std::size_t>(d)];
        const int x = f.hero_x + dx, y = f.hero_y + dy;
        if (field::walkable(g, x, y) && !field::exit_at(g, x, y) &&
            g.field.attr_of(g.field.cell(x, y)) != field::kDamageFloor) {
            there = d;
        }
    }
    if (there < 0) {
        why = "grind: no free cell beside the hero";
        return false;
    }
    for (long long step = 0; step < limit; ++step) {
        if (reached() || needs_rest(g)) {
            out << "grind=" << (reached() ? "done" : "rest") << '\n';
            return true;
        }
        if (g.frame.game_mode != frame::GameMode::field) {
            why = "grind: the field is not walking (game_mode " +
                  std::to_string(g.frame.game_mode) + ")";
            return false;
        }
        game.tap(kArrows[step % 2 == 0 ? there : (there + 2) % 4]);
        if (met_battle(g) && !through_battle(game, fighting)) {
            why = "grind: the party fell";
            return false;
        }
    }
    why = var + " did not reach " + std::to_string(want) + " within " + std::to_string(limit) +
          " steps";
    return false;
}

// Types text on the open name or password grid through its keys, as a player does: the edit
// mode clears what the field shows, then each character is found on the palette — the page
// turned in the edit mode, the cursor moved in the select mode — and entered. Ends in the select
// mode.
bool type_on_grid(HeadlessGame& game, const std::string& text, std::string& why) {
    Game& g = game.game;
    const dialogue::DialogueState& d = g.dialogue;
    using dialogue::MenuContext;
    if (g.frame.game_mode != frame::GameMode::menu ||
        (d.select_context != MenuContext::name_entry &&
         d.select_context != MenuContext::password_entry)) {
        why = "type: no name or password entry is open";
        return false;
    }
    auto to_mode = [&](int mode) {
        for (int i = 0; i < 3 && d.entry_mode != mode; ++i) game.tap(platform::vk::kShift);
        return d.entry_mode == mode;
    };
    if (!to_mode(1)) {
        why = "type: the grid did not take the edit mode";
        return false;
    }
    for (int i = 0; i < dialogue::kNameLength + 1 && d.entry_length > 0; ++i) {
        game.tap(platform::vk::kLeft);
    }
    constexpr int kPage = dialogue::kPaletteCols * dialogue::kPaletteRows;
    for (const std::string_view ch : platform::utf8_chars(text)) {
        const auto& chars = g.gfx.font_chars;
        const auto found = std::find(chars.begin(), chars.end(), ch);
        const long long cell = found - chars.begin();
        if (found == chars.end() || cell / kPage > dialogue::kPaletteLastPage) {
            why = "type: '" + std::string(ch) + "' is not on the palette";
            return false;
        }
        const int page = static_cast<int>(cell / kPage);
        const int row = static_cast<int>(cell % kPage / dialogue::kPaletteCols);
        const int col = static_cast<int>(cell % dialogue::kPaletteCols);
        to_mode(1);
        for (int i = 0; i <= dialogue::kPaletteLastPage && d.entry_page != page; ++i) {
            game.tap(platform::vk::kDown);
        }
        to_mode(0);
        for (int i = 0; i < dialogue::kPaletteRows && d.entry_row != row; ++i) {
            game.tap(platform::vk::kDown);
        }
        for (int i = 0; i < dialogue::kPaletteCols && d.entry_col != col; ++i) {
            game.tap(platform::vk::kRight);
        }
        const std::string before = d.entry_name;
        if (d.entry_page == page && d.entry_row == row && d.entry_col == col) {
            game.tap(platform::vk::kEnter);
        }
        if (d.entry_name == before) {
            why = "type: the grid did not take '" + std::string(ch) + "'";
            return false;
        }
    }
    return to_mode(0);
}

// Chooses row `row` of the secret techniques through the command menu, as a player does: the
// menu, "魔法", the secret techniques, the cursor moved down to the row, Enter. What the technique
// does next (a list of destinations, a wipe) is the script's to follow.
bool choose_secret(HeadlessGame& game, int row, std::string& why) {
    Game& g = game.game;
    using dialogue::MenuContext;
    auto in = [&g](int context) {
        return g.frame.game_mode == frame::GameMode::menu && g.dialogue.select_context == context;
    };
    if (g.frame.game_mode != frame::GameMode::field) {
        why = "secret: the field is not walking";
        return false;
    }
    game.tap(platform::vk::kShift);
    for (int i = 0; i < 6 && in(MenuContext::command_menu) && g.party.command_cursor != 1; ++i) {
        game.tap(platform::vk::kDown);
    }
    game.tap(platform::vk::kEnter);
    if (in(MenuContext::recovery_or_technique) && g.dialogue.choice_row != 1) {
        game.tap(platform::vk::kDown);
    }
    game.tap(platform::vk::kEnter);
    if (!in(MenuContext::secret_techniques)) {
        why = "secret: the list of secret techniques did not open";
        return false;
    }
    for (int i = 0; i < 9 && g.party.secret_cursor != row; ++i) game.tap(platform::vk::kDown);
    if (g.party.secret_cursor != row) {
        why = "secret: the list does not offer row " + std::to_string(row);
        return false;
    }
    game.tap(platform::vk::kEnter);
    return true;
}

// Buys up to `count` of the goods on `row` of the open goods list, one Enter each, as a player
// buys what the purse allows: the first refusal (short of money, a full bag) is read with a key
// and ends the buying. Prints how many were bought.
bool buy_goods(HeadlessGame& game, int row, int count, std::ostream& out, std::string& why) {
    Game& g = game.game;
    auto in_goods = [&g] {
        return g.frame.game_mode == frame::GameMode::menu &&
               g.dialogue.select_context == dialogue::MenuContext::shop_goods;
    };
    if (!in_goods()) {
        why = "buy: no goods list is open";
        return false;
    }
    for (int i = 0; i < 10 && g.shop.shop_cursor != row; ++i) {
        game.tap(g.shop.shop_cursor < row ? platform::vk::kDown : platform::vk::kUp);
    }
    if (g.shop.shop_cursor != row) {
        why = "buy: the goods list has no row " + std::to_string(row);
        return false;
    }
    int bought = 0;
    for (; bought < count; ++bought) {
        const long long money = g.party.money;
        game.tap(platform::vk::kEnter);
        if (g.party.money != money) continue;
        // Refused: the shopkeeper says why; a key brings the list back.
        for (int i = 0; i < 2000 && !in_goods(); ++i) {
            if (g.frame.game_mode == frame::GameMode::scene2 ||
                g.frame.game_mode == frame::GameMode::key_wait) {
                game.tap(platform::vk::kEnter);
            } else {
                game.tick();
            }
        }
        break;
    }
    out << "bought=" << bought << '\n';
    if (!in_goods()) {
        why = "buy: the goods list did not come back";
        return false;
    }
    return true;
}

}  // namespace

std::optional<Script> parse_script(std::string_view text, ScriptError& error) {
    Script script;
    struct Block {
        std::size_t first;  // the block's first command
        int count;
        int line;
    };
    std::vector<Block> blocks;  // the repeat blocks still open
    std::istringstream in{std::string(text)};
    std::string raw;
    int line_no = 0;
    while (std::getline(in, raw)) {
        ++line_no;
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        auto w = words(line);
        if (w.empty() || w[0][0] == '#') continue;
        ScriptCommand c{line_no, w[0], {w.begin() + 1, w.end()}};
        if (c.op == "echo") {
            const std::size_t at = line.find("echo") + 4;
            c.args = {std::string(line.substr(std::min(line.size(), at + 1)))};
        }
        std::string why;
        if (!check(c, why)) {
            error = {line_no, why};
            return std::nullopt;
        }
        if (c.op == "seed") {
            if (!script.commands.empty()) {
                error = {line_no, "seed must come before the first other command"};
                return std::nullopt;
            }
            std::uint64_t s = 0;
            parse_whole(c.args[0], s);
            script.seed = s;
            continue;
        }
        if (c.op == "repeat") {
            long long count = 0;
            parse_whole(c.args[0], count);
            blocks.push_back({script.commands.size(), static_cast<int>(count), line_no});
            continue;
        }
        if (c.op == "end") {
            if (blocks.empty()) {
                error = {line_no, "end without a repeat"};
                return std::nullopt;
            }
            const Block b = blocks.back();
            blocks.pop_back();
            // The block is played count times: its commands are written out again.
            const std::vector<ScriptCommand> body(
                script.commands.begin() + static_cast<std::ptrdiff_t>(b.first),
                script.commands.end());
            if (script.commands.size() + body.size() * static_cast<std::size_t>(b.count - 1) >
                kMostCommands) {
                error = {line_no, "the repeats make more than " + std::to_string(kMostCommands) +
                                      " commands"};
                return std::nullopt;
            }
            for (int k = 1; k < b.count; ++k) {
                script.commands.insert(script.commands.end(), body.begin(), body.end());
            }
            continue;
        }
        script.commands.push_back(std::move(c));
        if (script.commands.size() > kMostCommands) {
            error = {line_no, "more than " + std::to_string(kMostCommands) + " commands"};
            return std::nullopt;
        }
    }
    if (!blocks.empty()) {
        error = {blocks.back().line, "repeat without an end"};
        return std::nullopt;
    }
    return script;
}

bool run_script(const Script& script, HeadlessGame& first, std::ostream& out,
                const std::filesystem::path& out_dir, ScriptError& error,
                const Restarter& restart) {
    HeadlessGame* current = &first;
    WalkBattles battles{.fight = false, .out = &out};
    for (const ScriptCommand& c : script.commands) {
        HeadlessGame& game = *current;
        const auto& a = c.args;
        auto fail = [&](std::string why) {
            error = {c.line, std::move(why)};
            return false;
        };
        auto key = [&](std::size_t i) { return *platform::key_from_name(a[i]); };
        if (c.op == "restart") {
            if (!restart) return fail("restart: this run cannot start the game again");
            current = &restart();
        } else if (c.op == "tick") {
            long long n = 1;
            if (!a.empty()) parse_whole(a[0], n);
            game.tick(static_cast<int>(n));
        } else if (c.op == "wait") {
            long long ms = 0;
            parse_whole(a[0], ms);
            game.wait_ms(ms);
        } else if (c.op == "until") {
            long long limit = 10000;
            if (a.size() == 4) parse_whole(a[3], limit);
            const std::string want = as_number(a[0], a[1]);
            long long n = 0;
            for (;;) {
                const auto v = read_state(game.game, a[0]);
                if (!v) return fail("unknown variable '" + a[0] + "'");
                if (*v == want) break;
                if (n++ >= limit) {
                    return fail(a[0] + " did not become " + a[1] + " within " +
                                std::to_string(limit) + " ticks (it is " + with_name(a[0], *v) +
                                ")");
                }
                game.tick();
            }
        } else if (c.op == "read") {
            // A player reading a scene: Enter at every key it waits for, until it hands over to
            // the field, a menu or a battle.
            long long limit = 20000;
            if (a.size() == 2) parse_whole(a[1], limit);
            const auto in_scene = [&] {
                const int m = game.game.frame.game_mode;
                return m == frame::GameMode::scene || m == frame::GameMode::scene2 ||
                       m == frame::GameMode::wipe || m == frame::GameMode::idle;
            };
            for (long long n = 0; in_scene(); ++n) {
                if (n >= limit) {
                    return fail("the scene did not hand over within " + std::to_string(limit) +
                                " ticks (scene " +
                                scene_name(game.game.frame.scene_id, scenes::scene_slug) +
                                ", step " + std::to_string(game.game.frame.scene_step) + ")");
                }
                if (scenes::waits_for_key(game.game)) {
                    game.tap(platform::vk::kEnter);
                } else {
                    game.tick();
                }
            }
        } else if (c.op == "press") {
            game.tap(key(0));
        } else if (c.op == "hold") {
            game.runner.press(key(0));
        } else if (c.op == "release") {
            game.runner.release(key(0));
        } else if (c.op == "key") {
            game.runner.key_down_event(key(0));
        } else if (c.op == "keyup") {
            game.runner.key_up_event(key(0));
        } else if (c.op == "paint") {
            game.runner.paint();
        } else if (c.op == "fast") {
            game.runner.set_fast_forward(a[0] == "on");
        } else if (c.op == "shot") {
            const std::filesystem::path path = out_dir / a[0];
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!game.write_png(path)) return fail("cannot write " + path.string());
        } else if (c.op == "print") {
            std::string line;
            for (const std::string& name : a) {
                std::string value;
                if (name == "time") {
                    value = std::to_string(game.runner.now());
                } else if (name == "ticks") {
                    value = std::to_string(game.runner.ticks());
                } else if (name == "presents") {
                    value = std::to_string(game.screen.presents());
                } else if (name == "wall_us") {
                    value = std::to_string(monotonic_us());
                } else if (name == "peak_kb") {
                    value = std::to_string(peak_resident_kb());
                } else if (name == "scene") {
                    value = scene_name(game.game.frame.scene_id, scenes::scene_slug);
                } else if (name == "scene2") {
                    value = scene_name(game.game.frame.scene2_id, scenes::second_scene_slug);
                } else if (name == "sounds") {
                    for (const std::string& s : game.audio.log()) out << "sound " << s << '\n';
                    game.audio.clear_log();
                    continue;
                } else if (const auto v = read_state(game.game, name)) {
                    value = *v;
                } else {
                    return fail("unknown variable '" + name + "'");
                }
                line += (line.empty() ? "" : " ") + name + "=" + value;
            }
            if (!line.empty()) out << line << '\n';
        } else if (c.op == "set") {
            if (!write_state(game.game, a[0], as_number(a[0], a[1]))) {
                return fail("cannot set '" + a[0] + "' to '" + a[1] + "'");
            }
        } else if (c.op == "expect") {
            const auto v = read_state(game.game, a[0]);
            if (!v) return fail("unknown variable '" + a[0] + "'");
            if (*v != as_number(a[0], a[1])) {
                return fail("expected " + a[0] + "=" + a[1] + ", found " + with_name(a[0], *v));
            }
        } else if (c.op == "echo") {
            out << (a.empty() ? "" : a[0]) << '\n';
        } else if (c.op == "walk") {
            std::string why;
            if (!walk(game, a, battles, why)) return fail(why);
        } else if (c.op == "grind") {
            long long want = 0, limit = 20000;
            parse_whole(a[1], want);
            if (a.size() == 4) parse_whole(a[3], limit);
            std::string why;
            if (!grind(game, a[0], want, limit, out, why)) return fail(why);
        } else if (c.op == "secret") {
            long long row = 0;
            parse_whole(a[0], row);
            std::string why;
            if (!choose_secret(game, static_cast<int>(row), why)) return fail(why);
        } else if (c.op == "buy") {
            long long row = 0, count = 0;
            parse_whole(a[0], row);
            parse_whole(a[1], count);
            std::string why;
            if (!buy_goods(game, static_cast<int>(row), static_cast<int>(count), out, why)) {
                return fail(why);
            }
        } else if (c.op == "type") {
            std::string why;
            if (!type_on_grid(game, a[0], why)) return fail(why);
        } else if (c.op == "use") {
            long long item = 0, member = 0;
            parse_whole(a[0], item);
            parse_whole(a[1], member);
            if (!use_from_bag(game, static_cast<int>(item), static_cast<int>(member))) {
                return fail("use: item " + a[0] + " did nothing for member " + a[1]);
            }
        } else if (c.op == "heal") {
            if (!care_on_field(game, !a.empty())) return fail("heal: the field is not walking");
        } else if (c.op == "battles") {
            battles.fight = a[0] == "fight";
            battles.care = true;
        } else if (c.op == "fight") {
            const FightOutcome result = fight_battle(game, out);
            if (result == FightOutcome::unfinished) {
                return fail(game.game.battle.in_battle == 0 ? "fight: no battle opened"
                                                            : "fight: the battle did not end");
            }
            const std::string said = result == FightOutcome::won ? "won" : "lost";
            if (!a.empty() && a[0] != said) return fail("fight: the battle was " + said);
        } else if (c.op == "call") {
            std::string why;
            if (!call_procedure(game.game, a[0], {a.begin() + 1, a.end()}, why)) return fail(why);
        }
    }
    return true;
}

}  // namespace app
