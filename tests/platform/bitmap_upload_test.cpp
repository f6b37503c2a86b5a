// The bottom-up 16-bit bitmap reaches the window the right way up and in its colours.
#include "platform/bitmap_upload.h"

#include <gtest/gtest.h>

#include <vector>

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

// Draws through a software renderer into a memory surface, as the window's renderer would.
TEST(BitmapUpload, TexturePresentsTopRowFirstInRgb555) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_Texture* texture = SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    ASSERT_NE(texture, nullptr) << SDL_GetError();

    std::vector<uint16_t> bits(kScreenPixels, 0x03E0);                    // green
    for (int x = 0; x < kScreenWidth; ++x) bits[x] = 0x7C00;              // bottom row: red
    for (int x = 0; x < kScreenWidth; ++x) bits[479 * 640 + x] = 0x001F;  // top row: blue
    bits[479 * 640 + 639] = 0x7FFF;                                       // top right: white
    ASSERT_TRUE(uploadBitmap(texture, bits.data()));
    ASSERT_EQ(SDL_RenderCopy(renderer, texture, nullptr, nullptr), 0);
    SDL_RenderPresent(renderer);

    auto pixel = [&](int x, int y) {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(0, 0), 0x0000FFu);
    EXPECT_EQ(pixel(639, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(320, 240), 0x00FF00u);
    EXPECT_EQ(pixel(0, 479), 0xFF0000u);

    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace platform
