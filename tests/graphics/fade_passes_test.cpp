// The fade passes against the channel formulas for every pixel value. The same tests also run
// against the plain build of the passes (test_fade_passes_plain), which a processor with
// wider vectors would otherwise never use.
#include "graphics/fade_passes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "graphics/effect_frames.h"

namespace {

using namespace graphics_test;

// The formulas one channel at a time, as plainly as they can be written.
int darkened(int t, int pass) {
    const int h = t / 2;
    const int results[] = {h + h / 2, h, h & 7, h & 3, h & 1, 0};
    return results[pass];
}
int fromBlack(int t, int k) { return t * k / 4; }
int fromWhite(int t, int n) { return (4 * t + (31 - t) * n) / 4; }

template <class F>
uint16_t perChannel(uint16_t p, F f) {
    const auto c = channels(p);
    return rgb(f(c.red), f(c.green), f(c.blue));
}

std::vector<uint16_t> everyPixel() {
    std::vector<uint16_t> all(32768);
    std::iota(all.begin(), all.end(), uint16_t{0});
    return all;
}

TEST(FadePasses, EveryPixelGetsTheChannelFormulas) {
    const auto all = everyPixel();
    for (int pass = 0; pass < graphics::kFadeOutPasses; ++pass) {
        auto pixels = all;
        graphics::darkenPass(pixels.data(), pixels.size(), pass);
        for (size_t i = 0; i < all.size(); ++i)
            ASSERT_EQ(pixels[i], perChannel(all[i], [&](int t) { return darkened(t, pass); }))
                << "pass " << pass << " pixel " << i;
    }
    std::vector<uint16_t> out(all.size());
    for (int k = 0; k <= 4; ++k) {
        graphics::quartersOfBlack(all.data(), out.data(), all.size(), k);
        for (size_t i = 0; i < all.size(); ++i)
            ASSERT_EQ(out[i], perChannel(all[i], [&](int t) { return fromBlack(t, k); }))
                << "black k " << k << " pixel " << i;
        graphics::quartersOfWhite(all.data(), out.data(), all.size(), k);
        for (size_t i = 0; i < all.size(); ++i)
            ASSERT_EQ(out[i], perChannel(all[i], [&](int t) { return fromWhite(t, k); }))
                << "white k " << k << " pixel " << i;
    }
}

// A pixel count that is not a whole number of pairs still has its last pixel done.
TEST(FadePasses, AnOddLastPixelIsFaded) {
    std::vector<uint16_t> pixels = {0x7FFF, 0x7FFF, 0x7FFF};
    graphics::darkenPass(pixels.data(), pixels.size(), 0);
    EXPECT_EQ(pixels, (std::vector<uint16_t>{rgb(22, 22, 22), rgb(22, 22, 22), rgb(22, 22, 22)}));
    std::vector<uint16_t> out(3);
    graphics::quartersOfWhite(pixels.data(), out.data(), 3, 3);
    EXPECT_EQ(out[2], rgb(28, 28, 28));  // (4 * 22 + 9 * 3) / 4
}

}  // namespace
