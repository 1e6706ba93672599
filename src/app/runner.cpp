/*
 * Drives the game one tick at a time on a game clock that advances by each tick's cost, not by the
 * wall clock. A tick first hands over latched key events, then a key repeat. It then runs
 * frame::total_Timer, advances now_ms_, and runs the music timer at the new time. press and
 * release reach the game at once unless a press is still unread; in that case they queue in
 * latched_ in order. note writes each event to an optional recording, preceded by the count of
 * ticks since the last event.
 */
#include "app/runner.h"

#include <algorithm>

#include "app/startup.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "platform/keys.h"
#include "sound/sound.h"

namespace app {

namespace vk = platform::vk;

// Any nominal interval of 1 or less becomes 25 ms; 40 stays 40.
std::int64_t real_interval_ms(int nominal) {
    if (nominal <= 1) return 25;
    return nominal;
}

namespace {

bool is_arrow(int key) {
    return key == vk::kLeft || key == vk::kUp || key == vk::kRight || key == vk::kDown;
}

// How long a held key waits before its next repeat: `first` after the press itself.
std::int64_t repeat_delay(const Game& g, int key, bool first) {
    if (!is_arrow(key)) return first ? RepeatPolicy::kOtherDelayMs : RepeatPolicy::kOtherRateMs;
    // A held arrow on the field uses kWalkDelayMs for the first repeat and for every later one.
    if (g.frame.game_mode == frame::GameMode::field) return RepeatPolicy::kWalkDelayMs;
    return first ? RepeatPolicy::kMenuDelayMs : RepeatPolicy::kMenuRateMs;
}

}  // namespace

Runner::Runner(Game& g) : g_(g) {}

void Runner::tick() {
    deliver_latched();
    deliver_repeat();
    g_.tick_start_ms = now_ms_;
    g_.presents_in_tick = 0;
    g_.audio.set_time(now_ms_);
    frame::total_Timer(g_);
    g_.show_if_changed();
    // This tick has read the pending press, so the next latched press may go in at the next tick.
    unread_ = false;
    const std::int64_t drawing = g_.presents_in_tick * Game::kPresentCostMs;
    // A tick lasts its interval or its presents times kPresentCostMs, whichever is longer.
    now_ms_ += std::max(real_interval_ms(g_.frame.tick_interval), drawing);
    ++ticks_;
    // The music timer.
    g_.audio.set_time(now_ms_);
    sound::midiw_Timer(g_);
}

void Runner::show_if_changed() {
    g_.show_if_changed();
}

void Runner::deliver_latched() {
    // Releases up to the next press, then that press, which this tick will read.
    while (!latched_.empty() && !unread_) {
        const KeyEvent e = latched_.front();
        latched_.pop_front();
        if (e.down) {
            key_down_event(e.vk);
            unread_ = true;
            // A latched press that is delivered later restarts the repeat delay from its delivery,
            // if the key is still held.
            if (held_ == e.vk) next_repeat_ms_ = now_ms_ + repeat_delay(g_, e.vk, true);
        } else {
            key_up_event(e.vk);
        }
    }
}

void Runner::deliver_repeat() {
    if (held_ == 0 || unread_ || now_ms_ < next_repeat_ms_) return;
    key_down_event(held_);
    next_repeat_ms_ = now_ms_ + repeat_delay(g_, held_, false);
}

void Runner::press(int vk) {
    held_ = vk;
    next_repeat_ms_ = now_ms_ + repeat_delay(g_, vk, true);
    // Queuing behind an unread press keeps the events in order and gives each press a tick of its
    // own.
    if (unread_ || !latched_.empty()) {
        latched_.push_back({true, vk});
        return;
    }
    key_down_event(vk);
    unread_ = true;
}

void Runner::release(int vk) {
    if (held_ == vk) held_ = 0;
    if (unread_ || !latched_.empty()) {
        latched_.push_back({false, vk});
        return;
    }
    key_up_event(vk);
}

void Runner::key_down_event(int vk) {
    note("key", vk);
    frame::Form_KeyDown(g_, vk, 0);
}

void Runner::key_up_event(int vk) {
    note("keyup", vk);
    frame::Form_KeyUp(g_, vk, 0);
}

void Runner::paint() {
    note("paint", 0);
    g_.tick_start_ms = now_ms_;
    g_.presents_in_tick = 0;
    Form_Paint(g_);
}

void Runner::set_fast_forward(bool on) {
    note(on ? "fast on" : "fast off", 0);
    g_.audio.set_time(now_ms_);
    g_.audio.set_rate(on ? kFastForward : 1);
}

void Runner::record_to(std::ostream* out, std::uint64_t seed) {
    record_ = out;
    recorded_ticks_ = ticks_;
    if (record_ != nullptr) *record_ << "# felmora3 recording\nseed " << seed << '\n';
}

void Runner::end_recording() {
    if (record_ == nullptr) return;
    if (ticks_ > recorded_ticks_) *record_ << "tick " << (ticks_ - recorded_ticks_) << '\n';
    record_->flush();
    recorded_ticks_ = ticks_;
    record_ = nullptr;
}

void Runner::note(const char* what, int vk) {
    if (record_ == nullptr) return;
    // The tick count goes before the event, so a replay runs the same ticks between events.
    if (ticks_ > recorded_ticks_) {
        *record_ << "tick " << (ticks_ - recorded_ticks_) << '\n';
        recorded_ticks_ = ticks_;
    }
    *record_ << what;
    if (vk != 0) *record_ << ' ' << platform::key_name(vk);
    *record_ << '\n';
    record_->flush();
}

}  // namespace app
