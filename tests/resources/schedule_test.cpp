// Slot words of a day schedule, read by place and hour.
#include "resources/schedule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Schedule, ReadsTheSlotOfThePlaceAndHour) {
    // The 0xFF fill makes an unwritten slot read as 0xFFFF, which is -1 as int16_t. A row is 48
    // bytes, 24 little-endian words, and slot 0 is 06:00.
    std::vector<uint8_t> day(resources::kSchedulePlaces * resources::kScheduleRowSize, 0xFF);
    auto put = [&](int place, int slot, uint16_t word) {
        day[place * 48 + slot * 2] = uint8_t(word);
        day[place * 48 + slot * 2 + 1] = uint8_t(word >> 8);
    };
    put(0, 0, 0x0305);   // 06:00 at place 0
    put(15, 18, 0x0C07); // 00:00 at place 15
    put(49, 23, 0x0001); // 05:00 at place 49
    // Hours wrap by 24, so 24 reads as 0 and -18 as 6. Places do not wrap: 49 is the last, and -1
    // or 50 gives nullopt rather than -1.
    const struct {
        int place, hour;
        std::optional<int16_t> expected;
    } cases[] = {
        {0, 6, 0x0305},  {0, 5, -1},      {15, 0, 0x0C07}, {15, 24, 0x0C07},
        {49, 5, 0x0001}, {49, 3, -1},     {50, 6, std::nullopt},
        {-1, 6, std::nullopt},            {0, -18, 0x0305},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resources::scheduleSlot(day, c.place, c.hour), c.expected)
            << c.place << " at " << c.hour;
}

TEST(Schedule, HourSlotsStartAtSixInTheMorning) {
    const int slots[][2] = {{6, 0}, {18, 12}, {23, 17}, {0, 18}, {5, 23}};
    for (const auto& s : slots) EXPECT_EQ(resources::hourSlot(s[0]), s[1]) << s[0];
}

}  // namespace
