// Event pictures (640 x 480, full screen) from their keys.
#pragma once

#include <string_view>

#include "medium/canvas.h"

namespace vmtool {

inline constexpr int kFullWidth = 640, kFullHeight = 480;

// A key such as "EA1_06A": the letter names the person (A to L; M shows two of them), the
// number the moment (6 to 16 by day, 17 and 18 at dusk, later at night), the last letter a
// step within the event. "ETC_" keys are the town's festivities, "E_BLACK" is all black, and
// keys of act 0 ("EA0_07") are memories, in sepia.
Canvas paintEvent(std::string_view key);

}  // namespace vmtool
