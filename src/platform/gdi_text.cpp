// GDI text output into the off-screen bitmap: GBK strings on the 16-pixel column grid.
#include "platform/platform.h"

namespace platform {

void textOut(int, int, std::string_view, uint16_t) {}
void textOutClipped(int, int, std::string_view, uint16_t, int, int, int, int) {}

}  // namespace platform
