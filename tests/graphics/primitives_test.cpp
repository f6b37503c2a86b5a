// Image and rectangle copies, the blend rules, halving, and the text records.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/graphics_support.h"
#include "graphics/pixel555.h"
#include "graphics/pixels.h"
#include "graphics/text_records.h"

namespace {

using graphics_test::fillScreen;
using graphics_test::pixel;

class PrimitivesTest : public ::testing::Test {
protected:
    // Besides running before each test, this is called inside the loops over cases, so that a case
    // starts from a white bitmap and not from what the one before drew.
    void SetUp() override {
        graphics::resetBitmap();
        fillScreen(0x7FFF);
    }
    // workImage pixel (column, row) = a value that names its place.
    static void numberWorkImage(int w, int h) {
        auto& work = graphics::bitmapState().workImage;
        // Values run from 1 to 0x7FFE. They avoid 0, which is transparent in keyed copies, and
        // 0x7FFF, the background, so a copied pixel cannot be mistaken for an untouched one.
        for (int i = 0; i < w * h; ++i) work[i] = static_cast<uint16_t>(1 + i % 0x7FFE);
    }
    // The value numberWorkImage put at this place of an image w pixels wide. The two formulas have
    // to change together.
    static uint16_t source(int w, int column, int row) {
        return static_cast<uint16_t>(1 + (row * w + column) % 0x7FFE);
    }
    // A 600 x 56 source of every 15-bit value in turn, then the two key colours alternating,
    // copied to a column that starts between two vector words.
    static constexpr int kX = 3, kW = 600, kH = 56;
    // The buffer must hold 600 * 56 = 33600 pixels. The first 32768 are the values in order and
    // the remaining 832 alternate the keys, so that key pixels also occur side by side.
    static void everyValue(uint16_t* out) {
        for (int i = 0; i < kW * kH; ++i)
            out[i] = i < 0x8000 ? static_cast<uint16_t>(i)
                                : (i % 2 ? graphics::kPanelKey : graphics::kMenuKey);
    }
    // Scatters the position over the 15 bits by an unsigned multiplication, whose wrapping is well
    // defined. Being a pure function of x and y, it lets the tests work out what lay below a pixel
    // after it has been drawn over.
    static uint16_t background(int x, int y) {
        return static_cast<uint16_t>((uint32_t(x * 31 + y * 977) * 2654435761u >> 11) & 0x7FFF);
    }
    // Covers 112 rows, two for each of the 56 source rows, at the full width of the bitmap.
    static void drawBackground() {
        for (int y = 0; y < 2 * kH; ++y)
            for (int x = 0; x < 640; ++x) pixel(x, y) = background(x, y);
    }
};

TEST_F(PrimitivesTest, DoubledFullScreenCopyWritesEachImageRowTwice) {
    numberWorkImage(640, 240);
    // The last two arguments are the transparent key and the line doubling. 240 image rows fill
    // the 480 bitmap rows, so row y shows image row y / 2.
    graphics::putimage(0, 0, 640, 240, false, true);
    for (int y : {0, 1, 2, 3, 478, 479})
        for (int x : {0, 1, 639}) EXPECT_EQ(pixel(x, y), source(640, x, y / 2)) << x << "," << y;
}

TEST_F(PrimitivesTest, OpaqueCopiesClipAtTheRightAndTopEdges) {
    struct Case {
        int x, y, w, h;
        bool doubled;
        int rowsWritten;  // bitmap rows from y
        int sourceRowsUsed;
    };
    // Clipping at the right shortens the row that is written, not the step through the source.
    // With doubled lines, row 479 has room for half a pair, and then nothing is drawn.
    const Case cases[] = {
        {600, 0, 100, 3, false, 3, 3},    // 40 pixels per row, source advancing by 100
        {0, 400, 4, 200, false, 80, 80},  // 80 rows
        {0, 400, 4, 200, true, 80, 40},   // 40 source rows doubled into 80
        {0, 479, 4, 200, true, 0, 0},     // no whole pair left at the top
    };
    for (const auto& c : cases) {
        SetUp();
        numberWorkImage(c.w, c.h);
        graphics::putimage(c.x, c.y, c.w, c.h, false, c.doubled);
        // For x = 600 and w = 100 this is 40, so the last visible pixel is source column 39 while
        // the next row still begins 100 pixels on.
        const int visible = std::min(c.w, 640 - c.x);
        // Runs up to the top of the bitmap, so the rows beyond rowsWritten are checked for the
        // untouched background too.
        for (int r = 0; r < 480 - c.y; ++r) {
            const bool written = r < c.rowsWritten;
            const int srcRow = c.doubled ? r / 2 : r;
            EXPECT_EQ(pixel(c.x, c.y + r), written ? source(c.w, 0, srcRow) : 0x7FFF)
                << "case x=" << c.x << " y=" << c.y << " row " << r;
            if (written) {
                EXPECT_EQ(pixel(c.x + visible - 1, c.y + r), source(c.w, visible - 1, srcRow));
            }
        }
        if (c.x > 0) {
            EXPECT_EQ(pixel(c.x - 1, c.y), 0x7FFF);
        }
    }
}

TEST_F(PrimitivesTest, KeyedCopyBlendRules) {
    struct Case {
        int blend;
        uint16_t s, below;
        uint16_t firstRow, secondRow;
    };
    // Blend modes 1 and 2 give a key pixel the same result in this copy, half the source plus a
    // quarter of what lies below. The packed values can simply be added: a channel reaches at most
    // 15 + 7 = 22, so nothing carries into the next one.
    const Case cases[] = {
        {0, 0x0000, 0x7FFF, 0x7FFF, 0x7FFF},  // transparent
        {0, 0x7CC9, 0x7FFF, 0x7CC9, 0x7CC9},  // keys drawn as they are without a blend
        {1, 0x7CC9, 0x7FFF, 0x594B, 0x594B},  // 0x3C64 + 0x1CE7
        {2, 0x1527, 0x7FFF, 0x0883 + 0x1CE7, 0x0883 + 0x1CE7},
        {1, 0x0000, 0x7FFF, 0x3DEF, 0x7FFF},  // the shadow darkens the first row only
        {1, 0x1234, 0x7FFF, 0x1234, 0x1234},
    };
    for (const auto& c : cases) {
        SetUp();
        fillScreen(c.below);
        graphics::bitmapState().workImage[0] = c.s;
        graphics::setblend(c.blend);
        // One source pixel, doubled, covers rows 20 and 21. That is enough to see the two rows of
        // a line treated differently.
        graphics::putimage(10, 20, 1, 1, true, true);
        EXPECT_EQ(pixel(10, 20), c.firstRow) << std::hex << c.s << " blend " << c.blend;
        EXPECT_EQ(pixel(10, 21), c.secondRow) << std::hex << c.s << " blend " << c.blend;
    }
}

// Every source value, over a background that differs from pixel to pixel and between the two
// rows of a doubled line, in each blend mode: the row-wide copies give what the single-pixel
// rules give, at a column that starts between two vector words.
TEST_F(PrimitivesTest, KeyedDoubledCopyOfEveryValueFollowsThePixelRules) {
    auto& work = graphics::bitmapState().workImage;
    everyValue(work.data());
    for (int blend : {0, 1, 2}) {
        drawBackground();
        graphics::setblend(blend);
        graphics::putimage(kX, 0, kW, kH, true, true);
        for (int i = 0; i < kW * kH; ++i) {
            // Source row i / kW occupies the two bitmap rows from 2 * (i / kW); pixel 600, for
            // example, lands at column 3 of rows 2 and 3.
            const int x = kX + i % kW, y = 2 * (i / kW);
            const uint16_t s = work[i], below1 = background(x, y), below2 = background(x, y + 1);
            const bool key = s == graphics::kPanelKey || s == graphics::kMenuKey;
            uint16_t first = s, second = s;
            if (s == 0) {
                // A zero pixel is a shadow once blending is on: the first row of the pair is
                // halved and the second keeps its own background. Without a blend both rows stay
                // as they were.
                first = blend ? graphics::Pixel555::half(below1) : below1;
                second = below2;
            } else if (blend && key) {
                first = static_cast<uint16_t>(graphics::Pixel555::half(s) +
                                              graphics::Pixel555::quarter(below1));
                // The second row repeats the colour mixed for the first. It is not mixed again
                // with its own background, which differs here.
                second = first;
            }
            ASSERT_EQ(pixel(x, y), first) << "blend " << blend << " source " << std::hex << s;
            ASSERT_EQ(pixel(x, y + 1), second) << "blend " << blend << " source " << std::hex << s;
        }
    }
    graphics::setblend(0);
}

// The same for the menu picture copy and the tile copy, which keep a shadow's rows as they are
// and blend only their own key colour.
TEST_F(PrimitivesTest, MenuPictureAndTileCopiesOfEveryValueFollowThePixelRules) {
    // puttile is handed its pixels while putimage2x takes them from the work image. The same
    // values go to both, so one loop can read the source from tile in either case.
    std::vector<uint16_t> tile(kW * kH);
    everyValue(tile.data());
    std::copy(tile.begin(), tile.end(), graphics::bitmapState().workImage.begin());
    for (bool isTile : {false, true}) {
        for (int blend : {0, 1, 2}) {
            drawBackground();
            graphics::setblend(blend);
            if (isTile)
                graphics::puttile(tile, kX, 0, kW, kH);
            else
                graphics::putimage2x(kX, 0, kW, kH);
            // Each copy blends one key: the tile copy the panel key, the menu copy the menu key.
            // The other key falls through to the default and is drawn as it stands.
            const uint16_t key = isTile ? graphics::kPanelKey : graphics::kMenuKey;
            for (int i = 0; i < kW * kH; ++i) {
                const int x = kX + i % kW, y = 2 * (i / kW);
                const uint16_t s = tile[i], below = background(x, y);
                uint16_t first = s, second = s;
                // Here a zero pixel is plain transparent in every blend mode, with each of the two
                // rows keeping its own background; putimage would halve the first.
                if (s == 0) {
                    first = below;
                    second = background(x, y + 1);
                } else if (blend && s == key) {
                    using P = graphics::Pixel555;
                    // The menu copy uses one mixture for both modes. The tile copy takes two
                    // quarters in mode 1 and two halves in mode 2, where a channel reaches at most
                    // 15 + 15 = 30 and still fits its five bits. Both rows use the background of
                    // the first.
                    first = second =
                        static_cast<uint16_t>(!isTile      ? P::half(s) + P::quarter(below)
                                              : blend == 1 ? P::quarter(s) + P::quarter(below)
                                                           : P::half(s) + P::half(below));
                }
                ASSERT_EQ(pixel(x, y), first)
                    << (isTile ? "tile" : "menu") << " blend " << blend << " " << std::hex << s;
                ASSERT_EQ(pixel(x, y + 1), second)
                    << (isTile ? "tile" : "menu") << " blend " << blend << " " << std::hex << s;
            }
        }
    }
    graphics::setblend(0);
}

TEST_F(PrimitivesTest, MenuPictureCopyDrawsThePanelKeyUnchangedAndBlendsTheMenuKey) {
    for (int blend : {0, 1, 2}) {
        SetUp();
        auto& work = graphics::bitmapState().workImage;
        // The panel key, the menu key and a transparent pixel side by side. putimage would blend
        // both keys, whereas this copy blends the second one alone.
        work[0] = 0x1527;
        work[1] = 0x7CC9;
        work[2] = 0x0000;
        graphics::setblend(blend);
        graphics::putimage2x(0, 0, 3, 1);
        for (int y : {0, 1}) {
            EXPECT_EQ(pixel(0, y), 0x1527) << "blend " << blend;
            // Both modes give 0x3C64 + 0x1CE7 = 0x594B, half the key plus a quarter of white.
            EXPECT_EQ(pixel(1, y), blend ? 0x594B : 0x7CC9) << "blend " << blend;
            EXPECT_EQ(pixel(2, y), 0x7FFF) << "blend " << blend;
        }
    }
}

TEST_F(PrimitivesTest, TileBlendRules) {
    struct Case {
        int blend;
        uint16_t s, expected;
    };
    // The same key over the same white comes out lighter in mode 2, which adds halves, than in
    // mode 1, which adds quarters.
    const Case cases[] = {
        {2, 0x1527, 0x4672},                       // 0x0883 + 0x3DEF
        {1, 0x1527, 0x2128},                       // 0x0441 + 0x1CE7
        {0, 0x1527, 0x1527}, {2, 0x7CC9, 0x7CC9},  // only the panel key blends in a tile
        {2, 0x0000, 0x7FFF},
    };
    for (const auto& c : cases) {
        SetUp();
        const std::vector<uint16_t> tile = {c.s};
        graphics::setblend(c.blend);
        graphics::puttile(tile, 5, 5, 1, 1);
        EXPECT_EQ(pixel(5, 5), c.expected) << std::hex << c.s << " blend " << c.blend;
        EXPECT_EQ(pixel(5, 6), c.expected) << std::hex << c.s << " blend " << c.blend;
        // A tile's lines are doubled without being asked for: one source row covers rows 5 and 6,
        // and row 7 is the first left alone.
        EXPECT_EQ(pixel(5, 7), 0x7FFF);
    }
}

TEST_F(PrimitivesTest, KeyedCopiesAndTilesPartlyOutsideAreClippedToTheBitmap) {
    auto& work = graphics::bitmapState().workImage;
    // 64 equal pixels serve the 8 x 8 copies. A uniform colour shows where pixels land, not which
    // source pixel was taken.
    std::fill(work.begin(), work.begin() + 64, 0x0123);
    graphics::putimage(636, 476, 8, 8, true, true);  // would reach 16 rows and 4 columns past
    // Starting at -4, four of the eight columns and rows fall outside. What remains covers 0 to 3
    // in both directions, so column 4 is still background.
    graphics::putimage(-4, -4, 8, 8, true, false);
    const std::vector<uint16_t> tile(64, 0x0456);
    // Drawn after the first copy and over part of it: rows 478 and 479 take the tile's colour,
    // while row 476 keeps 0x0123.
    graphics::puttile(tile, 636, 478, 8, 8);
    EXPECT_EQ(pixel(639, 479), 0x0456);
    EXPECT_EQ(pixel(636, 476), 0x0123);
    EXPECT_EQ(pixel(635, 476), 0x7FFF);
    EXPECT_EQ(pixel(0, 0), 0x0123);
    EXPECT_EQ(pixel(3, 3), 0x0123);
    EXPECT_EQ(pixel(4, 0), 0x7FFF);
    // Nothing wrapped into the next row's left end.
    EXPECT_EQ(pixel(0, 477), 0x7FFF);
}

TEST_F(PrimitivesTest, RectangleCopiesClipAndKeepTheBufferLayout) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixel(x, y) = static_cast<uint16_t>((y * 7 + x) & 0x7FFF);
    // The filler is 0x2AAA, or 10922. The pattern on the bitmap goes no higher than 479 * 7 + 639
    // = 3992, so a buffer place that was not written can be told apart.
    std::vector<uint16_t> buffer(100 * 3, 0xAAAA & 0x7FFF);
    // Clipping leaves the layout of the buffer alone. Forty pixels of a row are read, places 40 to
    // 99 keep the filler, and the next row starts at 100, so place 105 is column 605 of row 11.
    graphics::getrect(600, 10, 100, 3, buffer);  // runs 60 pixels past the right edge
    EXPECT_EQ(buffer[0], pixel(600, 10));
    EXPECT_EQ(buffer[39], pixel(639, 10));
    EXPECT_EQ(buffer[40], 0xAAAA & 0x7FFF);
    EXPECT_EQ(buffer[100 + 5], pixel(605, 11));

    // Cleared so that whatever appears afterwards comes from putrect, which reads the buffer with
    // the same row length of 100.
    fillScreen(0);
    graphics::putrect(600, 10, 100, 3, buffer);
    // Row 12 is the third row of the buffer, starting at 200, and place 39 in it is the last
    // column that fits on the bitmap.
    EXPECT_EQ(pixel(639, 12), buffer[200 + 39]);
    EXPECT_EQ(pixel(0, 11), 0);  // nothing wrapped

    auto& saved = graphics::bitmapState().savedScreen;
    std::fill(saved.begin(), saved.end(), 0x0555);
    // Copies the saved screen back to the same place. Of the 20 x 20 pixels, the 10 x 10 up to the
    // corner exist, and column 629 just left of them stays black.
    graphics::restorerect(630, 470, 20, 20);
    EXPECT_EQ(pixel(639, 479), 0x0555);
    EXPECT_EQ(pixel(629, 470), 0);
    std::vector<uint16_t> fromSaved(4, 0);
    // Column -1 has no source, so places 0 and 2 of the buffer keep their zeros, and column 0 goes
    // to places 1 and 3 instead of sliding to the left.
    graphics::copysavedrect(-1, 0, 2, 2, fromSaved);
    EXPECT_EQ(fromSaved, (std::vector<uint16_t>{0, 0x0555, 0, 0x0555}));

    std::vector<uint16_t> small(3);
    graphics::getrect(0, 0, 2, 2, small);  // too small a buffer: refused
    EXPECT_EQ(small, std::vector<uint16_t>(3, 0));
}

TEST(PixelsTest, HalvingTwoAtATimeMatchesTheSinglePixelRule) {
    // Seven pixels, an odd number, so one is left over after the pairs.
    std::vector<uint16_t> pixels = {0x7FFF, 0x0001, 0x7C00, 0x03E0, 0x001F, 0x4210, 0x1527};
    std::vector<uint16_t> expected;
    // The mask clears the lowest bit of each channel, which the shift would otherwise move into
    // the top bit of the channel below. So 0x0001 becomes 0, and green alone, 0x03E0, becomes
    // 0x01E0.
    for (uint16_t p : pixels) expected.push_back(static_cast<uint16_t>((p & 0x7BDE) >> 1));
    graphics::halvePixels(pixels.data(), pixels.size());
    EXPECT_EQ(pixels, expected);
    EXPECT_EQ(graphics::Pixel555::half(0x7FFF), 0x3DEF);
    EXPECT_EQ(graphics::Pixel555::quarter(0x7FFF), 0x1CE7);
    // A quarter must lose two low bits per channel before the shift: 0x7CC9 & 0x739C is 0x7088,
    // and shifted by two that is 0x1C22.
    EXPECT_EQ(graphics::Pixel555::quarter(0x7CC9), static_cast<uint16_t>((0x7CC9 & 0x739C) >> 2));
}

TEST(PixelsTest, HalvingEveryValueMatchesTheSinglePixelRule) {
    // One more than a whole number of vector words, so the last pixels go alone.
    std::vector<uint16_t> pixels(0x8000 + 3);
    // The three pixels past 0x8000 start again at 0, 1 and 2 and must become 0, 0 and 1.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint16_t>(i & 0x7FFF);
    graphics::halvePixels(pixels.data(), pixels.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ(pixels[i], ((i & 0x7FFF) & 0x7BDE) >> 1) << "pixel " << i;
}

TEST(TextRecordsTest, OpeningAWindowClipsItToTheGridAndClearsIt) {
    struct Case {
        int columns, rows, column, row, width, height;
        int expColumn, expRow, expWidth, expHeight;
    };
    // A window 30 wide at column 10 of 24 is cut to 14. A start outside the grid is moved to the
    // last cell, 40 to 35 and 5 to 2, which leaves one column and one row.
    const Case cases[] = {
        {24, 1, 10, 0, 30, 2, 10, 0, 14, 1},
        {24, 1, 0, 0, 24, 1, 0, 0, 24, 1},
        {36, 3, 40, 5, 4, 4, 35, 2, 1, 1},
    };
    for (const auto& c : cases) {
        // Filled with 0xEE first, so that the zeros found after opening the grid must have been
        // written by opentextgrid.
        std::vector<uint8_t> cells(static_cast<size_t>(c.columns) * c.rows, 0xEE);
        graphics::TextGrid grid;
        // The grid works directly in the caller's cells, as the checks on the vector show, so the
        // vector has to outlive the grid.
        graphics::opentextgrid(grid, cells.data(), c.columns, c.rows);
        EXPECT_EQ(cells, std::vector<uint8_t>(cells.size(), 0));
        graphics::settextorigin(grid, 16, 20);
        graphics::TextWin win;
        // A leftover cursor position, there to show that opening the window puts it back to 0.
        win.cursorColumn = 5;
        graphics::opentextwin(win, grid, c.column, c.row, c.width, c.height, '.');
        EXPECT_EQ(win.firstColumn, c.expColumn);
        EXPECT_EQ(win.firstRow, c.expRow);
        EXPECT_EQ(win.width, c.expWidth);
        EXPECT_EQ(win.height, c.expHeight);
        EXPECT_EQ(win.cursorColumn, 0);
        EXPECT_EQ(win.redraw, 1);
        size_t filled = 0;
        for (uint8_t cell : cells) filled += cell == '.';
        // The count equals the area of the clipped window, so no cell outside it was filled. The
        // check of the first cell then fixes its place; in the last case that is 2 * 36 + 35 =
        // 107, the final cell of the grid.
        EXPECT_EQ(filled, static_cast<size_t>(c.expWidth) * c.expHeight);
        EXPECT_EQ(grid.cells[c.expRow * c.columns + c.expColumn], '.');
    }
}

TEST(TextRecordsTest, HookTextAndRectangleRecords) {
    graphics::TextGrid grid;
    std::vector<uint8_t> cells(4);
    graphics::opentextgrid(grid, cells.data(), 4, 1);
    graphics::TextWin win;
    graphics::opentextwin(win, grid, 0, 0, 4, 1, 0);
    auto hook = [](int, char**) { return true; };
    // Setting a hook returns the one it replaces: none at first, then the lambda, which the null
    // pointer in the second call removes. The plus sign turns the lambda into a function pointer,
    // so that the two can be compared.
    EXPECT_EQ(graphics::settexthook(win, hook), nullptr);
    EXPECT_EQ(graphics::settexthook(win, nullptr), +hook);
    // A position left from an earlier text. Setting a new source has to start the printing from 0
    // again.
    win.printPosition = 9;
    graphics::settextsrc(win, "abc");
    EXPECT_EQ(win.printPosition, 0);
    EXPECT_STREQ(win.text, "abc");
    EXPECT_EQ(graphics::textwinbusy(win), 0);
    platform::BitmapRect r;
    // The arguments are given as x, y, width and height.
    graphics::setrect(r, 72, 56, 504, 48);
    EXPECT_EQ(r.x, 72);
    EXPECT_EQ(r.h, 48);
}

}  // namespace
