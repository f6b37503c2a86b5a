// Ground, nature and buildings of the generated places.
#include "medium/scene_parts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "medium/pixel_font.h"

namespace vmtool {

namespace {
// Draws landscape, street and building pieces as filled shapes, later fills covering earlier ones,
// so each painter works from back to front. Coordinates are pixels with y growing downwards, which
// is why a top edge is a base minus a height. Surfaces pass their colour through the given
// Lighting, while glows, lit bulbs and water glints skip it and so keep their brightness after
// dark. Irregular details come from valueNoise and pick with the caller's seed; the painters share
// no changing state. paintBuilding draws its windows through paintWindow.
const Rgb kWarmLight = rgb(0xFFD27A);
}  // namespace

void paintHills(Canvas& c, const Lighting& lt, float base, float height, Rgb colour,
                uint32_t seed) {
    std::vector<float> p = {0, base};
    for (int i = 0; i <= 32; ++i) {
        const float x = c.width * i / 32.0f;
        const float n =
            valueNoise(i / 5.0f, 0.5f, seed) * 0.6f + valueNoise(i / 1.7f, 2.5f, seed) * 0.25f;
        p.push_back(x);
        // The ridge stands at 0.55 of height plus two layers of noise, broad swells and smaller
        // bumps, so it can rise above base - height. The clamp in the fill below keeps such peaks
        // at the plain colour; height must not be 0, as it divides there.
        p.push_back(base - height * (0.55f + n));
    }
    p.push_back(static_cast<float>(c.width));
    p.push_back(base);
    c.fill(polygon(p), [&](float, float y) {
        return lt(
            mix(colour, scale(colour, 0.8f), std::clamp((y - base + height) / height, 0.0f, 1.0f)));
    });
}

void paintPaving(Canvas& c, const Lighting& lt, float top, Rgb stone, uint32_t seed) {
    c.fill(box(0, top, static_cast<float>(c.width), static_cast<float>(c.height)),
           lt(scale(stone, 0.7f)));
    float y = top + 1;
    for (int row = 0; y < c.height; ++row) {
        // Row 0 has stones 5 high and 11 wide, row 10 has them 23 high and 50.6 wide. Odd rows
        // start half a stone to the left, so joints do not line up, and the dark fill laid first
        // shows through the gaps as mortar.
        const float h = 5 + row * 1.8f, w = h * 2.2f;
        for (float x = -(row % 2) * w / 2; x < c.width; x += w + 2) {
            const float shade = 0.9f + 0.12f * valueNoise(x * 0.37f, row * 1.7f, seed);
            c.fill(box(x + 1, y, x + w, y + h, h * 0.3f), lt(scale(stone, shade)));
        }
        y += h + 2;
    }
}

void paintRoad(Canvas& c, const Lighting& lt, float top, float bottom) {
    const float w = static_cast<float>(c.width);
    c.fill(box(0, top, w, bottom), lt(rgb(0x5C5F66)));
    c.fill(box(0, top, w, top + 4), lt(rgb(0xB9B4A8)));
    const float mid = (top + bottom) / 2;
    // Dashes are 30 long at a pitch of 56, leaving gaps of 26.
    for (float x = 8; x < w; x += 56)
        c.fill(box(x, mid - 1.5f, x + 30, mid + 1.5f), lt(rgb(0xF2EFE4)));
}

void paintGrass(Canvas& c, const Lighting& lt, float top, Rgb grass, uint32_t seed) {
    c.fill(box(0, top, static_cast<float>(c.width), static_cast<float>(c.height)),
           [&](float x, float y) {
               // Dividing x by more than y stretches the noise into patches wider than they are
               // tall. top must lie above the canvas bottom, or the gradient divides by 0.
               const float n = valueNoise(x / 9.0f, y / 4.0f, seed);
               return lt(scale(mix(grass, scale(grass, 1.15f), (y - top) / (c.height - top)),
                               0.92f + 0.1f * n));
           });
}

void paintWater(Canvas& c, const Lighting& lt, float top, float bottom, uint32_t seed) {
    const Rgb deep = lt.light == Light::Dusk ? rgb(0x6A4A78) : rgb(0x2C6FA8);
    const Rgb near = lt.light == Light::Dusk ? rgb(0xD88A6A) : rgb(0x5FA8D0);
    c.fill(box(0, top, static_cast<float>(c.width), bottom), [&](float, float y) {
        return lt(mix(deep, near, std::clamp((y - top) / (bottom - top), 0.0f, 1.0f)));
    });
    const Rgb glint = lt.light == Light::Night ? rgb(0xFFF0C0) : rgb(0xFFFFFF);
    for (int i = 0; i < 60; ++i) {
        // The index i places a glint in height and i + 100 across, so the 60 glints never share a
        // draw between the two. Length grows from about 4 at the far edge to 14 at the near one.
        const float y = top + 2 + pick(seed, i) * (bottom - top - 4);
        const float x = pick(seed, i + 100) * c.width;
        const float len = 4 + 10 * (y - top) / (bottom - top);
        c.fill(segment(x, y, x + len, y, 0.6f), glint, lt.light == Light::Night ? 0.35f : 0.55f);
    }
}

void paintTree(Canvas& c, const Lighting& lt, float x, float base, float size, Rgb leaves) {
    c.fill(polygon({x - size * 0.09f, base, x - size * 0.05f, base - size, x + size * 0.05f,
                    base - size, x + size * 0.09f, base}),
           lt(rgb(0x5A3E28)));
    // Seven overlapping discs make the crown. Steps of 0.9 radians reach 5.4, most of a full turn,
    // and i % 3 cycles the radius through 0.34, 0.40 and 0.46 of size.
    for (int i = 0; i < 7; ++i) {
        const float a = i * 0.9f;
        const float r = size * (0.34f + 0.06f * (i % 3));
        const float cx = x + std::cos(a) * size * 0.32f,
                    cy = base - size * 1.05f - std::sin(a) * size * 0.25f;
        c.fill(circle(cx, cy, r), [&](float px, float py) {
            // Within the disc this stays between about -0.71 and 0.71, so leaves are scaled from
            // roughly 0.64 at the lower right to 1.0 at the upper left.
            const float light = ((cx - px) + (cy - py)) / (2 * r);  // lit from the top left
            return lt(scale(leaves, 0.82f + 0.25f * std::clamp(light, -1.0f, 1.0f)));
        });
    }
}

void paintLamp(Canvas& c, const Lighting& lt, float x, float base, float height) {
    c.fill(box(x - 1.5f, base - height, x + 1.5f, base), lt(rgb(0x33343C)));
    c.fill(box(x - 5, base - height - 8, x + 5, base - height, 2), lt(rgb(0x33343C)));
    if (lt.lampsLit()) {
        // The glow goes down before the bulb, so the bulb's own colour stays crisp on top of it.
        paintGlow(c, x, base - height - 4, 34, kWarmLight, 0.35f);
        c.fill(box(x - 3.5f, base - height - 6.5f, x + 3.5f, base - height - 1.5f, 1),
               rgb(0xFFF3C4));
    } else {
        c.fill(box(x - 3.5f, base - height - 6.5f, x + 3.5f, base - height - 1.5f, 1),
               lt(rgb(0xE8EEF0)));
    }
}

void paintWindow(Canvas& c, const Lighting& lt, float x0, float y0, float x1, float y1, bool lit) {
    const Rgb frame = lt(rgb(0x4A4240));
    c.fill(box(x0 - 1, y0 - 1, x1 + 1, y1 + 1), frame);
    // lit counts only while the lamps are on; by day every window falls to the glass gradient,
    // whose divisor is held at 1 or more for very flat panes.
    if (lt.lampsLit() && lit) {
        c.fill(box(x0, y0, x1, y1), rgb(0xFFD98A));
        paintGlow(c, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 1.2f, kWarmLight, 0.12f);
    } else {
        c.fill(box(x0, y0, x1, y1), [&](float, float y) {
            return lt(mix(rgb(0xCFE6F2), rgb(0x7FA6C0), (y - y0) / std::max(1.0f, y1 - y0)));
        });
    }
    c.fill(box((x0 + x1) / 2 - 0.6f, y0, (x0 + x1) / 2 + 0.6f, y1), frame);
}

void paintBuilding(Canvas& c, const Lighting& lt, const Building& b) {
    const float top = b.base - b.h;
    const Rgb outline = lt(scale(b.wall, 0.45f));
    c.fill(box(b.x - 1, top - 1, b.x + b.w + 1, b.base), outline);
    c.fill(box(b.x, top, b.x + b.w, b.base), [&](float px, float) {
        return lt(scale(b.wall, px > b.x + b.w * 0.8f ? 0.9f : 1.0f));  // a shaded side
    });
    switch (b.roofKind) {
        case Roof::Gable:
            c.fill(polygon({b.x - 8, top, b.x + b.w / 2, top - b.w * 0.32f, b.x + b.w + 8, top}),
                   lt(b.roof));
            // The right half of the gable is painted again in a darker shade, matching the shaded
            // right fifth of the wall.
            c.fill(
                polygon({b.x + b.w / 2, top - b.w * 0.32f, b.x + b.w + 8, top, b.x + b.w / 2, top}),
                lt(scale(b.roof, 0.8f)));
            break;
        case Roof::Curved:
            c.fill(
                polygon({b.x - 14, top + 4, b.x + 6, top - 6, b.x + b.w / 2, top - b.h * 0.28f,
                         b.x + b.w - 6, top - 6, b.x + b.w + 14, top + 4, b.x + b.w / 2, top - 2}),
                lt(b.roof));
            c.fill(box(b.x - 10, top - 2, b.x + b.w + 10, top + 3, 2), lt(scale(b.roof, 0.7f)));
            break;
        case Roof::Flat:
        default:
            c.fill(box(b.x - 3, top - 5, b.x + b.w + 3, top + 1), lt(b.roof));
            break;
    }
    // Windows share the wall above this line even when there is no door. With h = 100 and two rows
    // the door is 34 high and floorH is 30, so windows start 8 and 38 below the top and end clear
    // of the door.
    const float doorTop = b.base - std::min(34.0f, b.h * 0.45f);
    // The max guards the division when columns is 0; the loops then draw no windows.
    const float cellW = b.w / std::max(b.columns, 1);
    const float floorH = (doorTop - top - 6) / std::max(b.rows, 1);
    for (int col = 0; col < b.columns; ++col)
        for (int row = 0; row < b.rows; ++row) {
            // Margins of 0.22 on both sides and a 0.56 pane fill one cell: a 40 pixel cell holds a
            // 22.4 pixel window.
            const float wx = b.x + col * cellW + cellW * 0.22f, wy = top + 8 + row * floorH;
            // The factor 7 gives each window its own draw as long as there are no more than 7
            // rows.
            paintWindow(c, lt, wx, wy, wx + cellW * 0.56f, wy + floorH * 0.62f,
                        pick(b.seed, col * 7 + row) > 0.35f);
        }
    if (b.door > 0)
        c.fill(box(b.x + b.w / 2 - b.door / 2, doorTop, b.x + b.w / 2 + b.door / 2, b.base),
               lt(scale(b.wall, 0.5f)));
}

void paintSign(Canvas& c, const Lighting& lt, float cx, float cy, std::string_view text, float cell,
               Rgb board, Rgb letters, bool neon) {
    const float w = captionWidth(text, cell) + cell * 4, h = cell * 11;
    const bool glowing = neon && lt.lampsLit();
    c.fill(box(cx - w / 2 - 1.5f, cy - h / 2 - 1.5f, cx + w / 2 + 1.5f, cy + h / 2 + 1.5f, 3),
           lt(rgb(0x2A2428)));
    c.fill(box(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 2.5f), lt(board));
    // Painted between board and letters, so the glow tints the board without blurring the caption.
    if (glowing) paintGlow(c, cx, cy, w * 0.7f, letters, 0.25f);
    paintCaptionCentred(c, cx, cy - cell * 3.5f, text, cell,
                        glowing ? mix(letters, rgb(0xFFFFFF), 0.4f) : lt(letters),
                        lt(scale(board, 0.5f)));
}

void paintAwning(Canvas& c, const Lighting& lt, float x0, float x1, float y, Rgb stripe) {
    // Stripes are about 12 wide and stretched to fill the span exactly: 100 pixels give 8 stripes
    // of 12.5. At least two are kept so that both colours appear.
    const int stripes = std::max(2, static_cast<int>((x1 - x0) / 12));
    const float sw = (x1 - x0) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const float a = x0 + i * sw;
        const Rgb colour = i % 2 ? rgb(0xF4F0E6) : stripe;
        c.fill(polygon({a, y, a + sw, y, a + sw + 3, y + 16, a + 3, y + 16}), lt(colour));
        c.fill(ellipse(a + sw / 2 + 3, y + 16, sw / 2, 3), lt(colour));
    }
}

void paintLanterns(Canvas& c, const Lighting& lt, float x0, float x1, float y, int count,
                   Rgb colour) {
    const float sag = 10;
    // A parabola that is 0 at both ends and drops the full 10 pixels at t = 0.5; string and
    // lanterns both use it, so they stay attached.
    auto stringY = [&](float t) { return y + sag * 4 * t * (1 - t); };
    for (int i = 0; i < 16; ++i)
        c.fill(segment(x0 + (x1 - x0) * i / 16, stringY(i / 16.0f), x0 + (x1 - x0) * (i + 1) / 16,
                       stringY((i + 1) / 16.0f), 0.6f),
               lt(rgb(0x2A2222)));
    for (int i = 0; i < count; ++i) {
        // Half steps keep lanterns off the ends: four hang at t = 0.125, 0.375, 0.625 and 0.875.
        // The centre is 9 below the string, so the upper cap just overlaps it.
        const float t = (i + 0.5f) / count, x = x0 + (x1 - x0) * t, ly = stringY(t) + 9;
        if (lt.lampsLit()) paintGlow(c, x, ly, 22, colour, 0.3f);
        c.fill(box(x - 3, ly - 10, x + 3, ly - 7), lt(rgb(0x2A2222)));
        c.fill(ellipse(x, ly, 6.5f, 8),
               lt.lampsLit() ? mix(colour, rgb(0xFFE8B0), 0.35f) : lt(colour));
        c.fill(box(x - 3, ly + 7, x + 3, ly + 10), lt(rgb(0x2A2222)));
    }
}

}  // namespace vmtool
