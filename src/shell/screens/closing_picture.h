// The step of mode 15: the closing picture of a bad ending.
#pragma once

namespace shell {

// A random closing character with its line, then the idle mode.
void closingpicture();

}  // namespace shell
