// The kinds of place the town's backgrounds are painted from, each with its recipe.
#pragma once

#include <cstdint>

#include "medium/canvas.h"
#include "medium/scene_light.h"
#include "medium/scene_parts.h"

namespace vmtool {

// Decorations of a landmark building, combined as bits.
enum Decor : unsigned {
    kClock = 1,
    kCross = 2,
    kColumns = 4,
    kMarquee = 8,
    kDome = 16,
    kCurtain = 32,
    kShutter = 64,
    kGlass = 128,
    kFence = 256,
    kAwning = 512,
    kCranes = 1024,
    kLanterns = 2048,
    kBlossom = 4096,
    kGate = 8192,
    kBikes = 16384,
};

// One building in the middle of its square: school, station, shop, house.
struct LandmarkScene {
    const char* sign;  // caption on its sign board, or nullptr
    Rgb wall, roof;
    Roof roofKind;
    float width, height;
    int columns, rows;
    unsigned decor;
    Rgb accent;  // sign board, awning, lanterns
};
void paintLandmark(Canvas& c, const Lighting& lt, const LandmarkScene& scene, uint32_t seed);

// A street of mixed fronts; decor adds lanterns across it, awnings or neon signs.
struct StreetScene {
    unsigned decor;
    Rgb accent;
    bool uphill;
    bool grand;  // large houses behind hedges
};
void paintStreet(Canvas& c, const Lighting& lt, const StreetScene& scene, uint32_t seed);

enum class Vista {
    ThemePark,
    ShrineGate,
    ShrineYard,
    Lookout,
    RaceTrack,
    Bridge,
    Coast,
    Cave,
    Fairground,
    InFlight,
    Courtyard,
};
void paintVista(Canvas& c, const Lighting& lt, Vista vista, uint32_t seed);

enum class Furnishing {
    Hall,
    Classroom,
    Museum,
    Counter,
    Shelves,
    Dining,
    Bar,
    Workshop,
    DanceHall,
    Tatami,
    Surgery,
    Ward,
    Stacks,
    Storeroom,
    Bedroom,
    Cafe,
};
// A room; its window (if any) shows the sky of the given light.
struct RoomScene {
    Furnishing furnishing;
    Rgb wall, floor, accent;
};
void paintRoom(Canvas& c, Light light, const RoomScene& scene, uint32_t seed);

}  // namespace vmtool
