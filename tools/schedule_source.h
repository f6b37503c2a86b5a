// The text form of day schedules: one line per place and hour (or run of hours) with the
// scenario that runs there, every other slot running the place's default script.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/schedule.h"
#include "resources/text_lines.h"

namespace vmtool {

// The slots a schedule's text form lists, with the lines that list them.
struct ScheduleText {
    long places = resources::kSchedulePlaces;  // rows of the schedule
    size_t placesLine = 0;            // the line of "places N", 0 when not given
    size_t lastLine = 0;              // the number of lines in the file
    struct Slot {
        uint16_t word = 0;
        size_t line = 0;
    };
    std::map<std::pair<long, long>, Slot> slots;  // (place, hour) -> slot
};

// Reads the text form. False with problem on a malformed line, a slot given twice, or more
// places than the game's schedule buffer holds.
bool parseSchedule(std::string_view source, ScheduleText& schedule,
                   resources::SourceProblem& problem);
// The schedule's bytes: every slot not listed holds the default word.
std::vector<uint8_t> scheduleBytes(const ScheduleText& schedule);

// Both steps; false with problem when the text form is refused.
bool buildSchedule(std::string_view source, std::vector<uint8_t>& schedule,
                   resources::SourceProblem& problem);
// Writes the text form of a schedule, which builds back to the same bytes.
bool dumpSchedule(std::span<const uint8_t> schedule, std::string& source, std::string& problem);

}  // namespace vmtool
