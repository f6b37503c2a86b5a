// Clicks and keys of the main window: confirm, cancel, pointer, the menu bar in full screen,
// and the unlock sequence of the finished game.
#include "shell/window/input.h"

#include <string_view>

#include "core/state_registry.h"
#include "graphics/layers.h"
#include "platform/platform.h"
#include "sound/sound.h"

namespace shell {

namespace {

// Compared directly with virtual key codes, which for letters and digits equal the upper-case
// ASCII characters.
constexpr std::string_view kUnlockSequence = "TALVIKGREBNUXO37PADWYH";
constexpr int kPointerRow = 32;  // one list row

// Returns false outside the flag modes, so that Backspace there does not set the key latch.
bool cancel() {
    if (!isFlagMode(core::shellState().mode)) return false;
    core::shellState().cancelled = 1;
    return true;
}

void confirmByKey() {
    auto& in = inputState();
    if (in.keyLatch) return;
    // Asked before confirm(), since the confirm itself may change the mode.
    const bool latches = isFlagMode(core::shellState().mode);
    if (confirm() && latches) in.keyLatch = 1;
}

// A wrong key leaves the position alone, so other keys may come between the right ones: at
// position 2 only L moves on. Once all 22 characters are in, the length test returns before the
// string is indexed past its end, and the sequence stays spent until resetInput().
void unlockStep(int vk) {
    auto& in = inputState();
    if (in.unlockPos >= static_cast<int>(kUnlockSequence.size()) ||
        vk != kUnlockSequence[in.unlockPos])
        return;
    sound::SndPlayXa(kUnlockVoiceGroup, kUnlockVoice);
    if (++in.unlockPos < static_cast<int>(kUnlockSequence.size())) return;
    graphics::setbglayer(0);
    graphics::setcglayer(0);
    graphics::layerState().bgName.clear();
    graphics::layerState().cgName.clear();
    core::setMode(core::TestMenu);
}

// Escape in full screen takes the menu bar off or puts it back.
void toggleMenuBar() {
    if (!inputState().fullScreen) return;
    showMenuBar(!inputState().menuBarShown);
}

}  // namespace

InputState& inputState() {
    static InputState instance;
    return instance;
}

void resetInput() { inputState() = InputState{}; }

void confirmAsClick() {
    auto& state = core::shellState();
    if (state.clicked) {
        state.clicked = 0;  // a second click withdraws the confirm still waiting
        return;
    }
    confirm();
}

void confirmAsKey() { confirmByKey(); }

// A press counts only if the button is still reported down when the handler runs; otherwise it is
// dropped.
void onLeftButtonDown(int, int) {
    if (platform::keyStillDown(platform::kVkLButton)) confirmAsClick();
}

void onLeftButtonUp(int, int) { platform::invalidate(); }

void onRightButtonDown(int, int) {
    if (platform::keyStillDown(platform::kVkRButton)) cancel();
}

void onMouseMove(int x, int y) {
    core::gameGlobals().pointerX = x;
    core::gameGlobals().pointerY = y;
}

void onKeyDown(int vk) {
    if (!platform::keyStillDown(vk)) return;
    auto& in = inputState();
    // Runs ahead of the switch and does not replace it; no character of the sequence shares a code
    // with the keys handled below.
    if (core::shellState().mode == core::Finished) unlockStep(vk);
    switch (vk) {
        case platform::kVkReturn:
        case platform::kVkLeft:
        case platform::kVkRight:
        case platform::kVkNumpad0:
            confirmByKey();
            break;
        case platform::kVkBack:
            // Shares the latch with the confirm keys: after either has set it, neither acts again
            // until a key is released.
            if (!in.keyLatch && cancel()) in.keyLatch = 1;
            break;
        case platform::kVkEscape:
            toggleMenuBar();
            break;
        // Moves the stored pointer by one list row, so 100 becomes 68; the next mouse move
        // overwrites it with the mouse's own position.
        case platform::kVkUp:
            core::gameGlobals().pointerY -= kPointerRow;
            break;
        case platform::kVkDown:
            core::gameGlobals().pointerY += kPointerRow;
            break;
        default:
            break;
    }
}

void onKeyUp(int) { inputState().keyLatch = 0; }

namespace {
// Initialised for its side effect alone: it enters the input state and its reset in the state
// registry during static initialisation.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&inputState>("shell.input", core::StateFloor::Shell, resetInput);
}  // namespace

}  // namespace shell
