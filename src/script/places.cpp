// The place operations: the chooser's place table, the open test and the move cost.
#include "script/place_tables.h"
#include "script/scenario_state.h"

namespace script {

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
    if (getFlag(kFlagPlace30Open)) placeTable().selectable[30] = 1;
}

int placeSelectable(int place) {
    if (place == kMapPlace) return 1;
    return place >= 0 && place < kPlaceCount ? placeTable().selectable[place] : 0;
}

int placeOpen(int place) {
    if (place < 0 || place >= kPlaceCount) return 0;
    // W34 is an ordinary work word that a script may set to anything: fold it into a slot.
    const int slot = ((getWork(34) + 18) % 24 + 24) % 24;
    return openingHour(place, slot) ? 1 : 0;
}

}  // namespace script
