// The wait icon drawn over the pixels the message window saved under it.
#include "graphics/wait_icon.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/graphics_support.h"
#include "platform/headless/headless.h"
#include "shell/screens/wait_icon.h"
#include "shell/window/frame_tick.h"

namespace {

using graphics_test::bmp16;
using graphics_test::fillScreen;
using graphics_test::pixel;

// A 32 x 32 icon: transparent left half, frame number + 1 in the right half.
std::vector<uint8_t> icon(int frame) {
    std::vector<uint16_t> pixels(32 * 32);
    for (int i = 0; i < 32 * 32; ++i)
        pixels[i] = i % 32 < 16 ? 0 : static_cast<uint16_t>(0x0100 + frame);
    return bmp16(32, 32, pixels);
}

TEST(WaitIconDrawingTest, EachFrameRestoresTheSavedPixelsThenDrawsTheIcon) {
    graphics_test::SourceFolder folder;
    for (int frame = 0; frame < 3; ++frame)
        folder.write("SYSTEM/ch3_icn" + std::to_string(frame) + ".bmp", icon(frame));
    core::resetGameGlobals();
    graphics::resetWaitIconBackground();
    core::setWork(40, 3);
    core::setMode(core::WaitIcon);

    fillScreen(0x0222);  // the finished message page
    graphics::saveWaitIconBackground();
    for (int frame = 0; frame < 3; ++frame) {
        fillScreen(0x7FFF);  // anything drawn over the icon's place meanwhile
        platform::headless::advanceClock(250);
        shell::waitIconStep();  // arms the wait
        platform::headless::advanceClock(250);
        shell::waitIconStep();                               // draws
        EXPECT_EQ(pixel(564, 24), 0x0222) << frame;          // transparent: the saved page
        EXPECT_EQ(pixel(595, 55), 0x0100 + frame) << frame;  // the icon
        EXPECT_EQ(pixel(563, 24), 0x7FFF) << frame;          // outside the 32 x 32 square
        EXPECT_EQ(pixel(564, 56), 0x7FFF) << frame;
    }
    EXPECT_EQ(shell::waitIconState().iconFrame, 0);
}

}  // namespace
