// The screens' state, and their places in the frame table.
#include "core/scenario_state.h"
#include "shell/frame_tick.h"
#include "shell/screens.h"

namespace shell {

namespace {

// Keeps the one ScreenState that the screens share and enters their steps in the frame tick's
// table, indexed by mode.
int ending() { return core::getWork(core::kWorkEnding); }

}  // namespace

ScreenState& screenState() {
    static ScreenState instance;
    return instance;
}

void resetScreens() {
    // Assigned in place, so references from screenState() stay valid while the fields return to
    // their defaults.
    screenState() = ScreenState{};
}

void installScreens() {
    auto& steps = frameSteps().modeSteps;
    steps[core::Logo] = logoStep;
    steps[core::Opening] = openingStep;
    steps[core::TitleCard] = titleCardStep;
    steps[core::TitleMenu] = titleMenuStep;
    steps[core::Options] = optionsStep;
    // The ending steps take an argument, so a lambda wraps each and reads the work value when the
    // step runs, not at installation.
    steps[core::EndingCredits] = [] { creditsStep(ending()); };
    steps[core::EndingCreditsFinale] = [] { creditsFinaleStep(ending()); };
    steps[core::Finale] = [] { finaleStep(ending()); };
    steps[core::TestMenu] = testMenuStep;
    steps[core::MusicTest] = musicTestStep;
    steps[core::VoiceGroupTest] = voiceGroupTestStep;
    steps[core::SoundTest] = soundTestStep;
    steps[core::CharaTest] = charaTestStep;
    steps[core::EventTest] = eventTestStep;
    steps[core::VoicePlayer] = voicePlayerStep;
}

}  // namespace shell
