// The prs decompressor: literals and back-references steered by 16-bit flag words.
#include "resources/prs.h"

#include <cstdio>
#include <cstring>

#include "resources/byte_order.h"

namespace resources {

namespace {

int64_t failWith(std::string* problem, const char* format, unsigned long long a = 0,
                 unsigned long long b = 0, unsigned long long c = 0) {
    if (problem) {
        char text[160];
        std::snprintf(text, sizeof text, format, a, b, c);
        *problem = text;
    }
    return -1;
}

}  // namespace

bool hasPrsTag(std::span<const uint8_t> stream) {
    return stream.size() >= sizeof kPrsTag &&
           std::memcmp(stream.data(), kPrsTag, sizeof kPrsTag) == 0;
}

std::optional<uint32_t> prsDeclaredSize(std::span<const uint8_t> stream) {
    if (stream.size() < kPrsHeaderSize || !hasPrsTag(stream)) return std::nullopt;
    return readLe32(stream.data() + 4);
}

uint64_t prsMaxOutput(size_t streamSize) {
    // The densest item is a 3-byte reference producing 272 bytes.
    if (streamSize <= kPrsHeaderSize) return 0;
    return (streamSize - kPrsHeaderSize) / 3 * kPrsMaxLength + kPrsMaxLength;
}

int64_t unpress(std::span<const uint8_t> src, std::span<uint8_t> dst, std::string* problem) {
    if (src.size() < kPrsHeaderSize)
        return failWith(problem, "stream of %llu bytes is shorter than its 16-byte header",
                        src.size());
    if (!hasPrsTag(src)) return failWith(problem, "no prs tag");
    const uint32_t size = readLe32(src.data() + 4);
    if (size > dst.size())
        return failWith(problem, "declared size %llu is larger than the %llu-byte destination",
                        size, dst.size());
    if (size == 0) return 0;

    const uint8_t* in = src.data() + kPrsHeaderSize;
    const uint8_t* const inEnd = src.data() + src.size();
    uint8_t* const outStart = dst.data();
    uint8_t* out = outStart;
    uint8_t* const outEnd = outStart + size;
    auto truncated = [&] {
        return failWith(problem, "body ends after %llu of %llu bytes were produced",
                        out - outStart, size);
    };

    if (inEnd - in < 2) return truncated();
    unsigned flags = readLe16(in);
    in += 2;
    int bits = 16;
    while (out < outEnd) {
        const bool literal = flags & 0x8000;
        flags <<= 1;
        if (--bits == 0) {
            // The next flag word stands in front of the data of the item that took bit 16.
            if (inEnd - in < 2) return truncated();
            flags = readLe16(in);
            in += 2;
            bits = 16;
        }
        if (literal) {
            if (in == inEnd) return truncated();
            *out++ = *in++;
            continue;
        }
        if (inEnd - in < 2) return truncated();
        const unsigned b0 = in[0], b1 = in[1];
        in += 2;
        const unsigned distance = b0 | (b1 & 0x0F) << 8;
        unsigned length = (b1 >> 4) + 2;
        if (b1 >> 4 == 0) {
            if (in == inEnd) return truncated();
            length = *in++ + 17u;
        }
        const size_t produced = static_cast<size_t>(out - outStart);
        if (distance == 0)
            return failWith(problem, "back-reference of distance 0 at output byte %llu",
                            produced);
        if (distance > produced)
            return failWith(problem,
                            "distance %llu reaches before the output start at output byte %llu",
                            distance, produced);
        if (length > static_cast<size_t>(outEnd - out))
            return failWith(problem,
                            "copy of %llu bytes at output byte %llu runs past the declared "
                            "size %llu",
                            length, produced, size);
        const uint8_t* from = out - distance;
        if (distance >= length) {
            std::memcpy(out, from, length);
        } else if (distance == 1) {
            std::memset(out, *from, length);
        } else {
            // Overlapping copy: each byte may be one this copy has just written.
            for (unsigned k = 0; k < length; ++k) out[k] = from[k];
        }
        out += length;
    }
    return size;
}

}  // namespace resources
