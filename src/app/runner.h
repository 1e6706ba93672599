// Runs the game: ticks on a game clock, the keyboard with its key repeat, and recording.
//
// Game time advances tick by tick and is the same on every run of the same ticks: a tick lasts
// its mode's interval, or longer when it presents many pictures (each takes
// Game::kPresentCostMs to reach the screen). The windowed loop paces game time to the wall
// clock; the headless driver runs it as fast as the machine allows.
#pragma once

#include <cstdint>
#include <deque>
#include <ostream>

class Game;

namespace app {

// How long a tick of a nominal interval lasts. The shortest nominal interval (1 ms, the wipes
// and battle motion of the slower speed classes) never meant 1 ms: those ticks were as fast as
// the drawing allowed, which we fix at 25 ms. Every other interval is taken as it stands.
std::int64_t real_interval_ms(int nominal);

// Key repeat, in game time. On the field a held arrow walks on as soon as one step's slide has
// been shown; elsewhere keys repeat after a pause, so that menus do not race past their rows.
struct RepeatPolicy {
    static constexpr std::int64_t kWalkDelayMs = 160;   // field, arrows: first repeat and after
    static constexpr std::int64_t kMenuDelayMs = 350;   // arrows elsewhere: first repeat
    static constexpr std::int64_t kMenuRateMs = 100;    // arrows elsewhere: then every
    static constexpr std::int64_t kOtherDelayMs = 500;  // Enter, Shift, other keys
    static constexpr std::int64_t kOtherRateMs = 150;
};

class Runner {
  public:
    // Holding fast-forward runs game time this many times faster than the wall clock.
    static constexpr int kFastForward = 8;

    explicit Runner(Game& g);

    std::int64_t now() const { return now_ms_; }  // game time at which the next tick runs
    std::uint64_t ticks() const { return ticks_; }

    // Runs one tick.
    void tick();
    // Shows the current picture when a panel or the window changed outside a present.
    void show_if_changed();

    // A key held down by the player (repeats while held) and its release. Every press reaches
    // the game and stays down for at least one tick: a press and release (or several) between two
    // ticks are latched and handed over one press a tick, so a quick tap is never lost.
    void press(int vk);
    void release(int vk);
    // One key event exactly as given, without repeat (what a recording replays).
    void key_down_event(int vk);
    void key_up_event(int vk);
    // The window asks for a repaint.
    void paint();
    // Fast-forward held or let go: the music device keeps its own speed meanwhile.
    void set_fast_forward(bool on);

    // Writes every key event and repaint, with the ticks between them, as a driver script.
    void record_to(std::ostream* out, std::uint64_t seed);
    // Writes the ticks run since the last event, so the recording ends where the session did.
    void end_recording();

  private:
    struct KeyEvent {
        bool down;
        int vk;
    };
    void deliver_latched();
    void deliver_repeat();
    void note(const char* what, int vk);

    Game& g_;
    std::int64_t now_ms_ = 0;
    std::uint64_t ticks_ = 0;
    int held_ = 0;  // the key that repeats, 0 none
    std::int64_t next_repeat_ms_ = 0;
    bool unread_ = false;           // a press has reached the game that no tick has run with
    std::deque<KeyEvent> latched_;  // what came after it, for the ticks to come
    std::ostream* record_ = nullptr;
    std::uint64_t recorded_ticks_ = 0;
};

}  // namespace app
