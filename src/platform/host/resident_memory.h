// The process's memory: its resident size and the heap it holds, for the state dump that long
// runs compare over time, and taking the program's own data in at start-up.
#pragma once

namespace platform {

// Resident set size in KiB, or -1 where the system does not say.
long residentKiB();

// Bytes the program has allocated and not yet freed, in KiB: unlike the resident size, this
// does not keep what an allocator holds back after a free (the sanitizer build's quarantine
// and its per-size pools), so it grows only when the program keeps more.
long heapInUseKiB();

// Makes every page of the program's static data (the working screens, the effect buffers,
// every subsystem's state) resident and writable now, keeping what they hold. Until a page
// is first written it is not the process's own, and taking it in mid-game cost the first
// fade or message window a millisecond or two of page faults. For the start-up only, while
// the process has one thread: each page is written back with what it holds.
void keepProgramDataResident();

}  // namespace platform
