// The start-up pictures of the demo medium: frame tiles, date plate, wall and marker mask.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "medium/bmp_file.h"
#include "medium/canvas.h"
#include "medium/marker_shape.h"
#include "medium/medium_parts.h"
#include "medium/ornament.h"

namespace vmtool {

namespace {

constexpr int kTile = 12;

enum class Band { Horizontal, Vertical };

// A straight piece of molding as drawn on screen (rows doubled), with a gold bead in the
// middle of its green inlay; stored at half height.
Canvas bandTile(int screenRows, Band band) {
    Canvas c(kTile, screenRows);
    for (int y = 0; y < screenRows; ++y)
        for (int x = 0; x < kTile; ++x)
            c.at(x, y) = moldingColour(band == Band::Horizontal ? (y + 0.5f) / screenRows
                                                                : (x + 0.5f) / kTile);
    c.fill(circle(kTile / 2.0f, screenRows / 2.0f, 1.6f), palette::kGoldLight);
    return c.halfHeight();
}

// The molding turning the top-left corner around the panel's corner point, with a gem on
// the bend; the other corners are its mirror images.
Canvas cornerTile(int screenRows) {
    Canvas c(kTile, screenRows, {}, 0);
    for (int y = 0; y < screenRows; ++y)
        for (int x = 0; x < kTile; ++x) {
            const float t =
                1 - std::hypot((kTile - x - 0.5f) / kTile, (screenRows - y - 0.5f) / screenRows);
            c.at(x, y) = moldingColour(std::max(t, 0.0f));
            c.coverAt(x, y) = std::clamp(t * kTile + 0.5f, 0.0f, 1.0f);
        }
    paintGem(c, 5.0f, screenRows * 0.42f, 2.4f);
    return c.halfHeight();
}

// The menu frame's corner: one round medallion that reads the same at all four corners.
Canvas medallionTile(int screenRows) {
    Canvas c(kTile, screenRows, {}, 0);
    paintGem(c, kTile / 2.0f, screenRows / 2.0f, 4.6f);
    return c.halfHeight();
}

// A piece of the glass panel: the blend key, with a thin line inset from the panel's edge
// on the sides the piece lies on. topRow is the stored row of the top line.
struct PanelEdges {
    bool left, right, top, bottom;
    int topRow = 1;
};

Canvas panelTile(int storedRows, PanelEdges edges) {
    Canvas c(kTile, storedRows, palette::kPanelKey);
    const Rgb line = palette::kPanelLine;
    if (edges.top)
        c.fill(box(edges.left ? 3 : 0, edges.topRow, edges.right ? 9 : kTile, edges.topRow + 1),
               line);
    if (edges.bottom)
        c.fill(box(edges.left ? 3 : 0, storedRows - 2, edges.right ? 9 : kTile, storedRows - 1),
               line);
    if (edges.left)
        c.fill(box(3, edges.top ? edges.topRow : 0, 4, edges.bottom ? storedRows - 1 : storedRows),
               line);
    if (edges.right)
        c.fill(box(8, edges.top ? edges.topRow : 0, 9, edges.bottom ? storedRows - 1 : storedRows),
               line);
    return c;
}

// One row of panel pieces: left, middle and right, with the line on the given edges.
enum class PanelRow { Top, Middle, Bottom };

// Where a panel draws its inner line: the menu's runs along the panel's top and bottom and
// leaves out the sides, because the menu's rows are drawn from the panel's left edge and
// clipped only at its right one; the message window's hugs the panel's top and leaves out
// its bottom, because the message's three text rows fill the panel from its second screen
// row to its last.
enum class PanelLine { ClearOfRows, ClearOfText };

void addPanelRow(std::vector<Canvas>& tiles, int storedRows, PanelRow row,
                 PanelLine lineStyle = PanelLine::ClearOfRows) {
    const bool clear = lineStyle == PanelLine::ClearOfText;
    const bool sides = clear;
    for (int column = 0; column < 3; ++column)
        tiles.push_back(panelTile(storedRows, {sides && column == 0, sides && column == 2,
                                               row == PanelRow::Top,
                                               row == PanelRow::Bottom && !clear, clear ? 0 : 1}));
}

// Writes a frame's fifteen tiles as prefix0.bmp to prefix14.bmp.
bool saveTiles(const std::string& root, const char* prefix, const std::vector<Canvas>& tiles,
               std::string& problem) {
    for (size_t i = 0; i < tiles.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s%zu.bmp", prefix, i);
        if (!saveBmp24(root, name, tiles[i], problem)) return false;
    }
    return true;
}

// Mes0-14: corners (top-right, top-left, bottom-right, bottom-left), sides, top and
// bottom edges, then the panel's top, middle and bottom rows.
bool writeMessageTiles(const std::string& root, std::string& problem) {
    constexpr int kRows = 14;  // on screen; stored 7
    const Canvas corner = cornerTile(kRows);
    std::vector<Canvas> tiles = {corner.mirrored(), corner, corner.mirrored().flipped(),
                                 corner.flipped(), bandTile(kRows, Band::Vertical),
                                 bandTile(kRows, Band::Horizontal)};
    for (PanelRow row : {PanelRow::Top, PanelRow::Middle, PanelRow::Bottom})
        addPanelRow(tiles, kRows / 2, row, PanelLine::ClearOfText);
    return saveTiles(root, "Mes", tiles, problem);
}

// Comm0-14: the corner, top and bottom edges, sides, then the panel's top, middle and
// bottom rows and the half-height row under the top.
bool writeMenuTiles(const std::string& root, std::string& problem) {
    constexpr int kRows = 12;  // on screen; stored 6, the half-height row 3
    std::vector<Canvas> tiles = {medallionTile(kRows), bandTile(kRows, Band::Horizontal),
                                 bandTile(kRows, Band::Vertical)};
    for (PanelRow row : {PanelRow::Top, PanelRow::Middle, PanelRow::Bottom})
        addPanelRow(tiles, kRows / 2, row);
    addPanelRow(tiles, kRows / 4, PanelRow::Middle);
    return saveTiles(root, "Comm", tiles, problem);
}

// The date plate: a glass strip with a molding border and a gem at its right end, designed
// at screen size (384 x 46) and stored at half height.
bool writeDatePlate(const std::string& root, std::string& problem) {
    constexpr float kW = 384, kH = 46, kBorder = 7;
    Canvas c(static_cast<int>(kW), static_cast<int>(kH), {}, 0);
    const Shape plate = box(0, 0, kW, kH, 14);
    c.fill(plate, [&](float x, float y) {
        const float inside = -plate.distance(x, y);
        return inside >= kBorder ? palette::kPanelKey : moldingColour(inside / kBorder);
    });
    paintGem(c, kW - 18, kH / 2, 6);
    return saveBmp24(root, "time.bmp", c.halfHeight(), problem);
}

// The wall: dark cream damask with a lattice of fine gold lines and small flowers where they
// cross, lighter towards the top; designed at screen size and stored at half height.
bool writeWall(const std::string& root, std::string& problem) {
    constexpr int kW = 640, kH = 480;
    constexpr float kCell = 48;
    Canvas c(kW, kH);
    // A shade darker than cream, so that white text on the menu's brighter rows, which let
    // half of the wall through, still reads.
    c.verticalGradient(rgb(0xCFC4A8), rgb(0xB9A67E));
    for (float k = -kH; k < kW + kH; k += kCell) {
        c.fill(segment(k, 0, k + kH, kH, 0.7f), rgb(0xB89A5E), 0.55f);
        c.fill(segment(k, kH, k + kH, 0, 0.7f), rgb(0xB89A5E), 0.55f);
    }
    for (float y = 0; y <= kH; y += kCell / 2)
        for (float x = std::fmod(y / (kCell / 2), 2.0f) * kCell / 2; x <= kW; x += kCell) {
            for (int petal = 0; petal < 4; ++petal) {
                const float a = petal * 1.5708f;
                c.fill(ellipse(x + std::cos(a) * 4.5f, y + std::sin(a) * 4.5f, 3.2f, 3.2f),
                       rgb(0xD9B96A), 0.8f);
            }
            c.fill(circle(x, y, 1.8f), rgb(0x9E6E3A));
        }
    c.grain(0.035f, 7, 3);
    // A soft shade towards the corners keeps the eye on the frame.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = (x - kW / 2.0f) / kW, dy = (y - kH / 2.0f) / kH;
            c.at(x, y) = scale(c.at(x, y), 1.0f - 0.55f * (dx * dx + dy * dy));
        }
    return saveBmp16(root, "bg_.bmp", c.halfHeight(), false, problem);
}

// The mask of the map markers: black where a marker is opaque, white where it lets the
// picture below show.
bool writeMarkerMask(const std::string& root, std::string& problem) {
    std::vector<uint16_t> mask(kMarkerWidth * kMarkerStoredRows);
    for (int y = 0; y < kMarkerStoredRows; ++y)
        for (int x = 0; x < kMarkerWidth; ++x)
            mask[y * kMarkerWidth + x] = markerCovers(x + 0.5f, 2 * y + 1.0f) ? 0x0000 : 0x7FFF;
    if (writeBmp16(root + "/wakumask.bmp", kMarkerWidth, kMarkerStoredRows, mask)) return true;
    problem = "wakumask.bmp: cannot write the file";
    return false;
}

}  // namespace

bool writeStartupPictures(const std::filesystem::path& root, std::string& problem) {
    const std::string dir = root.string();
    return writeMessageTiles(dir, problem) && writeMenuTiles(dir, problem) &&
           writeDatePlate(dir, problem) && writeWall(dir, problem) && writeMarkerMask(dir, problem);
}

}  // namespace vmtool
