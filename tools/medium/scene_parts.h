// The pieces the generated places are built from: ground, hills, water, trees, lamps,
// buildings with their windows and signs, and simple furniture.
#pragma once

#include <cstdint>
#include <string_view>

#include "medium/canvas.h"
#include "medium/scene_light.h"

namespace vmtool {

// Scene pictures are 512 x 320, the opening of the main frame.
inline constexpr int kSceneWidth = 512, kSceneHeight = 320;

void paintHills(Canvas& c, const Lighting& lt, float base, float height, Rgb colour, uint32_t seed);
// Cobbled paving from top to the bottom edge, stones growing towards the viewer.
void paintPaving(Canvas& c, const Lighting& lt, float top, Rgb stone, uint32_t seed);
// An asphalt road with a dashed middle line between top and bottom.
void paintRoad(Canvas& c, const Lighting& lt, float top, float bottom);
void paintGrass(Canvas& c, const Lighting& lt, float top, Rgb grass, uint32_t seed);
// Water from top to bottom with glints (and the moon's or lamps' reflections at night).
void paintWater(Canvas& c, const Lighting& lt, float top, float bottom, uint32_t seed);
void paintTree(Canvas& c, const Lighting& lt, float x, float base, float size, Rgb leaves);
void paintLamp(Canvas& c, const Lighting& lt, float x, float base, float height);

enum class Roof { Flat, Gable, Curved };

struct Building {
    float x, base, w, h;
    Rgb wall, roof;
    Roof roofKind = Roof::Flat;
    int columns = 3, rows = 2;  // windows
    float door = 0;             // door width; 0 for none
    uint32_t seed = 1;
};
void paintBuilding(Canvas& c, const Lighting& lt, const Building& b);
// A sign board with a caption, lit at night when neon is set.
void paintSign(Canvas& c, const Lighting& lt, float cx, float cy, std::string_view text, float cell,
               Rgb board, Rgb letters, bool neon);
// A striped awning across [x0, x1] hanging from y.
void paintAwning(Canvas& c, const Lighting& lt, float x0, float x1, float y, Rgb stripe);
// A row of paper lanterns hung along a sagging string from (x0, y) to (x1, y).
void paintLanterns(Canvas& c, const Lighting& lt, float x0, float x1, float y, int count,
                   Rgb colour);
// A lit window: glass by day, warm light with a glow at night.
void paintWindow(Canvas& c, const Lighting& lt, float x0, float y0, float x1, float y1, bool lit);

}  // namespace vmtool
