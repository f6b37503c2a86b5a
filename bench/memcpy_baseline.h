// Timing against a memcpy of the whole bitmap measured in the same run: each benchmark
// reports its mean time as a multiple of the baseline's ("vs_memcpy" counter). A program
// registers memcpyBaseline first, so that it runs before the benchmarks compared with it.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace bench_support {

constexpr size_t kBitmapBytes = platform::kScreenPixels * sizeof(uint16_t);

inline double& baselineNs() {
    static double ns = 0;
    return ns;
}

// Runs body for every iteration and returns the mean processor time of one, in nanoseconds
// (processor time, so that other programs running on the machine do not move the ratios).
template <typename Body>
double timedLoop(benchmark::State& state, Body body) {
    const std::clock_t start = std::clock();
    for (auto _ : state) body();
    const double total = 1e9 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return state.iterations() ? total / static_cast<double>(state.iterations()) : 0;
}

inline void reportRatio(benchmark::State& state, double ns) {
    if (baselineNs() > 0) state.counters["vs_memcpy"] = ns / baselineNs();
}

// 5-5-5 pixels that change from one to the next.
inline std::vector<uint16_t> sampleBitmap() {
    std::vector<uint16_t> bits(platform::kScreenPixels);
    for (size_t i = 0; i < bits.size(); ++i)
        bits[i] = static_cast<uint16_t>(i * 2654435761u >> 17) & 0x7FFF;
    return bits;
}

// memcpy of the 614,400 bytes of the bitmap.
inline void memcpyBaseline(benchmark::State& state) {
    const std::vector<uint16_t> bits = sampleBitmap();
    std::vector<uint8_t> target(kBitmapBytes);
    baselineNs() = timedLoop(state, [&] {
        std::memcpy(target.data(), bits.data(), kBitmapBytes);
        benchmark::ClobberMemory();
    });
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kBitmapBytes));
}

}  // namespace bench_support
