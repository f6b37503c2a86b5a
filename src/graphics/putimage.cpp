// Image copies into the bitmap: opaque, keyed, line-doubled, and the three blend rules.
#include <algorithm>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/pixel555.h"
#include "graphics/pixel_lanes.h"
#include "graphics/pixels.h"

namespace graphics {

namespace {

using P = Pixel555;

// The destination of one source row: its first bitmap row and, when doubled, the row above.
// A row outside the bitmap is null, so nothing is written there.
struct RowPair {
    uint16_t* first;
    uint16_t* second;
};

RowPair rowPair(int y, bool doubled) {
    uint16_t* screen = platform::screenBits();
    auto row = [screen](int r) { return r >= 0 && r < kHeight ? screen + r * kWidth : nullptr; };
    return {row(y), doubled ? row(y + 1) : nullptr};
}

// Columns [begin, end) of a w-pixel row placed at x that land inside the bitmap.
struct ColumnSpan {
    int begin, end;
};

ColumnSpan visibleColumns(int x, int w) { return {std::max(0, -x), std::min(w, kWidth - x)}; }

// The keyed copy without a blend, the one every character picture takes: each row is
// rewritten whole, a wide word at a time, with the source where it is not transparent.
void selectRow(uint16_t* dst, const uint16_t* src, int n) {
    using namespace lanes;
    int j = 0;
    for (; j + kCount <= n; j += kCount) {
        const Lanes s = load(src + j);
        store(dst + j, select(where(s != 0), s, load(dst + j)));
    }
    for (; j < n; ++j)
        if (src[j] != kTransparent) dst[j] = src[j];
}

// The keyed copy in a blend mode for one source row: a transparent pixel halves the first
// row's pixel (the doubled row keeps its own), a key colour becomes half of itself plus a
// quarter of the pixel below (the first row's, or the second's when the first is cut off),
// any other colour is copied. Either row may be null, not both.
void blendRow(uint16_t* d1, uint16_t* d2, const uint16_t* src, int n) {
    using namespace lanes;
    const uint16_t* below = d1 ? d1 : d2;
    const Lanes panel = splat(kPanelKey), menu = splat(kMenuKey);
    int j = 0;
    for (; j + kCount <= n; j += kCount) {
        const Lanes s = load(src + j);
        const Lanes shadow = where(s == 0);
        const Lanes key = where(s == panel) | where(s == menu);
        const Lanes b = load(below + j);
        const Lanes shown = select(key, P::half(s) + P::quarter(b), s);
        if (d1) store(d1 + j, select(shadow, P::half(b), shown));
        if (d2) store(d2 + j, select(shadow, load(d2 + j), shown));
    }
    for (; j < n; ++j) {
        const uint16_t s = src[j];
        if (s == kTransparent) {
            if (d1) d1[j] = P::half(d1[j]);
            continue;
        }
        const uint16_t shown = s == kPanelKey || s == kMenuKey
                                   ? static_cast<uint16_t>(P::half(s) + P::quarter(below[j]))
                                   : s;
        if (d1) d1[j] = shown;
        if (d2) d2[j] = shown;
    }
}

// Runs rule(first, second, source, n) over the visible part of every source row: the two
// bitmap rows it lands on (null where outside) and its n visible pixels.
template <class RowRule>
void rowCopy(const uint16_t* src, int x, int y, int w, int h, bool doubled, RowRule rule) {
    const ColumnSpan cols = visibleColumns(x, w);
    if (cols.end <= cols.begin) return;
    const int n = cols.end - cols.begin, at = x + cols.begin;
    for (int i = 0; i < h; ++i, src += w) {
        const RowPair rows = rowPair(doubled ? y + 2 * i : y + i, doubled);
        if (!rows.first && !rows.second) continue;
        rule(rows.first ? rows.first + at : nullptr, rows.second ? rows.second + at : nullptr,
             src + cols.begin, n);
    }
}

// A doubled copy of one source row onto its two bitmap rows (either may be null, not both):
// a transparent pixel leaves both alone, the key colour becomes mix(source, the pixel below:
// the first row's, or the second's when the first is cut off), any other colour is copied.
// A key of kTransparent keys nothing.
template <class Mix>
void doubledRow(uint16_t* d1, uint16_t* d2, const uint16_t* src, int n, uint16_t key, Mix mix) {
    using namespace lanes;
    const uint16_t* below = d1 ? d1 : d2;
    const Lanes keyLanes = splat(key);
    int j = 0;
    for (; j + kCount <= n; j += kCount) {
        const Lanes s = load(src + j);
        const Lanes opaque = where(s != 0);
        const Lanes shown = select(where(s == keyLanes), mix(s, load(below + j)), s);
        if (d1) store(d1 + j, select(opaque, shown, load(d1 + j)));
        if (d2) store(d2 + j, select(opaque, shown, load(d2 + j)));
    }
    for (; j < n; ++j) {
        const uint16_t s = src[j];
        if (s == kTransparent) continue;
        const uint16_t shown = s == key ? static_cast<uint16_t>(mix(s, below[j])) : s;
        if (d1) d1[j] = shown;
        if (d2) d2[j] = shown;
    }
}

void opaqueCopy(const uint16_t* src, int x, int y, int w, int h, bool doubled) {
    int rows = h;
    if (doubled && y + 2 * h > kHeight) rows = (kHeight - y) / 2;
    if (!doubled && y + h > kHeight) rows = kHeight - y;
    const ColumnSpan cols = visibleColumns(x, w);
    if (cols.end <= cols.begin) return;
    const size_t bytes = static_cast<size_t>(cols.end - cols.begin) * sizeof(uint16_t);
    for (int i = 0; i < rows; ++i, src += w) {
        const RowPair dst = rowPair(doubled ? y + 2 * i : y + i, doubled);
        if (dst.first) std::memcpy(dst.first + x + cols.begin, src + cols.begin, bytes);
        if (dst.second) std::memcpy(dst.second + x + cols.begin, src + cols.begin, bytes);
    }
}

}  // namespace

void putimage(int x, int y, int w, int h, bool keyed, bool doubled) {
    w = std::min(w, kWidth);
    h = std::min(h, kHeight);
    if (w <= 0 || h <= 0) return;
    const uint16_t* src = bitmapState().workImage.data();
    if (!keyed) {
        opaqueCopy(src, x, y, w, h, doubled);
        return;
    }
    if (bitmapState().blendMode == 0) {
        rowCopy(src, x, y, w, h, doubled, [](uint16_t* d1, uint16_t* d2, const uint16_t* s, int n) {
            if (d1) selectRow(d1, s, n);
            if (d2) selectRow(d2, s, n);
        });
        return;
    }
    rowCopy(src, x, y, w, h, doubled, blendRow);
}

void putimage2x(int x, int y, int w, int h) {
    w = std::min(w, kWidth);
    h = std::min(h, kHeight);
    if (w <= 0 || h <= 0) return;
    const uint16_t key = bitmapState().blendMode != 0 ? kMenuKey : kTransparent;
    rowCopy(bitmapState().workImage.data(), x, y, w, h, true,
            [key](uint16_t* d1, uint16_t* d2, const uint16_t* s, int n) {
                doubledRow(d1, d2, s, n, key,
                           [](auto src, auto below) { return P::half(src) + P::quarter(below); });
            });
}

void puttile(std::span<const uint16_t> pixels, int x, int y, int w, int h) {
    w = std::min(w, kWidth);
    h = std::min(h, kHeight);
    if (w <= 0 || h <= 0) return;
    if (pixels.size() < static_cast<size_t>(w) * static_cast<size_t>(h)) {
        platform::trace("puttile: a %dx%d tile given %zu pixels; not drawn", w, h, pixels.size());
        return;
    }
    const int mode = bitmapState().blendMode;
    const uint16_t key = mode != 0 ? kPanelKey : kTransparent;
    rowCopy(pixels.data(), x, y, w, h, true,
            [key, mode](uint16_t* d1, uint16_t* d2, const uint16_t* s, int n) {
                doubledRow(d1, d2, s, n, key, [mode](auto src, auto below) {
                    return mode == 1 ? P::quarter(src) + P::quarter(below)
                                     : P::half(src) + P::half(below);
                });
            });
}

}  // namespace graphics
