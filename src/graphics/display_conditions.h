// The two conditions most display commands look at, and the time of day.
#pragma once

#include "script/scenario_state.h"
#include "shell/shell_state.h"

namespace graphics {

// Between the script commands EVENT and EVENTEND the scene commands only store numbers.
inline bool eventMode() { return script::getWork(script::kWorkEventMode) != 0; }
// A picture covers the whole screen and the layers stand still.
inline bool& fullPicture() { return shell::shellGlobals().fullPicture; }
// Day is from hour 6 to hour 18 inclusive.
inline bool isNight() {
    const int hour = script::getWork(script::kWorkHour);
    return hour < 6 || hour > 18;
}

}  // namespace graphics
