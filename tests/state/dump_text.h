// The state dump's text as two runs of the same game can compare it.
#pragma once

#include <string>

namespace state_test {

// The dump without the process's memory readings (residentKiB, heapInUseKiB): they are the
// process's, not the game's, and a second run reads other ones.
inline std::string withoutMemoryReadings(std::string dump) {
    for (const std::string key : {",\"residentKiB\":", ",\"heapInUseKiB\":"}) {
        const size_t at = dump.find(key);
        if (at == std::string::npos) continue;
        const size_t end = dump.find_first_not_of("0123456789", at + key.size());
        dump.erase(at, (end == std::string::npos ? dump.size() : end) - at);
    }
    return dump;
}

}  // namespace state_test
