// The load screen (mode 6): the file list, the reading, and the way back to the day loop or,
// when nothing was loaded, to the screen that opened it.
#include "core/game_state.h"
#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "save/save_screens.h"
#include "sound/sound.h"

namespace save {

namespace {

enum LoadStep { Scan = 0, List = 1, NothingSaved = 2, Read = 3, Leave = 4 };

// Nothing loaded: from the day loop the screen leaves for it after the notice; from the
// title the click goes straight back to the title's mode.
void giveUp(ScreenState& s, const std::string& notice) {
    auto& screens = saveScreens();
    msgwin::listclose();
    if (screens.returnMode == core::Day) {
        s.step = Leave;
        waitForClick(notice, core::LoadScreen);
    } else {
        screens.files.active = false;
        s.step = Scan;
        waitForClick(notice, screens.returnMode);
    }
    msgwin::listWindow().forceRedraw = true;
}

// The game the buffers hold, with music and sound on and the usual text speed.
void applyLoaded() {
    loadimage();
    sound::switchesOn();
    msgwin::setTextSpeed(1);
    if (const auto hook = loadHooks().gameLoaded) hook();
    afterLoad();
}

// The day loop's screen: the date plate and the place's background, and its music.
void enterDay() {
    msgwin::listclose();
    msgwin::listshow(0);
    msgwin::msgwindow(0);
    msgwin::listWindow().forceRedraw = true;
    core::gameGlobals().savedMode = core::Day;
    core::setMode(core::Day);
    sound::bgm(3);
    graphics::dispdate();
    graphics::setdatelayer(1);
    graphics::setbglayer(1);
}

void chooseFile(ScreenState& s) {
    const int r = savelist(s.list, s.list.count, false);
    if (r == kChoosing || r == kSummaryUnreadable) return;
    if (r == kListCancelled) {
        giveUp(s, notices().cannotLoad);
        return;
    }
    s.slot = r;
    s.step = Read;
}

void read(ScreenState& s) {
    const std::string path = slotPath(s.slot);
    platform::trace("loadfile(%s)", path.c_str());
    msgwin::sysmsg(notices().loading.c_str());
    const int result = loadfile(path, saveBuffers());
    if (result != 0) {
        giveUp(s, result == 1 ? notices().openFailedLoading : notices().readFailedLoading);
        return;
    }
    applyLoaded();
    s.step = Leave;
    waitForClick(notices().loaded, core::LoadScreen);
    msgwin::listclose();
}

}  // namespace

LoadHooks& loadHooks() {
    static LoadHooks instance;
    return instance;
}

void gotoload() {
    saveScreens().returnMode = core::gameGlobals().savedMode;
    core::setMode(core::LoadScreen);
}

void gotoloadFromTitle() {
    core::setMode(core::LoadScreen);
    saveScreens().returnMode = core::Logo;
    graphics::kabe();
    graphics::setbglayer(0);
    graphics::setdatelayer(0);
    graphics::setcglayer(0);
    msgwin::msgwindow(0);
    msgwin::liststyle(0);
    msgwin::listplace(232, 32);
}

void loadscreen() {
    auto& s = saveScreens().load;
    switch (s.step) {
        case Scan:
            s.step = scanReadable(s.list) == 0 ? NothingSaved : List;
            break;
        case List:
            chooseFile(s);
            break;
        case NothingSaved:
            s.step = Scan;
            msgwin::listclose();
            waitForClick(notices().nothingSaved, saveScreens().returnMode);
            break;
        case Read:
            read(s);
            break;
        case Leave:
            saveScreens().files.active = false;
            s.step = Scan;
            enterDay();
            break;
    }
}

std::string loadSlotAtStart(int slot) {
    const std::string path = slotPath(slot);
    switch (loadfile(path, saveBuffers())) {
        case 0:
            break;
        case 1:
            return path + ": cannot open the save file";
        default:
            return path + ": not a readable save file of 4608 bytes";
    }
    gotoloadFromTitle();
    applyLoaded();
    enterDay();
    return {};
}

}  // namespace save
