// The driver's script language: a headless game run from a text of commands.
//
//   # comment                 blank lines and comments are skipped
//   seed N                    the random seed (before the first other command)
//   tick [N]                  run N ticks (1 if not given)
//   wait MS                   run ticks until MS milliseconds of game time have passed
//   until VAR VALUE [max N]   run ticks until VAR reads VALUE (at most N ticks, default 10000)
//   press KEY                 a tap: the key goes down, one tick runs, the key comes up
//   hold KEY / release KEY    a key held down (it repeats as a player's key would) / let go
//   key KEY / keyup KEY       one key-down / key-up event, no repeat (what --record writes)
//   paint                     the window asks for a repaint
//   fast on / fast off        fast-forward held / let go (what --record writes for Tab)
//   shot FILE                 write the picture the player sees to FILE (PNG)
//   print NAME...             print state variables, or time, ticks, presents, sounds, and
//                             wall_us and peak_kb (the wall clock and the peak memory, for timing)
//   set VAR VALUE             set a state variable
//   expect VAR VALUE          stop with an error unless VAR reads VALUE
//                             (game_mode, after_effect_action, after_key_action, key_code and
//                             select_context take the names of their values too: field, menu)
//   echo TEXT                 print TEXT
//   call PROC ARG...          call one of the game's procedures by name (src/app/calls.cpp)
//   restart                   shut the game down and start it again on the same game folder
//   walk [near] X Y | [near] event K | entry K | near npc K
//                             walk the hero there on foot, one step a tick (docs/driver.md)
//   grind VAR VALUE [max N]   step back and forth beside the hero, fighting, until VAR reads at
//                             least VALUE (grind=done) or the party needs a rest (grind=rest)
//   battles fight|flee        random battles met on later walks are fought / fled (the default)
//   fight [won|lost]          fight the battle that is open or opening as a simple player would,
//                             through the keys, until it is over; prints fight=won or fight=lost
//                             (with an argument, any other outcome stops the run)
//
// KEY is Enter, Shift, Left, Up, Right, Down, Space, Escape, a letter or digit, or a key number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class HeadlessGame;

struct ScriptCommand {
    int line = 0;
    std::string op;
    std::vector<std::string> args;
};

struct Script {
    std::optional<std::uint64_t> seed;
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Reads a whole script; a bad line is reported with its number before anything runs.
std::optional<Script> parse_script(std::string_view text, ScriptError& error);

// Ends the running game and starts a fresh one on the same game folder (the old one is gone
// before the new one starts); the script goes on with the new one.
using Restarter = std::function<HeadlessGame&()>;

// Runs the commands on a started game; PNGs go to out_dir. False on a failed command. Without a
// restarter, a `restart` command fails.
bool run_script(const Script& script, HeadlessGame& first, std::ostream& out,
                const std::filesystem::path& out_dir, ScriptError& error,
                const Restarter& restart = {});

}  // namespace app
