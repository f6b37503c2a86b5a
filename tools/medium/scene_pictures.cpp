// A first set of scene pictures: a street by day and by night, the black background and
// the guide characters' first four expressions.
#include <cmath>
#include <cstdio>

#include "medium/canvas.h"
#include "medium/cast.h"
#include "medium/medium_parts.h"

namespace vmtool {

namespace {

// Backgrounds fill the 512 x 320 opening of the main frame.
constexpr int kSceneW = 512, kSceneH = 320;

struct StreetLight {
    Rgb skyTop, skyBottom, hills, wall, roofShade, road, window;
    bool night;
};

void paintHouse(Canvas& c, float x, float base, float w, float h, Rgb wall, Rgb roof,
                const StreetLight& light, uint32_t seed) {
    const Rgb outline = scale(wall, 0.45f);
    c.fill(box(x - 1, base - h - 1, x + w + 1, base + 1), outline);
    c.fill(box(x, base - h, x + w, base), wall);
    c.fill(polygon({x - 8, base - h, x + w / 2, base - h - w * 0.45f, x + w + 8, base - h}), roof);
    c.fill(polygon({x + w / 2, base - h - w * 0.45f, x + w + 8, base - h, x + w / 2, base - h}),
           scale(roof, 0.8f));
    const int columns = static_cast<int>(w / 26);
    for (int i = 0; i < columns; ++i)
        for (int row = 0; row < 2; ++row) {
            const float wx = x + 10 + i * (w - 20) / std::max(columns, 1);
            const float wy = base - h + 14 + row * h * 0.45f;
            const bool lit = !light.night || valueNoise(i * 3.1f, row * 2.7f + seed, seed) > -0.2f;
            c.fill(box(wx - 1, wy - 1, wx + 15, wy + 19), outline);
            c.fill(box(wx, wy, wx + 14, wy + 18), lit ? light.window : scale(light.window, 0.3f));
            c.fill(box(wx + 6.5f, wy, wx + 7.5f, wy + 18), outline);
        }
    c.fill(box(x + w / 2 - 9, base - 30, x + w / 2 + 9, base), scale(wall, 0.55f));
}

void paintTree(Canvas& c, float x, float base, float size, Rgb leaves) {
    c.fill(box(x - 3, base - size * 0.9f, x + 3, base), rgb(0x4A3322));
    for (int i = 0; i < 5; ++i) {
        const float a = i * 1.256f;
        c.fill(circle(x + std::cos(a) * size * 0.3f, base - size - std::sin(a) * size * 0.22f,
                      size * 0.42f),
               scale(leaves, 0.85f + 0.06f * i));
    }
}

Canvas street(bool night) {
    const StreetLight light =
        night ? StreetLight{rgb(0x0B1230), rgb(0x34305A), rgb(0x1C2A3A), rgb(0x6E6A80),
                            rgb(0x2A2438), rgb(0x2C2C3A), rgb(0xFFD27A), true}
              : StreetLight{rgb(0x6FB4EC), rgb(0xDDEEF5), rgb(0x8DB77A), rgb(0xF1E2C6),
                            rgb(0x9E4B3A), rgb(0xB7A48A), rgb(0xA9D2E8), false};
    Canvas c(kSceneW, kSceneH);
    c.verticalGradient(light.skyTop, light.skyBottom);
    if (night) {
        for (int i = 0; i < 70; ++i) {
            const float x = std::fmod(i * 97.3f, kSceneW), y = std::fmod(i * 41.7f, 150.0f);
            c.fill(circle(x, y, 0.6f + 0.5f * (i % 3 == 0)), rgb(0xFFF6D8), 0.8f);
        }
        c.fill(circle(420, 54, 20), rgb(0xFFF3C4));
        c.fill(circle(411, 48, 17), light.skyTop, 0.9f);
    } else {
        for (auto [x, y, s] : {std::tuple{90.0f, 50.0f, 1.0f}, {330.0f, 34.0f, 0.8f}}) {
            for (int i = 0; i < 4; ++i)
                c.fill(ellipse(x + i * 18 * s, y + (i % 2) * 4, 26 * s, 13 * s), rgb(0xFFFFFF),
                       0.85f);
        }
    }
    c.fill(polygon({0, 190, 120, 150, 240, 175, 360, 140, 512, 170, 512, 230, 0, 230}),
           light.hills);
    const Rgb roofs[] = {rgb(0x9E4B3A), rgb(0x3F6E8C), rgb(0x7A5A3A), rgb(0x5E7F4A)};
    const float xs[] = {12, 128, 262, 380};
    const float ws[] = {100, 118, 104, 120};
    const float hs[] = {92, 120, 100, 110};
    for (int i = 0; i < 4; ++i)
        paintHouse(c, xs[i], 246, ws[i], hs[i], light.wall,
                   night ? scale(roofs[i], 0.45f) : roofs[i], light, static_cast<uint32_t>(i + 3));
    paintTree(c, 120, 250, 48, night ? rgb(0x1F3B2C) : rgb(0x4F8F45));
    paintTree(c, 372, 252, 56, night ? rgb(0x1F3B2C) : rgb(0x5A9B4C));
    // Cobbles, larger towards the viewer, each a little lighter or darker than the next.
    c.fill(box(0, 246, kSceneW, kSceneH), scale(light.road, 0.72f));
    float y = 248;
    for (int row = 0; y < kSceneH; ++row) {
        const float h = 7 + row * 2.2f, w = h * 2.1f;
        for (float x = -(row % 2) * w / 2; x < kSceneW; x += w + 2) {
            const float shade = 0.92f + 0.1f * valueNoise(x * 0.37f, row * 1.7f, 5);
            c.fill(box(x + 1, y, x + w, y + h, h * 0.35f), scale(light.road, shade));
        }
        y += h + 2;
    }
    if (night) {
        for (float x : {70.0f, 330.0f}) {
            c.fill(box(x - 2, 170, x + 2, 250), rgb(0x222230));
            c.fill(circle(x, 168, 26), rgb(0xFFD27A), 0.18f);
            c.fill(circle(x, 168, 6), rgb(0xFFF0B8));
        }
    }
    c.grain(night ? 0.05f : 0.03f, night ? 21u : 20u, 2);
    return c;
}

}  // namespace

bool writeScenePictures(const std::filesystem::path& root, std::string& problem) {
    const std::string dir = root.string();
    if (!saveBmp16(dir, "SYSTEM/BG_A00As.BMP", street(false), false, problem) ||
        !saveBmp16(dir, "SYSTEM/BG_A00Bs.BMP", street(true), false, problem) ||
        !saveBmp16(dir, "SYSTEM/BG_BLCKs.BMP", Canvas(kSceneW, kSceneH), false, problem))
        return false;
    // Characters stand on the bottom edge of the screen, within the frame's opening.
    constexpr Expression kFaces[4] = {Expression::Smile, Expression::Happy, Expression::Sad,
                                      Expression::Surprised};
    for (int who = 0; who < kGuideCount; ++who)
        for (int face = 0; face < 4; ++face) {
            Canvas c(512, 384, {}, 0);
            paintPortrait(c, castMember(who), kFaces[face], 256, 150, 62, true);
            char name[40];
            std::snprintf(name, sizeof name, "SYSTEM/CH_%c00%dX.BMP", 'A' + who, face);
            if (!saveBmp16(dir, name, c, true, problem)) return false;
        }
    return true;
}

}  // namespace vmtool
