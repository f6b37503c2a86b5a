// The off-screen bitmap's companions (work image, saved screen, blend mode) and the
// primitives that copy images and rectangles into the bitmap.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/platform.h"
#include "platform/screen_rects.h"

namespace graphics {

constexpr int kWidth = platform::kScreenWidth;
constexpr int kHeight = platform::kScreenHeight;
constexpr int kPixels = platform::kScreenPixels;

struct BitmapState {
    // The picture read from a file, packed row after row (W pixels per row).
    std::array<uint16_t, kPixels> workImage{};
    // The whole bitmap as it stood after the last captured drawing.
    std::array<uint16_t, kPixels> savedScreen{};
    int32_t captureNext = 0;
    int32_t blendMode = 0;  // 0, 1 or 2; back to 0 before every operation returns
};

BitmapState& bitmapState();
void resetBitmap();

// ---- image copies (bitmap coordinates: y = 0 is the bottom row) ----

// Copies a w x h image from workImage with its first row at row y; keyed skips pixel 0,
// doubled writes each row twice.
void putimage(int x, int y, int w, int h, bool keyed, bool doubled);
// Keyed, line-doubled copy from workImage with the menu pictures' blend rule.
void putimage2x(int x, int y, int w, int h);
// Keyed, line-doubled copy of a tile held in memory (w x h pixels) with the tile blend rule.
void puttile(std::span<const uint16_t> pixels, int x, int y, int w, int h);
void setblend(int mode);

// ---- rectangle copies (w pixels per row, h rows upwards from row y) ----
// Parts of a rectangle outside the bitmap are left out; a packed buffer keeps its layout.

void restorerect(int x, int y, int w, int h);
void copysavedrect(int x, int y, int w, int h, std::span<uint16_t> buffer);
void getrect(int x, int y, int w, int h, std::span<uint16_t> buffer);
void putrect(int x, int y, int w, int h, std::span<const uint16_t> buffer);
inline void getrect(const platform::BitmapRect& r, std::span<uint16_t> buffer) {
    getrect(r.x, r.y, r.w, r.h, buffer);
}
inline void putrect(const platform::BitmapRect& r, std::span<const uint16_t> buffer) {
    putrect(r.x, r.y, r.w, r.h, buffer);
}

// The capture step: if captureNext is set, copies the whole bitmap into savedScreen and
// clears captureNext.
void capturePending();

}  // namespace graphics
