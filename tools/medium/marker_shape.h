// The outline every map marker shares with the marker mask "wakumask.bmp".
#pragma once

#include <cmath>

namespace vmtool {

// Markers are stored 32 x 16 and drawn twice as high, so on screen they are 32 x 32.
inline constexpr int kMarkerWidth = 32, kMarkerStoredRows = 16;

// True where a marker is opaque, at screen position (x, y) inside its 32 x 32 square (pixel
// centres at .5): a round badge. The mask is black there and white elsewhere, and every
// marker must be black outside it.
inline bool markerCovers(float x, float y) { return std::hypot(x - 16.0f, y - 16.0f) <= 13.5f; }

}  // namespace vmtool
