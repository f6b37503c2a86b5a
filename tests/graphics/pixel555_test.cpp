// The 5-5-5 pixel helper: packing, halves and quarters, one pixel and words of them.
#include "graphics/pixel555.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using graphics::Pixel555;

// Vector types of 16 bytes, a GCC and Clang extension: eight lanes of one pixel each, or four
// 32-bit lanes that hold two pixels apiece.
typedef uint16_t EightPixels __attribute__((vector_size(16)));
typedef uint32_t FourPairs __attribute__((vector_size(16)));

TEST(Pixel555, PacksRedHighestAndBlueLowest) {
    EXPECT_EQ(Pixel555::pack(0, 0, 0), 0x0000);
    EXPECT_EQ(Pixel555::pack(31, 31, 31), 0x7FFF);
    EXPECT_EQ(Pixel555::pack(31, 0, 0), 0x7C00);
    EXPECT_EQ(Pixel555::pack(0, 31, 0), 0x03E0);
    EXPECT_EQ(Pixel555::pack(0, 0, 31), 0x001F);
    // Three different values show the order of the channels: 5 << 10 is 0x1400, 9 << 5 is 0x0120,
    // and with 7 that makes 0x1527.
    EXPECT_EQ(Pixel555::pack(5, 9, 7), 0x1527);
}

TEST(Pixel555, HalvesAndQuartersRoundEachChannelOnItsOwn) {
    // half and quarter round down, quarterUp rounds up. A channel of 31 gives 15, 7 and 8; a
    // channel of 1 gives 0, 0 and 1. In the menu key green 6 gives 3, 1 and 2.
    struct Case {
        const char* name;
        uint16_t pixel, half, quarter, quarterUp;
    } cases[] = {
        {"black", 0x0000, 0x0000, 0x0000, 0x0000},
        {"white (31, 31, 31)", 0x7FFF, 0x3DEF, 0x1CE7, 0x2108},
        {"ones (1, 1, 1): nothing crosses into the channel below", 0x0421, 0x0000, 0x0000, 0x0421},
        {"red alone (31, 0, 0)", 0x7C00, 0x3C00, 0x1C00, 0x2000},
        {"blue alone (0, 0, 31)", 0x001F, 0x000F, 0x0007, 0x0008},
        {"panel key (5, 9, 7)", 0x1527, 0x0883, 0x0441, 0x0862},
        {"menu key (31, 6, 9)", 0x7CC9, 0x3C64, 0x1C22, 0x2043},
        {"bit 15 is no channel", 0xFFFF, 0x3DEF, 0x1CE7, 0x2108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pixel555::half(c.pixel), c.half);
        EXPECT_EQ(Pixel555::quarter(c.pixel), c.quarter);
        EXPECT_EQ(Pixel555::quarterUp(c.pixel), c.quarterUp);
    }
}

// Every pixel against the rule for its channels taken apart, and every word form against the
// single pixel: a pair in a 32-bit word and the vector lanes must never mix their neighbours.
TEST(Pixel555, EveryPixelAndEveryWordFollowTheChannelRule) {
    // The reference the packed arithmetic is held against: it splits the pixel, applies a plain
    // integer rule to each channel and packs the results, so no bit can cross between channels.
    auto rule = [](uint16_t p, auto perChannel) {
        return Pixel555::pack(perChannel(p >> 10 & 31), perChannel(p >> 5 & 31),
                              perChannel(p & 31));
    };
    for (uint32_t value = 0; value <= 0x7FFF; ++value) {
        const auto p = static_cast<uint16_t>(value);
        ASSERT_EQ(Pixel555::half(p), rule(p, [](int c) { return c / 2; })) << p;
        ASSERT_EQ(Pixel555::quarter(p), rule(p, [](int c) { return c / 4; })) << p;
        ASSERT_EQ(Pixel555::quarterUp(p), rule(p, [](int c) { return (c + 3) / 4; })) << p;
        // lowBits keeps the given number of low bits in each channel. All five bits are the whole
        // channel, so the pixel comes back unchanged.
        ASSERT_EQ(Pixel555::lowBits<1>(p), rule(p, [](int c) { return c & 1; })) << p;
        ASSERT_EQ(Pixel555::lowBits<3>(p), rule(p, [](int c) { return c & 7; })) << p;
        ASSERT_EQ(Pixel555::lowBits<5>(p), p);

        // The neighbour has a bit set wherever p has it clear. A bit that leaks from one pixel of
        // the pair into the other therefore alters a result.
        const auto other = static_cast<uint16_t>(0x7FFF - p);
        const uint32_t pair = uint32_t{other} << 16 | p;
        const uint32_t halves = Pixel555::half(pair), ups = Pixel555::quarterUp(pair);
        ASSERT_EQ(halves & 0xFFFF, Pixel555::half(p)) << p;
        ASSERT_EQ(halves >> 16, Pixel555::half(other)) << p;
        ASSERT_EQ(ups & 0xFFFF, Pixel555::quarterUp(p)) << p;
        ASSERT_EQ(ups >> 16, Pixel555::quarterUp(other)) << p;

        const EightPixels lanes = {p, other, 0, 0x7FFF, p, other, 0x0421, p};
        const EightPixels quarters = Pixel555::quarter(lanes);
        // Both pixels of a pair have bit 15 clear, so ~pair has it set in both. This covers the
        // unused bit in the vector form as well.
        const FourPairs pairs = {pair, ~pair, 0, pair};
        const FourPairs pairHalves = Pixel555::half(pairs);
        for (int i = 0; i < 8; ++i) ASSERT_EQ(quarters[i], Pixel555::quarter(lanes[i])) << p;
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(pairHalves[i], Pixel555::half(uint32_t{pairs[i]})) << p;
    }
}

TEST(Pixel555, RepeatFillsEveryPixelOfTheWord) {
    EXPECT_EQ(Pixel555::repeat<uint16_t>(0x1527), 0x1527);
    EXPECT_EQ(Pixel555::repeat<uint32_t>(0x1527), 0x15271527u);
    // For a vector type the expected value is that of one lane: a single pixel for EightPixels,
    // two equal pixels for FourPairs.
    EXPECT_EQ(Pixel555::repeat<EightPixels>(0x7FFF), uint16_t{0x7FFF});
    EXPECT_EQ(Pixel555::repeat<FourPairs>(0x7FFF), 0x7FFF7FFFu);
}

}  // namespace
