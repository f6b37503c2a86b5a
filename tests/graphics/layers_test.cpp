// The screen layers: what a frame redraws, in which order, and the date plate.
#include "graphics/layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/effects_state.h"
#include "graphics/graphics_support.h"
#include "graphics/pixel555.h"
#include "graphics/pixels.h"
#include "graphics/screen_output.h"
#include "graphics/sysimages.h"
#include "platform/headless/headless.h"

namespace {

using graphics_test::fillScreen;
using graphics_test::pixel;
using graphics_test::solid16;
using graphics_test::SourceFolder;

// Each picture of the scene is one colour, so a pixel tells which layer drew it last.
constexpr uint16_t kWall = 0x0101, kFrame = 0x0202, kLeaf = 0x0303, kBg = 0x0404, kBg2 = 0x0505,
                   kChar = 0x0606;

// Fixture with a one-colour picture for each layer. The tests change layer state, run a frame and
// look at which colour each probe ends up with. The folder member is constructed before SetUp
// runs, so its resets come first and do not undo what SetUp prepares.
class LayersTest : public ::testing::Test {
protected:
    SourceFolder folder;

    void SetUp() override {
        // The files and system images are all in place before startLayers, so whatever the
        // start-up steps load is already there.
        folder.write("MainWnd.bmp", solid16(536, 344, kFrame));
        folder.write("Leaf_l.bmp", solid16(112, 128, kLeaf));
        folder.write("Leaf_r.bmp", solid16(112, 128, kLeaf));
        folder.write("SYSTEM/BG_A00As.BMP", solid16(512, 320, kBg));
        folder.write("SYSTEM/BG_B00As.BMP", solid16(512, 320, kBg2));
        folder.write("SYSTEM/CH_A000X.BMP", solid16(512, 384, kChar));
        auto& s = graphics::sysImages();
        std::fill(s.wallImage.begin(), s.wallImage.end(), kWall);
        std::fill(s.plateImage.begin(), s.plateImage.end(), 0x1527);
        graphics_test::startLayers();
    }

    static void frame() { graphics_test::updateLayers(); }

    // A whole scene on screen: wall, frame and background, character, date plate.
    static void showScene() {
        // Names and switches only record what is wanted; the single frame at the end draws it.
        // Afterwards nothing is pending, which the tests that look for further redraws depend on.
        graphics::setbgname("BG_A00As.BMP");
        graphics::setcgname("CH_A000X.BMP");
        graphics::setbglayer(1);
        graphics::setcglayer(1);
        graphics::setdatelayer(1);
        graphics::setdatetext(" 8");
        frame();
    }
};

// Probe places: wall only, frame border, leaf, background (above the character), character.
struct Probes {
    uint16_t wall, frame, leaf, background, character, plate;
};
// The character picture is 384 rows high, so row 390 still shows the background while (300, 100)
// is covered by the character. The plate probe lies over bare wall.
Probes probe() {
    return {pixel(5, 200),   pixel(55, 300),  pixel(30, 5),
            pixel(300, 390), pixel(300, 100), pixel(30, 440)};
}

TEST_F(LayersTest, AFullSceneIsDrawnBottomToTop) {
    showScene();
    const Probes p = probe();
    EXPECT_EQ(p.wall, kWall);
    EXPECT_EQ(p.frame, kFrame);
    EXPECT_EQ(p.leaf, kLeaf);
    EXPECT_EQ(p.background, kBg);
    EXPECT_EQ(pixel(60, 200), kFrame);
    EXPECT_EQ(pixel(300, 100), kChar);
    // The plate is blended half and half with what lies beneath, so this value also proves that
    // the wall was drawn before it.
    EXPECT_EQ(p.plate, graphics::Pixel555::half(0x1527) + graphics::Pixel555::half(kWall));
}

TEST_F(LayersTest, AFrameWithNothingChangedDrawsNothing) {
    showScene();
    // 0x7777 is none of the scene's colours, so any pixel that a layer draws stands out.
    fillScreen(0x7777);
    frame();
    EXPECT_TRUE(std::all_of(platform::screenBits(),
                            platform::screenBits() + platform::kScreenPixels,
                            [](uint16_t p) { return p == 0x7777; }));
}

TEST_F(LayersTest, ChangedPicturesAndRequestsRedrawTheirLayersOnly) {
    showScene();
    fillScreen(0x7777);
    graphics::setbgname("BG_A00As.BMP");  // the same picture again: nothing
    frame();
    EXPECT_EQ(pixel(55, 300), 0x7777);
    // A new name redraws frame, leaves and background together, but not the character above them,
    // whose place therefore shows the new background.
    graphics::setbgname("BG_B00As.BMP");
    frame();
    EXPECT_EQ(pixel(55, 300), kFrame);
    EXPECT_EQ(pixel(70, 390), kBg2);
    EXPECT_EQ(pixel(300, 100), kBg2);  // the character layer did not redraw
    fillScreen(0x7777);
    // Setting the flag directly asks for a redraw without a change of picture. The wall probe
    // keeps 0x7777, since the request belongs to the background layer alone.
    graphics::layerState().bgDirty = 1;
    frame();
    EXPECT_EQ(pixel(30, 5), kLeaf);
    EXPECT_EQ(pixel(5, 200), 0x7777);
}

TEST_F(LayersTest, SwitchingTheCharacterOffRedrawsWallBackgroundAndPlate) {
    showScene();
    // The screen is deliberately not refilled: the old character and plate are still there and
    // have to be covered. A plate blended over its old self would give a different colour.
    graphics::setcglayer(0);
    frame();
    const Probes p = probe();
    EXPECT_EQ(p.wall, kWall);
    EXPECT_EQ(pixel(300, 100), kBg);  // the character is gone
    EXPECT_EQ(pixel(30, 5), kLeaf);
    EXPECT_EQ(p.plate, graphics::Pixel555::half(0x1527) +
                           graphics::Pixel555::half(kWall));  // over a fresh wall
    EXPECT_EQ(graphics::cglayeron(), 0);
}

// With no picture name there is nothing to draw, but bgDirty stays 1, so the request is still
// waiting when a name arrives.
TEST_F(LayersTest, AnEmptyBackgroundNameKeepsItsRequest) {
    graphics::setbglayer(1);
    fillScreen(0x7777);
    graphics::drawbglayer();
    EXPECT_EQ(pixel(55, 300), 0x7777);
    EXPECT_EQ(graphics::layerState().bgDirty, 1);
}

TEST_F(LayersTest, WallLevelOtherThan128HalvesTheWall) {
    for (int level : {128, 64}) {
        graphics::setwalllevel(level);
        // Raised by hand so that the wall is drawn in both rounds. Halving applies to the screen
        // copy only; if the kept image were halved, each redraw would come out darker.
        graphics::layerState().wallDirty = 1;
        graphics::updatewall(1);
        EXPECT_EQ(pixel(0, 0), level == 128 ? kWall : graphics::Pixel555::half(kWall));
        EXPECT_EQ(pixel(639, 479), level == 128 ? kWall : graphics::Pixel555::half(kWall));
        EXPECT_EQ(graphics::sysImages().wallImage[0], kWall);  // the kept wall is unchanged
    }
}

// The text changes while the layer is off. updatedate draws nothing then, and the change must
// survive until the layer is switched on; after drawing, dateShown holds the text on screen.
TEST_F(LayersTest, ALayerThatIsOffKeepsItsChangeForLater) {
    graphics::setdatetext("x");
    fillScreen(0x7777);
    graphics::updatedate(1);
    EXPECT_EQ(pixel(30, 440), 0x7777);
    graphics::setdatelayer(1);
    graphics::updatedate(1);
    EXPECT_EQ(pixel(30, 440), graphics::Pixel555::half(0x1527) + graphics::Pixel555::half(0x7777));
    EXPECT_EQ(graphics::layerState().dateShown.view(), "x");
}

TEST_F(LayersTest, OnTheMapsThePlateIsRedrawnOverTheCapturedScreen) {
    // Static so that the lambda can read it without a capture, and so that it outlives the test
    // body that installed the callback.
    static int kind = 0;
    graphics::layerState().menuWindow.menuKind = [] { return kind; };
    auto& saved = graphics::bitmapState().savedScreen;
    std::fill(saved.begin(), saved.end(), 0x0202);
    graphics::setdatelayer(1);
    for (int k : {0, 2}) {
        kind = k;
        fillScreen(0x7777);
        // The text is the same in both rounds, so clearing what was shown makes the second one
        // count as a change.
        graphics::layerState().dateShown.clear();
        graphics::setdatetext("x");
        graphics::updatedate(1);
        // With kind 2 the captured screen is put back under the plate before blending; with kind 0
        // the plate blends over whatever is on the screen.
        const uint16_t below = k ? 0x0202 : 0x7777;
        EXPECT_EQ(pixel(30, 440),
                  graphics::Pixel555::half(0x1527) + graphics::Pixel555::half(below))
            << "kind " << k;
        EXPECT_EQ(pixel(406, 440), 0x7777) << "kind " << k;  // only the plate's place is restored
    }
}

TEST_F(LayersTest, DateTextIsCutToItsBufferOnACharacterBoundary) {
    // This is 29 single bytes and two double-byte characters, 33 bytes in all. The text holds 31,
    // so the first pair fits exactly at 29 + 2 and the second is dropped whole.
    const std::string longLine = std::string(29, 'a') + "\xB0\xA1\xB0\xA1";
    graphics::setdatetext(longLine);
    EXPECT_EQ(graphics::layerState().dateText.view(), std::string(29, 'a') + "\xB0\xA1");
    graphics::setdatetext(std::string(40, 'b'));
    EXPECT_EQ(graphics::layerState().dateText.view(), std::string(31, 'b'));
    EXPECT_EQ(graphics::layerState().dateWin.redraw, 1);
    EXPECT_EQ(graphics::layerState().dateGrid.originX, 16);
    EXPECT_EQ(graphics::layerState().dateGrid.originY, 20);
}

TEST_F(LayersTest, PictureNamesLongerThanTheirBufferAreRefused) {
    EXPECT_TRUE(graphics::setbgname("BG_A00As.BMP"));
    // A refused name returns false and leaves the earlier one in place, instead of being cut to
    // fit as the date text is.
    EXPECT_FALSE(graphics::setbgname("A_NAME_TOO_LONG.BMP"));
    EXPECT_EQ(graphics::layerState().bgName.view(), "BG_A00As.BMP");
}

// Uses no fixture, so it resets the backend itself. The last 0 in the list shows that painting
// resumes once the hold is gone, and resetEffects at the end keeps the state from reaching later
// tests.
TEST(PaintTest, PaintingWaitsWhileAFadeHoldsTheWindow) {
    platform::headless::reset();
    for (int state : {0, 1, 3, 0}) {
        graphics::effectsState().fadeState = state;
        const int before = platform::headless::paintCount();
        graphics::paintscreen();
        EXPECT_EQ(platform::headless::paintCount() - before, state == 0 ? 1 : 0) << state;
    }
    graphics::resetEffects();
}

}  // namespace
