// The menu bar's commands: full screen, the music and sound switches, help, About and exit.
#include "core/window_commands.h"
#include "platform/platform.h"
#include "shell/window/input.h"
#include "shell/window/kept_settings.h"
#include "sound/sound.h"

namespace shell {

namespace {

void showSwitchChecks() {
    platform::setMenuCheck(core::kCmdSound, sound::soundState().soundFlag != 0);
    platform::setMenuCheck(core::kCmdMusic, sound::soundState().musicFlag != 0);
}

// Music off remembers the row that played; music on starts that row again from its
// beginning. The menu and the options screen share the one remembered row, so music switched
// off by either plays again when the other switches it on.
void switchMusic(bool touchCheck) {
    auto& s = sound::soundState();
    int32_t& resumeRow = inputState().musicResumeRow;
    if (s.musicFlag != 0) {
        if (touchCheck) platform::setMenuCheck(core::kCmdMusic, false);
        resumeRow = s.currentRow;
        s.musicFlag = 0;
        sound::bgm(-1);
        keepSettings();
        return;
    }
    if (touchCheck) platform::setMenuCheck(core::kCmdMusic, true);
    s.musicFlag = 1;
    sound::bgm(-1);
    s.currentRow = -1;  // so that the row is not taken for one already playing
    sound::bgm(resumeRow);
    keepSettings();
}

void switchSound(bool touchCheck) {
    auto& s = sound::soundState();
    if (s.soundFlag != 0) {
        s.soundFlag = 0;
        if (touchCheck) platform::setMenuCheck(core::kCmdSound, false);
        platform::playWav({});
        keepSettings();
        return;
    }
    if (touchCheck) platform::setMenuCheck(core::kCmdSound, true);
    s.soundFlag = 1;
    keepSettings();
}

}  // namespace

void showMenuBar(bool shown) {
    inputState().menuBarShown = shown ? 1 : 0;
    platform::setMenuBarShown(shown);
    // The switches may have changed while the bar was off (the options screen leaves the
    // checks alone then): the bar comes back showing them as they are.
    if (shown) showSwitchChecks();
}

void toggleFullScreen() {
    auto& in = inputState();
    if (!in.fullScreen) {
        in.fullScreen = 1;
        platform::setFullScreen(true);
        showMenuBar(false);
    } else {
        in.fullScreen = 0;
        showMenuBar(true);
        platform::setFullScreen(false);
    }
    keepSettings();
}

void toggleMusic() { switchMusic(inputState().menuBarShown != 0); }

void toggleSound() { switchSound(inputState().menuBarShown != 0); }

void onCommand(int id) {
    switch (id) {
        case core::kCmdFullScreen:
            toggleFullScreen();
            break;
        case core::kCmdMusic:
            switchMusic(true);
            break;
        case core::kCmdSound:
            switchSound(true);
            break;
        case core::kCmdHelp:
            platform::openHelp();
            break;
        case core::kCmdAbout:
            platform::showAbout();
            break;
        case core::kCmdExit:
            platform::closeMainWindow();
            break;
        default:
            break;
    }
}

}  // namespace shell
