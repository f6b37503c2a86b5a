// Fade passes over pairs of 5-5-5 pixels held in 32-bit words.
#include "graphics/fade_passes.h"

#include <cstring>

#include "graphics/pixel555.h"
#include "graphics/pixel_lanes.h"

namespace graphics {

namespace {

// Eight words of two pixels each, worked on together; every operation below acts on each
// 32-bit word on its own, exactly as on a single word. On x86-64 the passes are built twice,
// for 256-bit vectors and for the 128-bit ones every processor has, and the loader picks one
// when the program starts; groups never cross a call between the two, so the warning about
// their calling convention does not apply.
typedef uint32_t WordGroup __attribute__((vector_size(32)));
constexpr size_t kGroupPixels = sizeof(WordGroup) / sizeof(uint16_t);

using P = Pixel555;

// t * k / 4 rounded down, per channel; 3t / 4 rounded down is t less a quarter rounded up.
template <int K, class W>
constexpr W scaled(W w) {
    if constexpr (K == 0) return w & 0u;
    if constexpr (K == 1) return P::quarter(w);
    if constexpr (K == 2) return P::half(w);
    if constexpr (K == 3) return w - P::quarterUp(w);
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
        const auto white = P::repeat<decltype(w)>(P::pack(31, 31, 31));
        const auto t = w & white;
        if constexpr (K == 3)
            return white - P::quarterUp(t ^ white);
        else
            return t + scaled<K>(t ^ white);
    });
}

}  // namespace

VM_AVX2_CLONE void darkenPass(uint16_t* pixels, size_t count, int pass) {
    switch (pass) {
        case 0:
            forPairs(pixels, pixels, count,
                     [](auto w) { return P::half(w) + P::half(P::half(w)); });
            break;
        case 1:
            forPairs(pixels, pixels, count, [](auto w) { return P::half(w); });
            break;
        case 2:
            forPairs(pixels, pixels, count, [](auto w) { return P::lowBits<3>(P::half(w)); });
            break;
        case 3:
            forPairs(pixels, pixels, count, [](auto w) { return P::lowBits<2>(P::half(w)); });
            break;
        case 4:
            forPairs(pixels, pixels, count, [](auto w) { return P::lowBits<1>(P::half(w)); });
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
