// Fuzzes getmsg: arbitrary bytes as the message block, a spread of message numbers.
#include <cstdint>
#include <cstring>
#include <vector>

#include "resources/msgblock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> block(data, std::min<size_t>(size, 32768));
    const int count = static_cast<int>(resources::messageCount(block));
    const int numbers[] = {0, 1, count - 1, count, -1, 32767,
                           size >= 2 ? static_cast<int16_t>(data[0] | data[1] << 8) : 0};
    static std::vector<char> text(resources::kMessageTextSize);
    for (int n : numbers) {
        text[0] = '\0';
        resources::getmsg(block, n, text);
        if (!std::memchr(text.data(), 0, text.size())) __builtin_trap();
    }
    // A short destination must be refused, never overrun.
    char small[4] = {'x', 'x', 'x', 0};
    resources::getmsg(block, 0, small);
    if (!std::memchr(small, 0, sizeof small)) __builtin_trap();
    return 0;
}
