// The game-wide generator and the deadlines on the wrapping clock.
#include "core/game_state.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/timed_step.h"
#include "platform/headless/headless.h"

namespace {

TEST(RandomTest, SequenceFromStateOne) {
    core::resetGameRandom();
    EXPECT_EQ(core::gameRandom(), 41);
    EXPECT_EQ(core::gameRandom(), 18467);
    EXPECT_EQ(core::gameRandom(), 6334);
    core::resetGameRandom();
    core::resetGameGlobals();
    core::endOfFrameStep();  // every frame's end draws and discards one number
    EXPECT_EQ(core::gameRandom(), 18467);
}

TEST(DeadlineTest, WrapsModuloTwoToThe32AndAWrappedWaitEndsAtOnce) {
    platform::headless::reset();
    platform::headless::setClock(0xFFFFFF00u);
    EXPECT_EQ(core::deadlineInMs(0x200), 0x100u);
    EXPECT_EQ(core::deadlineInSeconds(1), 0xFFFFFF00u + 1000u);
    // A deadline that wrapped past zero is below the clock: the wait ends on the first check.
    uint32_t deadline = 0;
    int32_t armed = 0;
    int endings = 0;
    core::timedStep(
        deadline, armed, [] { return core::deadlineInMs(0x200); }, [&] { ++endings; });
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(armed, 0);
    EXPECT_EQ(deadline, 0u);
}

}  // namespace
