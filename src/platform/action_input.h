// Delivers the game's actions as the clicks, keys and wheel steps the game already answers,
// so that a controller's A is exactly a click and its D-pad exactly the arrow keys.
#pragma once

#include "platform/input_bindings.h"
#include "platform/platform.h"
#include "platform/touch_gestures.h"

namespace platform::action_input {

// Who pressed: a key (its virtual-key code), a controller button or stick direction, a
// finger. Its release ends what its press began.
constexpr int padSource(PadButton button) { return 0x100 + static_cast<int>(button); }
constexpr int stickSource(PadButton direction) { return 0x180 + static_cast<int>(direction); }
constexpr int kTouchSource = 0x200;

const InputBindings& bindings();
void setBindings(const InputBindings& bindings);
void setSwitches(bool controller, bool touch);

// Presses what the action stands for at picture position (x, y): Confirm presses the left
// button, Cancel the right one, StepBack and StepForward turn the wheel, the rest press
// their key. MenuBar belongs to the backend and does nothing here. A source that is
// already pressed presses nothing more. True when it pressed anything.
bool begin(int source, Action action, const WindowHandlers& h, int x, int y);
// Releases what the source's press began; false when it began nothing.
bool end(int source, const WindowHandlers& h, int x, int y);
// Releases what every controller button and stick direction holds: a controller unplugged
// lets go of nothing on its own.
void endPadSources(const WindowHandlers& h, int x, int y);
// Presses and releases at once: a tap or a gesture.
void pressAndRelease(int source, Action action, const WindowHandlers& h, int x, int y);
// A tap at picture position (x, y): the pointer goes there at once, and the click follows on
// the next pass of the loop, once a frame has seen the pointer over the item it chooses.
void tap(const WindowHandlers& h, int x, int y);
// After each pass's input: the click of a tap from the pass before.
void afterInput(const WindowHandlers& h);
// What a gesture asks: a tap confirms, two fingers cancel, a swipe down steps back, a swipe
// up opens the backlog, a long press hides the window.
Action gestureAction(touch::Gesture::Kind kind);
// True while an action holds the key or button down (GetAsyncKeyState sees it down).
bool held(int vk);
// The key an open menu or box takes for the action (Return, Escape, the arrows), or 0.
int menuKeyFor(Action action);
// Every source released without telling the game: a new run.
void reset();

}  // namespace platform::action_input
