// Fuzzes the day schedules: arbitrary bytes as a day's schedule, every place and a spread of
// hours read as the day loop reads them, and the bytes' text form built back to themselves.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "resources/schedule.h"
#include "schedule_source.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> schedule(data, std::min(size, resources::kScheduleBufferSize));
    for (int place = -1; place <= int(resources::kSchedulePlaces); ++place) {
        for (int hour : {-25, -1, 0, 5, 6, 18, 23, 24, 47, 32767}) {
            const auto word = resources::scheduleSlot(schedule, place, hour);
            const bool inside = place >= 0 && (size_t(place) + 1) * resources::kScheduleRowSize <=
                                                  schedule.size();
            // A whole row always answers; a row cut short answers for some slots only.
            if (inside && !word) __builtin_trap();
            if (place < 0 && word) __builtin_trap();
        }
    }
    std::string source, problem;
    if (vmtool::dumpSchedule(schedule, source, problem)) {
        std::vector<uint8_t> again;
        resources::SourceProblem refused;
        if (!vmtool::buildSchedule(source, again, refused) ||
            !std::equal(again.begin(), again.end(), schedule.begin(), schedule.end()))
            __builtin_trap();
    }
    return 0;
}
