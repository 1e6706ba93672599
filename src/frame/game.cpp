#include "frame/game.h"

#include <utility>

Game::Game(platform::GameFolder folder_, platform::Screen& screen_, platform::Audio& audio_)
    : folder(std::move(folder_)), screen(screen_), audio(audio_) {
    gfx.s.Form1.set_observer(this);
}

void Game::surface_drawn(const platform::Surface& surface) {
    const std::int64_t due = tick_start_ms + presents_in_tick * kPresentCostMs;
    ++presents_in_tick;
    screen.present(surface, gfx.s.panel_stack, due);
}

void Game::show_panels() {
    screen.present(gfx.s.Form1, gfx.s.panel_stack,
                   tick_start_ms + presents_in_tick * kPresentCostMs);
}

bool Game::claim_game_folder() {
    if (lock_) return true;
    lock_ = platform::InstanceLock::acquire(folder.root() / "felmora3.lock");
    return lock_.has_value();
}
