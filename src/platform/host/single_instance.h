// One game per user: a lock file marks the running instance, and a Unix-domain socket
// beside it lets a second start ask that instance to raise its window.
#pragma once

#include <string>

namespace platform::single_instance {

struct Instance {
    int lockFd = -1;
    int listenFd = -1;
    std::string socketPath;
};

// The folder for the lock and the socket: $XDG_RUNTIME_DIR, else /tmp/velmoranth-UID
// (created private; refused if it is not a private folder of this user). Empty if none.
std::string runtimeFolder();
// Takes the lock in folder. If another process holds it, signals that process and
// returns true (this one should exit). Otherwise listens for such signals and returns
// false; also false, with a trace line, when the lock cannot be made at all.
bool claimOrSignal(Instance& instance, const std::string& folder);
// True once for every raise request that arrived since the last call; never blocks.
bool raiseRequested(Instance& instance);
void release(Instance& instance);

}  // namespace platform::single_instance
