// The pictures of the opening and ending sequences: fourteen opening slides, the credits
// pictures of the eight endings over their sixteen backgrounds, and the single pictures.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "medium/cast.h"
#include "medium/characters.h"
#include "medium/compose.h"
#include "medium/events.h"
#include "medium/image.h"
#include "medium/pixel_font.h"
#include "medium/places.h"
#include "medium/scene_parts.h"
#include "medium/sequences.h"

namespace vmtool {

namespace {

constexpr float kW = kFullWidth, kH = kFullHeight;
const char* const kGameTitle = "LUMENBROOKVALE";
constexpr int kEndings = 8, kCreditEntries = 16, kOpeningSlides = 14;
// Where the credits picture lies on its background (drawn at bitmap row 144, 288 rows).
constexpr float kCreditX = 64, kCreditTop = 48;
constexpr int kCreditW = 512, kCreditH = 288;

// Paints the glow first so the letters stay crisp on it. Its radius follows the caption's width,
// so a longer title gets a wider glow.
void glowingTitle(Canvas& c, float y, float cell) {
    paintGlow(c, kW / 2, y + cell * 3.5f, captionWidth(kGameTitle, cell) * 0.6f, rgb(0xFFB060),
              0.35f);
    paintCaptionCentred(c, kW / 2, y, kGameTitle, cell, rgb(0xFFF4D8), rgb(0x3A1C30));
}

Canvas logo() {
    Canvas c(kFullWidth, kFullHeight);
    c.verticalGradient(rgb(0x0E1630), rgb(0x1E2C50));
    const float cx = kW / 2, cy = 200;
    c.fill(circle(cx, cy, 82), rgb(0x26365E));
    c.fill(subtract(circle(cx, cy, 86), circle(cx, cy, 80)), rgb(0xC9A45A));
    for (int i = 0; i < 7; ++i) {  // reeds of the marsh
        const float x = cx - 48 + i * 16.0f;
        // The stems fan out: their tips lean from 9 left to 9 right of the foot, and the odd ones
        // are 16 taller.
        c.fill(segment(x, cy + 58, x + (i - 3) * 3.0f, cy + 6 - (i % 2) * 16, 1.8f), rgb(0x6FAF8A));
    }
    c.fill(polygon({cx + 10, cy + 40, cx + 56, cy - 70, cx + 30, cy - 10}),
           rgb(0xF4EEDC));  // the quill
    c.fill(segment(cx + 8, cy + 46, cx + 48, cy - 54, 1.2f), rgb(0x8A7A5A));
    paintCaptionCentred(c, cx, 320, "QUILLMARSH", 5, rgb(0xE8D8B0), rgb(0x05080F));
    paintCaptionCentred(c, cx, 372, "PRESENTS", 3, rgb(0x9AA8C8), rgb(0x05080F));
    return c;
}

Canvas title() {
    Canvas c = placeBackdrop(43, Light::Dusk, 0.4f);
    glowingTitle(c, 70, 6);
    return c;
}

Canvas titleCard() {
    Canvas c = placeBackdrop(48, Light::Night, 0.5f);
    for (int i = 0; i < kGuideCount; ++i) {
        const Image& figure = standingFigure(i, i % 2 ? Expression::Happy : Expression::Smile);
        // Centres figure i at 80 + 80 i whatever its width, by taking off half the scaled width:
        // guide 2 stands at 240.
        const float s = 0.52f, x = 40 + i * 80.0f - figure.width * s / 2 + 40;
        drawImage(c, figure, {x, kH - figure.height * s + (i % 2) * 16, s}, 1,
                  {0.8f, 0.82f, 0.95f});
    }
    glowingTitle(c, 56, 5);
    return c;
}

// Slide 2g shows guide g close by day, slide 2g + 1 the same guide in the evening.
Canvas openingSlide(int n) {
    const int guide = n / 2;
    // Odd slides read haunts[1], so a guide needs at least two places.
    const std::vector<int>& haunts = hauntsOf(guide);
    // n % 4 == 0 holds for slides 0, 4, 8 and 12, so the close views alternate between true and
    // false from guide to guide, and odd slides keep false.
    Composition k{haunts[0], Light::Day,        Framing::Portrait, guide,
                  0,         Expression::Smile, n % 4 == 0,        1};
    if (n % 2) {
        k.place = haunts[1];
        // A silhouette is used just where the place is outdoors at dusk; indoors the evening slide
        // becomes a wide view instead.
        k.light = placeIsOutdoors(k.place) ? Light::Dusk : Light::Indoor;
        k.framing = placeIsOutdoors(k.place) ? Framing::Silhouette : Framing::Wide;
        k.face = Expression::Happy;
    }
    Canvas c = compose(k, kFullWidth, kFullHeight);
    letterbox(c, 36, nullptr);
    return c;
}

// Entry n of ending e: the ending's person through the day into the night; ending H (7
// and beyond) shows the guides in pairs.
Canvas creditPicture(int ending, int n) {
    const bool pairs = ending >= kEndings - 1;
    // For pairs this person only chooses the places; the people shown are set further down from n.
    const int person = pairs ? kPeopleCount - 1 : ending;
    const std::vector<int>& haunts = hauntsOf(person);
    Composition k;
    // Wraps round when there are fewer places than entries: three haunts send n = 5 to index 2. An
    // empty list would divide by zero.
    k.place = haunts[static_cast<size_t>(n) % haunts.size()];
    // Entries 0 to 5 are day, 6 to 10 dusk and 11 to 15 night; an indoor place then overrides this
    // with its own light.
    k.light = n < 6 ? Light::Day : n < 11 ? Light::Dusk : Light::Night;
    if (!placeIsOutdoors(k.place)) k.light = Light::Indoor;
    constexpr Framing kFramings[3] = {Framing::Portrait, Framing::Wide, Framing::Silhouette};
    k.framing = pairs ? Framing::Pair : kFramings[n % 3];
    // Keeps silhouettes for dusk and night outdoors. Entries 2 and 5 would ask for one by day and
    // become wide, while 8, 11 and 14 keep it if the place is outdoors.
    if (k.framing == Framing::Silhouette && (k.light == Light::Day || k.light == Light::Indoor))
        k.framing = Framing::Wide;
    k.cast = pairs ? n % kGuideCount : person;
    // The extra n / kGuideCount changes the partner on each new round of the guides. With seven
    // guides, n = 1 pairs 1 with 2 and n = 8 pairs 1 with 3.
    k.partner = (k.cast + 1 + n / kGuideCount) % kGuideCount;
    constexpr Expression kFaces[4] = {Expression::Smile, Expression::Happy, Expression::Happy,
                                      Expression::Surprised};
    k.face = kFaces[n % 4];
    k.onRight = n % 2;
    k.zoom = 1;
    return compose(k, kCreditW, kCreditH);
}

struct Credit {
    const char* role;
    const char* line;
};
// Indexed by the same n as the credits pictures. The array size is fixed, so a row taken out would
// leave null pointers at the end without a compile error.
const Credit kCredits[kCreditEntries] = {
    {"STORY", "A SUMMER IN THE HARBOUR TOWN"},
    {"PEOPLE", "TWELVE FACES, FOUR MOODS EACH"},
    {"PLACES", "FIFTY CORNERS OF THE TOWN"},
    {"BY DAY", "SKIES AND STREETS"},
    {"BY NIGHT", "LAMPS AND WINDOWS"},
    {"MUSIC", "TWENTY FOUR TUNES"},
    {"SOUND", "BELLS, ENGINES AND THE SEA"},
    {"VOICES", "THE GUIDES"},
    {"SCENARIO", "DAYS, HOURS AND CHOICES"},
    {"PROGRAM", "VELMORANTH FOR LINUX"},
    {"PICTURES", "PAINTED BY CODE"},
    {"TESTING", "EVERY PICTURE, EVERY NAME"},
    {"SPECIAL THANKS", "THE TOWN'S PEOPLE"},
    {"PRESENTED BY", "QUILLMARSH"},
    {"AND", "YOU"},
    {"THANK YOU", "FOR PLAYING"},
};

Canvas creditBackground(int n) {
    Canvas c(kFullWidth, kFullHeight);
    // Runs from 0 at the first entry to 1 at the last, moving both ends of the gradient from the
    // lighter colours to the dark ones. The cast avoids integer division, which would give 0 until
    // the last entry.
    const float t = static_cast<float>(n) / (kCreditEntries - 1);
    c.verticalGradient(mix(rgb(0x3A5A8A), rgb(0x0A0E24), t), mix(rgb(0xF0C090), rgb(0x2A2450), t));
    for (int i = 0; i < 40; ++i)
        c.fill(circle(pick(static_cast<uint32_t>(n), i) * kW,
                      pick(static_cast<uint32_t>(n), i + 50) * kH,
                      1 + 2 * pick(static_cast<uint32_t>(n), i + 100)),
               rgb(0xFFF4DC), 0.3f + 0.4f * t);
    // A gold frame around the picture.
    const Shape frame =
        box(kCreditX - 8, kCreditTop - 8, kCreditX + kCreditW + 8, kCreditTop + kCreditH + 8, 4);
    // Three nested boxes, 8, 5 and 2 larger than the picture on each side, leave a brown, a gold
    // and a brown line round it.
    c.fill(frame, rgb(0x46301A));
    c.fill(box(kCreditX - 5, kCreditTop - 5, kCreditX + kCreditW + 5, kCreditTop + kCreditH + 5, 3),
           rgb(0xC99A45));
    c.fill(box(kCreditX - 2, kCreditTop - 2, kCreditX + kCreditW + 2, kCreditTop + kCreditH + 2),
           rgb(0x46301A));
    paintCaptionCentred(c, kW / 2, 360, kCredits[n].role, 4, rgb(0xF5DC92), rgb(0x10101A));
    paintCaptionCentred(c, kW / 2, 410, kCredits[n].line, 3, rgb(0xF4F0E6), rgb(0x10101A));
    return c;
}

// The picture the game stays on after the credits.
Canvas endPicture() {
    Canvas c = placeBackdrop(45, Light::Night, 0.6f);
    paintCaptionCentred(c, kW / 2, 190, "THE END", 8, rgb(0xFFF4D8), rgb(0x0A0C1C));
    return c;
}

Canvas finalPicture() {
    Canvas c = placeBackdrop(49, Light::Night, 0.5f);
    paintCaptionCentred(c, kW / 2, 150, "THANK YOU", 7, rgb(0xFFF4D8), rgb(0x0A0C1C));
    paintCaptionCentred(c, kW / 2, 220, "FOR PLAYING", 4, rgb(0xE8D8B0), rgb(0x0A0C1C));
    return c;
}

// The wall behind the closing pictures: a rainy evening over the town's lights, designed at
// screen size and stored at half height, as the wall is drawn line-doubled.
Canvas closingWall() {
    Canvas c(kFullWidth, kFullHeight);
    c.verticalGradient(rgb(0x1A2240), rgb(0x5A4A6A));
    // A fixed seed makes every run paint the same lights and rain.
    const uint32_t seed = 91;
    for (int i = 0; i < 60; ++i) {  // blurred lights of the town
        const Rgb colours[] = {rgb(0xFFC870), rgb(0xFF8A70), rgb(0x90C0FF)};
        paintGlow(c, pick(seed, i) * kW, 300 + pick(seed, i + 100) * 180,
                  10 + 20 * pick(seed, i + 200), colours[i % 3], 0.35f);
    }
    for (int i = 0; i < 220; ++i) {  // rain
        const float x = pick(seed, i + 300) * kW, y = pick(seed, i + 400) * kH;
        c.fill(segment(x, y, x - 4, y + 22, 0.6f), rgb(0xC8D0E8), 0.35f);
    }
    return c.halfHeight();
}

// One helper serves formats with one or two values, as snprintf ignores arguments beyond the
// format. Names longer than 31 characters would be cut; those made here have 18.
std::string nameOf(const char* format, int a, int b = 0) {
    char name[32];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

}  // namespace

// Appends 164 jobs: 6 single pictures, 14 slides, and 16 entries of one background and eight
// pictures each. A job pairs a file name with a function that paints when called, so nothing is
// painted here.
void addSequencePictures(std::vector<PictureJob>& jobs) {
    jobs.insert(jobs.end(), {
                                {"SYSTEM/KORVA.BMP", logo},
                                {"SYSTEM/TITLEX.BMP", title},
                                {"SYSTEM/TITLESX.BMP", titleCard},
                                {"SYSTEM/ENDX.BMP", endPicture},
                                {"SYSTEM/OSHIMAI.BMP", finalPicture},
                                {"SYSTEM/BADENDX2.BMP", closingWall},
                            });
    // n is captured by value because the job outlives the loop variable.
    for (int n = 0; n < kOpeningSlides; ++n)
        jobs.push_back({nameOf("SYSTEM/OP1_%02dX.BMP", n), [n] { return openingSlide(n); }});
    for (int n = 0; n < kCreditEntries; ++n) {
        jobs.push_back({nameOf("SYSTEM/EDC_%02dX.BMP", n), [n] { return creditBackground(n); }});
        // 'A' + e turns 0 to 7 into A to H: e = 2 with n = 4 names SYSTEM/ED_C04X.BMP.
        for (int e = 0; e < kEndings; ++e)
            jobs.push_back({nameOf("SYSTEM/ED_%c%02dX.BMP", 'A' + e, n),
                            [e, n] { return creditPicture(e, n); }});
    }
}

}  // namespace vmtool
