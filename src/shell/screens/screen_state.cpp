// The screens' state.
#include "core/state_registry.h"
#include "shell/screens/screen_state.h"

namespace shell {

// Keeps the state of the screens in one function-local static, built at the first call. Resetting,
// hashing, writing and reading all work on that record, and the registry entry below ties it to
// the shell's state floor.
ScreenState& screenState() {
    static ScreenState instance;
    return instance;
}

// Assigns into the same instance, so references taken earlier stay valid and see the defaults.
void resetScreens() { screenState() = ScreenState{}; }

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

// Writing and reading share this one field list, so their order can't drift apart; Screens is
// deduced as const for the writer. The text goes last, after the fixed-size values.
template <class Io, class Screens>
void persistScreens(Io& io, Screens& s) {
    auto& o = s.options;
    io.values(s.openingIndex, s.credits, s.finale, o.state, o.menuShown, o.choice, o.cursor,
              s.questions, s.test);
    io.text(o.text);
}

void writeState(core::StateWriter& w, const ScreenState& s) { persistScreens(w, s); }
void readState(core::StateReader& r, ScreenState& s) { persistScreens(r, s); }

namespace {
// The initializer runs for its side effect, the registration; the bool itself is not read.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&screenState>("shell.screens", core::StateFloor::Shell, resetScreens);
}  // namespace

}  // namespace shell
