// The soak: a new game on a scratch copy of the built game folder, played by random keys (mostly
// walking and deciding) for a number of ticks, with the invariants that must always hold checked
// after every tick. `make soak` runs it long; the tests run it short.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

class Game;

namespace soak {

// What the game must never show, whatever the player presses. Empty when every invariant holds.
std::vector<std::string> broken_invariants(const Game& g);

// The largest sum of money the save file can hold (its high part is one code of at most 9408).
inline constexpr int kMostMoney = 9408 * 9000 + 8999;
// A mode that waits on its own for a minute of game time without a new picture is hung.
inline constexpr std::int64_t kHungAfterMs = 60'000;

// Watches the modes that go on by themselves (all but the key wait, the menus and the field at
// rest, which wait for the player): each must show a new picture at least once in kHungAfterMs
// of game time. The picture is looked at once a second of game time at most.
class HangWatch {
  public:
    // After a tick: the game time, the mode, and how to fingerprint the picture shown. True when
    // the mode has gone on without a new picture for longer than kHungAfterMs.
    bool hung(std::int64_t now, int mode, const std::function<std::uint64_t()>& picture);
    // How long the picture has stayed the same, as of the last look.
    std::int64_t still_ms() const { return looked_ms_ - changed_ms_; }
    void reset() { *this = HangWatch(); }

  private:
    std::int64_t changed_ms_ = 0, looked_ms_ = 0, next_look_ms_ = 0;
    std::optional<std::uint64_t> shown_;
};

// One random action of the player: a key held for some ticks, then some ticks without keys.
struct Action {
    int key = 0;
    int hold_ticks = 1;
    int idle_ticks = 0;
};

// The player's hands: arrows most of the time, Enter next, Shift and other keys now and then. On
// the field, three actions in four are steps toward an event position of the map (an exit, a box, a
// person's place) along the shortest way, so the party gets from map to map; the other arrows keep
// their direction for a while, as a player walks along a corridor.
class Player {
  public:
    explicit Player(std::uint64_t seed) : rng_(seed) {}
    Action next(const Game& g);

  private:
    int below(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }
    // The arrow of the next step toward the goal, or 0 when there is no way to it.
    int toward_goal(const Game& g);

    std::mt19937_64 rng_;
    int arrow_ = 0;  // the last random arrow
    int goal_map_ = 0, goal_x_ = 0, goal_y_ = 0, goal_steps_ = 0;
    int last_x_ = 0, last_y_ = 0;  // where the hero stood at the last step toward the goal
};

struct Options {
    std::uint64_t seed = 1;
    std::int64_t ticks = 10'000;
    std::filesystem::path built_game;  // the built game folder whose pictures, maps, ... are used
    std::filesystem::path fault_dir;   // where each fault's recording is written ("" for none)
    int most_faults = 20;              // the soak stops after this many
    std::int64_t report_every = 100'000;  // ticks between two progress lines of the log
};

struct Fault {
    std::int64_t tick = 0;     // the soak's tick count when it was seen
    std::int64_t game_ms = 0;  // the game's own time since its start
    std::string what;
    std::filesystem::path recording;  // a driver script that replays the game up to the fault
};

struct Report {
    std::int64_t ticks = 0;
    std::int64_t game_ms = 0;  // summed over the games played
    std::int64_t keys = 0;
    int games = 0;                            // games started (the first and every restart)
    std::map<int, std::int64_t> mode_ticks;   // ticks spent in each game_mode
    std::map<int, std::int64_t> field_ticks;  // field ticks on each map walked
    std::map<int, std::int64_t> scene_ticks;  // ticks in each scene of the first scene table
    std::vector<Fault> faults;
};

// Runs the soak; progress and faults go to log when given.
Report run(const Options& options, std::ostream* log = nullptr);

}  // namespace soak
