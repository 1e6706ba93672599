// How many times a copy of the 800 x 576 composition buffer a piece of drawing takes, measured in
// interleaved rounds of both so that the machine's drift touches both alike.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

namespace bench_support {

template <typename Frame>
double times_memcpy(Frame&& frame, int rounds) {
    std::vector<std::uint32_t> a(800 * 576, 1), b(a.size(), 2);
    using clock = std::chrono::steady_clock;
    clock::duration drawn{}, copy{};
    for (int round = 0; round < rounds; ++round) {
        auto t = clock::now();
        frame();
        drawn += clock::now() - t;
        t = clock::now();
        std::memcpy(b.data(), a.data(), a.size() * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
        copy += clock::now() - t;
    }
    return static_cast<double>(drawn.count()) / static_cast<double>(copy.count());
}

}  // namespace bench_support
