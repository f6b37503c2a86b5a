// Day schedules: bounded reads of one slot word.
#include "resources/schedule.h"

#include "resources/byte_order.h"

namespace resources {

std::optional<int16_t> scheduleSlot(std::span<const uint8_t> schedule, int place, int hour) {
    if (place < 0) return std::nullopt;
    const size_t at = static_cast<size_t>(place) * kScheduleRowSize + hourSlot(hour) * 2u;
    if (at + 2 > schedule.size()) return std::nullopt;
    return static_cast<int16_t>(readLe16(schedule.data() + at));
}

}  // namespace resources
