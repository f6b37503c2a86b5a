// The shade behind the script menus' highlight band on the backgrounds.
#include "medium/menu_shade.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vmtool {

namespace {

// Where the script menu's list window lies on a background drawn at screen (64, 84): its
// frame reaches from x 388 to the right edge and down to y 119; the highlight band, where the
// frame lets half the picture through, covers x 400 to 511 and y 12 to 47.
constexpr int kFrameLeft = 388, kFrameBottom = 119;
constexpr int kBandLeft = 400, kBandTop = 12, kBandBottom = 47;
// How far the shade fades out beyond the frame.
constexpr float kFade = 128;
// The band's brightest pixels may reach this relative luminance: white text stays at 4.7:1
// by the WCAG formula, a little above the 4.5:1 it asks, for the dithering to 15 bits.
constexpr float kBandLuminanceLimit = 1.05f / 4.7f - 0.05f;
// Half the panel's tint (0x1527: 5, 9, 7 of 31 a channel), as the band mixes it.
constexpr Rgb kHalfTint = {2 * 255.0f / 31, 4 * 255.0f / 31, 3 * 255.0f / 31};
// The darkest the shade goes, so the corner still shows its picture.
constexpr float kDeepest = 0.35f;

float linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 255.0f) / 255;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The relative luminance of the band over a picture pixel scaled by f.
float bandLuminance(Rgb pixel, float f) {
    const Rgb band = {kHalfTint.r + pixel.r * f / 2, kHalfTint.g + pixel.g * f / 2,
                      kHalfTint.b + pixel.b * f / 2};
    return 0.2126f * linear(band.r) + 0.7152f * linear(band.g) + 0.0722f * linear(band.b);
}

// The mildest shade that keeps all but the brightest two hundredth of the band's pixels under
// the limit: stray specks do not darken the whole corner.
float shadeNeeded(const Canvas& c) {
    std::vector<Rgb> band;
    for (int y = kBandTop; y <= kBandBottom; ++y)
        for (int x = kBandLeft; x < c.width; ++x) band.push_back(c.colour[y * c.width + x]);
    const size_t allowed = band.size() / 200;
    for (float f = 1; f > kDeepest; f -= 0.02f) {
        size_t over = 0;
        for (const Rgb& p : band) over += bandLuminance(p, f) > kBandLuminanceLimit;
        if (over <= allowed) return f;
    }
    return kDeepest;
}

float smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void shadeBehindMenu(Canvas& c) {
    const float f = shadeNeeded(c);
    if (f >= 1) return;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            const float dx = std::max(0, kFrameLeft - x), dy = std::max(0, y - kFrameBottom);
            const float w = 1 - smoothstep(std::hypot(dx, dy) / kFade);
            if (w > 0) c.at(x, y) = scale(c.at(x, y), 1 - (1 - f) * w);
        }
}

}  // namespace vmtool
