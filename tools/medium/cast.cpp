// Portraits of the cast, built from ellipses and outlines.
#include "medium/cast.h"

#include <cmath>
#include <vector>

namespace vmtool {

namespace {

// Paints a character portrait onto a canvas from a few simple shapes, with the look taken from a
// table of styles and colours. Positions are given in head units around the face centre, and a
// small frame converts them to pixels, so one set of numbers serves any portrait size. The
// portrait function calls the helpers from back to front, and later layers hide parts of earlier
// ones, so the order of calls is part of the drawing. Expression, look and pose choose between
// variants inside the helpers.
const CastMember kCast[kCastCount] = {
    {HairStyle::Long, rgb(0x7A4327), rgb(0x3F8F4E), rgb(0x3E6FB0), rgb(0xE8C04A), rgb(0xFBE1CF)},
    {HairStyle::Short, rgb(0x2A2630), rgb(0x5A4A9E), rgb(0xB23A48), rgb(0xF2F2F2), rgb(0xF6D9C2)},
    {HairStyle::TwinTails, rgb(0xEAC45C), rgb(0x2E7FC4), rgb(0xE58FB0), rgb(0xD8344E),
     rgb(0xFFE6D6)},
    {HairStyle::Ponytail, rgb(0xB8402E), rgb(0x7A5230), rgb(0x3D8A5E), rgb(0xF4E7C3),
     rgb(0xF8DAC4)},
    {HairStyle::Bob, rgb(0xC9CDD8), rgb(0xA33A6A), rgb(0x5B4B8A), rgb(0x8FD0E8), rgb(0xFCE8DC)},
    {HairStyle::Wavy, rgb(0x2C3F78), rgb(0xC98A2E), rgb(0xF0EDE4), rgb(0x3A7BD5), rgb(0xF7DCC8)},
    {HairStyle::Braid, rgb(0xE39AAE), rgb(0x3C9C8C), rgb(0xE5A13A), rgb(0x6B4AA8), rgb(0xFBE3D2)},
    {HairStyle::Bun, rgb(0x5A3A2A), rgb(0x6A4A30), rgb(0x8A3A4A), rgb(0xE8D8A0), rgb(0xF6D8C4),
     Look::Woman, true},
    {HairStyle::Spiky, rgb(0x3A2A20), rgb(0x4A3A2A), rgb(0x2F4F7A), rgb(0xC03A3A), rgb(0xF0CCAA),
     Look::Man},
    {HairStyle::TwinTails, rgb(0xF0A060), rgb(0x3AA050), rgb(0xF0D040), rgb(0x3A8AD8),
     rgb(0xFFE4D4)},
    {HairStyle::Short, rgb(0x8A8A90), rgb(0x3A3A4A), rgb(0x4A4A52), rgb(0x2E6E4E), rgb(0xEEC8A8),
     Look::Man, true},
    {HairStyle::Long, rgb(0x1A1A2A), rgb(0xA02A4A), rgb(0x7A5AA0), rgb(0xE8C8F0), rgb(0xFBE3D2),
     Look::Woman},
};

const Rgb kLine = rgb(0x2A1C1C);

// Unit coordinates to canvas pixels.
struct Frame {
    // The pixel position of unit point (0, 0) and the pixels per unit. v grows downwards: with cy
    // = 100 and unit = 40, v = -0.5 lies at 80.
    float cx, cy, unit;
    float x(float u) const { return cx + u * unit; }
    float y(float v) const { return cy + v * unit; }
    float s(float d) const { return d * unit; }
    Shape ellipse(float u, float v, float ru, float rv) const {
        // The qualified name is needed, because the member function of the same name hides the
        // free one.
        return vmtool::ellipse(x(u), y(v), s(ru), s(rv));
    }
    // Takes its own copy of the points and converts it in place; the list must hold complete u, v
    // pairs.
    Shape poly(std::vector<float> uv) const {
        for (size_t i = 0; i < uv.size(); i += 2) {
            uv[i] = x(uv[i]);
            uv[i + 1] = y(uv[i + 1]);
        }
        return polygon(std::move(uv));
    }
    Shape line(float u0, float v0, float u1, float v1, float halfWidth) const {
        return segment(x(u0), y(v0), x(u1), y(v1), s(halfWidth));
    }
};

// A shape with a dark outline around it.
void outlined(Canvas& c, const Frame& f, const Shape& shape, Rgb colour) {
    // The grown dark shape goes first and the colour over it, leaving a rim. At unit 60 the rim is
    // 2.1 pixels; at unit 20 it would be 0.7 and is raised to 1.
    c.fill(grow(shape, std::max(1.0f, f.s(0.035f))), kLine);
    c.fill(shape, colour);
}

// The hair behind the head, one merged shape so that the outline runs around the whole and not
// around each part. Body and face are painted over it later, so its middle need not be cut out.
Shape backHair(const Frame& f, HairStyle style) {
    switch (style) {
        case HairStyle::Long:
            return unite(f.ellipse(0, -0.1f, 1.12f, 1.1f),
                         vmtool::box(f.x(-1.12f), f.y(-0.2f), f.x(1.12f), f.y(2.7f), f.s(0.45f)));
        case HairStyle::Wavy: {
            Shape s = f.ellipse(0, -0.1f, 1.15f, 1.1f);
            // Six lobes down each side, from v = 0.2 to 2.3; every second one sits 0.12 further
            // out, which makes the wave.
            for (int i = 0; i < 6; ++i) {
                const float v = 0.2f + i * 0.42f;
                s = unite(s, f.ellipse(-0.95f - 0.12f * (i % 2), v, 0.34f, 0.3f));
                s = unite(s, f.ellipse(0.95f + 0.12f * (i % 2), v, 0.34f, 0.3f));
            }
            return s;
        }
        case HairStyle::TwinTails:
            return unite(
                f.ellipse(0, -0.1f, 1.1f, 1.08f),
                unite(f.ellipse(-1.45f, 0.9f, 0.38f, 1.15f), f.ellipse(1.45f, 0.9f, 0.38f, 1.15f)));
        case HairStyle::Ponytail:
            return unite(f.ellipse(0, -0.12f, 1.08f, 1.06f), f.ellipse(1.05f, 0.55f, 0.36f, 0.95f));
        case HairStyle::Bob:
            return vmtool::box(f.x(-1.18f), f.y(-1.08f), f.x(1.18f), f.y(0.92f), f.s(0.55f));
        case HairStyle::Braid: {
            Shape s = f.ellipse(0, -0.12f, 1.08f, 1.06f);
            // Five beads step outwards and down, from (0.78, 0.55) to (1.18, 1.83), close enough
            // to overlap.
            for (int i = 0; i < 5; ++i)
                s = unite(s, f.ellipse(0.78f + 0.1f * i, 0.55f + 0.32f * i, 0.2f, 0.19f));
            return s;
        }
        case HairStyle::Bun:
            return unite(f.ellipse(0, -0.12f, 1.04f, 1.0f), f.ellipse(0, -1.12f, 0.48f, 0.4f));
        case HairStyle::Spiky: {
            std::vector<float> uv;
            // Fifteen points sweep over the top of the head from 2.9 to 6.5 radians, even ones at
            // the long radius as tips and odd ones at the short radius as notches. The ellipse
            // added below covers the straight closing edge.
            for (int i = 0; i <= 14; ++i) {
                const float a = 2.9f + 3.6f * i / 14, r = i % 2 ? 1.08f : 1.38f;
                uv.push_back(r * std::cos(a));
                uv.push_back(-0.1f + r * std::sin(a));
            }
            return unite(f.poly(uv), f.ellipse(0, -0.12f, 1.06f, 1.0f));
        }
        // Shares the default, so a value without a case of its own still gets hair.
        case HairStyle::Short:
        default:
            return f.ellipse(0, -0.12f, 1.08f, 1.04f);
    }
}

// The fringe and crown: the top of the head down to a pointed hairline.
Shape fringe(const Frame& f) {
    std::vector<float> uv;
    // Half a circle from the left side over the top to the right, since angles from pi to two pi
    // have a negative sine and v points down. The hairline then runs back from right to left, so
    // the outline closes without crossing itself.
    for (int i = 0; i <= 12; ++i) {
        const float a = 3.14159f + 3.14159f * i / 12;
        uv.push_back(1.04f * std::cos(a));
        uv.push_back(-0.08f + 1.02f * std::sin(a));
    }
    const float hairline[] = {0.98f, 0.25f,  0.74f,  -0.28f, 0.48f,  -0.02f, 0.22f, -0.34f, 0.0f,
                              -0.1f, -0.26f, -0.36f, -0.5f,  -0.05f, -0.76f, -0.3f, -0.98f, 0.25f};
    uv.insert(uv.end(), std::begin(hairline), std::end(hairline));
    return f.poly(uv);
}

void paintEye(Canvas& c, const Frame& f, float u, Rgb iris, Expression e, bool left, Look look) {
    const float v = 0.24f;
    if (e == Expression::Happy) {
        // Closed, smiling eyes: an upward arc.
        for (int i = 0; i < 4; ++i) {
            // Four joined strokes from 3.5 to 5.9 radians pass through the top of the circle near
            // 4.7, which gives the arch.
            const float a0 = 3.5f + i * 0.6f, a1 = a0 + 0.6f;
            c.fill(f.line(u + 0.17f * std::cos(a0), v + 0.1f + 0.14f * std::sin(a0),
                          u + 0.17f * std::cos(a1), v + 0.1f + 0.14f * std::sin(a1), 0.035f),
                   kLine);
        }
        return;
    }
    // Scales the height of the eye but not its width. A surprised man gets 1.12 * 0.72, about 0.81
    // of the normal opening.
    const float open = (e == Expression::Surprised ? 1.12f : 1.0f) * (look == Look::Man     ? 0.72f
                                                                      : look == Look::Woman ? 0.86f
                                                                                            : 1.0f);
    c.fill(f.ellipse(u, v, 0.19f, 0.25f * open), rgb(0xFFFFFF));
    c.fill(f.ellipse(u, v + 0.03f, 0.145f, 0.21f * open), [&](float, float y) {
        // Runs from 0 at v - 0.2 to 1 at v + 0.2, so the iris is dark under the lid and lighter
        // below.
        const float t = std::clamp((y - f.y(v - 0.2f)) / f.s(0.4f), 0.0f, 1.0f);
        return mix(scale(iris, 0.55f), mix(iris, rgb(0xFFFFFF), 0.25f), t);
    });
    c.fill(f.ellipse(u, v + 0.05f, 0.065f, 0.1f * open), rgb(0x1A1020));
    c.fill(f.ellipse(u - 0.05f, v - 0.06f, 0.045f, 0.05f), rgb(0xFFFFFF));
    // Upper lashes: an arch over the eye with a flick at the outer corner.
    const float outer = left ? -1.0f : 1.0f;
    const float top = v - 0.24f * open, side = v - 0.15f * open;
    c.fill(f.line(u - 0.21f, side, u - 0.08f, top, 0.032f), kLine);
    c.fill(f.line(u - 0.08f, top, u + 0.08f, top, 0.032f), kLine);
    c.fill(f.line(u + 0.08f, top, u + 0.21f, side, 0.032f), kLine);
    if (look != Look::Man)
        c.fill(f.line(u + outer * 0.21f, side, u + outer * 0.27f, side - 0.05f, 0.028f), kLine);
}

void paintGlasses(Canvas& c, const Frame& f) {
    for (float u : {-0.36f, 0.36f}) {
        // The lenses reach from 0.09 to 0.63 on either side, so the bridge from -0.09 to 0.09 just
        // joins them.
        const Shape lens =
            vmtool::box(f.x(u - 0.27f), f.y(0.02f), f.x(u + 0.27f), f.y(0.46f), f.s(0.1f));
        c.fill(lens, rgb(0xE8F4FF), 0.18f);
        // Cutting a copy shrunk by 0.04 units out of the lens leaves its rim.
        c.fill(subtract(lens, grow(lens, -f.s(0.04f))), rgb(0x3A3038));
    }
    c.fill(f.line(-0.09f, 0.2f, 0.09f, 0.2f, 0.025f), rgb(0x3A3038));
}

// The arms of a pose, over the outfit: a hand waved beside the head, a hand laid on the
// chest, or both hands holding a book in front of it.
void paintArms(Canvas& c, const Frame& f, const CastMember& who, Pose pose) {
    // A pose without a branch here adds no arms.
    if (pose == Pose::Waving) {
        outlined(c, f, f.poly({-1.25f, 1.7f, -1.85f, 1.75f, -2.55f, 0.55f, -2.05f, 0.4f}),
                 scale(who.outfit, 0.92f));
        outlined(c, f, f.ellipse(-2.32f, 0.18f, 0.26f, 0.32f), who.skin);
        // The strokes start inside the hand, so the fingers grow out of it without a gap, and they
        // cover its outline there.
        for (int i = 0; i < 3; ++i)
            c.fill(f.line(-2.47f + i * 0.14f, -0.02f, -2.5f + i * 0.16f, -0.22f, 0.06f), who.skin);
    } else if (pose == Pose::HandOnChest) {
        outlined(c, f, f.poly({1.55f, 1.75f, 1.95f, 2.25f, 0.62f, 2.65f, 0.42f, 2.2f}),
                 scale(who.outfit, 0.92f));
        outlined(c, f, f.ellipse(0.34f, 2.3f, 0.24f, 0.2f), who.skin);
    } else if (pose == Pose::Holding) {
        for (float side : {-1.0f, 1.0f})
            outlined(c, f,
                     f.poly({side * 1.45f, 1.8f, side * 1.85f, 2.1f, side * 0.9f, 3.0f,
                             side * 0.55f, 2.7f}),
                     scale(who.outfit, 0.92f));
        // Sleeves, book and hands in this order: the book hides the sleeve ends, and the hands
        // then lie over its edges.
        outlined(c, f, f.poly({-0.75f, 2.2f, 0.75f, 2.2f, 0.8f, 3.3f, -0.7f, 3.3f}), who.accent);
        c.fill(f.line(-0.5f, 2.5f, 0.5f, 2.5f, 0.03f), scale(who.accent, 0.6f));
        for (float side : {-1.0f, 1.0f})
            outlined(c, f, f.ellipse(side * 0.68f, 2.78f, 0.2f, 0.24f), who.skin);
    }
}

void paintBrows(Canvas& c, const Frame& f, Rgb hair, Expression e) {
    // Inner ends raised: gently when smiling, much more when sad.
    const float raise = e == Expression::Sad ? 0.08f : e == Expression::Surprised ? 0.0f : 0.02f;
    // Negative moves up. It shifts both ends of a brow, whereas raise tilts it by moving the inner
    // end alone: a sad brow rises from -0.06 outside to -0.16 inside.
    const float lift = e == Expression::Surprised ? -0.08f : 0.0f;
    const Rgb colour = scale(hair, 0.7f);
    c.fill(f.line(-0.5f, -0.06f + lift, -0.24f, -0.08f + lift - raise, 0.022f), colour);
    c.fill(f.line(0.24f, -0.08f + lift - raise, 0.5f, -0.06f + lift, 0.022f), colour);
}

void paintMouth(Canvas& c, const Frame& f, Expression e) {
    const Rgb mouth = rgb(0x9C3A3A);
    switch (e) {
        case Expression::Happy:
            c.fill(f.poly({-0.16f, 0.6f, 0.16f, 0.6f, 0.1f, 0.72f, 0.0f, 0.75f, -0.1f, 0.72f}),
                   mouth);
            break;
        case Expression::Surprised:
            c.fill(f.ellipse(0, 0.66f, 0.07f, 0.09f), mouth);
            break;
        case Expression::Sad:
            // The middle lies above the corners, 0.64 against 0.68, so the mouth turns down; the
            // smile reverses this with 0.67 against 0.62.
            c.fill(f.line(-0.1f, 0.68f, 0.0f, 0.64f, 0.022f), kLine);
            c.fill(f.line(0.0f, 0.64f, 0.1f, 0.68f, 0.022f), kLine);
            break;
        case Expression::Smile:
        default:
            c.fill(f.line(-0.12f, 0.62f, 0.0f, 0.67f, 0.022f), kLine);
            c.fill(f.line(0.0f, 0.67f, 0.12f, 0.62f, 0.022f), kLine);
            break;
    }
}

void paintBody(Canvas& c, const Frame& f, const CastMember& who) {
    // The lower canvas edge in head units, plus 0.2 so that the outline at the bottom falls
    // outside the picture. Height 400, cy = 100 and unit 50 give 6.2.
    const float bottom = (c.height - f.cy) / f.unit + 0.2f;
    // The neck starts at 0.7, above the chin at 1.02, so the face painted afterwards hides its
    // upper end.
    outlined(c, f, vmtool::box(f.x(-0.24f), f.y(0.7f), f.x(0.24f), f.y(1.45f)),
             scale(who.skin, 0.9f));
    const Shape torso =
        unite(f.poly({-1.75f, 1.75f, 1.75f, 1.75f, 2.2f, bottom, -2.2f, bottom}),
              unite(f.ellipse(-1.45f, 1.95f, 0.55f, 0.42f), f.ellipse(1.45f, 1.95f, 0.55f, 0.42f)));
    // One outline goes under trunk and shoulders together, and the fills follow; outlining each
    // part would draw dark lines where they meet.
    c.fill(grow(torso, f.s(0.035f)), kLine);
    c.fill(f.poly({-1.75f, 1.55f, 1.75f, 1.55f, 2.2f, bottom, -2.2f, bottom}), who.outfit);
    c.fill(unite(f.ellipse(-1.45f, 1.95f, 0.55f, 0.42f), f.ellipse(1.45f, 1.95f, 0.55f, 0.42f)),
           who.outfit);
    // A translucent darker layer on the right side suggests light from the left, and it must come
    // before collar and tie to leave them bright.
    c.fill(f.poly({0.25f, 1.45f, 1.75f, 1.7f, 2.2f, bottom, 0.9f, bottom}),
           scale(who.outfit, 0.82f), 0.6f);
    if (who.look == Look::Man) {
        // An open jacket over a white shirt and a tie.
        outlined(c, f, f.poly({-0.55f, 1.45f, 0.55f, 1.45f, 0.4f, bottom, -0.4f, bottom}),
                 rgb(0xF7F4EE));
        outlined(
            c, f,
            f.poly({0.0f, 1.6f, 0.16f, 1.75f, 0.1f, 2.9f, 0.0f, 3.05f, -0.1f, 2.9f, -0.16f, 1.75f}),
            who.accent);
        c.fill(f.line(-0.55f, 1.45f, -0.15f, 2.3f, 0.05f), scale(who.outfit, 0.6f));
        c.fill(f.line(0.55f, 1.45f, 0.15f, 2.3f, 0.05f), scale(who.outfit, 0.6f));
        // The looks for men and women end here and below, so the collar and ribbon at the end are
        // left for the remaining look.
        return;
    }
    if (who.look == Look::Woman) {
        // A round neckline with a brooch.
        c.fill(f.ellipse(0, 1.5f, 0.62f, 0.38f), scale(who.skin, 0.92f));
        outlined(c, f, f.ellipse(0, 2.0f, 0.14f, 0.14f), who.accent);
        return;
    }
    // A white collar and a ribbon in the accent colour.
    outlined(
        c, f,
        f.poly({-0.7f, 1.45f, 0.0f, 2.1f, 0.7f, 1.45f, 0.35f, 1.4f, 0.0f, 1.75f, -0.35f, 1.4f}),
        rgb(0xF7F4EE));
    outlined(c, f, f.poly({0.0f, 1.85f, -0.42f, 1.65f, -0.42f, 2.1f}), who.accent);
    outlined(c, f, f.poly({0.0f, 1.85f, 0.42f, 1.65f, 0.42f, 2.1f}), who.accent);
    outlined(c, f, f.ellipse(0, 1.86f, 0.1f, 0.1f), scale(who.accent, 0.85f));
}

}  // namespace

const CastMember& castMember(int index) {
    // In C++ the remainder of a negative number is negative, so the count is added and the
    // remainder taken again: index -1 gives the last member, and an index equal to the count gives
    // the first.
    return kCast[((index % kCastCount) + kCastCount) % kCastCount];
}

void paintPortrait(Canvas& c, const CastMember& who, Expression e, float cx, float cy, float unit,
                   bool withBody, Pose pose) {
    const Frame f{cx, cy, unit};
    const Rgb hairShade = scale(who.hair, 0.78f);
    // The back hair uses a darker shade than the fringe, which sets the two layers apart where
    // they meet.
    outlined(c, f, backHair(f, who.style), hairShade);
    if (withBody) paintBody(c, f, who);
    // The face covers the middle of the back hair and the top of the neck, so it must follow both.
    outlined(c, f, f.ellipse(0, 0.1f, 0.86f, 0.92f), who.skin);
    c.fill(f.ellipse(0, -0.28f, 0.84f, 0.3f), scale(who.skin, 0.9f),
           0.5f);  // shade under the fringe
    paintEye(c, f, -0.36f, who.eyes, e, true, who.look);
    paintEye(c, f, 0.36f, who.eyes, e, false, who.look);
    paintBrows(c, f, who.hair, e);
    c.fill(f.ellipse(-0.52f, 0.5f, 0.16f, 0.08f), rgb(0xF29AA0),
           e == Expression::Sad ? 0.15f : 0.4f);
    c.fill(f.ellipse(0.52f, 0.5f, 0.16f, 0.08f), rgb(0xF29AA0),
           e == Expression::Sad ? 0.15f : 0.4f);
    c.fill(f.line(0.0f, 0.44f, 0.02f, 0.47f, 0.018f), scale(who.skin, 0.75f));
    paintMouth(c, f, e);
    const Shape top = fringe(f);
    // Painted after eyes and brows, so the points of the hairline fall over them; the shine must
    // in turn come after this fill.
    outlined(c, f, top, who.hair);
    // A band of shine across the crown.
    for (int i = 0; i < 12; ++i) {
        // Each stroke spans 0.22 radians but the next starts after 0.21, so the small overlap
        // leaves no gaps in the band.
        const float a0 = 3.55f + i * 0.21f, a1 = a0 + 0.22f;
        c.fill(f.line(0.78f * std::cos(a0), -0.2f + 0.7f * std::sin(a0), 0.78f * std::cos(a1),
                      -0.2f + 0.7f * std::sin(a1), 0.04f),
               mix(who.hair, rgb(0xFFFFFF), 0.45f));
    }
    if (who.glasses) paintGlasses(c, f);
    // A hair ornament in the accent colour above the right temple.
    if (who.look == Look::Girl) outlined(c, f, f.ellipse(0.72f, -0.55f, 0.13f, 0.13f), who.accent);
    // The arms come last, so that a waving hand lies over the hair and a held book over the
    // collar.
    if (withBody) paintArms(c, f, who, pose);
}

}  // namespace vmtool
