// Lights, skies and glows of the scenes.
#include "medium/scene_light.h"

#include <algorithm>
#include <cmath>

namespace vmtool {

// Holds the colour arithmetic of light and the painters of sky, glow and edge shade. The operator
// scales each channel and adds a small offset for dusk and night, so even black takes on a tint
// there. paintSky lays down the gradient first, then the moon or sun with its glow from paintGlow,
// and clouds last. Its positions come from pick, which keeps no state, so the same seed always
// gives the same sky.
Rgb Lighting::operator()(Rgb c) const {
    switch (light) {
        case Light::Dusk:
            return {c.r * 0.95f + 12, c.g * 0.72f + 4, c.b * 0.62f + 10};
        case Light::Night:
            return {c.r * 0.26f + 4, c.g * 0.30f + 6, c.b * 0.46f + 16};
        case Light::Indoor:
            return {c.r * 1.02f, c.g * 0.99f, c.b * 0.94f};
        case Light::Day:
        default:
            return c;
    }
}

// Mixes seed and index with wrapping unsigned arithmetic, so neighbouring indices give unrelated
// values. Just 24 bits are kept: a float holds them exactly, and the result stays below 1.
float pick(uint32_t seed, int index) {
    uint32_t h = seed * 0x9E3779B1u + static_cast<uint32_t>(index) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFFF) / 16777216.0f;
}

namespace {

Rgb skyAt(Light light, float t) {  // t from 0 (top) to 1 (horizon)
    switch (light) {
        case Light::Dusk:
            return t < 0.55f ? mix(rgb(0x2B3575), rgb(0xC0607A), t / 0.55f)
                             : mix(rgb(0xC0607A), rgb(0xFFC27A), (t - 0.55f) / 0.45f);
        case Light::Night:
            // Squaring keeps the upper sky dark for longer: halfway down, only a quarter of the
            // change has happened.
            return mix(rgb(0x060A20), rgb(0x2A2F5C), t * t);
        default:
            return mix(rgb(0x4E9BE0), rgb(0xD6ECF6), t);
    }
}

void paintCloud(Canvas& c, float x, float y, float size, Rgb top, Rgb bottom) {
    for (int i = 0; i < 5; ++i) {
        // The second and fourth puffs are larger, 0.8 instead of 0.55 of the size, and sit higher,
        // which makes the outline bumpy.
        const float dx = (i - 2) * size * 0.55f, r = size * (0.55f + 0.25f * (i % 2 == 1));
        c.fill(
            ellipse(x + dx, y - (i % 2) * size * 0.25f, r * 1.2f, r * 0.8f),
            [&](float, float py) {
                // Measured from the cloud's own y and not the puff's, so one shade runs through
                // all five puffs.
                return mix(top, bottom, std::clamp((py - (y - size)) / (size * 1.6f), 0.0f, 1.0f));
            },
            0.9f);
    }
}

}  // namespace

// The horizon must be above 0, since heights are divided by it.
void paintSky(Canvas& c, Light light, float horizon, uint32_t seed) {
    c.fill(box(0, 0, static_cast<float>(c.width), horizon),
           [=](float, float y) { return skyAt(light, std::clamp(y / horizon, 0.0f, 1.0f)); });
    const float w = static_cast<float>(c.width);
    if (light == Light::Night) {
        for (int i = 0; i < 90; ++i) {
            // Stars use indices 0 to 179 for their places and 500 to 589 for their brightness. The
            // clouds' indices 40 to 63 fall within the first range, but the night branch returns
            // before any cloud is drawn.
            const float x = pick(seed, 2 * i) * w, y = pick(seed, 2 * i + 1) * horizon * 0.8f;
            c.fill(circle(x, y, 0.5f + 0.6f * (i % 5 == 0)), rgb(0xFFF6DC),
                   0.5f + 0.5f * pick(seed, i + 500));
        }
        const float mx = w * (0.15f + 0.7f * pick(seed, 900)), my = horizon * 0.25f;
        paintGlow(c, mx, my, 60, rgb(0x3A4470), 0.5f);
        c.fill(circle(mx, my, 16), rgb(0xFFF4CF));
        // A disc in the sky's colour at that height, shifted up and left, covers part of the moon
        // and leaves a crescent.
        c.fill(circle(mx - 7, my - 4, 14), skyAt(light, my / horizon), 0.92f);
        return;
    }
    if (light == Light::Dusk) {
        const float sx = w * (0.2f + 0.6f * pick(seed, 901));
        // The glow goes first so that the sun's disc stays clear on top of it.
        paintGlow(c, sx, horizon, horizon * 0.9f, rgb(0xFF9A4A), 0.45f);
        c.fill(circle(sx, horizon - 6, 26), rgb(0xFFE2A0));
    }
    const Rgb top = light == Light::Dusk ? rgb(0xFFC8A8) : rgb(0xFFFFFF);
    const Rgb bottom = light == Light::Dusk ? rgb(0xB8688A) : rgb(0xC9D6E6);
    for (int i = 0; i < 4; ++i)
        paintCloud(c, pick(seed, 40 + i) * w, horizon * (0.12f + 0.4f * pick(seed, 50 + i)),
                   10 + 12 * pick(seed, 60 + i), top, bottom);
}

void paintGlow(Canvas& c, float x, float y, float radius, Rgb colour, float strength) {
    // The square around the glow is cut to the canvas, so a centre near or beyond an edge is
    // allowed.
    const int xa = std::max(0, static_cast<int>(x - radius)),
              xb = std::min(c.width - 1, static_cast<int>(x + radius));
    const int ya = std::max(0, static_cast<int>(y - radius)),
              yb = std::min(c.height - 1, static_cast<int>(y + radius));
    for (int py = ya; py <= yb; ++py)
        for (int px = xa; px <= xb; ++px) {
            const float dx = px + 0.5f - x, dy = py + 0.5f - y;
            // Working with the squared distance avoids a root for each pixel; the radius must not
            // be 0.
            const float d2 = (dx * dx + dy * dy) / (radius * radius);
            if (d2 >= 1) continue;
            // Falls smoothly to 0 at the rim. Halfway out d2 is 0.25, which leaves 0.5625 of the
            // strength.
            const float k = (1 - d2) * (1 - d2) * strength;
            Rgb& p = c.at(px, py);
            p = {p.r + colour.r * k, p.g + colour.g * k, p.b + colour.b * k};
        }
}

void vignette(Canvas& c, float strength) {
    if (strength <= 0) return;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Offsets are fractions of each side, so the shade follows the canvas's proportions.
            // At strength 0.5 the middle of an edge keeps about 0.73 of its brightness and a
            // corner about 0.45.
            const float dx = (x + 0.5f) / c.width - 0.5f, dy = (y + 0.5f) / c.height - 0.5f;
            c.at(x, y) = scale(c.at(x, y), 1.0f - strength * 2.2f * (dx * dx + dy * dy));
        }
}

}  // namespace vmtool
