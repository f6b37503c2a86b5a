// What a run says about itself on standard error besides its errors: a missing installation
// at the start; at the close a scene left unfinished and the pictures that could not be read;
// and the exit status that sums it up.
#pragma once

#include "shell/run/command_line.h"

namespace shell {

// Exit statuses besides 0.
constexpr int kExitFailed = 1;         // an error, a fatal exit, a file that cannot be read
constexpr int kExitBadCommandLine = 2;  // also a start point the medium does not have
constexpr int kExitSceneUnfinished = 3;  // --run-script: the frames ran out first

// Once after the folders are read: how to mend a start without recorded folders. True when
// it said so.
bool sayWhenNoInstallation(const CommandLine& commandLine);
// At the close: the unfinished scene (framesRanOut: a headless run used all its frames) and
// the missing pictures; returns the exit status.
int runOutcome(const CommandLine& commandLine, bool framesRanOut, int loopStatus);

}  // namespace shell
