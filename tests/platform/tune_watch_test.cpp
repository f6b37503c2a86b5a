// The watch over a tune's passes: a stop after half a pass or more is an end, an earlier one
// is a tune that never played, across the wrap of the millisecond clock too.
#include "platform/sdl/tune_watch.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TuneWatch, AStopBeforeHalfAPassIsNoEnd) {
    const struct {
        uint32_t startMs, passMs, stopMs;
        bool end;
    } cases[] = {
        {1000, 500, 1000, false},  // stopped where it started
        {1000, 500, 1249, false},
        {1000, 500, 1250, true},  // half a pass: the mixer runs ahead of the clock
        {1000, 500, 1000 + 500 * 1000, true},
        {0xFFFFFF00u, 1000, 0x100, true},  // 512 ms across the wrap
        {0xFFFFFF00u, 2000, 0x100, false},
    };
    for (const auto& c : cases) {
        TuneWatch watch;
        watch.started(c.startMs, c.passMs);
        EXPECT_EQ(watch.playedToItsEnd(c.stopMs), c.end)
            << c.startMs << " " << c.passMs << " " << c.stopMs;
    }
}

}  // namespace
}  // namespace platform
