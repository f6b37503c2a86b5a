// The process's resident memory: its size, for the state dump that long runs compare over
// time, and taking the program's own data in at start-up.
#pragma once

namespace platform {

// Resident set size in KiB, or -1 where the system does not say.
long residentKiB();

// Makes every page of the program's static data (the working screens, the effect buffers,
// every subsystem's state) resident and writable now, keeping what they hold. Until a page
// is first written it is not the process's own, and taking it in mid-game cost the first
// fade or message window a millisecond or two of page faults. For the start-up only, while
// the process has one thread: each page is written back with what it holds.
void keepProgramDataResident();

}  // namespace platform
