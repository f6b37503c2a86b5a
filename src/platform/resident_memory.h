// The process's resident memory, for the state dump that long runs compare over time.
#pragma once

namespace platform {

// Resident set size in KiB, or -1 where the system does not say.
long residentKiB();

}  // namespace platform
