/*
 * Checks scene programs before they run. For each program, follow works out where control can
 * leave each step, and check_program uses those exits twice: it searches forward from the first
 * step for steps never reached, and backward from hand-overs for steps that can never hand over.
 * Every instruction, nested ones included, is then checked against a Content, which answers
 * whether a scenario line has text and whether a file is in the game folder. check_scene_tables
 * runs this over both scene tables and adds the checks that span tables, for started scenes and
 * boss chains. Problems number steps from 1 through at().
 */
#include "scenes/scene_check.h"

#include <algorithm>
#include <set>
#include <utility>

#include "dialogue/dialogue_state.h"
#include "dialogue/scenario_data.h"
#include "field/progress_state.h"
#include "platform/game_folder.h"
#include "scenes/scene_table.h"
#include "scenes/scenes.h"
#include "sound/effect_table.h"

namespace scenes {

namespace {

// Map numbers run from 1 to this count; an enter_map outside that range is a flow problem, and no
// map file is looked up for it.
constexpr int kMapCount = 124;
// Entries in the per-member tables condition and magic_count, so indexes 0 to 3 are valid for
// them.
constexpr int kMembers = 4;

// How many entries the table of a value has.
int range_of(const Value& v) {
    // A flag's range is the size of its progress table. Kinds that name a single number have a
    // range of 1, so only index 0 passes in_range for them.
    switch (v.kind) {
        case Value::Kind::flag:
            return field::ProgressState::size(v.table);
        case Value::Kind::condition:
        case Value::Kind::magic_count:
            return kMembers;
        default:
            return 1;
    }
}

// Where control can go from a step.
struct Exits {
    bool advances = false;  // to the next step
    bool ends = false;      // a hand-over
    // Step indexes (0-based) that a jump in the step may go to. Negative targets are left out and
    // duplicates do no harm.
    std::vector<int> jumps;
};

// Follows a list of instructions; true when control can go on past its end.
bool follow(const std::vector<Instr>& list, Exits& e) {
    // The walk stops at the first instruction that surely leaves the step. goes_on and waits fall
    // through, because a wait only holds the step for more ticks before the rest of it runs.
    for (const Instr& i : list) {
        switch (flow_of(i)) {
            case Flow::goes_on:
            case Flow::waits:
                break;
            case Flow::advances:
                e.advances = true;
                return false;
            case Flow::jumps:
                if (i.target >= 0) e.jumps.push_back(i.target);
                return false;
            // A conditional jump may also not be taken, so its target is recorded and the walk
            // goes on.
            case Flow::may_jump:
                if (i.target >= 0) e.jumps.push_back(i.target);
                break;
            // Both arms are followed so all their exits are collected. The step goes on if either
            // arm can fall through its end; an empty arm returns true, so an arm ending in a jump
            // beside an empty arm still lets the step continue.
            case Flow::branches: {
                const bool a = follow(i.then, e);
                const bool b = follow(i.otherwise, e);
                if (!a && !b) return false;
                break;
            }
            case Flow::hands_over:
                e.ends = true;
                return false;
        }
    }
    // The end of the list was reached; for a whole step, check_program counts this as going on to
    // the next step.
    return true;
}

// Step indexes are reported from 1: index 2 becomes "step 3: ...".
std::string at(int step, const std::string& what) {
    return "step " + std::to_string(step + 1) + ": " + what;
}

// What one instruction names (not the instructions nested in it).
void check_content(const Instr& i, int step, const Content& c, std::vector<Problem>& out) {
    // Content problems are for things named but absent; index and id errors go through wrong as
    // flow problems.
    auto missing = [&](const std::string& what) {
        out.push_back({Problem::Kind::content, at(step, what)});
    };
    auto wrong = [&](const std::string& what) {
        out.push_back({Problem::Kind::flow, at(step, what)});
    };
    // Paths are built as folder prefix plus the instruction's text, the same way perform builds
    // them at run time.
    auto file = [&](const std::string& name, const char* kind) {
        if (!c.has_file(name))
            missing(std::string(kind) + " \"" + name + "\" is not in the game folder");
    };
    switch (i.op) {
        case Op::line:
            // When the index is outside the table, no text lookup is made, so one bad line yields
            // one problem, not two.
            if (i.a < 0 || i.a >= dialogue::kScenarioCount || i.b < 0 ||
                i.b >= dialogue::kScenarioLines) {
                wrong("scenario " + std::to_string(i.a) + " line " + std::to_string(i.b) +
                      " is outside the scenario table");
            } else if (!c.has_line(i.a, i.b)) {
                missing("scenario " + std::to_string(i.a) + " line " + std::to_string(i.b) +
                        " has no text");
            }
            break;
        case Op::picture:
        case Op::show_picture:
            file(std::string(kPictureFolder) + i.text, "picture");
            break;
        case Op::music:
        case Op::music_once:
        case Op::staff_roll:
            file(std::string(kMusicFolder) + i.text, "music");
            break;
        case Op::sound:
            // se_file gives nullptr for an id the effect table lacks; otherwise its wave file is
            // looked up under se\\.
            if (const char* wave = sound::se_file(i.a)) {
                file(std::string("se\\") + wave, "sound");
            } else {
                wrong("sound " + std::to_string(i.a) + " is not in the effect table");
            }
            break;
        case Op::wipe:
            if (i.a < kOpenBox || i.a > kCloseDisc)
                wrong("there is no wipe " + std::to_string(i.a));
            break;
        case Op::enter_map:
            // Only a number inside the map range gets its map data file checked.
            if (i.a < 1 || i.a > kMapCount) {
                wrong("there is no map " + std::to_string(i.a));
            } else {
                file("map\\data\\map" + std::to_string(i.a) + ".", "map");
            }
            break;
        default:
            break;
    }
    // Values written by set and add, or read by compare and between tests, must index inside their
    // table; ref is only ever given values that pass this.
    auto in_range = [&](const Value& v) {
        if (v.index < 0 || v.index >= range_of(v)) {
            wrong("'" + describe(i) + "' names " + describe(v) + ", outside its table");
        }
    };
    // Only these ops carry a Value or a Test with a value, so other ops' value fields are not
    // checked.
    if (i.op == Op::set || i.op == Op::add) in_range(i.value);
    if ((i.op == Op::jump_if || i.op == Op::either) &&
        (i.test.kind == Test::Kind::compare || i.test.kind == Test::Kind::between)) {
        in_range(i.test.value);
    }
}

// "step 3 is" / "steps 2, 4 are", with the verb in its two forms.
std::string steps_phrase(const std::vector<int>& steps, const char* one, const char* many) {
    // For example, {0, 3} gives "steps 1, 4 are never reached", with the plural verb form chosen
    // by the count.
    std::string s = steps.size() == 1 ? "step " : "steps ";
    for (std::size_t k = 0; k < steps.size(); ++k) {
        s += (k == 0 ? "" : ", ") + std::to_string(steps[k] + 1);
    }
    return s + " " + (steps.size() == 1 ? one : many);
}

// Every instruction of a program, nested ones included, with its step.
template <typename F>
void each_instr(const Program& p, F&& f) {
    // std::function lets the lambda call itself. Nested then and otherwise instructions are
    // reported under the index of their top-level step, because problems are numbered by step.
    std::function<void(const std::vector<Instr>&, int)> walk = [&](const std::vector<Instr>& list,
                                                                   int step) {
        for (const Instr& i : list) {
            f(i, step);
            walk(i.then, step);
            walk(i.otherwise, step);
        }
    };
    for (std::size_t s = 0; s < p.steps.size(); ++s) walk(p.steps[s].does, static_cast<int>(s));
}

}  // namespace

// Each (scenario, line) pair with non-empty text is gathered once, so has_line is a set lookup.
// The set is held by a shared_ptr, so copies of the Content keep it alive, while the folder is
// only referenced.
Content game_content(const platform::GameFolder& folder) {
    auto lines = std::make_shared<std::set<std::pair<int, int>>>();
    for (std::size_t i = 0; i < dialogue::kStoryLineCount; ++i) {
        const dialogue::ScenarioLine& l = dialogue::kStoryLines[i];
        if (l.text != nullptr && l.text[0] != '\0') lines->emplace(l.scenario, l.line);
    }
    return Content{
        [lines](int scenario, int line) {
            return lines->count({scenario, line}) > 0;
        },
        [&folder](std::string_view file) { return folder.exists(file); },
    };
}

std::vector<Problem> check_program(const Program& p, const Content& c) {
    std::vector<Problem> out;
    // Faults recorded while the program was put together come first, all as flow problems.
    for (const std::string& f : p.faults) out.push_back({Problem::Kind::flow, f});
    const int n = static_cast<int>(p.steps.size());
    // An empty program already carries a fault from program() and has no first step to search
    // from.
    if (n == 0) return out;

    std::vector<Exits> exits(static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        Exits& e = exits[static_cast<std::size_t>(s)];
        // A step that falls through its end goes on to the next step on the next tick, just as key
        // and wait_wipe do.
        if (follow(p.steps[static_cast<std::size_t>(s)].does, e)) e.advances = true;
        // Going on past the last step would leave scene_step past the program, where run_step does
        // nothing. This is reported once, and the exit is dropped so next_of does not add step n.
        if (e.advances && s + 1 == n) {
            out.push_back(
                {Problem::Kind::flow, at(s, "the program ends here without handing over")});
            e.advances = false;
        }
    }
    // A step's successors are its jump targets plus the following step when it advances.
    auto next_of = [&](int s) {
        const Exits& e = exits[static_cast<std::size_t>(s)];
        std::vector<int> to = e.jumps;
        if (e.advances) to.push_back(s + 1);
        return to;
    };

    // The steps the entry reaches.
    std::vector<bool> reached(static_cast<std::size_t>(n), false);
    // Depth-first search from step index 0, the step a program starts on; targets outside 0 to n-1
    // are skipped.
    std::vector<int> todo = {0};
    reached[0] = true;
    while (!todo.empty()) {
        const int s = todo.back();
        todo.pop_back();
        for (const int t : next_of(s)) {
            if (t >= 0 && t < n && !reached[static_cast<std::size_t>(t)]) {
                reached[static_cast<std::size_t>(t)] = true;
                todo.push_back(t);
            }
        }
    }
    // The steps from which a hand-over can be reached.
    std::vector<bool> finishes(static_cast<std::size_t>(n), false);
    // Passes repeat until nothing changes. A step is marked when it hands over itself or any
    // successor is marked, so a cycle with no hand-over is never marked. For example, with three
    // steps where step 1 advances, step 2 jumps to step 1 and step 3 hands over, step 3 is
    // unreached and steps 1 and 2 are stranded.
    for (bool changed = true; changed;) {
        changed = false;
        for (int s = 0; s < n; ++s) {
            if (finishes[static_cast<std::size_t>(s)]) continue;
            bool f = exits[static_cast<std::size_t>(s)].ends;
            for (const int t : next_of(s))
                f = f || (t >= 0 && t < n && finishes[static_cast<std::size_t>(t)]);
            if (f) {
                finishes[static_cast<std::size_t>(s)] = true;
                changed = true;
            }
        }
    }
    std::vector<int> unreached, stranded;
    // An unreached step is reported only as unreached, never also as stranded.
    for (int s = 0; s < n; ++s) {
        if (!reached[static_cast<std::size_t>(s)]) {
            unreached.push_back(s);
        } else if (!finishes[static_cast<std::size_t>(s)]) {
            stranded.push_back(s);
        }
    }
    if (!unreached.empty()) {
        out.push_back({Problem::Kind::flow,
                       steps_phrase(unreached, "is never reached", "are never reached")});
    }
    if (!stranded.empty()) {
        out.push_back({Problem::Kind::flow, steps_phrase(stranded, "never reaches a hand-over",
                                                         "never reach a hand-over") +
                                                ": the player would be stranded"});
    }

    // Content is checked even in a program that has flow problems.
    each_instr(p, [&](const Instr& i, int s) { check_content(i, s, c, out); });
    return out;
}

std::vector<SceneProblem> check_scene_tables(const Content& c) {
    std::vector<SceneProblem> out;
    // number is the table, 1 or 2; each problem is tagged with it and with the row's id and slug.
    auto check_table = [&](int number, std::span<const SceneRow> table) {
        for (const SceneRow& row : table) {
            for (Problem& p : check_program(row.program, c)) {
                out.push_back({number, row.id, row.slug, std::move(p)});
            }
            each_instr(row.program, [&](const Instr& i, int s) {
                auto flow = [&](const std::string& what) {
                    out.push_back({number, row.id, row.slug, {Problem::Kind::flow, at(s, what)}});
                };
                // A started scene is looked up only in the first table, whichever table the
                // starting row is in.
                if (i.op == Op::next_scene && find_scene(scene_table(), i.a) == nullptr) {
                    flow("scene " + std::to_string(i.a) + " is not in the first scene table");
                }
                // The boss must have a chain whose scene is this very row of the first table, so
                // any boss_begin in the second table is reported as belonging elsewhere. Only then
                // is the chain's follow-up scene looked up in the first table.
                if (i.op == Op::boss_begin) {
                    const auto chain =
                        std::find_if(kBossChains.begin(), kBossChains.end(),
                                     [&](const BossChain& b) { return b.boss_id == i.a; });
                    if (chain == kBossChains.end()) {
                        flow("boss " + std::to_string(i.a) + " has no chain");
                    } else if (number != 1 || chain->scene != row.id) {
                        flow("boss " + std::to_string(i.a) + " belongs to scene " +
                             std::to_string(chain->scene));
                    } else if (find_scene(scene_table(), chain->follow_up) == nullptr) {
                        flow("the scene after boss " + std::to_string(i.a) + " is missing");
                    }
                }
            });
        }
    };
    check_table(1, scene_table());
    check_table(2, second_scene_table());
    return out;
}

// The prefix tells the tables apart, since ids alone can repeat between them.
std::string to_string(const SceneProblem& p) {
    return std::string(p.table == 1 ? "scene " : "second-table scene ") + std::to_string(p.id) +
           " (" + std::string(p.slug) + "): " + p.problem.what;
}

}  // namespace scenes
