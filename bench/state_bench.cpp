// The whole game's snapshot, restore and hash, on a day of a new game with its message window
// open: each against a memcpy of the bitmap in the same run, and as a share of a 60-Hz frame
// (a rollback takes a snapshot at every page, so one must cost far less than a frame).
#include <benchmark/benchmark.h>

#include "core/state_registry.h"
#include "day_start.h"
#include "memcpy_baseline.h"

namespace {

using bench_support::memcpyBaseline;
using bench_support::startDay;
using bench_support::reportRatio;
using bench_support::timedLoop;

constexpr double kFrameNs = 1e9 / 60;

void report(benchmark::State& state, double ns, const core::GameSnapshot& snapshot) {
    reportRatio(state, ns);
    state.counters["frame_share"] = ns / kFrameNs;
    state.counters["KiB_beyond_pictures"] =
        static_cast<double>(snapshot.bytes() - snapshot.pictureBytes()) / 1024;
    state.counters["KiB_pictures"] = static_cast<double>(snapshot.pictureBytes()) / 1024;
}

void BM_SnapshotGame(benchmark::State& state) {
    startDay();
    core::GameSnapshot last;
    const double ns = timedLoop(state, [&] {
        last = core::snapshotGame();
        benchmark::ClobberMemory();
    });
    report(state, ns, last);
}

void BM_RestoreGame(benchmark::State& state) {
    startDay();
    const core::GameSnapshot snapshot = core::snapshotGame();
    const double ns = timedLoop(state, [&] {
        core::restoreGame(snapshot);
        benchmark::ClobberMemory();
    });
    report(state, ns, snapshot);
}

void BM_HashGame(benchmark::State& state) {
    startDay();
    uint64_t hash = 0;
    const double ns = timedLoop(state, [&] { benchmark::DoNotOptimize(hash = core::hashGame()); });
    report(state, ns, core::snapshotGame());
}

BENCHMARK(memcpyBaseline);
BENCHMARK(BM_SnapshotGame);
BENCHMARK(BM_RestoreGame);
BENCHMARK(BM_HashGame);

}  // namespace
