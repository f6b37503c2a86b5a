// The installer's two single-instance checks: the game's lock and the installer's own.
#include "setup/instance_checks.h"

#include <cerrno>
#include <string>

#include "platform/host/host_folders.h"

namespace setup {

// Taking the game's lock for a moment does not bother a game that runs.
bool gameRunning() {
    platform::single_instance::Instance probe;
    const bool running = platform::single_instance::claimOrSignal(
        probe, platform::single_instance::runtimeFolder());
    platform::single_instance::release(probe);
    return running;
}

// The installer's lock lives in a folder of its own, beside the game's.
bool installerRunning(platform::single_instance::Instance& self) {
    const std::string base = platform::single_instance::runtimeFolder();
    if (base.empty()) return false;
    const std::string folder = base + "/velmoranth-setup";
    if (!platform::makeFolder(folder, true) && errno != EEXIST) return false;
    return platform::single_instance::claimOrSignal(self, folder);
}

}  // namespace setup
