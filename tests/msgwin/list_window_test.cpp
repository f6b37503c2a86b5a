// The list window: where rows are drawn, how pointer motion moves the list, what is saved
// and put back, and the limits of its item store.
#include "msgwin/list_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "msgwin/menus_support.h"
#include "platform/headless/headless.h"

namespace {

using menus_test::screenPixel;
using menus_test::showsText;

// Style 0 at the script menus' height: X 232, Y 44, 9 columns. Rows are drawn from x 464;
// the highlight line is at y 2Y + 34 = 122 and rows are 36 pixels apart.
constexpr int kTextX = 464, kHighlightY = 122, kRowPitch = 36;

// Each test opens a list from texts, which it may replace before calling open, then runs liststep
// once per simulated frame. Opening alone highlights nothing: the first step draws the rows and
// sets highlighted, so the tests step once before they read it.
class ListWindowTest : public menus_test::MenuTest {
protected:
    std::vector<std::string> texts{"Item0", "Item1", "Item2", "Item3", "Item4"};

    void SetUp() override {
        msgwin::liststyle(0);
        msgwin::listplace(232, 44);
    }
    // first counts from 1 while highlighted counts from 0, so open(3) leads to highlighted 2. The
    // views borrow the characters of texts, and the vector of views is gone on return. A failed
    // ASSERT here leaves only this helper; the calling test goes on.
    void open(int first) {
        std::vector<std::string_view> views(texts.begin(), texts.end());
        ASSERT_EQ(msgwin::listopen(views, first), 0);
    }
    // Only the global pointer position changes; the list takes notice at the next liststep.
    static void movePointerBy(int dy) { core::gameGlobals().pointerY += dy; }
    static int highlighted() { return msgwin::listWindow().highlighted; }
};

TEST_F(ListWindowTest, TheFirstRowStandsOnTheHighlightLineAndTheNextOneRowBelow) {
    texts = {"Yes", "No"};
    open(1);
    EXPECT_EQ(msgwin::listWindow().choiceOpen, 1);
    msgwin::liststep(1);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_TRUE(showsText(kTextX, kHighlightY, "Yes"));
    EXPECT_TRUE(showsText(kTextX, kHighlightY + kRowPitch, "No"));
    // showsText accepts extra white pixels, so this check rules out that both rows were drawn on
    // top of each other.
    EXPECT_FALSE(showsText(kTextX, kHighlightY, "No"));
    const auto& rects = platform::headless::invalidations();
    ASSERT_FALSE(rects.empty());
    // The order is left, top, right, bottom. With X 232 and Y 44 the left edge is 2 x 232 - 12 =
    // 452 and the top is 2 x 44 - 34 = 54.
    EXPECT_EQ(rects.back(), (std::array<int, 4>{452, 54, 632, 228}));
}

struct DragCase {
    const char* name;
    int first;                  // row the list opens with
    std::vector<int> perFrame;  // pointer motion in each frame
    int expectedHighlighted;
};

class ListDragTest : public ListWindowTest, public ::testing::WithParamInterface<DragCase> {};

// GoogleTest builds the test name from this string, so each case name must be unique and hold no
// spaces or punctuation.
std::string caseName(const ::testing::TestParamInfo<DragCase>& c) { return c.param.name; }

TEST_P(ListDragTest, MotionMovesTheListByWholeItems) {
    const DragCase& c = GetParam();
    open(c.first);
    // This step draws the list at its opening row before any motion, so the loop measures movement
    // from a known start.
    msgwin::liststep(1);
    for (int dy : c.perFrame) {
        movePointerBy(dy);
        msgwin::liststep(1);
    }
    EXPECT_EQ(highlighted(), c.expectedHighlighted);
    EXPECT_TRUE(showsText(kTextX, kHighlightY, texts[c.expectedHighlighted]));
    // Item 0 has no row above it; for the others the previous item must stand one pitch higher, at
    // y 122 - 36 = 86.
    if (c.expectedHighlighted > 0) {
        EXPECT_TRUE(showsText(kTextX, kHighlightY - kRowPitch, texts[c.expectedHighlighted - 1]));
    }
}

// The threshold lies between 16 and 17 units, whether they come in one jump or add up over frames.
// From row 1, 17 frames of 1 reach index 1 and 34 reach index 2. Opposite motion is subtracted: 3
// down, 3 up and 2 down leave 2, too little to move. Jumps of 32, 32 and -32 go 0, 1, 2, 1, one
// row per step.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListDragTest,
    ::testing::Values(DragCase{"AJumpOf20DownIsTheNextItem", 1, {20}, 1},
                      DragCase{"AJumpOf16IsNotEnough", 1, {16}, 0},
                      DragCase{"SixteenSlowFramesAreNotEnough", 1, std::vector<int>(16, 1), 0},
                      DragCase{"SeventeenSlowFramesAreOneItem", 1, std::vector<int>(17, 1), 1},
                      DragCase{"ThirtyFourSlowFramesAreTwoItems", 1, std::vector<int>(34, 1), 2},
                      DragCase{"AJumpUpIsThePreviousItem", 3, {-20}, 1},
                      DragCase{"SlowUpwardMotionCountsTheOtherWay", 3, std::vector<int>(17, -1), 1},
                      DragCase{"AChangeOfDirectionCountsBack", 1, {1, 1, 1, -1, -1, -1, 1, 1}, 0},
                      DragCase{"AtTheLastItemFurtherMotionChangesNothing", 5, {20, 20, 40}, 4},
                      DragCase{"AtTheFirstItemUpwardMotionChangesNothing", 1, {-20, -40}, 0},
                      DragCase{"OneRowPerKeyPress", 1, {32, 32, -32}, 1}),
    caseName);

TEST_F(ListWindowTest, AListThatDidNotMoveIsNotDrawnAgain) {
    open(2);
    msgwin::liststep(1);
    // The number of invalidated rectangles stands for the number of draws: five idle steps must
    // add none, and the step after forceRedraw exactly one.
    const size_t drawn = platform::headless::invalidations().size();
    for (int i = 0; i < 5; ++i) msgwin::liststep(1);
    EXPECT_EQ(platform::headless::invalidations().size(), drawn);
    msgwin::listWindow().forceRedraw = true;
    msgwin::liststep(1);
    EXPECT_EQ(platform::headless::invalidations().size(), drawn + 1);
}

TEST_F(ListWindowTest, PointerMotionBeforeTheListOpenedDoesNotMoveIt) {
    // The position at opening is the starting point. If the 300 units counted as motion, the list
    // would leave index 2 on its first step.
    movePointerBy(300);
    open(3);
    msgwin::liststep(1);
    EXPECT_EQ(highlighted(), 2);
}

TEST_F(ListWindowTest, HidingPutsBackExactlyThePixelsUnderTheWindowRectangle) {
    // The pattern must be on the screen before the window is drawn, because it is the background
    // that hiding has to bring back.
    menus_test::paintPattern();
    open(1);
    msgwin::liststep(1);
    EXPECT_TRUE(showsText(kTextX, kHighlightY, "Item0"));
    // Everything inside the rectangle {452, 54, 632, 228} is scribbled over.
    for (int y = 54; y < 228; ++y)
        for (int x = 452; x < 632; ++x) screenPixel(x, y) = 0x7FFF;
    // Hiding restores the pixels and uses up the saved background; closing then ends the choice.
    // The loop covers the whole screen, so a restore that reached outside the rectangle would fail
    // as well.
    msgwin::listshow(0);
    EXPECT_FALSE(msgwin::listWindow().backgroundSaved);
    for (int y = 0; y < platform::kScreenHeight; ++y)
        for (int x = 0; x < platform::kScreenWidth; ++x)
            ASSERT_EQ(screenPixel(x, y), menus_test::patternAt(x, y)) << x << "," << y;
    msgwin::listclose();
    EXPECT_EQ(msgwin::listvisible(), 0);
    EXPECT_EQ(msgwin::listWindow().choiceOpen, 0);
}

TEST_F(ListWindowTest, ASecondListWaitsForTheFirstToClose) {
    open(1);
    const std::string_view other[] = {"Other"};
    // The refused call must leave the open list as it was, hence the count of 5. Closing is enough
    // to let the next list in; it need not be hidden first.
    EXPECT_EQ(msgwin::listopen(other, 1), -1);
    EXPECT_EQ(msgwin::listWindow().count, 5);
    msgwin::listclose();
    EXPECT_EQ(msgwin::listopen(other, 1), 0);
    EXPECT_EQ(msgwin::listWindow().count, 1);
}

TEST_F(ListWindowTest, AFirstRowBeyondTheLastItemHighlightsTheLastItem) {
    open(9);
    msgwin::liststep(1);
    EXPECT_EQ(highlighted(), 4);
    EXPECT_TRUE(showsText(kTextX, kHighlightY, "Item4"));
}

TEST_F(ListWindowTest, ItemsBeyondTheStoreAreLeftOutAndLongTextsCut) {
    texts.clear();
    for (int i = 0; i < 30; ++i) texts.push_back("I" + std::to_string(i));
    texts[0] = std::string(130, 'a');
    // One character is 2 bytes in GBK, and six doublings give 2 x 64 = 128. The cut at 126 bytes
    // then falls after 63 whole characters, so no half character is left at the end.
    texts[1] = menus_test::gbk("选");
    for (int i = 0; i < 6; ++i) texts[1] += texts[1];  // 64 double-byte characters, 128 bytes
    open(1);
    const auto& l = msgwin::listWindow();
    EXPECT_EQ(l.count, 26);
    EXPECT_EQ(std::string(l.items[0].data()), std::string(126, 'a'));
    EXPECT_EQ(std::string(l.items[1].data()), texts[1].substr(0, 126));
    // Index 25 is the last of the 26 kept items; I26 to I29 are dropped and do not push out
    // earlier ones.
    EXPECT_EQ(std::string(l.items[25].data()), "I25");
    const auto lines = traceLines();
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "listopen: 30 items; the list keeps the first 26"),
        lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "listopen: item 0 has 130 bytes; cut to 126"),
              lines.end());
}

TEST_F(ListWindowTest, StylesAndPlacesSetTheRectangles) {
    msgwin::liststyle(1);
    msgwin::listplace(208, 144);
    const auto& l = msgwin::listWindow();
    EXPECT_EQ(l.n, 12);
    EXPECT_EQ(l.window, platform::WindowRect::edges(404, 254, 632, 428));
    // The clip rectangle lies 12 pixels inside the window on every side here: 404 + 12 = 416 on
    // the left and 632 - 12 = 620 on the right.
    EXPECT_EQ(l.clip, platform::WindowRect::edges(416, 266, 620, 416));
}

// No liststyle or listplace call follows the reset, so these values come from the start state and
// listinit alone. They match the window edges of style 0 at (232, 44).
TEST_F(ListWindowTest, TheStartStateHasItsRectanglesAlready) {
    msgwin::resetListWindow();
    msgwin::listinit();
    const auto& l = msgwin::listWindow();
    EXPECT_FALSE(l.active);
    // A list that is not active can still be marked visible, so visible alone does not tell that a
    // list is open.
    EXPECT_TRUE(l.visible);
    EXPECT_EQ(l.window.x, 452);
    EXPECT_EQ(l.window.bottom(), 228);
    EXPECT_EQ(l.clip.right(), 2 * (232 + 88) + 12);
    EXPECT_EQ(l.grid.originX, 464);
    EXPECT_EQ(l.grid.originY, 98);
}

}  // namespace
