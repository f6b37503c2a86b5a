// The title menu: a new game or the load screen, and back to the logo when left alone.
#include "core/timed_step.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "shell/screens.h"

namespace shell {

namespace {
// Puts up the title picture and menu once per armed wait, and goes back to the logo if the wait
// runs out. A choice either asks the first quiz question straight away or prepares the load
// screen, whose caller is set through a link held in titleLinks.
constexpr int kTitleMenuSeconds = 30;
}  // namespace

// One shared record, returned by reference so that its links can be filled in from outside;
// titleChoice tests setLoadCaller before calling it.
TitleLinks& titleLinks() {
    static TitleLinks links;
    return links;
}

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
            // The timeout path does not call listclose, so the open choice is cleared here before
            // the mode changes.
            msgwin::listWindow().choiceOpen = 0;
            core::setMode(core::Logo);
        });
}

void titleChoice() {
    msgwin::listclose();
    auto& g = core::gameGlobals();
    // Index 0 is the new game; any other index falls through to the load screen.
    if (msgwin::listWindow().highlighted == 0) {
        g.savedMode = core::NewGameQuestions;
        core::setMode(core::NewGameQuestions);
        graphics::kabe();
        msgwin::liststyle(0);
        questionStep();
        return;
    }
    // The mode is switched first, then the layers, the message window and the list are set up for
    // the load screen.
    core::setMode(core::LoadScreen);
    graphics::kabe();
    graphics::setbglayer(0);
    graphics::setdatelayer(0);
    graphics::setcglayer(0);
    msgwin::msgwindow(0);
    msgwin::liststyle(0);
    msgwin::listplace(232, 32);
    if (titleLinks().setLoadCaller)
        titleLinks().setLoadCaller(core::Logo);
    else
        platform::trace("title: the load screen is not built yet");
}

}  // namespace shell
