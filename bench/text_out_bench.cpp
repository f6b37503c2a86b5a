// Cost of one line of GBK text output (glyphs already cached) against copying the 640x32
// strip of the bitmap that the line covers.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/gdi_text.h"
#include "platform/platform.h"

namespace {

// Twenty double-byte characters: a full 640-pixel line of the message window.
const std::string kLine = [] {
    std::string line;
    const char* characters[] = {"\xC4\xFA", "\xBA\xC3", "\xCA\xC0", "\xBD\xE7", "\xD6\xD0"};
    for (int i = 0; i < 20; ++i) line += characters[i % 5];
    return line;
}();

void BM_TextOutLine(benchmark::State& state) {
    if (!platform::loadGameFont("").empty() || !platform::gameFontLoaded()) {
        state.SkipWithError("the game font is not installed");
        return;
    }
    platform::textOut(0, 100, kLine, 0x7FFF);  // renders and caches the glyphs
    for (auto _ : state) {
        platform::textOut(0, 100, kLine, 0x7FFF);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextOutLine);

void BM_MemcpyOfTheStrip(benchmark::State& state) {
    std::vector<uint16_t> source(640 * 32, 0x1234);
    for (auto _ : state) {
        std::memcpy(platform::screenBits() + 640 * 348, source.data(), source.size() * 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyOfTheStrip);

}  // namespace
