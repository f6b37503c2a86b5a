// The main window's input: clicks and keys turned into the confirm and cancel flags and the
// pointer position (kept beside the shell state), the menu bar and display mode switches,
// and the hidden unlock sequence.
#pragma once

#include <cstdint>

#include "core/game_state.h"

namespace shell {

// The voice each right key of the unlock sequence plays: group 0, number 20.
inline constexpr int kUnlockVoiceGroup = 0, kUnlockVoice = 20;

struct InputState {
    int32_t keyLatch = 0;  // a key gave a confirm or cancel; cleared by any key release
    int32_t fullScreen = 0;
    int32_t menuBarShown = 1;
    int32_t unlockPos = 0;            // characters of the unlock sequence typed so far; never reset
    // The music row to start when music is switched on again, by the menu or the options
    // screen, whichever switched it off; -1 = none.
    int32_t musicResumeRow = -1;
};

InputState& inputState();
void resetInput();

// Modes whose steps take the click and cancel flags: a cancel counts only here, and a key
// that confirms here also sets keyLatch.
bool isFlagMode(int mode);

// The confirm (left click, Enter, Left, Right, keypad 0) of the current mode; then the
// running wait is dropped, unless the confirm did nothing at all. Returns whether it took
// effect.
bool confirm();
// A left click's confirm, and the confirm of a confirm key (with its latch), for input that
// has already been taken as a press.
void confirmAsClick();
void confirmAsKey();

// ---- the main window's input handlers ----
void onLeftButtonDown(int x, int y);
void onLeftButtonUp(int x, int y);
void onRightButtonDown(int x, int y);
void onMouseMove(int x, int y);
void onKeyDown(int vk);
void onKeyUp(int vk);

// ---- menu commands and the switches also offered by the options screen ----
void onCommand(int id);
void toggleFullScreen();
void toggleMusic();
void toggleSound();
// Attaches the menu bar, with its check marks set from the music and sound switches, or
// takes it off the window.
void showMenuBar(bool shown);

}  // namespace shell
