// The screens' state, and their places in the frame table.
#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "shell/screens/credits.h"
#include "shell/screens/finale.h"
#include "shell/screens/opening.h"
#include "shell/screens/options.h"
#include "shell/screens/screen_state.h"
#include "shell/screens/test_pictures.h"
#include "shell/screens/testmode.h"
#include "shell/screens/title.h"
#include "shell/window/frame_tick.h"

namespace shell {

namespace {

int ending() { return core::getWork(core::kWorkEnding); }

}  // namespace

ScreenState& screenState() {
    static ScreenState instance;
    return instance;
}

void resetScreens() { core::resetRecord(screenState()); }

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

// Field by field: the screens are reset from a new ScreenState, whose padding is not the game's.
void hashState(core::StateHasher& h, const ScreenState& s) {
    h.value(s.openingIndex);
    h.value(s.credits);
    h.value(s.finale);
    const OptionsState& o = s.options;
    h.text(o.text);
    for (int32_t v : {o.state, o.menuShown, o.choice, o.cursor}) h.value(v);
    h.value(s.questions);
    const TestModeState& t = s.test;
    h.value(t.entered);
    h.value(t.voiceGroupEntered);
    for (const TestList* list : {&t.menu, &t.music, &t.sound, &t.groupList, &t.playerList})
        h.value(*list);
    for (int32_t v : {t.voiceCursor, t.voiceGroup, t.voiceNumber}) h.value(v);
    h.value(t.chara);
    h.value(t.event);
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&screenState>("shell.screens", core::StateFloor::Shell, resetScreens);
}  // namespace

}  // namespace shell
