// The title menu: a new game or the load screen, and back to the logo when left alone.
#include "core/game_state.h"
#include "core/timed_step.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "save/save_screens.h"
#include "shell/screens/questions.h"
#include "shell/screens/title.h"

namespace shell {

namespace {
// Shows the title menu under a timed step that fades out to the logo when the deadline passes. A
// choice made before then starts the quiz or goes to the load screen.
constexpr int kTitleMenuSeconds = 30;
}  // namespace

void titleMenuStep() {
    auto& s = core::shellState();
    core::timedStep(
        s.deadline, s.timerArmed,
        [] {
            graphics::opcg("TITLEX.BMP");
            graphics::fadein(0);
            msgwin::titlemenu();
            platform::invalidate();
            return core::deadlineInSeconds(kTitleMenuSeconds);
        },
        [] {
            graphics::fadeout(60, 0);
            msgwin::listWindow().choiceOpen = 0;
            core::setMode(core::Logo);
        });
}

void titleChoice() {
    msgwin::listclose();
    auto& g = core::gameGlobals();
    // Read after listclose, so this depends on the close leaving the highlighted index as it was.
    // Any index but 0 goes to the load screen.
    if (msgwin::listWindow().highlighted == 0) {
        g.savedMode = core::NewGameQuestions;
        core::setMode(core::NewGameQuestions);
        graphics::kabe();
        msgwin::liststyle(0);
        // Asks the first question at once, without questionConfirm, so it is not counted in
        // quizClicks.
        questionStep();
        return;
    }
    save::gotoloadFromTitle();
}

}  // namespace shell
