// Landmark squares and streets of the town.
#include <algorithm>
#include <cmath>

#include "medium/pixel_font.h"
#include "medium/scene_settings.h"

namespace vmtool {

namespace {

constexpr float kW = kSceneWidth, kH = kSceneHeight;
// Landmark buildings have their base on this row and street houses start 6 above it; y grows
// downwards, so a smaller value is higher in the picture.
constexpr float kGroundLine = 252;

// The table lengths, 7 here and 5 for the roofs, are written out where paintLandmark and
// paintStreet choose a colour, so adding one means changing those numbers too.
const Rgb kWalls[] = {rgb(0xF1E2C6), rgb(0xE3C9A8), rgb(0xCFD8DC), rgb(0xF4EDE0),
                      rgb(0xD9B99B), rgb(0xBFD3C0), rgb(0xE8D3D8)};
const Rgb kRoofs[] = {rgb(0x9E4B3A), rgb(0x3F6E8C), rgb(0x7A5A3A), rgb(0x5E7F4A), rgb(0x6B5B7A)};

// Low buildings along the horizon behind the main subject.
void paintSkyline(Canvas& c, const Lighting& lt, float base, uint32_t seed) {
    // x is the left edge of the next building and also the key for pick, so one seed repeats the
    // same row. With picks from 0 to 1 the widths run from 30 to 70, and changing one shifts and
    // redraws everything to its right.
    for (float x = -10; x < kW;) {
        const float w = 30 + 40 * pick(seed, static_cast<int>(x) + 3),
                    h = 30 + 50 * pick(seed, static_cast<int>(x) + 7);
        c.fill(box(x, base - h, x + w - 2, base),
               lt(mix(rgb(0x8FA3B8), rgb(0xB8C6D4), pick(seed, static_cast<int>(x)))));
        // Up to four windows a building, each kept when its pick is above a half. Their colour
        // bypasses lt, so the light of the scene does not tint them.
        if (lt.lampsLit())
            for (int i = 0; i < 4; ++i)
                if (pick(seed, static_cast<int>(x) * 5 + i) > 0.5f) {
                    const float wx = x + 4 + pick(seed, static_cast<int>(x) + 40 + i) * (w - 12);
                    const float wy =
                        base - h + 5 + pick(seed, static_cast<int>(x) + 60 + i) * (h - 12);
                    c.fill(box(wx, wy, wx + 3, wy + 4), rgb(0xE8C070));
                }
        x += w;
    }
}

// Draws rim, face and hands in that order, each covering part of the last. The hands are fixed at
// nearly four o'clock: for r = 13 the long one rises 9.75 and the short one reaches 6.5 right and
// 2.6 down.
void paintClock(Canvas& c, const Lighting& lt, float x, float y, float r) {
    c.fill(circle(x, y, r + 2), lt(rgb(0x3A3030)));
    c.fill(circle(x, y, r), lt.lampsLit() ? rgb(0xFFF2C8) : lt(rgb(0xFBF8EE)));
    c.fill(segment(x, y, x, y - r * 0.75f, 1.2f), rgb(0x2A2020));
    c.fill(segment(x, y, x + r * 0.5f, y + r * 0.2f, 1.2f), rgb(0x2A2020));
}

// Tests its decor bits one by one, so features can be combined, and the order of the blocks is the
// order of layers. Positions come from the finished building, so it has to be called after
// paintBuilding.
void paintDecor(Canvas& c, const Lighting& lt, const LandmarkScene& s, const Building& b,
                uint32_t seed) {
    const float cx = b.x + b.w / 2, top = b.base - b.h;
    if (s.decor & kDome) {
        c.fill(ellipse(cx, top, b.w * 0.42f, b.h * 0.45f), [&](float x, float) {
            return lt(scale(s.roof, 0.8f + 0.35f * (1 - std::abs(x - cx) / (b.w * 0.42f))));
        });
        c.fill(box(b.x - 4, top - 3, b.x + b.w + 4, top + 4), lt(scale(s.roof, 0.7f)));
    }
    if (s.decor & kClock) {
        c.fill(box(cx - 22, top - 46, cx + 22, top + 2), lt(b.wall));
        c.fill(polygon({cx - 28, top - 44, cx, top - 70, cx + 28, top - 44}), lt(s.roof));
        paintClock(c, lt, cx, top - 22, 13);
    }
    if (s.decor & kGlass) {
        c.fill(box(b.x + 12, top + 10, b.x + b.w - 12, b.base - 4), [&](float x, float y) {
            const Rgb glass = lt.lampsLit()
                                  ? rgb(0xF8D890)
                                  : lt(mix(rgb(0x9CCBE8), rgb(0x4A7FA8), (y - top) / b.h));
            // Bars 1.5 wide repeat every 24 across and 20 down, measured from the wall's corner so
            // the grid moves with the building. The glazing starts 12 in, so the first upright bar
            // is at b.x + 24.
            return std::fmod(x - b.x, 24.0f) < 1.5f || std::fmod(y - top, 20.0f) < 1.5f
                       ? lt(rgb(0x5A6470))
                       : glass;
        });
    }
    if (s.decor & kColumns) {
        c.fill(polygon({b.x - 6, top + 2, cx, top - 36, b.x + b.w + 6, top + 2}), lt(b.wall));
        c.fill(polygon({b.x + 14, top - 2, cx, top - 28, b.x + b.w - 14, top - 2}),
               lt(scale(b.wall, 0.85f)));
        for (int i = 0; i < 6; ++i) {
            // Six columns need five gaps: with b.w = 228 the centres stand 40 apart, from b.x + 14
            // to b.x + 214.
            const float x = b.x + 14 + i * (b.w - 28) / 5;
            c.fill(box(x - 6, top + 4, x + 6, b.base - 8), [&](float px, float) {
                return lt(scale(b.wall, 1.05f - 0.25f * std::abs(px - x) / 6));
            });
        }
        for (int i = 0; i < 3; ++i)
            c.fill(
                box(b.x - 8 - i * 6, b.base - 8 + i * 4, b.x + b.w + 8 + i * 6, b.base - 4 + i * 4),
                lt(scale(b.wall, 0.9f - i * 0.06f)));
    }
    if (s.decor & kCross) {
        c.fill(box(cx - 15, top + 8, cx + 15, top + 38, 3), lt(rgb(0xFFFFFF)));
        c.fill(box(cx - 4, top + 12, cx + 4, top + 34), lt(rgb(0xD8343C)));
        c.fill(box(cx - 11, top + 19, cx + 11, top + 27), lt(rgb(0xD8343C)));
    }
    const float doorTop = b.base - 40;
    if (s.decor & kCurtain)
        for (int i = 0; i < 3; ++i) {
            const float x = cx - 27 + i * 18;
            c.fill(box(x, doorTop, x + 17, doorTop + 22), lt(s.accent));
            c.fill(circle(x + 8.5f, doorTop + 10, 4), lt(rgb(0xF4F0E6)));
        }
    if (s.decor & kShutter) {
        // The dark opening comes first and the shutter covers its top 22 rows. The motorbikes
        // further down are painted over this opening, so the blocks cannot change places.
        c.fill(box(cx - 50, doorTop - 10, cx + 50, b.base), lt(rgb(0x2E2A2A)));
        c.fill(box(cx - 50, doorTop - 10, cx + 50, doorTop + 12), [&](float, float y) {
            return lt(std::fmod(y, 4.0f) < 1 ? rgb(0x8A9098) : rgb(0xB8BEC6));
        });
    }
    if (s.decor & kBikes) {
        for (int i = 0; i < 2; ++i) {  // motorbikes in the garage
            const float x = cx - 26 + i * 48;
            c.fill(circle(x - 12, b.base - 8, 7), lt(rgb(0x1E1E22)));
            c.fill(circle(x + 12, b.base - 8, 7), lt(rgb(0x1E1E22)));
            c.fill(polygon({x - 12, b.base - 10, x - 4, b.base - 22, x + 10, b.base - 22, x + 12,
                            b.base - 10}),
                   lt(i ? rgb(0x2F6FC0) : rgb(0xD0402E)));
        }
    }
    if (s.decor & kMarquee) {
        c.fill(box(b.x + 10, doorTop - 22, b.x + b.w - 10, doorTop - 6), lt(rgb(0x3A2030)));
        for (float x = b.x + 16; x < b.x + b.w - 12; x += 9) {
            c.fill(circle(x, doorTop - 14, 2.2f),
                   lt.lampsLit() ? rgb(0xFFF0A0) : lt(rgb(0xF0D060)));
            if (lt.lampsLit()) paintGlow(c, x, doorTop - 14, 8, rgb(0xFFC860), 0.25f);
        }
        for (int i = 0; i < 2; ++i) {  // posters
            const float x = i ? b.x + b.w - 48 : b.x + 14;
            c.fill(box(x, doorTop, x + 34, b.base - 6), lt(rgb(0x2A2A30)));
            c.fill(box(x + 3, doorTop + 3, x + 31, b.base - 9),
                   lt(mix(s.accent, rgb(0x2A3A70), static_cast<float>(i))));
            c.fill(circle(x + 17, doorTop + 16, 7), lt(rgb(0xFFE0B0)));
        }
    }
    if (s.decor & kAwning) paintAwning(c, lt, b.x + 8, b.x + b.w - 8, doorTop - 14, s.accent);
    if (s.decor & kLanterns) paintLanterns(c, lt, b.x - 10, b.x + b.w + 10, top + 6, 7, s.accent);
    // A null sign means none is painted. With a clock, cross or dome it drops from 22 to 50 below
    // the wall top, which clears the cross plate ending at top + 38.
    if (s.sign)
        paintSign(c, lt, cx, top + (s.decor & (kClock | kCross | kDome) ? 50 : 22), s.sign, 2.0f,
                  s.accent, rgb(0xFFF6DC), (s.decor & kMarquee) || s.roofKind == Roof::Flat);
    if (s.decor & kCranes)
        for (int i = 0; i < 2; ++i) {
            const float x = i ? 430.0f : 70.0f;
            c.fill(box(x - 3, 90, x + 3, b.base), lt(rgb(0xD08030)));
            c.fill(box(x - 40, 88, x + 50, 94), lt(rgb(0xD08030)));
            c.fill(segment(x + 40, 94, x + 40, 140, 0.6f), lt(rgb(0x303030)));
        }
    (void)seed;
}

}  // namespace

// Paints from back to front: sky, hills, skyline, two neighbours, the landmark with its decor,
// then paving, trees and lamps, with grain over the result. Backdrops and neighbours get different
// offsets of seed so that their random patterns differ, while the same seed repeats the picture.
void paintLandmark(Canvas& c, const Lighting& lt, const LandmarkScene& s, uint32_t seed) {
    paintSky(c, lt.light, 215, seed);
    paintHills(c, lt, 215, 38, rgb(0x7FA87A), seed + 1);
    paintSkyline(c, lt, 222, seed + 2);
    const Building b{(kW - s.width) / 2,
                     kGroundLine,
                     s.width,
                     s.height,
                     s.wall,
                     s.roof,
                     s.roofKind,
                     s.columns,
                     s.rows,
                     (s.decor & (kShutter | kGlass)) ? 0.0f : 30.0f,
                     seed};
    // Neighbours half hidden behind the main building.
    paintBuilding(c, lt,
                  {b.x - 120, kGroundLine - 4, 110, s.height * 0.6f, kWalls[seed % 7],
                   kRoofs[seed % 5], Roof::Gable, 3, 2, 0, seed + 3});
    // Adding 3 before % 7 and 2 before % 5 gives this neighbour another wall and roof colour than
    // the left one for every seed: seed 5 takes walls 5 and 1, roofs 0 and 2.
    paintBuilding(c, lt,
                  {b.x + b.w + 12, kGroundLine - 4, 110, s.height * 0.55f, kWalls[(seed + 3) % 7],
                   kRoofs[(seed + 2) % 5], Roof::Flat, 3, 2, 0, seed + 4});
    paintBuilding(c, lt, b);
    paintDecor(c, lt, s, b, seed);
    if (s.decor & kFence) {
        c.fill(box(0, kGroundLine - 26, b.x + 20, kGroundLine), lt(rgb(0x4F7F45)));
        c.fill(box(b.x + b.w - 20, kGroundLine - 26, kW, kGroundLine), lt(rgb(0x4F7F45)));
        for (float x : {b.x + 20, b.x + b.w - 30})
            c.fill(box(x, kGroundLine - 40, x + 10, kGroundLine), lt(rgb(0x8A8070)));
    }
    paintPaving(c, lt, kGroundLine, rgb(0xC2B49A), seed + 5);
    const Rgb leaves = (s.decor & kBlossom) ? rgb(0xF2B8C8) : rgb(0x4F8F45);
    paintTree(c, lt, 36, kGroundLine + 14, 60, leaves);
    paintTree(c, lt, kW - 40, kGroundLine + 16, 64, leaves);
    paintLamp(c, lt, 96, kGroundLine + 20, 84);
    paintLamp(c, lt, kW - 100, kGroundLine + 20, 84);
    if (s.decor & kBlossom)
        for (int i = 0; i < 40; ++i)
            c.fill(ellipse(pick(seed, i) * kW, 150 + pick(seed, i + 50) * 170, 1.8f, 1.1f),
                   lt(rgb(0xF8D0DC)), 0.9f);
    c.grain(0.03f, seed, 2);
}

// Lays houses from left to right until the canvas is full, then paints ground and paving over
// their feet, and lanterns, gate and lamps in front. Ground, houses and street lamps all take
// their height from baseAt, so they follow the same slope.
void paintStreet(Canvas& c, const Lighting& lt, const StreetScene& s, uint32_t seed) {
    const float lift = s.uphill ? 0.32f : 0.0f;  // the ground rises to the right
    // Flat streets give 246 everywhere. Uphill the slope is 0.16, so x = 100 gives 230 and x = 400
    // gives 182.
    auto baseAt = [&](float x) { return kGroundLine - 6 - lift * x * 0.5f; };
    paintSky(c, lt.light, 200, seed);
    paintHills(c, lt, 205, 30, rgb(0x86AE80), seed + 1);
    paintSkyline(c, lt, 212, seed + 2);
    for (float x = -6; x < kW;) {
        // The first house starts at -6, cut by the left edge; adding 11 makes the key 5 there and
        // keeps it positive for the cast to unsigned below.
        const int i = static_cast<int>(x) + 11;
        const float w = s.grand ? 150 : 84 + 36 * pick(seed, i);
        const float h = s.grand ? 110 : 80 + 60 * pick(seed, i + 1);
        // The index stays within the table only while pick returns less than 1.
        const Rgb wall = kWalls[static_cast<int>(pick(seed, i + 2) * 7)];
        const Rgb roof = kRoofs[static_cast<int>(pick(seed, i + 3) * 5)];
        // The base is taken at the middle of the house, so each house stands level; on the uphill
        // side the ground painted later covers its foot.
        const float base = baseAt(x + w / 2);
        // The || binds tighter than ?:, so a grand street has gables throughout and other streets
        // get either roof by chance.
        paintBuilding(c, lt,
                      {x, base, w, h, wall, roof,
                       pick(seed, i + 4) > 0.5f || s.grand ? Roof::Gable : Roof::Flat,
                       s.grand ? 4 : 3, 2, 22, seed + static_cast<uint32_t>(i)});
        if (s.decor & kAwning)
            paintAwning(c, lt, x + 6, x + w - 6, base - 48,
                        kRoofs[static_cast<int>(pick(seed, i + 5) * 5)]);
        if (s.decor & kMarquee)
            paintSign(c, lt, x + w / 2, base - h + 18, pick(seed, i + 6) > 0.5f ? "BAR" : "BLUES",
                      1.6f, mix(s.accent, rgb(0x202040), pick(seed, i + 7)), rgb(0xFFE8F0), true);
        if (s.decor & kFence) {
            c.fill(box(x, base - 30, x + w - 4, base + 2, 6), lt(rgb(0x46753F)));
            c.fill(box(x + w / 2 - 14, base - 36, x + w / 2 + 14, base + 2), lt(rgb(0x8A8070)));
        }
        x += w + (s.grand ? 18 : 4);
    }
    std::vector<float> ground = {0, baseAt(0), kW, baseAt(kW), kW, kH, 0, kH};
    c.fill(polygon(ground), lt(rgb(0x9C9080)));
    paintPaving(c, lt, kGroundLine + 6, rgb(0xBDAE94), seed + 5);
    // On a slope the band between the rising ground line and the paving gets its own colour,
    // reaching 2 rows past the paving's start at kGroundLine + 6 so that no gap shows between
    // them.
    if (s.uphill)
        c.fill(polygon({0, baseAt(0), kW, baseAt(kW), kW, kGroundLine + 8, 0, kGroundLine + 8}),
               lt(rgb(0xA89C88)));
    if (s.decor & kLanterns) {
        paintLanterns(c, lt, 0, kW * 0.5f, 96, 6, s.accent);
        paintLanterns(c, lt, kW * 0.5f, kW, 104, 6, s.accent);
    }
    // The gate has fixed coordinates around x = 256: the posts reach from 120 to 392 and the roof
    // overhangs them by 24 on each side.
    if (s.decor & kGate) {
        const Rgb red = rgb(0xC8302C);
        c.fill(box(120, 60, 132, kGroundLine + 10), lt(red));
        c.fill(box(380, 60, 392, kGroundLine + 10), lt(red));
        c.fill(polygon({96, 56, 256, 34, 416, 56, 404, 66, 108, 66}), lt(rgb(0x2E6E4E)));
        c.fill(box(140, 70, 372, 80), lt(red));
        paintSign(c, lt, 256, 50, "GATE", 1.6f, rgb(0xE8C040), rgb(0xC8302C), false);
    }
    for (float x : {60.0f, 300.0f}) paintLamp(c, lt, x, baseAt(x) + 20, 90);
    c.grain(0.03f, seed, 2);
}

}  // namespace vmtool
