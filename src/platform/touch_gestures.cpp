// The gestures of one touch, from the first finger down to the last one up.
#include "platform/touch_gestures.h"

#include <cmath>

namespace platform::touch {
namespace {

// Turns finger events into at most one gesture per touch, a touch lasting until the finger count
// is back at zero. fingerDown and fingerMotion only update the caller's GestureState. The gesture
// comes from the last fingerUp, or earlier from heldLong, which sets done so that the release
// gives nothing more.
bool beyondSlop(const GestureState& s, float x, float y) {
    return std::fabs(x - s.startX) > kTapSlop || std::fabs(y - s.startY) > kTapSlop;
}

Gesture at(const GestureState& s, Gesture::Kind kind) { return {kind, s.startX, s.startY}; }

Gesture endOfTouch(GestureState& s, uint32_t ms) {
    if (s.done) return {};
    s.done = true;
    const float dx = s.lastX - s.startX, dy = s.lastY - s.startY;
    // Tested before moved, since a swipe has always passed the slop. A path 0.20 down and 0.08
    // across is a swipe (0.20 > 0.16); with 0.12 across it gives no gesture.
    if (s.mostFingers == 1 && std::fabs(dy) >= kSwipeDistance && std::fabs(dy) > 2 * std::fabs(dx))
        return at(s, dy > 0 ? Gesture::SwipeDown : Gesture::SwipeUp);
    if (s.moved || ms - s.startMs >= kLongPressMs) return {};
    return at(s, s.mostFingers >= 2 ? Gesture::TwoFingerTap : Gesture::Tap);
}

}  // namespace

Gesture fingerDown(GestureState& s, long long finger, float x, float y, uint32_t ms) {
    if (s.fingers == 0) {
        s = GestureState{};
        s.firstFinger = finger;
        s.startX = s.lastX = x;
        s.startY = s.lastY = y;
        s.startMs = ms;
    }
    ++s.fingers;
    if (s.fingers > s.mostFingers) s.mostFingers = s.fingers;
    return {};
}

Gesture fingerMotion(GestureState& s, long long finger, float x, float y) {
    if (s.fingers == 0 || finger != s.firstFinger) return {};
    s.lastX = x;
    s.lastY = y;
    if (beyondSlop(s, x, y)) s.moved = true;
    return {};
}

Gesture fingerUp(GestureState& s, long long finger, float x, float y, uint32_t ms) {
    if (s.fingers == 0) return {};
    // The release position may be newer than the last motion, so it is recorded before the touch
    // is judged.
    fingerMotion(s, finger, x, y);
    if (--s.fingers > 0) return {};
    return endOfTouch(s, ms);
}

Gesture heldLong(GestureState& s, uint32_t ms) {
    if (s.fingers != 1 || s.mostFingers != 1 || s.moved || s.done || ms - s.startMs < kLongPressMs)
        return {};
    s.done = true;
    return at(s, Gesture::LongPress);
}

}  // namespace platform::touch
