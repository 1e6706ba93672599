// Paces game time to the wall clock: runs every tick whose time has come, and says how long the
// loop may sleep. Holding fast-forward runs game time faster than the wall clock; a machine that
// falls far behind goes on from the present instead of racing to catch up.
#pragma once

#include <cstdint>
#include <optional>

#include "app/runner.h"

namespace app {

class Pacer {
  public:
    static constexpr std::int64_t kFastForward = Runner::kFastForward;
    static constexpr std::int64_t kMaxLagMs = 250;

    Pacer(Runner& runner, std::int64_t wall_now);

    // The game time that corresponds to a wall-clock time.
    std::int64_t game_time(std::int64_t wall_now) const;
    // Runs the ticks that are due; returns the game time now.
    std::int64_t advance(std::int64_t wall_now);
    void set_fast(bool on, std::int64_t wall_now);
    // How long the loop may sleep before the next tick or the next picture is due.
    std::int64_t sleep_ms(std::int64_t wall_now, std::optional<std::int64_t> next_picture) const;

  private:
    Runner& runner_;
    std::int64_t wall0_;
    std::int64_t game0_;
    std::int64_t speed_ = 1;
};

}  // namespace app
