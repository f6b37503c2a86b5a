// The comforts' state beyond a single run (the record of text read in the user's data
// folder, the menu's comfort switches kept with the settings), the screenshot's file and
// title note, the auto key, and the backlog forgotten with the game.
#include "shell/comforts/comforts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/game_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "msgwin/message_hooks.h"
#include "msgwin/message_window.h"
#include "platform/headless/headless.h"
#include "save/save_screens.h"
#include "shell/comforts/parts.h"
#include "shell/window/game_init.h"
#include "shell/window/kept_settings.h"
#include "shell/window/settings_store.h"
#include "support/environment_guard.h"
#include "support/scratch_home.h"

namespace shell::comforts {
namespace {

class ComfortsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::headless::reset();
        core::resetGame();
        resetComforts();  // and the hooks the comforts install
        core::allocateSceneBuffers();
        platform::headless::keepSettings(true);
    }
    void TearDown() override {
        resetComforts();
        resetKeptSettings();
        platform::headless::keepSettings(false);
    }
    // A message block of these bytes as the loaded one.
    static void loadBlock(std::string_view bytes) {
        auto& b = core::sceneBuffers();
        std::copy(bytes.begin(), bytes.end(), b.message.begin());
        b.messageLength = bytes.size();
    }
    // Shows numbered message n of the loaded block in `steps` page steps; returns, step by
    // step, whether each had been read before.
    static std::vector<bool> show(int n, int steps) {
        core::gameGlobals().messagePause = true;
        noteMessageShown(n);
        std::vector<bool> before;
        for (int i = 0; i < steps; ++i) {
            noteStepRead(0, 1);
            before.push_back(waitingPageReadBefore());
        }
        core::gameGlobals().messagePause = false;
        return before;
    }
    std::string recordFile() const { return home.data() + "/velmoranth/read-messages.txt"; }
    testing_support::ScratchHome home;
};

using Steps = std::vector<bool>;

TEST_F(ComfortsTest, TheReadRecordOutlivesTheRunAndKnowsEachMemberAndMessage) {
    loadBlock("member one");
    EXPECT_EQ(show(3, 2), (Steps{false, false}));
    EXPECT_EQ(show(4, 1), (Steps{false}));
    ASSERT_TRUE(std::filesystem::exists(recordFile()));
    // The record must be the only file in the folder once it has been written.
    for (const auto& entry : std::filesystem::directory_iterator(home.data() + "/velmoranth"))
        EXPECT_EQ(entry.path().filename(), "read-messages.txt") << "a temporary file was left";

    resetComforts();  // as a new run
    // The first run read two steps of message 3, so three steps give true, true, false. That third
    // step is now recorded as well, and the four steps of the next line give three times true and
    // one false.
    EXPECT_EQ(show(3, 3), (Steps{true, true, false}));
    EXPECT_EQ(show(3, 4), (Steps{true, true, true, false}));
    EXPECT_EQ(show(4, 1), (Steps{true}));
    EXPECT_EQ(show(5, 1), (Steps{false}));
    loadBlock("member two");
    // The same number in a block with other bytes is another message, so it counts as unread.
    EXPECT_EQ(show(3, 1), (Steps{false}));
}

TEST_F(ComfortsTest, TextsOtherThanTheScriptsMessagesAreNotRecorded) {
    loadBlock("member one");
    noteMessageShown(1);
    noteStepRead(0, 1);  // the script's message has ended: a notice follows
    EXPECT_FALSE(waitingPageReadBefore());
    // Had the step above been recorded for message 1, this first showing would already give true.
    EXPECT_EQ(show(1, 1), (Steps{false}));
}

// A page of text drawn through the message window's hook in the given mode, as the frame
// draws it: a numbered message of the script, or a text nobody waits for.
struct DrawnPage {
    const char* what;
    int mode;
    bool numbered;
    bool scenarios;  // the scenario's own page: kept in the backlog, turned by skip and auto
};

TEST_F(ComfortsTest, TheDaysNoticesAreReadAtOnceAndTheScreensNoticesAreNoPartOfTheStory) {
    const DrawnPage pages[] = {
        {"a numbered message of the day", core::WaitIcon, true, true},
        {"the place's notice", core::WaitIcon, false, true},
        {"an inline text drawn in the day", core::Day, false, true},
        {"the save screen's notice", core::SaveScreen, false, false},
        {"the options screen's notice", core::Options, false, false},
        {"a notice waiting for its click", core::WaitReturn, false, false},
    };
    for (const DrawnPage& page : pages) {
        resetComforts();
        msgwin::resetMessageWindow();
        install();
        loadBlock("member one");
        auto& m = msgwin::messageWindow();
        std::snprintf(m.lines[0].data(), msgwin::kLineBytes, "abcd");
        core::setMode(page.mode);
        core::gameGlobals().messagePause = page.numbered;
        if (page.numbered) msgwin::messageHooks().messageShown(7);
        msgwin::messageHooks().pageDrawn(0, 1, 1);
        // The page now waits for its confirm.
        m.visible = true;
        core::setMode(page.mode == core::Day ? core::WaitIcon : page.mode);
        const bool waits = page.mode == core::Day || page.mode == core::WaitIcon;
        EXPECT_EQ(dayMessageWaiting(), waits) << page.what;
        EXPECT_EQ(waitingPageReadBefore(), page.scenarios && !page.numbered) << page.what;

        openBacklog();
        EXPECT_EQ(openView() == View::Backlog, page.scenarios) << page.what;
        endView();

        // Skip turns a page read before at once; auto turns a page once it had its time.
        setSkipRunning(true);
        core::shellState().clicked = 0;
        advanceBeforeFrame();
        EXPECT_EQ(core::shellState().clicked != 0, page.scenarios && !page.numbered)
            << page.what;
        setSkipRunning(false);
        setAutoRunning(true);
        core::shellState().clicked = 0;
        advanceBeforeFrame();
        platform::headless::advanceClock(800 + 40 * 2);
        advanceBeforeFrame();
        EXPECT_EQ(core::shellState().clicked != 0, waits) << page.what;
        setAutoRunning(false);
        core::gameGlobals().messagePause = false;
    }
}

TEST_F(ComfortsTest, ARunThatKeepsNoSettingsKeepsTheRecordInMemoryOnly) {
    platform::headless::keepSettings(false);
    loadBlock("member one");
    show(3, 1);
    // No file is written in this run, so the true can only come from memory.
    EXPECT_EQ(show(3, 1), (Steps{true}));
    EXPECT_FALSE(std::filesystem::exists(recordFile()));
}

TEST_F(ComfortsTest, TheSwitchesStartAsKeptAndEveryChangeIsKept) {
    Settings kept;
    kept.comforts.backlog = false;
    kept.comforts.autoMode = false;
    ASSERT_TRUE(saveSettings(kept));
    withKeptSettings(platform::Options{});
    applyKeptSettings();
    EXPECT_FALSE(switches().backlog);
    EXPECT_FALSE(platform::headless::menuChecked(kCmdBacklogSwitch));
    EXPECT_TRUE(platform::headless::menuChecked(kCmdSkipSwitch));

    install();
    onCommand(kCmdBacklogSwitch);
    onCommand(kCmdScreenshotSwitch);
    const Settings now = loadSettings();
    EXPECT_TRUE(now.comforts.backlog);
    EXPECT_FALSE(now.comforts.screenshot);
    EXPECT_TRUE(platform::headless::menuChecked(kCmdBacklogSwitch));

    // The running modes need their comfort switched on, and stop when it is switched off.
    onCommand(kCmdAutoRun);
    EXPECT_FALSE(autoRunning());
    onCommand(kCmdSkipRun);
    EXPECT_TRUE(skipRunning());
    EXPECT_TRUE(platform::headless::menuChecked(kCmdSkipRun));
    onCommand(kCmdSkipSwitch);
    EXPECT_FALSE(skipRunning());
    EXPECT_FALSE(platform::headless::menuChecked(kCmdSkipRun));
    EXPECT_FALSE(loadSettings().comforts.skipRead);
}

TEST_F(ComfortsTest, AScreenshotIsAFileInThePicturesFolderAndANoteOfTwoSeconds) {
    testing_support::EnvironmentGuard pictures("XDG_PICTURES_DIR");
    setenv("XDG_PICTURES_DIR", (home.root() + "/pics").c_str(), 1);
    requestScreenshot();
    screenshotAfterFrame();
    const auto files =
        std::distance(std::filesystem::directory_iterator(home.root() + "/pics/Velmoranth"), {});
    EXPECT_EQ(files, 1);
    auto& notes = platform::headless::titleNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].rfind("截图已保存：", 0), 0u) << notes[0];
    platform::headless::advanceClock(1999);
    screenshotAfterFrame();
    EXPECT_EQ(notes.size(), 1u);
    platform::headless::advanceClock(1);
    screenshotAfterFrame();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1], "");
}

TEST_F(ComfortsTest, TheAutoKeyStartsAndStopsAutoModeButLeavesTheUnlockSequenceAlone) {
    install();
    platform::headless::setKeyDown('A', true);
    onKeyDown('A');
    EXPECT_TRUE(autoRunning());
    EXPECT_TRUE(platform::headless::menuChecked(kCmdAutoRun));
    onKeyDown('A');
    EXPECT_FALSE(autoRunning());
    EXPECT_FALSE(platform::headless::menuChecked(kCmdAutoRun));
    core::setMode(core::Finished);
    onKeyDown('A');
    EXPECT_FALSE(autoRunning());
}

TEST_F(ComfortsTest, TheBacklogStartsEmptyWithANewOrLoadedGame) {
    msgwin::resetMessageWindow();
    install();
    auto& m = msgwin::messageWindow();
    std::snprintf(m.lines[0].data(), msgwin::kLineBytes, "abc");
    const std::pair<const char*, void (*)()> newStarts[] = {
        {"a load", [] { save::loadHooks().gameLoaded(); }},
        {"a new game", newGameObjectReset},
    };
    for (const auto& [what, start] : newStarts) {
        notePageDrawn(0, 1, 1);
        openBacklog();
        EXPECT_EQ(openView(), View::Backlog) << what;
        endView();
        start();
        openBacklog();
        EXPECT_EQ(openView(), View::None) << "the backlog outlived " << what;
        endView();
    }
}

}  // namespace
}  // namespace shell::comforts
