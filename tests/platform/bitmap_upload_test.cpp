// The bottom-up 16-bit bitmap reaches the window the right way up and in its colours.
#include "platform/sdl/bitmap_upload.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace platform {
namespace {

TEST(BitmapUpload, RowsAreReversedIntoAWiderPitch) {
    std::vector<uint16_t> bits(kScreenPixels);
    for (int i = 0; i < kScreenPixels; ++i) bits[i] = static_cast<uint16_t>(i * 7 + i / 640);
    constexpr int kPitch = kScreenWidth * 2 + 64;
    std::vector<uint8_t> texture(kPitch * kScreenHeight + 1, 0xAB);
    copyRowsFlipped(bits.data(), texture.data(), kPitch);
    for (int row : {0, 1, 240, 478, 479}) {
        const auto* got = reinterpret_cast<const uint16_t*>(texture.data() + row * kPitch);
        const uint16_t* want = bits.data() + (kScreenHeight - 1 - row) * kScreenWidth;
        for (int x : {0, 1, 320, 639}) EXPECT_EQ(got[x], want[x]) << row << "," << x;
        // The padding after each row is left alone.
        EXPECT_EQ(texture[row * kPitch + kScreenWidth * 2], 0xAB) << row;
    }
    EXPECT_EQ(texture.back(), 0xAB);
}

// A software renderer drawing into a memory surface, as the window's renderer would, with the
// picture's streaming texture.
struct SoftwareWindow {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_STREAMING,
                                     kScreenWidth, kScreenHeight)
                 : nullptr;
    ~SoftwareWindow() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    uint32_t pixel(int x, int y) const {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }
};

TEST(BitmapUpload, TexturePresentsTopRowFirstInRgb555) {
    SoftwareWindow w;
    ASSERT_TRUE(w.texture) << SDL_GetError();

    std::vector<uint16_t> bits(kScreenPixels, 0x03E0);                    // green
    for (int x = 0; x < kScreenWidth; ++x) bits[x] = 0x7C00;              // bottom row: red
    for (int x = 0; x < kScreenWidth; ++x) bits[479 * 640 + x] = 0x001F;  // top row: blue
    bits[479 * 640 + 639] = 0x7FFF;                                       // top right: white
    ASSERT_TRUE(uploadBitmap(w.texture, bits.data()));
    ASSERT_EQ(SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr), 0);
    SDL_RenderPresent(w.renderer);

    EXPECT_EQ(w.pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(w.pixel(639, 0), 0xFFFFFFu);
    EXPECT_EQ(w.pixel(320, 240), 0x00FF00u);
    EXPECT_EQ(w.pixel(0, 479), 0xFF0000u);
}

// A paint shows only the area invalidated since the last one: the rectangle around every
// invalidated one, clipped to the picture, and nothing once taken.
TEST(BitmapUpload, InvalidatedAreasAreJoinedClippedAndTakenOnce) {
    resetMessageQueue();
    const struct {
        std::vector<std::array<int, 4>> rects;  // left, top, right, bottom
        std::array<int, 4> area;                // the same; top >= bottom when none
    } cases[] = {
        {{}, {kScreenWidth, kScreenHeight, 0, 0}},
        {{{10, 20, 30, 40}}, {10, 20, 30, 40}},
        {{{10, 20, 30, 40}, {500, 100, 520, 101}}, {10, 20, 520, 101}},
        {{{-8, -30, 700, 5}, {0, 470, 640, 900}}, {0, 0, kScreenWidth, kScreenHeight}},
        {{{5, 10, 5, 20}, {0, 600, 640, 700}, {640, 10, 700, 20}},  // empty and outside
         {kScreenWidth, kScreenHeight, 0, 0}},
    };
    for (const auto& c : cases) {
        for (const auto& r : c.rects) invalidateRect(r[0], r[1], r[2], r[3]);
        const InvalidArea a = takeInvalidArea();
        EXPECT_EQ((std::array<int, 4>{a.left, a.top, a.right, a.bottom}), c.area) << c.rects.size();
        EXPECT_GE(takeInvalidArea().top, kScreenHeight) << "taken twice";
    }
    resetMessageQueue();
}

// Rows uploaded alone land in their place and leave the rest of the texture as it was.
TEST(BitmapUpload, UploadingRowsChangesOnlyThoseRows) {
    SoftwareWindow w;
    ASSERT_TRUE(w.texture) << SDL_GetError();

    std::vector<uint16_t> bits(kScreenPixels, 0x001F);  // blue
    ASSERT_TRUE(uploadBitmap(w.texture, bits.data()));
    std::fill(bits.begin(), bits.end(), 0x7C00);  // red, of which only rows 100 to 149 go up
    ASSERT_TRUE(uploadBitmap(w.texture, bits.data(), 100, 150));
    ASSERT_EQ(SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr), 0);
    SDL_RenderPresent(w.renderer);

    for (int y : {0, 99, 150, 479}) EXPECT_EQ(w.pixel(320, y), 0x0000FFu) << y;
    for (int y : {100, 125, 149}) EXPECT_EQ(w.pixel(320, y), 0xFF0000u) << y;
}

}  // namespace
}  // namespace platform
