// Loading the scenes the day loop plays: the day's schedule, a place's default script and
// the character and special scenarios, from their packs into the scene buffers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "resources/schedule.h"

namespace script {

// The schedule buffer; the script and message buffers are the core's scene buffers.
struct SceneLoaderState {
    std::array<uint8_t, resources::kScheduleBufferSize> schedule{};
    size_t scheduleLength = 0;  // bytes of the current day's schedule
};
SceneLoaderState& sceneLoader();
void resetSceneLoader();

// Each loader writes W41, W42 and W46 and leaves the script buffer ready for runscript. A
// member that cannot be had is reported once ("File Not Found %s" to the trace, mawaitm,
// fatalExit, the interpreter halted) and loading goes on with its next step.

// The scene that the day's schedule names for the place at the hour.
void loadScheduledScene(int hour, int place);
// The day or night default script of the place (by W34).
void loadPlaceScript(int place);
// A character scenario (letters 0 to 6, its variant by the character's level) or a special
// scenario (letters 7 to 12).
void loadScenario(int letter, int number);

}  // namespace script
