// Other programs started by this one, found on PATH and given their arguments without a shell.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The host's handle of a started program.
using ProgramId = long;
// The status of a program that ended by a signal rather than by exiting, or that can no longer
// be waited for.
constexpr int kProgramKilled = -1;

// CreateProcess: starts argv[0], found on PATH, with argv as its arguments, and does not wait.
// Its id, or nullopt (errno set) when it could not be started.
std::optional<ProgramId> startProgram(const std::vector<std::string>& argv);
// CreateProcess with STARTF_USESTDHANDLES: as startProgram, the program's standard output and
// standard error both written to the host file outputFile (created or emptied first).
std::optional<ProgramId> startProgram(const std::vector<std::string>& argv,
                                      const std::string& outputFile);
// WaitForSingleObject and GetExitCodeProcess: the exit status of a started program once it has
// ended (see kProgramKilled), waiting for it when wait is set; nullopt while it still
// runs. Either way an ended program is reaped, so its status is given once.
std::optional<int> programStatus(ProgramId id, bool wait);
// Starts a program and waits for it: its exit status, or nullopt (errno set) when it could
// not be started.
std::optional<int> runProgram(const std::vector<std::string>& argv);

}  // namespace platform
