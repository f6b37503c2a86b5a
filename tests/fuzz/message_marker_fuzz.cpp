// Fuzzes the marker parser: any bytes after an "@" give a command with its tokens or
// "Error", never read past the text, and consume at least the "@".
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "graphics/text_records.h"
#include "msgwin/message_window.h"

namespace {

int lastArgc = 0;

bool checkTokens(int argc, char** argv) {
    if (argc < 1 || argc > 14 || argv[argc] != nullptr) std::abort();
    size_t bytes = 0;
    for (int i = 0; i < argc; ++i) {
        const size_t length = std::strlen(argv[i]);
        if (length == 0 && i > 0) std::abort();
        bytes += length + 1;
    }
    if (bytes > 128) std::abort();
    lastArgc = argc;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& m = msgwin::messageWindow();
    m.working.fill(0);
    const size_t length = size < msgwin::kTextBufferSize - 2 ? size : msgwin::kTextBufferSize - 2;
    // The marker stands at the end of the working copy, as far as the bytes allow.
    const int position = msgwin::kTextBufferSize - 1 - static_cast<int>(length) - 1;
    std::memcpy(m.working.data() + position + 1, data, length);
    graphics::settexthook(m.win, checkTokens);
    const int after = msgwin::msgmarker(position);
    if (after <= position || after > position + 1 + static_cast<int>(length)) std::abort();
    if (lastArgc == 0) std::abort();
    lastArgc = 0;
    return 0;
}
