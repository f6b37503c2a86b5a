// Snapshots of the effects and the map screen, each checked pixel by pixel against the
// pictures it is made of and written to build/snapshots/ to be looked at: fade_midway.png,
// city_map.png and event_scroll_middle.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/bitmap.h"
#include "graphics/display_commands.h"
#include "graphics/effect_frames.h"
#include "graphics/effects.h"
#include "graphics/graphics_support.h"
#include "graphics/layers.h"
#include "graphics/sysimages.h"
#include "medium/medium_parts.h"
#include "platform/platform.h"
#include "platform/host/png_writer.h"

namespace {

using namespace graphics_test;

std::filesystem::path snapshotPath(const std::string& name) {
    // Next to the test program, that is in the build folder, wherever ctest runs from.
    const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "snapshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

// A sunset: red across, green up, blue in diagonal bands, so every channel takes every value.
uint16_t sunset(int x, int y) { return rgb(x * 31 / 639, y * 31 / 479, ((x + y) / 8) % 32); }

// A night sky with a bright moon, the picture an event scroll arrives at.
uint16_t nightSky(int x, int y) {
    const int dx = x - 460, dy = y - 330;
    if (dx * dx + dy * dy < 60 * 60) return rgb(30, 29, 22);
    return rgb(2, 3, 6 + y * 12 / 479);
}

std::vector<uint16_t> picture(int w, int h, uint16_t (*colour)(int, int)) {
    std::vector<uint16_t> pixels(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = colour(x, y);
    return pixels;
}

// A city map: green blocks between grey streets, a river across.
uint16_t cityMap(int x, int y) {
    if (std::abs(y - 120 - x / 4) < 10) return rgb(6, 14, 26);
    if (x % 64 < 6 || y % 48 < 6) return rgb(20, 20, 19);
    return rgb(9, 20 + (x / 64 + y / 48) % 3 * 3, 8);
}

class EffectsSnapshotTest : public ::testing::Test {
protected:
    SourceFolder folder;
    std::vector<uint16_t> captured = std::vector<uint16_t>(platform::kScreenPixels);

    void writePng(const std::string& name, const uint16_t* bits) {
        ASSERT_TRUE(platform::writeBitmapPng(snapshotPath(name).string(), bits));
    }
};

// The second of the four fade-in frames: every channel at half its value.
TEST_F(EffectsSnapshotTest, FadeMidway) {
    const auto target = picture(640, 480, sunset);
    std::copy(target.begin(), target.end(), platform::screenBits());
    graphics::fadeout(60, 0);
    std::copy(target.begin(), target.end(), platform::screenBits());
    static std::vector<uint16_t>* frame;
    frame = &captured;
    watchFrames({}).onFrame = [](int n) {
        if (n == 1)
            std::copy(platform::screenBits(), platform::screenBits() + 640 * 480, frame->begin());
    };
    graphics::fadein(45);
    writePng("fade_midway.png", captured.data());
    for (size_t i = 0; i < target.size(); ++i) {
        const auto t = channels(target[i]);
        ASSERT_EQ(captured[i], rgb(t.red / 2, t.green / 2, t.blue / 2)) << i;
    }
}

TEST_F(EffectsSnapshotTest, CityMapInItsFrame) {
    std::string problem;
    ASSERT_TRUE(vmtool::writeStartupPictures(folder.root(), problem)) << problem;
    ASSERT_TRUE(vmtool::writeMainFramePictures(folder.root(), problem)) << problem;
    const auto map = picture(512, 320, cityMap);
    folder.write("SYSTEM/MAP_XX.BMP", bmp16(512, 320, map));
    graphics::loadsysimages();
    startLayers();
    graphics::dispcitymap();
    writePng("city_map.png", platform::screenBits());
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 512; ++x)
            ASSERT_EQ(pixel(64 + x, 76 + y), map[y * 512 + x]) << x << "," << y;
    // Around the map: the wall at the top corners, the frame just outside the map.
    const auto& wall = graphics::sysImages().wallImage;
    EXPECT_EQ(pixel(0, 479), wall[239 * 640]);
    EXPECT_EQ(pixel(639, 479), wall[239 * 640 + 639]);
    const auto& saved = graphics::bitmapState().savedScreen;
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), platform::screenBits()));
    // The frame is drawn around the map: some of its pixels differ from the wall below them.
    int framed = 0;
    for (int x = 52; x < 64; ++x) framed += pixel(x, 200) != wall[100 * 640 + x];
    EXPECT_GT(framed, 0);
}

// Frame 120 of 240: the lower half of the screen shows the upper half of the new picture,
// the upper half the lower half of the old one.
TEST_F(EffectsSnapshotTest, EventScrollMiddleFrame) {
    const auto before = picture(640, 480, sunset);
    const auto after = picture(640, 480, nightSky);
    std::copy(before.begin(), before.end(), platform::screenBits());
    folder.write("SYSTEM/EA1_06AX.BMP", bmp16(640, 480, after));
    static std::vector<uint16_t>* frame;
    frame = &captured;
    watchFrames({}).onFrame = [](int n) {
        if (n == 119)
            std::copy(platform::screenBits(), platform::screenBits() + 640 * 480, frame->begin());
    };
    graphics::eventscroll(0, 0, 1);
    writePng("event_scroll_middle.png", captured.data());
    for (int y = 0; y < 480; ++y) {
        const uint16_t* expected = y < 240 ? &after[(y + 240) * 640] : &before[(y - 240) * 640];
        ASSERT_TRUE(std::equal(expected, expected + 640, &captured[y * 640])) << "row " << y;
    }
}

}  // namespace
