// The date line: month, day, weekday and time from the scenario's calendar words.
#include <array>
#include <cstdio>

#include "core/scenario_state.h"
#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "graphics/name_tables.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"

namespace graphics {

namespace {

// Day 5 of every month is a Monday.
constexpr int kMondayDay = 5;

struct DateWords {
    std::string month, day;
    std::array<std::string, kWeekdayCount> weekdays;
};

const DateWords& gbkDateWords() {
    static const DateWords words = [] {
        DateWords w;
        w.month = platform::utf8ToGbk("月").value_or("");
        w.day = platform::utf8ToGbk("日").value_or("");
        for (int i = 0; i < kWeekdayCount; ++i)
            w.weekdays[static_cast<size_t>(i)] = platform::utf8ToGbk(weekdayName(i)).value_or("");
        return w;
    }();
    return words;
}

}  // namespace

std::string dateLine(int month, int day, int hour, int minute) {
    const auto& words = gbkDateWords();
    const int weekday = ((day - kMondayDay) % kWeekdayCount + kWeekdayCount) % kWeekdayCount;
    // Room for the widest words a save file can hold; the plate cuts what does not fit.
    char line[96];
    std::snprintf(line, sizeof line, "%2d%s%2d%s(%s)%02d:%02d", month, words.month.c_str(), day,
                  words.day.c_str(), words.weekdays[static_cast<size_t>(weekday)].c_str(), hour,
                  minute);
    return line;
}

void dispdate() {
    platform::trace("dispdate()");
    using core::getWork;
    setdatetext(dateLine(getWork(core::kWorkMonth), getWork(core::kWorkDay),
                         getWork(core::kWorkHour), getWork(core::kWorkMinute)));
    auto& l = layerState();
    l.cgDirty = 1;
    l.bgDirty = 1;
    l.wallDirty = 1;
    l.dateShown.clear();
}

}  // namespace graphics
