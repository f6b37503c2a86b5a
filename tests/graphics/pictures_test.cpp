// Picture files: the BMP fields, the pixel formats, bad files, drawing, capture, markers,
// the start-up set and the key-to-name rules.
#include "graphics/pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bmp.h"
#include "graphics/graphics_support.h"
#include "graphics/picture_names.h"
#include "graphics/sysimages.h"

namespace {

using graphics_test::bmp16;
using graphics_test::bmpBytes;
using graphics_test::fillScreen;
using graphics_test::pixel;
using graphics_test::solid16;
using graphics_test::SourceFolder;
using graphics_test::takeTrace;

// Looks for a part of a line, so that the tests fix the telling words of a message and not its
// full text. With no lines it gives false.
bool traced(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(BmpTest, TwentyFourBitPixelsConvertToTheirTopFiveBits) {
    // The arguments come in the file's byte order: blue, green, red. 0xFF, 0x80 and 0x08 keep
    // their top five bits as 31, 16 and 1, and 1 << 10 | 16 << 5 | 31 is 0x061F.
    EXPECT_EQ(graphics::convert24(0xFF, 0x80, 0x08), 0x061F);
    std::string problem;
    auto picture = graphics::parseBmp(bmpBytes(2, 1, 24, {0xFF, 0x80, 0x08, 0x00, 0x00, 0xF8}),
                                      graphics::PixelBytes::TwentyFour, {16}, problem);
    ASSERT_TRUE(picture) << problem;
    std::vector<uint16_t> out(2);
    graphics::convertPixels24(*picture, out);
    EXPECT_EQ(out, (std::vector<uint16_t>{0x061F, 0x7C00}));
}

TEST(BmpTest, PixelsArePackedWithoutRowPadding) {
    // A 3 x 2 16-bit picture has 6-byte rows; they are read back to back, as the game did.
    std::string problem;
    // Rows padded to four bytes, as in a standard BMP, would take 8 bytes here. A reader that
    // skipped such padding would lose the pixel 4, the first of the second row.
    auto picture = graphics::parseBmp(bmp16(3, 2, {1, 2, 3, 4, 5, 6}),
                                      graphics::PixelBytes::Sixteen, {16}, problem);
    ASSERT_TRUE(picture) << problem;
    std::vector<uint16_t> out(6);
    graphics::copyPixels16(*picture, out);
    EXPECT_EQ(out, (std::vector<uint16_t>{1, 2, 3, 4, 5, 6}));
}

TEST(BmpTest, BadHeadersAreRefusedWithTheReason) {
    // Overwrites a 32-bit little-endian field and returns the changed copy. The bytes are taken by
    // value, so the good picture stays intact and calls can be nested to change two fields. In a
    // BMP header byte 10 holds the offset of the pixels, 18 the width and 22 the height.
    auto withField = [](std::vector<uint8_t> b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return b;
    };
    // 4 x 4 makes 16 pixels: a buffer of 64 takes them, and one of 15 is too small by a single
    // pixel.
    const auto good = solid16(4, 4, 1);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        graphics::BmpTarget target;
        const char* reason;
    };
    // Some cases aim at arithmetic that wraps. 0x7FFFFFFF squared is 1 in 32 bits and would pass
    // as tiny; 0xFFFFFFF0 plus the 32 pixel bytes would wrap to 16, inside the file. 640 x 481 and
    // 320 x 961 just exceed 307200 pixels, while 641 x 1 fits that count and fails on its row
    // width alone. These edited headers sit on 32 bytes of pixels, so the size has to be judged
    // before the length of the file.
    const Case cases[] = {
        {"short header", std::vector<uint8_t>(good.begin(), good.begin() + 20), {64}, "too short"},
        {"zero width", withField(good, 18, 0), {64}, "must be positive"},
        {"negative height",
         withField(good, 22, static_cast<uint32_t>(-4)),
         {64},
         "must be positive"},
        {"over capacity", good, {15}, "larger than its buffer of 15 pixels"},
        {"huge size",
         withField(withField(good, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF),
         {1u << 30},
         "larger than its buffer"},
        {"more pixels than the work image", withField(withField(good, 18, 640), 22, 481),
         graphics::kWorkImageTarget, "larger than its buffer of 307200 pixels"},
        {"taller than the screen and over capacity", withField(withField(good, 18, 320), 22, 961),
         graphics::kWorkImageTarget, "larger than its buffer of 307200 pixels"},
        {"wider than the work image", withField(withField(good, 18, 641), 22, 1),
         graphics::kWorkImageTarget, "is wider than the 640-pixel rows of its buffer"},
        {"truncated pixels",
         std::vector<uint8_t>(good.begin(), good.end() - 1),
         {64},
         "end at byte"},
        {"offset past the end", withField(good, 10, 0xFFFFFFF0u), {64}, "end at byte"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so that the reason found below cannot be left over from
        // the case before.
        std::string problem;
        EXPECT_FALSE(graphics::parseBmp(c.bytes, graphics::PixelBytes::Sixteen, c.target, problem))
            << c.what;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(PicturesTest, FullScreenPictureFillsTheBitmapUpright) {
    SourceFolder folder;
    std::vector<uint16_t> pixels(640 * 480);
    // Each pixel holds the number of its stored row, 0 to 479, so a single corner read back tells
    // which row landed there.
    for (int i = 0; i < 640 * 480; ++i) pixels[i] = static_cast<uint16_t>((i / 640) & 0x7FFF);
    folder.write("SYSTEM/FULL.BMP", bmp16(640, 480, pixels));
    graphics::drawbmp(0, 0, "SYSTEM\\FULL.BMP");
    // The first stored row is the bottom row of a standard BMP, and lands on bitmap row 0.
    EXPECT_EQ(pixel(0, 0), 0);
    EXPECT_EQ(pixel(639, 479), 479);
}

TEST(PicturesTest, APictureTallerThanTheScreenShowsItsFirstRows) {
    SourceFolder folder;
    // The sizes each come to exactly 307200 pixels, the full work image, so they are accepted
    // although they are taller than the screen. Bitmap row 479 shows stored row 479, value 480;
    // with doubled lines it shows stored row 479 / 2 = 239, value 240.
    const struct {
        const char* what;
        int width, height;
        void (*draw)(int, int, std::string_view);
        int x;
        uint16_t topRow;  // the value, one plus the stored row, shown in the top bitmap row
    } cases[] = {
        {"320 x 960 opaque", 320, 960, graphics::drawbmp, 0, 480},
        {"320 x 960 keyed", 320, 960, graphics::drawbmpkey, 200, 480},
        {"320 x 960 line-doubled", 320, 960, graphics::drawbmpkey2x, 100, 240},
        {"160 x 1920 opaque", 160, 1920, graphics::drawbmp, 480, 480},
        {"2 x 153600 keyed", 2, 153600, graphics::drawbmpkey, 638, 480},
    };
    for (const auto& c : cases) {
        std::vector<uint16_t> pixels(static_cast<size_t>(c.width) * c.height);
        // Values run from 1 to 0x7FFF and then repeat, which the 153600-row picture needs. Zero is
        // left out because the keyed copies would treat it as transparent.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<uint16_t>(i / c.width % 0x7FFF + 1);
        folder.write("SYSTEM/TALL.BMP", bmp16(c.width, c.height, pixels));
        fillScreen(0x1111);
        // Drops what was traced so far, so that the check after the draw sees the lines of this
        // case.
        takeTrace();
        c.draw(c.x, 0, "SYSTEM\\TALL.BMP");
        EXPECT_FALSE(traced(takeTrace(), "not drawn")) << c.what;
        EXPECT_EQ(pixel(c.x, 0), 1) << c.what;
        EXPECT_EQ(pixel(c.x + c.width - 1, 479), c.topRow) << c.what;
        // The columns beside the picture must keep the fill. The two conditions skip a side where
        // the picture touches the edge and there is no neighbour to read.
        if (c.x > 0) {
            EXPECT_EQ(pixel(c.x - 1, 479), 0x1111) << c.what;
        }
        if (c.x + c.width < 640) {
            EXPECT_EQ(pixel(c.x + c.width, 0), 0x1111) << c.what;
        }
    }
}

TEST(PicturesTest, KeyedPictureLeavesBlackTransparent) {
    SourceFolder folder;
    fillScreen(0x1111);
    folder.write("SYSTEM/K.BMP", bmp16(2, 1, {0x0000, 0x2222}));
    graphics::drawbmpkey(10, 10, "SYSTEM\\K.BMP");
    EXPECT_EQ(pixel(10, 10), 0x1111);
    EXPECT_EQ(pixel(11, 10), 0x2222);
    // The opaque copy of the same file writes its zero pixel as black, so transparency belongs to
    // the drawing function and not to the picture.
    graphics::drawbmp(20, 10, "SYSTEM\\K.BMP");
    EXPECT_EQ(pixel(20, 10), 0x0000);
}

TEST(PicturesTest, MissingAndDamagedPicturesDrawNothingAndSaySo) {
    SourceFolder folder;
    fillScreen(0x1111);
    auto tooShort = solid16(8, 8, 0x2222);
    // The header still promises 8 x 8 pixels, 128 bytes, but ten of them are gone.
    tooShort.erase(tooShort.end() - 10, tooShort.end());
    folder.write("SYSTEM/SHORT.BMP", tooShort);
    // 700 x 480 breaks both limits, the row width and the 307200 pixels. The message expected
    // below is the one about the width, so that check has to come first.
    folder.write("SYSTEM/WIDE.BMP", solid16(700, 480, 0x2222));
    folder.write("SYSTEM/TALL.BMP", solid16(320, 961, 0x2222));
    graphics::drawbmp(0, 0, "SYSTEM\\NONE.BMP");
    graphics::drawbmp(0, 0, "SYSTEM\\SHORT.BMP");
    graphics::drawbmpkey(0, 0, "SYSTEM\\WIDE.BMP");
    graphics::drawbmp(0, 0, "SYSTEM\\TALL.BMP");
    // A path of 300 characters is reported for its length, not as a missing file.
    graphics::drawbmp(0, 0, std::string(300, 'A'));
    // The five calls all aim at the corner (0, 0), so this one pixel shows whether any of them
    // drew.
    EXPECT_EQ(pixel(0, 0), 0x1111);
    const auto lines = takeTrace();
    EXPECT_TRUE(traced(lines, "NONE.BMP: missing")) << lines.size();
    EXPECT_TRUE(traced(lines, "SHORT.BMP: the file has"));
    EXPECT_TRUE(
        traced(lines, "WIDE.BMP: size 700x480 is wider than the 640-pixel rows of its buffer"));
    EXPECT_TRUE(traced(lines, "TALL.BMP: size 320x961 is larger than its buffer of 307200 pixels"));
    EXPECT_TRUE(traced(lines, "the path is longer than"));
}

TEST(PicturesTest, CaptureTakesTheScreenRightAfterTheNextPictureOnce) {
    SourceFolder folder;
    folder.write("SYSTEM/MAP.BMP", solid16(4, 4, 0x0333));
    folder.write("SYSTEM/OTHER.BMP", solid16(4, 4, 0x0444));
    fillScreen(0x0111);
    // The flag asks for one capture. The keyed copy leaves it set, the next opaque one takes the
    // capture and clears it, and the one after that saves nothing.
    graphics::bitmapState().captureNext = 1;
    graphics::drawbmpkey(0, 0, "SYSTEM\\OTHER.BMP");  // keyed drawing takes no capture
    EXPECT_EQ(graphics::bitmapState().savedScreen[0], 0);
    graphics::drawbmp(0, 0, "SYSTEM\\MAP.BMP");
    // A reference to the live buffer, so the last check sees its state after the third draw. Pixel
    // 0 shows that the picture was drawn before the capture, and pixel 639 that the whole screen
    // was taken, not just the 4 x 4 picture.
    const auto& saved = graphics::bitmapState().savedScreen;
    EXPECT_EQ(saved[0], 0x0333);
    EXPECT_EQ(saved[639], 0x0111);
    EXPECT_EQ(graphics::bitmapState().captureNext, 0);
    graphics::drawbmp(0, 0, "SYSTEM\\OTHER.BMP");
    EXPECT_EQ(saved[0], 0x0333);
}

TEST(PicturesTest, MarkersAreMaskedStretchedAndZoomed) {
    SourceFolder folder;
    // A 4 x 2 marker whose left half is opaque in the mask; stored bottom row first.
    auto& mask = graphics::sysImages().maskImage;
    std::fill(mask.begin(), mask.end(), 0x7FFF);
    // Zero in the mask means opaque and 0x7FFF transparent. Entries 4 and 5 are the second row, so
    // the mask is read with the marker's own width of 4 as its row length, not with the 32 of the
    // mask picture.
    mask[0] = mask[1] = mask[4] = mask[5] = 0x0000;
    folder.write("SYSTEM/WAKU01.BMP", bmp16(4, 2, {0x0011, 0x0022, 0, 0, 0x0033, 0x0044, 0, 0}));
    struct Case {
        int grow;
        int width, height;  // on screen
    };
    // The screen height at grow 0 is twice the stored two rows. The sizes expected here agree with
    // 4 * |10 + grow| / 10: 5 gives 6, 10 gives 8, -10 shrinks the marker to nothing, and -20
    // comes out at 4 again.
    const Case cases[] = {{0, 4, 4}, {5, 6, 6}, {-20, 4, 4}, {10, 8, 8}, {-10, 0, 0}};
    for (const auto& c : cases) {
        // Refilled for each case, because the counts below take any pixel that differs from 0x7FFF
        // as drawn.
        fillScreen(0x7FFF);
        graphics::drawmarkerzoom(100, 50, c.grow, "SYSTEM\\WAKU01.BMP");
        // Window (x, y) is bitmap row 479 - y. Count the changed pixels of the opaque half.
        int changedWidth = 0, changedHeight = 0;
        // Twenty columns are wider than the largest marker here, 8, so the count is not cut short.
        // Only the opaque half changes the screen, hence the comparison with half the width.
        for (int x = 100; x < 120; ++x) changedWidth += pixel(x, 479 - 50) != 0x7FFF;
        for (int y = 50; y < 70; ++y) changedHeight += pixel(100, 479 - y) != 0x7FFF;
        EXPECT_EQ(changedWidth, c.width / 2) << "grow " << c.grow;
        EXPECT_EQ(changedHeight, c.height) << "grow " << c.grow;
        if (c.grow == 0) {
            // The top screen row shows the last stored row; transparent pixels keep the screen.
            EXPECT_EQ(pixel(100, 479 - 50), 0x0033);
            EXPECT_EQ(pixel(101, 479 - 51), 0x0044);
            EXPECT_EQ(pixel(100, 479 - 52), 0x0011);
            EXPECT_EQ(pixel(102, 479 - 50), 0x7FFF);
        }
    }
    // Unlike drawbmpkey, a marker does serve a pending capture, and again after it is drawn: index
    // 479 * 640 is the window's top left pixel and already holds the marker's 0x0033.
    graphics::bitmapState().captureNext = 1;
    graphics::drawmarker(0, 0, "SYSTEM\\WAKU01.BMP");
    EXPECT_EQ(graphics::bitmapState().savedScreen[479 * 640], 0x0033);
    EXPECT_EQ(graphics::bitmapState().captureNext, 0);
}

TEST(PicturesTest, MarkersMustBeSixteenBitAndFitTheMask) {
    SourceFolder folder;
    // 32 x 17 is 544 pixels, one row more than the 512 of the mask.
    folder.write("SYSTEM/BIG.BMP", solid16(32, 17, 0x0011));
    // Small enough to fit, so it is the pixel format alone that gets this one refused.
    folder.write("SYSTEM/DEEP.BMP", bmpBytes(2, 1, 24, {1, 2, 3, 4, 5, 6}));
    fillScreen(0x7FFF);
    graphics::drawmarker(0, 0, "SYSTEM\\BIG.BMP");
    graphics::drawmarker(0, 0, "SYSTEM\\DEEP.BMP");
    // Window position (0, 0) is bitmap row 479, where both markers would have begun.
    EXPECT_EQ(pixel(0, 479), 0x7FFF);
    const auto lines = takeTrace();
    EXPECT_TRUE(traced(lines, "BIG.BMP: size 32x17 is larger than its buffer of 512"));
    EXPECT_TRUE(traced(lines, "DEEP.BMP: not a 16-bit picture"));
}

TEST(PicturesTest, StartUpSetKeepsTheTilePartsAndTheWall) {
    SourceFolder folder;
    // Blue is the same throughout a tile and names it; red counts the pixels and names the place.
    // After conversion pixel i of tile n reads (i >> 3) << 10 | n, since blue is given as 8 * n.
    // Red is one byte, so it starts again after 256 pixels.
    auto tile24 = [](int w, int h, uint8_t blue) {
        std::vector<uint8_t> bytes;
        for (int i = 0; i < w * h; ++i)
            bytes.insert(bytes.end(), {blue, 0, static_cast<uint8_t>(i)});
        return bmpBytes(w, h, 24, bytes);
    };
    // Comm tiles 0 to 11 have 12 x 6 = 72 pixels and 12 to 14 half of that, 36. The Mes tiles
    // bring 168 pixels, of which 84 are kept.
    for (int i = 0; i < 15; ++i) {
        folder.write("Comm" + std::to_string(i) + ".bmp",
                     tile24(12, i < 12 ? 6 : 3, static_cast<uint8_t>(8 * i)));
        folder.write("Mes" + std::to_string(i) + ".bmp",
                     tile24(12, 14, static_cast<uint8_t>(8 * i)));
    }
    folder.write("time.bmp", tile24(384, 23, 0xF8));
    folder.write("bg_.bmp", solid16(640, 240, 0x0555));
    folder.write("wakumask.bmp", solid16(32, 16, 0x7FFF));
    graphics::loadsysimages();
    const auto& s = graphics::sysImages();
    EXPECT_EQ(s.commTiles[3][0], 3);  // blue 24 -> 3
    // Pixel 71 is the last of a full tile: 71 >> 3 is 8, so red is 8 and blue 11.
    EXPECT_EQ(s.commTiles[11][71], (71 >> 3) << 10 | 11);
    EXPECT_EQ(s.commTiles[13][35], (35 >> 3) << 10 | 13);
    EXPECT_EQ(s.commTiles[13][36], 0);                    // a half tile keeps 36 pixels
    EXPECT_EQ(s.mesTiles[14][83], (83 >> 3) << 10 | 14);  // the first 84 of 168
    // The last pixel has number 383 + 22 * 384 = 8831. Its red byte is 8831 % 256 = 127, which
    // converts to 15; blue 0xF8 gives 31.
    EXPECT_EQ(s.plateImage.back(), ((383 + 22 * 384) % 256 >> 3) << 10 | 31);
    EXPECT_EQ(s.wallImage[640 * 240 - 1], 0x0555);
    EXPECT_EQ(s.maskImage[511], 0x7FFF);
    // With the whole set present and of the right size, loading has nothing to report.
    EXPECT_TRUE(takeTrace().empty());
}

TEST(PicturesTest, StartUpPicturesTooSmallOrTooLargeAreLeftBlank) {
    SourceFolder folder;
    // 12 x 3 gives 36 pixels, too few for a tile of 84. The mask below has 1024 pixels, twice its
    // buffer. Both targets stay zero.
    folder.write("Mes0.bmp", bmpBytes(12, 3, 24, std::vector<uint8_t>(12 * 3 * 3, 0xFF)));
    folder.write("wakumask.bmp", solid16(32, 32, 0x7FFF));
    graphics::loadsysimages();
    EXPECT_EQ(graphics::sysImages().mesTiles[0][0], 0);
    EXPECT_EQ(graphics::sysImages().maskImage[0], 0);
    const auto lines = takeTrace();
    EXPECT_TRUE(traced(lines, "Mes0.bmp: 36 pixels, fewer than the 84 of its tile"));
    EXPECT_TRUE(traced(lines, "wakumask.bmp: size 32x32 is larger than its buffer of 512"));
    // One bad or missing picture does not end the loading: the problems of three different files
    // are all reported by the same call.
    EXPECT_TRUE(traced(lines, "Comm0.bmp: missing"));
}

TEST(PicturesTest, LoadwallReplacesTheWallPicture) {
    SourceFolder folder;
    folder.write("SYSTEM/BADENDX2.BMP", solid16(640, 240, 0x0666));
    graphics::loadwall("SYSTEM\\BADENDX2.BMP");
    EXPECT_EQ(graphics::sysImages().wallImage[0], 0x0666);
    // The last of the 640 * 240 wall pixels; with the first one it shows that the new picture
    // covers the whole wall.
    EXPECT_EQ(graphics::sysImages().wallImage[640 * 240 - 1], 0x0666);
}

TEST(PictureNamesTest, KeysBecomeFileAndRequestedNames) {
    struct Case {
        const char* key;
        std::string_view suffix;
        const char* file;
        const char* requested;
    };
    const Case cases[] = {
        {"CH_M003.GNA", graphics::kCharacterSuffix, "SYSTEM\\CH_M003X.BMP", "CH_M003X.BMP"},
        {"CH_A000.GNA", graphics::kCharacterSuffix, "SYSTEM\\CH_A000X.BMP", "CH_A000X.BMP"},
        {"BG_BLCK.GNA", graphics::kBackgroundSuffix, "SYSTEM\\BG_BLCKs.BMP", "BG_BLCKs.BMP"},
        {"BG_A00A.GNA", graphics::kBackgroundSuffix, "SYSTEM\\BG_A00As.BMP", "BG_A00As.BMP"},
        {"E_BLACK", graphics::kEventSuffix, "SYSTEM\\E_BLACKX.BMP", "E_BLACKX.BMP"},
    };
    // The name is the key's first seven characters and the suffix, so CH_M003.GNA turns into
    // CH_M003X.BMP. E_BLACK has just seven and no extension, and is used whole. The file name
    // differs from the requested name by its SYSTEM folder.
    for (const auto& c : cases) {
        EXPECT_EQ(graphics::pictureFile(c.key, c.suffix), c.file);
        EXPECT_EQ(graphics::requestedName(c.key, c.suffix), c.requested);
    }
}

}  // namespace
