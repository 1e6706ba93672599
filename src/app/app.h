// The two ways to run the game: in a window, and headless from a script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/game_folder.h"

namespace app {

struct AppOptions {
    platform::GameFolder folder{"."};  // the data and the player's files
    bool headless = false;
    std::filesystem::path script;         // headless: the script to run
    std::filesystem::path out_dir = ".";  // headless: where shot writes its pictures
    std::optional<std::uint64_t> seed;
    std::filesystem::path record;  // windowed: write the session as a script
    int scale = 0;                 // 0: the largest that fits
    bool fullscreen = false;
    std::int64_t exit_after_ms = 0;  // windowed: close after this long (0: never)
};

int run_windowed(const AppOptions& options);
int run_headless(const AppOptions& options);

}  // namespace app
