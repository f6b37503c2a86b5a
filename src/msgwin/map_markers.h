// The map markers of the place menu: one marker per offered place on the area map, the
// highlighted place's marker pulsing.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace msgwin {

constexpr int kMarkerSlots = 25;     // slot 24 is reserved and never drawn
constexpr int kMarkerPictures = 24;  // SYSTEM\WAKU01.BMP to WAKU24.BMP
constexpr int kMarkerIdleSize = 20;
constexpr int kHighlightSide = 76;  // the square under the pulsing marker at its largest
constexpr int kMarkerAreaCount = 8;
constexpr int kNoMarker = -1;

// The file of marker picture m (0 to 23), opened below the current folder.
std::string markerPath(int m);

struct MarkerState {
    std::array<int, kMarkerSlots> size{};
    std::array<int, kMarkerSlots> shownOrder{};  // 0 hidden, else the order of placing
    std::array<int, kMarkerSlots> x{}, y{};      // centre, half-pixel units
    int placed = 0;
    int area = 0;
    int pulsing = kNoMarker;
    int growth = 1;
    int lastPulsing = kNoMarker;
    bool restored = true;  // nothing under a pulsing marker waits to be put back
    std::array<uint16_t, kHighlightSide * kHighlightSide> highlightBackground{};
    int cornerX = 0, cornerY = 0;  // bitmap position of the highlight square

    MarkerState() { size.fill(kMarkerIdleSize); }
};

MarkerState& markerState();
void resetMarkers();

struct MarkerPlace {
    int marker;  // 1 to 24, or kNoMarker for the item that leads back to the area menu
    int x, y;
};
// The places of an area's place menu, in menu order; kNoMarker entries included.
int markerPlaceCount(int area);
// Null for an area or slot outside the table.
const MarkerPlace* markerPlaceAt(int area, int slot);

void markerclear();
// Puts the marker of place slot of the area on the map.
void markerplace(int area, int slot);
// The marker of place slot of the current area pulses; -1: none.
void markerpick(int slot);
// Per-frame step of the marker layer.
void markerstep(int layerSet);

}  // namespace msgwin
