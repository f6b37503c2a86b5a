// Reads the resident set size from the process's status file and the heap in use from the
// allocator that serves the program (the sanitizer's own in the sanitizer build), and takes
// the program's data in by touching each of its pages.
#include "platform/host/resident_memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of bytes handed out and not freed (gcc ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// The first byte of the initialised data and the end of the zero-filled data, which the
// linker places after it: together every static object of the program.
extern "C" char __data_start[], _end[];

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

long heapInUseKiB() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
#endif
}

// The touch reads and writes the sanitizer's guard bytes between objects too, which is
// harmless here.
__attribute__((no_sanitize("address"))) void keepProgramDataResident() {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto end = reinterpret_cast<uintptr_t>(_end);
    // A byte of each page is written from the program itself rather than the pages populated
    // by the kernel: under a hypervisor that keeps its own page tables, a page the kernel
    // populated still faults on the program's first touch.
    for (auto at = reinterpret_cast<uintptr_t>(__data_start); at < end;
         at = (at | (page - 1)) + 1) {
        volatile char* byte = reinterpret_cast<char*>(at);
        *byte = *byte;
    }
}

}  // namespace platform
