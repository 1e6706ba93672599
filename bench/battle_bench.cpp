// The battle: one composed frame as a player sees it in the middle of an action (the zone's
// background, five enemies, four members, effect and number sprites over them, the one-line
// message window), timed beside a memcpy of the 800 x 576 composition buffer in the same run
// (goal: at most 4 ×); and a whole seeded battle played headless from the encounter to the wipe
// after the results, as game time over wall time (goal: at least 200 ×).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless.h"
#include "battle/battle.h"
#include "frame/game.h"
#include "frame/tick.h"
#include "gfx/compose.h"
#include "gfx/numbers.h"
#include "gfx/text.h"
#include "memcpy_ratio.h"
#include "party/party.h"
#include "platform/keys.h"

namespace {

namespace fs = std::filesystem;

// A started game on a folder that shares the built game's pictures, maps, music and sounds.
struct BattleGame {
    BattleGame() {
        dir = fs::temp_directory_path() / "felmora-bench-battle";
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(FELMORA_GAME_DIR)) {
            if (e.is_directory())
                fs::create_directory_symlink(e.path(), dir / e.path().filename(), ec);
        }
        game = std::make_unique<app::HeadlessGame>(dir);
        game->start(1, false);
    }
    ~BattleGame() {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<app::HeadlessGame> game;
};

BattleGame& battle_game() {
    static BattleGame b;
    return b;
}

// A party of four at level 3, whole, in the cave (zone 0).
void fresh_party(Game& g) {
    party::PartyState& p = g.party;
    p.party_size = 4;
    p.level = {3, 3, 3, 3};
    party::能力設定(g);
    p.hp = p.max_hp;
    p.mp = p.max_mp;
    p.condition = {};
    g.field.current_map = 4;
    g.frame.speed_setting = 1;
}

// The middle of a blow against the whole enemy party: every slot filled, the hit pictures and
// the numbers over the enemies, the message window open.
void set_up_frame(Game& g) {
    fresh_party(g);
    battle::敵設定(g, 0, 0);
    battle::BattleState& b = g.battle;
    auto& s = g.gfx.s;
    gfx::load_picture(g, s.buffer2, "graphic\\bg\\bg1.");
    for (int e = 0; e < 5; ++e) {
        const auto i = static_cast<std::size_t>(e);
        if (b.enemy_condition[i] >= 7) {
            // An empty slot of the party drawn gets the first slot's kind: five enemies shown.
            battle::敵読み込み(g, 1 + e, e + 1);
            b.enemy_condition[i] = 0;
            b.enemy_size[i] = 1;
        }
    }
    battle::敵表示(g);
    for (int m = 0; m < 4; ++m) {
        const auto i = static_cast<std::size_t>(m + 1);
        b.sprite_visible[i] = 1;
        b.sprite_x[i] = b.battle_positions[0][i - 1][0];
        b.sprite_y[i] = b.battle_positions[0][i - 1][1];
        b.party_pose[i - 1] = m % 2;
        b.party_weapon_pose[i - 1] = g.party.weapon[i - 1];
    }
    b.party_pose[0] = 1;
    battle::敵ダメージアニメ(g, 6);
    for (int e = 0; e < 5; ++e) b.hit_amount[static_cast<std::size_t>(e)] = 7 + 13 * e;
    gfx::数値出現(g, 1, 1, 1, 1, 1);
    gfx::敵ダメージ数値セット(g, 7, 20, 33, 46, 59);
    frame::総合(g, frame::GameMode::idle);
    auto& w = s.Msgbx3;
    w.clear();
    gfx::Fprces(g, 0, 0, "Ｃ7オトの攻撃！", 29);
    w.visible = true;
    battle::戦いステータス出現(g);
}

void Battle_FrameComposition(benchmark::State& state) {
    auto& game = *battle_game().game;
    Game& g = game.game;
    set_up_frame(g);
    game.screen.draw_every_picture(true);
    auto frame = [&g] {
        gfx::スプライト(g);
        benchmark::ClobberMemory();
    };
    for (auto _ : state) frame();
    state.counters["x_memcpy"] = bench_support::times_memcpy(frame, 300);
    game.screen.draw_every_picture(false);
}

void Battle_MemcpyBuffer(benchmark::State& state) {
    std::vector<std::uint32_t> a(800 * 576, 1), b(a.size(), 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

// One battle from the encounter to the wipe that leaves its results (or to the first scene after
// a defeat): every member attacks the first standing enemy, every message gets Enter.
void Battle_WholeRun(benchmark::State& state) {
    auto& game = *battle_game().game;
    Game& g = game.game;
    using frame::GameMode;
    double game_ms = 0, wall_ms = 0;
    std::int64_t turns = 0;
    int ended = 0, last_mode = 0, last_context = 0;
    for (auto _ : state) {
        fresh_party(g);
        g.rng.seed(12345);
        const std::int64_t start = game.runner.now();
        const auto t0 = std::chrono::steady_clock::now();
        battle::敵遭遇(g, 0);
        bool results = false;
        ended = 0;
        for (int guard = 0; guard < 200000; ++guard) {
            const int mode = g.frame.game_mode;
            // The results end where their mode hands over: to the wipe back to the field, or
            // to the first scene after a defeat.
            if (mode == GameMode::scene2) results = true;
            if (results && mode != GameMode::scene2) {
                ended = 1;
                break;
            }
            if (mode == GameMode::menu &&
                g.dialogue.select_context == dialogue::MenuContext::battle_commands) {
                ++turns;
                game.tap(platform::vk::kRight);
                game.tap(platform::vk::kEnter);
            } else if (mode == GameMode::menu &&
                       g.dialogue.select_context == dialogue::MenuContext::battle_target) {
                game.tap(platform::vk::kEnter);
            } else if (mode == GameMode::key_wait || (mode == GameMode::scene2 && guard % 8 == 0)) {
                // A key for every message (the results wait for one in their own steps).
                game.tap(platform::vk::kEnter);
            } else {
                game.tick();
            }
        }
        wall_ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count();
        game_ms += static_cast<double>(game.runner.now() - start);
        last_mode = g.frame.game_mode;
        last_context = g.dialogue.select_context;
        // Back to a quiet state for the next round.
        g.battle.in_battle = 0;
        frame::総合(g, GameMode::idle);
    }
    state.counters["game_over_wall"] = wall_ms > 0 ? game_ms / wall_ms : 0;
    state.counters["game_s"] = game_ms / 1000.0 / static_cast<double>(state.iterations());
    state.counters["ended"] = ended;
    state.counters["last_mode"] = last_mode;
    state.counters["last_context"] = last_context;
    state.counters["outcome"] = g.battle.battle_outcome;
    state.counters["commands"] =
        static_cast<double>(turns) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(Battle_FrameComposition)->Unit(benchmark::kMicrosecond);
BENCHMARK(Battle_MemcpyBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(Battle_WholeRun)->Unit(benchmark::kMillisecond)->Iterations(3);
