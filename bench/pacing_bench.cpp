// Pacing on the wall clock, speed class 1: how long wipes, timed waits and scene steps really
// take, and how many distinct pictures a 60 Hz screen would show meanwhile. Each run paces the
// game in real time exactly as the window does (app::Pacer), with a headless screen.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "app/headless.h"
#include "app/pacer.h"
#include "field_setup.h"
#include "frame/tick.h"
#include "gfx/effects.h"
#include "platform/keys.h"

namespace {

std::int64_t wall_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Pictures a 60 Hz screen shows between game times a and b: at each refresh, the newest due.
int distinct_on_screen(const app::HeadlessScreen& screen, std::int64_t a, std::int64_t b) {
    const auto& trace = screen.trace();
    std::set<std::uint64_t> seen;
    std::size_t i = 0;
    std::uint64_t current = 0;
    bool have = false;
    for (double t = static_cast<double>(a); t <= static_cast<double>(b) + 17; t += 1000.0 / 60) {
        while (i < trace.size() && static_cast<double>(trace[i].due_ms) <= t) {
            current = trace[i].fingerprint;
            have = true;
            ++i;
        }
        if (have) seen.insert(current);
    }
    return static_cast<int>(seen.size());
}

// Runs the game on the wall clock until done() holds; returns the wall milliseconds taken.
template <typename Done>
std::int64_t run_until(app::Pacer& pacer, Done done) {
    const std::int64_t start = wall_ms();
    while (!done()) {
        pacer.advance(wall_ms());
        if (done()) break;
        const std::int64_t sleep = pacer.sleep_ms(wall_ms(), std::nullopt);
        if (sleep > 0) std::this_thread::sleep_for(std::chrono::milliseconds(sleep));
    }
    return wall_ms() - start;
}

struct Fixture {
    Fixture()
        : dir(std::filesystem::temp_directory_path() / "felmora-pacing"),
          game(dir),
          pacer(game.runner, wall_ms()) {
        frame::fill_speed_tables(game.game.frame);
        game.game.frame.speed_setting = 1;
        game.screen.set_tracing(true);
        game.game.gfx.s.buffer2.fill_box(0, 0, 800, 600, platform::rgb(40, 160, 90));
    }
    std::filesystem::path dir;
    app::HeadlessGame game;
    app::Pacer pacer;
};

void Wipe(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    Fixture f;
    Game& g = f.game.game;
    int shown = 0;
    for (auto _ : state) {
        g.frame.after_effect_action = frame::AfterEffect::none;
        g.frame.scene_step = 0;
        gfx::画面エフェクト初期(g, kind);
        frame::総合(g, frame::GameMode::wipe);
        const std::int64_t t0 = f.game.runner.now();
        f.game.screen.clear_trace();
        const auto ms = run_until(f.pacer, [&] { return g.frame.scene_step > 0; });
        shown = distinct_on_screen(f.game.screen, t0, f.game.runner.now());
        state.SetIterationTime(static_cast<double>(ms) / 1000.0);
    }
    state.counters["pictures_seen"] = shown;
}

void TimedWait(benchmark::State& state) {
    Fixture f;
    Game& g = f.game.game;
    for (auto _ : state) {
        // The wait starts inside a tick, as a battle step starts it: the tick runs first.
        frame::総合(g, frame::GameMode::idle);
        g.frame.wait_counter = 1;
        const auto before = f.game.runner.ticks();
        run_until(f.pacer, [&] { return f.game.runner.ticks() > before; });
        frame::タイマー待機初期(g, 0.3, frame::WaitAction::none);
        const auto ms = run_until(f.pacer, [&] { return g.frame.wait_counter <= 0; });
        state.SetIterationTime(static_cast<double>(ms) / 1000.0);
    }
}

void SceneSteps(benchmark::State& state) {
    Fixture f;
    Game& g = f.game.game;
    for (auto _ : state) {
        frame::総合(g, frame::GameMode::scene);
        const auto start = f.game.runner.ticks();
        const auto ms = run_until(f.pacer, [&] { return f.game.runner.ticks() >= start + 20; });
        state.SetIterationTime(static_cast<double>(ms) / 20.0 / 1000.0);  // per step
    }
}

// One walking step at speed class 1: from the tick that takes the step to the next tick, the
// slide's 33 pictures spread over the step's game time. Target 120-200 ms and at least 6
// distinct pictures on a 60 Hz screen.
void WalkingStep(benchmark::State& state) {
    Fixture f;
    Game& g = f.game.game;
    bench_support::set_up_field(g);
    frame::総合(g, frame::GameMode::field);
    int shown = 0;
    for (auto _ : state) {
        g.field.hero_x = 60;
        frame::Form_KeyDown(g, platform::vk::kRight, 0);
        const auto before = f.game.runner.ticks();
        const std::int64_t t0 = f.game.runner.now();
        f.game.screen.clear_trace();
        const auto ms = run_until(f.pacer, [&] { return f.game.runner.ticks() >= before + 2; });
        frame::Form_KeyUp(g, platform::vk::kRight, 0);
        shown = distinct_on_screen(f.game.screen, t0, t0 + 165);
        state.SetIterationTime(static_cast<double>(ms) / 1000.0);
    }
    state.counters["pictures_seen"] = shown;
}

}  // namespace

BENCHMARK(WalkingStep)
    ->Name("Pacing_WalkingStep")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Wipe)
    ->Name("Pacing_RectWipeOpen")
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Wipe)
    ->Name("Pacing_RectWipeClose")
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Wipe)
    ->Name("Pacing_DiscWipeOpen")
    ->Arg(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(Wipe)
    ->Name("Pacing_DiscWipeClose")
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(TimedWait)
    ->Name("Pacing_TimedWait0.3")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(SceneSteps)
    ->Name("Pacing_SceneStep")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
