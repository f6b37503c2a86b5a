// Cost of one fade pass over the 640x480 16-bit bitmap, as a multiple of a plain memcpy of
// the same 614,400 bytes measured in the same run ("vs_memcpy" counter; the goal is 2 or less).
#include <benchmark/benchmark.h>

#include <vector>

#include "graphics/fade_passes.h"
#include "memcpy_baseline.h"
#include "platform/platform.h"

namespace {

using bench_support::sampleBitmap;
using bench_support::timedLoop;
constexpr size_t kPixels = platform::kScreenPixels;

void report(benchmark::State& state, double ns) {
    bench_support::reportRatio(state, ns);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bench_support::kBitmapBytes));
}

void BM_Memcpy614400(benchmark::State& state) { bench_support::memcpyBaseline(state); }
BENCHMARK(BM_Memcpy614400);

// A fade-out pass works in place; the picture is refreshed outside the timing every 64
// passes so that the pixels are not all black.
void BM_FadeOutPass(benchmark::State& state) {
    const std::vector<uint16_t> bits = sampleBitmap();
    std::vector<uint16_t> screen = bits;
    const int pass = static_cast<int>(state.range(0));
    int n = 0;
    report(state, timedLoop(state, [&] {
               graphics::darkenPass(screen.data(), kPixels, pass);
               benchmark::ClobberMemory();
               if (++n % 64 == 0) {
                   state.PauseTiming();
                   screen = bits;
                   state.ResumeTiming();
               }
           }));
}
BENCHMARK(BM_FadeOutPass)->Arg(0)->Arg(2);

// A fade-in or fade-to-white step reads the saved picture and writes the bitmap.
void BM_FadeInStepFromBlack(benchmark::State& state) {
    const std::vector<uint16_t> target = sampleBitmap();
    std::vector<uint16_t> screen(kPixels);
    report(state, timedLoop(state, [&] {
               graphics::quartersOfBlack(target.data(), screen.data(), kPixels, 3);
               benchmark::ClobberMemory();
           }));
}
BENCHMARK(BM_FadeInStepFromBlack);

void BM_FadeStepToWhite(benchmark::State& state) {
    const std::vector<uint16_t> target = sampleBitmap();
    std::vector<uint16_t> screen(kPixels);
    report(state, timedLoop(state, [&] {
               graphics::quartersOfWhite(target.data(), screen.data(), kPixels, 3);
               benchmark::ClobberMemory();
           }));
}
BENCHMARK(BM_FadeStepToWhite);

}  // namespace
