// Fuzzes the prs decompressor on arbitrary streams, and the compressor by round trips.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "resources/prs.h"
#include "resources/prs_compress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first byte picks a destination capacity, so short destinations are tried too.
    if (size == 0) return 0;
    const size_t capacity = data[0] < 128 ? data[0] : 32768;
    std::vector<uint8_t> out(capacity);
    const std::span<const uint8_t> stream(data + 1, size - 1);
    const int64_t produced = resources::unpress(stream, out);
    if (produced >= 0 && produced != resources::prsDeclaredSize(stream)) std::abort();

    if (size <= 4096) {
        const auto packed = resources::prsCompress({data, size});
        std::vector<uint8_t> back(size);
        if (resources::unpress(packed, back) != static_cast<int64_t>(size)) std::abort();
        if (size && std::memcmp(back.data(), data, size) != 0) std::abort();
    }
    return 0;
}
