// A paint with the software renderer shows exactly the invalidated area of the bitmap, at the
// window's scale, and leaves the rest of the window as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/sdl/sdl_window.h"
#include "support/environment_guard.h"

namespace platform::sdl_window {
namespace {

constexpr uint16_t kBlue = 0x001F, kRed = 0x7C00, kGreen = 0x03E0;

// A picture-only window of the dummy video driver, drawn by the software renderer into
// the window's own pixels as a window on a desktop would be. It is kMargin window pixels
// wider on each side than the picture, which stands centred in it.
constexpr int kMargin = 8;
struct DummyWindow {
    testing_support::EnvironmentGuard driver{"SDL_VIDEODRIVER"};
    explicit DummyWindow(int scale)
        : DummyWindow(kScreenWidth * scale + 2 * kMargin, kScreenHeight * scale) {}
    DummyWindow(int width, int height) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_VideoInit("dummy") != 0) return;
        auto& s = ss();
        s = SdlState{};
        s.barShown = false;
        s.window = SDL_CreateWindow("paint", 0, 0, width, height, 0);
        if (s.window) s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
        if (s.renderer)
            s.picture = SDL_CreateTexture(s.renderer, SDL_PIXELFORMAT_RGB555,
                                          SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
        s.softwareRenderer = true;
    }
    ~DummyWindow() {
        auto& s = ss();
        if (s.picture) SDL_DestroyTexture(s.picture);
        if (s.renderer) SDL_DestroyRenderer(s.renderer);
        if (s.window) SDL_DestroyWindow(s.window);
        if (s.sharp) SDL_DestroyTexture(s.sharp);
        s = SdlState{};
        SDL_VideoQuit();
        resetMessageQueue();
    }
    // The window's pixel at (x, y) from the picture's left edge, as 0xRRGGBB.
    uint32_t pixel(int x, int y) const { return windowPixel(x + kMargin, y); }
    uint32_t windowPixel(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(ss().window);
        uint32_t value = 0;
        if (!surface || SDL_LockSurface(surface) != 0) return 0xDEAD;
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint8_t r = 0, g = 0, b = 0;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel, sizeof value);
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        SDL_UnlockSurface(surface);
        return uint32_t{r} << 16 | uint32_t{g} << 8 | b;
    }
};

// Fills the bitmap's rectangle [left, right) x [top, bottom), counted from the top, with colour.
void fill(int left, int top, int right, int bottom, uint16_t colour) {
    uint16_t* bits = screenBits();
    for (int y = top; y < bottom; ++y)
        std::fill(bits + (kScreenHeight - 1 - y) * kScreenWidth + left,
                  bits + (kScreenHeight - 1 - y) * kScreenWidth + right, colour);
}

TEST(WindowPaint, OnlyTheInvalidatedAreaReachesTheWindowAtItsScale) {
    for (int scale : {1, 2}) {
        DummyWindow w(scale);
        ASSERT_TRUE(ss().picture) << SDL_GetError();
        resetMessageQueue();
        fill(0, 0, kScreenWidth, kScreenHeight, kBlue);
        showBits(screenBits());
        // The wait icon's square turns red and is invalidated; a green square beside it, on
        // the same rows, is not.
        fill(564, 424, 596, 456, kRed);
        fill(10, 430, 50, 450, kGreen);
        invalidateRect(564, 424, 596, 456);
        paintInvalidArea(screenBits());
        const struct {
            int x, y;
            uint32_t colour;
        } expected[] = {
            {564, 424, 0xFF0000}, {595, 455, 0xFF0000}, {580, 440, 0xFF0000},
            {563, 424, 0x0000FF}, {596, 455, 0x0000FF}, {564, 423, 0x0000FF}, {595, 456, 0x0000FF},
            {20, 440, 0x0000FF},  // changed but never invalidated: the window keeps what it showed
        };
        for (const auto& e : expected)
            for (int dx = 0; dx < scale; ++dx)
                EXPECT_EQ(w.pixel(e.x * scale + dx, e.y * scale + dx), e.colour)
                    << "scale " << scale << " at " << e.x << "," << e.y;
        // Nothing invalidated since: a paint leaves the window alone, and a whole present
        // shows everything.
        paintInvalidArea(screenBits());
        EXPECT_EQ(w.pixel(20 * scale, 440 * scale), 0x0000FFu) << scale;
        showBits(screenBits());
        EXPECT_EQ(w.pixel(20 * scale, 440 * scale), 0x00FF00u) << scale;
    }
}

// Filtered up straight from 640 to 1067 columns, a one-pixel line is smeared over two
// columns of which neither keeps its colour; enlarged pixel for pixel to 1280 first, it keeps
// it in at least one, and the picture fills the 1280 x 800 screen centred.
TEST(WindowPaint, APictureBetweenWholeScalesKeepsItsOnePixelLinesWhole) {
    DummyWindow w(1280, 800);
    ASSERT_TRUE(ss().picture) << SDL_GetError();
    fill(0, 0, kScreenWidth, kScreenHeight, kBlue);
    fill(320, 0, 321, kScreenHeight, kRed);
    showBits(screenBits());
    int wholeRed = 0;
    for (int x = 0; x < 1280; ++x) wholeRed += w.windowPixel(x, 400) == 0xFF0000u;
    EXPECT_GE(wholeRed, 1);
    EXPECT_EQ(w.windowPixel(105, 400), 0x000000u);
    EXPECT_EQ(w.windowPixel(107, 400), 0x0000FFu);
    EXPECT_EQ(w.windowPixel(1172, 400), 0x0000FFu);
    EXPECT_EQ(w.windowPixel(1174, 400), 0x000000u);
    EXPECT_EQ(ss().sharpScale, 2);
}

}  // namespace
}  // namespace platform::sdl_window
