// Reads the resident set size from the process's status file.
#include "platform/resident_memory.h"

#include <fstream>
#include <string>

namespace platform {

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace platform
