// Day schedules: one row of 24 hour slots per place, each naming a scenario or the default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace resources {

constexpr size_t kScheduleSlots = 24;
constexpr size_t kScheduleRowSize = kScheduleSlots * 2;
constexpr size_t kScheduleBufferSize = 8192;
constexpr size_t kSchedulePlaces = 50;  // rows the game's schedules hold: places 0 to 49

// Slot of an hour: slot 0 is 06:00, slot 18 is 00:00. An hour outside 0-23 (the clock
// words store without normalising) still names a slot of the same row.
constexpr int hourSlot(int hour) { return ((hour + 18) % 24 + 24) % 24; }

// The slot word of place at hour: negative for the place's default script, otherwise the
// scenario letter in the high byte and its number in the low byte. nullopt when the place
// lies outside the schedule's rows.
std::optional<int16_t> scheduleSlot(std::span<const uint8_t> schedule, int place, int hour);

}  // namespace resources
