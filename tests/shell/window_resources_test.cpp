// The game's window resources: the menu bar the platform builds from them, and the texts.
#include "shell/window/window_resources.h"

#include <gtest/gtest.h>

#include "core/window_commands.h"
#include "platform/menu_model.h"
#include "shell/comforts/comforts.h"

namespace {

using namespace shell::comforts;
using core::kCmdAbout, core::kCmdExit, core::kCmdFullScreen, core::kCmdHelp,
    core::kCmdMusic, core::kCmdSound;

// The menu is checked after the platform has built it, by position, so moving a command, changing
// its key or its first check mark shows up here. A new command needs a row in the table and a
// higher total.
TEST(WindowResources, MainMenuHasTheCommandsAndInitialChecks) {
    const platform::menu::MenuBar bar = platform::menu::build(shell::windowResources().menu);
    // Stops the test here if a popup is missing, because the loop below indexes all three.
    ASSERT_EQ(bar.popups.size(), 3u);
    // Keys need to differ only within one popup: A is used in both the second and the third. Of
    // the comfort switches, only the voice starts unchecked. Commands that run something start
    // unchecked too.
    const struct {
        int popup, item, id;
        bool checked;
        char key;
    } cases[] = {
        {0, 0, kCmdExit, false, 'X'}, {1, 0, kCmdFullScreen, false, 'G'},
        {1, 1, kCmdMusic, true, 'M'}, {1, 2, kCmdSound, true, 'S'},
        {2, 0, kCmdHelp, false, 'H'}, {2, 1, kCmdAbout, false, 'A'},
        {1, 3, kCmdScreenshotSwitch, true, 'P'}, {1, 4, kCmdKeysSwitch, true, 'W'},
        {1, 5, kCmdBacklogSwitch, true, 'B'}, {1, 6, kCmdSkipSwitch, true, 'C'},
        {1, 7, kCmdAutoSwitch, true, 'U'}, {1, 8, kCmdHideSwitch, true, 'I'},
        {1, 9, kCmdSkipRun, false, 'K'}, {1, 10, kCmdAutoRun, false, 'Y'},
        {1, 11, kCmdEndReturnSwitch, true, 'T'}, {1, 12, kCmdRollbackSwitch, true, 'R'},
        {1, 13, kCmdBacklogOpen, false, 'L'}, {1, 14, kCmdVoiceSwitch, false, 'V'},
        {1, 15, kCmdControllerSwitch, true, 'J'}, {1, 16, kCmdTouchSwitch, true, 'N'},
        {1, 17, kCmdQuickSaveSwitch, true, 'Q'}, {1, 18, kCmdQuickSave, false, 'A'},
        {1, 19, kCmdQuickLoad, false, 'D'},
    };
    for (const auto& c : cases) {
        const platform::menu::Item& item = bar.popups[c.popup].items[c.item];
        EXPECT_EQ(item.id, c.id);
        EXPECT_EQ(item.checked, c.checked) << c.id;
        EXPECT_EQ(item.label.key, c.key) << c.id;
    }
    // The table has 23 rows, 1 + 20 + 2. The equal total shows that the menu holds no item that
    // the table leaves out.
    EXPECT_EQ(bar.popups[0].items.size() + bar.popups[1].items.size() + bar.popups[2].items.size(),
              23u);
    const char* titleKeys = "FOH";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(bar.popups[i].title.key, titleKeys[i]);
}

TEST(WindowResources, TitleCaptionAndAboutTextAreTheGames) {
    const platform::WindowResources r = shell::windowResources();
    EXPECT_EQ(r.windowTitle, "LumenbrookvaleWindows 9x");
    EXPECT_EQ(r.boxCaption, shell::kTitleCaption);
    // Only the beginning is fixed, up to the blank line. The text after it may change freely.
    EXPECT_EQ(r.aboutText.rfind("Lumenbrookvale  for Windows 9x\n\n", 0), 0u);
}

}  // namespace
