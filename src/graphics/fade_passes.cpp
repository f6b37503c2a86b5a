// Fade passes over pairs of 5-5-5 pixels held in 32-bit words.
#include "graphics/fade_passes.h"

#include <cstring>

#include "graphics/pixel_lanes.h"

namespace graphics {

namespace {

constexpr uint32_t kHalfMask = 0x3DEF3DEFu;     // each channel's upper four bits, shifted down
constexpr uint32_t kQuarterMask = 0x1CE71CE7u;  // upper three bits, shifted down twice
constexpr uint32_t kLow3 = 0x1CE71CE7u, kLow2 = 0x0C630C63u, kLow1 = 0x04210421u;
constexpr uint32_t kChannels = 0x7FFF7FFFu;

// Eight words of two pixels each, worked on together; every operation below acts on each
// 32-bit word on its own, exactly as on a single word. On x86-64 the passes are built twice,
// for 256-bit vectors and for the 128-bit ones every processor has, and the loader picks one
// when the program starts; groups never cross a call between the two, so the warning about
// their calling convention does not apply.
typedef uint32_t WordGroup __attribute__((vector_size(32)));
constexpr size_t kGroupPixels = sizeof(WordGroup) / sizeof(uint16_t);

template <class W>
constexpr W halves(W w) {
    return (w >> 1) & kHalfMask;
}
template <class W>
constexpr W quarters(W w) {
    return (w >> 2) & kQuarterMask;
}

// t / 4 rounded up: one more than rounded down where either of the two low bits is set.
template <class W>
constexpr W quartersUp(W w) {
    return quarters(w) + ((w | (w >> 1)) & kLow1);
}

// t * k / 4 rounded down, per channel; 3t / 4 rounded down is t less a quarter rounded up.
template <int K, class W>
constexpr W scaled(W w) {
    if constexpr (K == 0) return w & 0u;
    if constexpr (K == 1) return quarters(w);
    if constexpr (K == 2) return halves(w);
    if constexpr (K == 3) return w - quartersUp(w);
    if constexpr (K == 4) return w;
}

// out = op(in) over count pixels: groups of sixteen, then pairs, then an odd last pixel in a
// word of its own.
template <class Op>
__attribute__((always_inline)) inline void forPairs(const uint16_t* in, uint16_t* out, size_t count,
                                                    Op op) {
    size_t i = 0;
    for (; i + kGroupPixels <= count; i += kGroupPixels) {
        WordGroup group;
        std::memcpy(&group, in + i, sizeof group);
        group = op(group);
        std::memcpy(out + i, &group, sizeof group);
    }
    for (; i + 2 <= count; i += 2) {
        uint32_t pair;
        std::memcpy(&pair, in + i, sizeof pair);
        pair = op(pair);
        std::memcpy(out + i, &pair, sizeof pair);
    }
    if (i < count) out[i] = static_cast<uint16_t>(op(uint32_t{in[i]}));
}

template <int K>
__attribute__((always_inline)) inline void towardBlack(const uint16_t* target, uint16_t* out,
                                                       size_t count) {
    forPairs(target, out, count, [](auto w) { return scaled<K>(w); });
}

template <int K>
__attribute__((always_inline)) inline void towardWhite(const uint16_t* target, uint16_t* out,
                                                       size_t count) {
    // t + (31 - t) * k / 4; for k = 3 that is 31 less a quarter of (31 - t) rounded up.
    forPairs(target, out, count, [](auto w) {
        const auto t = w & kChannels;
        if constexpr (K == 3)
            return kChannels - quartersUp(t ^ kChannels);
        else
            return t + scaled<K>(t ^ kChannels);
    });
}

}  // namespace

VM_AVX2_CLONE void darkenPass(uint16_t* pixels, size_t count, int pass) {
    switch (pass) {
        case 0:
            forPairs(pixels, pixels, count, [](auto w) { return halves(w) + halves(halves(w)); });
            break;
        case 1:
            forPairs(pixels, pixels, count, [](auto w) { return halves(w); });
            break;
        case 2:
            forPairs(pixels, pixels, count, [](auto w) { return halves(w) & kLow3; });
            break;
        case 3:
            forPairs(pixels, pixels, count, [](auto w) { return halves(w) & kLow2; });
            break;
        case 4:
            forPairs(pixels, pixels, count, [](auto w) { return halves(w) & kLow1; });
            break;
        default:
            std::memset(pixels, 0, count * sizeof *pixels);
            break;
    }
}

VM_AVX2_CLONE void quartersOfBlack(const uint16_t* target, uint16_t* out, size_t count, int k) {
    switch (k) {
        case 0:
            towardBlack<0>(target, out, count);
            break;
        case 1:
            towardBlack<1>(target, out, count);
            break;
        case 2:
            towardBlack<2>(target, out, count);
            break;
        case 3:
            towardBlack<3>(target, out, count);
            break;
        default:
            std::memmove(out, target, count * sizeof *out);
            break;
    }
}

VM_AVX2_CLONE void quartersOfWhite(const uint16_t* target, uint16_t* out, size_t count, int k) {
    switch (k) {
        case 0:
            std::memmove(out, target, count * sizeof *out);
            break;
        case 1:
            towardWhite<1>(target, out, count);
            break;
        case 2:
            towardWhite<2>(target, out, count);
            break;
        case 3:
            towardWhite<3>(target, out, count);
            break;
        default:
            towardWhite<4>(target, out, count);
            break;
    }
}

}  // namespace graphics
