// The open places of the town: park, shrine, lookout, race track, bridge, coast, cave,
// balloon fair, a balloon in flight and the school courtyard.
#include <algorithm>
#include <cmath>

#include "medium/scene_settings.h"

namespace vmtool {

namespace {

// Many positions below are plain numbers laid out for a canvas 512 wide with its middle at x =
// 256, so changing kSceneWidth would not move them.
constexpr float kW = kSceneWidth, kH = kSceneHeight;
constexpr float kPi = 3.14159265f;

// Draws the envelope round (x, y), then two ropes and the basket hanging below, with sizes taken
// from r. The balloon reaches 1.75 r below the centre: r = 44 at y = 150 ends at row 227.
void paintBalloon(Canvas& c, const Lighting& lt, float x, float y, float r, Rgb a, Rgb b) {
    c.fill(ellipse(x, y, r, r * 1.15f), [&](float px, float) {
        // Six bands across: the left rim gives 0, the middle 3, and px = x - r / 2 gives
        // floor(1.5) = 1. Odd bands take a, even ones b; floor puts a pixel just outside the left
        // rim in band -1, which counts as odd.
        const int band = static_cast<int>(std::floor((px - x) / r * 3 + 3));
        const Rgb col = band % 2 ? a : b;
        return lt(scale(col, 1.05f - 0.3f * std::abs(px - x) / r));
    });
    c.fill(segment(x - r * 0.35f, y + r * 1.05f, x - r * 0.2f, y + r * 1.5f, 0.5f),
           lt(rgb(0x3A3030)));
    c.fill(segment(x + r * 0.35f, y + r * 1.05f, x + r * 0.2f, y + r * 1.5f, 0.5f),
           lt(rgb(0x3A3030)));
    c.fill(box(x - r * 0.22f, y + r * 1.5f, x + r * 0.22f, y + r * 1.75f, 1), lt(rgb(0x8A5A30)));
}

// The parts scale with size and are measured up from base. The lower beam runs past the pillars,
// and the top beam narrows downwards from 0.7 to 0.62 under a slightly wider black cap, so the
// gate is 1.06 times size high: 170 gives about 180 rows.
void paintTorii(Canvas& c, const Lighting& lt, float cx, float base, float size) {
    // Both colours have already been through lt here, so the fills below must not apply it again.
    const Rgb red = lt(rgb(0xD2402C)), black = lt(rgb(0x2A2424));
    for (float side : {-1.0f, 1.0f})
        c.fill(box(cx + side * size * 0.42f - size * 0.05f, base - size,
                   cx + side * size * 0.42f + size * 0.05f, base),
               red);
    c.fill(box(cx - size * 0.55f, base - size * 0.78f, cx + size * 0.55f, base - size * 0.7f), red);
    c.fill(polygon({cx - size * 0.7f, base - size * 1.0f, cx + size * 0.7f, base - size * 1.0f,
                    cx + size * 0.62f, base - size * 0.9f, cx - size * 0.62f, base - size * 0.9f}),
           red);
    c.fill(box(cx - size * 0.72f, base - size * 1.06f, cx + size * 0.72f, base - size * 1.0f, 2),
           black);
}

void paintStoneLantern(Canvas& c, const Lighting& lt, float x, float base, float s) {
    const Rgb stone = lt(rgb(0xA8A49A));
    c.fill(box(x - s * 0.35f, base - s * 0.15f, x + s * 0.35f, base), stone);
    c.fill(box(x - s * 0.12f, base - s * 0.7f, x + s * 0.12f, base - s * 0.15f), stone);
    c.fill(box(x - s * 0.3f, base - s * 1.0f, x + s * 0.3f, base - s * 0.7f), stone);
    // The glow goes over the stone but under the window, which then stays sharp in the middle of
    // it.
    if (lt.lampsLit()) paintGlow(c, x, base - s * 0.85f, s, rgb(0xFFC060), 0.4f);
    c.fill(box(x - s * 0.15f, base - s * 0.95f, x + s * 0.15f, base - s * 0.75f),
           lt.lampsLit() ? rgb(0xFFE0A0) : lt(rgb(0x504840)));
    c.fill(
        polygon({x - s * 0.5f, base - s * 1.0f, x, base - s * 1.3f, x + s * 0.5f, base - s * 1.0f}),
        stone);
}

void themePark(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 230, seed);
    paintHills(c, lt, 230, 40, rgb(0x6E9E6A), seed + 1);
    // The big wheel.
    const float wx = 370, wy = 120, r = 96;
    for (int i = 0; i < 12; ++i) {
        const float a = i * kPi / 6;
        c.fill(segment(wx, wy, wx + std::cos(a) * r, wy + std::sin(a) * r, 1), lt(rgb(0xE8E8F0)));
    }
    c.fill(subtract(circle(wx, wy, r + 2), circle(wx, wy, r - 2)), lt(rgb(0xE8E8F0)));
    for (int i = 0; i < 12; ++i) {
        // The offset of 0.2 radians, about 11 degrees, hangs the cabins beside the spokes, which
        // are 30 degrees apart.
        const float a = i * kPi / 6 + 0.2f;
        const float gx = wx + std::cos(a) * r, gy = wy + std::sin(a) * r;
        const Rgb colours[] = {rgb(0xE84A5F), rgb(0xF7B733), rgb(0x4ABDAC), rgb(0x7A6FF0)};
        // The box extends down from the rim point, so a cabin hangs upright wherever it is on the
        // wheel.
        c.fill(box(gx - 7, gy, gx + 7, gy + 12, 3), lt(colours[i % 4]));
        if (lt.lampsLit()) paintGlow(c, gx, gy + 6, 10, rgb(0xFFD080), 0.3f);
    }
    c.fill(polygon({wx - 40, 250, wx, wy, wx + 40, 250}), lt(rgb(0xB0B4C0)));
    // A dinosaur towering over the gate.
    const Rgb dino = lt(rgb(0x5E8C4A));
    // Body, tail, neck, head and legs overlap in one colour and so merge into a single outline;
    // the eye has to follow the head.
    c.fill(ellipse(140, 170, 70, 40), dino);
    c.fill(polygon({70, 170, 10, 200, 80, 185}), dino);
    c.fill(polygon({180, 150, 210, 70, 235, 75, 215, 160}), dino);
    c.fill(ellipse(232, 72, 22, 12), dino);
    c.fill(circle(240, 68, 2.5f), lt(rgb(0x201810)));
    for (float x : {110.0f, 170.0f}) c.fill(box(x - 10, 190, x + 10, 250), dino);
    for (int i = 0; i < 6; ++i)
        c.fill(polygon({100.0f + i * 18, 134, 108.0f + i * 18, 118, 116.0f + i * 18, 134}),
               lt(rgb(0xE0A040)));
    // Gate with the park's name.
    c.fill(box(60, 200, 76, 262), lt(rgb(0xC04A30)));
    c.fill(box(236, 200, 252, 262), lt(rgb(0xC04A30)));
    paintSign(c, lt, 156, 204, "DINO PARK", 2.0f, rgb(0x2E6E4E), rgb(0xFFE080), true);
    paintPaving(c, lt, 256, rgb(0xC9B48E), seed + 2);
    for (float x : {30.0f, 480.0f}) paintTree(c, lt, x, 270, 58, rgb(0x4F8F45));
}

// Paints two pictures that share sky, trees and grain: with yard set, the hall with its path,
// otherwise the steps and the gate.
void shrine(Canvas& c, const Lighting& lt, bool yard, uint32_t seed) {
    paintSky(c, lt.light, 220, seed);
    // Dark cedars on both sides.
    for (int i = 0; i < 8; ++i) {
        // Trees 0 to 3 step inwards from the left and 4 to 7 mirror them from the right: i = 1
        // stands at 54 and i = 5 at kW - 54. The middle stays free for hall or gate.
        const float x = i < 4 ? 20.0f + i * 34 : kW - 20 - (i - 4) * 34;
        c.fill(polygon({x - 26, 260, x, 30 + 20 * pick(seed, i), x + 26, 260}), lt(rgb(0x2F5A3A)));
    }
    if (yard) {
        // The shrine hall behind the stone path.
        c.fill(box(150, 150, 362, 248), lt(rgb(0x8A4A32)));
        c.fill(polygon({120, 154, 256, 84, 392, 154}), lt(rgb(0x4A5A4E)));
        c.fill(box(116, 150, 396, 158, 2), lt(rgb(0x3A463E)));
        // This gives pillars at 166, 212, 258 and 304. The door painted next spans 226 to 286 and
        // covers the third one.
        for (float x = 166; x < 350; x += 46) c.fill(box(x, 158, x + 6, 248), lt(rgb(0xC0503A)));
        c.fill(box(226, 176, 286, 248), lt(rgb(0x3A2420)));
        paintGrass(c, lt, 248, rgb(0xB8AC90), seed + 1);
        c.fill(polygon({226, 248, 286, 248, 340, kH, 172, kH}), lt(rgb(0xD8D0C0)));
        paintStoneLantern(c, lt, 150, 300, 60);
        paintStoneLantern(c, lt, 362, 300, 60);
    } else {
        // Steps rising to the gate.
        paintGrass(c, lt, 230, rgb(0x6E9A5A), seed + 1);
        for (int i = 0; i < 9; ++i) {
            // Each step is 10 lower and 24 wider than the one above, so nine of them run from 100
            // wide at row 230 to 292 wide, ending at row 320.
            const float y = 230 + i * 10, half = 50 + i * 12;
            c.fill(box(256 - half, y, 256 + half, y + 10),
                   lt(scale(rgb(0xC8C0B0), 0.9f + 0.02f * i)));
            c.fill(box(256 - half, y + 8, 256 + half, y + 10), lt(rgb(0x8C8478)));
        }
        paintTorii(c, lt, 256, 236, 170);
        paintStoneLantern(c, lt, 120, 300, 50);
        paintStoneLantern(c, lt, 392, 300, 50);
    }
    c.grain(0.03f, seed, 2);
}

void lookout(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 170, seed);
    paintWater(c, lt, 170, 230, seed + 1);
    // The harbour city along the shore.
    for (float x = 0; x < kW; x += 14) {
        // Multiplying two picks makes low buildings common and towers rare: two halves give 16 +
        // 15 = 31, and 76 is the limit.
        const float h =
            16 + 60 * pick(seed, static_cast<int>(x)) * pick(seed, static_cast<int>(x) + 1);
        c.fill(box(x, 236 - h, x + 12, 236),
               lt(mix(rgb(0x8090A8), rgb(0xC0C8D8), pick(seed, static_cast<int>(x) + 2))));
        // Window rows are 6 apart and stop before row 232, so they stay above the shore strip at
        // 236.
        if (lt.lampsLit())
            for (float y = 236 - h + 4; y < 232; y += 6)
                if (pick(seed, static_cast<int>(x * 3 + y)) > 0.45f)
                    c.fill(box(x + 3, y, x + 6, y + 2), rgb(0xFFD880));
    }
    c.fill(box(0, 236, kW, 250), lt(rgb(0x5A6A5A)));
    // The deck: floor boards and a railing in front.
    c.fill(box(0, 250, kW, kH), [&](float x, float) {
        return lt(std::fmod(x, 32.0f) < 1.5f ? rgb(0x6A4A30) : rgb(0x9A7048));
    });
    c.fill(box(0, 262, kW, 268), lt(rgb(0x4A4A52)));
    c.fill(box(0, 290, kW, 294), lt(rgb(0x4A4A52)));
    for (float x = 10; x < kW; x += 40) c.fill(box(x, 262, x + 5, kH), lt(rgb(0x4A4A52)));
    c.fill(box(420, 190, 432, 262), lt(rgb(0x5A5A66)));  // a telescope on its post
    c.fill(box(404, 176, 446, 194, 6), lt(rgb(0x3A5A8A)));
}

void raceTrack(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 150, seed);
    // Stands with a crowd of dots and flood lights.
    c.fill(polygon({0, 150, kW, 120, kW, 180, 0, 200}), lt(rgb(0x8A8A96)));
    for (int i = 0; i < 300; ++i) {
        // The rows follow the stand's top edge, which climbs from 150 to 120. Halfway across, a
        // dot lies between 141 and 179, inside the stand, whose lower edge is at 190 there.
        const float x = pick(seed, i) * kW, y = 150 - x * 30 / kW + 6 + pick(seed, i + 400) * 38;
        const Rgb colours[] = {rgb(0xE84A5F), rgb(0xF7F3E8), rgb(0x3A6EA8), rgb(0xF7B733)};
        c.fill(circle(x, y, 1.6f), lt(colours[i % 4]));
    }
    for (float x : {80.0f, 430.0f}) {
        c.fill(box(x - 2, 40, x + 2, 140), lt(rgb(0x4A4A52)));
        c.fill(box(x - 14, 30, x + 14, 44), lt.lampsLit() ? rgb(0xFFFBE0) : lt(rgb(0xDDE0E4)));
        if (lt.lampsLit()) paintGlow(c, x, 37, 80, rgb(0xFFF0C0), 0.3f);
    }
    paintGrass(c, lt, 196, rgb(0x5E9A4A), seed + 1);
    // The track sweeping round, with a kerb of red and white.
    c.fill(polygon({0, 230, 200, 212, 512, 222, 512, 300, 260, 290, 0, 320}), lt(rgb(0x4A4C52)));
    for (int i = 0; i < 26; ++i) {
        // The kerb sits on the track's upper edge, made of two straight pieces: x = 100 gives 230
        // - 9 = 221, and x = 360 gives 212 + 160 * 10 / 312, about 217. These slopes repeat the
        // corner points of the track polygon, so both must change together.
        const float x = i * 20.0f, y = 230 - x * 18 / 200;
        c.fill(box(x, (x < 200 ? y : 212 + (x - 200) * 10 / 312) - 5, x + 10,
                   (x < 200 ? y : 212 + (x - 200) * 10 / 312)),
               lt(i % 2 ? rgb(0xF2F2F2) : rgb(0xD0302C)));
    }
    // A chequered line.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 2; ++j)
            c.fill(box(300 + j * 8, 226 + i * 11, 308 + j * 8, 237 + i * 11),
                   lt((i + j) % 2 ? rgb(0x101010) : rgb(0xF8F8F8)));
}

void bridge(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 200, seed);
    paintHills(c, lt, 200, 26, rgb(0x7A9A8A), seed + 1);
    paintWater(c, lt, 200, kH, seed + 2);
    const Rgb steel = lt(rgb(0xE8ECF0));
    for (float x : {150.0f, 390.0f}) {
        c.fill(box(x - 7, 40, x + 7, 230), steel);
        c.fill(box(x - 12, 60, x + 12, 68), steel);
        c.fill(box(x - 12, 120, x + 12, 128), steel);
    }
    // Height of the main cable, larger being lower. Between the towers t runs from -1 to 1 and x =
    // 270 sags to 164; outside them x = 50 gives about 117, and the pieces meet at 44 on both
    // towers. Each return must stay float, since a lambda without a declared return type allows
    // just one: 1.1 instead of 1.1f would not compile.
    auto cableY = [](float x) {
        if (x < 150) return 44 + (150 - x) * (150 - x) / 150 * 1.1f;
        if (x > 390) return 44 + (x - 390) * (x - 390) / 150 * 1.1f;
        const float t = (x - 270) / 120;
        return 44 + 120 * (1 - t * t);
    };
    for (float x = 0; x < kW; x += 4)
        c.fill(segment(x, cableY(x), x + 4, cableY(x + 4), 1.2f), steel);
    // The hangers end at 196, the top of the deck, which is painted after them.
    for (float x = 6; x < kW; x += 12) c.fill(segment(x, cableY(x), x, 196, 0.4f), steel);
    c.fill(box(0, 196, kW, 206), lt(rgb(0x8A9098)));
    if (lt.lampsLit())
        for (float x = 10; x < kW; x += 26) {
            paintGlow(c, x, 194, 10, rgb(0xFFD080), 0.5f);
            c.fill(circle(x, 194, 1.5f), rgb(0xFFF0C0));
        }
}

void coast(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 160, seed);
    paintWater(c, lt, 160, 240, seed + 1);
    for (int i = 0; i < 3; ++i) {  // waves running onto the sand
        // The wave bands begin 9 rows apart; the sand painted afterwards covers whatever runs
        // below its edge near row 250.
        const float y = 232 + i * 9;
        c.fill(polygon({0, y, 128, y - 4, 256, y + 2, 384, y - 3, kW, y + 1, kW, y + 5, 0, y + 5}),
               lt(rgb(0xF4F8FA)), 0.8f);
    }
    c.fill(polygon({0, 250, 170, 244, 340, 252, kW, 246, kW, kH, 0, kH}), [&](float x, float y) {
        // Dividing x by 6 and y by 3 stretches the noise sideways, so the patches of sand are
        // twice as wide as high.
        return lt(scale(rgb(0xE8D4A8), 0.93f + 0.08f * valueNoise(x / 6, y / 3, seed)));
    });
    c.fill(polygon({380, 250, 420, 214, 470, 204, 512, 210, 512, 260}),
           lt(rgb(0x6A625A)));  // rocks
    for (int i = 0; i < 5; ++i)
        c.fill(ellipse(60.0f + i * 90, 290 + (i % 2) * 12, 5, 3), lt(rgb(0xF0E8E0)));  // shells
}

// Builds the view in a canvas of its own, copies it through the mouth, then covers the hard edge
// of the ellipse with rocks, points and floor; the vignette comes last so that it acts on all of
// them.
void cave(Canvas& c, const Lighting& lt, uint32_t seed) {
    c.verticalGradient(lt(rgb(0x2A2622)), lt(rgb(0x151210)));
    // The mouth of the cave with the sea beyond.
    Canvas outside(kSceneWidth, kSceneHeight);
    paintSky(outside, lt.light, 190, seed);
    paintWater(outside, lt, 190, kH, seed + 1);
    const Shape mouth = ellipse(300, 200, 150, 120);
    // Both canvases have the same size, so a pixel is read from the place it is written to. The
    // colour is already lit and does not pass through lt again, and the clamp keeps the index
    // inside the canvas at the borders.
    c.fill(mouth, [&](float x, float y) {
        return outside.at(std::clamp(static_cast<int>(x), 0, kSceneWidth - 1),
                          std::clamp(static_cast<int>(y), 0, kSceneHeight - 1));
    });
    // Rock: a ragged rim and hanging points.
    for (int i = 0; i < 14; ++i) {
        const float a = i * kPi / 7, x = 300 + std::cos(a) * 150, y = 200 + std::sin(a) * 120;
        c.fill(circle(x, y, 18 + 16 * pick(seed, i)), lt(rgb(0x3A342E)));
    }
    for (int i = 0; i < 7; ++i) {
        const float x = 180 + i * 38.0f;
        c.fill(polygon({x - 10, 70, x, 100 + 40 * pick(seed, i + 20), x + 10, 70}),
               lt(rgb(0x4A423A)));
    }
    c.fill(polygon({0, 280, 200, 262, 420, 276, kW, 268, kW, kH, 0, kH}), lt(rgb(0x4E463C)));
    vignette(c, 0.6f);
}

void fairground(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 230, seed);
    paintHills(c, lt, 235, 30, rgb(0x7AA86A), seed + 1);
    paintGrass(c, lt, 232, rgb(0x6EAA50), seed + 2);
    // Balloons and tents share these four pairs; i % 4 gives the fifth tent the first pair again.
    const Rgb pairs[][2] = {{rgb(0xE84A5F), rgb(0xF7F3E8)},
                            {rgb(0xF7B733), rgb(0x3A6EA8)},
                            {rgb(0x4ABDAC), rgb(0xFC4A1A)},
                            {rgb(0x7A6FF0), rgb(0xF7E46A)}};
    paintBalloon(c, lt, 90, 80, 26, pairs[0][0], pairs[0][1]);
    paintBalloon(c, lt, 420, 60, 20, pairs[1][0], pairs[1][1]);
    paintBalloon(c, lt, 300, 150, 44, pairs[2][0], pairs[2][1]);
    paintBalloon(c, lt, 170, 190, 36, pairs[3][0], pairs[3][1]);
    for (int i = 0; i < 5; ++i) {  // tents of the fair
        const float x = 20 + i * 110.0f;
        c.fill(polygon({x, 270, x + 40, 236, x + 80, 270}), lt(pairs[i % 4][0]));
        c.fill(box(x + 4, 270, x + 76, 300), lt(pairs[i % 4][1]));
    }
}

void inFlight(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, kH, seed);
    for (int i = 0; i < 5; ++i) {  // clouds below and around
        const float x = pick(seed, i + 10) * kW, y = 200 + pick(seed, i + 20) * 100,
                    s = 50 + 40 * pick(seed, i + 30);
        // Five puffs make a cloud. Their centres are 0.5 s apart and they reach 0.6 s each way, so
        // they overlap; the odd ones sit 0.2 s higher.
        for (int k = 0; k < 5; ++k)
            c.fill(ellipse(x + (k - 2) * s * 0.5f, y - (k % 2) * s * 0.2f, s * 0.6f, s * 0.35f),
                   lt(rgb(0xFAFCFF)), 0.9f);
    }
    paintBalloon(c, lt, 420, 120, 30, rgb(0xF7B733), rgb(0x3A6EA8));
    // The basket's rim and ropes in front of the viewer.
    c.fill(box(0, 262, kW, kH), [&](float x, float y) {
        // The product of two sines alternates lighter and darker patches about 4 pixels across,
        // like a weave, with brightness between 0.7 and 1.
        return lt(scale(rgb(0xA87A48), 0.85f + 0.15f * std::sin(x * 0.8f) * std::sin(y * 0.9f)));
    });
    c.fill(box(0, 256, kW, 266, 4), lt(rgb(0x6A4A2A)));
    for (float x : {40.0f, 472.0f})
        c.fill(segment(x, 0, x + (x < 256 ? 20 : -20), 258, 2.5f), lt(rgb(0xC8B080)));
}

void courtyard(Canvas& c, const Lighting& lt, uint32_t seed) {
    paintSky(c, lt.light, 120, seed);
    // School wings on three sides, a fountain and cherry trees.
    paintBuilding(c, lt,
                  {-10, 250, 150, 200, rgb(0xF4EDE0), rgb(0x7A7A80), Roof::Flat, 3, 4, 0, seed});
    paintBuilding(
        c, lt, {372, 250, 150, 200, rgb(0xF4EDE0), rgb(0x7A7A80), Roof::Flat, 3, 4, 0, seed + 1});
    // The back wing spans 140 to 372, exactly the gap between the side wings, and its base is 50
    // rows higher, which places it farther off.
    paintBuilding(
        c, lt, {140, 200, 232, 110, rgb(0xEDE4D4), rgb(0x7A7A80), Roof::Flat, 5, 3, 28, seed + 2});
    paintGrass(c, lt, 200, rgb(0x72AE5A), seed + 3);
    c.fill(ellipse(256, 262, 60, 18), lt(rgb(0xB8B0A4)));
    c.fill(ellipse(256, 258, 50, 13), lt(rgb(0x6AAAD8)));
    c.fill(box(252, 218, 260, 258), lt(rgb(0xB8B0A4)));
    c.fill(ellipse(256, 218, 16, 5), lt(rgb(0xB8B0A4)));
    paintTree(c, lt, 120, 300, 70, rgb(0xF2B8C8));
    paintTree(c, lt, 400, 300, 70, rgb(0xF2B8C8));
    c.grain(0.03f, seed, 2);
}

}  // namespace

// Hands the canvas to the painter of the chosen place. There is no default case, so a vista
// without its own case would leave the canvas as it was, and a compiler that checks enum switches
// can point it out.
void paintVista(Canvas& c, const Lighting& lt, Vista vista, uint32_t seed) {
    switch (vista) {
        case Vista::ThemePark:
            return themePark(c, lt, seed);
        case Vista::ShrineGate:
            return shrine(c, lt, false, seed);
        case Vista::ShrineYard:
            return shrine(c, lt, true, seed);
        case Vista::Lookout:
            return lookout(c, lt, seed);
        case Vista::RaceTrack:
            return raceTrack(c, lt, seed);
        case Vista::Bridge:
            return bridge(c, lt, seed);
        case Vista::Coast:
            return coast(c, lt, seed);
        case Vista::Cave:
            return cave(c, lt, seed);
        case Vista::Fairground:
            return fairground(c, lt, seed);
        case Vista::InFlight:
            return inFlight(c, lt, seed);
        case Vista::Courtyard:
            return courtyard(c, lt, seed);
    }
}

}  // namespace vmtool
