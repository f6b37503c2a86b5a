// The marker layer: its state, the marker of each place of the area maps, placing and
// picking markers, and the per-frame drawing with the pulse.
#include "msgwin/map_markers.h"

#include <cstdio>
#include <span>
#include <string>

#include "core/state_registry.h"
#include "graphics/bitmap.h"
#include "graphics/pictures.h"
#include "platform/screen_rects.h"

namespace msgwin {

namespace {

// Turning points of the pulse, tested after each step: the size climbs to 34 before growth turns
// to -1, and falls to 19 before it turns back to 1.
constexpr int kLargestSize = 33, kSmallestSize = 20;
// Areas whose maps have no markers need nothing put back.
constexpr int kFirstAreaWithoutMarkers = 6;

// Stands for the menu item that leads back. It keeps a slot in the tables so that slot numbers
// match the menu's items, though it has no marker to place.
constexpr MarkerPlace kBack = {kNoMarker, 224, 64};
// Each entry is a marker number counted from 1, then x and y before the offset of 32 that
// markerplace adds. A marker may occur in several areas at different positions, as 21 does in
// areas 1 and 5, so its position is set on placing.
constexpr MarkerPlace kArea0[] = {{8, 86, 70},  {7, 50, 66},   {20, 40, 110}, {2, 130, 52},
                                  {4, 218, 68}, {11, 160, 40}, kBack};
constexpr MarkerPlace kArea1[] = {{6, 67, 40}, {21, 60, 66}, {23, 50, 95}, kBack};
constexpr MarkerPlace kArea2[] = {{13, 74, 56}, {10, 60, 85}, kBack};
constexpr MarkerPlace kArea3[] = {
    {19, 170, 62}, {1, 100, 80}, {14, 108, 105}, {22, 142, 92}, kBack};
constexpr MarkerPlace kArea4[] = {{3, 66, 70},   {15, 140, 40}, {16, 180, 64},
                                  {24, 94, 100}, {1, 104, 72},  kBack};
constexpr MarkerPlace kArea5[] = {{21, 114, 112}, {12, 150, 130}, {9, 80, 62}, kBack};
constexpr MarkerPlace kArea6[] = {kBack, kBack, kBack, kBack};
constexpr MarkerPlace kArea7[] = {kBack, kBack};

// Indexed by area number, so the order matters. The spans carry the differing lengths from which
// markerPlaceCount takes its bounds.
constexpr std::span<const MarkerPlace> kAreas[kMarkerAreaCount] = {kArea0, kArea1, kArea2, kArea3,
                                                                   kArea4, kArea5, kArea6, kArea7};

// The screen square around marker m where the pulsing marker is drawn at its largest.
platform::WindowRect highlightSquare(const MarkerState& s, int m) {
    // Centres are in half-pixel units, hence the doubling. A marker at its largest size, 34, is
    // drawn from 2 * (x - 17), which is this square's left edge.
    return {2 * s.x[m] - 34, 2 * s.y[m] - 34, kHighlightSide, kHighlightSide};
}

// Uses the stored corner and not the pulsing marker, which may already be another one or none when
// the old square has to be put back.
void putHighlightBackground(const MarkerState& s) {
    graphics::putrect(s.cornerX, s.cornerY, kHighlightSide, kHighlightSide, s.highlightBackground);
}

}  // namespace

MarkerState& markerState() {
    static MarkerState instance;
    return instance;
}

void resetMarkers() { markerState() = MarkerState{}; }

int markerPlaceCount(int area) {
    return area >= 0 && area < kMarkerAreaCount ? static_cast<int>(kAreas[area].size()) : 0;
}

const MarkerPlace* markerPlaceAt(int area, int slot) {
    // An unknown area has a count of 0, so this one test rejects a bad area as well as a bad slot.
    if (slot < 0 || slot >= markerPlaceCount(area)) return nullptr;
    return &kAreas[area][slot];
}

// Leaves lastPulsing, restored and the saved square alone, so the next markerstep can still put
// back the pixels under the marker that was pulsing.
void markerclear() {
    auto& s = markerState();
    s.size.fill(kMarkerIdleSize);
    s.shownOrder.fill(0);
    s.placed = 0;
    s.pulsing = kNoMarker;
}

void markerplace(int area, int slot) {
    const MarkerPlace* e = markerPlaceAt(area, slot);
    if (!e) {
        platform::trace("markerplace(%d,%d): no such place on the area maps", area, slot);
        return;
    }
    auto& s = markerState();
    // Set before the test for the back entry, so that markerpick looks in the right area even when
    // the slot placed has no marker.
    s.area = area;
    if (e->marker == kNoMarker) return;
    // Marker numbers count from 1, the state arrays and markerPath from 0.
    const int m = e->marker - 1;
    s.placed += 1;
    s.shownOrder[m] = s.placed;
    s.x[m] = e->x + 32;
    s.y[m] = e->y + 32;
}

void markerpick(int slot) {
    auto& s = markerState();
    // The marker that stops pulsing is drawn at idle size again; its grown size would otherwise
    // shift its position in markerstep, which centres by size.
    if (s.pulsing >= 0) s.size[s.pulsing] = kMarkerIdleSize;
    if (slot == -1) {
        s.pulsing = kNoMarker;
        return;
    }
    const MarkerPlace* e = markerPlaceAt(s.area, slot);
    if (!e) {
        platform::trace("markerpick(%d): area %d has no such place", slot, s.area);
        return;
    }
    if (e->marker == kNoMarker) return;
    const int m = e->marker - 1;
    s.size[m] = kMarkerIdleSize;
    s.growth = 1;
    s.pulsing = m;
}

void markerstep(int) {
    auto& s = markerState();
    // The old square goes back before the block below overwrites its corner and pixels for the new
    // marker. The restored flag limits this to once, as lastPulsing keeps its value when nothing
    // pulses.
    if (s.pulsing != s.lastPulsing && !s.restored && s.area < kFirstAreaWithoutMarkers) {
        putHighlightBackground(s);
        s.restored = true;
    }
    if (s.pulsing >= 0) {
        const int p = s.pulsing;
        s.restored = false;
        s.lastPulsing = p;
        const platform::BitmapRect square = platform::toBitmap(highlightSquare(s, p));
        s.cornerX = square.x;
        s.cornerY = square.y;
        graphics::copysavedrect(s.cornerX, s.cornerY, kHighlightSide, kHighlightSide,
                                s.highlightBackground);
        // From idle size 20 with growth 1 the size runs 21, 22 and so on to 34, then 33 down to
        // 19, then up again, one unit per step.
        s.size[p] += s.growth;
        if (s.size[p] > kLargestSize) s.growth = -1;
        if (s.size[p] < kSmallestSize) s.growth = 1;
    }
    for (int i = 0; i < kMarkerPictures; ++i) {
        if (s.shownOrder[i] == 0) continue;
        const int d = s.size[i];
        // Centres the picture on the marker's position: for x 118 and size 20 the left edge is 2 *
        // (118 - 10) = 216. An odd size rounds down, so 27 moves it by 13.
        const int x = 2 * (s.x[i] - d / 2), y = 2 * (s.y[i] - d / 2);
        if (i == s.pulsing) {
            putHighlightBackground(s);
            // The zoom is the difference from idle size, from -1 at size 19 to 14 at size 34. The
            // background goes back first, or a larger earlier frame would show around a shrinking
            // marker.
            graphics::drawmarkerzoom(x, y, d - kMarkerIdleSize, markerPath(i));
        } else {
            graphics::drawmarker(x, y, markerPath(i));
        }
        platform::invalidateRect(2 * s.x[i] - 34, 2 * s.y[i] - 30, 2 * s.x[i] + 38,
                                 2 * s.y[i] + 42);
    }
}

size_t statePictureBytes(const MarkerState& m) { return sizeof m.highlightBackground; }

void hashState(core::StateHasher& h, const MarkerState& m) {
    h.values(m.size, m.shownOrder, m.x, m.y, m.placed, m.area, m.pulsing, m.growth, m.lastPulsing,
             m.restored, m.highlightBackground, m.cornerX, m.cornerY);
}

namespace {
// Enters the marker state among the course records during start-up, with resetMarkers as its
// reset.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&markerState>("msgwin.markers", core::StateFloor::Msgwin, resetMarkers);
}  // namespace

std::string markerPath(int m) {
    char path[32];
    // The file number is one higher than the index and has at least two digits: m 7 gives
    // SYSTEM\WAKU08.BMP.
    std::snprintf(path, sizeof path, "SYSTEM\\WAKU%02d.BMP", m + 1);
    return path;
}

}  // namespace msgwin
