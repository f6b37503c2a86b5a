// The screen effects: the channel values of every fade frame, the fade states, the flash,
// the quake's bands and the waits.
#include "graphics/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/effect_frames.h"
#include "graphics/effects_state.h"
#include "graphics/graphics_support.h"
#include "graphics/layers.h"
#include "graphics/screen_output.h"
#include "graphics/sysimages.h"
#include "platform/headless/headless.h"
#include "sound/sound.h"

namespace {

using namespace graphics_test;
using graphics::effectsState;

// Runs the screen effects on the headless platform and compares what each present showed with
// values worked out by hand. A test fills the bitmap, calls watchFrames to choose its probes and
// clear the recording, runs one or more effects, then reads effectFrames, the final bitmap, the
// effects state or the trace. The folder member resets game and backend state for each test, but
// cases looped inside one test share that state, the clock and the trace. Expected times are
// therefore differences from a start reading, and takeTrace returns just the lines since its
// previous call.
class EffectsTest : public ::testing::Test {
protected:
    SourceFolder folder;
    // The value of one channel of probe 0 in every frame.
    static std::vector<int> redOfProbe0() {
        // Reads the first probe of each frame, so watchFrames must have been given at least one.
        std::vector<int> reds;
        for (const auto& f : effectFrames().frames) reds.push_back(channels(f[0]).red);
        return reds;
    }
};

// One row of the fade table. The effect is a plain function pointer, so its lambda cannot capture
// and its arguments are written inside it. In the rows below stateAfter is 1 after a fade to
// black, 3 after a fade to white and 0 after a fade-in.
struct ChannelRun {
    const char* what;
    int start;        // every channel of the screen
    int whiteBefore;  // fadeWhite before the effect
    void (*effect)();
    std::vector<int> seen;  // the channel in each frame
    int stateAfter;
};

TEST_F(EffectsTest, ChannelValuesFrameByFrame) {
    // Fades to black compound, each pass working on the previous result: 31 gives 15 + 7 = 22,
    // then 11, 5, 2, 1, 0. The other fades start from the picture each time: a fade-in of 10 from
    // white gives (40 + 21 * 3) / 4 = 25, then 20, 15 and 10. In the last row both arguments are
    // nonzero and the fade goes to white.
    const ChannelRun runs[] = {
        {"fade to black", 31, 0, [] { graphics::fadeout(60, 0); }, {22, 11, 5, 2, 1, 0}, 1},
        {"fade to black from 20", 20, 1, [] { graphics::fadeout(1, 0); }, {15, 7, 3, 1, 0, 0}, 1},
        {"fade in from black", 31, 0, [] { graphics::fadein(45); }, {7, 15, 23, 31}, 0},
        {"fade in from white", 0, 1, [] { graphics::fadein(45); }, {23, 15, 7, 0}, 0},
        {"fade in 10 from white", 10, 1, [] { graphics::fadein(1); }, {25, 20, 15, 10}, 0},
        {"fade to white", 0, 0, [] { graphics::fadeout(0, 1); }, {7, 15, 23, 31}, 3},
        {"fade to white from 31", 31, 0, [] { graphics::fadeout(60, 15); }, {31, 31, 31, 31}, 3},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        // A fadeState left over from the run before would turn the next fadeout into a no-op, so
        // each row starts from a fresh state.
        effectsState() = graphics::EffectsState{};
        effectsState().fadeWhite = run.whiteBefore;
        fillScreen(rgb(run.start, run.start, run.start));
        // Two opposite corners and the centre: a pass that stopped short of the end of the bitmap
        // would make the probes differ.
        watchFrames({{0, 0}, {639, 479}, {320, 240}});
        run.effect();
        EXPECT_EQ(redOfProbe0(), run.seen);
        for (const auto& f : effectFrames().frames) {
            EXPECT_EQ(f[1], f[0]);
            EXPECT_EQ(f[2], f[0]);
            EXPECT_EQ(channels(f[0]).green, channels(f[0]).red);
            EXPECT_EQ(channels(f[0]).blue, channels(f[0]).red);
        }
        EXPECT_EQ(effectsState().fadeState, run.stateAfter);
    }
}

// The three channels are faded apart: a pixel of red 31, green 10 and blue 3.
TEST_F(EffectsTest, ChannelsFadeIndependently) {
    // Three different values show a bit leaking from one channel into its neighbour, which equal
    // channels could hide. Green runs 5 + 2 = 7, 3, 1, 0, and blue 1 + 0 = 1, 0.
    fillScreen(rgb(31, 10, 3));
    watchFrames({{100, 100}});
    graphics::fadeout(60, 0);
    std::vector<Channels> seen;
    for (const auto& f : effectFrames().frames) seen.push_back(channels(f[0]));
    EXPECT_EQ(seen, (std::vector<Channels>{
                        {22, 7, 1}, {11, 3, 0}, {5, 1, 0}, {2, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
}

// The recording is not restarted between the calls, so six frames in total means that the second
// and third calls presented nothing. The refused fade to white leaves fadeWhite alone too, yet all
// three calls are traced.
TEST_F(EffectsTest, ASecondFadeoutWhileTheScreenIsHeldDoesNothing) {
    fillScreen(0x7FFF);
    watchFrames({{0, 0}});
    graphics::fadeout(60, 0);
    graphics::fadeout(60, 0);
    graphics::fadeout(0, 1);
    EXPECT_EQ(effectFrames().frames.size(), 6u);
    EXPECT_EQ(effectsState().fadeState, 1);
    EXPECT_EQ(effectsState().fadeWhite, 0);
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"fadeout(60,0)", "fadeout(60,0)", "fadeout(0,1)"}));
}

// With both arguments zero there is no target colour: no frame is presented, the bitmap stays as
// it was and the window is not held.
TEST_F(EffectsTest, FadeoutOfNeitherKindDoesNothing) {
    fillScreen(0x1234);
    watchFrames({{0, 0}});
    graphics::fadeout(0, 0);
    EXPECT_TRUE(effectFrames().frames.empty());
    EXPECT_EQ(effectsState().fadeState, 0);
    EXPECT_EQ(pixel(0, 0), 0x1234);
}

// A fade to white makes every later fade-in come from white, until a fade to black.
TEST_F(EffectsTest, FadeInsComeFromWhiteUntilAFadeToBlack) {
    fillScreen(0);
    watchFrames({{5, 5}});
    graphics::fadeout(0, 1);
    EXPECT_EQ(pixel(5, 5), 0x7FFF);
    // The fade to white has overwritten the bitmap itself, so the picture to fade in must be drawn
    // again.
    fillScreen(0);
    watchFrames({{5, 5}});
    graphics::fadein(45);
    EXPECT_EQ(redOfProbe0(), (std::vector<int>{23, 15, 7, 0}));
    // No fade-out comes between these two fade-ins: the direction is remembered in the state and
    // is not used up by the first one. The bitmap is back at 0 because a fade-in ends on the
    // picture.
    watchFrames({{5, 5}});
    graphics::fadein(2);
    EXPECT_EQ(redOfProbe0(), (std::vector<int>{23, 15, 7, 0}));
    graphics::fadeout(1, 0);
    fillScreen(rgb(31, 31, 31));
    watchFrames({{5, 5}});
    graphics::fadein(45);
    EXPECT_EQ(redOfProbe0(), (std::vector<int>{7, 15, 23, 31}));
}

TEST_F(EffectsTest, FadeinZeroShowsTheBitmapAtOnce) {
    fillScreen(0);
    graphics::fadeout(60, 0);
    // Drawn after the fade-out, which leaves the bitmap black; the single frame must show this
    // value unfaded.
    fillScreen(0x2345);
    watchFrames({{7, 7}});
    graphics::fadein(0);
    ASSERT_EQ(effectFrames().frames.size(), 1u);
    EXPECT_EQ(effectFrames().frames[0][0], 0x2345);
    EXPECT_EQ(effectsState().fadeState, 0);
    EXPECT_EQ(takeTrace().back(), "fadein(0)");
}

// While a fade-out holds the screen the window is not painted; a fade-in lets it go.
TEST_F(EffectsTest, AFadeoutHoldsTheWindowUntilAFadein) {
    fillScreen(0x7FFF);
    graphics::fadeout(60, 0);
    // Counted after the fade-out, so that only later paints matter. The final count of one more
    // also means that the fade-in adds nothing to paintCount.
    const int painted = platform::headless::paintCount();
    graphics::paintscreen();
    EXPECT_EQ(platform::headless::paintCount(), painted);
    graphics::fadein(60);
    graphics::paintscreen();
    EXPECT_EQ(platform::headless::paintCount(), painted + 1);
}

// In the day loop a fade-in shows the scene the layers draw, not the held bitmap.
TEST_F(EffectsTest, AFadeinInTheDayLoopRedrawsTheScene) {
    constexpr uint16_t kWall = 0x0111, kFrame = 0x0222, kBg = 0x0333, kChar = 0x0444;
    folder.write("MainWnd.bmp", solid16(536, 344, kFrame));
    folder.write("Leaf_l.bmp", solid16(16, 16, 0));
    folder.write("Leaf_r.bmp", solid16(16, 16, 0));
    folder.write("SYSTEM/BG_A00As.BMP", solid16(512, 320, kBg));
    folder.write("SYSTEM/CH_A000X.BMP", solid16(64, 64, kChar));
    auto& s = graphics::sysImages();
    std::fill(s.wallImage.begin(), s.wallImage.end(), kWall);
    struct Case {
        int mode, eventMode, cgOn;
        uint16_t wall, bg, character;  // at (0, 479), (300, 300), (70, 10) after the fade-in
    };
    // A redraw is expected only in Day mode with event mode 0. Elsewhere the held 0x7777 comes
    // back, and with the character layer off its probe shows the wall.
    const Case cases[] = {
        {core::Day, 0, 1, kWall, kBg, kChar},
        {core::Day, 0, 0, kWall, kBg, kWall},
        {core::Day, 1, 1, 0x7777, 0x7777, 0x7777},
        {core::TitleMenu, 0, 1, 0x7777, 0x7777, 0x7777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode * 10 + c.eventMode);
        startLayers();
        graphics::setbgname("BG_A00As.BMP");
        graphics::setcgname("CH_A000X.BMP");
        graphics::layerState().cgLayerOn = c.cgOn;
        // Marks both pictures as already shown with no redraw pending, so a redraw must come from
        // the fade-in itself and not from an ordinary layer update.
        graphics::layerState().bgShown = graphics::layerState().bgName;
        graphics::layerState().cgShown = graphics::layerState().cgName;
        graphics::layerState().bgDirty = graphics::layerState().cgDirty = 0;
        core::setMode(c.mode);
        core::setWork(core::kWorkEventMode, c.eventMode);
        graphics::fadeout(60, 0);
        fillScreen(0x7777);
        graphics::fadein(45);
        EXPECT_EQ(pixel(0, 479), c.wall);
        EXPECT_EQ(pixel(300, 300), c.bg);
        EXPECT_EQ(pixel(70, 10), c.character);
    }
}

TEST_F(EffectsTest, FlashShowsWhiteCountTimesAndEndsWithThePicture) {
    for (int count : {3, 1}) {
        SCOPED_TRACE(count);
        fillScreen(0x1555);
        watchFrames({{0, 0}, {639, 479}});
        const uint32_t start = platform::clockMs();
        graphics::flash(0, count);
        const auto& log = effectFrames();
        // Each flash is two presents, white and then the picture, 20 ms apart. A count of 3 gives
        // six frames at 0, 20, 40, 60, 80 and 100 ms and returns at 120 ms.
        ASSERT_EQ(log.frames.size(), 2u * count);
        for (size_t i = 0; i < log.frames.size(); ++i) {
            const uint16_t expected = i % 2 == 0 ? 0xFFFF : 0x1555;
            EXPECT_EQ(log.frames[i], (std::vector<uint16_t>{expected, expected})) << i;
            EXPECT_EQ(log.clocks[i] - start, 20u * i) << i;
        }
        EXPECT_EQ(platform::clockMs() - start, 40u * count);
        EXPECT_EQ(pixel(0, 0), 0x1555);
        EXPECT_EQ(pixel(639, 479), 0x1555);
    }
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"flash(3)", "flash(1)"}));
}

// Zero and negative counts must neither present nor wait, even with a nonzero first argument.
TEST_F(EffectsTest, FlashOfNoCountShowsNothing) {
    for (int count : {0, -4}) {
        fillScreen(0x1555);
        watchFrames({{0, 0}});
        const uint32_t start = platform::clockMs();
        graphics::flash(7, count);
        EXPECT_TRUE(effectFrames().frames.empty());
        EXPECT_EQ(platform::clockMs(), start);
        EXPECT_EQ(pixel(0, 0), 0x1555);
    }
}

TEST_F(EffectsTest, VsyncsWaitsSixtyMillisecondsWhateverItsNumber) {
    for (int n : {1, 120, 0, -3}) {
        const uint32_t start = platform::clockMs();
        graphics::vsyncs(n);
        EXPECT_EQ(platform::clockMs() - start, 60u) << n;
        // Taking the trace in each round empties it, so exactly one line is expected per call.
        EXPECT_EQ(takeTrace(), std::vector<std::string>{"vsyncs(" + std::to_string(n) + ")"});
    }
}

// The wait is made of 64 vsyncs(2) calls of 60 ms each, 3840 ms in all. The bgm(-1) line must come
// last, so the music stops only after the whole wait.
TEST_F(EffectsTest, MusicfadeWaitsSixtyFourTimesThenStopsTheMusic) {
    const uint32_t start = platform::clockMs();
    graphics::musicfade();
    EXPECT_EQ(platform::clockMs() - start, 64u * 60u);
    const auto lines = takeTrace();
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "vsyncs(2)"), 64);
    EXPECT_EQ(lines.back(), "bgm(-1)");
    EXPECT_EQ(sound::soundState().currentRow, -1);
}

// Every column has its own value, so a pixel tells which column it came from.
TEST_F(EffectsTest, QuakeSwingsThePictureAndLeavesTheSideBands) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) pixel(x, y) = static_cast<uint16_t>(x + 1);
    watchFrames(
        {{0, 0}, {7, 100}, {15, 479}, {16, 200}, {320, 240}, {623, 0}, {632, 1}, {639, 479}});
    graphics::quake();
    const auto& frames = effectFrames().frames;
    // Four swings to the left alternate with four to the right, and a ninth frame puts the picture
    // back.
    ASSERT_EQ(frames.size(), 9u);
    // The first swing leaves the right band as it was; later ones find the band the swing
    // to the right left there.
    EXPECT_EQ(frames[0], (std::vector<uint16_t>{9, 16, 24, 25, 329, 632, 633, 640}));
    // A value v came from column v - 1. Swung left, column 320 shows 329, which is column 328;
    // swung right it shows 313, column 312. The swing to the right begins at column 16, so columns
    // 0 to 15 keep what the left swing put there.
    const std::vector<uint16_t> swungLeft = {9, 16, 24, 25, 329, 632, 625, 632};
    const std::vector<uint16_t> swungRight = {9, 16, 24, 9, 313, 616, 625, 632};
    for (int i = 1; i < 8; ++i) EXPECT_EQ(frames[i], i % 2 == 0 ? swungLeft : swungRight) << i;
    EXPECT_EQ(frames[8], (std::vector<uint16_t>{9, 16, 16, 17, 321, 624, 625, 632}));
    for (int x = 0; x < 640; ++x) {
        // The picture returns to its place except in the outer 8 columns on each side, which keep
        // pixels from the swings: column 0 ends with column 8's value and column 639 with column
        // 631's.
        const int expected = x < 8 ? x + 8 : x >= 632 ? x - 8 : x;
        ASSERT_EQ(pixel(x, 300), expected + 1) << x;
    }
}

}  // namespace
