// Full-screen drawing of the graphics core against a memcpy of the same 614,400 bytes
// measured first in the same run ("vs_memcpy" counter): the opaque copy of a full-screen
// picture, the keyed line-doubled copy, the menu picture and tile copies and the screen-wide
// halving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/pixels.h"

namespace {

constexpr size_t kBytes = graphics::kPixels * sizeof(uint16_t);

double baselineNs = 0;

// Runs body for every iteration and returns the mean processor time of one in nanoseconds
// (processor time, so that other programs running on the machine do not move the ratios).
template <typename Body>
double timedLoop(benchmark::State& state, Body body) {
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        body();
        benchmark::ClobberMemory();
    }
    const double total = 1e9 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
}

void reportRatio(benchmark::State& state, double ns) {
    if (baselineNs > 0) state.counters["vs_memcpy"] = ns / baselineNs;
}

// A picture with about a quarter of its pixels transparent and a few blend keys, as a
// character picture over a scene has.
void fillWorkImage() {
    auto& work = graphics::bitmapState().workImage;
    for (size_t i = 0; i < work.size(); ++i) {
        const auto v = static_cast<uint16_t>((i * 2654435761u >> 17) & 0x7FFF);
        work[i] = (v & 3) == 0 ? 0 : v == 0x1234 ? graphics::kMenuKey : v;
    }
}

void BM_Memcpy614400(benchmark::State& state) {
    std::vector<uint16_t> from(graphics::kPixels, 0x1234), to(graphics::kPixels);
    baselineNs = timedLoop(state, [&] { std::memcpy(to.data(), from.data(), kBytes); });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBytes));
}
BENCHMARK(BM_Memcpy614400);

void BM_PutimageOpaqueFullScreen(benchmark::State& state) {
    fillWorkImage();
    reportRatio(state, timedLoop(state, [] { graphics::putimage(0, 0, 640, 480, false, false); }));
}
BENCHMARK(BM_PutimageOpaqueFullScreen);

void BM_PutimageKeyedDoubledFullScreen(benchmark::State& state) {
    fillWorkImage();
    reportRatio(state, timedLoop(state, [] { graphics::putimage(0, 0, 640, 240, true, true); }));
}
BENCHMARK(BM_PutimageKeyedDoubledFullScreen);

void BM_PutimageKeyedDoubledBlended(benchmark::State& state) {
    fillWorkImage();
    graphics::setblend(1);
    reportRatio(state, timedLoop(state, [] { graphics::putimage(0, 0, 640, 240, true, true); }));
    graphics::setblend(0);
}
BENCHMARK(BM_PutimageKeyedDoubledBlended);

// The menu picture copy and the tile copy, full screen, in the blend mode that mixes their key.
void BM_Putimage2xBlendedFullScreen(benchmark::State& state) {
    fillWorkImage();
    graphics::setblend(1);
    reportRatio(state, timedLoop(state, [] { graphics::putimage2x(0, 0, 640, 240); }));
    graphics::setblend(0);
}
BENCHMARK(BM_Putimage2xBlendedFullScreen);

void BM_PuttileBlendedFullScreen(benchmark::State& state) {
    fillWorkImage();
    const auto& work = graphics::bitmapState().workImage;
    const std::vector<uint16_t> tile(work.begin(), work.begin() + 640 * 240);
    graphics::setblend(2);
    reportRatio(state, timedLoop(state, [&tile] { graphics::puttile(tile, 0, 0, 640, 240); }));
    graphics::setblend(0);
}
BENCHMARK(BM_PuttileBlendedFullScreen);

void BM_HalveScreen(benchmark::State& state) {
    uint16_t* screen = platform::screenBits();
    std::fill(screen, screen + graphics::kPixels, 0x7FFF);
    reportRatio(state,
                timedLoop(state, [screen] { graphics::halvePixels(screen, graphics::kPixels); }));
}
BENCHMARK(BM_HalveScreen);

}  // namespace
