// A small painting surface for the generated pictures: colours, shapes by signed distance,
// gradients and noise, and the conversion to the game's pixel formats.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vmtool {

struct Rgb {
    float r = 0, g = 0, b = 0;  // 0 to 255
};

constexpr Rgb rgb(uint32_t hex) {
    return {static_cast<float>((hex >> 16) & 0xFF), static_cast<float>((hex >> 8) & 0xFF),
            static_cast<float>(hex & 0xFF)};
}
Rgb mix(Rgb a, Rgb b, float t);  // t = 0 gives a, 1 gives b
Rgb scale(Rgb c, float f);       // brightness, clamped when painted

// A shape: the signed distance of a point to it (negative inside, in pixels) and a box
// that holds it, so painting visits only that box.
struct Shape {
    std::function<float(float x, float y)> distance;
    float x0, y0, x1, y1;
};

Shape circle(float cx, float cy, float r);
Shape ellipse(float cx, float cy, float rx, float ry);
Shape box(float x0, float y0, float x1, float y1, float radius = 0);
Shape segment(float x0, float y0, float x1, float y1, float halfWidth);
// A convex or concave polygon (even-odd), points as x0, y0, x1, y1, ...
Shape polygon(std::vector<float> points);
Shape unite(Shape a, Shape b);
Shape subtract(Shape a, Shape b);
Shape grow(Shape a, float by);  // outline a shape: grow(s, 2) covers s and 2 pixels around it

// Pixels top row first; each has a colour and a coverage (0 transparent, 1 opaque).
struct Canvas {
    int width = 0, height = 0;
    std::vector<Rgb> colour;
    std::vector<float> cover;

    Canvas(int w, int h, Rgb background = {}, float coverage = 1);
    Rgb& at(int x, int y) { return colour[static_cast<size_t>(y) * width + x]; }
    float& coverAt(int x, int y) { return cover[static_cast<size_t>(y) * width + x]; }

    // Paints the shape (anti-aliased edge) with a colour, or with a colour chosen per pixel.
    void fill(const Shape& shape, Rgb c, float opacity = 1);
    void fill(const Shape& shape, const std::function<Rgb(float x, float y)>& paint,
              float opacity = 1);
    // Every pixel from top to bottom colour (the whole canvas, opaque).
    void verticalGradient(Rgb top, Rgb bottom);
    // Multiplies the brightness of covered pixels by 1 + amount * noise (-1 to 1).
    void grain(float amount, uint32_t seed, float cellSize = 1);
    // Left-right and top-bottom mirror images.
    Canvas mirrored() const;
    Canvas flipped() const;
    // Each pair of rows averaged into one: a picture designed at screen size for a
    // line-doubled drawing becomes the picture to store.
    Canvas halfHeight() const;
};

// A deterministic value noise in [-1, 1], smooth across cells of the given size.
float valueNoise(float x, float y, uint32_t seed);

// 16-bit pixels (top row first) for the game. Keyed pictures turn pixels below half
// coverage into 0 and never give an opaque pixel 0 or one of the two blend keys; dithered
// spreads the 8-bit channels over the 5-bit steps.
std::vector<uint16_t> to555(const Canvas& canvas, bool keyed, bool dithered = true);
// 24-bit pixels 0xRRGGBB (top row first); pixels below half coverage become black. Opaque
// pixels never convert to 0 and only the exact panel key colour converts to the panel key.
std::vector<uint32_t> to888(const Canvas& canvas);

// The 24-bit colour the game reads as the panel key 0x1527.
constexpr uint32_t kPanelKey888 = 0x284838;

// Writes a canvas as a 16-bit (keyed or opaque) or 24-bit BMP below root; on failure fills
// problem and returns false.
bool saveBmp16(const std::string& root, const std::string& name, const Canvas& canvas, bool keyed,
               std::string& problem);
bool saveBmp24(const std::string& root, const std::string& name, const Canvas& canvas,
               std::string& problem);

}  // namespace vmtool
