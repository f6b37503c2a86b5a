// The places on the area maps: under the markers the place menu draws over the map.
#include "medium/maps.h"
#include "msgwin/map_markers.h"

namespace vmtool {

std::vector<MapPoint> areaPlaces(int area) {
    // A marker's centre is kept in half pixels of the window with 32 added; an idle marker
    // (size 20, 32 x 32 on screen) is drawn from twice (centre - 10), so its middle lies at
    // twice the table value + 60. The map's top-left corner is at window (64, 84).
    constexpr float kMapLeft = 64, kMapTop = 84, kIdleMiddle = 60;
    std::vector<MapPoint> points;
    for (int slot = 0; slot < msgwin::markerPlaceCount(area); ++slot) {
        const msgwin::MarkerPlace* place = msgwin::markerPlaceAt(area, slot);
        if (place && place->marker != msgwin::kNoMarker)
            points.push_back({2.0f * place->x + kIdleMiddle - kMapLeft,
                              2.0f * place->y + kIdleMiddle - kMapTop});
    }
    return points;
}

}  // namespace vmtool
