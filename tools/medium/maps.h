// The city map and the area maps (512 x 320, drawn in the main frame like a background).
#pragma once

#include <vector>

#include "medium/canvas.h"
#include "medium/scene_light.h"

namespace vmtool {

inline constexpr int kMapAreas = 8;

// The whole town: its eight areas around the bay, each with a sign of what is there.
Canvas paintCityMap();

struct MapPoint {
    float x, y;  // on the map picture, pixels from its top-left corner
};
// Where the markers of an area's places stand on its map, from the marker table of the
// place menu.
std::vector<MapPoint> areaPlaces(int area);
// The streets of an area (0 to 7) with a square and a house at each of the given places, by
// day or by night.
Canvas paintAreaMap(int area, Light light, const std::vector<MapPoint>& places);

}  // namespace vmtool
