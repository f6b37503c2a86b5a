// Tells taps, two-finger taps, swipes and long presses apart from the fingers' way over the
// screen; positions are fractions of the window (0 to 1), times in milliseconds.
#pragma once

#include <cstdint>

namespace platform::touch {

struct Gesture {
    enum Kind { None, Tap, TwoFingerTap, SwipeUp, SwipeDown, LongPress } kind = None;
    float x = 0, y = 0;  // where the first finger came down
};

// A finger that moves no further than this stays a tap or a press.
constexpr float kTapSlop = 0.04f;
// A swipe covers at least this much of the window's height, mostly upright.
constexpr float kSwipeDistance = 0.15f;
// A finger held this long without moving is a long press; a tap is shorter.
constexpr uint32_t kLongPressMs = 600;

struct GestureState {
    int fingers = 0;      // fingers on the screen now
    int mostFingers = 0;  // since the first came down
    float startX = 0, startY = 0, lastX = 0, lastY = 0;
    long long firstFinger = -1;
    uint32_t startMs = 0;
    bool moved = false;
    bool done = false;  // this touch already gave its gesture
};

Gesture fingerDown(GestureState& s, long long finger, float x, float y, uint32_t ms);
Gesture fingerMotion(GestureState& s, long long finger, float x, float y);
Gesture fingerUp(GestureState& s, long long finger, float x, float y, uint32_t ms);
// Between events: a finger held still long enough becomes a long press at once.
Gesture heldLong(GestureState& s, uint32_t ms);

}  // namespace platform::touch
