// The message window's page flow: pages, waits for a click, scrolling, the end of a text,
// and the background and wait-icon copies around each redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "graphics/bitmap.h"
#include "graphics/layers.h"
#include "graphics/wait_icon.h"
#include "msgwin/message_fixture.h"
#include "msgwin/message_window.h"
#include "platform/gdi_text.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"

namespace {

using msgtest::chars;
using msgtest::gbk;

class MessagePageTest : public msgtest::MessageWindowTest {
protected:
    static int mode() { return core::getMode(); }
    static bool visible() { return msgwin::messageWindow().visible; }
};

TEST_F(MessagePageTest, TwoPagesEachWaitForAClickThenTheWindowCloses) {
    show(chars(1) + "\n" + chars(2));
    step();
    EXPECT_EQ(line(0), chars(1));
    EXPECT_EQ(mode(), core::WaitIcon);
    EXPECT_TRUE(paused());
    step();  // no click: the page stands
    EXPECT_EQ(line(0), chars(1));
    step(true);  // the clear after the first page; it asks for the next page at once
    EXPECT_TRUE(msgwin::messageWindow().redraw);
    step();
    EXPECT_EQ(line(0), chars(2));
    EXPECT_EQ(mode(), core::WaitIcon);
    EXPECT_TRUE(visible());
    step(true);
    EXPECT_EQ(mode(), core::Day);
    EXPECT_FALSE(visible());
    EXPECT_FALSE(paused());
    EXPECT_EQ(core::shellState().clicked, 0);
}

TEST_F(MessagePageTest, AFourLinePageScrollsOneLinePerClick) {
    show(chars(50));
    step();
    const auto& m = msgwin::messageWindow();
    EXPECT_EQ(m.shownLines, 3);
    EXPECT_EQ(m.firstLine, 0);
    EXPECT_EQ(m.linesPending, 3);
    EXPECT_EQ(line(3), chars(50).substr(96));
    EXPECT_EQ(mode(), core::WaitIcon);
    const auto waitTraces = [&] {
        const auto lines = takeTrace();
        return std::count(lines.begin(), lines.end(), "@WaitPad()");
    };
    EXPECT_EQ(waitTraces(), 0);  // the scroll wait is no marker
    step(true);
    EXPECT_EQ(m.shownLines, 3);  // lines 1 to 3; then the page's wait marker runs
    EXPECT_EQ(m.linesPending, 0);
    EXPECT_EQ(waitTraces(), 1);
    step(true);
    step();
    EXPECT_FALSE(visible());
    EXPECT_EQ(mode(), core::Day);
}

TEST_F(MessagePageTest, ScrolledPageShowsTheLastThreeLines) {
    ASSERT_EQ(platform::loadGameFont(""), "");
    std::fill(platform::screenBits(), platform::screenBits() + platform::kScreenPixels, 0);
    // Whether any white pixel lies in screen line k of the window right of column 4.
    const auto inkRight = [](int k) {
        const int top = 364 + 32 * k;
        for (int y = top; y < top + 32; ++y)
            for (int x = 42 + 4 * 16; x < 600; ++x)
                if (platform::screenBits()[(479 - y) * 640 + x] == 0x7FFF) return true;
        return false;
    };
    show(chars(50));
    step();
    EXPECT_TRUE(inkRight(2));  // a full line of 16 characters
    step(true);
    EXPECT_TRUE(inkRight(1));
    EXPECT_FALSE(inkRight(2));  // the last line holds two characters
    platform::unloadGameFont();
}

TEST_F(MessagePageTest, ATildeTextInTheDayModeStaysUpAndLetsTheScriptGoOn) {
    show(chars(2) + "~");
    step();
    EXPECT_EQ(mode(), core::Day);
    EXPECT_TRUE(visible());
    EXPECT_FALSE(paused());
    // A click (here raised by a screen) draws it again from its first page.
    core::shellState().clicked = 1;
    step();
    EXPECT_EQ(line(0), chars(2));
    EXPECT_TRUE(visible());
}

TEST_F(MessagePageTest, SeveralPagesWithATildeEndInTheWaitModeWithoutAWait) {
    show(chars(1) + "\n" + chars(2) + "~");
    step();
    step(true);
    step();  // the last page is drawn and removed in the same frame
    EXPECT_EQ(line(0), chars(2));
    EXPECT_FALSE(visible());
    EXPECT_EQ(mode(), core::Day);
    EXPECT_FALSE(paused());
}

TEST_F(MessagePageTest, AnEmptyTextEndsAtTheFirstStep) {
    show("");
    EXPECT_TRUE(visible());
    step();
    EXPECT_FALSE(visible());
    EXPECT_FALSE(paused());
}

TEST_F(MessagePageTest, AnEffectMarkerLetsTheNextPageFollowAtOnce) {
    show(chars(1) + "@E(12)" + chars(2));
    step();
    EXPECT_EQ(line(0), chars(1));
    EXPECT_EQ(mode(), core::Day);
    const auto trace = takeTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "effect(12)"), trace.end());
    step();
    EXPECT_EQ(line(0), chars(2));
    EXPECT_EQ(mode(), core::WaitIcon);
}

TEST_F(MessagePageTest, AVoiceMarkerPlaysItsFileAndTheTextAfterItStaysAligned) {
    // "@P(A,1)" has an odd length: the page after it is read from the marker's end.
    show(chars(1) + "@P(A,1)" + chars(2));
    step();
    const auto calls = platform::headless::soundCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "wav " + (root / "WAVE" / "KA001.WAV").string());
    const auto trace = takeTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "[@P]SndPlayXa(0,001)"), trace.end());
    step();
    EXPECT_EQ(line(0), chars(2));
}

TEST_F(MessagePageTest, MalformedAndUnknownMarkersLeaveTheWindowWaitingForAClick) {
    const std::pair<std::string, std::string> cases[] = {
        {"@Foo(1)", "msgcommand: unknown marker \"Foo\""},
        {"@E( 5)", "msgmarker: a malformed marker at byte 2 of the text"}};
    for (const auto& [marker, traced] : cases) {
        core::setMode(core::Day);
        show(chars(1) + marker + chars(2));
        step();
        step();
        step();
        EXPECT_EQ(line(0), chars(1)) << marker;
        EXPECT_EQ(mode(), core::Day) << marker;
        EXPECT_TRUE(platform::headless::soundCalls().empty()) << marker;
        const auto trace = takeTrace();
        for (const auto& l : trace) EXPECT_EQ(l.find("effect("), std::string::npos) << l;
        EXPECT_NE(std::find(trace.begin(), trace.end(), traced), trace.end()) << marker;
        core::shellState().clicked = 1;  // a click lets the text go on
        step();
        EXPECT_NE(line(0), chars(1)) << marker;
    }
}

TEST_F(MessagePageTest, AVoiceLetterAfterLIsIgnored) {
    show(chars(1) + "@P(M,1)" + chars(2));
    step();
    EXPECT_TRUE(platform::headless::soundCalls().empty());
    bool traced = false;
    for (const auto& l : takeTrace())
        traced |= l.find("not a letter from A to L") != std::string::npos;
    EXPECT_TRUE(traced);
}

TEST_F(MessagePageTest, APageOfMoreThanSixteenLinesIsCut) {
    show(chars(16 * 20));
    step();
    const auto& m = msgwin::messageWindow();
    EXPECT_EQ(m.linesPending, 15);
    bool traced = false;
    for (const auto& l : takeTrace()) traced |= l.find("more than 16 lines") != std::string::npos;
    EXPECT_TRUE(traced);
    for (int click = 0; click < 13; ++click) step(true);
    EXPECT_EQ(line(15), chars(320).substr(15 * 32, 32));
    EXPECT_EQ(m.linesPending, 0);  // the page's end was reached: its wait ran
}

TEST_F(MessagePageTest, ALongLineIsCutOnACharacterBoundary) {
    // Laid-out text handed straight to the window: one line of 300 bytes.
    const std::string text = "a" + chars(150);
    msgwin::msgstart(text.c_str());
    step();
    EXPECT_EQ(line(0), text.substr(0, 255));
    const std::string odd = chars(150);
    msgwin::msgstart(odd.c_str());
    step();
    EXPECT_EQ(line(0), odd.substr(0, 254));
}

TEST_F(MessagePageTest, TheBackgroundIsSavedOnceAndPutBackAtTheEnd) {
    auto* bits = platform::screenBits();
    std::fill(bits, bits + platform::kScreenPixels, 0x1234);
    show(chars(1));
    step();
    // The window's rectangle (bitmap rows 6 to 131) was captured before anything was drawn.
    const auto& bg = msgwin::messageWindow().background;
    EXPECT_TRUE(std::all_of(bg.begin(), bg.end(), [](uint16_t p) { return p == 0x1234; }));
    std::fill(bits, bits + platform::kScreenPixels, 0x0777);  // drawn over meanwhile
    step(true);
    EXPECT_FALSE(visible());
    EXPECT_EQ(bits[6 * 640 + 24], 0x1234);
    EXPECT_EQ(bits[131 * 640 + 611], 0x1234);
    EXPECT_EQ(bits[132 * 640 + 24], 0x0777);
    EXPECT_EQ(bits[6 * 640 + 612], 0x0777);
    auto& layers = graphics::layerState();
    EXPECT_EQ(layers.wallDirty + layers.bgDirty + layers.cgDirty, 3);
}

TEST_F(MessagePageTest, EachRedrawSavesTheWaitIconBackground) {
    auto* bits = platform::screenBits();
    std::fill(bits, bits + platform::kScreenPixels, 0x0042);
    show(chars(1));
    step();
    bits[24 * 640 + 564] = 0x7FFF;  // the icon drawn at bitmap (564, 24)
    graphics::drawWaitIcon(core::getWork(core::kWorkGuide), 0);  // the wait's first icon frame
    EXPECT_EQ(bits[24 * 640 + 564], 0x0042);
    const auto& inv = platform::headless::invalidations();
    EXPECT_NE(std::find(inv.begin(), inv.end(), std::array<int, 4>{24, 348, 612, 474}), inv.end());
}

TEST_F(MessagePageTest, SysmsgReplacesTheShownTextAndStaysUp) {
    show(chars(50));
    step();
    const std::string notice = chars(2) + "\n\n" + chars(3);
    core::setMode(core::SaveScreen);
    msgwin::sysmsg(notice.c_str());
    step();
    EXPECT_EQ(line(0), chars(2));
    EXPECT_EQ(line(1), chars(3));
    EXPECT_TRUE(visible());
    EXPECT_EQ(mode(), core::SaveScreen);
}

// The scene loader's work: a block copied into the message buffer, as long as it is.
void loadMessages(const std::string& block) {
    auto& buffers = core::sceneBuffers();
    buffers.message.assign(core::kSceneBufferSize, 0);
    std::copy(block.begin(), block.end(), buffers.message.begin());
    buffers.messageLength = block.size();
}

// "msg", the rest of the header, a table of one offset (18), and the text.
std::string oneMessageBlock(const std::string& text) {
    return std::string("msg") + std::string(13, '\0') + std::string("\x12\0", 2) + text + '\0';
}

TEST_F(MessagePageTest, AMessageThatCannotBeFetchedShowsThePreviousTextOrNone) {
    const std::string previous = chars(3);
    std::string noTag = oneMessageBlock(chars(5));
    noTag[0] = 'x';
    const struct {
        const char* name;
        std::string block;
        int n;
        std::string shown;
    } cases[] = {
        {"the number's own text", oneMessageBlock(chars(5)), 0, chars(5)},
        {"a block without its tag: the previous text again", noTag, 0, previous},
        {"no block loaded: the previous text again", "", 0, previous},
        {"a number past the table: no text", oneMessageBlock(chars(5)), 1, ""},
        {"a negative number: no text", oneMessageBlock(chars(5)), -1, ""},
    };
    for (const auto& c : cases) {
        loadMessages(oneMessageBlock(previous));
        msgwin::msgshownum(0);
        step();
        ASSERT_EQ(line(0), previous) << c.name;
        loadMessages(c.block);
        msgwin::msgshownum(c.n);
        EXPECT_EQ(std::string(msgwin::messageWindow().messageText.data()), c.shown) << c.name;
        step();
        EXPECT_EQ(visible(), !c.shown.empty()) << c.name;
        if (!c.shown.empty()) {
            EXPECT_EQ(line(0), c.shown) << c.name;
        }
    }
}

}  // namespace
