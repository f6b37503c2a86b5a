// Resident memory follows pages the process touches; the program's data comes in whole and
// unchanged; the heap in use follows what is held.
#include "platform/host/resident_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace platform {

// Static data no test writes: zero-filled, and initialised. Outside the unnamed namespace,
// so that the compiler cannot drop them as never written.
constexpr size_t kUntouchedBytes = 24u << 20;
extern char untouched[kUntouchedBytes];
extern int initialised[3];
char untouched[kUntouchedBytes];
int initialised[3] = {7, -1, 1 << 30};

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

TEST(HeapInUse, FollowsAnAllocationAndItsFree) {
    constexpr size_t kBytes = 8u << 20;
    const long before = heapInUseKiB();
    ASSERT_GE(before, 0);
    auto block = std::make_unique<char[]>(kBytes);
    block[0] = 1;
    const long held = heapInUseKiB();
    EXPECT_GE(held - before, long(kBytes / 1024)) << before << " -> " << held;
    block.reset();
    const long after = heapInUseKiB();
    EXPECT_LT(after - before, long(kBytes / 1024) / 8) << before << " -> " << after;
}

TEST(ResidentMemory, TheProgramsDataComesInWholeAndKeepsItsValues) {
    const long before = residentKiB();
    keepProgramDataResident();
    const long after = residentKiB();
    EXPECT_GE(after - before, long(kUntouchedBytes / 1024) * 9 / 10) << before << " -> " << after;
    EXPECT_EQ(initialised[0], 7);
    EXPECT_EQ(initialised[1], -1);
    EXPECT_EQ(initialised[2], 1 << 30);
    EXPECT_EQ(untouched[0] + untouched[kUntouchedBytes / 2] + untouched[kUntouchedBytes - 1], 0);
}

}  // namespace
}  // namespace platform
