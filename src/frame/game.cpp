/*
 * Presents the game's picture to the screen and claims the player's folder for this copy. The
 * constructor registers the game as Form1's observer, so each draw into the window reaches
 * surface_drawn, which presents it and counts one present. show_if_changed presents only when the
 * signature of window and panels differs from the last one shown, and counts nothing. Each present
 * is stamped with the tick's start plus kPresentCostMs for every present already counted in the
 * tick.
 */
#include "frame/game.h"

#include <utility>

Game::Game(platform::GameFolder folder_, platform::Screen& screen_, platform::Audio& audio_)
    : folder(std::move(folder_)), screen(screen_), audio(audio_) {
    // From here on, every draw into Form1 calls surface_drawn.
    gfx.s.Form1.set_observer(this);
}

void Game::surface_drawn(const platform::Surface& surface) {
    show(surface);
    ++presents_in_tick;
}

// Leaves presents_in_tick alone, so this present does not lengthen the tick.
void Game::show_if_changed() {
    if (picture_signature() != shown_signature_) show(gfx.s.Form1);
}

void Game::show(const platform::Surface& window) {
    // A passing notice that has been on a picture goes with the next one.
    using dialogue::PassingNotice;
    // A notice that was on the previous picture is hidden before this one goes out.
    if (dialogue.passing_notice == PassingNotice::shown) {
        gfx.s.Msgbx3.visible = false;
        dialogue.passing_notice = PassingNotice::none;
    }
    // The stamp grows with the presents counted so far: the third present of a tick, counted 2,
    // goes out at tick_start_ms + 10.
    screen.present(window, gfx.s.panel_stack, tick_start_ms + presents_in_tick * kPresentCostMs);
    shown_signature_ = picture_signature();
    // A notice drawn since the last present is marked shown once it is on screen, so the next
    // present hides it.
    if (dialogue.passing_notice == PassingNotice::drawn && gfx.s.Msgbx3.visible) {
        dialogue.passing_notice = PassingNotice::shown;
    }
}

std::uint64_t Game::picture_signature() const {
    std::uint64_t h = gfx.s.Form1.generation();
    for (const platform::Surface* p : gfx.s.panel_stack) {
        // A hidden panel adds 0 and a visible one its generation plus 1, so hiding or showing a
        // panel changes the hash; a visible panel also mixes in its position.
        h = h * 1099511628211ULL + (p->visible ? p->generation() + 1 : 0);
        if (p->visible) h = h * 31 + static_cast<std::uint64_t>(p->left * 4096 + p->top);
    }
    return h;
}

bool Game::claim_game_folder() {
    // Once the lock is held, later calls return true at once.
    if (lock_) return true;
    folder_problem.clear();
    const auto file = folder.write_path("felmora3.lock");
    if (!file) {
        folder_problem =
            "there is no folder for the player's files (neither HOME nor XDG_DATA_HOME names "
            "one, and the game folder cannot take them): the game plays, but cannot save";
        // With no folder at all the game still goes on, with folder_problem set.
        return true;
    }
    platform::LockAttempt attempt = platform::InstanceLock::acquire(*file);
    // Another copy holds the lock: the only case that returns false.
    if (attempt.in_use) return false;
    if (attempt.lock) {
        lock_ = std::move(attempt.lock);
        return true;
    }
    folder_problem = attempt.error;
    folder_problem += platform::folder_writable(file->parent_path())
                          ? ": the game plays without guarding against a second copy"
                          : ": the game plays, but cannot save";
    return true;
}
