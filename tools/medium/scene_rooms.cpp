// The rooms of the town: a back wall, a floor in perspective, windows and the furniture
// that tells what the room is.
#include <algorithm>
#include <cmath>

#include "medium/scene_settings.h"

namespace vmtool {

namespace {

// Paints the inside of a room in layers: wall, skirting, floor, furniture, then a vignette and
// grain over the whole. paintRoom is the entry point; it picks the indoor lighting and hands over
// to furnish, which chooses a fixed arrangement by the kind of room and builds it from the shelf,
// table, stool, bed and window painters. Two notions of light travel together: the Light of the
// scene decides what a window shows, and the Lighting tints what is inside. Positions are written
// for a picture of kSceneWidth by kSceneHeight, and later shapes cover earlier ones.
constexpr float kW = kSceneWidth, kH = kSceneHeight;
// Much of the furniture is placed by plain numbers that assume this height, such as the crates
// standing on 212, so moving the line means moving them too.
constexpr float kFloor = 212;  // where the back wall meets the floor

enum class Goods { Books, Boxes, Bottles, Bowls };

// Fills a wooden case row by row, stepping x by the width of each item. rows must be at least 1,
// since it divides the height. The same seed gives the same goods, so neighbouring cases are
// passed different seeds.
void paintShelves(Canvas& c, const Lighting& lt, float x0, float y0, float x1, float y1, int rows,
                  Goods goods, uint32_t seed) {
    const Rgb wood = lt(rgb(0x7A5434));
    c.fill(box(x0 - 3, y0 - 3, x1 + 3, y1), wood);
    const float rowH = (y1 - y0) / rows;
    const Rgb colours[] = {rgb(0xC0392B), rgb(0x2E86C1), rgb(0xF1C40F), rgb(0x27AE60),
                           rgb(0x8E44AD), rgb(0xE67E22), rgb(0xECF0F1), rgb(0x34495E)};
    for (int r = 0; r < rows; ++r) {
        const float top = y0 + r * rowH, bottom = top + rowH - 3;
        // The dark recess stops 3 pixels short of the next row, and the wood left showing there
        // forms the shelf board.
        c.fill(box(x0, top, x1, bottom), lt(rgb(0x3A2818)));
        int i = 0;
        for (float x = x0 + 1; x < x1 - 4; ++i) {
            // One draw sets both colour and size, so p must stay below 1 to index the eight
            // colours: p = 0.5 picks entry 4 and gives a box 19 wide. The row factor of 100 keeps
            // the rows' draws apart.
            const float p = pick(seed, r * 100 + i);
            const Rgb col = lt(colours[static_cast<int>(p * 8)]);
            // Each kind of goods has to set a width above 0, because x advances by it and the loop
            // would otherwise never end.
            float w = 0;
            switch (goods) {
                case Goods::Books: {
                    // The offset of 50 separates widths from colours while a row holds fewer than
                    // 50 books; the 144 pixel cases of the Stacks room hold at most 35.
                    w = 4 + 4 * pick(seed, r * 100 + i + 50);
                    const float h = rowH * (0.6f + 0.3f * p);
                    c.fill(box(x, bottom - h, x + w - 1, bottom), col);
                    break;
                }
                case Goods::Boxes: {
                    w = 14 + 10 * p;
                    c.fill(box(x, bottom - rowH * 0.55f, x + w - 2, bottom, 1), col);
                    c.fill(box(x + 2, bottom - rowH * 0.45f, x + w - 4, bottom - rowH * 0.3f),
                           lt(rgb(0xF8F4EC)));
                    break;
                }
                case Goods::Bottles: {
                    w = 9;
                    const float h = rowH * (0.55f + 0.3f * p);
                    // The body takes the lower 70 percent and the neck starts at 60 percent, so
                    // the two overlap without a gap. The colour is looked up again because col is
                    // already lit, and shading is applied before lighting.
                    c.fill(box(x + 1, bottom - h * 0.7f, x + 7, bottom, 2),
                           lt(scale(colours[static_cast<int>(p * 8)], 0.7f)));
                    c.fill(box(x + 3, bottom - h, x + 5, bottom - h * 0.6f),
                           lt(scale(colours[static_cast<int>(p * 8)], 0.6f)));
                    break;
                }
                case Goods::Bowls: {
                    w = 20;
                    c.fill(ellipse(x + 9, bottom - 5, 9, 5), lt(rgb(0xF4EEE2)));
                    c.fill(box(x + 2, bottom - 6, x + 16, bottom - 4), col);
                    break;
                }
            }
            x += w;
        }
    }
}

// x is the middle of the table and y the height of its top; the legs reach 36 below. The middle
// leg is drawn first so that the top covers its upper end.
void paintTable(Canvas& c, const Lighting& lt, float x, float y, float w, Rgb top, bool round) {
    const Rgb leg = lt(rgb(0x4A3424));
    c.fill(box(x - 2, y, x + 2, y + 36), leg);
    if (round) {
        c.fill(ellipse(x, y, w / 2, w / 7), lt(top));
        // A darker, partly transparent ellipse 2 pixels lower leaves a light rim along the back
        // edge.
        c.fill(ellipse(x, y + 2, w / 2, w / 7), lt(scale(top, 0.8f)), 0.6f);
    } else {
        c.fill(box(x - w / 2, y - 4, x + w / 2, y + 4, 2), lt(top));
        // The outer legs stand 6 pixels in from the ends: a table 70 wide has them 29 to either
        // side of the middle.
        for (float s : {-1.0f, 1.0f})
            c.fill(box(x + s * (w / 2 - 6) - 2, y + 4, x + s * (w / 2 - 6) + 2, y + 36), leg);
    }
}

void paintStool(Canvas& c, const Lighting& lt, float x, float y, Rgb seat) {
    c.fill(box(x - 1.5f, y, x + 1.5f, y + 40), lt(rgb(0x4A4A52)));
    c.fill(ellipse(x, y, 12, 4), lt(seat));
}

// x is the head end and y the upper edge of the mattress. Sizes along the bed follow w, so pillow
// and cover do not meet: at w = 160 the pillow ends at 44.8 and the cover begins at 48.
void paintBed(Canvas& c, const Lighting& lt, float x, float y, float w, Rgb cover) {
    c.fill(box(x, y - 30, x + 8, y + 40), lt(rgb(0xB8B8C0)));
    c.fill(box(x, y, x + w, y + 30, 4), lt(rgb(0xF4F4F8)));
    c.fill(box(x + w * 0.3f, y - 4, x + w, y + 26, 6), lt(cover));
    c.fill(box(x + 10, y - 8, x + w * 0.28f, y + 6, 6), lt(rgb(0xFFFFFF)));
    c.fill(box(x + 4, y + 30, x + 8, y + 44), lt(rgb(0x8A8A92)));
    c.fill(box(x + w - 8, y + 30, x + w - 4, y + 44), lt(rgb(0x8A8A92)));
}

void paintRoomWindow(Canvas& c, Light light, const Lighting& lt, float x0, float y0, float x1,
                     float y1, uint32_t seed) {
    // The view is painted on a canvas of its own, because paintHills spans the full width of
    // whatever it is given and would run across the wall. The opening must be at least one pixel
    // each way.
    Canvas view(static_cast<int>(x1 - x0), static_cast<int>(y1 - y0));
    // The sky runs down to the sill: the hills' lowest dips reach below any higher horizon.
    paintSky(view, light == Light::Indoor ? Light::Day : light, y1 - y0, seed);
    // The view gets its own lighting, separate from the room's. Indoor says nothing about the sky,
    // so it is shown as day.
    const Lighting outside{light == Light::Indoor ? Light::Day : light};
    paintHills(view, outside, static_cast<float>(view.height), (y1 - y0) * 0.25f, rgb(0x7FA87A),
               seed + 1);
    c.fill(box(x0 - 6, y0 - 6, x1 + 6, y1 + 6, 2), lt(rgb(0xE8E2D6)));
    // Copies the finished view without lt, since it has been lit already. The clamps keep samples
    // at the edge, or in a fraction of a pixel lost when the size was truncated, inside the view.
    c.fill(box(x0, y0, x1, y1), [&](float x, float y) {
        return view.at(std::clamp(static_cast<int>(x - x0), 0, view.width - 1),
                       std::clamp(static_cast<int>(y - y0), 0, view.height - 1));
    });
    c.fill(box((x0 + x1) / 2 - 2, y0, (x0 + x1) / 2 + 2, y1), lt(rgb(0xE8E2D6)));
    c.fill(box(x0, (y0 + y1) / 2 - 2, x1, (y0 + y1) / 2 + 2), lt(rgb(0xE8E2D6)));
}

void paintDinosaurBones(Canvas& c, const Lighting& lt) {
    const Rgb bone = lt(rgb(0xEDE2C8));
    // The spine runs from x = 150 to 358, arching up to about y = 90 near i = 6. Ribs hang from i
    // = 4 to 9, longest in the middle: drops of 37 at i = 6 and 7, and 25 at i = 4 and 9.
    for (int i = 0; i < 14; ++i) {  // spine and ribs
        const float x = 150 + i * 16.0f, y = 110 - std::sin(i * 0.25f) * 20;
        c.fill(circle(x, y, 4), bone);
        if (i > 3 && i < 10)
            c.fill(segment(x, y, x - 4, y + 40 - std::abs(i - 6.5f) * 6, 1.6f), bone);
    }
    c.fill(ellipse(380, 80, 26, 14), bone);
    c.fill(segment(365, 90, 395, 92, 2), lt(rgb(0x3A3028)));
    for (float x : {200.0f, 300.0f}) {
        c.fill(segment(x, 120, x - 6, 170, 3), bone);
        c.fill(segment(x - 6, 170, x + 4, 206, 3), bone);
    }
    c.fill(segment(150, 110, 60, 160, 3), bone);
    // The plinth begins at 206, exactly where the feet end.
    c.fill(box(120, 206, 420, 222, 3), lt(rgb(0x5A5060)));
}

// Covers each Furnishing in its own or a shared case and has no default, so a kind added to the
// enum leaves the room empty until it gets a case here. Within a case, what stands nearer to the
// viewer is painted later.
void furnish(Canvas& c, Light light, const Lighting& lt, const RoomScene& s, uint32_t seed) {
    switch (s.furnishing) {
        case Furnishing::Hall:
            for (int i = 0; i < 2; ++i)
                paintShelves(c, lt, 30 + i * 330.0f, 70, 150 + i * 330.0f, 210, 5, Goods::Boxes,
                             seed + i);
            paintRoomWindow(c, light, lt, 190, 50, 320, 200, seed);
            break;
        case Furnishing::Classroom:
            c.fill(box(150, 50, 420, 140, 2), lt(rgb(0x2E5A44)));
            c.fill(box(146, 140, 424, 146), lt(rgb(0x9A7A50)));
            paintRoomWindow(c, light, lt, 20, 40, 120, 180, seed);
            // The second row is 40 lower, 20 further right and 14 wider per desk, which brings it
            // closer to the viewer; it has to come after the first to overlap it.
            for (int row = 0; row < 2; ++row)
                for (int i = 0; i < 4; ++i)
                    paintTable(c, lt, 120 + i * 100.0f + row * 20, 236 + row * 40, 70 + row * 14,
                               rgb(0xC8A878), false);
            break;
        case Furnishing::Museum:
            paintDinosaurBones(c, lt);
            for (float x : {100.0f, 420.0f}) paintGlow(c, x, 20, 90, s.accent, 0.25f);
            break;
        case Furnishing::Counter:
        case Furnishing::Bar:
        case Furnishing::Cafe: {
            // Three rooms share this layout: Counter swaps bottles for bowls, Bar has darker wood
            // and stronger lamp glow, and Cafe adds two round tables in front.
            const bool bar = s.furnishing == Furnishing::Bar;
            paintShelves(c, lt, 60, 50, 452, 150, 2,
                         s.furnishing == Furnishing::Counter ? Goods::Bowls : Goods::Bottles, seed);
            c.fill(box(0, 200, kW, 250, 3), lt(bar ? rgb(0x5A3422) : rgb(0xB08858)));
            // The counter top overlaps the front panel by 6 pixels and so must follow it.
            c.fill(box(0, 196, kW, 206, 3), lt(bar ? rgb(0x3A2016) : rgb(0x8A6440)));
            for (int i = 0; i < 5; ++i) paintStool(c, lt, 60 + i * 98.0f, 262, s.accent);
            for (float x : {128.0f, 384.0f}) {
                c.fill(segment(x, 0, x, 20, 0.8f), lt(rgb(0x303030)));
                c.fill(polygon({x - 14, 34, x - 6, 20, x + 6, 20, x + 14, 34}), lt(s.accent));
                paintGlow(c, x, 40, 60, rgb(0xFFD27A), bar ? 0.35f : 0.2f);
            }
            if (s.furnishing == Furnishing::Cafe) {
                paintTable(c, lt, 120, 270, 70, rgb(0xF4EEE2), true);
                paintTable(c, lt, 390, 270, 70, rgb(0xF4EEE2), true);
            }
            break;
        }
        case Furnishing::Shelves:
            paintShelves(c, lt, 20, 40, 240, 210, 4, Goods::Boxes, seed);
            paintShelves(c, lt, 272, 40, 492, 210, 4, Goods::Boxes, seed + 1);
            c.fill(box(170, 230, 342, 270, 3), lt(s.accent));
            break;
        case Furnishing::Dining:
            for (int i = 0; i < 3; ++i)
                paintTable(c, lt, 100 + i * 156.0f, 250 + (i % 2) * 12, 110, s.accent, true);
            // Lanterns hang at x = 70, 194, 318 and 442, each glow laid down before the lantern
            // body.
            for (int i = 0; i < 4; ++i) {
                const float x = 70 + i * 124.0f;
                paintGlow(c, x, 40, 40, rgb(0xFF8040), 0.3f);
                c.fill(ellipse(x, 40, 12, 15), lt(rgb(0xD8302C)));
            }
            break;
        case Furnishing::Workshop:
            c.fill(box(40, 40, 240, 150), lt(rgb(0xB8A888)));
            // Eight columns by three rows: i = 10 is column 2, row 1, and starts at (98, 82).
            for (int i = 0; i < 24; ++i)  // tools on the pegboard
                c.fill(segment(50 + (i % 8) * 24.0f, 50 + (i / 8) * 32.0f, 56 + (i % 8) * 24.0f,
                               74 + (i / 8) * 32.0f, 2),
                       lt(rgb(0x50505A)));
            for (int i = 0; i < 2; ++i) {
                const float x = 180 + i * 190.0f;
                // Wheels are a dark disc with a pale hub on top, and the body is painted last so
                // that it covers their inner edges. The first machine takes the accent colour, the
                // second is blue.
                c.fill(circle(x - 40, 268, 24), lt(rgb(0x1E1E22)));
                c.fill(circle(x + 40, 268, 24), lt(rgb(0x1E1E22)));
                c.fill(circle(x - 40, 268, 10), lt(rgb(0xA0A4AC)));
                c.fill(circle(x + 40, 268, 10), lt(rgb(0xA0A4AC)));
                c.fill(polygon({x - 40, 262, x - 14, 226, x + 26, 224, x + 40, 262, x, 256}),
                       lt(i ? rgb(0x2F6FC0) : s.accent));
                c.fill(segment(x + 20, 224, x + 30, 200, 2.5f), lt(rgb(0x303038)));
            }
            break;
        case Furnishing::DanceHall:
            c.fill(circle(256, 40, 18), [&](float x, float y) {
                // Adding the column and row of 4 pixel tiles and testing for odd gives a checker
                // pattern. These colours skip lt, so the ball shines in the dark room.
                return (static_cast<int>(x / 4) + static_cast<int>(y / 4)) % 2 ? rgb(0xE8E8F0)
                                                                               : rgb(0x8890A0);
            });
            for (int i = 0; i < 5; ++i) {
                const Rgb beams[] = {rgb(0xFF4080), rgb(0x40C0FF), rgb(0xFFE040), rgb(0x80FF80),
                                     rgb(0xC060FF)};
                const float x = 40 + i * 108.0f;
                // The -i * 20 term turns the beams towards the middle: the first goes from x = 40
                // at the ceiling to 60 on the floor, the last from 472 to 412. The glow below uses
                // the same shift to land in the centre of each foot.
                c.fill(polygon({x, 0, x + 12, 0, x + 60 - i * 20, kFloor + 40, x + 20 - i * 20,
                                kFloor + 40}),
                       beams[i], 0.22f);
                paintGlow(c, x + 40 - i * 20, kFloor + 40, 40, beams[i], 0.25f);
            }
            break;
        case Furnishing::Tatami:
            for (float x = 20; x < kW; x += 82) {  // sliding paper screens
                c.fill(box(x, 40, x + 78, kFloor), lt(rgb(0x7A5434)));
                c.fill(box(x + 4, 44, x + 74, kFloor - 4), [&](float px, float py) {
                    // Upright bars are measured from each screen's own edge, so all screens look
                    // alike; cross bars are measured from the picture's top, so they line up from
                    // screen to screen.
                    return lt(std::fmod(px - x, 23.0f) < 1.5f || std::fmod(py, 28.0f) < 1.5f
                                  ? rgb(0x9A7454)
                                  : rgb(0xC4BCA8));  // muted, as the walls
                });
            }
            c.fill(box(150, 250, 362, 270, 3), lt(rgb(0x5A3422)));
            for (float x : {180.0f, 332.0f}) c.fill(box(x - 22, 280, x + 22, 296, 5), lt(s.accent));
            break;
        case Furnishing::Surgery:
            paintShelves(c, lt, 330, 60, 470, 200, 3, Goods::Boxes, seed);
            c.fill(box(40, 40, 170, 230), [&](float x, float) {
                // Each 14 pixel fold of the curtain is half light and half dark.
                return lt(std::fmod(x, 14.0f) < 7 ? rgb(0xB8DCE0) : rgb(0xA0C8D0));
            });
            paintTable(c, lt, 250, 230, 120, rgb(0xE8E0D0), false);
            // Its lower edge at 226 is the upper edge of the table top, which lies 4 above the
            // table's y of 230.
            c.fill(box(230, 200, 270, 226, 2), lt(rgb(0x505860)));
            break;
        case Furnishing::Ward:
            paintRoomWindow(c, light, lt, 180, 50, 330, 170, seed);
            paintBed(c, lt, 40, 236, 160, s.accent);
            paintBed(c, lt, 320, 236, 160, s.accent);
            c.fill(box(240, 190, 272, 280, 2), lt(rgb(0xE8E8EC)));
            break;
        case Furnishing::Stacks:
            for (int i = 0; i < 3; ++i)
                paintShelves(c, lt, 16 + i * 168.0f, 24, 160 + i * 168.0f, 216, 6, Goods::Books,
                             seed + i);
            paintTable(c, lt, 256, 262, 240, rgb(0x9A6A40), false);
            break;
        case Furnishing::Storeroom:
            for (int i = 0; i < 9; ++i) {
                // The first five crates stand on the floor line and the other four on top, shifted
                // by half the pitch of 96. For example, i = 7 gives x = 260 and y = 156.
                const float x = 20 + (i % 5) * 96.0f + (i / 5) * 48, y = 212 - (i / 5) * 56;
                c.fill(box(x, y - 54, x + 86, y, 2), lt(rgb(0xB08A56)));
                c.fill(segment(x + 4, y - 50, x + 82, y - 4, 1.5f), lt(rgb(0x8A6638)));
                c.fill(segment(x + 82, y - 50, x + 4, y - 4, 1.5f), lt(rgb(0x8A6638)));
            }
            paintGlow(c, 256, 0, 160, rgb(0xFFF0C0), 0.25f);
            break;
        case Furnishing::Bedroom:
            paintRoomWindow(c, light, lt, 200, 40, 340, 160, seed);
            paintBed(c, lt, 30, 228, 170, s.accent);
            paintTable(c, lt, 420, 214, 110, rgb(0xB08858), false);
            c.fill(box(380, 60, 450, 150, 2), lt(rgb(0x3A6EA8)));  // a poster
            c.fill(circle(415, 95, 20), lt(rgb(0xF7B733)));
            // This tests light and not lt, because paintRoom gives a night room the Dusk lighting.
            if (light == Light::Night) paintGlow(c, 440, 190, 70, rgb(0xFFD27A), 0.35f);
            break;
    }
}

}  // namespace

void paintRoom(Canvas& c, Light light, const RoomScene& s, uint32_t seed) {
    // Night rooms take the Dusk lighting and all others the Indoor one, while furnish still
    // receives the true light for its windows.
    const Lighting lt{light == Light::Night ? Light::Dusk : Light::Indoor};
    const bool dark = s.furnishing == Furnishing::DanceHall || s.furnishing == Furnishing::Bar;
    // Even a light room's wall is painted in a muted shade: the choice menu's brighter middle
    // rows let half of the wall through, and white text must still read on them.
    const float wallShade = dark ? 0.55f : 0.76f;
    // The wall brightens towards the floor: leaving out the noise, a light room goes from about
    // 0.67 of its colour at the top to 0.78 at the bottom, a dark one from 0.48 to 0.56.
    c.fill(box(0, 0, kW, kFloor), [&](float x, float y) {
        const float n = valueNoise(x / 40, y / 40, seed) * 0.04f;
        return lt(scale(s.wall, wallShade * (0.88f + 0.14f * y / kFloor + n)));
    });
    c.fill(box(0, kFloor - 10, kW, kFloor), lt(scale(s.wall, 0.6f)));  // skirting
    const bool boards = s.furnishing != Furnishing::Tatami;
    c.fill(box(0, kFloor, kW, kH), [&](float x, float y) {
        const float depth = (y - kFloor) / (kH - kFloor);
        const float u = (x - kW / 2) / (0.4f + 0.6f * depth);  // lines converge to the back
        // Seams repeat every 36 units for boards and 90 for mats. At the back wall a 36 unit board
        // is 14.4 pixels wide, at the front edge 36. The added 4 moves the first seam away from u
        // = 0, where the two mirrored halves meet.
        const float seam =
            boards ? std::fmod(std::abs(u) + 4, 36.0f) : std::fmod(std::abs(u) + 4, 90.0f);
        const Rgb base = scale(s.floor, 0.8f + 0.25f * depth);
        return lt(seam < 1.6f ? scale(base, 0.7f) : base);
    });
    furnish(c, light, lt, s, seed);
    // Vignette and grain come after furnish so that they cover the furniture as well as the walls.
    vignette(c, dark ? 0.5f : 0.25f);
    c.grain(0.025f, seed, 2);
}

}  // namespace vmtool
