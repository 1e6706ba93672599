// soak: plays new games with random keys and checks the game's invariants after every tick.
//
//   soak run --game GAMEDIR [--ticks N] [--seed N] [--faults DIR] [--report N]
//
// Each fault is printed with the game time it was seen at; with --faults, a driver script that
// replays that game up to the fault is written there; a progress line goes out every N ticks. Exits
// 1 when there was a fault.
#include <chrono>
#include <iostream>

#include "common/command_line.h"
#include "platform/text.h"
#include "soak.h"

namespace {

int usage() {
    std::cerr
        << "usage: soak run --game GAMEDIR [--ticks N] [--seed N] [--faults DIR] [--report N]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto args = tool::parse_command_line(argc, argv);
    if (!args || args->command != "run" || !args->has("game")) return usage();
    soak::Options o;
    o.built_game = args->get("game");
    o.fault_dir = args->get("faults");
    if (!platform::parse_whole(args->get("ticks", "10000"), o.ticks) || o.ticks < 0 ||
        !platform::parse_whole(args->get("seed", "1"), o.seed) ||
        !platform::parse_whole(args->get("report", "100000"), o.report_every) ||
        o.report_every <= 0) {
        return usage();
    }
    const auto t0 = std::chrono::steady_clock::now();
    soak::Report r;
    try {
        r = soak::run(o, &std::cout);
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "soak: " << e.what() << '\n';
        return 2;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << "soak seed " << o.seed << ": " << r.ticks << " ticks, " << r.game_ms / 1000
              << " s of game time in " << wall << " s, " << r.keys << " keys, " << r.games
              << " games, " << r.field_ticks.size() << " maps walked, " << r.faults.size()
              << " faults\n  ticks by game_mode:";
    for (const auto& [mode, n] : r.mode_ticks) std::cout << ' ' << mode << ':' << n;
    std::cout << "\n  ticks by scene:";
    for (const auto& [scene, n] : r.scene_ticks) std::cout << ' ' << scene << ':' << n;
    std::cout << "\n  maps walked:";
    for (const auto& [map, n] : r.field_ticks) std::cout << ' ' << map;
    std::cout << '\n';
    for (const soak::Fault& f : r.faults) {
        std::cout << "  fault at tick " << f.tick << ": " << f.what;
        if (!f.recording.empty()) std::cout << " (" << f.recording.string() << ")";
        std::cout << '\n';
    }
    return r.faults.empty() ? 0 : 1;
}
