// The town's places as pictures: background number n (0 to 49) shows place n, 50 is black.
#pragma once

#include <string_view>

#include "medium/canvas.h"
#include "medium/image.h"
#include "medium/scene_light.h"

namespace vmtool {

inline constexpr int kPlaceCount = 50;

// Paints a place in a light; rooms keep their lamps on and show the light in their windows,
// open places treat Indoor as Day. Any other number gives the black picture.
Canvas paintPlace(int place, Light light);
// The same painted once per run and kept, for pictures composed from places.
const Image& placeImage(int place, Light light);

// False for the rooms.
bool placeIsOutdoors(int place);

// The light of a background key from its last letter before the point: A day, B night,
// anything else (C) the place's own.
Light lightOfKey(std::string_view key);

}  // namespace vmtool
