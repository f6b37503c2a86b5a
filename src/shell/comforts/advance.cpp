// Skip and auto mode: each turns the waiting page with the confirm a click would give, skip
// at once over pages read before, auto once the voice has ended and the page had its time.
#include "core/game_state.h"
#include "core/state_registry.h"
#include "shell/comforts/parts.h"
#include "shell/window/input.h"

namespace shell::comforts {
namespace {

// The time a page stays after its voice: a base and a share for each character.
constexpr uint32_t kAutoBaseMs = 800;
constexpr uint32_t kAutoMsPerCharacter = 40;

struct AdvanceState {
    bool skipRunning = false;  // the Skip item
    bool autoRunning = false;
    bool autoTiming = false;  // a waiting page's time is being measured
    uint32_t autoSince = 0;   // the page began waiting, or its voice was last heard
};

AdvanceState& advanceState() {
    static AdvanceState instance;
    return instance;
}

// Between two pages the script runs on in the day mode; a menu or any other screen ends
// what skipping is for.
bool skipGoesOn() {
    const int mode = core::getMode();
    if (mode == core::WaitIcon) return true;
    return mode == core::Day && !menuShown();
}

void feedConfirm() {
    if (core::shellState().clicked == 0) confirmAsClick();
}

void skipStep() {
    const bool byKey = comfortsState().on.skipRead && platform::keyStillDown(platform::kVkControl);
    if (!byKey && !skipRunning()) return;
    if (!skipGoesOn()) {
        setSkipRunning(false);
        return;
    }
    if (!dayMessageWaiting()) return;
    if (waitingPageReadBefore()) {
        feedConfirm();
        return;
    }
    setSkipRunning(false);
}

void autoStep() {
    auto& a = advanceState();
    if (!a.autoRunning || !dayMessageWaiting()) {
        a.autoTiming = false;
        return;
    }
    const uint32_t now = platform::clockMs();
    if (!a.autoTiming || platform::wavPlaying()) {
        a.autoTiming = true;
        a.autoSince = now;
        return;
    }
    const uint32_t pause = kAutoBaseMs + kAutoMsPerCharacter * shownCharacters();
    if (now - a.autoSince < pause) return;
    a.autoTiming = false;
    feedConfirm();
}

}  // namespace

void setSkipRunning(bool running) {
    auto& a = advanceState();
    if (a.skipRunning == running) return;
    a.skipRunning = running;
    platform::setMenuCheck(kCmdSkipRun, running);
}

bool skipRunning() { return advanceState().skipRunning; }

void setAutoRunning(bool running) {
    auto& a = advanceState();
    if (a.autoRunning == running) return;
    a.autoRunning = running;
    a.autoTiming = false;
    platform::setMenuCheck(kCmdAutoRun, running);
}

bool autoRunning() { return advanceState().autoRunning; }

void advanceBeforeFrame() {
    skipStep();
    autoStep();
}

void resetAdvance() { advanceState() = AdvanceState{}; }

namespace {
void hashState(core::StateHasher& h, const AdvanceState& a) {
    h.values(a.skipRunning, a.autoRunning, a.autoTiming, a.autoSince);
}
}  // namespace

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&advanceState>("shell.advance", core::StateFloor::Shell, resetAdvance);
}  // namespace

}  // namespace shell::comforts
