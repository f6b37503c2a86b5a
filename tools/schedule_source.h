// The text form of day schedules: one line per place and hour (or run of hours) with the
// scenario that runs there, every other slot running the place's default script.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vmtool {

// False with problem ("line N: ...") on a malformed line, a slot given twice, or more
// places than the game's schedule buffer holds.
bool buildSchedule(std::string_view source, std::vector<uint8_t>& schedule,
                   std::string& problem);
// Writes the text form of a schedule, which builds back to the same bytes.
bool dumpSchedule(std::span<const uint8_t> schedule, std::string& source, std::string& problem);

}  // namespace vmtool
