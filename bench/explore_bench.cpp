// The explorer on the demo story: a walk of the first day of a new game bounded by its distinct
// states, against a memcpy of the bitmap in the same run, with the states walked a second and
// the frames each costs.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_files.h"
#include "explore_walk.h"
#include "memcpy_baseline.h"
#include "subcommand.h"

namespace {

namespace fs = std::filesystem;
using bench_support::memcpyBaseline;
using bench_support::reportRatio;
using bench_support::timedLoop;

// The demo story's medium, built once for the program and removed as it ends.
struct StoryMedium {
    std::string folder, medium;
    StoryMedium() {
        std::string error;
        folder = bench_support::makeScratchFolder("vm_explore_bench", error);
        if (folder.empty()) return;
        const std::string m = folder + "/medium";
        if (vmtool::runMedium({m}) == 0 &&
            vmtool::runScenario({"build", std::string(VM_SOURCE_DIR) + "/content/story", m}) == 0)
            medium = m;
    }
    ~StoryMedium() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

const std::string& storyMedium() {
    static const StoryMedium built;
    return built.medium;
}

void BM_ExploreFirstDay(benchmark::State& state) {
    if (storyMedium().empty()) return state.SkipWithError("cannot build the story's medium");
    const fs::path scratch = fs::path(storyMedium()).parent_path() / "walk";
    vmtool::explore::WalkLimits limits;
    limits.days = 1;
    limits.states = state.range(0);
    vmtool::explore::WalkResult last;
    const double ns = timedLoop(state, [&] {
        last = vmtool::explore::walk({storyMedium(), scratch.string(), 0}, limits);
        benchmark::DoNotOptimize(last.distinct);
    });
    reportRatio(state, ns);
    state.counters["distinct"] = static_cast<double>(last.distinct);
    state.counters["states_per_s"] = static_cast<double>(last.states) * 1e9 / ns;
    state.counters["frames_per_state"] =
        static_cast<double>(last.frames) / static_cast<double>(last.states);
}

}  // namespace

BENCHMARK(memcpyBaseline);
BENCHMARK(BM_ExploreFirstDay)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(2);
