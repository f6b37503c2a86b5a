// The screens' state, and their places in the frame table.
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "shell/frame_tick.h"
#include "shell/screens.h"

namespace shell {

namespace {

int ending() { return core::getWork(core::kWorkEnding); }

}  // namespace

ScreenState& screenState() {
    static ScreenState instance;
    return instance;
}

void resetScreens() { screenState() = ScreenState{}; }

void installScreens() {
    auto& steps = frameSteps().modeSteps;
    steps[core::Logo] = logoStep;
    steps[core::Opening] = openingStep;
    steps[core::TitleCard] = titleCardStep;
    steps[core::TitleMenu] = titleMenuStep;
    steps[core::Options] = optionsStep;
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

void hashState(core::StateHasher& h, const ScreenState& s) {
    h.value(s.openingIndex);
    h.value(s.credits);
    h.value(s.finale);
    const OptionsState& o = s.options;
    h.text(o.text);
    for (int32_t v : {o.state, o.menuShown, o.choice, o.cursor}) h.value(v);
    h.value(s.questions);
    h.value(s.test);
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&screenState>("shell.screens", core::StateFloor::Shell, resetScreens);
}  // namespace

}  // namespace shell
