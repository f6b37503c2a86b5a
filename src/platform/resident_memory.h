// The process's memory, for the state dump that long runs compare over time.
#pragma once

namespace platform {

// Resident set size in KiB, or -1 where the system does not say.
long residentKiB();

// Bytes the program has allocated and not yet freed, in KiB: unlike the resident size, this
// does not keep what an allocator holds back after a free (the sanitizer build's quarantine
// and its per-size pools), so it grows only when the program keeps more.
long heapInUseKiB();

}  // namespace platform
