// Ｆｅｌｍｏｒａ３: start the game in a window, or headless from a script.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "app/app.h"
#include "platform/game_folder.h"
#include "platform/text.h"

namespace {

// The build names the version, where the installed data lies relative to the installed program
// and the game folder of the build itself.
#ifndef FELMORA_VERSION
#define FELMORA_VERSION "0"
#endif
#ifndef FELMORA_INSTALLED_DATA
// For a program installed in PREFIX/bin, this resolves to PREFIX/share/felmora3, the folder --help
// names. A build that defines the macro replaces it.
#define FELMORA_INSTALLED_DATA "../share/felmora3"
#endif
#ifndef FELMORA_BUILD_GAME_DIR
// An empty default is passed on to FolderSearch::of_this_process as it stands.
#define FELMORA_BUILD_GAME_DIR ""
#endif

// The text of --help, and of the manual page made from it at build time (tools/manpage): a
// first paragraph, then sections under a heading line that ends in ":".
constexpr const char* kHelp = R"(Usage: felmora3 [options]

Starts the role-playing game Ｆｅｌｍｏｒａ３ in a window, or runs it headless from a script.

Options:
  --game-dir DIR     read the game's data from DIR (see Files)
  --scale N          window scale 1 to 4 (default: the largest that fits the screen)
  --fullscreen       start in fullscreen
  --seed N           seed the random generator with N instead of the time of day
  --record FILE      write this session's keys as a driver script, to replay it headless
  --exit-after MS    close the window after MS milliseconds (for checks)
  --headless         run without a window, as fast as the machine allows, from --script
  --script FILE      the driver script to run headless (language in docs/driver.md)
  --out DIR          where the script's shot command writes its pictures (default: .)
  --version          show the version
  --help             show this text

Keys:
  Arrow keys move, Enter decides, Shift cancels; a gamepad's d-pad, A and B do the same.
  F11 or Alt+Enter toggles fullscreen, F10 changes the scale, F12 saves a screenshot, and
  holding Tab runs the game fast.

Files:
  The game folder holds the game's data: pictures, maps, music, sounds and the font. It is
  PREFIX/share/felmora3 when the game is installed under PREFIX, the game/ folder of the
  source tree when the game runs from its build, or the folder given with --game-dir.
  The player's files are the save slots Save1 to Save3, Savelist, System (settings and
  unlocked extras), fontcfg.txt (the font settings), nextgame (the party the next game
  starts with), screenshots/, jukebox/ and the lock felmora3.lock. They stay in the game
  folder when it is not an installed one and the game can write into it; otherwise they are
  kept in $XDG_DATA_HOME/felmora3, by default ~/.local/share/felmora3. Reinstalling or
  removing the game leaves them there.

Environment:
  XDG_DATA_HOME      the folder the player's folder felmora3 is made in
  HOME               the home folder, for the default ~/.local/share
)";

// The last part of --help: the folders this run would use.
void print_folders(const platform::GameFolder& folder) {
    std::printf("\nFolders on this machine:\n  game data        %s\n", folder.root().c_str());
    // player_root() is tested before it is dereferenced, because it may name no folder at all.
    if (folder.player_root()) {
        std::printf("  player's files   %s\n", folder.player_root()->c_str());
    } else {
        std::printf(
            "  player's files   nowhere: neither HOME nor XDG_DATA_HOME names a folder for "
            "them (saving is refused)\n");
    }
}

}  // namespace

// Parses the options left to right and returns 2 on the first bad one. --version prints and
// returns at once, so options after it go unchecked. --help only sets a flag, so every option is
// still checked and the game folder found before the help text is printed.
int main(int argc, char** argv) {
    app::AppOptions o;
    std::filesystem::path game_dir;
    bool help = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument as this option's value by advancing i, so the loop skips it.
        // With none left it reports the option and gives nullptr; every caller then returns 2.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "felmora3: %s needs a value (see --help)\n", argv[i]);
                return nullptr;
            }
            return argv[++i];
        };
        // After value() has advanced i, argv[i - 1] is the option's name. For example, "--scale 5"
        // parses but lies outside 1..4, so it prints "--scale takes a number from 1 to 4" and the
        // caller returns 2. Text that does not parse gets the same message.
        auto number = [&](long long lo, long long hi, long long& out) {
            const char* v = value();
            if (v == nullptr) return false;
            if (!platform::parse_whole(v, out) || out < lo || out > hi) {
                std::fprintf(stderr, "felmora3: %s takes a number from %lld to %lld\n", argv[i - 1],
                             lo, hi);
                return false;
            }
            return true;
        };
        long long n = 0;
        if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            std::printf("felmora3 %s\n", FELMORA_VERSION);
            return 0;
        } else if (arg == "--game-dir") {
            const char* v = value();
            if (v == nullptr) return 2;
            // An empty folder is refused here because an empty game_dir below means that no
            // --game-dir was given.
            if (*v == '\0') {
                std::fprintf(stderr, "felmora3: --game-dir needs a folder\n");
                return 2;
            }
            // Given twice, the later value replaces the earlier, as with every option that takes a
            // value.
            game_dir = v;
        } else if (arg == "--scale") {
            if (!number(1, 4, n)) return 2;
            o.scale = static_cast<int>(n);
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--seed") {
            // The upper bound is the largest long long, so the cast to an unsigned seed never sees
            // a negative value.
            if (!number(0, 0x7FFFFFFFFFFFFFFFLL, n)) return 2;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--record") {
            const char* v = value();
            if (v == nullptr) return 2;
            o.record = v;
        } else if (arg == "--exit-after") {
            // 0x7FFFFFFF ms is 2147483647 ms, about 24.8 days.
            if (!number(1, 0x7FFFFFFFLL, n)) return 2;
            o.exit_after_ms = n;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--script") {
            const char* v = value();
            if (v == nullptr) return 2;
            o.script = v;
        } else if (arg == "--out") {
            const char* v = value();
            if (v == nullptr) return 2;
            o.out_dir = v;
        } else {
            // Anything that is not an option, bare words included, ends the run here.
            std::fprintf(stderr, "felmora3: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    std::error_code ec;
    // Checked only after all options are read. The error_code form makes an unreadable path count
    // as "no such folder" instead of throwing.
    if (!game_dir.empty() && !std::filesystem::is_directory(game_dir, ec)) {
        std::fprintf(stderr, "felmora3: --game-dir %s: no such folder\n", game_dir.c_str());
        return 2;
    }
    // Located before --help is handled, so that the help text can print the folders this run would
    // actually use.
    o.folder = platform::GameFolder::locate(platform::FolderSearch::of_this_process(
        game_dir, FELMORA_INSTALLED_DATA, FELMORA_BUILD_GAME_DIR));
    if (help) {
        std::fputs(kHelp, stdout);
        print_folders(o.folder);
        return 0;
    }
    if (o.headless) {
        // Checked after the loop, so --headless and --script may come in either order.
        if (o.script.empty()) {
            std::fprintf(stderr, "felmora3: --headless needs --script FILE\n");
            return 2;
        }
        return app::run_headless(o);
    }
    return app::run_windowed(o);
}
