// Start-up, repaint and shutdown of the game window.
#pragma once

#include <cstdint>
#include <optional>

class Game;

namespace app {

struct StartupOptions {
    std::optional<std::uint64_t> seed;  // a fixed seed instead of the time of day
    bool single_instance = true;        // end at once when the game folder is already in use
};

// A seed from the clock, for a run given none.
std::uint64_t time_of_day_seed();
// Runs once when the window is created. Returns false when another copy of the game already
// runs on this folder of the player's files (nothing is shown then); any other trouble with the
// lock is left in Game::folder_problem and start-up goes on. A missing picture or font table
// throws GameError.
bool Form_Load(Game& g, const StartupOptions& options);
// Copies the current picture into the window by view_kind.
void Form_Paint(Game& g);
// Stops the music and the sound.
void Form_Unload(Game& g);

}  // namespace app
