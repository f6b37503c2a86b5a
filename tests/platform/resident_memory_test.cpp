// Resident memory follows pages the process touches.
#include "platform/resident_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

TEST(ResidentMemory, GrowsWithTouchedPages) {
    const long before = residentKiB();
    ASSERT_GT(before, 0);
    constexpr size_t kBytes = 48u << 20;
    auto block = std::make_unique<char[]>(kBytes);
    std::memset(block.get(), 1, kBytes);
    const long after = residentKiB();
    EXPECT_GE(after - before, long(kBytes / 1024) * 9 / 10) << before << " -> " << after;
    EXPECT_EQ(block[kBytes - 1], 1);
}

}  // namespace
}  // namespace platform
