// The save screen (mode 10): the disk check, the file list or the first-save question, the
// overwrite question, the writing, and the way back to the day's command menu.
#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "save/save_screens.h"

namespace save {

namespace {

// Drives the save screen one step per call, with the current step kept in saveScreens().save.
// Check leads to List, or to FirstSave when no file is listed; a choice or a yes leads to Write,
// by way of Overwrite for a used slot. Every refusal, failure or success passes through
// stopWithNotice to Leave, which restores the command menu and sets the step back to Check for the
// next visit.
enum SaveStep {
    Check = 0,
    List = 1,
    FirstSave = 2,
    Write = 3,
    Leave = 4,
    Overwrite = 5,
    NoRoom = 6
};

void stopWithNotice(const std::string& notice) {
    // The step is set before the wait, so that the call after the player's click goes straight to
    // leave.
    saveScreens().save.step = Leave;
    waitForClick(notice, core::SaveScreen);
}

void checkDisk(ScreenState& s) {
    // The game is captured on entry, before any question, so what is written later is the state of
    // this moment.
    saveimage();
    msgwin::sysmsg(notices().checkingDisk.c_str());
    const int free = diskfree();
    if (free != 0) {
        stopWithNotice(free < 0 ? notices().noDisk : notices().diskFull);
        return;
    }
    // If the folder vanished during the scan, the count is still above zero. The list step
    // therefore runs and shows the notice for it.
    s.step = scanReadable(s.list) == 0 ? FirstSave : List;
}

void chooseFile(ScreenState& s) {
    const int r = savelist(s.list, s.list.count, true);
    // After kSummaryUnreadable the step stays as it is: the next savelist call returns
    // kListCancelled, which ends the screen.
    if (r == kChoosing || r == kSummaryUnreadable) return;
    if (r == kListCancelled) {
        s.step = Leave;
        msgwin::listclose();
        msgwin::listWindow().forceRedraw = true;
        stopWithNotice(notices().cannotSave);
        return;
    }
    // A new file needs no overwrite question, since its slot is free; a result of 24 means there
    // was no free slot.
    if (saveScreens().files.newFileChosen) {
        s.slot = r;
        s.step = r == kSlotCount ? NoRoom : Write;
        return;
    }
    s.slot = r;
    s.step = Overwrite;
    msgwin::listshow(0);
}

// The answer to a yes/no question: yes writes, no leaves; anything else waits.
void answer(ScreenState& s, const std::string& question) {
    const int a = msgwin::askyesno(question.c_str());
    if (a == 0) s.step = Write;
    if (a == 1) stopWithNotice(notices().cannotSave);
}

void write(ScreenState& s) {
    // This must come before savefile, because saveimage has put only a placeholder title in the
    // header.
    savetitle();
    const std::string path = slotPath(s.slot);
    platform::trace("savefile(%s)", path.c_str());
    msgwin::sysmsg(notices().saving.c_str());
    // For result 1 the player sees the disk-full notice; savefile has already reported the actual
    // cause.
    const int result = savefile(path, saveBuffers());
    const auto& n = notices();
    msgwin::listclose();
    // A failed write has left the old save as it was: say so rather than "saving".
    stopWithNotice(result == 0 ? n.saved : result == 1 ? n.diskFull : n.cannotSave);
}

void leave(ScreenState& s) {
    saveScreens().files.active = false;
    s.step = Check;
    msgwin::listclose();
    msgwin::listshow(0);
    msgwin::msgclear();
    msgwin::msgwindow(0);
    const auto& words = notices().commandWords;
    std::array<std::string_view, 5> texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = words[i];
    msgwin::listopen(texts, 5);
    msgwin::listWindow().forceRedraw = true;
    core::gameGlobals().savedMode = core::Day;
    core::setMode(core::Day);
}

}  // namespace

void gotosave() {
    saveScreens().returnMode = core::gameGlobals().savedMode;
    core::setMode(core::SaveScreen);
}

void savescreen() {
    auto& s = saveScreens().save;
    switch (s.step) {
        case Check:
            checkDisk(s);
            break;
        case List:
            chooseFile(s);
            break;
        case FirstSave:
            // With no list to choose from, the first save goes to slot 0. The assignment repeats
            // harmlessly while the question waits.
            s.slot = 0;
            answer(s, notices().reallySave);
            break;
        case Write:
            write(s);
            break;
        case Leave:
            leave(s);
            break;
        case Overwrite:
            answer(s, notices().overwrite);
            break;
        case NoRoom:
            msgwin::listclose();
            stopWithNotice(notices().diskFull);
            break;
    }
}

}  // namespace save
