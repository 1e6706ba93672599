/*
 * Paces a Runner to the wall clock through a base pair (wall0_, game0_) and a speed, where game
 * time is game0_ + (wall − wall0_) × speed_. advance runs the ticks that are due, set_fast rebases
 * before it changes the speed, and sleep_ms bounds how long the loop waits.
 */
#include "app/pacer.h"

#include <algorithm>

#include "app/runner.h"

namespace app {

Pacer::Pacer(Runner& runner, std::int64_t wall_now)
    : runner_(runner), wall0_(wall_now), game0_(runner.now()) {}

std::int64_t Pacer::game_time(std::int64_t wall_now) const {
    return game0_ + (wall_now - wall0_) * speed_;
}

std::int64_t Pacer::advance(std::int64_t wall_now) {
    std::int64_t now = game_time(wall_now);
    // A bounded number of ticks per call keeps the window answering on a slow machine.
    for (int guard = 0; guard < 64 && runner_.now() <= now; ++guard) runner_.tick();
    // After the capped ticks, a lag over kMaxLagMs moves the base to the runner's clock, so the
    // unplayed time is dropped.
    if (now - runner_.now() > kMaxLagMs) {
        game0_ = runner_.now();
        wall0_ = wall_now;
        now = game0_;
    }
    return now;
}

void Pacer::set_fast(bool on, std::int64_t wall_now) {
    // Rebasing first makes the time already passed count at the old speed, so game time does not
    // jump.
    game0_ = game_time(wall_now);
    wall0_ = wall_now;
    speed_ = on ? kFastForward : 1;
    runner_.set_fast_forward(on);
}

std::int64_t Pacer::sleep_ms(std::int64_t wall_now,
                             std::optional<std::int64_t> next_picture) const {
    std::int64_t next = runner_.now();
    if (next_picture) next = std::min(next, *next_picture);
    // Game milliseconds divided by speed_ give wall milliseconds: a tick 40 ms ahead at speed 8
    // allows a 5 ms sleep.
    return std::clamp<std::int64_t>((next - game_time(wall_now)) / speed_, 0, 10);
}

}  // namespace app
