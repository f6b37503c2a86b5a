// Everything the core floor holds, back to its state at process start.
#pragma once

namespace core {

// The mode record and frame counter, the generator (state 1), the scenario state (all
// zero), empty scene buffers and no folders: a test or a new run starts from here.
void resetCore();

}  // namespace core
