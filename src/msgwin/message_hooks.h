// Listeners a higher floor may install on the message window: a numbered message about to
// be shown, a page step drawn, a voice marker played, a script menu opened. The window's own behaviour never
// depends on them.
#pragma once

namespace msgwin {

struct MessageHooks {
    // Before message `number` of the loaded block is fetched and shown.
    void (*messageShown)(int number) = nullptr;
    // After a step of the page flow has drawn its lines: lines[first] to lines[first + shown - 1]
    // of the message window are on screen, out of the page's `total` lines.
    void (*pageDrawn)(int first, int shown, int total) = nullptr;
    // After a voice marker has played voice `number` of speaker `group`.
    void (*voicePlayed)(int group, int number) = nullptr;
    // After a script menu has opened its list (afresh or again after a cancel).
    void (*menuOpened)() = nullptr;
};

MessageHooks& messageHooks();
void resetMessageHooks();

}  // namespace msgwin
