// The place chooser: the area menu over the city map, then the place menu over the area map
// with its markers; called once a frame while the player is on the map.
#pragma once

#include "core/menu_items.h"

namespace script {

struct PlaceChooser {
    core::MenuItemList items{};  // the menu on show: areas, or the places of area W44
};
PlaceChooser& placeChooser();
void resetPlaceChooser();

// The chosen place 0 to 49, or -1 while the player is still choosing. firstCall is true on
// the first call of a choice.
int chooseplace(bool firstCall);

}  // namespace script
