// What a confirm does in each game mode.
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "shell/screens/questions.h"
#include "shell/screens/title.h"
#include "shell/window/input.h"

namespace shell {

namespace {

bool skipToTitleCard() {
    core::setMode(core::TitleCard);
    return true;
}

bool openTitleMenu() {
    core::setMode(core::TitleMenu);
    return true;
}

bool takeTitleChoice() {
    titleChoice();
    return true;
}

bool nextQuestion() {
    questionConfirm();
    return true;
}

bool raiseClick() {
    core::shellState().clicked = 1;
    return true;
}

// In the day mode a confirm counts only while a list offers a choice.
bool raiseClickIfListVisible() {
    // Read from the table at each confirm, so a replaced test counts at once; with none set, the
    // confirm is refused as if no list were open.
    const auto listvisible = confirmTable().listvisible;
    if (!listvisible || listvisible() == 0) return false;
    return raiseClick();
}

bool returnFromNotice() {
    core::setMode(core::gameGlobals().savedMode);
    msgwin::msgwindow(0);
    return true;
}

// The click is raised before the mode changes, so the mode that resumes finds it already set.
bool raiseClickAndReturn() {
    raiseClick();
    return returnFromNotice();
}

ConfirmTable defaultTable() {
    ConfirmTable t;
    t.actions[core::Logo] = skipToTitleCard;
    t.actions[core::Opening] = skipToTitleCard;
    t.actions[core::TitleCard] = openTitleMenu;
    t.actions[core::TitleMenu] = takeTitleChoice;
    t.actions[core::NewGameQuestions] = nextQuestion;
    // Mode numbers index the array directly, 1 to kModeCount inclusive. The entries set after the
    // loop win over it for their modes.
    for (int mode = 1; mode <= core::kModeCount; ++mode)
        if (isFlagMode(mode)) t.actions[mode] = raiseClick;
    t.actions[core::Day] = raiseClickIfListVisible;
    t.listvisible = msgwin::listvisible;
    t.actions[core::WaitReturn] = returnFromNotice;
    t.actions[core::WaitClickReturn] = raiseClickAndReturn;
    return t;
}

}  // namespace

// Built on first use and handed out by reference: an entry a caller changes stays changed until
// resetConfirmTable().
ConfirmTable& confirmTable() {
    static ConfirmTable table = defaultTable();
    return table;
}

void resetConfirmTable() { confirmTable() = defaultTable(); }

// Both ranges include their ends and rest on the order of the mode constants: a mode inserted
// inside one becomes a flag mode.
bool isFlagMode(int mode) {
    return (mode >= core::LoadScreen && mode <= core::SaveScreen) || mode == core::TestMenu ||
           (mode >= core::MusicTest && mode <= core::VoicePlayer);
}

}  // namespace shell
