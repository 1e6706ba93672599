/*
 * Runs the game in one of two ways: in an SDL window driven by key events, or headless from a
 * parsed script. run_windowed opens SDL, the window and the audio, then builds and wires the Game,
 * and can record the session with its seed. It then starts the game through Form_Load and loops:
 * it polls events, advances the pacer, shows due frames and sleeps until the next one is due.
 * run_headless reads and parses a script, picks a seed, starts a HeadlessGame and runs the script
 * with a restarter that replaces the game on the same folder. Both report a folder held by another
 * copy or a GameError, and both return the game's positive quit code, else 0.
 */
#include "app/app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "app/driver.h"
#include "app/headless.h"
#include "app/pacer.h"
#include "app/runner.h"
#include "app/startup.h"
#include "app/wiring.h"
#include "frame/game.h"
#include "platform/game_folder.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_window.h"

namespace app {

namespace {

// Where another copy runs, for the message that ends this one.
std::string claimed_folder(const platform::GameFolder& folder) {
    // The player's own root when the folder has one, otherwise the folder's root.
    return folder.player_root().value_or(folder.root()).string();
}

// A trouble with the lock that start-up went on from (the game folder cannot be written, say).
void report_folder_problem(const Game& game) {
    // Printed only when start-up left a message; the game still runs.
    if (!game.folder_problem.empty()) std::cerr << "felmora3: " << game.folder_problem << '\n';
}

}  // namespace

int run_windowed(const AppOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        platform::report_fatal(std::string("cannot open a window: ") + SDL_GetError());
        return 1;
    }
    // Declared before the window, audio and game, so its destructor runs after theirs on every
    // return below, the error paths and a caught GameError included.
    struct SdlQuit {
        ~SdlQuit() { SDL_Quit(); }
    } quit_sdl;

    std::string error;
    auto window = platform::SdlWindow::open(
        options.scale, options.fullscreen,
        options.folder.write_path("screenshots").value_or(std::filesystem::path()), error);
    if (!window) {
        platform::report_fatal("cannot open a window: " + error);
        return 1;
    }
    platform::SdlAudio audio;
    Game game(options.folder, *window, audio);
    wire(game);
    Runner runner(game);

    // The same seed goes into the recording and into start-up.
    const std::uint64_t seed = options.seed ? *options.seed : time_of_day_seed();
    std::ofstream record;
    // A recording file that cannot be opened ends the run with 1 before the game starts.
    if (!options.record.empty()) {
        record.open(options.record);
        if (!record) {
            platform::report_fatal("cannot write " + options.record.string());
            return 1;
        }
        runner.record_to(&record, seed);
    }

    try {
        StartupOptions startup;
        startup.seed = seed;
        // A false start means another copy holds the folder; this ends the run with 0, not an
        // error status.
        if (!Form_Load(game, startup)) {
            std::cerr << "felmora3: another copy of the game is running on "
                      << claimed_folder(options.folder) << '\n';
            return 0;
        }
        report_folder_problem(game);
        runner.show_if_changed();
        window->show();

        // Milliseconds since SDL started; the pacer, the exit timer and the sleep all read this
        // one clock.
        const auto wall = [] { return static_cast<std::int64_t>(SDL_GetTicks64()); };
        const std::int64_t started = wall();
        Pacer pacer(runner, started);
        std::vector<platform::WindowEvent> events;
        bool running = true;
        // Each round handles every pending event, then advances the game, shows what is due,
        // checks the ways out, and sleeps.
        while (running) {
            events.clear();
            window->poll(events);
            for (const platform::WindowEvent& e : events) {
                using Kind = platform::WindowEvent::Kind;
                switch (e.kind) {
                    case Kind::Quit:
                        running = false;
                        break;
                    case Kind::KeyDown:
                        runner.press(e.key);
                        break;
                    case Kind::KeyUp:
                        runner.release(e.key);
                        break;
                    case Kind::Repaint:
                        runner.paint();
                        break;
                    case Kind::FastForward:
                        pacer.set_fast(e.on, wall());
                        break;
                }
            }
            // A Quit in this round's events stops the loop before the game advances again.
            if (!running) break;
            const std::int64_t now = pacer.advance(wall());
            window->show_due(now);
            // The game ends the loop itself by setting a quit code of 0 or more, or by stopping
            // its timers.
            if (game.quit_code >= 0 || !game.timers_running) break;
            // With exit_after_ms 5000, the loop ends on the first round at least 5000 ms after the
            // start.
            if (options.exit_after_ms > 0 && wall() - started >= options.exit_after_ms) break;
            const std::int64_t sleep = pacer.sleep_ms(wall(), window->next_due());
            // A null event pointer makes SDL wait until an event arrives or the timeout runs out,
            // so a key press cuts the sleep short.
            if (sleep > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(sleep));
        }
        // Only the normal exit unloads the game and closes the recording; a GameError skips both.
        Form_Unload(game);
        runner.end_recording();
    } catch (const GameError& e) {
        platform::report_fatal(e.what());
        return 1;
    }
    // A quit code of zero or below gives exit status 0.
    return game.quit_code > 0 ? game.quit_code : 0;
}

int run_headless(const AppOptions& options) {
    // A script that cannot be read or parsed gives 2; failures after the game starts give 1.
    const auto text = platform::read_file(options.script);
    if (!text) {
        std::cerr << "felmora3: cannot read script " << options.script << '\n';
        return 2;
    }
    ScriptError error;
    const auto script = parse_script(*text, error);
    if (!script) {
        std::cerr << options.script.string() << ':' << error.line << ": " << error.message << '\n';
        return 2;
    }
    // Seed order: the command line's seed, then the script's own, then the time of day.
    std::optional<std::uint64_t> seed = options.seed ? options.seed : script->seed;
    if (!seed) seed = time_of_day_seed();

    auto game = std::make_unique<HeadlessGame>(options.folder);
    // The script's restart: the old game goes (and frees the folder), a new one starts.
    const Restarter restart = [&]() -> HeadlessGame& {
        // The captured seed is reused, so a restarted game starts with the same seed. A failed
        // start throws, and the catch below turns that into status 1.
        game.reset();
        game = std::make_unique<HeadlessGame>(options.folder);
        if (!game->start(seed)) throw GameError("the game folder is in use by another copy");
        return *game;
    };
    try {
        // Unlike the windowed run, a held folder here ends with 1.
        if (!game->start(seed)) {
            std::cerr << "felmora3: another copy of the game is running on "
                      << claimed_folder(options.folder) << '\n';
            return 1;
        }
        report_folder_problem(game->game);
        // On failure the error carries the script line at fault, reported as path:line: message.
        if (!run_script(*script, *game, std::cout, options.out_dir, error, restart)) {
            std::cerr << options.script.string() << ':' << error.line << ": " << error.message
                      << '\n';
            return 1;
        }
    } catch (const GameError& e) {
        std::cerr << "felmora3: " << e.what() << '\n';
        return 1;
    }
    // Reads whichever game is current, which may be one made by a restart during the script.
    return game->game.quit_code > 0 ? game->game.quit_code : 0;
}

}  // namespace app
