// A fresh private folder under /tmp for one test.
#pragma once

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace testing_support {

// Creates /tmp/PREFIX_XXXXXX and returns its path; throws when it cannot be made, so the test
// fails naming the reason instead of working in a folder that is not there.
inline std::string makeScratchFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "_XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a folder like " + pattern);
    return pattern;
}

}  // namespace testing_support
