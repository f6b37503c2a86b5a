// What each place of the town looks like: one recipe per background number.
#include "medium/places.h"

#include <array>
#include <mutex>
#include <variant>

#include "medium/scene_settings.h"

namespace vmtool {

namespace {

using Recipe = std::variant<LandmarkScene, StreetScene, Vista, RoomScene>;

// Lets the table below give its colours as plain hex numbers. The sign may be null, as for the
// places without a caption.
LandmarkScene landmark(const char* sign, uint32_t wall, uint32_t roof, Roof kind, float w, float h,
                       int columns, int rows, unsigned decor, uint32_t accent) {
    return {sign, rgb(wall), rgb(roof), kind, w, h, columns, rows, decor, rgb(accent)};
}
RoomScene room(Furnishing f, uint32_t wall, uint32_t floor, uint32_t accent) {
    return {f, rgb(wall), rgb(floor), rgb(accent)};
}

// Indexed by place (and background) number.
const std::array<Recipe, kPlaceCount> kPlaces = {
    landmark("SCHOOL", 0xF4EDE0, 0x5A6A7A, Roof::Flat, 300, 150, 6, 3, kClock | kFence | kBlossom,
             0x2E5A44),
    room(Furnishing::Hall, 0xE8E0D0, 0xB89870, 0x3A6EA8),
    Vista::Courtyard,
    room(Furnishing::Classroom, 0xF0E8D8, 0xA88058, 0x2E5A44),
    landmark("CINEMA", 0x6A4A5A, 0x3A2A30, Roof::Flat, 280, 130, 4, 1, kMarquee, 0x8A2030),
    landmark("STATION", 0xE8E0D0, 0x4A6A8A, Roof::Gable, 340, 110, 6, 1, kClock, 0x2A4A7A),
    Vista::ThemePark,
    room(Furnishing::Museum, 0x3A4A5A, 0x6A6A70, 0x80C0FF),
    landmark("GYM", 0xD8D0C0, 0x6A8A9A, Roof::Flat, 300, 110, 5, 1, kDome, 0x3A6A8A),
    StreetScene{0, rgb(0), true, false},
    landmark("NOODLES", 0xE8DCC0, 0x3A4048, Roof::Curved, 220, 100, 2, 1, kCurtain | kLanterns,
             0x2A3A6A),
    room(Furnishing::Counter, 0xD8C8A8, 0x8A6A48, 0xC0392B),
    StreetScene{kAwning, rgb(0), false, false},
    landmark("EXPLORER", 0x6A7A5A, 0x3A4A30, Roof::Flat, 240, 120, 3, 1, kAwning, 0xC07830),
    room(Furnishing::Shelves, 0xE8E0C8, 0x9A8060, 0xC07830),
    room(Furnishing::Bedroom, 0xF0E0D8, 0xB08A60, 0x7AA0D8),
    StreetScene{kLanterns | kGate, rgb(0xD8302C), false, false},
    room(Furnishing::Dining, 0xE8C890, 0x6A3A2A, 0xC8302C),
    landmark("THINK 1215", 0x2A2A3A, 0x1A1A24, Roof::Flat, 240, 130, 3, 2, 0, 0x30A0C0),
    room(Furnishing::Bar, 0x4A3A5A, 0x3A2A2A, 0x30A0C0),
    landmark("MOTORS", 0xC8C0B0, 0x4A4A52, Roof::Flat, 280, 120, 4, 1, kShutter | kBikes, 0xD0402E),
    room(Furnishing::Workshop, 0xA8A090, 0x707070, 0xD0402E),
    StreetScene{kMarquee, rgb(0x6A2A8A), false, false},
    StreetScene{kLanterns, rgb(0xE8B830), false, false},
    landmark("CLUB", 0x3A2A4A, 0x2A1A2A, Roof::Flat, 240, 130, 3, 1, kMarquee, 0xC03080),
    room(Furnishing::DanceHall, 0x2A2440, 0x2A2A34, 0xC03080),
    landmark("INN", 0xF0E4CC, 0x4A3A3A, Roof::Curved, 260, 100, 3, 1, kCurtain | kBlossom,
             0x8A2A3A),
    room(Furnishing::Tatami, 0xE8DCC0, 0xC8B878, 0xC05050),
    Vista::ShrineGate,
    Vista::ShrineYard,
    landmark(nullptr, 0xF4EADC, 0x6A4A3A, Roof::Gable, 200, 110, 3, 2, kFence, 0x6A4A3A),
    StreetScene{kFence, rgb(0), false, true},
    landmark(nullptr, 0xE8E4F0, 0x3A5A7A, Roof::Gable, 240, 120, 4, 2, kFence | kBlossom, 0x3A5A7A),
    landmark("CAFE", 0x8A5A3A, 0x4A2A1A, Roof::Flat, 220, 110, 3, 1, kAwning, 0x2E6E4E),
    room(Furnishing::Cafe, 0xE8D8C0, 0x8A6A48, 0x2E6E4E),
    landmark("MALL", 0xD8DCE0, 0x6A7080, Roof::Flat, 380, 140, 6, 2, kGlass, 0x3A6EA8),
    landmark("HOSPITAL", 0xF8F8F8, 0x7A8A9A, Roof::Flat, 300, 160, 6, 4, kCross, 0x3A7AB8),
    room(Furnishing::Surgery, 0xE8F0F0, 0xC0C8C8, 0x3A7AB8),
    room(Furnishing::Ward, 0xF0F0E8, 0xC8C8C0, 0x9AB8D8),
    landmark("LIBRARY", 0xE8E0D0, 0x8A7A6A, Roof::Flat, 280, 120, 5, 1, kColumns, 0x4A3A2A),
    room(Furnishing::Stacks, 0xD8C8A8, 0x8A6A48, 0x4A3A2A),
    landmark(nullptr, 0x8A9AA8, 0x5A6A78, Roof::Flat, 320, 120, 5, 1, kShutter | kCranes, 0x5A6A78),
    room(Furnishing::Storeroom, 0x7A7A80, 0x6A6A6A, 0x5A6A78),
    Vista::Lookout,
    Vista::RaceTrack,
    Vista::Bridge,
    Vista::Coast,
    Vista::Cave,
    Vista::Fairground,
    Vista::InFlight,
};

}  // namespace

// Looks at the letter before the first point, or at the last letter if there is no point or it
// comes first. "A00B.BMP" gives B and so Night, and "A00A" gives Day. The test is case-sensitive,
// and an empty key gives Indoor.
Light lightOfKey(std::string_view key) {
    const size_t point = key.find('.');
    const char last = point != std::string_view::npos && point > 0 ? key[point - 1]
                                                                   : (key.empty() ? 0 : key.back());
    return last == 'A' ? Light::Day : last == 'B' ? Light::Night : Light::Indoor;
}

// The range is tested first, so the table is never indexed outside its bounds. A number without a
// place gives false, just as a room does.
bool placeIsOutdoors(int place) {
    return place >= 0 && place < kPlaceCount &&
           !std::holds_alternative<RoomScene>(kPlaces[static_cast<size_t>(place)]);
}

// Picks the painter by the type of scene stored in the table, so a place changes its kind by
// changing its entry alone.
Canvas paintPlace(int place, Light light) {
    Canvas c(kSceneWidth, kSceneHeight);
    // Returns the canvas as it was created, with nothing painted on it.
    if (place < 0 || place >= kPlaceCount) return c;
    // Depends on the place alone, so the painter gets the same seed by day and by night. Place 0
    // gets 7 and place 1 gets 38.
    const auto seed = static_cast<uint32_t>(place * 31 + 7);
    // Only the open scenes use this replacement; paintRoom below receives the light as it was
    // asked for.
    const Lighting outdoors{light == Light::Indoor ? Light::Day : light};
    // The lambda is compiled once for each scene type, and if constexpr drops the calls that do
    // not fit that type; with a plain if they would not compile. A type added to Recipe without a
    // branch here would compile and paint nothing.
    std::visit(
        [&](const auto& r) {
            using T = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<T, LandmarkScene>) paintLandmark(c, outdoors, r, seed);
            if constexpr (std::is_same_v<T, StreetScene>) paintStreet(c, outdoors, r, seed);
            if constexpr (std::is_same_v<T, Vista>) paintVista(c, outdoors, r, seed);
            if constexpr (std::is_same_v<T, RoomScene>) paintRoom(c, light, r, seed);
        },
        kPlaces[static_cast<size_t>(place)]);
    return c;
}

// Paints on first use and may be called from several threads at once. The reference stays good for
// the rest of the run, because the images are static and each is assigned only once.
const Image& placeImage(int place, Light light) {
    // Must match the number of values in Light, whose numbers 0 to 3 serve as the column of the
    // slot below.
    constexpr int kLights = 4;
    // One row more than there are places: the last holds the picture for numbers out of range.
    // That makes 51 * 4 = 204 slots, each with its own flag.
    static std::array<std::once_flag, (kPlaceCount + 1) * kLights> once;
    static std::array<Image, (kPlaceCount + 1) * kLights> images;
    // Sends all numbers out of range to the same row, so -1 and 99 share their pictures.
    const int p = place >= 0 && place < kPlaceCount ? place : kPlaceCount;
    // Place 3 at Night, whose value is 2, uses slot 3 * 4 + 2 = 14.
    const size_t i = static_cast<size_t>(p * kLights + static_cast<int>(light));
    // Threads that want the same slot wait until it is painted, while other slots can be painted
    // meanwhile. If painting throws, the flag stays unset and the next call tries again.
    std::call_once(once[i], [&] { images[i] = toImage(paintPlace(p, light)); });
    return images[i];
}

}  // namespace vmtool
