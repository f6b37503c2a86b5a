// The two conditions most display commands look at, and the time of day.
#pragma once

#include "core/scenario_state.h"
#include "graphics/layers.h"

namespace graphics {

// Between the script commands EVENT and EVENTEND the scene commands only store numbers.
inline bool eventMode() { return core::getWork(core::kWorkEventMode) != 0; }
// A picture covers the whole screen and the layers stand still.
inline bool& fullPicture() { return layerState().fullPicture; }
// Day is from hour 6 to hour 18 inclusive.
inline bool isNight() {
    const int hour = core::getWork(core::kWorkHour);
    return hour < 6 || hour > 18;
}

}  // namespace graphics
