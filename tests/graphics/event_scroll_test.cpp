// The event scroll: every frame's window onto the old and the new picture, the frame counts
// of each mode, and the picture it ends on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/display_commands.h"
#include "graphics/effect_frames.h"
#include "graphics/graphics_support.h"
#include "platform/platform.h"

namespace {

using namespace graphics_test;

// The old picture numbers its rows (mode 0) or columns (mode 2) from 1; the new picture
// numbers them with the top colour bit set.
uint16_t oldLine(int i) { return static_cast<uint16_t>(i + 1); }
uint16_t newLine(int i) { return static_cast<uint16_t>(0x4000 | i); }

struct ScrollCase {
    int mode;
    bool rows;  // lines are rows (upward scroll) or columns (leftward scroll)
    size_t frames;
};

class EventScrollTest : public ::testing::TestWithParam<ScrollCase> {
protected:
    SourceFolder folder;
    std::vector<uint16_t> newPicture = std::vector<uint16_t>(640 * 480);

    void SetUp() override {
        const bool rows = GetParam().rows;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                pixel(x, y) = oldLine(rows ? y : x);
                newPicture[y * 640 + x] = newLine(rows ? y : x);
            }
        folder.write("SYSTEM/EA1_06AX.BMP", bmp16(640, 480, newPicture));
    }
};

// Frame k (from 1) of the upward scroll shows strip rows 480 - 2k on, the new picture below
// the old; of the leftward scroll strip columns 2k on, the old picture left of the new.
TEST_P(EventScrollTest, EveryFrameShowsItsWindowOfTheTwoPictures) {
    const auto c = GetParam();
    const std::vector<std::pair<int, int>> probes = {{0, 0}, {100, 239}, {639, 479}, {320, 1}};
    watchFrames(probes);
    graphics::eventscroll(0, c.mode, 1);
    const auto& frames = effectFrames().frames;
    ASSERT_EQ(frames.size(), c.frames);
    for (size_t f = 0; f < frames.size(); ++f) {
        const int k = static_cast<int>(f) + 1;
        for (size_t p = 0; p < probes.size(); ++p) {
            const auto [x, y] = probes[p];
            const int strip = c.rows ? y + 480 - 2 * k : x + 2 * k;
            const uint16_t expected = c.rows
                                          ? (strip < 480 ? newLine(strip) : oldLine(strip - 480))
                                          : (strip < 640 ? oldLine(strip) : newLine(strip - 640));
            ASSERT_EQ(frames[f][p], expected) << "frame " << k << " probe " << p;
        }
    }
    EXPECT_TRUE(std::equal(newPicture.begin(), newPicture.end(), platform::screenBits()));
    EXPECT_EQ(takeTrace(),
              std::vector<std::string>{"eventscroll(0," + std::to_string(c.mode) + ",1): EA1_06A"});
}

INSTANTIATE_TEST_SUITE_P(Modes, EventScrollTest,
                         ::testing::Values(ScrollCase{0, true, 240}, ScrollCase{2, false, 320}));

class EventScrollOtherModesTest : public EventScrollTest {};

TEST_P(EventScrollOtherModesTest, OtherModesDrawAndShowNothing) {
    watchFrames({{0, 0}});
    for (int mode : {1, 3, -1}) graphics::eventscroll(0, mode, 16);
    graphics::eventscroll(197, 0, 1);
    graphics::eventscroll(-1, 2, 1);
    EXPECT_TRUE(effectFrames().frames.empty());
    for (int y = 0; y < 480; y += 7) ASSERT_EQ(pixel(5, y), oldLine(y));
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{
                               "eventscroll(0,1,16): EA1_06A",
                               "eventscroll(0,3,16): EA1_06A",
                               "eventscroll(0,-1,16): EA1_06A",
                               "eventscroll(197,0,1): no such event picture",
                               "eventscroll(-1,2,1): no such event picture",
                           }));
}

INSTANTIATE_TEST_SUITE_P(Rows, EventScrollOtherModesTest,
                         ::testing::Values(ScrollCase{1, true, 0}));

}  // namespace
