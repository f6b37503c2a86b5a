// A touch's fingers, from the first down to the last up, give one gesture or none.
#include "platform/touch_gestures.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::touch {
namespace {

// Replays scripted finger events through one GestureState and collects the gestures that come
// back. Each call returns a Gesture, whose kind stays None while the touch is undecided or has
// come to nothing. A long press is reported by heldLong while the finger is still down; taps and
// swipes are reported by fingerUp when the last finger lifts. Steps must be listed in the order
// they happen, because each call builds on what the earlier ones left in the state.
struct Step {
    enum { Down, Move, Up, Wait } what;
    long long finger;
    float x, y;
    // Wait steps use only this field, and Move steps leave it at 0 because fingerMotion takes no
    // time.
    uint32_t ms;
};

// The gestures a sequence of finger steps gives, in order.
std::vector<Gesture::Kind> gesturesOf(const std::vector<Step>& steps) {
    // One state serves the whole sequence, so the case with two taps also checks that a finished
    // touch leaves nothing behind to spoil the next.
    GestureState s;
    std::vector<Gesture::Kind> kinds;
    for (const Step& step : steps) {
        Gesture g;
        switch (step.what) {
            case Step::Down:
                g = fingerDown(s, step.finger, step.x, step.y, step.ms);
                break;
            case Step::Move:
                g = fingerMotion(s, step.finger, step.x, step.y);
                break;
            case Step::Up:
                g = fingerUp(s, step.finger, step.x, step.y, step.ms);
                break;
            case Step::Wait:
                g = heldLong(s, step.ms);
                break;
        }
        if (g.kind != Gesture::None) kinds.push_back(g.kind);
    }
    return kinds;
}

using Kinds = std::vector<Gesture::Kind>;

// The cases sit on both sides of the limits. A wander of .01 is still a tap, but .1 cancels it
// even if the finger returns to its start. A vertical travel of .2 is a swipe even after 900 ms,
// while .1 is too short. Holding fires at 600 ms, not at 599. In the wrapping case unsigned
// subtraction gives 40 - 0xFFFFFFF0 = 56 ms, a quick tap.
TEST(TouchGestures, EachTouchGivesItsOneGesture) {
    const struct {
        const char* name;
        std::vector<Step> steps;
        Kinds want;
    } cases[] = {
        {"tap", {{Step::Down, 1, .5f, .5f, 0}, {Step::Up, 1, .51f, .5f, 120}}, {Gesture::Tap}},
        {"tap that wandered",
         {{Step::Down, 1, .5f, .5f, 0}, {Step::Move, 1, .6f, .5f, 0}, {Step::Up, 1, .5f, .5f, 120}},
         {}},
        {"slow tap", {{Step::Down, 1, .5f, .5f, 0}, {Step::Up, 1, .5f, .5f, 700}}, {}},
        {"two-finger tap",
         {{Step::Down, 1, .4f, .5f, 0},
          {Step::Down, 2, .6f, .5f, 30},
          {Step::Up, 2, .6f, .5f, 100},
          {Step::Up, 1, .4f, .5f, 110}},
         {Gesture::TwoFingerTap}},
        {"swipe down",
         {{Step::Down, 1, .5f, .2f, 0},
          {Step::Move, 1, .52f, .4f, 0},
          {Step::Up, 1, .53f, .5f, 200}},
         {Gesture::SwipeDown}},
        {"swipe up",
         {{Step::Down, 1, .5f, .8f, 0}, {Step::Up, 1, .5f, .6f, 900}},
         {Gesture::SwipeUp}},
        {"short swipe", {{Step::Down, 1, .5f, .5f, 0}, {Step::Up, 1, .5f, .6f, 100}}, {}},
        {"sideways swipe", {{Step::Down, 1, .2f, .5f, 0}, {Step::Up, 1, .6f, .7f, 100}}, {}},
        {"two fingers dragged",
         {{Step::Down, 1, .5f, .2f, 0},
          {Step::Down, 2, .6f, .2f, 0},
          {Step::Up, 2, .6f, .6f, 100},
          {Step::Up, 1, .5f, .6f, 100}},
         {}},
        {"long press, once, and no tap after it",
         {{Step::Down, 1, .5f, .5f, 0},
          {Step::Wait, 0, 0, 0, 599},
          {Step::Wait, 0, 0, 0, 600},
          {Step::Wait, 0, 0, 0, 900},
          {Step::Up, 1, .5f, .5f, 950}},
         {Gesture::LongPress}},
        {"held while moving",
         {{Step::Down, 1, .5f, .5f, 0}, {Step::Move, 1, .5f, .6f, 0}, {Step::Wait, 0, 0, 0, 800}},
         {}},
        {"two held",
         {{Step::Down, 1, .5f, .5f, 0}, {Step::Down, 2, .6f, .5f, 0}, {Step::Wait, 0, 0, 0, 800}},
         {}},
        {"a second finger's moves are not the first's",
         {{Step::Down, 1, .5f, .5f, 0},
          {Step::Down, 2, .6f, .5f, 0},
          {Step::Move, 2, .9f, .9f, 0},
          {Step::Up, 2, .9f, .9f, 50},
          {Step::Up, 1, .5f, .5f, 60}},
         {Gesture::TwoFingerTap}},
        {"a lift with no finger down", {{Step::Up, 1, .5f, .5f, 0}}, {}},
        {"two taps",
         {{Step::Down, 1, .5f, .5f, 0},
          {Step::Up, 1, .5f, .5f, 50},
          {Step::Down, 1, .2f, .2f, 100},
          {Step::Up, 1, .2f, .2f, 150}},
         {Gesture::Tap, Gesture::Tap}},
        {"the clock wrapping",
         {{Step::Down, 1, .5f, .5f, 0xFFFFFFF0u}, {Step::Up, 1, .5f, .5f, 40}},
         {Gesture::Tap}},
    };
    for (const auto& c : cases) EXPECT_EQ(gesturesOf(c.steps), c.want) << c.name;
}

TEST(TouchGestures, AGestureIsWhereTheFirstFingerCameDown) {
    GestureState s;
    fingerDown(s, 7, .25f, .75f, 0);
    fingerDown(s, 8, .9f, .1f, 10);
    // The first finger lifts first, so the gesture comes from finger 8's lift at (.9, .1) and must
    // still carry finger 7's starting point.
    fingerUp(s, 7, .25f, .75f, 50);
    const Gesture g = fingerUp(s, 8, .9f, .1f, 60);
    EXPECT_EQ(g.kind, Gesture::TwoFingerTap);
    EXPECT_FLOAT_EQ(g.x, .25f);
    EXPECT_FLOAT_EQ(g.y, .75f);
}

}  // namespace
}  // namespace platform::touch
