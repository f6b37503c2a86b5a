// The message and menu frames: where each tile lands and with which blend.
#include "graphics/frames.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/graphics_support.h"
#include "graphics/pixel555.h"
#include "graphics/pixels.h"
#include "graphics/sysimages.h"

namespace {

using graphics_test::fillScreen;
using graphics_test::pixel;

// Tile k carries its number in its first stored pixel (bottom-left) and the panel key
// everywhere else, so the screen shows which tile lies where and how it was blended.
uint16_t mark(int k) { return static_cast<uint16_t>(0x0400 + k); }

class FramesTest : public ::testing::Test {
protected:
    void SetUp() override {
        graphics::resetBitmap();
        graphics::resetSysImages();
        auto& s = graphics::sysImages();
        for (int k = 0; k < graphics::kTileCount; ++k) {
            s.mesTiles[k].fill(graphics::kPanelKey);
            s.mesTiles[k][0] = mark(k);
            s.commTiles[k].fill(graphics::kPanelKey);
            s.commTiles[k][0] = mark(k);
        }
        fillScreen(0x7FFF);
    }
    // The key pixel beside a tile's mark, blended over white.
    static uint16_t keyOverWhite(int blend) {
        switch (blend) {
            case 1:
                return 0x2128;
            case 2:
                return 0x4672;
            default:
                return graphics::kPanelKey;
        }
    }
    struct Placed {
        int tile, x, y, blend;
    };
    static void expectTiles(const std::vector<Placed>& tiles) {
        for (const auto& t : tiles) {
            EXPECT_EQ(pixel(t.x, t.y), mark(t.tile))
                << "tile " << t.tile << " at " << t.x << "," << t.y;
            EXPECT_EQ(pixel(t.x, t.y + 1), mark(t.tile)) << "doubled row of tile " << t.tile;
            EXPECT_EQ(pixel(t.x + 1, t.y), keyOverWhite(t.blend))
                << "blend of tile " << t.tile << " at " << t.x << "," << t.y;
        }
    }
};

TEST_F(FramesTest, MessageFrameOfTheMessageWindow) {
    graphics::mesframe(72, 56, 504, 48);  // C = 46, R = 12, K = 6, X = 36, Y = 20
    expectTiles({
        {3, 24, 6, 0},   {2, 600, 6, 0},   {1, 24, 118, 0},  {0, 600, 118, 0},  // corners
        {5, 36, 6, 0},   {5, 588, 6, 0},   {5, 36, 118, 0},  {5, 588, 118, 0},  // bottom, top
        {4, 24, 20, 0},  {4, 24, 104, 0},  {4, 600, 20, 0},  {4, 600, 104, 0},  // sides, j 0 and K
        {6, 36, 104, 2}, {7, 48, 104, 2},  {8, 588, 104, 2},                    // panel top row
        {12, 36, 20, 2}, {13, 576, 20, 2}, {14, 588, 20, 2},                    // panel bottom row
        {9, 36, 90, 2},  {10, 300, 76, 2}, {10, 60, 62, 2},  {11, 588, 48, 2}, {9, 36, 34, 2},
    });
    // The frame covers (24, 6) to (611, 131) and nothing beyond.
    EXPECT_EQ(pixel(23, 6), 0x7FFF);
    EXPECT_EQ(pixel(612, 131), 0x7FFF);
    EXPECT_EQ(pixel(24, 5), 0x7FFF);
    EXPECT_EQ(pixel(611, 132), 0x7FFF);
    EXPECT_NE(pixel(611, 131), 0x7FFF);
    EXPECT_EQ(graphics::bitmapState().blendMode, 0);
}

TEST_F(FramesTest, MenuFrameWithItsBrighterBand) {
    graphics::commframe(416, 64, 190, 70);  // C = 14, R = 22, K = 11
    std::vector<Placed> tiles = {
        {0, 404, 52, 0},   {0, 596, 52, 0},   {0, 404, 214, 0},
        {0, 596, 214, 0},                     // corners
        {1, 416, 52, 0},   {1, 584, 214, 0},  // bottom, top
        {2, 404, 64, 0},   {2, 596, 196, 0},  {2, 404, 202, 0},
        {2, 596, 202, 0},                                         // sides, closing pair
        {3, 416, 202, 1},  {4, 428, 202, 1},  {5, 584, 202, 1},   // top row
        {12, 416, 196, 1}, {13, 500, 196, 1}, {14, 584, 196, 1},  // half row
        {9, 416, 64, 1},   {10, 440, 64, 1},  {11, 584, 64, 1},   // bottom row
    };
    for (int r = 0; r <= 9; ++r) {
        const int y = 184 - 12 * r;
        const int blend = r >= 3 && r <= 5 ? 2 : 1;
        tiles.push_back({6, 416, y, blend});
        tiles.push_back({7, 500, y, blend});
        tiles.push_back({8, 584, y, blend});
    }
    expectTiles(tiles);
    // The band of the highlighted item: rows at 148, 136 and 124.
    EXPECT_EQ(pixel(417, 148), 0x4672);
    EXPECT_EQ(pixel(417, 160), 0x2128);
    EXPECT_EQ(graphics::bitmapState().blendMode, 0);
}

TEST_F(FramesTest, NarrowPanelsHaveOnlyTheirEndTiles) {
    // w = 36 gives C = 1: left and right tiles, no middle; h = 12 gives R = 2, K = 1: no
    // middle rows.
    graphics::commframe(100, 100, 36, 12);
    expectTiles({{9, 100, 100, 1},
                 {11, 112, 100, 1},
                 {12, 100, 112, 1},
                 {14, 112, 112, 1},
                 {3, 100, 118, 1},
                 {5, 112, 118, 1},
                 {0, 124, 88, 0},
                 {1, 112, 130, 0}});
    EXPECT_EQ(pixel(101, 124), 0x2128);  // no middle tile between them
    // w = 24 gives C = 0: the right tile lands on the left one, drawn last.
    SetUp();
    graphics::commframe(100, 100, 24, 12);
    expectTiles({{1, 100, 88, 0}, {0, 112, 88, 0}});
    EXPECT_EQ(pixel(100, 100), mark(11));
    EXPECT_EQ(pixel(100, 112), mark(14));
    EXPECT_EQ(pixel(100, 118), mark(5));
    // The panel is tinted twice there: a quarter of the key over the first tint.
    EXPECT_EQ(pixel(101, 100), 0x0441 + graphics::Pixel555::quarter(0x2128));
}

TEST_F(FramesTest, BlackTilePixelsLeaveTheBackgroundInBothRows) {
    auto& s = graphics::sysImages();
    for (auto& tile : s.mesTiles) tile[1] = 0;
    graphics::mesframe(72, 56, 504, 48);
    EXPECT_EQ(pixel(25, 6), 0x7FFF);
    EXPECT_EQ(pixel(25, 7), 0x7FFF);
    EXPECT_EQ(pixel(37, 20), 0x7FFF);
    EXPECT_EQ(pixel(37, 21), 0x7FFF);
}

}  // namespace
