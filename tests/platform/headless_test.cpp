// The headless backend's records stay bounded over a long run.
#include "platform/headless.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(HeadlessBackend, InvalidationsKeepTheRecentOnesOfALongRun) {
    headless::reset();
    constexpr int kRects = 100000;
    for (int i = 0; i < kRects; ++i) invalidateRect(0, i % 480, 640, i % 480 + 1);
    const auto& kept = headless::invalidations();
    EXPECT_GE(kept.size(), 2048u);
    EXPECT_LE(kept.size(), 4096u);
    // The latest rectangles, in order, end the list.
    for (int back = 0; back < 2048; ++back) {
        const int i = kRects - 1 - back;
        ASSERT_EQ(kept[kept.size() - 1 - back], (std::array<int, 4>{0, i % 480, 640, i % 480 + 1}))
            << back;
    }
    headless::reset();
}

}  // namespace
}  // namespace platform
