// The fixed place tables, as the place operations read them.
#pragma once

#include "script/places.h"

namespace script {

std::span<const uint8_t> placesNotSelectableAtStart();
// The opening-hours byte of a place 0 to 49 and an hour slot 0 to 23.
bool openingHour(int place, int slot);

}  // namespace script
