// Self-voicing on the headless backend: the list item read out as the highlight moves, the
// message box read while it shows, and the switch grey and dead without a voice.
#include <gtest/gtest.h>

#include <cstring>

#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "platform/headless/headless.h"
#include "platform/host/gbk_text.h"
#include "shell/comforts/comforts.h"
#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

using Calls = std::vector<std::string>;

// The comforts, the list window and the headless platform are all global, so they are put back
// both before and after each test. The tests drive them directly and judge the voice by the calls
// the headless platform recorded.
class VoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::reset();
        core::resetGame();
        resetComforts();
        msgwin::listWindow() = msgwin::ListWindow{};
    }
    void TearDown() override {
        resetComforts();
        msgwin::listWindow() = msgwin::ListWindow{};
        platform::headless::reset();
    }
    // V is marked as held while the handler runs and released afterwards, so code that asks for
    // the key's state agrees with the event. Each call flips the switch once.
    static void pressV() {
        platform::headless::setKeyDown('V', true);
        onKeyDown('V');
        platform::headless::setKeyDown('V', false);
    }
    // Returns a copy. To start a new record, the tests clear the platform's own list instead.
    static Calls spoken() { return platform::headless::speechCalls(); }
};

TEST_F(VoiceTest, TheHighlightedItemIsReadEachTimeTheHighlightMoves) {
    auto& l = msgwin::listWindow();
    l.active = l.visible = true;
    l.count = 2;
    for (int i = 0; i < 2; ++i) {
        const std::string gbk = *platform::utf8ToGbk(i == 0 ? "  去车站  " : "回家");
        // Items are C strings in GBK, so the copy takes one byte more than the text for the
        // closing zero. The first item's spaces are there to show that they are not spoken.
        std::memcpy(l.items[i].data(), gbk.c_str(), gbk.size() + 1);
    }
    l.highlighted = 0;
    voiceAfterFrame();
    EXPECT_EQ(spoken(), Calls{}) << "the voice spoke while it was off";
    pressV();
    // Drops whatever turning the switch on may have said, so the steps see only what the frames
    // say.
    platform::headless::speechCalls().clear();
    // The steps depend on their order, since what is read depends on the highlight before it. The
    // last one reads item 0 again because the highlight had left it.
    const struct {
        int highlighted;
        Calls said;
    } steps[] = {
        {0, {"speak 去车站"}},  // on over an open list: the item highlighted now
        {0, {}},                // the highlight stays: nothing more
        {1, {"speak 回家"}},
        {-1, {}},  // above the first item: nothing to read
        {0, {"speak 去车站"}},
    };
    for (const auto& s : steps) {
        l.highlighted = s.highlighted;
        voiceAfterFrame();
        EXPECT_EQ(spoken(), s.said) << "highlight " << s.highlighted;
        platform::headless::speechCalls().clear();
    }
}

TEST_F(VoiceTest, AMessageBoxIsReadWhileItShowsOnlyWithTheVoiceOn) {
    platform::messageBox("存档已损坏。", "提示");
    EXPECT_EQ(spoken(), Calls{});
    pressV();
    platform::headless::speechCalls().clear();
    platform::messageBox("存档已损坏。", "提示");
    // The text is spoken as the box appears, and the stop follows when it closes, so the voice
    // does not run on after it.
    EXPECT_EQ(spoken(), (Calls{"speak 存档已损坏。", "stop"}));
    pressV();
    platform::headless::speechCalls().clear();
    platform::messageBox("存档已损坏。", "提示");
    EXPECT_EQ(spoken(), Calls{});
}

TEST_F(VoiceTest, WithoutAVoiceTheItemIsGreyAndTheSwitchStaysOff) {
    for (bool available : {true, false}) {
        platform::headless::reset();
        resetComforts();
        // Must come after the reset and before install, so that the menu is set up with the voice
        // already present or absent.
        platform::headless::setSpeechAvailable(available);
        install();
        EXPECT_EQ(platform::headless::menuEnabled(kCmdVoiceSwitch), available);
        pressV();
        EXPECT_EQ(switches().voice, available);
        EXPECT_EQ(platform::headless::menuChecked(kCmdVoiceSwitch), available);
        // With a voice this turns the switch off again. Without one it was never on, so both
        // passes end with it off.
        onCommand(kCmdVoiceSwitch);
        EXPECT_FALSE(switches().voice);
        // Switches kept from an earlier run may ask for the voice. setSwitches must drop that wish
        // when there is none to speak.
        Switches kept;
        kept.voice = true;
        setSwitches(kept);
        EXPECT_EQ(switches().voice, available)
            << "a kept switch turned on a voice that is not there";
    }
}

}  // namespace
}  // namespace shell::comforts
