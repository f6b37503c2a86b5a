// The comforts' place between the window and the game: each input goes to an open view, to
// a comfort whose key it is, or on to the game's own handler; the menu's comfort items.
#include "shell/comforts/comforts.h"

#include "core/game_state.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/message_hooks.h"
#include "msgwin/message_window.h"
#include "save/save_screens.h"
#include "shell/comforts/parts.h"
#include "shell/comforts/rollback.h"
#include "shell/run/run_tick.h"
#include "shell/window/input.h"
#include "shell/window/kept_settings.h"

namespace shell::comforts {
namespace {

constexpr int kVkA = 'A', kVkH = 'H', kVkL = 'L', kVkV = 'V';
constexpr int kPointerRow = 32;  // a wheel step moves a menu as far as Up or Down

bool stillDown(int vk) { return platform::keyStillDown(vk); }

// Keys the unlock sequence of the finished game may need stay the game's there.
bool unlockKeysTaken() { return core::getMode() == core::Finished; }

void showChecks() {
    const Switches& on = comfortsState().on;
    platform::setMenuCheck(kCmdScreenshotSwitch, on.screenshot);
    platform::setMenuCheck(kCmdKeysSwitch, on.spaceAndWheel);
    platform::setMenuCheck(kCmdBacklogSwitch, on.backlog);
    platform::setMenuCheck(kCmdSkipSwitch, on.skipRead);
    platform::setMenuCheck(kCmdAutoSwitch, on.autoMode);
    platform::setMenuCheck(kCmdHideSwitch, on.hideWindow);
    platform::setMenuCheck(kCmdEndReturnSwitch, on.endReturn);
    platform::setMenuCheck(kCmdRollbackSwitch, on.rollback);
    platform::setMenuCheck(kCmdVoiceSwitch, on.voice);
    platform::setMenuCheck(kCmdControllerSwitch, on.controller);
    platform::setMenuCheck(kCmdTouchSwitch, on.touch);
    platform::setInputSwitches(on.controller, on.touch);
    platform::setMenuCheck(kCmdQuickSaveSwitch, on.quickSave);
    platform::setMenuCheck(kCmdSkipRun, skipRunning());
    platform::setMenuCheck(kCmdAutoRun, autoRunning());
}

// A click or key while auto mode runs stops it; over a waiting page it does nothing else,
// so that stopping never also turns the page. True when the input is used up.
bool stoppedAuto() {
    // When auto mode runs but no page waits, the mode still stops and the result is false, so the
    // same input goes on to the game.
    if (!autoRunning()) return false;
    setAutoRunning(false);
    return dayMessageWaiting();
}

// The key that starts auto mode stops it too, and does no more.
bool autoKeyStoppedAuto(int vk) {
    // In the finished game A is not taken here. It then falls to stoppedAuto, which stops the mode
    // like any other key.
    if (vk != kVkA || !autoRunning() || unlockKeysTaken()) return false;
    setAutoRunning(false);
    return true;
}

// Where the wheel and the page keys step: a past point, or a page or menu of the day (the
// only places that have points).
bool rollbackHere() {
    if (!comfortsState().on.rollback) return false;
    return rollbackBrowsing() ||
           (rollbackPointCount() > 0 && pageOrMenuWaiting());
}

// Rollback's keys, Page Up and Page Down: true when taken.
bool rollbackKey(int vk) {
    if (!rollbackHere()) return false;
    if (vk == platform::kVkPrior) {
        stepBack(1);
        return true;
    }
    if (vk == platform::kVkNext) {
        stepForward(1);
        return true;
    }
    return false;
}

// Any other input at a past point is the game's: it goes on from that point.
void inputForTheGame() { resumeFromPoint(); }

void keepSwitch(bool Switches::*which) {
    auto& on = comfortsState().on;
    on.*which = !(on.*which);
    if (!on.skipRead) setSkipRunning(false);
    if (!on.autoMode) setAutoRunning(false);
    if (!on.rollback) {
        returnToPresent();
        forgetPoints();
    }
    voiceSwitched();
    showChecks();
    keepSettings();
}

// A comfort's key: true when it was taken.
bool comfortKey(int vk) {
    const Switches& on = comfortsState().on;
    if (rollbackKey(vk)) return true;
    if (vk == kVkL && on.backlog && !unlockKeysTaken() && pageOrMenuWaiting()) {
        openBacklog();
        return true;
    }
    // The voice is the player's, not the game's: a past point stays where it is.
    if (vk == kVkV && !unlockKeysTaken()) {
        if (voiceAvailable()) keepSwitch(&Switches::voice);
        return true;
    }
    inputForTheGame();
    if (vk == platform::kVkSpace && on.spaceAndWheel) {
        confirmAsKey();
        return true;
    }
    if (vk == platform::kVkPrior && on.backlog && dayMessageWaiting()) {
        openBacklog();
        return true;
    }
    if (unlockKeysTaken()) return false;
    if (vk == kVkA && on.autoMode) {
        setAutoRunning(true);
        return true;
    }
    const bool windowShown = msgwin::messageWindow().visible || menuShown();
    if (vk == kVkH && on.hideWindow && windowShown) {
        hideWindow();
        return true;
    }
    return false;
}

void onPageDrawn(int first, int shown, int total) {
    noteStepRead(first, shown);
    if (scenarioPageShown()) notePageDrawn(first, shown, total);
    if (first == 0) notePointDue();
    voicePageDrawn(first, shown, total);
}

void onVoicePlayed(int group, int number) {
    noteVoicePlayed(group, number);
    voiceLinePlayed();
}

}  // namespace

void onKeyDown(int vk) {
    // The picture can be taken whatever shows, the backlog and the hidden window too.
    if (vk == platform::kVkF12 && comfortsState().on.screenshot && stillDown(vk)) {
        requestScreenshot();
        return;
    }
    if (vk != kVkV) voiceMovedOn();
    if (openView() == View::Backlog) {
        if (stillDown(vk)) backlogKey(vk);
        return;
    }
    if (openView() == View::Hidden) {
        if (vk != kVkH) endView();
        return;
    }
    if ((vk == platform::kVkF5 || vk == platform::kVkF9) && comfortsState().on.quickSave) {
        if (stillDown(vk)) vk == platform::kVkF5 ? quickSave() : quickLoad();
        return;
    }
    if (autoKeyStoppedAuto(vk) || (vk != platform::kVkControl && stoppedAuto())) return;
    if (stillDown(vk) && comfortKey(vk)) return;
    shell::onKeyDown(vk);
}

void onKeyUp(int vk) {
    if (vk == kVkH && openView() == View::Hidden) hideKeyReleased();
    shell::onKeyUp(vk);
}

void onLeftButtonDown(int x, int y) {
    voiceMovedOn();
    if (openView() == View::Backlog) {
        if (stillDown(platform::kVkLButton)) backlogClick(x, y);
        return;
    }
    if (openView() == View::Hidden) {
        endView();
        return;
    }
    if (stoppedAuto()) return;
    if (stillDown(platform::kVkLButton) && endScreenClicked()) return;
    inputForTheGame();
    shell::onLeftButtonDown(x, y);
}

void onRightButtonDown(int x, int y) {
    voiceMovedOn();
    if (openView() != View::None) {
        endView();
        return;
    }
    if (stoppedAuto()) return;
    inputForTheGame();
    shell::onRightButtonDown(x, y);
}

void onMouseMove(int x, int y) {
    // Over a menu of a past point the pointer chooses, so the game goes on from there; over a
    // page it changes nothing, and the points after it stay.
    if (rollbackBrowsing() && menuShown()) inputForTheGame();
    shell::onMouseMove(x, y);
}

void onMouseWheel(int steps) {
    if (openView() == View::Backlog) {
        backlogScroll(steps);
        return;
    }
    const Switches& on = comfortsState().on;
    if (openView() != View::None || !on.spaceAndWheel) return;
    if (rollbackHere()) {
        if (steps > 0) stepBack(steps);
        if (steps < 0) stepForward(-steps);
        return;
    }
    if (menuShown()) {
        core::gameGlobals().pointerY -= steps * kPointerRow;
        return;
    }
    if (steps > 0 && on.backlog && dayMessageWaiting()) openBacklog();
}

void onIdle() {
    // A past point stays as it was until the player steps on or gives the game an input.
    if (openView() == View::None && !rollbackBrowsing()) {
        advanceBeforeFrame();
        endScreenBeforeFrame();
        runTick();
        rollbackAfterFrame();
    }
    screenshotAfterFrame();
    voiceAfterFrame();
}

void onCommand(int id) {
    const Switches& on = comfortsState().on;
    switch (id) {
        case kCmdScreenshotSwitch:
            return keepSwitch(&Switches::screenshot);
        case kCmdKeysSwitch:
            return keepSwitch(&Switches::spaceAndWheel);
        case kCmdBacklogSwitch:
            return keepSwitch(&Switches::backlog);
        case kCmdSkipSwitch:
            return keepSwitch(&Switches::skipRead);
        case kCmdAutoSwitch:
            return keepSwitch(&Switches::autoMode);
        case kCmdHideSwitch:
            return keepSwitch(&Switches::hideWindow);
        case kCmdEndReturnSwitch:
            return keepSwitch(&Switches::endReturn);
        case kCmdVoiceSwitch:
            if (voiceAvailable()) keepSwitch(&Switches::voice);
            return;
        case kCmdControllerSwitch:
            return keepSwitch(&Switches::controller);
        case kCmdTouchSwitch:
            return keepSwitch(&Switches::touch);
        case kCmdSkipRun:
            inputForTheGame();
            setSkipRunning(on.skipRead && !skipRunning());
            return;
        case kCmdAutoRun:
            inputForTheGame();
            setAutoRunning(on.autoMode && !autoRunning());
            return;
        case kCmdRollbackSwitch:
            return keepSwitch(&Switches::rollback);
        case kCmdQuickSaveSwitch:
            return keepSwitch(&Switches::quickSave);
        case kCmdQuickSave:
            if (on.quickSave) quickSave();
            return;
        case kCmdQuickLoad:
            if (on.quickSave) quickLoad();
            return;
        case kCmdBacklogOpen:
            if (on.backlog && openView() == View::None && pageOrMenuWaiting())
                openBacklog();
            return;
        default:
            // The original menu's switches and commands belong to the game as it runs; a
            // switch set on a past point would be lost again by a step forward.
            returnToPresent();
            shell::onCommand(id);
    }
}

ComfortsState& comfortsState() {
    static ComfortsState instance;
    return instance;
}

bool dayMessageWaiting() {
    return core::getMode() == core::WaitIcon &&
           (core::gameGlobals().messagePause || dayNoticeShown()) &&
           msgwin::messageWindow().visible;
}

bool menuShown() {
    const auto& l = msgwin::listWindow();
    return l.active && l.visible;
}

bool pageOrMenuWaiting() { return dayMessageWaiting() || menuShown(); }

void install() {
    // The message window and the load screen sit below the comforts, so they tell them
    // through hooks what was shown, drawn, voiced and loaded.
    auto& hooks = msgwin::messageHooks();
    hooks.messageShown = noteMessageShown;
    hooks.pageDrawn = onPageDrawn;
    hooks.voicePlayed = onVoicePlayed;
    hooks.menuOpened = notePointDue;
    save::loadHooks().gameLoaded = forgetGame;
    platform::setMenuEnabled(kCmdVoiceSwitch, voiceAvailable());
    showChecks();
}

const Switches& switches() { return comfortsState().on; }

void setSwitches(const Switches& on) {
    comfortsState().on = on;
    if (!voiceAvailable()) comfortsState().on.voice = false;
    voiceSwitched();
    showChecks();
}

void forgetGame() {
    endView();
    forgetPoints();
    clearBacklog();
    setSkipRunning(false);
    setAutoRunning(false);
}

void resetComforts() {
    comfortsState() = ComfortsState{};
    resetView();
    resetScreenshot();
    resetBacklog();
    resetReadRecord();
    resetAdvance();
    resetHide();
    resetEndScreen();
    resetRollback();
    resetVoice();
    platform::setMessageBoxesSpoken(false);
    msgwin::resetMessageHooks();
    save::loadHooks() = save::LoadHooks{};
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&comfortsState>("shell.comforts", core::StateFloor::Shell);
}  // namespace

}  // namespace shell::comforts
