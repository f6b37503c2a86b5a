// Message and menu frames, tile by tile: outer ring first, then the tinted inner panel.
#include "graphics/frames.h"

#include "graphics/bitmap.h"
#include "graphics/sysimages.h"

namespace graphics {

namespace {

// a / b (toward zero) plus one when there is a remainder.
int ceilDiv(int a, int b) { return a / b + (a % b != 0 ? 1 : 0); }

void mesTile(int k, int x, int y) {
    puttile(sysImages().mesTiles[k], x, y, kTileWidth, kMesTileRows);
}

void commTile(int k, int x, int y) {
    const int rows = k < kFullCommTiles ? kCommTileRows : kCommHalfTileRows;
    puttile(sysImages().commTiles[k], x, y, kTileWidth, rows);
}

// One row of a panel: the left tile at x, the right one at x + 12c, the middle between them.
template <class Tile>
void panelRow(Tile tile, int left, int middle, int right, int x, int y, int c) {
    tile(left, x, y);
    tile(right, x + 12 * c, y);
    for (int i = 1; i <= c - 1; ++i) tile(middle, x + 12 * i, y);
}

// The tiles of a frame's outer ring, drawn with the current blend mode.
struct RingTiles {
    int bottomLeft, bottomRight, topLeft, topRight, horizontal, vertical;
};

// The ring around a panel of C + 1 columns from (X, Y): corners, bottom and top edges at
// Y - edgeRows and top, sides of K + 1 tiles edgeRows apart.
template <class Tile>
void drawRing(Tile tile, RingTiles t, int X, int Y, int C, int K, int edgeRows, int top) {
    const int right = X + 12 * (C + 1);
    tile(t.bottomLeft, X - 12, Y - edgeRows);
    tile(t.bottomRight, right, Y - edgeRows);
    tile(t.topLeft, X - 12, top);
    tile(t.topRight, right, top);
    for (int i = 0; i <= C; ++i) {
        tile(t.horizontal, X + 12 * i, Y - edgeRows);
        tile(t.horizontal, X + 12 * i, top);
    }
    for (int j = 0; j <= K; ++j) {
        tile(t.vertical, X - 12, Y + edgeRows * j);
        tile(t.vertical, right, Y + edgeRows * j);
    }
}

}  // namespace

void mesframe(int x, int y, int w, int h) {
    const int X = x - 36, Y = y - 36;
    const int C = ceilDiv(w + 72, 12) - 2;
    const int R = 2 * ceilDiv(h, 7) - 2;
    const int K = R / 2;
    drawRing(mesTile, {3, 2, 1, 0, 5, 4}, X, Y, C, K, 14, Y + 7 * (R + 2));
    setblend(2);
    panelRow(mesTile, 6, 7, 8, X, Y + 7 * R, C);
    panelRow(mesTile, 12, 13, 14, X, Y, C);
    for (int r = 0; r <= K - 2; ++r) panelRow(mesTile, 9, 10, 11, X, Y + 7 * (R - 2) - 14 * r, C);
    setblend(0);
}

void commframe(int x, int y, int w, int h) {
    const int X = x, Y = y;
    const int C = ceilDiv(w, 12) - 2;
    const int R = 2 * ceilDiv(h, 6) - 2;
    const int K = R / 2;
    drawRing(commTile, {0, 0, 0, 0, 1, 2}, X, Y, C, K, 12, Y + 6 * R + 18);
    if (K >= 0) {
        // The sides end 6 rows short of the top corners; one more pair closes the gap.
        commTile(2, X - 12, Y + 12 * K + 6);
        commTile(2, X + 12 * (C + 1), Y + 12 * K + 6);
    }
    setblend(1);
    panelRow(commTile, 3, 4, 5, X, Y + 6 * R + 6, C);
    panelRow(commTile, 9, 10, 11, X, Y, C);
    panelRow(commTile, 12, 13, 14, X, Y + 6 * R, C);
    for (int r = 0; r <= K - 2; ++r) {
        // The three brighter rows mark where the highlighted item stands.
        setblend(r >= 3 && r <= 5 ? 2 : 1);
        panelRow(commTile, 6, 7, 8, X, Y + 6 * R - 12 - 12 * r, C);
    }
    setblend(0);
}

}  // namespace graphics
