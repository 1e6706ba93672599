/*
 * Drives the game in simulated time. Each tick delivers any key repeat that is due, runs the
 * game's tick, presents a changed picture, then moves the clock on and runs the music timer at the
 * new time. Presses, releases and paints also pass through here, so that each can be written to a
 * recording as a line after a count of the ticks since the last event.
 */
#include "frame/runner.h"

#include <algorithm>

#include "frame/game.h"
#include "frame/startup.h"
#include "frame/tick.h"
#include "platform/keys.h"
#include "sound/sound.h"

namespace frame {

namespace vk = platform::vk;

std::int64_t real_interval_ms(int nominal) {
    // An interval of 1 or less becomes 25 ms; any other interval, such as the default 50, stays as
    // it is.
    if (nominal <= 1) return 25;
    return nominal;
}

namespace {

bool is_arrow(int key) {
    return key == vk::kLeft || key == vk::kUp || key == vk::kRight || key == vk::kDown;
}

// Changes whenever anything the player sees could have changed.
std::uint64_t picture_signature(const Game& g) {
    std::uint64_t h = g.gfx.s.Form1.generation();
    for (const platform::Surface* p : g.gfx.s.panel_stack) {
        h = h * 1099511628211ULL + (p->visible ? p->generation() + 1 : 0);
        if (p->visible) h = h * 31 + static_cast<std::uint64_t>(p->left * 4096 + p->top);
    }
    return h;
}

}  // namespace

Runner::Runner(Game& g) : g_(g) {}

void Runner::tick() {
    deliver_repeat();
    g_.tick_start_ms = now_ms_;
    g_.presents_in_tick = 0;
    g_.audio.set_time(now_ms_);
    total_Timer(g_);
    show_if_changed();
    // The clock moves by the larger of the interval and the drawing time: 12 presents at 5 ms make
    // 60 ms, which beats a 50 ms interval.
    const std::int64_t drawing = g_.presents_in_tick * Game::kPresentCostMs;
    now_ms_ += std::max(real_interval_ms(g_.frame.tick_interval), drawing);
    ++ticks_;
    // The music timer.
    g_.audio.set_time(now_ms_);
    sound::midiw_Timer(g_);
}

// Keeps its own last signature, apart from the Game's, and calls show_panels only when the window
// or a panel changed since this check last ran.
void Runner::show_if_changed() {
    const std::uint64_t sig = picture_signature(g_);
    if (sig == shown_signature_) return;
    shown_signature_ = sig;
    g_.show_panels();
}

void Runner::deliver_repeat() {
    // Nothing repeats while no key is held, or before the held key's next repeat time.
    if (held_ == 0 || now_ms_ < next_repeat_ms_) return;
    key_down_event(held_);
    // Mode 5 is the field tick: an arrow held there repeats at the walking pace, and every other
    // key at its own rate.
    const bool walking = g_.frame.game_mode == 5 && is_arrow(held_);
    const std::int64_t rate = walking           ? RepeatPolicy::kWalkDelayMs
                              : is_arrow(held_) ? RepeatPolicy::kMenuRateMs
                                                : RepeatPolicy::kOtherRateMs;
    next_repeat_ms_ = now_ms_ + rate;
}

void Runner::press(int vk) {
    key_down_event(vk);
    // Only the last key pressed repeats.
    held_ = vk;
    const bool walking = g_.frame.game_mode == 5 && is_arrow(vk);
    const std::int64_t delay = walking        ? RepeatPolicy::kWalkDelayMs
                               : is_arrow(vk) ? RepeatPolicy::kMenuDelayMs
                                              : RepeatPolicy::kOtherDelayMs;
    next_repeat_ms_ = now_ms_ + delay;
}

void Runner::release(int vk) {
    // Releasing a key other than the held one leaves the held key repeating.
    if (held_ == vk) held_ = 0;
    key_up_event(vk);
}

void Runner::key_down_event(int vk) {
    note("key", vk);
    Form_KeyDown(g_, vk, 0);
}

void Runner::key_up_event(int vk) {
    note("keyup", vk);
    Form_KeyUp(g_, vk, 0);
}

void Runner::paint() {
    note("paint", 0);
    // A paint is paced from the current time, like the start of a tick.
    g_.tick_start_ms = now_ms_;
    g_.presents_in_tick = 0;
    Form_Paint(g_);
}

void Runner::record_to(std::ostream* out, std::uint64_t seed) {
    record_ = out;
    // Ticks are counted from this call, so the first tick line holds only ticks run after it.
    recorded_ticks_ = ticks_;
    if (record_ != nullptr) *record_ << "# felmora3 recording\nseed " << seed << '\n';
}

void Runner::end_recording() {
    if (record_ == nullptr) return;
    // The ticks run after the last event are written, so the recording covers them too.
    if (ticks_ > recorded_ticks_) *record_ << "tick " << (ticks_ - recorded_ticks_) << '\n';
    record_->flush();
    recorded_ticks_ = ticks_;
    record_ = nullptr;
}

void Runner::note(const char* what, int vk) {
    if (record_ == nullptr) return;
    // The ticks since the previous event come first as one line: 3 ticks and then a key give "tick
    // 3" followed by "key" and the key's name.
    if (ticks_ > recorded_ticks_) {
        *record_ << "tick " << (ticks_ - recorded_ticks_) << '\n';
        recorded_ticks_ = ticks_;
    }
    *record_ << what;
    // vk 0 marks an event without a key, such as a paint.
    if (vk != 0) *record_ << ' ' << platform::key_name(vk);
    *record_ << '\n';
    record_->flush();
}

}  // namespace frame
