// prs against memcpy, zlib and LZ4 on scenario-like data: decompression speed and the
// compressed sizes of our optimal parse, our greedy parse and zlib at level 9. zlib runs
// first in each group; the others report how many times faster than it they are in the
// same run ("x_zlib" counter, processor time).
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "resources/prs.h"
#include "resources/prs_compress.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Message texts (GBK words, speaker brackets, markers, page breaks), byte-code-like
// scripts and day schedules, in the proportions of a scene pack.
const Bytes& corpus() {
    static const Bytes data = [] {
        std::mt19937 random(2024);
        Bytes out;
        std::vector<Bytes> words;
        for (int w = 0; w < 300; ++w) {
            Bytes word;
            // One to four characters of two bytes each, with lead bytes 0xB0 to 0xD7 and trail
            // bytes 0xA1 to 0xFA, so no word contains a zero byte or ASCII.
            const int length = 1 + int(random() % 4);
            for (int c = 0; c < length; ++c) {
                word.push_back(uint8_t(0xB0 + random() % 40));
                word.push_back(uint8_t(0xA1 + random() % 90));
            }
            words.push_back(word);
        }
        const char* markers[] = {"@P(A,012)", "@E(3)", "@WaitPad()", "\n", "~"};
        while (out.size() < 96 * 1024) {
            out.insert(out.end(), {0xA1, 0xB8});
            const int sentence = 4 + int(random() % 12);
            // Of the 90,000 possible pairs of draws, 599 have 0 as the smaller and a single one
            // has 299.
            for (int i = 0; i < sentence; ++i) {
                // Common words come up far more often than rare ones.
                const auto& w = words[std::min<size_t>(random() % 300, random() % 300)];
                out.insert(out.end(), w.begin(), w.end());
            }
            out.insert(out.end(), {0xA1, 0xA3, 0xA1, 0xB9});
            const char* m = markers[random() % 5];
            out.insert(out.end(), m, m + std::strlen(m));
            if (random() % 3 == 0) out.push_back(0);
        }
        // The 16 op values divisible by 3, with 0 among them, bring a second group of four bytes,
        // so a record is 4 or 8 bytes long and this part ends at most 7 bytes past 163,840.
        while (out.size() < 160 * 1024) {
            const uint8_t op = uint8_t(random() % 47);
            out.insert(out.end(), {op, 0, uint8_t(random() % 64), 0});
            if (op % 3 == 0) out.insert(out.end(), {uint8_t(random() % 10), 0, 1, 0});
        }
        // The 9,600 slots of two bytes add 19,200 bytes, for a corpus of 183,040 to 183,047 bytes.
        // About eight slots in nine are FF FF, which gives the compressors long runs to find.
        for (int day = 0; day < 8; ++day)
            for (int place = 0; place < 50; ++place)
                for (int slot = 0; slot < 24; ++slot) {
                    const bool scheduled = random() % 9 == 0;
                    out.push_back(scheduled ? uint8_t(random() % 40) : 0xFF);
                    out.push_back(scheduled ? uint8_t(random() % 7) : 0xFF);
                }
        return out;
    }();
    // Built on the first call and kept, so all benchmarks share the same bytes; the fixed seed
    // also makes them the same from run to run.
    return data;
}

const Bytes& prsStream() {
    static const Bytes s = resources::prsCompress(corpus());
    return s;
}

Bytes zlibCompress(const Bytes& in, int level) {
    // size goes in as the capacity and comes back as the number of bytes written, hence the resize
    // below. compressBound is the worst case, so incompressible input still fits.
    uLongf size = compressBound(in.size());
    Bytes out(size);
    compress2(out.data(), &size, in.data(), in.size(), level);
    out.resize(size);
    return out;
}

Bytes lz4Compress(const Bytes& in) {
    Bytes out(size_t(LZ4_compressBound(int(in.size()))));
    // LZ4 returns the number of bytes written, or 0 on failure, which would leave an empty vector
    // here.
    out.resize(size_t(LZ4_compress_default(reinterpret_cast<const char*>(in.data()),
                                           reinterpret_cast<char*>(out.data()), int(in.size()),
                                           int(out.size()))));
    return out;
}

void finish(benchmark::State& state) {
    // Counts uncompressed bytes in both directions, so the rates of compressors with different
    // output sizes can be compared.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(corpus().size()));
}

// Mean times of BM_ZlibInflate and BM_CompressZlib9, which the benchmarks after them divide by
// their own. The library may call a benchmark several times while it settles the iteration count;
// the last call's value stays. While a value is 0, as when a filter leaves zlib out, timesFaster
// adds no counter.
double zlibInflateNs = 0, zlibDeflateNs = 0;

// Runs body for every iteration and returns the mean processor time of one, in nanoseconds.
template <class Body>
double timedLoop(benchmark::State& state, Body body) {
    const std::clock_t start = std::clock();
    for (auto _ : state) body();
    // With CLOCKS_PER_SEC at 1,000,000, 500,000 ticks over 250 iterations are 5e8 ns in total and
    // 2,000,000 ns each.
    const double total = 1e9 * double(std::clock() - start) / CLOCKS_PER_SEC;
    return state.iterations() ? total / double(state.iterations()) : 0;
}

void timesFaster(benchmark::State& state, double zlibNs, double ns) {
    // 8,000 ns for zlib against 2,000 ns here gives 4; a value below 1 means slower than zlib.
    if (zlibNs > 0 && ns > 0) state.counters["x_zlib"] = zlibNs / ns;
}

void BM_Memcpy(benchmark::State& state) {
    Bytes out(corpus().size());
    timesFaster(state, zlibInflateNs, timedLoop(state, [&] {
                    std::memcpy(out.data(), corpus().data(), out.size());
                    // Letting the pointer escape makes the buffer visible to ClobberMemory, so the
                    // compiler can't drop the copy as unused.
                    benchmark::DoNotOptimize(out.data());
                    benchmark::ClobberMemory();
                }));
    finish(state);
}

void BM_Unpress(benchmark::State& state) {
    Bytes out(corpus().size());
    timesFaster(state, zlibInflateNs, timedLoop(state, [&] {
                    benchmark::DoNotOptimize(resources::unpress(prsStream(), out));
                    benchmark::ClobberMemory();
                }));
    // The comparison runs after timedLoop has read the clock, so it costs the result nothing. out
    // starts as zeros and matches only if the data was really unpacked.
    if (out != corpus()) state.SkipWithError("prs round trip differs");
    finish(state);
}

void BM_ZlibInflate(benchmark::State& state) {
    const Bytes packed = zlibCompress(corpus(), 9);
    Bytes out(corpus().size());
    zlibInflateNs = timedLoop(state, [&] {
        // uncompress overwrites size with the length it produced, so the capacity has to be set
        // again for each iteration.
        uLongf size = out.size();
        benchmark::DoNotOptimize(uncompress(out.data(), &size, packed.data(), packed.size()));
        benchmark::ClobberMemory();
    });
    if (out != corpus()) state.SkipWithError("zlib round trip differs");
    finish(state);
}

void BM_Lz4Decompress(benchmark::State& state) {
    const Bytes packed = lz4Compress(corpus());
    Bytes out(corpus().size());
    timesFaster(state, zlibInflateNs, timedLoop(state, [&] {
                    benchmark::DoNotOptimize(LZ4_decompress_safe(
                        reinterpret_cast<const char*>(packed.data()),
                        reinterpret_cast<char*>(out.data()), int(packed.size()), int(out.size())));
                    benchmark::ClobberMemory();
                }));
    // LZ4's return value, negative for a malformed stream, is not examined in the loop; a failed
    // decode shows up here as a difference.
    if (out != corpus()) state.SkipWithError("lz4 round trip differs");
    finish(state);
}

// Compression: the counter "ratio" is compressed size / original size of the same corpus.
template <class Compress>
double compressBench(benchmark::State& state, Compress compress, double baselineNs) {
    size_t size = 0;
    const double ns = timedLoop(state, [&] {
        // A new output vector is made in every iteration, so its allocation is part of the
        // measured time.
        const Bytes packed = compress(corpus());
        size = packed.size();
        benchmark::DoNotOptimize(packed.data());
    });
    timesFaster(state, baselineNs, ns);
    // size is that of the last iteration's output: 45,760 bytes from a corpus of 183,040 would
    // give 0.25.
    state.counters["ratio"] = double(size) / double(corpus().size());
    state.counters["bytes"] = double(size);
    finish(state);
    return ns;
}

void BM_CompressPrsOptimal(benchmark::State& state) {
    compressBench(
        state, [](const Bytes& in) { return resources::prsCompress(in); }, zlibDeflateNs);
}
void BM_CompressPrsGreedy(benchmark::State& state) {
    compressBench(
        state,
        [](const Bytes& in) { return resources::prsCompress(in, resources::PrsParse::Greedy); },
        zlibDeflateNs);
}
void BM_CompressZlib9(benchmark::State& state) {
    // The baseline of 0 keeps x_zlib off zlib's own line; the returned time becomes the baseline
    // of the other three compressors.
    zlibDeflateNs = compressBench(
        state, [](const Bytes& in) { return zlibCompress(in, 9); }, 0);
}
void BM_CompressLz4(benchmark::State& state) { compressBench(state, lz4Compress, zlibDeflateNs); }

// Benchmarks run in the order of registration, so each zlib entry has to stay ahead of those that
// divide by its time.
BENCHMARK(BM_ZlibInflate);
BENCHMARK(BM_Unpress);
BENCHMARK(BM_Lz4Decompress);
BENCHMARK(BM_Memcpy);
BENCHMARK(BM_CompressZlib9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressPrsOptimal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressPrsGreedy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressLz4)->Unit(benchmark::kMillisecond);

}  // namespace
