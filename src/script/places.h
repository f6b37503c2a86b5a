// The town's places: names, map areas, which can be picked, opening hours, free moves.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace script {

constexpr int kPlaceCount = 50;     // places 0 to 49
constexpr int kMapPlace = 50;       // "back to the city map"
constexpr int kAreaCount = 8;
constexpr int kFlagPlace30Open = 300;

// Names in UTF-8, indexed by place 0 to 50 and area 0 to 7; nullptr outside.
const char* placeLongNameUtf8(int place);
const char* placeShortNameUtf8(int place);
const char* areaNameUtf8(int area);
// The same names in GBK, as the game shows them; empty outside the tables.
std::string_view placeLongName(int place);
std::string_view placeShortName(int place);
std::string_view areaName(int area);
// The places of an area in menu order, the map place last; empty outside 0 to 7.
std::span<const uint8_t> areaPlaces(int area);

// Which places the place chooser offers; reset at game start.
struct PlaceTable {
    std::array<uint8_t, kPlaceCount> selectable{};
};
PlaceTable& placeTable();
void resetPlaceTable();
// The chooser's check on opening: place 30 becomes selectable once flag 300 is set.
void openPlace30IfFlagged();
// 1 when the chooser offers the place; the map place always.
int placeSelectable(int place);

// 1 when the place is open at the hour in W34, else 0 (also for a place outside 0 to 49).
int placeOpen(int place);
// 0 for a move between a pair of places that costs no time, else 1.
int moveCostsTime(int from, int to);

}  // namespace script
