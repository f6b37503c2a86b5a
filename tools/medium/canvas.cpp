// The painting surface of the generated pictures.
#include "medium/canvas.h"

#include <algorithm>
#include <cmath>

#include "graphics/pixel555.h"
#include "medium/bmp_file.h"

namespace vmtool {

namespace {

// Turns the ramp 0.5 - distance into a pixel's share of the shape: half a pixel or more outside
// gives 0, half a pixel or more inside gives 1.
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The distances need no protection from overflow, and std::hypot is several times slower.
float length(float x, float y) { return std::sqrt(x * x + y * y); }

// Unsigned arithmetic wraps, so negative coordinates and overflowing products are well defined and
// the same input gives the same value on every run.
uint32_t hash(int x, int y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
                 static_cast<uint32_t>(y) * 0xC2B2AE3Du;
    // A multiplication carries changes only towards the higher bits. The shifts bring them back
    // down, which matters because lattice keeps only the low 16 bits.
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Maps the low 16 bits onto -1 to 1: 0 gives -1 and 65535 gives 65535 / 32767.5 - 1 = 1.
float lattice(int x, int y, uint32_t seed) {
    return static_cast<float>(hash(x, y, seed) & 0xFFFF) / 32767.5f - 1.0f;
}

// The cast truncates, so dither decides when a value moves up a step. For v = 100 the scaled value
// is 12.16: a dither of 0.5 gives 12, one of 0.91 gives 13. The clamp catches channels that scale
// has pushed above 255.
int channel5(float v, float dither) {
    return std::clamp(static_cast<int>(v / 255.0f * 31.0f + dither), 0, 31);
}

}  // namespace

// t is not clamped, so a value outside 0 to 1 extrapolates beyond the two colours.
Rgb mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The result may exceed 255 and stays so in the canvas; the limit is applied in to555 and to888.
Rgb scale(Rgb c, float f) { return {c.r * f, c.g * f, c.b * f}; }

Shape circle(float cx, float cy, float r) {
    return {[=](float x, float y) { return length(x - cx, y - cy) - r; }, cx - r, cy - r, cx + r,
            cy + r};
}

Shape ellipse(float cx, float cy, float rx, float ry) {
    // Distance scaled by the gradient: close enough to a true distance for edge smoothing.
    return {[=](float x, float y) {
                // k is 1 on the outline, below 1 inside and above 1 outside. With rx = ry = r the
                // formula below reduces to the exact circle distance, d - r. Both radii must be
                // nonzero.
                const float nx = (x - cx) / rx, ny = (y - cy) / ry;
                const float k = length(nx, ny);
                const float grad = length(nx / rx, ny / ry);
                // At the centre k and grad are both 0, so the quotient would say 0, which means on
                // the edge; the smaller radius is the true depth there.
                return k < 1e-6f ? -std::min(rx, ry) : (k - 1.0f) * k / std::max(grad, 1e-6f);
            },
            cx - rx, cy - ry, cx + rx, cy + ry};
}

Shape box(float x0, float y0, float x1, float y1, float radius) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // The half sizes shrink by radius and the distance gives it back, so rounded corners stay
    // within x0 to x1. For box(0, 0, 10, 10, 2), hx is 3; at (0, 5) qx is 2 and qy is -3, so the
    // distance is 2 + 0 - 2 = 0, on the edge.
    const float hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
    return {[=](float x, float y) {
                const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
                return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                       std::min(std::max(qx, qy), 0.0f) - radius;
            },
            x0, y0, x1, y1};
}

Shape segment(float x0, float y0, float x1, float y1, float halfWidth) {
    return {[=](float x, float y) {
                const float dx = x1 - x0, dy = y1 - y0;
                const float len2 = dx * dx + dy * dy;
                // t is the nearest place along the line, 0 at the start and 1 at the end. Clamping
                // it rounds the ends, and a segment of zero length becomes a disc instead of
                // dividing by zero.
                const float t =
                    len2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / len2, 0.0f, 1.0f) : 0;
                return length(x - x0 - t * dx, y - y0 - t * dy) - halfWidth;
            },
            std::min(x0, x1) - halfWidth, std::min(y0, y1) - halfWidth,
            std::max(x0, x1) + halfWidth, std::max(y0, y1) + halfWidth};
}

Shape polygon(std::vector<float> p) {
    // Needs at least one point. The box is taken here because the points are moved into the
    // distance function afterwards.
    float x0 = p[0], y0 = p[1], x1 = p[0], y1 = p[1];
    for (size_t i = 0; i + 1 < p.size(); i += 2) {
        x0 = std::min(x0, p[i]);
        x1 = std::max(x1, p[i]);
        y0 = std::min(y0, p[i + 1]);
        y1 = std::max(y1, p[i + 1]);
    }
    return {[p = std::move(p)](float x, float y) {
                const size_t n = p.size() / 2;
                // Holds the squared distance to the nearest edge, so a single square root at the
                // end is enough.
                float best = 1e30f;
                bool inside = false;
                // j trails i and starts at the last point, so the closing edge is included without
                // repeating the first point.
                for (size_t i = 0, j = n - 1; i < n; j = i++) {
                    const float ax = p[2 * j], ay = p[2 * j + 1], bx = p[2 * i], by = p[2 * i + 1];
                    const float ex = bx - ax, ey = by - ay;
                    const float len2 = ex * ex + ey * ey;
                    const float t =
                        len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0f, 1.0f)
                                 : 0;
                    const float dx = x - ax - t * ex, dy = y - ay - t * ey;
                    best = std::min(best, dx * dx + dy * dy);
                    // Counts the edges crossed by a ray to the right. Comparing both ends with the
                    // same strict test counts a shared corner once and rules out horizontal edges,
                    // so by - ay is never 0 in the division.
                    if ((ay > y) != (by > y) && x < ax + (y - ay) / (by - ay) * ex)
                        inside = !inside;
                }
                return inside ? -std::sqrt(best) : std::sqrt(best);
            },
            x0, y0, x1, y1};
}

Shape unite(Shape a, Shape b) {
    return {
        [a = a.distance, b = b.distance](float x, float y) { return std::min(a(x, y), b(x, y)); },
        std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// A point is in the result when it is inside a and outside b, hence the negated b. Cutting can
// only remove area, so the box of a still holds the result.
Shape subtract(Shape a, Shape b) {
    return {
        [a = a.distance, b = b.distance](float x, float y) { return std::max(a(x, y), -b(x, y)); },
        a.x0, a.y0, a.x1, a.y1};
}

// The box must grow with the distance, or fill would cut the outline off at the old bounds.
Shape grow(Shape a, float by) {
    return {[a = a.distance, by](float x, float y) { return a(x, y) - by; }, a.x0 - by, a.y0 - by,
            a.x1 + by, a.y1 + by};
}

Canvas::Canvas(int w, int h, Rgb background, float coverage)
    : width(w),
      height(h),
      colour(static_cast<size_t>(w) * h, background),
      cover(static_cast<size_t>(w) * h, coverage) {}

void Canvas::fill(const Shape& shape, Rgb c, float opacity) {
    fill(
        shape, [c](float, float) { return c; }, opacity);
}

void Canvas::fill(const Shape& shape, const std::function<Rgb(float x, float y)>& paint,
                  float opacity) {
    // The extra pixel leaves room for the soft edge. A shape wholly off the canvas gives an empty
    // range, and the loops do nothing.
    const int xa = std::max(0, static_cast<int>(std::floor(shape.x0 - 1)));
    const int ya = std::max(0, static_cast<int>(std::floor(shape.y0 - 1)));
    const int xb = std::min(width - 1, static_cast<int>(std::ceil(shape.x1 + 1)));
    const int yb = std::min(height - 1, static_cast<int>(std::ceil(shape.y1 + 1)));
    // Blocks whose centre lies well away from the edge are wholly outside (skipped) or wholly
    // inside (no distance per pixel). The margin allows for distances that are estimates
    // (ellipses) rather than exact.
    constexpr int kBlock = 8;
    for (int by = ya; by <= yb; by += kBlock) {
        const int bh = std::min(kBlock, yb - by + 1);
        for (int bx = xa; bx <= xb; bx += kBlock) {
            const int bw = std::min(kBlock, xb - bx + 1);
            // Uses the whole diagonal although the farthest corner is only half of it away: 12.3
            // against 5.7 for a full 8 x 8 block. A distance function that overstates by more than
            // this slack would make blocks vanish or fill solid.
            const float margin = length(static_cast<float>(bw), static_cast<float>(bh)) + 1;
            const float centre = shape.distance(bx + bw / 2.0f, by + bh / 2.0f);
            if (centre > margin) continue;
            const bool inside = centre < -margin;
            for (int y = by; y < by + bh; ++y) {
                for (int x = bx; x < bx + bw; ++x) {
                    const float px = x + 0.5f, py = y + 0.5f;
                    const float a =
                        (inside ? 1.0f : clamp01(0.5f - shape.distance(px, py))) * opacity;
                    if (a <= 0) continue;
                    Rgb& dst = at(x, y);
                    // paint receives the pixel's centre in canvas coordinates and is not called
                    // for pixels the shape leaves untouched.
                    dst = mix(dst, paint(px, py), a);
                    float& cv = coverAt(x, y);
                    // Coverage builds up towards 1 without passing it: two layers of 0.5 give 0.5
                    // and then 0.75.
                    cv = cv + (1 - cv) * a;
                }
            }
        }
    }
}

void Canvas::verticalGradient(Rgb top, Rgb bottom) {
    for (int y = 0; y < height; ++y) {
        // Dividing by height - 1 lets the last row reach the bottom colour; a single row takes the
        // top colour.
        const Rgb c = mix(top, bottom, height > 1 ? static_cast<float>(y) / (height - 1) : 0);
        for (int x = 0; x < width; ++x) {
            at(x, y) = c;
            coverAt(x, y) = 1;
        }
    }
}

// One factor for all three channels keeps the hue. With cellSize 1 each pixel falls on a lattice
// point and gets its own value; larger cells blend across pixels. cellSize must not be 0.
void Canvas::grain(float amount, uint32_t seed, float cellSize) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (coverAt(x, y) > 0)
                at(x, y) =
                    scale(at(x, y), 1 + amount * valueNoise(x / cellSize, y / cellSize, seed));
}

Canvas Canvas::mirrored() const {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // In a row of 4, x = 0 reads column 3. Colour and coverage move together, so
            // transparent areas are mirrored too.
            const size_t from = static_cast<size_t>(y) * width + (width - 1 - x);
            out.colour[static_cast<size_t>(y) * width + x] = colour[from];
            out.cover[static_cast<size_t>(y) * width + x] = cover[from];
        }
    return out;
}

Canvas Canvas::flipped() const {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t from = static_cast<size_t>(height - 1 - y) * width + x;
            out.colour[static_cast<size_t>(y) * width + x] = colour[from];
            out.cover[static_cast<size_t>(y) * width + x] = cover[from];
        }
    return out;
}

// An odd last row is dropped: 5 rows give 2, made from rows 0 to 3, so the second row of a pair
// always exists.
Canvas Canvas::halfHeight() const {
    Canvas out(width, height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < width; ++x) {
            const size_t a = static_cast<size_t>(2 * y) * width + x, b = a + width;
            const size_t to = static_cast<size_t>(y) * width + x;
            out.colour[to] = mix(colour[a], colour[b], 0.5f);
            out.cover[to] = (cover[a] + cover[b]) / 2;
        }
    return out;
}

float valueNoise(float x, float y, uint32_t seed) {
    // floor rather than a plain cast, so cells continue evenly below zero: -0.25 lies in cell -1
    // with fx = 0.75.
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    // The curve is flat at 0 and 1, so neighbouring cells join without a visible crease. The
    // result is a blend of four lattice values and stays within -1 to 1.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top =
        lattice(ix, iy, seed) + (lattice(ix + 1, iy, seed) - lattice(ix, iy, seed)) * sx;
    const float bottom = lattice(ix, iy + 1, seed) +
                         (lattice(ix + 1, iy + 1, seed) - lattice(ix, iy + 1, seed)) * sx;
    return top + (bottom - top) * sy;
}

std::vector<uint16_t> to555(const Canvas& canvas, bool keyed, bool dithered) {
    // Each threshold from 0 to 15 occurs once in a 4 x 4 tile. They become offsets of 0.03 to
    // 0.97, always below 1, so pure black stays 0 and full brightness stays 31.
    static constexpr float kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<uint16_t> out(canvas.colour.size());
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const size_t i = static_cast<size_t>(y) * canvas.width + x;
            // Without keyed the coverage is ignored and the colour is written as it stands.
            if (keyed && canvas.cover[i] < 0.5f) {
                out[i] = 0;
                continue;
            }
            const float d = dithered ? (kBayer[y & 3][x & 3] + 0.5f) / 16.0f : 0.5f;
            const Rgb c = canvas.colour[i];
            // The test below changes the lowest bit of a reserved value, giving 1, 0x1526 or
            // 0x7CC8, none of which is reserved itself.
            uint16_t p =
                graphics::Pixel555::pack(channel5(c.r, d), channel5(c.g, d), channel5(c.b, d));
            // Opaque pixels of a keyed picture must never read as transparent or as a key.
            if (keyed && (p == 0 || p == 0x1527 || p == 0x7CC9)) p ^= 1;
            out[i] = p;
        }
    }
    return out;
}

std::vector<uint32_t> to888(const Canvas& canvas) {
    std::vector<uint32_t> out(canvas.colour.size());
    // Clamping comes before the rounding, so the largest value is 255.5, which truncates to 255
    // and cannot spill into the next channel.
    auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); };
    for (size_t i = 0; i < out.size(); ++i) {
        // Skipped pixels keep the 0 the vector was created with.
        if (canvas.cover[i] < 0.5f) continue;
        const Rgb c = canvas.colour[i];
        uint32_t p = byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
        // Compares only the five bits per channel that survive in 5-5-5. 0x030405 has none set and
        // becomes 0x03040D; 0x2A4A3B shares the key's bits and becomes 0x2A4A33, while the exact
        // key passes unchanged.
        const uint32_t top5 = p & 0xF8F8F8;
        if (top5 == 0) p |= 0x08;  // would read as transparent
        if (top5 == (kPanelKey888 & 0xF8F8F8) && p != kPanelKey888) p ^= 0x08;  // as the key
        out[i] = p;
    }
    return out;
}

}  // namespace vmtool

namespace vmtool {

// The conversion uses the default dithering. problem is written only on failure and names the file
// without root.
bool saveBmp16(const std::string& root, const std::string& name, const Canvas& canvas, bool keyed,
               std::string& problem) {
    if (writeBmp16(root + "/" + name, canvas.width, canvas.height, to555(canvas, keyed)))
        return true;
    problem = name + ": cannot write the file";
    return false;
}

// There is no keyed choice here: to888 always turns pixels below half coverage black.
bool saveBmp24(const std::string& root, const std::string& name, const Canvas& canvas,
               std::string& problem) {
    if (writeBmp24(root + "/" + name, canvas.width, canvas.height, to888(canvas))) return true;
    problem = name + ": cannot write the file";
    return false;
}

}  // namespace vmtool
