// The block copies beside memcpy of the same bytes: the copies are the hottest loops of the game.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/surface.h"

namespace {

using platform::Rop;
using platform::Surface;

Surface filled(int w, int h, std::uint32_t seed) {
    Surface s("bench", w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) s.row(y)[x] = (seed * 2654435761u + x * 40503u + y) & 0xFFFFFF;
    }
    return s;
}

void BM_Memcpy(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::vector<std::uint32_t> a(static_cast<std::size_t>(w) * h, 1), b(a.size(), 2);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * w * h * 4);
}

template <Rop op>
void BM_Blit(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Surface dst = filled(w, h, 1);
    const Surface src = filled(w, h, 2);
    for (auto _ : state) {
        platform::blit(dst, 0, 0, w, h, src, 0, 0, op);
        benchmark::DoNotOptimize(dst.row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * w * h * 4);
}

// A 32 x 32 masked sprite from a sheet onto a full-size buffer: AND of the mask, XOR of the image.
void BM_MaskedSprite(benchmark::State& state) {
    Surface dst = filled(800, 576, 3);
    const Surface sheet = filled(256, 64, 4);
    const Surface mask = filled(256, 64, 5);
    int x = 0;
    for (auto _ : state) {
        platform::blit(dst, x, 200, 32, 32, mask, 32, 0, Rop::SrcAnd);
        platform::blit(dst, x, 200, 32, 32, sheet, 32, 0, Rop::SrcInvert);
        x = (x + 37) % 760;
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * 32 * 32 * 4);
}

}  // namespace

BENCHMARK(BM_Memcpy)->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Blit<Rop::SrcCopy>)->Name("BM_SrcCopy")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Blit<Rop::SrcAnd>)->Name("BM_SrcAnd")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Blit<Rop::SrcInvert>)->Name("BM_SrcInvert")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_MaskedSprite);
