// Eight 5-5-5 pixels in one wide word, for the copies and passes that run over whole rows:
// every operation acts on each 16-bit lane alone, so a lane computes exactly what the
// single-pixel rule does. The compiler maps the word onto the target's vector registers
// (SSE2 on every x86-64).
#pragma once

#include <cstdint>
#include <cstring>

// A pass marked with it is built twice on x86-64 by GCC, and processors with AVX2 run the copy
// that uses their 32-byte registers. Clang would build the AVX2 copy alone, which other
// processors cannot run; VM_PLAIN_PASSES builds the plain copy alone, so tests can reach it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(VM_PLAIN_PASSES)
#define VM_AVX2_CLONE __attribute__((target_clones("avx2", "default")))
#else
#define VM_AVX2_CLONE
#endif

namespace graphics::lanes {

typedef uint16_t Lanes __attribute__((vector_size(16)));
constexpr int kCount = 8;

inline Lanes load(const uint16_t* p) {
    Lanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void store(uint16_t* p, Lanes v) { std::memcpy(p, &v, sizeof v); }
inline Lanes splat(uint16_t value) { return Lanes{} + value; }
// All ones in the lanes where a comparison holds.
template <class Comparison>
inline Lanes where(Comparison c) {
    return reinterpret_cast<Lanes>(c);
}
// a where the mask is set, b elsewhere.
inline Lanes select(Lanes mask, Lanes a, Lanes b) { return (a & mask) | (b & ~mask); }

}  // namespace graphics::lanes
