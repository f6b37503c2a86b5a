// The rollback's change packing: each step is a count of literal bytes, those bytes, then
// a copy (its length less the shortest one, and how far back it starts); a copy length of
// zero ends the packing after its literals.
#include "shell/comforts/change_packing.h"

#include <array>
#include <cstring>

namespace shell::comforts {
namespace {

constexpr size_t kMinCopy = 4;
constexpr size_t kMaxDistance = 65535;
constexpr int kHashBits = 13;

uint32_t fourAt(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

uint32_t hashOf(uint32_t four) { return (four * 2654435761u) >> (32 - kHashBits); }

void putStep(std::vector<uint8_t>& out, std::span<const uint8_t> literals, size_t copy,
             size_t distance) {
    putCount(out, literals.size());
    out.insert(out.end(), literals.begin(), literals.end());
    putCount(out, copy == 0 ? 0 : copy - kMinCopy + 1);
    if (copy != 0) putCount(out, distance);
}

}  // namespace

void putCount(std::vector<uint8_t>& out, size_t n) {
    for (; n >= 0x80; n >>= 7) out.push_back(static_cast<uint8_t>(n | 0x80));
    out.push_back(static_cast<uint8_t>(n));
}

bool takeCount(std::span<const uint8_t> in, size_t& at, size_t& n) {
    n = 0;
    for (int shift = 0; at < in.size() && shift < 64; shift += 7) {
        const uint8_t b = in[at++];
        n |= size_t{b & 0x7Fu} << shift;
        if ((b & 0x80) == 0) return true;
    }
    return false;
}

std::vector<uint8_t> packBytes(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out;
    std::array<uint32_t, size_t{1} << kHashBits> seen{};  // position + 1 of the last such four
    const uint8_t* p = bytes.data();
    const size_t size = bytes.size();
    size_t literalsFrom = 0, at = 0;
    while (at + kMinCopy <= size) {
        const uint32_t four = fourAt(p + at);
        const uint32_t h = hashOf(four);
        const size_t candidate = seen[h];
        seen[h] = static_cast<uint32_t>(at + 1);
        if (candidate == 0 || at - (candidate - 1) > kMaxDistance ||
            fourAt(p + candidate - 1) != four) {
            ++at;
            continue;
        }
        const size_t from = candidate - 1;
        size_t length = kMinCopy;
        while (at + length < size && p[from + length] == p[at + length]) ++length;
        putStep(out, bytes.subspan(literalsFrom, at - literalsFrom), length, at - from);
        at += length;
        literalsFrom = at;
    }
    putStep(out, bytes.subspan(literalsFrom), 0, 0);
    return out;
}

std::optional<std::vector<uint8_t>> unpackBytes(std::span<const uint8_t> packed, size_t maxSize) {
    std::vector<uint8_t> out;
    size_t in = 0;
    while (true) {
        size_t literals = 0, copy = 0, distance = 0;
        if (!takeCount(packed, in, literals) || literals > packed.size() - in ||
            literals > maxSize - out.size())
            return std::nullopt;
        out.insert(out.end(), packed.begin() + static_cast<long>(in),
                   packed.begin() + static_cast<long>(in + literals));
        in += literals;
        if (!takeCount(packed, in, copy)) return std::nullopt;
        if (copy == 0) return in == packed.size() ? std::optional(std::move(out)) : std::nullopt;
        copy += kMinCopy - 1;
        if (!takeCount(packed, in, distance) || distance == 0 || distance > out.size() ||
            copy > maxSize - out.size())
            return std::nullopt;
        // A copy may run into the bytes it writes: byte by byte, as the coder meant it.
        const size_t from = out.size() - distance;
        for (size_t i = 0; i < copy; ++i) out.push_back(out[from + i]);
    }
}

}  // namespace shell::comforts
