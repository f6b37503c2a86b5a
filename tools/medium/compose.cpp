// Composing places and people.
#include "medium/compose.h"

#include <algorithm>

#include "medium/characters.h"
#include "medium/events.h"
#include "medium/image.h"
#include "medium/pixel_font.h"
#include "medium/places.h"

namespace vmtool {

namespace {

// One row per person, of four or five places. Callers take an index modulo the row's size, so a
// row must never be empty.
const std::vector<int> kHaunts[kPeopleCount] = {
    {0, 2, 3, 9, 39},     {4, 22, 24, 33, 44},  {6, 12, 35, 48, 16},  {20, 21, 43, 44, 45},
    {28, 29, 26, 30, 46}, {31, 32, 36, 38, 39}, {10, 13, 18, 23, 47}, {3, 36, 37, 40},
    {20, 21, 41, 44},     {6, 7, 12, 48},       {36, 37, 38, 15},     {26, 27, 33, 34},
    {15, 45, 46, 49, 43},
};

// How a person drawn in day colours takes on the light of the place.
Rgb figureFilter(Light light) {
    // The factors multiply red, green and blue in drawImage. Night dims red the most, which leaves
    // the figure bluish; day changes nothing.
    switch (light) {
        case Light::Dusk:
            return {1.0f, 0.86f, 0.78f};
        case Light::Night:
            return {0.62f, 0.66f, 0.86f};
        default:
            return {1, 1, 1};
    }
}

// The place scaled to cover the canvas, centred.
void drawPlace(Canvas& c, int place, Light light, float zoom) {
    const Image& scene = placeImage(place, light);
    // Taking the larger ratio leaves no bare strip on either axis. A scene of 800 x 480 on a 640 x
    // 480 canvas gets scale 1 and loses 80 pixels at each side through a negative offset. A zoom
    // below 1 would break the covering.
    const float s = std::max(static_cast<float>(c.width) / scene.width,
                             static_cast<float>(c.height) / scene.height) *
                    zoom;
    drawImage(c, scene, {(c.width - scene.width * s) / 2, (c.height - scene.height * s) / 2, s});
}

// The top of the tallest hair (a bun) in a standing figure's picture.
constexpr float kFigureHeadTop = 70;

// A figure standing on the bottom edge, moved down when drawn so large that its head would
// leave the picture.
void drawFigure(Canvas& c, int cast, Expression face, float centreX, float scale, Light light) {
    const Image& figure = standingFigure(cast, face);
    const float s = scale * c.height / figure.height;
    const float headroom = 0.06f * c.height;
    // With scale 1.12 on a height of 480, standing on the edge would put the top at -57.6, but the
    // headroom asks for -49.6. The larger value wins, so the hair starts at 28.8 and the bottom 8
    // pixels are cut off. With scale 0.72 the first term wins, at 134.4.
    const float top = std::max(c.height - figure.height * s, headroom - kFigureHeadTop * s);
    drawImage(c, figure, {centreX - figure.width * s / 2, top, s}, 1, figureFilter(light));
}

}  // namespace

const std::vector<int>& hauntsOf(int person) {
    // Wraps any person number into the table, negative ones included: 13 becomes 0 and -1 becomes
    // 12.
    return kHaunts[((person % kPeopleCount) + kPeopleCount) % kPeopleCount];
}

Canvas compose(const Composition& k, int width, int height) {
    Canvas c(width, height);
    const float w = static_cast<float>(width);
    const float side = k.onRight ? 1.0f : -1.0f;
    switch (k.framing) {
        case Framing::Portrait:
            drawPlace(c, k.place, k.light, 1.15f);
            // Darkening the edges before the figure is drawn keeps the person at full brightness.
            vignette(c, 0.5f);
            drawFigure(c, k.cast, k.face, w / 2 + side * w * 0.17f, 1.12f * k.zoom, k.light);
            break;
        case Framing::Wide:
            drawPlace(c, k.place, k.light, 1.0f);
            drawFigure(c, k.cast, k.face, w / 2 + side * w * 0.22f, 0.72f * k.zoom, k.light);
            break;
        case Framing::Silhouette: {
            drawPlace(c, k.place, k.light, 1.0f);
            // The glow goes down before the figure, so that the dark shape stands out against it.
            // Every light other than Night gets the warm colours.
            paintGlow(c, w / 2 + side * w * 0.2f, height * 0.45f, height * 0.6f,
                      k.light == Light::Night ? rgb(0x4060A0) : rgb(0xFF9040), 0.5f);
            const Image& figure = standingFigure(k.cast, k.face);
            const float s = 0.95f * k.zoom * height / figure.height;
            drawSilhouette(
                c, figure,
                {w / 2 + side * w * 0.2f - figure.width * s / 2, height - figure.height * s, s},
                k.light == Light::Night ? rgb(0x0A0C1C) : rgb(0x2A1420));
            break;
        }
        case Framing::Pair:
            drawPlace(c, k.place, k.light, 1.1f);
            vignette(c, 0.35f);
            // The partner is drawn first, so the main person lies in front where they overlap.
            // Here onRight has no effect, and only the main person shows the requested expression.
            drawFigure(c, k.partner, Expression::Smile, w * 0.3f, 0.9f * k.zoom, k.light);
            drawFigure(c, k.cast, k.face, w * 0.7f, 0.9f * k.zoom, k.light);
            break;
    }
    return c;
}

Canvas placeBackdrop(int place, Light light, float vignetting) {
    Canvas c(kFullWidth, kFullHeight);
    drawPlace(c, place, light, 1.0f);
    vignette(c, vignetting);
    return c;
}

void letterbox(Canvas& c, float bar, const char* caption) {
    const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    c.fill(box(0, 0, w, bar), rgb(0x000000));
    c.fill(box(0, h - bar, w, h), rgb(0x000000));
    // The caption is right-aligned from its measured width with a 12 pixel margin. A null caption
    // leaves just the bars.
    if (caption)
        paintCaption(c, w - captionWidth(caption, 1.5f) - 12, h - bar / 2 - 5, caption, 1.5f,
                     rgb(0xB8B0A0), rgb(0x000000));
}

void sepia(Canvas& c) {
    for (Rgb& p : c.colour) {
        // The weights add up to 1, so a neutral grey keeps its brightness before tinting: 200
        // becomes 214, 180, 140. A fifth of the original colour is then kept. Cover is untouched.
        const float grey = p.r * 0.3f + p.g * 0.59f + p.b * 0.11f;
        p = mix(p, {grey * 1.07f, grey * 0.9f, grey * 0.7f}, 0.8f);
    }
}

}  // namespace vmtool
