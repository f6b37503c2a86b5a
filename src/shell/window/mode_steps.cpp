// The step each game mode runs once a frame.
#include "core/game_state.h"
#include "core/scenario_state.h"
#include "save/save_screens.h"
#include "script/day_loop.h"
#include "script/scene_run.h"
#include "shell/screens/closing_picture.h"
#include "shell/screens/credits.h"
#include "shell/screens/finale.h"
#include "shell/screens/opening.h"
#include "shell/screens/options.h"
#include "shell/screens/test_pictures.h"
#include "shell/screens/testmode.h"
#include "shell/screens/title.h"
#include "shell/screens/wait_icon.h"
#include "shell/window/frame_tick.h"

namespace shell {

// Hands one frame to the step function of the given mode, so a mode advances only while it is the
// one passed in. The work words are read before the switch, and the two credits modes and the
// finale get the ending number from there as an argument. During the day an active scene run takes
// the frame in place of the day loop. A mode without a case of its own falls to the default and
// the frame passes without a step.
void runModeStep(int mode) {
    const int ending = core::getWork(core::kWorkEnding);
    switch (mode) {
        case core::Logo:
            return logoStep();
        case core::Opening:
            return openingStep();
        case core::TitleCard:
            return titleCardStep();
        case core::TitleMenu:
            return titleMenuStep();
        case core::LoadScreen:
            return save::loadscreen();
        case core::Day:
            // The scene run must be asked first: while it is active the day loop does not run at
            // all, so the two never both act in one frame.
            if (script::sceneRun().active) return script::sceneRunStep();
            script::dayloop();
            return;
        // Three modes share one step, which is not told by an argument which of them is current.
        case core::WaitIcon:
        case core::WaitReturn:
        case core::WaitClickReturn:
            return waitIconStep();
        case core::Options:
            return optionsStep();
        case core::SaveScreen:
            return save::savescreen();
        case core::EndingCredits:
            return creditsStep(ending);
        case core::EndingCreditsFinale:
            return creditsFinaleStep(ending);
        case core::ClosingPicture:
            return closingpicture();
        case core::Finale:
            return finaleStep(ending);
        case core::TestMenu:
            return testMenuStep();
        case core::MusicTest:
            return musicTestStep();
        case core::VoiceGroupTest:
            return voiceGroupTestStep();
        case core::SoundTest:
            return soundTestStep();
        case core::CharaTest:
            return charaTestStep();
        case core::EventTest:
            return eventTestStep();
        case core::VoicePlayer:
            return voicePlayerStep();
        default:
            // The question screen moves on by its confirms alone; the idle and finished
            // modes have nothing to do.
            return;
    }
}

}  // namespace shell
