// Script menus in the list window: the cursor, clicks and cancels in plain and place
// menus, the area pictures, and the fixed lists of the title screen.
#include "msgwin/menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "core/game_state.h"
#include "graphics/bitmap.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus_support.h"
#include "msgwin/message_window.h"
#include "trace_capture.h"

namespace {

using menus_test::screenPixel;
using menus_test::showsText;

constexpr int kTextX = 464, kHighlightY = 122;

class MenuSelectTest : public menus_test::MenuTest {
protected:
    core::MenuItemList items{};

    void SetUp() override {
        msgwin::liststyle(0);
        msgwin::listplace(232, 44);
    }
    void offer(int slot, const char* text) {
        items[slot].shown = 1;
        std::strcpy(items[slot].text, text);
    }
    // One frame of a menu: the interpreter's call, then the list window's step.
    int frame(int cursor) {
        const int result = msgwin::menuselect(items, cursor);
        msgwin::liststep(1);
        return result;
    }
    static void movePointerBy(int dy) { core::gameGlobals().pointerY += dy; }
    static int highlighted() { return msgwin::listWindow().highlighted; }
    static bool pending() { return core::gameGlobals().menuPending; }
    static void click() { core::shellState().clicked = 1; }
    static void cancel() { core::shellState().cancelled = 1; }
};

// A waiting menu is called every frame; the trace says when it opens, and every call only
// when asked to.
TEST_F(MenuSelectTest, TheTraceLineIsWrittenOncePerMenuUnlessEveryFrameIsAsked) {
    offer(0, "One");
    for (const bool everyFrame : {false, true}) {
        testing_support::TraceCapture trace;
        platform::setTraceOptions(false, everyFrame);
        msgwin::menuState().restart = true;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(0), -1);
        cancel();
        EXPECT_EQ(frame(0), -2);  // a cancel starts the menu afresh on the next call
        EXPECT_EQ(frame(0), -1);
        const auto lines = trace.lines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "menuselect()"), everyFrame ? 7 : 2);
    }
    platform::setTraceOptions(false, false);
}

TEST_F(MenuSelectTest, TheCursorSlotOpensOnTheHighlightLineAndUnshownSlotsAreSkipped) {
    for (int s : {0, 2, 3, 4, 5}) offer(s, ("Slot" + std::to_string(s)).c_str());
    EXPECT_EQ(frame(3), -1);
    EXPECT_TRUE(pending());
    EXPECT_EQ(highlighted(), 2);  // the third row: slots 0, 2, 3
    EXPECT_TRUE(showsText(kTextX, kHighlightY, "Slot3"));
    EXPECT_EQ(frame(3), -1);
    movePointerBy(20);
    EXPECT_EQ(frame(3), -1);
    click();
    EXPECT_EQ(msgwin::menuselect(items, 3), 4);
    EXPECT_EQ(core::shellState().clicked, 0);
    // The list stays open for the caller to close.
    EXPECT_TRUE(msgwin::listWindow().active);
}

TEST_F(MenuSelectTest, ACursorOnAnUnofferedSlotLeadsToTheNextOfferedItem) {
    for (int s : {0, 2, 3}) offer(s, "x");
    frame(1);
    EXPECT_EQ(highlighted(), 1);
    click();
    EXPECT_EQ(msgwin::menuselect(items, 1), 2);
}

TEST_F(MenuSelectTest, AClickBeforeTheListWasDrawnIsMinusSeven) {
    offer(0, "x");
    click();
    EXPECT_EQ(msgwin::menuselect(items, 0), msgwin::kNotDrawn);
}

TEST_F(MenuSelectTest, ACancelInAPlainMenuStartsItAfreshAtTheCursor) {
    for (int s : {0, 1, 2, 3}) offer(s, ("Slot" + std::to_string(s)).c_str());
    frame(1);
    movePointerBy(40);
    frame(1);
    EXPECT_EQ(highlighted(), 2);
    cancel();
    EXPECT_EQ(msgwin::menuselect(items, 1), -2);
    EXPECT_EQ(core::shellState().cancelled, 0);
    // The interpreter closes the window and offers a menu again.
    msgwin::listshow(0);
    msgwin::listclose();
    EXPECT_EQ(frame(1), -1);
    EXPECT_EQ(highlighted(), 1);
    EXPECT_TRUE(showsText(kTextX, kHighlightY, "Slot1"));
}

TEST_F(MenuSelectTest, AResumedMenuGoesOnWhereItStood) {
    for (int s : {0, 1, 2, 3}) offer(s, "x");
    frame(0);
    movePointerBy(40);
    frame(0);
    cancel();
    EXPECT_EQ(msgwin::menuselect(items, 0), -2);
    msgwin::menuresume();
    EXPECT_EQ(frame(0), -1);
    EXPECT_EQ(highlighted(), 1);
    click();
    EXPECT_EQ(msgwin::menuselect(items, 0), 1);
}

TEST_F(MenuSelectTest, MawaitmReturnsAtOnce) {
    EXPECT_EQ(msgwin::mawaitm(), 0);
    EXPECT_EQ(traceLines(), std::vector<std::string>{"mawaitm()"});
}

// Area 0's place menu: six places with markers 8, 7, 20, 2, 4, 11, then the return item.
class PlaceMenuTest : public MenuSelectTest {
protected:
    void SetUp() override {
        MenuSelectTest::SetUp();
        msgwin::markerclear();
        for (int slot = 0; slot < 7; ++slot) {
            offer(slot, ("Place" + std::to_string(slot)).c_str());
            if (slot < 6) msgwin::markerplace(0, slot);
        }
        graphics::setdatelayer(0);
        msgwin::menuState().menuKind = msgwin::PlaceMenu;  // as the place chooser opens it
        frame(0);
        frame(0);
    }
    static void expectClosed() {
        EXPECT_FALSE(pending());
        EXPECT_FALSE(msgwin::listWindow().active);
        EXPECT_EQ(msgwin::listWindow().choiceOpen, 0);
        EXPECT_EQ(graphics::layerState().dateLayerOn, 0);
        EXPECT_EQ(msgwin::markerState().placed, 0);
        EXPECT_EQ(msgwin::markerState().pulsing, msgwin::kNoMarker);
    }
};

TEST_F(PlaceMenuTest, TheHighlightedPlacesMarkerPulses) {
    EXPECT_EQ(msgwin::markerState().pulsing, 7);  // marker 8
    movePointerBy(20);
    frame(0);
    frame(0);
    EXPECT_EQ(msgwin::markerState().pulsing, 6);  // marker 7
}

TEST_F(PlaceMenuTest, ACancelClosesTheMenuAndClearsTheMarkers) {
    cancel();
    EXPECT_EQ(msgwin::menuselect(items, 0), -1);
    expectClosed();
}

TEST_F(PlaceMenuTest, TheReturnItemClosesTheMenuAndClearsTheMarkers) {
    movePointerBy(200);
    for (int i = 0; i < 6; ++i) {
        frame(0);
        movePointerBy(20);
    }
    frame(0);
    EXPECT_EQ(highlighted(), 6);
    click();
    EXPECT_EQ(msgwin::menuselect(items, 0), -1);
    expectClosed();
    EXPECT_EQ(msgwin::menuKind(), msgwin::PlaceMenu);
}

TEST_F(PlaceMenuTest, ChoosingAPlaceShowsTheDatePlateAgain) {
    movePointerBy(20);
    frame(0);
    click();
    EXPECT_EQ(msgwin::menuselect(items, 0), 1);
    EXPECT_EQ(graphics::layerState().dateLayerOn, 1);
    EXPECT_TRUE(msgwin::markerState().restored);
    EXPECT_EQ(msgwin::markerState().placed, 0);
    EXPECT_EQ(msgwin::menuKind(), msgwin::PlainMenu);
}

// The area menu draws the highlighted area's picture from the source folder's SYSTEM
// folder and takes the pixels below it from the saved screen.
class AreaMenuTest : public MenuSelectTest {
protected:
    static constexpr uint16_t kSaved = 0x0123, kArea0 = 0x2222, kArea1 = 0x3333;

    void SetUp() override {
        msgwin::liststyle(1);
        msgwin::listplace(208, 144);
        writePicture("SYSTEM/MAP_S3.BMP", 16, 8, std::vector<uint16_t>(16 * 8, kArea0));
        writePicture("SYSTEM/MAP_S4.BMP", 16, 8, std::vector<uint16_t>(16 * 8, kArea1));
        auto& saved = graphics::bitmapState().savedScreen;
        std::fill(saved.begin(), saved.end(), kSaved);
        for (int area = 0; area < 8; ++area) offer(area, ("Area" + std::to_string(area)).c_str());
        msgwin::menuState().menuKind = msgwin::AreaMenu;
    }
};

TEST_F(AreaMenuTest, TheHighlightedAreasPictureIsDrawnAndTheLastOneTakenAway) {
    frame(0);
    frame(0);
    // Area 0's picture at (2 x 138 + 2, 2 x (110 - 50)) in the bitmap, each row twice:
    // window columns 278 to 293, rows 344 to 359.
    EXPECT_EQ(screenPixel(278, 359), kArea0);
    EXPECT_EQ(screenPixel(293, 344), kArea0);
    EXPECT_EQ(screenPixel(277, 359), 0);
    EXPECT_EQ(screenPixel(278, 343), 0);
    movePointerBy(20);
    frame(0);
    frame(0);
    // Area 1's picture at (210, 52): window rows 412 to 427; area 0's square is restored.
    EXPECT_EQ(screenPixel(210, 427), kArea1);
    EXPECT_EQ(screenPixel(278, 359), kSaved);
    // The list is drawn again over what was put back.
    EXPECT_TRUE(showsText(2 * 208, 2 * 144 + 34, "Area1"));
}

TEST_F(AreaMenuTest, AClickResetsTheMenuKind) {
    frame(0);
    click();
    EXPECT_EQ(msgwin::menuselect(items, 0), 0);
    EXPECT_EQ(msgwin::menuKind(), msgwin::PlainMenu);
}

struct QuestionCase {
    const char* name;
    std::vector<int> perFrame;  // pointer motion before each list step until the click
    int expected;
};

class YesNoTest : public MenuSelectTest, public ::testing::WithParamInterface<QuestionCase> {};

std::string questionName(const ::testing::TestParamInfo<QuestionCase>& c) { return c.param.name; }

TEST_P(YesNoTest, TheAnswerIsTheHighlightedRowAtTheClick) {
    const QuestionCase& c = GetParam();
    const std::string question = menus_test::gbk("要覆盖吗？");
    EXPECT_EQ(msgwin::askyesno(question.c_str()), msgwin::kNotDrawn);
    EXPECT_TRUE(msgwin::messageWindow().visible);
    EXPECT_STREQ(msgwin::messageWindow().layout.data(), question.c_str());
    EXPECT_EQ(msgwin::listWindow().count, 2);
    for (int dy : c.perFrame) {
        movePointerBy(dy);
        msgwin::liststep(1);
        EXPECT_EQ(msgwin::askyesno(question.c_str()), msgwin::kNotDrawn);
    }
    click();
    EXPECT_EQ(msgwin::askyesno(question.c_str()), c.expected);
    EXPECT_EQ(core::shellState().clicked, 0);
    // The question is closed; the next call asks it again with a fresh list.
    msgwin::messageWindow().visible = false;
    EXPECT_EQ(msgwin::askyesno(question.c_str()), msgwin::kNotDrawn);
    EXPECT_TRUE(msgwin::messageWindow().visible);
    EXPECT_EQ(highlighted(), msgwin::kNotDrawn);
}

INSTANTIATE_TEST_SUITE_P(Cases, YesNoTest,
                         ::testing::Values(QuestionCase{"Yes", {0}, 0},
                                           QuestionCase{"No", {0, 20}, 1},
                                           QuestionCase{"NothingHighlightedYet", {}, -7}),
                         questionName);

TEST_F(MenuSelectTest, TheTitleMenuOffersTwoItemsOnTheFirstRow) {
    EXPECT_EQ(msgwin::titlemenu(), 0);
    msgwin::liststep(1);
    const auto& l = msgwin::listWindow();
    EXPECT_EQ(l.count, 2);
    EXPECT_EQ(l.n, 12);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_TRUE(showsText(2 * 112, 2 * 167 + 34, menus_test::gbk("   新游戏")));
    EXPECT_TRUE(showsText(2 * 112, 2 * 167 + 70, menus_test::gbk("  载入进度")));
}

}  // namespace
