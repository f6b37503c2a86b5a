// The display commands: which picture each number shows by day and by night, what event
// mode and a full-screen picture change, the date line, the maps and their capture.
#include "graphics/display_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "graphics/bitmap.h"
#include "graphics/effect_frames.h"
#include "graphics/effects.h"
#include "graphics/effects_state.h"
#include "graphics/graphics_support.h"
#include "graphics/layers.h"
#include "graphics/sysimages.h"
#include "platform/host/gbk_text.h"
#include "sound/sound.h"

namespace {

using namespace graphics_test;
using core::getWork;
using core::setWork;
using graphics::layerState;

// Each picture is one colour, so a pixel tells which one was drawn last.
constexpr uint16_t kWall = 0x0101, kFrame = 0x0202, kLeaf = 0x0303, kDayBg = 0x0404,
                   kNightBg = 0x0505, kSharedBg = 0x0606, kChar = 0x0707, kEvent = 0x0808,
                   kBlack = 0x0000, kCityMap = 0x0909, kArea6Day = 0x0A0A, kArea6Night = 0x0B0B,
                   kArea7Night = 0x0C0C, kArea0 = 0x0D0D, kBadEndWall = 0x0E0E, kEnd = 0x0F0F,
                   kStart = 0x7777;

// Points that only one layer covers: the wall outside the frame, the background inside it,
// the character's feet below the frame.
constexpr int kWallX = 0, kWallY = 479, kBgX = 300, kBgY = 300, kCharX = 70, kCharY = 10;

// Fixture for the tests below. SetUp gives each picture its own flat colour, except the two
// leaves, which share one, then starts the layers and paints the screen kStart. A pixel still
// holding kStart therefore means that nothing was drawn there since the last fill.
class DisplayCommandsTest : public ::testing::Test {
protected:
    SourceFolder folder;

    void SetUp() override {
        folder.write("MainWnd.bmp", solid16(536, 344, kFrame));
        folder.write("Leaf_l.bmp", solid16(16, 16, kLeaf));
        folder.write("Leaf_r.bmp", solid16(16, 16, kLeaf));
        folder.write("SYSTEM/BG_A00As.BMP", solid16(512, 320, kDayBg));
        folder.write("SYSTEM/BG_A00Bs.BMP", solid16(512, 320, kNightBg));
        folder.write("SYSTEM/BG_I02Cs.BMP", solid16(512, 320, kSharedBg));
        folder.write("SYSTEM/CH_A101X.BMP", solid16(64, 64, kChar));
        folder.write("SYSTEM/EA1_06AX.BMP", solid16(640, 480, kEvent));
        folder.write("SYSTEM/E_BLACKX.BMP", solid16(640, 480, kBlack));
        folder.write("SYSTEM/MAP_XX.BMP", solid16(512, 320, kCityMap));
        folder.write("SYSTEM/MAP_T07A.BMP", solid16(512, 320, kArea6Day));
        folder.write("SYSTEM/MAP_T07B.BMP", solid16(512, 320, kArea6Night));
        folder.write("SYSTEM/BG_H00Bs.BMP", solid16(512, 320, kArea7Night));
        folder.write("SYSTEM/MAP_T1X.BMP", solid16(512, 320, kArea0));
        folder.write("SYSTEM/BADENDX2.BMP", solid16(640, 240, kBadEndWall));
        folder.write("SYSTEM/ENDX.BMP", solid16(640, 480, kEnd));
        auto& s = graphics::sysImages();
        // The wall is filled in memory, unlike the pictures written as files above; its colour
        // must differ from theirs for the wall checks to mean anything.
        std::fill(s.wallImage.begin(), s.wallImage.end(), kWall);
        startLayers();
        fillScreen(kStart);
        // Noon is the default, so a test that sets no clock gets the day pictures.
        setWork(core::kWorkHour, 12);
        // No test passes 99 to a command, so finding 99 here later proves that the command stored
        // no number. The character word below works the same way.
        setWork(core::kWorkLastBackground, 99);
        setWork(core::kWorkLastCharacter, 99);
    }

    // Stores both words as given, with no range check, so tests can also pass hours and minutes
    // that no clock shows.
    void setClock(int hour, int minute) {
        setWork(core::kWorkHour, hour);
        setWork(core::kWorkMinute, minute);
    }
    // Returns a copy, so the result compares by content and does not change with the layer state.
    static std::string bgName() { return std::string(layerState().bgName.view()); }
    static std::string cgName() { return std::string(layerState().cgName.view()); }
};

// Day runs from 6:00 to 18:59 and night from 19:00 to 5:59; the first four rows sit on both sides
// of each change. Background 48 has one picture for both.
TEST_F(DisplayCommandsTest, BackgroundByDayAndByNight) {
    struct Case {
        int hour, minute, n;
        const char* trace;
        const char* name;
        uint16_t shown;
    };
    // The traced name and the loaded name differ on purpose: the trace gives BG_A00A.GNA while the
    // layer holds BG_A00As.BMP.
    const Case cases[] = {
        {18, 59, 0, "dispbg(0):BG_A00A.GNA", "BG_A00As.BMP", kDayBg},
        {19, 0, 0, "dispbg(0):BG_A00B.GNA", "BG_A00Bs.BMP", kNightBg},
        {5, 59, 0, "dispbg(0):BG_A00B.GNA", "BG_A00Bs.BMP", kNightBg},
        {6, 0, 0, "dispbg(0):BG_A00A.GNA", "BG_A00As.BMP", kDayBg},
        {12, 0, 48, "dispbg(48):BG_I02C.GNA", "BG_I02Cs.BMP", kSharedBg},
        {23, 30, 48, "dispbg(48):BG_I02C.GNA", "BG_I02Cs.BMP", kSharedBg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        fillScreen(kStart);
        setClock(c.hour, c.minute);
        graphics::dispbg(c.n);
        EXPECT_EQ(takeTrace(), std::vector<std::string>{c.trace});
        EXPECT_EQ(getWork(core::kWorkLastBackground), c.n);
        EXPECT_EQ(bgName(), c.name);
        // A 512 by 320 background placed at (64, 76) ends at 64 + 511 = 575 and 76 + 319 = 395, so
        // these two checks are its opposite corners.
        EXPECT_EQ(pixel(64, 76), c.shown);
        EXPECT_EQ(pixel(575, 395), c.shown);
        EXPECT_EQ(pixel(63, 76), kStart);  // inside the frame only, drawn at once
    }
}

// Negative numbers leave only the bare call in the trace, while numbers past the end also get a
// message. Neither kind reaches the work word, the name or the screen.
TEST_F(DisplayCommandsTest, BackgroundNumbersOutsideTheTableChangeNothing) {
    // A known name is set first, so that a refused number which cleared the name would be noticed.
    graphics::setbgname("BG_A00As.BMP");
    const std::pair<int, const char*> cases[] = {
        {-1, "dispbg(-1)"},
        {-30, "dispbg(-30)"},
        {51, "dispbg(51): no such background"},
        {32767, "dispbg(32767): no such background"},
    };
    for (const auto& [n, trace] : cases) {
        graphics::dispbg(n);
        EXPECT_EQ(takeTrace(), std::vector<std::string>{trace});
        EXPECT_EQ(getWork(core::kWorkLastBackground), 99) << n;
        EXPECT_EQ(bgName(), "BG_A00As.BMP") << n;
        EXPECT_EQ(pixel(kBgX, kBgY), kStart) << n;
    }
}

// The three wrappers run before the trace is taken once, so the order across calls is checked as
// well. For cg the first argument is the picture number; the 7 leaves no mark in the trace.
TEST_F(DisplayCommandsTest, SilentFormsTraceTheirOwnLineFirst) {
    graphics::bg(0);
    graphics::dispplacebg(48);
    graphics::cg(-1, 7);
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"bg()", "dispbg(0):BG_A00A.GNA", "dispplacebg()",
                                        "dispbg(48):BG_I02C.GNA", "cg()", "dispcg(-1)"}));
}

// In event mode the scene commands still record 0 and 5 in the work words, but load no picture,
// draw nothing and leave the layer switches off.
TEST_F(DisplayCommandsTest, EventModeOnlyStoresTheNumbers) {
    setWork(core::kWorkEventMode, 1);
    graphics::dispbg(0);
    graphics::dispcg(5);
    graphics::kabe();
    // Set just before dispframe, which outside event mode would clear it and switch the layers on.
    graphics::layerState().fullPicture = true;
    graphics::dispframe();
    EXPECT_EQ(getWork(core::kWorkLastBackground), 0);
    EXPECT_EQ(getWork(core::kWorkLastCharacter), 5);
    EXPECT_EQ(bgName(), "");
    EXPECT_EQ(cgName(), "");
    EXPECT_EQ(pixel(kBgX, kBgY), kStart);
    EXPECT_EQ(pixel(kWallX, kWallY), kStart);
    EXPECT_TRUE(graphics::layerState().fullPicture);
    // Each switch is 0 or 1, so one sum of 0 covers the three.
    EXPECT_EQ(layerState().bgLayerOn + layerState().cgLayerOn + layerState().dateLayerOn, 0);
}

// The character comes with the whole scene redrawn under it at once.
TEST_F(DisplayCommandsTest, CharacterPictureRedrawsTheSceneAtOnce) {
    graphics::setbgname("BG_A00As.BMP");
    // Makes the shown date non-empty, so the check below sees dispcg clear it rather than finding
    // it empty from the start.
    layerState().dateShown.bytes[0] = 'x';
    graphics::dispcg(5);
    EXPECT_EQ(getWork(core::kWorkLastCharacter), 5);
    EXPECT_EQ(cgName(), "CH_A101X.BMP");
    EXPECT_EQ(pixel(kWallX, kWallY), kWall);
    // The background appears although this test did not switch its layer on; setting its name was
    // enough for dispcg to draw it.
    EXPECT_EQ(pixel(kBgX, kBgY), kDayBg);
    EXPECT_EQ(pixel(kCharX, kCharY), kChar);
    EXPECT_EQ(layerState().cgLayerOn, 1);
    EXPECT_TRUE(layerState().dateShown.empty());
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"dispcg(5):CH_A101.GNA", "kabe()"}));
}

// Removal is deferred, unlike showing a character: dispcg(-1) stores -1 and drops the switch, and
// the screen changes only when updateLayers runs.
TEST_F(DisplayCommandsTest, NegativeCharacterRemovesItOnTheNextFrame) {
    graphics::setbgname("BG_A00As.BMP");
    graphics::setbglayer(1);
    graphics::dispcg(5);
    // Wipes what dispcg(5) drew, so kStart at the character's point proves that dispcg(-1) drew
    // nothing itself.
    fillScreen(kStart);
    graphics::dispcg(-1);
    EXPECT_EQ(getWork(core::kWorkLastCharacter), -1);
    EXPECT_EQ(layerState().cgLayerOn, 0);
    EXPECT_EQ(pixel(kCharX, kCharY), kStart);
    updateLayers();
    EXPECT_EQ(pixel(kWallX, kWallY), kWall);
    EXPECT_EQ(pixel(kBgX, kBgY), kDayBg);
    // The wall colour here shows that the layers were redrawn without the character, since both
    // kStart and kChar are gone.
    EXPECT_EQ(pixel(kCharX, kCharY), kWall);
}

// Unlike -1, which is stored and means removal, a number past the table is refused before the work
// word, the name or the wall is touched.
TEST_F(DisplayCommandsTest, CharacterNumberOutsideTheTableChangesNothing) {
    for (int n : {103, 5000}) {
        graphics::dispcg(n);
        EXPECT_EQ(takeTrace(), std::vector<std::string>{"dispcg(" + std::to_string(n) +
                                                        "): no such character picture"});
        EXPECT_EQ(getWork(core::kWorkLastCharacter), 99);
        EXPECT_EQ(cgName(), "");
        EXPECT_EQ(pixel(kWallX, kWallY), kStart);
    }
}

// The first scene command after a full-screen picture brings the layers back.
TEST_F(DisplayCommandsTest, ASceneCommandEndsAFullScreenPicture) {
    // Lambdas without captures convert to plain function pointers, so commands with different
    // arguments fit one array.
    void (*const commands[])() = {[] { graphics::dispbg(0); }, [] { graphics::dispcg(5); },
                                  [] { graphics::kabe(); }, [] { graphics::dispframe(); }};
    for (auto command : commands) {
        // Each command needs a fresh start, because the one before it has already switched the
        // layers on.
        startLayers();
        fillScreen(kStart);
        // Marks the wall as due for drawing, so that the wall pixel can be checked after each of
        // the four commands.
        layerState().wallDirty = 1;
        graphics::layerState().fullPicture = true;
        command();
        EXPECT_FALSE(graphics::layerState().fullPicture);
        // The three switches come on together, even for dispbg or dispcg, which deal with one
        // layer's picture.
        EXPECT_EQ(layerState().bgLayerOn, 1);
        EXPECT_EQ(layerState().cgLayerOn, 1);
        EXPECT_EQ(layerState().dateLayerOn, 1);
        EXPECT_EQ(pixel(kWallX, kWallY), kWall);
    }
    // Without a full-screen picture dispframe leaves the switches alone.
    startLayers();
    graphics::dispframe();
    EXPECT_EQ(layerState().bgLayerOn + layerState().cgLayerOn + layerState().dateLayerOn, 0);
}

// Month and day are padded with a space, hour and minute with a zero. The weekdays in these rows
// follow (day + 3) mod 7, counted from Sunday as 0, whatever the month: day 5 gives 1, Monday; day
// 31 gives 6, Saturday; day -3 gives 0, Sunday.
TEST_F(DisplayCommandsTest, DateLines) {
    struct Case {
        int month, day, hour, minute;
        const char* line;  // UTF-8
        // GBK takes two bytes for each Chinese character and one for each ASCII one. The six
        // Chinese characters make 12 bytes, and the digits, padding, brackets and colon make 9, so
        // 21 in total.
        size_t gbkBytes;
    };
    const Case cases[] = {
        {8, 5, 8, 0, " 8月 5日(星期一)08:00", 21},   {8, 11, 8, 0, " 8月11日(星期日)08:00", 21},
        {8, 4, 23, 59, " 8月 4日(星期日)23:59", 21}, {12, 31, 0, 5, "12月31日(星期六)00:05", 21},
        {8, 0, 7, 7, " 8月 0日(星期三)07:07", 21},   {8, -3, 7, 7, " 8月-3日(星期日)07:07", 21},
    };
    for (const auto& c : cases) {
        setWork(core::kWorkMonth, c.month);
        setWork(core::kWorkDay, c.day);
        setClock(c.hour, c.minute);
        graphics::dispdate();
        const auto shown = platform::gbkToUtf8(layerState().dateText.view());
        // Must be an ASSERT: going on with an empty result would dereference it in the next line.
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, c.line);
        EXPECT_EQ(layerState().dateText.view().size(), c.gbkBytes) << c.line;
    }
    // A new date marks the wall, background and character layers for redrawing; the sum is 3 when
    // each flag is 1.
    EXPECT_EQ(layerState().wallDirty + layerState().bgDirty + layerState().cgDirty, 3);
    EXPECT_TRUE(layerState().dateShown.empty());
}

// Words from a save file can be anything: the line is cut to its buffer between characters.
TEST_F(DisplayCommandsTest, ExtremeDateWordsAreCutBetweenCharacters) {
    // With 32767 in each word the full line takes 5+2+5+2+1+6+1+5+1+5 = 33 bytes, two more than
    // the 31 that fit.
    for (int v : {-32768, 32767}) {
        setWork(core::kWorkMonth, v);
        setWork(core::kWorkDay, v);
        setClock(v, v);
        graphics::dispdate();
        const auto line = layerState().dateText.view();
        EXPECT_LE(line.size(), 31u);
        const std::string full = graphics::dateLine(v, v, v, v);
        // Guards the test itself: if the full line fitted, the prefix check below would pass
        // without any cut having happened.
        EXPECT_GT(full.size(), 31u);
        EXPECT_EQ(full.substr(0, line.size()), line);
        // A line ending in half of a two-byte character would fail this conversion.
        EXPECT_TRUE(platform::gbkToUtf8(line).has_value()) << v;
    }
}

// Outside event mode ecg only traces its call. Inside it, pictures 0 and 196 are drawn, but only
// the black one, 196, also resets the fade state.
TEST_F(DisplayCommandsTest, EventPictureOnlyInEventMode) {
    // A pending fade and a lit background layer are set up first, so that their later change to 0
    // can be put down to ecg.
    graphics::effectsState().fadeState = 1;
    graphics::setbglayer(1);
    graphics::ecg(196);
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"ecg(196): E_BLACK"});
    EXPECT_EQ(pixel(0, 0), kStart);
    EXPECT_EQ(graphics::effectsState().fadeState, 1);
    EXPECT_FALSE(graphics::layerState().fullPicture);

    setWork(core::kWorkEventMode, 1);
    graphics::ecg(0);
    EXPECT_EQ(pixel(639, 479), kEvent);
    EXPECT_EQ(graphics::effectsState().fadeState, 1);
    graphics::ecg(196);
    EXPECT_EQ(pixel(0, 0), kBlack);
    EXPECT_EQ(pixel(639, 479), kBlack);
    EXPECT_EQ(graphics::effectsState().fadeState, 0);
    EXPECT_TRUE(graphics::layerState().fullPicture);
    EXPECT_EQ(layerState().bgLayerOn + layerState().cgLayerOn + layerState().dateLayerOn, 0);

    fillScreen(kStart);
    // 196 was accepted above, so 197 and -1 test just past the top and below the bottom of the
    // numbers.
    graphics::ecg(197);
    graphics::ecg(-1);
    EXPECT_EQ(pixel(0, 0), kStart);
}

TEST_F(DisplayCommandsTest, FullScreenPicturesOfTheShell) {
    folder.write("SYSTEM/OP_A.BMP", solid16(640, 480, kEvent));
    folder.write("SYSTEM/ED_P.BMP", solid16(512, 192, kChar));
    graphics::opcg("OP_A.BMP");
    EXPECT_TRUE(graphics::layerState().fullPicture);
    EXPECT_EQ(pixel(0, 0), kEvent);

    // Cleared so that the next check shows edcg setting the flag itself, not opcg's leftover.
    graphics::layerState().fullPicture = false;
    watchFrames({{64, 144}});
    graphics::edcg("ED_P.BMP", "ENDX.BMP");
    EXPECT_TRUE(graphics::layerState().fullPicture);
    // The 512 by 192 picture is centred on the backdrop: (640 - 512) / 2 = 64 and (480 - 192) / 2
    // = 144. Column 63 is thus the last one still showing the backdrop.
    EXPECT_EQ(pixel(63, 144), kEnd);
    EXPECT_EQ(pixel(64, 144), kChar);
    // A single frame was shown and it already held the small picture, so the backdrop did not
    // appear alone first.
    EXPECT_EQ(effectFrames().frames, (std::vector<std::vector<uint16_t>>{{kChar}}));

    graphics::fadeout(60, 0);
    // Watching starts again after the fade-out, so its frames are not counted among the four of
    // fin.
    watchFrames({{64, 144}});
    graphics::fin();
    EXPECT_EQ(effectFrames().frames.size(), 4u);
    EXPECT_EQ(pixel(64, 144), kEnd);
    EXPECT_EQ(graphics::effectsState().fadeState, 0);
    EXPECT_EQ(takeTrace(),
              (std::vector<std::string>{"opcg(OP_A.BMP)", "edcg(ED_P.BMP, ENDX.BMP)", "fadein(0)",
                                        "fadeout(60,0)", "fin()", "fadein(60)"}));
}

// The map command ends a full-screen picture but, unlike dispbg, leaves the layer switches as it
// found them.
TEST_F(DisplayCommandsTest, CityMapIsDrawnInItsFrameAndCaptured) {
    graphics::layerState().fullPicture = true;
    graphics::setbglayer(1);
    graphics::dispcitymap();
    EXPECT_FALSE(graphics::layerState().fullPicture);
    EXPECT_EQ(layerState().cgLayerOn, 0);  // the switches stay as they were
    EXPECT_EQ(layerState().bgLayerOn, 1);
    EXPECT_EQ(pixel(kWallX, kWallY), kWall);
    // The corner of the 536 by 344 frame: (640 - 536) / 2 = 52 across, and 12 rows before the
    // background's first row, 76 - 12 = 64.
    EXPECT_EQ(pixel(52, 64), kFrame);
    EXPECT_EQ(pixel(24, 0), kLeaf);
    EXPECT_EQ(pixel(kBgX, kBgY), kCityMap);
    const auto& saved = graphics::bitmapState().savedScreen;
    // Compares the whole capture with the screen, so it must have been taken after the last
    // drawing step.
    EXPECT_TRUE(std::equal(saved.begin(), saved.end(), platform::screenBits()));
    EXPECT_EQ(graphics::bitmapState().captureNext, 0);
    EXPECT_EQ(bgName(), "MAP_XX.BMP");
    EXPECT_TRUE(layerState().bgShown.empty());
    EXPECT_EQ(takeTrace(), (std::vector<std::string>{"dispcitymap()", "gcls()", "kabe()"}));
}

// The traced name does not follow the hour: area 6 traces BG_I00AS.BMP both at 20:00 and at 10:00,
// while the loaded map changes. Area 0 loads the very name it traces.
TEST_F(DisplayCommandsTest, AreaMapsByDayAndByNight) {
    struct Case {
        int hour, n;
        const char* trace;
        const char* name;
        uint16_t shown;
    };
    const Case cases[] = {
        {20, 6, "dispareacg(6):BG_I00AS.BMP", "MAP_T07B.BMP", kArea6Night},
        {10, 6, "dispareacg(6):BG_I00AS.BMP", "MAP_T07A.BMP", kArea6Day},
        {3, 7, "dispareacg(7):BG_H00AS.BMP", "BG_H00Bs.BMP", kArea7Night},
        {20, 0, "dispareacg(0):MAP_T1X.BMP", "MAP_T1X.BMP", kArea0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        fillScreen(kStart);
        setClock(c.hour, 0);
        graphics::dispareacg(c.n);
        EXPECT_EQ(takeTrace(), (std::vector<std::string>{c.trace, "kabe()"}));
        EXPECT_EQ(bgName(), c.name);
        EXPECT_EQ(pixel(kBgX, kBgY), c.shown);
        // The capture is stored row by row, 640 pixels to a row, so this point is at 300 * 640 +
        // 300 = 192300.
        EXPECT_EQ(graphics::bitmapState().savedScreen[kBgY * 640 + kBgX], c.shown);
    }
    for (int n : {8, -1}) {
        fillScreen(kStart);
        graphics::dispareacg(n);
        EXPECT_EQ(takeTrace(),
                  std::vector<std::string>{"dispareacg(" + std::to_string(n) + "): no such area"});
        // The name is still the one left by the last accepted case, area 0.
        EXPECT_EQ(bgName(), "MAP_T1X.BMP");
        EXPECT_EQ(pixel(kWallX, kWallY), kStart);
    }
}

// kabe2 itself only changes state; the new wall reaches the screen at the next drawwall.
TEST_F(DisplayCommandsTest, Kabe2SwitchesTheLayersOffAndReplacesTheWall) {
    graphics::setbglayer(1);
    graphics::setdatelayer(1);
    graphics::dispcg(5);
    graphics::layerState().fullPicture = true;
    // Cleared so that the first drawwall below can draw only if kabe2 marked the wall again.
    layerState().wallDirty = 0;
    fillScreen(kStart);
    graphics::kabe2();
    EXPECT_EQ(layerState().bgLayerOn + layerState().cgLayerOn + layerState().dateLayerOn, 0);
    EXPECT_FALSE(graphics::layerState().fullPicture);
    EXPECT_EQ(pixel(kWallX, kWallY), kStart);  // nothing drawn yet
    // The first pass relies on the mark left by kabe2, the second on the one set at the end of the
    // loop, which shows that the replacement lasts beyond one drawing.
    for (int redraw = 0; redraw < 2; ++redraw) {
        graphics::drawwall();
        // The picture is only 240 rows high, yet rows 479 and 10, which lie in different halves of
        // the screen, both show it.
        EXPECT_EQ(pixel(kWallX, kWallY), kBadEndWall);
        EXPECT_EQ(pixel(kCharX, kCharY), kBadEndWall);
        fillScreen(kStart);
        layerState().wallDirty = 1;
    }
}

// Despite being traced as a step of dispcitymap, gcls leaves the screen as it is and adds only its
// own line to the trace.
TEST_F(DisplayCommandsTest, GclsDrawsNothing) {
    graphics::gcls();
    EXPECT_EQ(takeTrace(), std::vector<std::string>{"gcls()"});
    EXPECT_EQ(pixel(kWallX, kWallY), kStart);
}

}  // namespace
