// Rollback's cost: taking a point after a page, a step back or forward with the window's
// redraw, each against a memcpy of the bitmap and as a share of a 60-Hz frame; and what
// 1,000 points of one scene hold when every page shows a text of its own and the backlog
// keeps them.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "core/state_registry.h"
#include "day_start.h"
#include "graphics/screen_output.h"
#include "memcpy_baseline.h"
#include "msgwin/message_window.h"
#include "platform/gdi_text.h"
#include "platform/host/resident_memory.h"
#include "platform/platform.h"
#include "shell/comforts/comforts.h"
#include "shell/comforts/rollback_history.h"

namespace {

using bench_support::memcpyBaseline;
using bench_support::reportRatio;
using bench_support::timedLoop;

constexpr double kFrameNs = 1e9 / 60;
constexpr size_t kPoints = 1000;
constexpr double kMiB = 1024.0 * 1024.0;

// The day with the game's font, so that each page draws its text into the bitmap.
bool startDay(benchmark::State& state) {
    if (!platform::loadGameFont("").empty() || !platform::gameFontLoaded()) {
        state.SkipWithError("the game font is not installed");
        return false;
    }
    bench_support::startDay();
    // The comforts' listeners, so that the backlog keeps the pages as in a game.
    shell::comforts::install();
    return true;
}

// Page n's text: 40 characters of the first level of GBK, none of its pages alike.
std::string pageText(size_t n) {
    std::string text;
    uint32_t seed = static_cast<uint32_t>(n) * 2654435761u + 1;
    for (int k = 0; k < 40; ++k) {
        seed = seed * 1103515245u + 12345u;
        const uint32_t index = seed >> 16;
        text += static_cast<char>(0xB0 + index % 40);
        text += static_cast<char>(0xA1 + (index / 40) % 94);
    }
    return text;
}

// The next page shown and drawn as a frame of the day would draw it.
void showPage(size_t n) {
    msgwin::msgshow(pageText(n).c_str());
    msgwin::msgstep(0);
}

void fill(shell::comforts::PointHistory& points, size_t count) {
    for (size_t n = 0; n < count; ++n) {
        showPage(n);
        points.take(static_cast<long>(n));
    }
}

void reportFrameShare(benchmark::State& state, double ns) {
    reportRatio(state, ns);
    state.counters["frame_share"] = ns / kFrameNs;
}

void BM_TakePointAfterAPage(benchmark::State& state) {
    if (!startDay(state)) return;
    shell::comforts::PointHistory points(kPoints);
    size_t n = 0;
    const double ns = timedLoop(state, [&] {
        state.PauseTiming();
        showPage(n);
        state.ResumeTiming();
        points.take(static_cast<long>(n++));
    });
    reportFrameShare(state, ns);
}

// One step back and one forward again over the filled points, each with the redraw.
void BM_StepBackAndForward(benchmark::State& state) {
    if (!startDay(state)) return;
    shell::comforts::PointHistory points(kPoints);
    fill(points, kPoints);
    size_t at = kPoints - 1;
    const double ns = timedLoop(state, [&] {
        at = at == kPoints - 1 ? kPoints - 2 : kPoints - 1;
        points.restore(at);
        graphics::paintscreen();
        benchmark::ClobberMemory();
    });
    reportFrameShare(state, ns);
}

// A thousand pages of one scene, each with a text of its own, then the whole way back.
void BM_ThousandPointsOfOneScene(benchmark::State& state) {
    if (!startDay(state)) return;
    const size_t snapshotBytes = core::snapshotGame().bytes();
    for (auto _ : state) {
        const double heapBefore = static_cast<double>(platform::heapInUseKiB());
        shell::comforts::PointHistory points(kPoints);
        fill(points, kPoints);
        // What the points hold, shared copies once: the heap they took.
        state.counters["MiB_held"] =
            (static_cast<double>(platform::heapInUseKiB()) - heapBefore) / 1024;
        const std::clock_t start = std::clock();
        for (size_t i = kPoints; i-- > 0;) points.restore(i);
        const double backNs = 1e9 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.counters["MiB_as_whole_snapshots"] =
            static_cast<double>(snapshotBytes * kPoints) / kMiB;
        state.counters["step_back_frame_share"] = backNs / kPoints / kFrameNs;
    }
}

BENCHMARK(memcpyBaseline);
BENCHMARK(BM_TakePointAfterAPage);
BENCHMARK(BM_StepBackAndForward);
BENCHMARK(BM_ThousandPointsOfOneScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
