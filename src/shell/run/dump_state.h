// The --dump-state report: the game's state as one JSON object.
#pragma once

#include <string>

namespace shell {
bool dumpState(const std::string& file);
}
