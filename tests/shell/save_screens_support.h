// The save and load screens played as the game plays them: frame ticks, and clicks through
// the game's input on the list's rows and on the notices.
#pragma once

#include <string>

#include "save/save_support.h"

namespace save_screens_test {

void frames(int n);
// A left click with the list's highlight on the given row (0 = the first), then two frames.
void clickRow(int row);
// A left click on a notice or question (the highlight as drawn), then two frames.
void click();
void rightClick();
// The text the message window shows (GBK).
std::string shown();

}  // namespace save_screens_test
