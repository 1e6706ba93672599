// Ｆｅｌｍｏｒａ３: start the game in a window, or headless from a script.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/app.h"
#include "platform/text.h"

namespace {

constexpr const char* kHelp = R"(Usage: felmora3 [options]

Starts the game in a window. The game folder holds the game's pictures, maps, music and sounds,
and the player's saves and settings.

Options:
  --game-dir DIR     the game folder (default: the current folder)
  --scale N          window scale 1 to 4 (default: the largest that fits the screen)
  --fullscreen       start in fullscreen
  --seed N           seed the random generator with N instead of the time of day
  --record FILE      write this session's keys as a driver script, to replay it headless
  --exit-after MS    close the window after MS milliseconds (for checks)
  --headless         run without a window, as fast as the machine allows, from --script
  --script FILE      the driver script to run headless (language in docs/driver.md)
  --out DIR          where the script's shot command writes its pictures (default: .)
  --help             show this text

In the window: arrow keys move, Enter decides, Shift cancels. F11 or Alt+Enter toggles
fullscreen, F10 changes the scale, F12 saves a screenshot into screenshots/ in the game folder,
and holding Tab runs the game fast.
)";

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "felmora3: %s needs a value (see --help)\n", argv[i]);
                return nullptr;
            }
            return argv[++i];
        };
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
            std::fputs(kHelp, stdout);
            return 0;
        } else if (arg == "--game-dir") {
            const char* v = value();
            if (v == nullptr) return 2;
            o.game_dir = v;
        } else if (arg == "--scale") {
            if (!number(1, 4, n)) return 2;
            o.scale = static_cast<int>(n);
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--seed") {
            if (!number(0, 0x7FFFFFFFFFFFFFFFLL, n)) return 2;
            o.seed = static_cast<std::uint64_t>(n);
        } else if (arg == "--record") {
            const char* v = value();
            if (v == nullptr) return 2;
            o.record = v;
        } else if (arg == "--exit-after") {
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
            std::fprintf(stderr, "felmora3: unknown option %s (see --help)\n", argv[i]);
            return 2;
        }
    }
    if (o.headless) {
        if (o.script.empty()) {
            std::fprintf(stderr, "felmora3: --headless needs --script FILE\n");
            return 2;
        }
        return app::run_headless(o);
    }
    return app::run_windowed(o);
}
