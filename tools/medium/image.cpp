// Pictures in memory and their scaled drawing.
#include "medium/image.h"

#include <algorithm>
#include <cmath>

namespace vmtool {

namespace {

// Rounds to nearest. Clamping comes first, so the result never exceeds 255 and cannot spill into
// the neighbouring channel when shifted.
uint32_t byte(float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// One axis of the bilinear lookup: the first source pixel and the weight of the second.
struct Tap {
    int first;
    float weight;
};

// Two 0xRRGGBB colours mixed by w / 256, the channels side by side in one word.
uint32_t lerp8(uint32_t a, uint32_t b, uint32_t w) {
    // Red and blue have eight empty bits above each of them, which hold the product until the
    // shift. The weight must stay within 0 to 256 so that the two parts never add up to more than
    // 255 * 256. Alpha is masked away.
    const uint32_t rb = (((a & 0xFF00FF) * (256 - w) + (b & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const uint32_t g = (((a & 0x00FF00) * (256 - w) + (b & 0x00FF00) * w) >> 8) & 0x00FF00;
    return rb | g;
}

// Pixel centres lie at half positions, hence the 0.5: source 3.0 gives first 2 and weight 0.5.
// Flooring instead of truncating matters left of the image, where -0.25 must become -1 with weight
// 0.75.
Tap tapAt(float source) {
    const float f = source - 0.5f;
    const int first = static_cast<int>(std::floor(f));
    return {first, f - first};
}

// Shared by drawImage and drawSilhouette: paint receives each sampled colour and returns the one
// to draw, while the image's alpha decides the shape. The scale must be above zero, as positions
// are divided by it.
template <typename Paint>
void drawScaled(Canvas& canvas, const Image& image, Placement at, float opacity, Paint paint) {
    // The target rectangle is rounded outwards and clipped to the canvas; xb and yb are exclusive.
    const int xa = std::max(0, static_cast<int>(std::floor(at.x)));
    const int ya = std::max(0, static_cast<int>(std::floor(at.y)));
    const int xb =
        std::min(canvas.width, static_cast<int>(std::ceil(at.x + image.width * at.scale)));
    const int yb =
        std::min(canvas.height, static_cast<int>(std::ceil(at.y + image.height * at.scale)));
    // A picture wholly outside the canvas ends here, before a negative width could turn into a
    // huge vector size.
    if (xa >= xb || ya >= yb) return;
    // The horizontal lookup is the same in every row, so it is worked out once.
    std::vector<Tap> columns(static_cast<size_t>(xb - xa));
    for (int x = xa; x < xb; ++x)
        columns[static_cast<size_t>(x - xa)] = tapAt((x + 0.5f - at.x) / at.scale);
    auto pixel = [&](int x, int y) -> uint32_t {
        // Neighbours outside the image count as transparent, which fades its borders out softly.
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
        return image.pixels[static_cast<size_t>(y) * image.width + x];
    };
    for (int y = ya; y < yb; ++y) {
        const Tap row = tapAt((y + 0.5f - at.y) / at.scale);
        for (int x = xa; x < xb; ++x) {
            const Tap col = columns[static_cast<size_t>(x - xa)];
            uint32_t p[4];
            // Reading through a pointer is only valid when the whole 2 x 2 block lies inside the
            // image.
            if (col.first >= 0 && row.first >= 0 && col.first + 1 < image.width &&
                row.first + 1 < image.height) {
                const uint32_t* q =
                    &image.pixels[static_cast<size_t>(row.first) * image.width + col.first];
                p[0] = q[0], p[1] = q[1], p[2] = q[image.width], p[3] = q[image.width + 1];
            } else {
                p[0] = pixel(col.first, row.first), p[1] = pixel(col.first + 1, row.first);
                p[2] = pixel(col.first, row.first + 1), p[3] = pixel(col.first + 1, row.first + 1);
            }
            if (((p[0] | p[1] | p[2] | p[3]) >> 24) == 0) continue;  // all transparent
            // Four opaque neighbours at full opacity replace the canvas pixel outright, so no
            // blending with what lies below is needed.
            if ((p[0] & p[1] & p[2] & p[3]) >> 24 == 0xFF &&
                opacity >= 1) {  // opaque: blend in fixed point
                const auto wx = static_cast<uint32_t>(col.weight * 256),
                           wy = static_cast<uint32_t>(row.weight * 256);
                const uint32_t q = lerp8(lerp8(p[0], p[1], wx), lerp8(p[2], p[3], wx), wy);
                canvas.at(x, y) =
                    paint(Rgb{static_cast<float>(q >> 16 & 0xFF), static_cast<float>(q >> 8 & 0xFF),
                              static_cast<float>(q & 0xFF)});
                canvas.coverAt(x, y) = 1;
                continue;
            }
            const float w[4] = {(1 - col.weight) * (1 - row.weight), col.weight * (1 - row.weight),
                                (1 - col.weight) * row.weight, col.weight * row.weight};
            float r = 0, g = 0, b = 0, a = 0;
            for (int k = 0; k < 4; ++k) {
                // Colours are weighted by alpha so that transparent neighbours don't darken the
                // edge. Halfway between opaque white and transparent black, a is 127.5 and r / a
                // is still 255, drawn at half strength.
                const float pa = static_cast<float>(p[k] >> 24) * w[k];
                r += static_cast<float>((p[k] >> 16) & 0xFF) * pa;
                g += static_cast<float>((p[k] >> 8) & 0xFF) * pa;
                b += static_cast<float>(p[k] & 0xFF) * pa;
                a += pa;
            }
            // A visible neighbour can have weight zero, and the divisions by a below would then
            // fail.
            if (a <= 0) continue;
            const float alpha = a / 255.0f * opacity;
            Rgb& dst = canvas.at(x, y);
            dst = mix(dst, paint(Rgb{r / a, g / a, b / a}), alpha);
            float& cv = canvas.coverAt(x, y);
            // Cover builds up towards 1: half over half gives 0.75.
            cv = cv + (1 - cv) * alpha;
        }
    }
}

}  // namespace

// Packs each pixel as alpha, red, green, blue from the top byte down, with the colour not
// multiplied by its cover. Fractions are rounded, so toCanvas does not restore them exactly.
Image toImage(const Canvas& canvas) {
    Image image{canvas.width, canvas.height, std::vector<uint32_t>(canvas.colour.size())};
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const Rgb c = canvas.colour[i];
        image.pixels[i] =
            byte(canvas.cover[i] * 255) << 24 | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
    }
    return image;
}

Canvas toCanvas(const Image& image) {
    Canvas canvas(image.width, image.height);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        canvas.colour[i] = {static_cast<float>((p >> 16) & 0xFF),
                            static_cast<float>((p >> 8) & 0xFF), static_cast<float>(p & 0xFF)};
        canvas.cover[i] = static_cast<float>(p >> 24) / 255.0f;
    }
    return canvas;
}

void drawImage(Canvas& canvas, const Image& image, Placement at, float opacity, Rgb filter) {
    // The filter acts on the sampled colour before blending, so what is already on the canvas
    // keeps its own tint.
    drawScaled(canvas, image, at, opacity, [filter](Rgb c) {
        return Rgb{c.r * filter.r, c.g * filter.g, c.b * filter.b};
    });
}

void drawSilhouette(Canvas& canvas, const Image& image, Placement at, Rgb colour, float opacity) {
    // The sampled colour is dropped; soft edges survive because alpha is still taken from the
    // image.
    drawScaled(canvas, image, at, opacity, [colour](Rgb) { return colour; });
}

}  // namespace vmtool
