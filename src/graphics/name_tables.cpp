// Bounded lookups in the display commands' name tables.
#include "graphics/name_tables.h"

namespace graphics {

namespace {

// N counts an end entry where the table has one: cgKey(103) reads that empty entry, while
// cgKey(104) and cgKey(-1) fail the range test, and all three answer an empty view.
template <size_t N>
std::string_view entry(const std::array<std::string_view, N>& table, int n) {
    return n >= 0 && static_cast<size_t>(n) < N ? table[static_cast<size_t>(n)]
                                                : std::string_view{};
}

}  // namespace

std::string_view cgKey(int n) { return entry(kCgKeys, n); }
std::string_view dayBgKey(int n) { return entry(kDayBgKeys, n); }
std::string_view nightBgKey(int n) { return entry(kNightBgKeys, n); }
std::string_view areaName(int n) { return entry(kAreaNames, n); }
std::string_view eventKey(int n) { return entry(kEventKeys, n); }
std::string_view weekdayName(int n) { return entry(kWeekdayNames, n); }
std::string_view closingLine(int n) { return entry(kClosingLines, n); }

int findCgKey(std::string_view name) {
    // The loop has no other bound than the empty last entry, so that entry must stay. An empty
    // name therefore gives -1.
    for (size_t i = 0; !kCgKeys[i].empty(); ++i) {
        if (kCgKeys[i] == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace graphics
