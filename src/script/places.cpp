// The place operations: the chooser's place table, the open test and the move cost.
#include <string>

#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "platform/host/gbk_text.h"
#include "script/place_tables.h"

namespace script {

namespace {

// The GBK names, converted from the UTF-8 tables on first use.
struct GbkNames {
    std::array<std::string, kMapPlace + 1> longNames, shortNames;
    std::array<std::string, kAreaCount> areas;
};

const GbkNames& gbkNames() {
    static const GbkNames names = [] {
        GbkNames n;
        auto gbk = [](const char* utf8) { return platform::utf8ToGbk(utf8).value_or(""); };
        for (int place = 0; place <= kMapPlace; ++place) {
            n.longNames[place] = gbk(placeLongNameUtf8(place));
            n.shortNames[place] = gbk(placeShortNameUtf8(place));
        }
        for (int area = 0; area < kAreaCount; ++area) n.areas[area] = gbk(areaNameUtf8(area));
        return n;
    }();
    return names;
}

}  // namespace

std::string_view placeLongName(int place) {
    return place >= 0 && place <= kMapPlace ? gbkNames().longNames[place] : std::string_view{};
}

std::string_view placeShortName(int place) {
    return place >= 0 && place <= kMapPlace ? gbkNames().shortNames[place] : std::string_view{};
}

std::string_view areaName(int area) {
    return area >= 0 && area < kAreaCount ? gbkNames().areas[area] : std::string_view{};
}

PlaceTable& placeTable() {
    static PlaceTable instance;
    return instance;
}

void resetPlaceTable() {
    auto& t = placeTable();
    t.selectable.fill(1);
    for (uint8_t place : placesNotSelectableAtStart()) t.selectable[place] = 0;
}

void openPlace30IfFlagged() {
    if (core::getFlag(kFlagPlace30Open)) placeTable().selectable[30] = 1;
}

int placeSelectable(int place) {
    if (place == kMapPlace) return 1;
    return place >= 0 && place < kPlaceCount ? placeTable().selectable[place] : 0;
}

int placeOpen(int place) {
    if (place < 0 || place >= kPlaceCount) return 0;
    // W34 is an ordinary work word that a script may set to anything: fold it into a slot.
    const int slot = ((core::getWork(core::kWorkHour) + 18) % 24 + 24) % 24;
    return openingHour(place, slot) ? 1 : 0;
}

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&placeTable>(
    "script.places", core::StateFloor::Script, resetPlaceTable);
}  // namespace

}  // namespace script
