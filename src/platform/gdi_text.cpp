// GDI text output into the off-screen bitmap: GBK strings on the 16-pixel column grid, in
// one colour over a transparent background, never outside the bitmap or the clip rectangle.
#include <algorithm>
#include <cstdint>

#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "platform/screen_rects.h"
#include "platform/text_glyphs.h"

namespace platform {
namespace {

struct ClipRect {
    int64_t left, top, right, bottom;  // window coordinates, right and bottom excluded
};

void drawGlyph(const Glyph& glyph, int64_t cellX, int64_t cellY, uint16_t colour,
               const ClipRect& clip) {
    uint16_t* bits = screenBits();
    for (int r = 0; r < kGlyphRows; ++r) {
        const int64_t windowRow = cellY + r;
        uint32_t mask = glyph.rows[size_t(r)];
        if (!mask || windowRow < clip.top || windowRow >= clip.bottom) continue;
        uint16_t* row = bits + bitmapRow(static_cast<int>(windowRow)) * kScreenWidth;
        for (; mask; mask &= mask - 1) {
            const int64_t x = cellX + __builtin_ctz(mask);
            if (x >= clip.left && x < clip.right) row[x] = colour;
        }
    }
}

void drawText(int x, int y, std::string_view gbk, uint16_t colour, ClipRect clip) {
    clip.left = std::max<int64_t>(clip.left, 0);
    clip.top = std::max<int64_t>(clip.top, 0);
    clip.right = std::min<int64_t>(clip.right, kScreenWidth);
    clip.bottom = std::min<int64_t>(clip.bottom, kScreenHeight);
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    if (y + int64_t(kGlyphRows) <= clip.top || y >= clip.bottom) return;
    int64_t cellX = x;
    for (size_t i = 0; i < gbk.size() && cellX < clip.right;) {
        const auto c = static_cast<unsigned char>(gbk[i]);
        size_t length = 1;
        if (isGbkLeadByte(c)) {
            if (i + 1 == gbk.size()) break;  // a lead byte cut off at the end shows nothing
            if (isGbkTrailByte(static_cast<unsigned char>(gbk[i + 1]))) length = 2;
        }
        const Glyph* glyph = glyphFor(gbk.substr(i, length));
        if (!glyph) return;  // no font
        if (cellX + kColumnWidth * glyph->columns > clip.left)
            drawGlyph(*glyph, cellX, y, colour, clip);
        cellX += kColumnWidth * glyph->columns;
        i += length;
    }
}

}  // namespace

void textOut(int x, int y, std::string_view gbk, uint16_t colour) {
    drawText(x, y, gbk, colour, {0, 0, kScreenWidth, kScreenHeight});
}

void textOutClipped(int x, int y, std::string_view gbk, uint16_t colour, int left, int top,
                    int right, int bottom) {
    drawText(x, y, gbk, colour, {left, top, right, bottom});
}

}  // namespace platform
