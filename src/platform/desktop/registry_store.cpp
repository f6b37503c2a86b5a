// The part of the registry store only the installer needs: deleting the whole key when
// uninstalling.
#include "platform/desktop/registry_store.h"

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/host/profile_store_file.h"
#include "platform/platform.h"

namespace platform {

bool deleteProfileKey() {
    const std::string folder = profileStoreFolder();
    if (folder.empty()) return false;
    const std::string file = folder + "/" + kProfileStoreName;
    if (unlink(file.c_str()) != 0 && errno != ENOENT) {
        trace("registry: cannot remove %s: %s", file.c_str(), std::strerror(errno));
        return false;
    }
    // Temporary files left behind by a write that was cut off are ours too.
    const std::string tempPrefix = std::string(".") + kProfileStoreName + ".";
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* e = readdir(dir))
            if (std::strncmp(e->d_name, tempPrefix.c_str(), tempPrefix.size()) == 0)
                unlink((folder + "/" + e->d_name).c_str());
        closedir(dir);
    }
    rmdir(folder.c_str());  // only when nothing else lives there
    return true;
}

}  // namespace platform
