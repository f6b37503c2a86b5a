// What a confirm does in each game mode.
#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "shell/screens/questions.h"
#include "shell/screens/title.h"
#include "shell/window/input.h"

namespace shell {

namespace {

bool raiseClick() {
    core::shellState().clicked = 1;
    return true;
}

bool returnFromNotice() {
    core::setMode(core::gameGlobals().savedMode);
    msgwin::msgwindow(0);
    return true;
}

// False when the confirm does nothing at all; a mode with nothing of its own to do only has
// its running wait cleared.
bool confirmInMode(int mode) {
    switch (mode) {
        // In the day mode a confirm counts only while a list offers a choice.
        case core::Day:
            return msgwin::listvisible() != 0 && raiseClick();
        case core::WaitReturn:
            return returnFromNotice();
        case core::WaitClickReturn:
            raiseClick();
            return returnFromNotice();
        default:
            break;
    }
    if (isFlagMode(mode)) return raiseClick();
    switch (mode) {
        case core::Logo:
        case core::Opening:
            core::setMode(core::TitleCard);
            break;
        case core::TitleCard:
            core::setMode(core::TitleMenu);
            break;
        case core::TitleMenu:
            titleChoice();
            break;
        case core::NewGameQuestions:
            questionConfirm();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace

bool confirm() {
    if (!confirmInMode(core::shellState().mode)) return false;
    core::shellState().deadline = 0;
    core::shellState().timerArmed = 0;
    return true;
}

bool isFlagMode(int mode) {
    return (mode >= core::LoadScreen && mode <= core::SaveScreen) || mode == core::TestMenu ||
           (mode >= core::MusicTest && mode <= core::VoicePlayer);
}

}  // namespace shell
