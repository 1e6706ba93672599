// The walking step's slide beside plain memory copies of the same view: one step at speed
// class 1 draws 32 frames (the map buffer's view, the hero) and presents each to the headless
// screen, then redraws the tiles and people around the new cell and presents once more. The
// reference is 32 memcpys of the 736 x 544 view. Goal: the slide within 3 x the copies.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/headless.h"
#include "field_setup.h"

namespace {

// state.range(0): 1 every frame drawn (the window), 0 only the step's last picture drawn (a
// headless run that keeps no fingerprints).
void Field_StepSlide32(benchmark::State& state) {
    app::HeadlessGame game(std::filesystem::temp_directory_path() / "felmora-field-bench");
    game.screen.draw_every_picture(state.range(0) == 1);
    Game& g = game.game;
    bench_support::set_up_field(g);
    g.field.step_dx = 1;
    g.field.step_dy = 0;
    const auto before = game.screen.presents();
    for (auto _ : state) {
        field::step_slide(g);
        benchmark::ClobberMemory();
    }
    state.counters["presents_per_step"] = static_cast<double>(game.screen.presents() - before) /
                                          static_cast<double>(state.iterations());
}
void Field_Memcpy32View(benchmark::State& state) {
    std::vector<std::uint32_t> a(736 * 544, 1), b(a.size(), 2);
    for (auto _ : state) {
        for (int i = 0; i < 32; ++i) {
            std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
            benchmark::DoNotOptimize(b.data());
            benchmark::ClobberMemory();
        }
    }
}

}  // namespace

BENCHMARK(Field_StepSlide32)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Field_Memcpy32View)->Unit(benchmark::kMicrosecond);
