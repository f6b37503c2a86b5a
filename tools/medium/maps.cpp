// The town's maps: parchment land, the bay, roads, and the areas in their colours.
#include "medium/maps.h"

#include <cmath>

#include "medium/scene_parts.h"

namespace vmtool {

namespace {

// Float copies of the 512 x 320 picture size, so the drawing arithmetic needs no casts. The
// canvases themselves are made from the integer constants.
constexpr float kW = kSceneWidth, kH = kSceneHeight;

struct AreaLook {
    float x, y;  // centre on the city map
    Rgb colour;
    bool coast;  // the area's map shows the water's edge
};
// The position in this table is the area's number: paintIcon's cases, the smaller ellipse for area
// 7 and the seeds of the area maps all go by it. Moving an entry without its case would put the
// wrong sign on an area.
const AreaLook kAreas[kMapAreas] = {
    {140, 110, rgb(0xE8B4B8), false}, {250, 74, rgb(0xF2D29A), false},
    {296, 162, rgb(0xE89A8A), false}, {186, 206, rgb(0xB8C8E8), false},
    {82, 236, rgb(0xB8DCA8), false},  {388, 86, rgb(0xD8C0E8), false},
    {392, 250, rgb(0xC8D0D8), true},  {470, 168, rgb(0xA8D8E0), true},
};

const Rgb kInk = rgb(0x4A3A2A);
const Rgb kParchment = rgb(0xF2E6C8);

// Two layers of noise shade the land, broad patches about 30 pixels wide and a weaker grain of
// about 5. The grain takes the next seed, so it does not just repeat the patches at a smaller
// size.
void paintParchment(Canvas& c, Rgb land, uint32_t seed) {
    c.fill(box(0, 0, kW, kH), [&](float x, float y) {
        return scale(land, 0.95f + 0.06f * valueNoise(x / 30, y / 30, seed) +
                               0.03f * valueNoise(x / 5, y / 5, seed + 1));
    });
}

void paintBay(Canvas& c, Rgb water) {
    // The outline runs along the right and bottom edges of the picture, so only the shore side
    // shows the darker rim filled beneath it.
    const Shape sea =
        polygon({330, 320, 350, 250, 420, 215, 440, 150, 430, 90, 470, 40, 512, 20, 512, 320});
    c.fill(grow(sea, 3), scale(water, 0.8f));
    c.fill(sea, [&](float x, float y) {
        // Slanting ripples, with the water's brightness swinging between 0.84 and 1.00 of its
        // colour.
        return scale(water, 0.92f + 0.08f * std::sin(x * 0.15f + y * 0.3f));
    });
}

// A small sign of what an area holds.
void paintIcon(Canvas& c, int area, float x, float y) {
    // Signs are drawn as offsets from the centre of a parchment disc of radius 19. There is little
    // room to spare: the crane's corner at (-14, -14) is 19.8 pixels out and already touches the
    // ink ring.
    switch (area) {
        case 0:  // school with its clock
            c.fill(box(x - 14, y - 8, x + 14, y + 8), rgb(0xFBF6EC));
            c.fill(box(x - 5, y - 16, x + 5, y - 8), rgb(0xFBF6EC));
            c.fill(circle(x, y - 12, 3), kInk);
            break;
        case 1:  // a shop's awning
            c.fill(box(x - 12, y - 4, x + 12, y + 10), rgb(0xFBF6EC));
            // Four stripes 6 pixels wide span x - 12 to x + 12, red first. They reach one pixel
            // below the wall's top, so no gap opens between them.
            for (int i = 0; i < 4; ++i)
                c.fill(box(x - 12 + i * 6, y - 10, x - 6 + i * 6, y - 3),
                       i % 2 ? rgb(0xFBF6EC) : rgb(0xC0392B));
            break;
        case 2:  // a red lantern
            c.fill(ellipse(x, y, 9, 11), rgb(0xD8302C));
            c.fill(box(x - 5, y - 13, x + 5, y - 10), kInk);
            c.fill(box(x - 5, y + 10, x + 5, y + 13), kInk);
            break;
        case 3:  // a wheel
            c.fill(subtract(circle(x, y, 11), circle(x, y, 6)), kInk);
            c.fill(circle(x, y, 2.5f), kInk);
            break;
        case 4:  // a shrine gate
            c.fill(box(x - 9, y - 8, x - 6, y + 12), rgb(0xD2402C));
            c.fill(box(x + 6, y - 8, x + 9, y + 12), rgb(0xD2402C));
            c.fill(box(x - 14, y - 12, x + 14, y - 8), rgb(0xD2402C));
            c.fill(box(x - 11, y - 3, x + 11, y - 1), rgb(0xD2402C));
            break;
        case 5:  // a red cross
            c.fill(box(x - 11, y - 11, x + 11, y + 11, 3), rgb(0xFFFFFF));
            c.fill(box(x - 3, y - 8, x + 3, y + 8), rgb(0xD8343C));
            c.fill(box(x - 8, y - 3, x + 8, y + 3), rgb(0xD8343C));
            break;
        case 6:  // a harbour crane
            c.fill(box(x - 2, y - 12, x + 2, y + 12), rgb(0xD08030));
            c.fill(box(x - 14, y - 14, x + 12, y - 10), rgb(0xD08030));
            c.fill(segment(x + 10, y - 10, x + 10, y, 0.6f), kInk);
            break;
        default:  // the bridge
            c.fill(box(x - 16, y + 2, x + 16, y + 5), kInk);
            c.fill(box(x - 9, y - 12, x - 6, y + 5), kInk);
            c.fill(box(x + 6, y - 12, x + 9, y + 5), kInk);
            c.fill(segment(x - 16, y - 2, x - 7, y - 12, 0.7f), kInk);
            c.fill(segment(x - 7, y - 12, x + 7, y - 5, 0.7f), kInk);
            c.fill(segment(x + 7, y - 12, x + 16, y - 2, 0.7f), kInk);
            break;
    }
}

// The points reach 22 pixels from the centre, beyond the ring, so the centre must keep that
// distance from the border. The red north half goes last, over the crossing of both needles.
void paintCompass(Canvas& c, float x, float y) {
    c.fill(circle(x, y, 16), kParchment);
    c.fill(subtract(circle(x, y, 17), circle(x, y, 15.5f)), kInk);
    c.fill(polygon({x, y - 22, x + 4, y, x, y + 22, x - 4, y}), kInk);
    c.fill(polygon({x - 22, y, x, y - 4, x + 22, y, x, y + 4}), scale(kInk, 1.6f));
    c.fill(polygon({x, y - 22, x + 4, y, x - 4, y}), rgb(0xC0392B));
}

// A 6 pixel band, a 2 pixel gap where the map shows, then a thin line. It has to be painted last,
// since streets and water run right to the edge.
void paintBorder(Canvas& c) {
    c.fill(subtract(box(0, 0, kW, kH), box(6, 6, kW - 6, kH - 6)), rgb(0x7A5A3A));
    c.fill(subtract(box(8, 8, kW - 8, kH - 8), box(9.5f, 9.5f, kW - 9.5f, kH - 9.5f)),
           rgb(0x7A5A3A));
}

}  // namespace

Canvas paintCityMap() {
    Canvas c(kSceneWidth, kSceneHeight);
    paintParchment(c, kParchment, 3);
    paintBay(c, rgb(0x8CC4DE));
    for (int a = 0; a < kMapAreas - 1; ++a)  // roads between neighbouring areas
        for (int b = a + 1; b < kMapAreas; ++b) {
            // Squared distances are compared, so no root is needed. Areas 0 and 1 give 110² + 36²
            // = 13396, below 22500, and get a road; areas 0 and 5 are 248 apart in x alone and get
            // none.
            const float dx = kAreas[a].x - kAreas[b].x, dy = kAreas[a].y - kAreas[b].y;
            if (dx * dx + dy * dy < 150 * 150)
                c.fill(segment(kAreas[a].x, kAreas[a].y, kAreas[b].x, kAreas[b].y, 2.5f),
                       rgb(0xD8C8A0));
        }
    for (int a = 0; a < kMapAreas; ++a) {
        const AreaLook& area = kAreas[a];
        // Area 7 lies near the right edge: a half width of 52 would reach x 522, off the picture,
        // while 34 ends at 504.
        const Shape blob = ellipse(area.x, area.y, a == 7 ? 34 : 52, a == 7 ? 26 : 38);
        c.fill(grow(blob, 1.5f), scale(area.colour, 0.7f));
        c.fill(blob, area.colour, 0.9f);
        c.fill(circle(area.x, area.y, 19), kParchment);
        c.fill(subtract(circle(area.x, area.y, 20), circle(area.x, area.y, 18.5f)), kInk);
        paintIcon(c, a, area.x, area.y);
    }
    paintCompass(c, 40, 44);
    paintBorder(c);
    return c;
}

Canvas paintAreaMap(int area, Light light, const std::vector<MapPoint>& places) {
    // Wraps any number into the table, negative ones too: -1 % 8 is -1, plus 8 is 7.
    const AreaLook& look = kAreas[((area % kMapAreas) + kMapAreas) % kMapAreas];
    // At night the map dims but stays readable.
    const bool night = light == Light::Night;
    // Colours of the land and the places go through this; the window glow, compass and border do
    // not, and look the same at night.
    auto lt = [night](Rgb c) { return night ? mix(c, Lighting{Light::Night}(c), 0.55f) : c; };
    // The light plays no part in the seed, so day and night share one layout. The number is used
    // unwrapped: area 8 has the colours of area 0 but its own streets.
    const auto seed = static_cast<uint32_t>(area + 20);
    Canvas c(kSceneWidth, kSceneHeight);
    paintParchment(c, lt(mix(kParchment, look.colour, 0.35f)), seed);
    // Streets on a loose grid, blocks of houses between them, a park.
    const float streetW = 7;
    // Each street's own position picks the gap to the next, at 90 pixels plus a varying share of
    // 30.
    for (float x = 40 + pick(seed, 1) * 30; x < kW; x += 90 + pick(seed, static_cast<int>(x)) * 30)
        c.fill(box(x - streetW / 2, 0, x + streetW / 2, kH), lt(rgb(0xFBF6EA)));
    for (float y = 30 + pick(seed, 2) * 20; y < kH;
         y += 70 + pick(seed, static_cast<int>(y) + 7) * 20)
        c.fill(box(0, y - streetW / 2, kW, y + streetW / 2), lt(rgb(0xFBF6EA)));
    for (int i = 0; i < 26; ++i) {
        // The offsets 40, 80 and 120 keep position and glow picks apart for 26 houses. From i = 31
        // on, the height's i + 9 would run into the picks for x.
        const float x = 20 + pick(seed, i + 40) * 440, y = 20 + pick(seed, i + 80) * 270;
        c.fill(box(x, y, x + 14 + 12 * pick(seed, i), y + 10 + 8 * pick(seed, i + 9), 2),
               lt(scale(look.colour, 0.85f)), 0.8f);
        if (night && pick(seed, i + 120) > 0.4f)
            paintGlow(c, x + 8, y + 6, 10, rgb(0xFFD27A), 0.35f);
    }
    if (look.coast) {
        // Painted after the streets and houses so that it covers those beyond the shore.
        const Shape sea = polygon({300, 320, 330, 200, 400, 150, 440, 60, 512, 30, 512, 320});
        c.fill(sea, lt(rgb(0x8CC4DE)));
        for (int i = 0; i < 3; ++i)
            c.fill(box(330 + i * 40.0f, 190 - i * 50.0f, 380 + i * 40.0f, 200 - i * 50.0f),
                   lt(rgb(0xB8B0A0)));  // piers
    }
    const float px = 60 + pick(seed, 3) * 300, py = 60 + pick(seed, 4) * 180;
    c.fill(ellipse(px, py, 34, 22), lt(rgb(0x9CCB84)));
    for (int i = 0; i < 5; ++i)
        c.fill(circle(px - 20 + i * 10.0f, py - 6 + (i % 2) * 10.0f, 4), lt(rgb(0x5E9A4A)));
    // The places: a square with a house beside it.
    for (const MapPoint& p : places) {
        // The point is the centre of the square. The house stands above it, from 22 to 47 pixels
        // up, clear of the ring of radius 18, so a point nearer the top than 47 loses part of its
        // roof.
        c.fill(circle(p.x, p.y, 17), lt(rgb(0xFBF6EA)));
        c.fill(subtract(circle(p.x, p.y, 18), circle(p.x, p.y, 16.5f)), lt(kInk));
        c.fill(box(p.x - 10, p.y - 38, p.x + 10, p.y - 22, 1), lt(rgb(0xFBF6EC)));
        c.fill(polygon({p.x - 13, p.y - 37, p.x, p.y - 47, p.x + 13, p.y - 37}),
               lt(scale(look.colour, 0.6f)));
        c.fill(box(p.x - 3, p.y - 30, p.x + 3, p.y - 22), lt(kInk));
    }
    paintCompass(c, kW - 40, kH - 40);
    paintBorder(c);
    return c;
}

}  // namespace vmtool
