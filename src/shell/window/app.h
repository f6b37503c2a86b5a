// The application: start-up in its fixed order, the chosen start, the message loop, and the close.
#pragma once

#include "shell/run/command_line.h"

namespace shell {

// Runs the whole program; returns the process exit status.
int runApplication(const CommandLine& commandLine);

}  // namespace shell
