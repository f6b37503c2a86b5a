// Upload of the bottom-up 16-bit bitmap: rows are reversed explicitly, since a negative
// texture pitch is not something SDL promises to honour.
#include "platform/sdl/bitmap_upload.h"

#include <cstring>

#include "platform/platform.h"
#include "platform/screen_rects.h"

namespace platform {

void copyRowsFlipped(const uint16_t* bits, uint8_t* destination, int pitch, int top, int bottom) {
    constexpr size_t kRowBytes = kScreenWidth * sizeof(uint16_t);
    for (int row = top; row < bottom; ++row)
        std::memcpy(destination + static_cast<size_t>(row - top) * pitch,
                    bits + static_cast<size_t>(bitmapRow(row)) * kScreenWidth, kRowBytes);
}

bool uploadBitmap(SDL_Texture* texture, const uint16_t* bits, int top, int bottom) {
    if (top >= bottom) return true;
    void* pixels = nullptr;
    int pitch = 0;
    const SDL_Rect rows{0, top, kScreenWidth, bottom - top};
    if (SDL_LockTexture(texture, &rows, &pixels, &pitch) != 0) return false;
    if (pitch < kScreenWidth * static_cast<int>(sizeof(uint16_t))) {
        SDL_UnlockTexture(texture);
        return false;
    }
    copyRowsFlipped(bits, static_cast<uint8_t*>(pixels), pitch, top, bottom);
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace platform
