// The prs decompressor: literals and back-references steered by 16-bit flag words.
#include "resources/prs.h"

#include <algorithm>
#include <bit>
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

// Copies length bytes from distance back to out, room bytes being left in the destination.
// Whole 16- or 8-byte blocks go where the source lies at least a block behind, so a block
// only reads bytes that are final; the last block may run past the copy into the room
// (bytes later items overwrite). Closer sources go byte by byte, as each byte may be one
// this copy has just written.
void copyReference(uint8_t* out, unsigned distance, unsigned length, size_t room) {
    const uint8_t* from = out - distance;
    if (distance == 1) {
        std::memset(out, *from, length);
    } else if (distance >= 16 && room >= length + 15) {
        for (unsigned k = 0; k < length; k += 16) std::memcpy(out + k, from + k, 16);
    } else if (distance >= 8 && room >= length + 7) {
        for (unsigned k = 0; k < length; k += 8) std::memcpy(out + k, from + k, 8);
    } else if (distance >= length) {
        std::memcpy(out, from, length);
    } else {
        for (unsigned k = 0; k < length; ++k) out[k] = from[k];
    }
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
        return failWith(problem, "body ends after %llu of %llu bytes were produced", out - outStart,
                        size);
    };

    if (inEnd - in < 2) return truncated();
    unsigned flags = readLe16(in);
    in += 2;
    int bits = 16;
    while (out < outEnd) {
        // Literals ahead of the word's last bit go as one run; that last bit fetches the next
        // word before its item's data, so it always takes the single-item path below.
        const int run = std::min(std::countl_one(static_cast<uint16_t>(flags)), bits - 1);
        if (run > 0) {
            const size_t n = std::min<size_t>(static_cast<size_t>(run), outEnd - out);
            if (static_cast<size_t>(inEnd - in) < n) {
                const size_t available = static_cast<size_t>(inEnd - in);
                std::memcpy(out, in, available);
                out += available;
                return truncated();
            }
            std::memcpy(out, in, n);
            out += n;
            in += n;
            flags <<= n;
            bits -= static_cast<int>(n);
            if (out == outEnd) break;
        }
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
            return failWith(problem, "back-reference of distance 0 at output byte %llu", produced);
        if (distance > produced)
            return failWith(problem,
                            "distance %llu reaches before the output start at output byte %llu",
                            distance, produced);
        const size_t room = static_cast<size_t>(outEnd - out);
        if (length > room)
            return failWith(problem,
                            "copy of %llu bytes at output byte %llu runs past the declared "
                            "size %llu",
                            length, produced, size);
        copyReference(out, distance, length, room);
        out += length;
    }
    return size;
}

}  // namespace resources
