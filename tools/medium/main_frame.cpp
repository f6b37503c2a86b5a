// The main frame around the scene pictures and the two leaf sprigs at its lower corners.
#include <cmath>
#include <vector>

#include "medium/canvas.h"
#include "medium/medium_parts.h"
#include "medium/ornament.h"

namespace vmtool {

namespace {

// The frame is drawn at (52, 64) around the 512 x 320 scene picture at (64, 76).
constexpr int kFrameW = 536, kFrameH = 344, kBorder = 12;

bool writeMainFrame(const std::string& root, std::string& problem) {
    Canvas c(kFrameW, kFrameH, rgb(0x141218));
    const Shape outer = box(0, 0, kFrameW, kFrameH, 3);
    // Polished dark wood with grain along each side, then a molding at its inner edge.
    c.fill(outer, [](float x, float y) {
        const float along = std::min(x, static_cast<float>(kFrameW) - x) <
                                    std::min(y, static_cast<float>(kFrameH) - y)
                                ? y
                                : x;
        const float grain = valueNoise(along / 18.0f, (x + y) / 3.0f, 11);
        return scale(rgb(0x5A3620), 1.0f + 0.18f * grain);
    });
    c.fill(subtract(box(1, 1, kFrameW - 1, kFrameH - 1, 3), box(3, 3, kFrameW - 3, kFrameH - 3, 2)),
           palette::kGold);
    c.fill(subtract(box(0, 0, kFrameW, kFrameH, 3), box(1, 1, kFrameW - 1, kFrameH - 1, 3)),
           palette::kBronze);
    for (int i = 0; i < 5; ++i) {
        const float inset = kBorder - 5 + i;
        const Shape ring =
            subtract(box(inset, inset, kFrameW - inset, kFrameH - inset),
                     box(inset + 1, inset + 1, kFrameW - inset - 1, kFrameH - inset - 1));
        c.fill(ring, moldingColour((i + 0.5f) / 5.0f));
    }
    c.fill(box(kBorder, kBorder, kFrameW - kBorder, kFrameH - kBorder), rgb(0x141218));
    // Gems on the top corners and at the middle of the top and the sides.
    const float g = kBorder / 2.0f;
    for (float x : {g, kFrameW / 2.0f, kFrameW - g}) paintGem(c, x, g, 4.2f);
    for (float x : {g, kFrameW - g}) paintGem(c, x, kFrameH / 2.0f, 4.2f);
    // The foot of the frame lies under the message window, whose see-through panel would show
    // gold lines and gems there as a line through the text: plain wood, darker towards the
    // bottom.
    c.fill(box(0, kFrameH - kBorder, kFrameW, kFrameH), [](float x, float y) {
        const float grain = valueNoise(x / 18.0f, y / 3.0f, 11);
        return scale(rgb(0x5A3620), (1.0f + 0.18f * grain) * (1.0f - (y - (kFrameH - kBorder)) / 30.0f));
    });
    return saveBmp16(root, "MainWnd.bmp", c, false, problem);
}

// A leaf as a closed outline: base at (bx, by), pointing along angle, with a gentle bend.
Shape leaf(float bx, float by, float angle, float length, float width, float bend) {
    std::vector<float> points;
    constexpr int kSteps = 14;
    const float ux = std::cos(angle), uy = std::sin(angle);
    auto at = [&](float s, float side) {
        const float w = std::sin(3.14159f * s) * width * (1.0f - 0.35f * s) * side;
        const float curve = bend * std::sin(3.14159f * s);
        const float along = s * length;
        points.push_back(bx + ux * along - uy * (w + curve));
        points.push_back(by + uy * along + ux * (w + curve));
    };
    for (int i = 0; i <= kSteps; ++i) at(static_cast<float>(i) / kSteps, 1);
    for (int i = kSteps - 1; i > 0; --i) at(static_cast<float>(i) / kSteps, -1);
    return polygon(points);
}

void paintLeaf(Canvas& c, float bx, float by, float angle, float length, float width, float bend,
               Rgb light, Rgb dark) {
    const Shape s = leaf(bx, by, angle, length, width, bend);
    c.fill(grow(s, 1.0f), rgb(0x16301C));
    const float ux = std::cos(angle), uy = std::sin(angle);
    c.fill(s, [=](float x, float y) {
        const float side = (x - bx) * -uy + (y - by) * ux;  // which half of the leaf
        return side > bend * 0.5f ? dark : light;
    });
    c.fill(segment(bx, by, bx + ux * length * 0.85f, by + uy * length * 0.85f, 0.6f),
           mix(light, rgb(0xF0F5C8), 0.5f));
}

// The left sprig: a curling stem from the bottom edge, leaves in three greens and a few
// berries, rising past the frame's lower-left corner. Black is transparent.
Canvas leafSprig() {
    constexpr int kW = 112, kH = 128;
    Canvas c(kW, kH, {}, 0);
    const Rgb stem = rgb(0x4E3A1E);
    std::vector<float> path = {6, 127, 14, 104, 24, 84, 36, 66, 52, 52, 70, 44, 92, 40};
    for (size_t i = 0; i + 3 < path.size(); i += 2)
        c.fill(segment(path[i], path[i + 1], path[i + 2], path[i + 3], 2.6f - i * 0.12f), stem);
    const Rgb leafLight = rgb(0x7DBE5A), leafDark = rgb(0x4C8A3B);
    const Rgb youngLight = rgb(0xA9D86E), youngDark = rgb(0x73A848);
    const Rgb deepLight = rgb(0x5E9E4A), deepDark = rgb(0x3A6E33);
    paintLeaf(c, 8, 118, -2.7f, 30, 10, 3, deepLight, deepDark);
    paintLeaf(c, 12, 110, -1.9f, 44, 13, 3, leafLight, leafDark);
    paintLeaf(c, 18, 96, -0.5f, 50, 14, -3, leafLight, leafDark);
    paintLeaf(c, 26, 80, -2.1f, 40, 12, 2, youngLight, youngDark);
    paintLeaf(c, 36, 66, -0.2f, 44, 12, -2, deepLight, deepDark);
    paintLeaf(c, 50, 54, -1.45f, 38, 11, 3, youngLight, youngDark);
    paintLeaf(c, 68, 45, 0.4f, 36, 10, -2, leafLight, leafDark);
    paintLeaf(c, 88, 40, -0.7f, 24, 8, 1, youngLight, youngDark);
    for (auto [x, y] : {std::pair{44.0f, 78.0f}, {50.0f, 82.0f}, {45.0f, 86.0f}}) {
        c.fill(circle(x, y, 3.6f), rgb(0x5A0F18));
        c.fill(circle(x, y, 2.9f), rgb(0xC8324A));
        c.fill(circle(x - 1, y - 1, 0.9f), rgb(0xFFD8DC));
    }
    return c;
}

}  // namespace

bool writeMainFramePictures(const std::filesystem::path& root, std::string& problem) {
    const std::string dir = root.string();
    const Canvas sprig = leafSprig();
    return writeMainFrame(dir, problem) && saveBmp16(dir, "Leaf_l.bmp", sprig, true, problem) &&
           saveBmp16(dir, "Leaf_r.bmp", sprig.mirrored(), true, problem);
}

}  // namespace vmtool
