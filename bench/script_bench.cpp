// The interpreter's speed: commands a second of runscript on a loop of arithmetic and
// jumps, against a plain C++ loop doing the same arithmetic in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "core/scenario_state.h"
#include "script/interpreter.h"
#include "script/script_assembler.h"

namespace {

constexpr int kCommandsPerRound = 5;

// Commands a second of the plain loop, measured first, so that the interpreter's run can
// report how many times slower it is.
double plainCommandsPerSecond = 0;

using Clock = std::chrono::steady_clock;

// Commands a second over the benchmark's iterations since start.
double commandsPerSecond(benchmark::State& state, Clock::time_point start, int perIteration) {
    const std::chrono::duration<double> seconds = Clock::now() - start;
    state.SetItemsProcessed(int64_t(state.iterations()) * perIteration);
    return double(state.iterations()) * perIteration / seconds.count();
}

// The script's loop in C++: one round is the loop's five commands.
struct PlainWords {
    int16_t w0 = 0, w1 = 0, w2 = 1;
};

inline void plainRound(PlainWords& w) {
    w.w1 = int16_t(w.w1 + 3);
    w.w2 = int16_t(w.w2 * 5);
    w.w2 = int16_t(w.w2 ^ 7);
    w.w0 = int16_t(w.w0 + 1);
    if (!(w.w0 < 30000)) w.w0 = 0;
}

void BM_PlainLoop(benchmark::State& state) {
    PlainWords w;
    const auto start = Clock::now();
    for (auto _ : state) {
        plainRound(w);
        benchmark::DoNotOptimize(w);
    }
    plainCommandsPerSecond = commandsPerSecond(state, start, kCommandsPerRound);
}

void BM_Runscript(benchmark::State& state) {
    auto bytes = script::assembleScript(R"(
            WORK 2 = 1
    loop:   WORK 1 += 3
            WORK 2 *= 5
            WORK 2 ^= 7
            WORK 0 += 1
            IFW 0 < 30000 loop
            WORK 0 = 0
            JMP loop
    )")
                     .bytes;
    script::resetInterpreter();
    core::scenario() = core::ScenarioState{};
    script::runscript(bytes);  // the script starts and its first command runs
    const auto start = Clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(script::runscript(bytes));
    const double rate = commandsPerSecond(state, start, 1);
    if (plainCommandsPerSecond > 0)
        state.counters["times_slower_than_plain"] = plainCommandsPerSecond / rate;
    if (script::interpreter().halted) state.SkipWithError("the script stopped");
}

}  // namespace

BENCHMARK(BM_PlainLoop);
BENCHMARK(BM_Runscript);
