// The message loop's idle pass: the frame tick, with the trace's frame number, the preview
// loop and the hands-free play around it.
#pragma once

namespace shell {

struct RunTicks {
    long passes = 0;  // idle passes so far; pass N is frame N of --input and --snap
};
RunTicks& runTicks();
void resetRunTicks();

// The idle handler of the main window.
void runTick();

}  // namespace shell
