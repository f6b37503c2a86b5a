// A soft shade over the corner of a background where the script menus stand, deep enough
// that white text on the menu's brighter middle band reads against any place.
#pragma once

#include "medium/canvas.h"

namespace vmtool {

// Darkens the top-right corner of a 512 x 320 background (drawn at screen (64, 84)) just as
// much as its brightest part behind the menu's highlight band needs, fading out towards the
// middle of the picture; a picture dark enough there is left as it is.
void shadeBehindMenu(Canvas& background);

}  // namespace vmtool
