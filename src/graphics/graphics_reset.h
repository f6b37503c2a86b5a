// Back to the state at program start, for tests that need a clean graphics subsystem.
#pragma once

namespace graphics {
void resetGraphics();
}
