// The presentation's busiest procedures beside memcpy of one 800 x 576 buffer in the same run:
// the battle compositor with all 31 slots shown, one full 66-character line of text, and one
// frame of a wipe.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/headless.h"
#include "gfx/compose.h"
#include "gfx/effects.h"
#include "gfx/numbers.h"
#include "gfx/text.h"
#include "memcpy_ratio.h"

namespace {

namespace fs = std::filesystem;

// A started game on the built game folder, with a battle's pictures loaded and every slot shown.
struct Battle {
    Battle() {
        dir = fs::temp_directory_path() / "felmora-bench-presentation";
        fs::create_directories(dir);
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(FELMORA_GAME_DIR)) {
            if (e.is_directory())
                fs::create_directory_symlink(e.path(), dir / e.path().filename(), ec);
        }
        game = std::make_unique<app::HeadlessGame>(dir);
        game->start(1, false);
        Game& g = game->game;
        auto& s = g.gfx.s;
        gfx::load_picture(g, s.buffer2, "graphic\\bg\\bg1.");
        const char* effects[] = {"heal", "damage", "bigice", "elecitel", "smoke"};
        for (int i = 1; i <= 5; ++i) {
            const std::string n = std::to_string(i);
            gfx::load_picture(g, s.enemy[i], "charact\\enemy\\enemy" + n + ".");
            gfx::load_picture(g, s.enemym[i], "charact\\enemy\\enemy" + n + "m.");
            const std::string e = effects[i - 1];
            gfx::load_picture(g, s.parac[i], "charact\\magic\\" + e + ".");
            gfx::load_picture(g, s.paracm[i], "charact\\magic\\" + e + "m.");
            gfx::load_picture(g, s.magic[i], "charact\\magic\\" + e + ".");
            gfx::load_picture(g, s.magicm[i], "charact\\magic\\" + e + "m.");
            g.battle.enemy_size[static_cast<std::size_t>(i - 1)] = 2;
            gfx::fill_number_piece(g, i, 1234 * i % 9999, 1);
        }
        g.battle.effect_picture = 1;
        g.battle.effect_size = 2;
        g.battle.bullet_kind = 1;
        g.battle.battle_command = 2;
        for (int slot = 1; slot <= 31; ++slot) {
            g.battle.sprite_visible[static_cast<std::size_t>(slot)] = 1;
            g.battle.sprite_x[static_cast<std::size_t>(slot)] = 20 * slot;
            g.battle.sprite_y[static_cast<std::size_t>(slot)] = 10 + 15 * slot;
        }
    }
    ~Battle() {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<app::HeadlessGame> game;
};

Battle& battle() {
    static Battle b;
    return b;
}

void BM_MemcpyScreen(benchmark::State& state) {
    std::vector<std::uint32_t> a(800 * 576, 1), b(a.size(), 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

void BM_SpriteAllSlots(benchmark::State& state) {
    Game& g = battle().game->game;
    for (auto _ : state) {
        gfx::スプライト(g);
        benchmark::ClobberMemory();
    }
}

void BM_FprcesFullLine(benchmark::State& state) {
    Game& g = battle().game->game;
    g.gfx.font_choice = static_cast<int>(state.range(0));  // 0 the bitmap font, 1 Gothic
    const std::string line =
        "Ｃ7オト：ここは音楽の国フェルモーラの大地。三つの行にわたる長い台詞の終わりには、"
        "いつもこの続きの印がつく。キーを押せば次の台詞へ進む。";
    for (auto _ : state) {
        gfx::Fprces(g, 0, 0, line, 0);
        benchmark::ClobberMemory();
    }
}

// One frame of a disc wipe as the window sees it (drawn, not put off), and the same frame's time
// divided by a memcpy of the 800 x 576 composition buffer timed in the same run (goal: at most 3).
void BM_WipeFrame(benchmark::State& state) {
    auto& game = *battle().game;
    Game& g = game.game;
    game.screen.draw_every_picture(true);
    g.frame.speed_setting = 1;
    auto frame = [&g] {
        gfx::画面エフェクト初期(g, 3);
        g.gfx.effect_pos = 200;
        gfx::画面エフェクト処理2(g);
        benchmark::ClobberMemory();
    };
    for (auto _ : state) frame();
    state.counters["x_memcpy"] = bench_support::times_memcpy(frame, 200);
    game.screen.draw_every_picture(false);
}

}  // namespace

BENCHMARK(BM_MemcpyScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteAllSlots)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FprcesFullLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeFrame)->Unit(benchmark::kMicrosecond);
