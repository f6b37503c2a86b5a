// Clicks through the waits and answers the menus of a scene played without hands.
#include "shell/run/auto_play.h"

#include <string>

#include "core/game_state.h"
#include "core/run_report.h"
#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "platform/platform.h"
#include "shell/window/input.h"

namespace shell {

namespace {

// Answers waits and menus a little at a time, one call a frame. A step finds out what is waiting,
// notes the clock when it first sees it and, after the pause, confirms or moves the pointer by one
// row. The progress is kept in the shared autoPlay record, so one menu can take several frames.
constexpr int kPointerRow = 32;  // one list row, as an arrow key moves it

enum class Waiting { Nothing, Click, Menu };

Waiting whatWaits() {
    const auto& a = autoPlay();
    const int mode = core::getMode();
    if (mode == core::WaitIcon || mode == core::WaitReturn || mode == core::WaitClickReturn)
        return a.clickWaits ? Waiting::Click : Waiting::Nothing;
    // Menus do not depend on clickWaits. Once the choices are used up, later menus are left
    // unanswered.
    if (mode == core::Day && core::gameGlobals().menuPending && msgwin::listvisible() &&
        a.nextChoice < a.choices.size())
        return Waiting::Menu;
    return Waiting::Nothing;
}

// Moves the highlight one row towards the item asked for; confirms once it is there.
void answerMenu() {
    auto& a = autoPlay();
    const int wanted = a.choices[a.nextChoice];
    const int shown = msgwin::menuState().shown;
    // Items count from 0: with 3 shown, item 2 is accepted and item 3 refused. Clearing the
    // choices gives up the later menus too, because whatWaits then finds no choice left.
    if (wanted >= shown) {
        const std::string text = "--choose: menu " + std::to_string(a.nextChoice + 1) + " offers " +
                                 std::to_string(shown) + " items; item " + std::to_string(wanted) +
                                 " cannot be chosen";
        platform::trace("%s", text.c_str());
        core::reportRunError(text);
        a.choices.clear();
        return;
    }
    const int highlighted = msgwin::listWindow().highlighted;
    if (highlighted == msgwin::kNotDrawn) return;
    if (highlighted != wanted) {
        // The pause is not started again after a move, so the next row can follow on the next
        // frame.
        core::gameGlobals().pointerY += highlighted < wanted ? kPointerRow : -kPointerRow;
        return;
    }
    // A refused confirm leaves nextChoice and waiting as they are, so it is tried again on the
    // next frame.
    if (!confirm()) return;
    platform::trace("choose(%d)", wanted);
    ++a.nextChoice;
    a.waiting = false;
}

}  // namespace

AutoPlay& autoPlay() {
    static AutoPlay instance;
    return instance;
}

void resetAutoPlay() { autoPlay() = AutoPlay{}; }

void autoPlayStep() {
    auto& a = autoPlay();
    const Waiting waiting = whatWaits();
    if (waiting == Waiting::Nothing) {
        a.waiting = false;
        return;
    }
    const uint32_t now = platform::clockMs();
    if (!a.waiting) {
        a.waiting = true;
        a.since = now;
    }
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFF00 to 0x100 it is 512
    // ms.
    if (now - a.since < kAutoPauseMs) return;
    if (waiting == Waiting::Menu) {
        answerMenu();
    } else if (confirm()) {
        a.waiting = false;
    }
}

namespace {
// Nothing reads this constant; it exists so that its initialiser enters the record and its reset
// function at start-up.
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&autoPlay>("shell.auto_play", core::StateFloor::Shell, resetAutoPlay);
}  // namespace

}  // namespace shell
