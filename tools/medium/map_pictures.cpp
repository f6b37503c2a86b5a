// The map pictures of the place chooser: the 24 numbered markers of the area maps, drawn
// through the shared marker mask, and the eight area highlights of the city map, drawn
// keyed and line-doubled with their tinted inside mixed into the map below.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "medium/bmp_file.h"
#include "medium/canvas.h"
#include "medium/marker_shape.h"
#include "medium/medium_parts.h"
#include "medium/ornament.h"
#include "medium/scene_parts.h"
#include "msgwin/area_picture_table.h"
#include "platform/platform.h"

namespace vmtool {

namespace {

constexpr int kMarkerCount = 24;
// The menu pictures' tint key: drawn as half of itself plus a quarter of the map below.
constexpr uint16_t kTintKey = 0x7CC9;

// Digits of a 3 x 5 pixel font, one row per 3 bits, top row first.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9,
                                  0x79CF, 0x79EF, 0x7292, 0x7BEF, 0x7BCF};

Rgb hue(float degrees, float saturation, float value) {
    const float c = value * saturation;
    const float h = std::fmod(degrees, 360.0f) / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    const float rgbs[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    const auto& p = rgbs[static_cast<int>(h) % 6];
    const float m = value - c;
    return {(p[0] + m) * 255, (p[1] + m) * 255, (p[2] + m) * 255};
}

// Paints a number with 2 x 2 screen pixels per font pixel, its top left at (x, y); y even,
// so each font row becomes one stored row of the line-doubled picture.
void paintNumber(Canvas& c, int number, float x, float y, Rgb ink, Rgb shadow) {
    const std::string text = std::to_string(number);
    for (size_t i = 0; i < text.size(); ++i) {
        const uint16_t bits = kDigits[text[i] - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                if (!(bits >> (14 - 3 * row - col) & 1)) continue;
                const float px = x + i * 8 + col * 2, py = y + row * 2;
                c.fill(box(px + 1, py, px + 3, py + 2), shadow);
                c.fill(box(px, py, px + 2, py + 2), ink);
            }
    }
}

// A round badge in the marker outline: bronze rim, gold ring, a coloured face and its number.
std::vector<uint16_t> markerPixels(int number) {
    Canvas c(kMarkerWidth, 2 * kMarkerStoredRows, palette::kBronze);
    c.fill(circle(16, 16, 12.5f), palette::kGold);
    c.fill(circle(16, 16, 12.5f), [](float, float y) {
        return mix(palette::kGoldLight, palette::kGoldDeep, std::clamp((y - 4) / 24, 0.0f, 1.0f));
    });
    const Rgb face = hue((number - 1) * 15.0f, 0.7f, 0.78f);
    c.fill(circle(16, 16, 10), [face](float x, float y) {
        return scale(face, 1.15f - 0.012f * std::hypot(x - 12, y - 11));
    });
    c.fill(ellipse(13, 10, 6, 3), rgb(0xFFFFFF), 0.35f);
    const float width = number < 10 ? 6 : 14;
    paintNumber(c, number, 16 - width / 2, 12, rgb(0xFFF8E0), scale(face, 0.35f));
    std::vector<uint16_t> pixels = to555(c.halfHeight(), true);
    // Every marker must be black wherever the shared mask lets the map show through.
    for (int y = 0; y < kMarkerStoredRows; ++y)
        for (int x = 0; x < kMarkerWidth; ++x)
            if (!markerCovers(x + 0.5f, 2 * y + 1.0f)) pixels[y * kMarkerWidth + x] = 0;
    return pixels;
}

bool writeMarkers(const std::string& root, std::string& problem) {
    for (int m = 1; m <= kMarkerCount; ++m) {
        char name[32];
        std::snprintf(name, sizeof name, "SYSTEM/WAKU%02d.BMP", m);
        if (!writeBmp16(root + "/" + name, kMarkerWidth, kMarkerStoredRows, markerPixels(m))) {
            problem = std::string(name) + ": cannot write the file";
            return false;
        }
    }
    return true;
}

// The area highlights, indexed by the file's digit. Each covers at most 256 x 256 screen
// pixels; the two at the right edge of the map are narrower so they stay on the screen.
// Their lowest 8 rows stay empty: the menu repaints 8 rows above the picture's place.
constexpr int kAreaRows = 256, kEmptyRows = 8;
constexpr int kAreaWidths[8] = {256, 256, 256, 256, 256, 256, 200, 200};

// Where the frame shows the maps, and the place picture drawn once the chooser closes.
constexpr int kMapLeft = 64, kMapTop = 84;
// The highlight's rim stays this far inside the map.
constexpr float kMapInset = 6;

// The city map in the coordinates of the area's picture, as the area menu places it: the
// place picture that follows covers the map and nothing around it, so a highlight
// reaching past the map would stay on the wallpaper.
Shape mapInPicture(int area) {
    const std::string name = "MAP_S" + std::to_string(area) + ".BMP";
    const auto* p = std::find_if(std::begin(msgwin::kAreaPictures),
                                 std::end(msgwin::kAreaPictures),
                                 [&](const msgwin::AreaPicture& a) { return a.name == name; });
    const int left = msgwin::areaPictureLeft(*p);
    const int top = platform::kScreenHeight - msgwin::areaPictureBottom(*p) - kAreaRows;
    return box(kMapLeft - left + kMapInset, kMapTop - top + kMapInset,
               kMapLeft + kSceneWidth - left - kMapInset, kMapTop + kSceneHeight - top - kMapInset);
}

// An irregular rounded district outline around the picture's middle, within the map.
Shape districtOutline(int width, int area) {
    std::vector<float> points;
    const float cx = width / 2.0f, cy = (kAreaRows - kEmptyRows) / 2.0f;
    const float rx = width / 2.0f - 14, ry = (kAreaRows - kEmptyRows) / 2.0f - 14;
    for (int i = 0; i < 24; ++i) {
        const float a = i * 6.2831853f / 24;
        const float r = 0.82f + 0.18f * valueNoise(std::cos(a) * 1.6f + area * 7.0f,
                                                   std::sin(a) * 1.6f, 40 + area);
        points.push_back(cx + std::cos(a) * rx * r);
        points.push_back(cy + std::sin(a) * ry * r);
    }
    const Shape everywhere = box(-kAreaRows, -kAreaRows, 2 * kAreaRows, 2 * kAreaRows);
    return subtract(polygon(points), subtract(everywhere, mapInPicture(area)));
}

std::vector<uint16_t> areaPixels(int area) {
    const int width = kAreaWidths[area];
    const Shape district = districtOutline(width, area);
    Canvas c(width, kAreaRows, {}, 0);
    c.fill(subtract(grow(district, 4), district), palette::kBronze);
    c.fill(subtract(grow(district, 3), grow(district, 1)), palette::kGold);
    // A pennant in the middle of the district.
    const float px = width / 2.0f, py = (kAreaRows - kEmptyRows) / 2.0f;
    c.fill(segment(px, py - 22, px, py + 20, 1.5f), palette::kBronze);
    c.fill(polygon({px + 1, py - 22, px + 22, py - 15, px + 1, py - 8}),
           hue(area * 45.0f, 0.75f, 0.9f));
    c.fill(circle(px, py + 20, 4), palette::kGold);
    std::vector<uint16_t> pixels = to555(c.halfHeight(), true);
    // The inside of the district tints the map; everything else lets it show unchanged.
    for (int y = 0; y < kAreaRows / 2; ++y)
        for (int x = 0; x < width; ++x) {
            uint16_t& p = pixels[y * width + x];
            if (p == 0 && district.distance(x + 0.5f, 2 * y + 1.0f) < 0) p = kTintKey;
        }
    return pixels;
}

bool writeAreaPictures(const std::string& root, std::string& problem) {
    for (int area = 0; area < 8; ++area) {
        char name[32];
        std::snprintf(name, sizeof name, "SYSTEM/MAP_S%d.BMP", area);
        if (!writeBmp16(root + "/" + name, kAreaWidths[area], kAreaRows / 2, areaPixels(area))) {
            problem = std::string(name) + ": cannot write the file";
            return false;
        }
    }
    return true;
}

}  // namespace

bool writeMapPictures(const std::filesystem::path& root, std::string& problem) {
    return writeMarkers(root.string(), problem) && writeAreaPictures(root.string(), problem);
}

}  // namespace vmtool
