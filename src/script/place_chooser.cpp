// The place chooser's two menus: areas (kind 1) and the places of one area (kind 2).
#include "script/place_chooser.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "graphics/display_commands.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "msgwin/map_markers.h"
#include "msgwin/menus.h"
#include "script/places.h"
#include "script/script_machine.h"

namespace script {

namespace {

// Lets the player pick an area and then a place in it, spread over repeated calls of
// chooseplace(). Between calls the progress lies in menuPending, the menu kind and W44, while both
// menus share one item list. Closing a menu clears menuPending, and that is what makes a later
// call start again from the areas.
constexpr int kListX = 208, kListY = 144;

void setItem(core::MenuItem& item, bool shown, std::string_view text) {
    // copy() adds no NUL, so the fresh item and the byte held back by the limit leave room for the
    // terminator.
    item = core::MenuItem{};
    item.shown = shown ? 1 : 0;
    // An empty name may have no bytes at all behind it: copy() takes none then.
    text.copy(item.text, std::min(text.size(), sizeof item.text - 1));
}

void closeMenu() {
    core::gameGlobals().menuPending = false;
    msgwin::listshow(0);
    msgwin::listclose();
}

void openAreaMenu() {
    msgwin::menuState().menuKind = msgwin::AreaMenu;
    graphics::dispcitymap();
    auto& items = placeChooser().items;
    for (int slot = 0; slot < core::kMenuSlots; ++slot)
        setItem(items[slot], slot < kAreaCount, areaName(slot));
}

void openPlaceMenu(int area) {
    graphics::dispareacg(area);
    auto& items = placeChooser().items;
    const auto places = areaPlaces(area);
    for (int slot = 0; slot < core::kMenuSlots; ++slot) {
        if (slot >= int(places.size())) {
            // Slots past the area's list are hidden, so that no entries of the area menu, which
            // used the same items, stay on show.
            setItem(items[slot], false, {});
            continue;
        }
        const int place = places[slot];
        const bool shown = placeSelectable(place) != 0;
        if (shown && place != kMapPlace) msgwin::markerplace(area, slot);
        // A place that cannot be picked keeps its slot and is only hidden, because chooseplace()
        // uses the slot as an index into the same area list.
        setItem(items[slot], shown, placeShortName(place));
    }
    msgwin::menuState().menuKind = msgwin::PlaceMenu;
}

}  // namespace

PlaceChooser& placeChooser() {
    static PlaceChooser instance;
    return instance;
}

void resetPlaceChooser() { placeChooser() = PlaceChooser{}; }

int chooseplace(bool firstCall) {
    const bool pending = core::gameGlobals().menuPending;
    if (firstCall) {
        graphics::setcglayer(0);
        msgwin::liststyle(1);
        msgwin::listplace(kListX, kListY);
        msgwin::markerclear();
        // Must come before the place menu is built, which reads the selectable table.
        openPlace30IfFlagged();
    }
    auto& items = placeChooser().items;
    // Skipped only when a place menu is already waiting. A waiting area menu comes in here but is
    // not opened again.
    if (!(pending && msgwin::menuKind() == msgwin::PlaceMenu)) {
        if (!pending) openAreaMenu();
        const int area = msgwin::menuselect(items, core::getWork(core::kWorkArea));
        // W44 carries the area to later calls, where the place list is looked up again from it.
        core::setWork(core::kWorkArea, area);
        if (area < 0) return -1;
        closeMenu();
        openPlaceMenu(area);
    }
    const int slot = msgwin::menuselect(items, 0);
    if (slot < 0) return -1;
    const auto places = areaPlaces(core::getWork(core::kWorkArea));
    // A slot beyond the list counts as the map place: with 5 places, slot 5 leads back to the
    // areas.
    const int place = slot < int(places.size()) ? places[slot] : kMapPlace;
    closeMenu();
    if (place == kMapPlace) return -1;  // back to the area menu on the next call
    msgwin::markerclear();
    msgwin::liststyle(0);
    return place;
}

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&placeChooser>(
    "script.place_chooser", core::StateFloor::Script, resetPlaceChooser);
}  // namespace

}  // namespace script
