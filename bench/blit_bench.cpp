// The block copies beside memcpy of the same bytes, and beside pixman's composites of the same
// buffers when pixman is installed: the copies are the hottest loops of the game.
#include <benchmark/benchmark.h>
#ifdef FELMORA_HAVE_PIXMAN
#include <pixman.h>
#endif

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

#ifdef FELMORA_HAVE_PIXMAN
// pixman over the very same buffers: x8b8g8r8 is our 0x00BBGGRR. pixman composites (Porter-Duff
// and blend modes) rather than combining bits, so each of our operations is set beside the
// composite an engine built on pixman would use for it: SRC for SRCCOPY, MULTIPLY for SRCAND
// (the same result for masks of black and white), and a sprite drawn OVER through an 8-bit
// coverage mask for the masked sprite.
pixman_image_t* image_of(Surface& s) {
    return pixman_image_create_bits(PIXMAN_x8b8g8r8, s.pixel_width(), s.pixel_height(), s.row(0),
                                    s.pixel_width() * static_cast<int>(sizeof(std::uint32_t)));
}

template <pixman_op_t op>
void BM_Pixman(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Surface dst = filled(w, h, 1);
    Surface src = filled(w, h, 2);
    pixman_image_t* d = image_of(dst);
    pixman_image_t* s = image_of(src);
    for (auto _ : state) {
        pixman_image_composite32(op, s, nullptr, d, 0, 0, 0, 0, 0, 0, w, h);
        benchmark::DoNotOptimize(dst.row(0));
        benchmark::ClobberMemory();
    }
    pixman_image_unref(s);
    pixman_image_unref(d);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * w * h * 4);
}

void BM_PixmanMaskedSprite(benchmark::State& state) {
    Surface dst = filled(800, 576, 3);
    Surface sheet = filled(256, 64, 4);
    std::vector<std::uint8_t> coverage(256 * 64);
    for (std::size_t i = 0; i < coverage.size(); ++i) coverage[i] = (i * 7919u) % 3 == 0 ? 0 : 255;
    pixman_image_t* d = image_of(dst);
    pixman_image_t* s = pixman_image_create_bits(PIXMAN_a8b8g8r8, 256, 64, sheet.row(0), 256 * 4);
    pixman_image_t* m = pixman_image_create_bits(
        PIXMAN_a8, 256, 64, reinterpret_cast<std::uint32_t*>(coverage.data()), 256);
    int x = 0;
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_OVER, s, m, d, 32, 0, 32, 0, x, 200, 32, 32);
        x = (x + 37) % 760;
        benchmark::ClobberMemory();
    }
    pixman_image_unref(m);
    pixman_image_unref(s);
    pixman_image_unref(d);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * 32 * 32 * 4);
}
#endif

}  // namespace

#ifdef FELMORA_HAVE_PIXMAN
BENCHMARK(BM_Pixman<PIXMAN_OP_SRC>)->Name("BM_PixmanSrc")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Pixman<PIXMAN_OP_MULTIPLY>)
    ->Name("BM_PixmanMultiply")
    ->Args({800, 576})
    ->Args({32, 32});
BENCHMARK(BM_PixmanMaskedSprite);
#endif
BENCHMARK(BM_Memcpy)->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Blit<Rop::SrcCopy>)->Name("BM_SrcCopy")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Blit<Rop::SrcAnd>)->Name("BM_SrcAnd")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_Blit<Rop::SrcInvert>)->Name("BM_SrcInvert")->Args({800, 576})->Args({32, 32});
BENCHMARK(BM_MaskedSprite);
