// The real cause of a save that could not be written, for the person at the terminal: the
// game's notice says the disk is full whatever the cause.
#pragma once

#include <string>

namespace save {

// Names, on standard error and in the trace, why the save file at the Windows path could
// not be created: a save folder that does not exist or cannot be written, or the system's
// reason.
void sayWhySaveFailed(const std::string& windowsPath);

}  // namespace save
