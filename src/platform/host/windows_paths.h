// Test control of the Windows path layer (engine code uses platform.h only).
#pragma once

namespace platform {

// Forgets the drive map, so the next path call reads the XDG variables and drives.ini anew.
void resetWindowsPaths();

}  // namespace platform
