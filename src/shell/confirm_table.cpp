// What a confirm does in each game mode.
#include "msgwin/message_window.h"
#include "shell/input.h"

namespace shell {

namespace {

// Maps a game mode to the function that a confirm runs in it. An action changes the mode or raises
// the clicked flag and returns true; the day-mode action returns false when no list is visible, so
// that the confirm has no effect there. The actions sit in one shared table, built on first use
// and replaced whole by a reset.
bool skipToTitleCard() {
    setMode(TitleCard);
    return true;
}

bool openTitleMenu() {
    setMode(TitleMenu);
    return true;
}

bool raiseClick() {
    shellState().clicked = 1;
    return true;
}

// In the day mode a confirm counts only while a list offers a choice.
bool raiseClickIfListVisible() {
    const auto listvisible = confirmTable().listvisible;
    // A null listvisible is treated as no list.
    if (!listvisible || listvisible() == 0) return false;
    return raiseClick();
}

bool returnFromNotice() {
    setMode(shellGlobals().savedMode);
    msgwin::msgwindow(0);
    return true;
}

bool raiseClickAndReturn() {
    raiseClick();
    return returnFromNotice();
}

ConfirmTable defaultTable() {
    ConfirmTable t;
    t.actions[Logo] = skipToTitleCard;
    t.actions[Opening] = skipToTitleCard;
    t.actions[TitleCard] = openTitleMenu;
    // Modes count from 1. The three actions set after this loop win over raiseClick should their
    // modes be flag modes too.
    for (int mode = 1; mode <= kModeCount; ++mode)
        if (isFlagMode(mode)) t.actions[mode] = raiseClick;
    t.actions[Day] = raiseClickIfListVisible;
    t.actions[WaitReturn] = returnFromNotice;
    t.actions[WaitClickReturn] = raiseClickAndReturn;
    return t;
}

}  // namespace

ConfirmTable& confirmTable() {
    static ConfirmTable table = defaultTable();
    return table;
}

void resetConfirmTable() { confirmTable() = defaultTable(); }

// Both ranges include their ends and rest on the numeric order of the mode constants.
bool isFlagMode(int mode) {
    return (mode >= LoadScreen && mode <= SaveScreen) || mode == TestMenu ||
           (mode >= MusicTest && mode <= VoicePlayer);
}

}  // namespace shell
