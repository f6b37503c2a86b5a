// Fuzzes the message window's layout and page flow: any bytes lay out into a NUL-terminated
// text that fits its buffer, and paging through it as the clicks would never reads or writes
// outside the window's buffers, and always comes to an end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "msgwin/message_window.h"
#include "script/interpreter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = [] {
        msgwin::msginit();
        return true;
    }();
    (void)started;
    // The first byte picks the mode the text starts in; the rest is the message text.
    const int startMode = size > 0 && (data[0] & 1) ? core::WaitIcon : core::Day;
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!text.empty()) text.erase(0, 1);
    auto& m = msgwin::messageWindow();
    core::setMode(startMode);
    core::gameGlobals().messagePause = true;
    msgwin::msgshow(text.c_str());
    if (strnlen(m.layout.data(), msgwin::kTextBufferSize) == msgwin::kTextBufferSize) std::abort();
    // Each click advances at least one line or one marker; a text has fewer than 8,192 of
    // them, so a text that never ends has gone wrong.
    for (int frame = 0; frame < 3 * msgwin::kTextBufferSize && m.visible; ++frame) {
        core::setMode(core::WaitIcon);
        msgwin::msgpage(m.layout.data());
        if (m.linesPending < 0 || m.linesPending > msgwin::kPageLines) std::abort();
        if (m.remaining < 0 || m.scan > m.total || m.pageOffset > m.total) std::abort();
    }
    if (m.visible || core::gameGlobals().messagePause) std::abort();
    return 0;
}
