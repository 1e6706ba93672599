// The scene language: every scripted scene of the game is a program, a list of steps built once
// from the small builder functions below and run one step per tick.
//
// A program reads like the scene's script:
//
//     program({
//         together(stop_music(), window()),                // 1
//         say(1, 0),                                       // 2-3: a line, then a key
//         close_window(),                                  // 4
//         together(recover(), music_once("sleep1")),       // 5
//         wait_music(),                                    // 6
//         reenter(0),                                      // 7: back at entry point 0
//     })
//
// scene_step is the program counter: step n of a scene is the n-th step of its program (from 1),
// and each tick runs exactly one step. A step is one instruction, or several run in the same tick
// (`together`). Instructions run in order; the first one that does not simply go on (a wait that
// is still waiting, a jump taken, a hand-over) ends the step. A step whose instructions all went
// on is followed by the next step on the next tick.
//
// Labels name a place in a program for the jumps (`label("closing")`); they are not steps.
// Every path of a program ends in a hand-over: back to the field, another scene, a battle, the
// title's file screen, the staff roll, the choice of the endings or the end of the game.
// `check_program` (scene_check.h) proves that for every program of both scene tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field/conditions.h"

class Game;

namespace scenes {

// ---- What a scene tests and changes ----------------------------------------------------------

// One number of the game's state.
struct Value {
    enum class Kind : std::uint8_t {
        flag,          // a persistent flag: table[index]
        chips,         // chips held
        money,         // the party's money
        party_size,    // members in the party
        condition,     // condition of member index (0 normal ... 6 knocked out)
        counter,       // the running scene's own tick counter
        secret_stage,  // secret techniques known (0..7)
        warp_count,    // warp destinations known
        magic_count,   // usable technique slots of member index
    };
    Kind kind = Kind::flag;
    field::FlagTable table = field::FlagTable::story;
    int index = 0;
};

Value story(int i);      // story_flags[i]
Value story2(int i);     // story_flags2[i]
Value story3(int i);     // story_flags3[i]
Value map_flag(int i);   // map_flags[i]
Value valuable(int i);   // valuable_flags[i]
Value picture(int i);    // picture_flags[i]
Value treasure(int id);  // treasure_opened[id - 1]
Value chips();
Value money();
Value party_size();
Value condition(int member);
Value counter();
Value secret_stage();
Value warp_count();
Value magic_count(int member);

// A test of the game's state, for the jumps.
struct Test {
    enum class Kind : std::uint8_t {
        compare,      // value <op> a
        between,      // a <= value <= b
        key_pressed,  // a key is down
        holds_item,   // the item bag holds item a
    };
    enum class Cmp : std::uint8_t { eq, ne, lt, le, gt, ge };
    Kind kind = Kind::compare;
    Cmp cmp = Cmp::eq;
    Value value;
    int a = 0, b = 0;
};

Test operator==(Value v, int n);
Test operator!=(Value v, int n);
Test operator<(Value v, int n);
Test operator<=(Value v, int n);
Test operator>(Value v, int n);
Test operator>=(Value v, int n);
Test between(Value v, int low, int high);
Test key_pressed();
Test holds_item(int item_id);

// ---- Programs ----------------------------------------------------------------------------------

// The instructions of the language, one per builder below.
enum class Op : std::uint8_t {
    // message window
    window,
    line,
    key,
    close_window,
    hide_window,
    // pictures and wipes
    picture,
    show_picture,
    clear_picture,
    wipe,
    wait_wipe,
    present,
    // music and sound
    music,
    music_once,
    wait_music,
    stop_music,
    map_music,
    sound,
    stop_sound,
    // time and keys
    pause,
    any_key,
    // state
    set,
    add,
    recover,
    refresh_map,
    // flow
    jump,
    jump_if,
    either,
    custom,
    custom_jump,
    custom_wait,
    // hand-overs
    to_field,
    key_to_field,
    reenter,
    enter_map,
    show_field,
    hand_back,
    next_scene,
    boss_begin,
    boss_enter,
    staff_roll,
    ending_choice,
    file_screen,
    custom_end,
};

// What a custom instruction runs: an action, or a check that answers yes or no.
using Action = void (*)(Game&);
using Check = bool (*)(Game&);

// One instruction; built only by the functions below.
struct Instr {
    Op op{};
    int a = 0, b = 0, c = 0, d = 0;
    std::string text;  // a file name (within its folder), a label, or the text of a choice
    Value value;       // what set and add change
    Test test;         // what the jumps and either test
    int target = -1;   // the step index a jump goes to, once the program is built
    Action action = nullptr;
    Check check = nullptr;
    std::vector<Instr> then, otherwise;  // the two ways of `either`
};

// The instructions one tick runs.
struct Step {
    Step(Instr i);  // NOLINT(google-explicit-constructor): one instruction is a step
    explicit Step(std::vector<Instr> d) : does(std::move(d)) {}
    std::vector<Instr> does;
};

// A piece of a program: steps and the labels among them. Builders that write several steps
// return one; an instruction or a step is a piece of its own.
struct Part {
    Part(Instr i);  // NOLINT(google-explicit-constructor): programs are lists of these
    Part(Step s);   // NOLINT(google-explicit-constructor)
    Part() = default;
    std::vector<Step> steps;
    std::vector<std::pair<std::string, int>> labels;  // name, index of the step that follows
};

struct Program {
    std::vector<Step> steps;
    std::vector<std::pair<std::string, int>> labels;
    std::vector<std::string> faults;  // what building it found wrong: unknown labels and the like
};

// Puts the pieces together and resolves the labels. A fault is kept in `faults` (the check
// reports it); it never stops the game.
Program program(std::initializer_list<Part> parts);
Program program(const std::vector<Part>& parts);
// Several pieces as one, labels and all: for programs built in a loop.
Part sequence(std::initializer_list<Part> parts);

// Runs step scene_step of the program; a step number outside it does nothing.
void run_step(Game& g, const Program& p);

// ---- Instructions ------------------------------------------------------------------------------
// File names are given within their folder: "opening1." for "graphic\event\opening1.", "title."
// for "midi\title.".
inline constexpr std::string_view kPictureFolder = "graphic\\event\\";
inline constexpr std::string_view kMusicFolder = "midi\\";

// The message window.
Instr window();                   // the lower message window opens, empty
Instr line(int scenario, int n);  // scenario line n, with the continue mark
Instr key();                      // waits for a key
Instr close_window();             // the window closes and the closing wipe is made ready
Instr hide_window();              // the window closes; the picture stays without a wipe
Part say(int scenario, int n);    // a line and its key wait
Part say(int scenario, int first, int last);  // lines first..last, each with its key wait
Part close();                                 // the window closes and the picture wipes away
// Someone talks: the window opens, lines first..last, and the key after the last one returns to
// the field. The whole of a scene that only has something to say.
Part talk(int scenario, int first, int last);

// Pictures and wipes.
Instr picture(std::string_view file);       // an event picture, behind the screen until a wipe
Instr show_picture(std::string_view file);  // an event picture, shown at once
Instr clear_picture();                      // the picture behind the screen becomes black
// The four wipes.
inline constexpr int kOpenBox = 1;
inline constexpr int kCloseBox = 2;
inline constexpr int kOpenDisc = 3;
inline constexpr int kCloseDisc = 4;
Instr wipe(int kind);                 // starts one of the four wipes
Instr wait_wipe();                    // waits for the wipe to end (goes on at once when none runs)
Instr present();                      // shows the composed picture in the window now
Part fade_in();                       // the picture behind the screen wipes in
Part fade_in(std::string_view file);  // an event picture wipes in
Part fade_out();                      // the screen wipes to black
// A picture wipes in, the window opens and the lines run: the shape of a story tableau.
Part talk_over(std::string_view file, int scenario, int first, int last);

// Music and sound.
Instr music(std::string_view file);        // a piece that loops
Instr music_once(std::string_view file);   // a piece that plays once
Instr wait_music();                        // waits until the piece playing once has ended
Part music_to_end(std::string_view file);  // a piece that plays once, waited for
Instr stop_music();
Instr map_music();  // the current map's own music
Instr sound(int id);
Instr stop_sound();

// Time and keys.
Instr pause(int ms);  // waits ms of game time (scene ticks of 50 ms)
Instr any_key();      // waits for a key: the accept sound, and the key is used up

// State.
Instr set(Value v, int n);
Instr clear(Value v);  // set(v, 0)
Instr add(Value v, int n);
Instr recover();      // every member present is cured and restored
Instr refresh_map();  // the map's patches and people again, the field redrawn behind the scene

// Flow.
Part label(std::string_view name);
Instr jump(std::string_view label);
Instr jump_if(Test t, std::string_view label);
// One of two ways in this tick: `then` when the test holds, `otherwise` when not.
Instr either(Test t, Step then, Step otherwise);
// What the language cannot say: an action that goes on to the next instruction; a check that
// jumps to the label on yes and goes on on no; a check that waits until yes; an action that
// hands over itself.
Instr custom(Action fn);
Instr custom(Check fn, std::string_view label);
Instr custom_wait(Check fn);
Instr custom_end(Action fn);

// Several instructions in one tick.
template <typename... I>
Step together(I... instrs) {
    return Step(std::vector<Instr>{Instr(std::move(instrs))...});
}

// ---- Hand-overs: the ways a scene ends -------------------------------------------------------

inline constexpr int kKeepMusic = -1;  // enter_map keeps the music that plays
inline constexpr int kMapMusic = 0;    // enter_map plays the new map's own music

Instr to_field();      // back to walking on the same map, its patches applied again
Instr key_to_field();  // waits for a key, then back to walking as to_field
Instr reenter(int entry, int facing = -1);  // the same map again at an entry point, its music
Instr enter_map(int map, int entry, int music = kMapMusic, int facing = -1);
Instr show_field();  // the field as it is, shown through the opening wipe
Instr hand_back();   // a scene still to be written: straight back to the field
Instr next_scene(int n);
Part boss(int boss_id);  // the window closes and the boss battle starts through the disc wipe
Instr staff_roll(std::string_view closing_piece);
Instr ending_choice(std::string_view options);  // the two options, separated by '#'
Instr file_screen();                            // the title's menu: the file screen

// ---- Reading programs --------------------------------------------------------------------------

// What an instruction does, in a few words ("line 2 0", "jump closing", "set story[0] 1").
std::string describe(const Instr& i);
std::string describe(const Value& v);

// What the check needs to know of each kind of instruction.
enum class Flow : std::uint8_t {
    goes_on,     // the next instruction follows in the same tick
    waits,       // goes on once its wait is over
    advances,    // waits, then the next step follows (it must end its step)
    jumps,       // to its label
    may_jump,    // to its label, or goes on
    branches,    // `either`
    hands_over,  // the scene ends (it must end its step)
};
Flow flow_of(const Instr& i);

}  // namespace scenes
