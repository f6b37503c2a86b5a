// 5-5-5 pixels: channels packed into one, and the halves and quarters every blend, fade and
// darkening is made of, for one pixel or for a word of them side by side.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace graphics {

// The arithmetic takes a word W of pixels: a uint16_t is one, a uint32_t two, and a vector
// (vector_size) of either as many as its lanes hold. Every operation acts on each pixel
// alone, so a word of any width computes exactly what the single-pixel rule does, and a
// vector word compiles to plain vector shifts, masks and adds. The word functions are always
// inlined, so a wide word never crosses a call between copies built for different processors.
struct Pixel555 {
    // The pixel of three channels of 0 to 31 each, red highest.
    static constexpr uint16_t pack(int red, int green, int blue) {
        return static_cast<uint16_t>(red << 10 | green << 5 | blue);
    }

    // The pixel value p in every pixel of a word W.
    template <class W>
    [[gnu::always_inline]] static constexpr auto repeat(uint16_t p) {
        using Lane = typename LaneOf<W>::type;
        static_assert(sizeof(Lane) == 2 || sizeof(Lane) == 4, "a word holds one or two pixels");
        if constexpr (sizeof(Lane) == 2)
            return static_cast<Lane>(p);
        else
            return static_cast<Lane>(Lane{p} << 16 | p);
    }

    // Each channel's lowest bits (1 to 5) of every pixel, the rest cleared.
    template <int Bits, class W>
    [[gnu::always_inline]] static constexpr W lowBits(W w) {
        static_assert(Bits >= 1 && Bits <= 5);
        constexpr int channel = (1 << Bits) - 1;
        return static_cast<W>(w & repeat<W>(pack(channel, channel, channel)));
    }

    // Each channel halved (quartered), rounding down: the bits shifted across a channel's
    // lower edge are cleared, so none reaches the next channel.
    template <class W>
    [[gnu::always_inline]] static constexpr W half(W w) {
        return lowBits<4>(static_cast<W>(w >> 1));
    }
    template <class W>
    [[gnu::always_inline]] static constexpr W quarter(W w) {
        return lowBits<3>(static_cast<W>(w >> 2));
    }
    // Each channel quartered, rounding up: one more where either of its two low bits is set.
    template <class W>
    [[gnu::always_inline]] static constexpr W quarterUp(W w) {
        return static_cast<W>(quarter(w) + lowBits<1>(static_cast<W>(w | (w >> 1))));
    }

private:
    // The integer type of one lane: the word itself, or the element of a vector word.
    template <class W>
    struct LaneOf {
        using type = W;
    };
    template <class W>
    requires requires(W w) { w[0]; }
    struct LaneOf<W> {
        using type = std::remove_cvref_t<decltype(std::declval<W>()[0])>;
    };
};

}  // namespace graphics
