// What each event picture shows, read from its key.
#include "medium/events.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "medium/compose.h"
#include "medium/pixel_font.h"
#include "medium/places.h"
#include "medium/scene_parts.h"

namespace vmtool {

namespace {

// Indexed by step letter, A to D. The order differs from that of the enum, so a step must not be
// cast to Expression directly.
constexpr Expression kSteps[4] = {Expression::Smile, Expression::Happy, Expression::Surprised,
                                  Expression::Sad};

// The 32-bit FNV-1a hash, relying on unsigned wraparound. Place, framing and the other choices of
// an event come from its bits, so a change here would reshuffle the pictures. The cast keeps bytes
// above 127 from being sign-extended.
uint32_t hashOf(std::string_view text) {
    uint32_t h = 2166136261u;
    for (char ch : text) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    return h;
}

Light lightOf(int number, uint32_t h) {
    // Numbers 0 to 5 match none of these ranges and fall through to a light picked by the hash.
    if (number >= 6 && number <= 16) return Light::Day;
    if (number == 17 || number == 18) return Light::Dusk;
    if (number > 18) return Light::Night;
    constexpr Light kEarly[3] = {Light::Day, Light::Dusk, Light::Night};
    return kEarly[h % 3];
}

void fireworks(Canvas& c, uint32_t seed) {
    const Rgb colours[] = {rgb(0xFF5A7A), rgb(0xFFD25A), rgb(0x6AD0FF), rgb(0xB07AFF),
                           rgb(0x7AFF9A)};
    for (int i = 0; i < 6; ++i) {
        // The offsets 10 and 20 give position and radius separate pick indices for each of the six
        // bursts.
        const float x = 80 + pick(seed, i) * 480, y = 60 + pick(seed, i + 10) * 150,
                    r = 40 + 40 * pick(seed, i + 20);
        const Rgb col = colours[i % 5];
        paintGlow(c, x, y, r * 1.3f, col, 0.25f);
        for (int k = 0; k < 24; ++k) {
            // 24 steps of 0.2618 radians make one full turn.
            const float a = k * 0.2618f;
            c.fill(segment(x + std::cos(a) * r * 0.3f, y + std::sin(a) * r * 0.3f,
                           x + std::cos(a) * r, y + std::sin(a) * r, 1.2f),
                   mix(col, rgb(0xFFFFFF), 0.3f), 0.9f);
            c.fill(circle(x + std::cos(a) * r, y + std::sin(a) * r, 2), rgb(0xFFFFFF));
        }
    }
}

Canvas festivity(int number) {
    const auto seed = static_cast<uint32_t>(number + 77);
    if (number == 0) {  // fireworks over the bay
        Canvas c = placeBackdrop(45, Light::Night, 0);
        fireworks(c, seed);
        return c;
    }
    if (number == 1) {  // a night of shooting stars over the lookout
        Canvas c = placeBackdrop(43, Light::Night, 0);
        for (int i = 0; i < 5; ++i) {
            // Each star trails up and to the left from its head in ten pieces, the last only 0.32
            // wide and at opacity 0.19.
            const float x = 100 + i * 110.0f, y = 40 + pick(seed, i) * 100;
            for (int k = 0; k < 10; ++k)
                c.fill(segment(x - k * 6, y - k * 3, x - (k + 1) * 6, y - (k + 1) * 3,
                               1.4f - k * 0.12f),
                       rgb(0xFFF8E0), 1 - k * 0.09f);
        }
        return c;
    }
    return placeBackdrop(48, Light::Dusk, 0);  // balloons rising at dawn
}

}  // namespace

Canvas paintEvent(std::string_view key) {
    // The two special forms must be handled first: their second characters lie outside A to M, so
    // the person check below would treat them as unknown.
    if (key == "E_BLACK") return Canvas(kFullWidth, kFullHeight);
    if (key.size() >= 6 && key.substr(0, 4) == "ETC_")
        return festivity(std::atoi(std::string(key.substr(4, 2)).c_str()));
    const int person = key.size() >= 2 ? key[1] - 'A' : -1;  // M: two of them
    // The length is tested first, which makes reading key[0] and key[3] valid.
    if (key.size() < 6 || key[0] != 'E' || person < 0 || person >= kPeopleCount || key[3] != '_') {
        Canvas c(kFullWidth, kFullHeight, rgb(0x303040));  // an unknown key still gets a picture
        paintCaptionCentred(c, kFullWidth / 2.0f, kFullHeight / 2.0f, key, 4, rgb(0xF0F0F0),
                            rgb(0));
        return c;
    }
    const bool memory = key[2] == '0';
    const int number = std::atoi(std::string(key.substr(4, 2)).c_str());
    const char step = key.size() > 6 ? key[6] : 0;
    // The steps of one event share their place, light and framing; the face changes.
    const uint32_t moment = hashOf(key.substr(0, 6));
    const std::vector<int>& haunts = hauntsOf(person);
    Composition k;
    k.place = haunts[moment % haunts.size()];
    k.light = lightOf(number, moment >> 8);
    // M draws its first person from members 0 to 6; the other letters name the member directly.
    k.cast = person == kPeopleCount - 1 ? static_cast<int>((moment >> 4) % 7) : person;
    // The offset is 1 to 6, so the partner is never the same person: member 6 with offset 6 wraps
    // to 0.
    k.partner = (k.cast + 1 + static_cast<int>((moment >> 12) % 6)) % 12;
    // The mask keeps the index within the four entries for any character, so step E starts over at
    // A's face. Without a step letter the hash chooses.
    k.face = step ? kSteps[(step - 'A') & 3] : kSteps[(moment >> 16) & 3];
    k.onRight = (moment >> 20) & 1;
    // Steps A to D draw the person at 1, 1.06, 1.12 and 1.18, moving closer as the event goes on.
    k.zoom = step ? 1.0f + 0.06f * ((step - 'A') & 3) : 1.0f;
    constexpr Framing kFramings[3] = {Framing::Portrait, Framing::Wide, Framing::Silhouette};
    k.framing = person == kPeopleCount - 1 ? Framing::Pair : kFramings[(moment >> 24) % 3];
    // A silhouette needs an evening or night sky behind it, so this check has to follow the choice
    // of place and light.
    if (k.framing == Framing::Silhouette && (k.light == Light::Day || !placeIsOutdoors(k.place)))
        k.framing = Framing::Portrait;
    Canvas c = compose(k, kFullWidth, kFullHeight);
    // Toning comes before the letterbox, which keeps the bars and the caption in their own
    // colours.
    if (memory) sepia(c);
    letterbox(c, 28, std::string(key).c_str());
    return c;
}

}  // namespace vmtool
