// The markers between message pages: "@Name(arg,...)" parsed into tokens and run as
// commands (wait for a click, clear, voice, effect, scroll).
#include <array>
#include <cstring>
#include <string_view>

#include "core/game_state.h"
#include "msgwin/message_hooks.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "resources/msgblock.h"
#include "sound/sound.h"

namespace msgwin {

namespace {

// Turns the marker at a given position of the working text into a C-style argument list and runs
// it. msgmarker parses, passes the tokens to the window's hook or, without one, to msgcommand, and
// returns the offset where the page flow continues. Commands that last several calls report true
// and keep their progress in the window's markerCounter; msgcommand sets it to 0 once a command is
// done, so 0 also means that the next one starts fresh.
constexpr int kMaxTokens = 14;  // the name and 13 arguments
constexpr int kTokenBytes = 128;
constexpr int kScrollSteps = 16;
constexpr int kVoiceGroups = 12;  // letters "A" to "L"

bool isMarkerByte(uint8_t b) { return b >= 0x21 && b <= 0x7F; }

// The tokens of one marker, NUL-terminated in one fixed area.
struct MarkerTokens {
    // The tokens lie end to end and argv points into this array, so the pointers last only as long
    // as this object. "P(A,12)" fills 7 bytes, with tokens at offsets 0, 2 and 4.
    std::array<char, kTokenBytes> area{};
    // One entry more than the token limit, for the closing null pointer.
    std::array<char*, kMaxTokens + 1> argv{};
    int argc = 0;
    int used = 0;

    bool startToken() {
        if (argc == kMaxTokens || used == kTokenBytes) return false;
        argv[argc++] = area.data() + used;
        return true;
    }
    bool put(char c) {
        if (used == kTokenBytes) return false;
        area[used++] = c;
        return true;
    }
    bool tokenEmpty() const { return argv[argc - 1] == area.data() + used; }
};

// Parses the marker after its "@" at position; on success fills t and returns true.
// consumed is the offset after the last byte the parse took.
bool parseMarker(const TextBuffer& text, int position, MarkerTokens& t, int& consumed) {
    // The byte at position itself is not read: findNextMarker has already overwritten the "@" with
    // a NUL to end the page.
    int i = position + 1;
    t.startToken();
    enum { Name, Argument } part = Name;
    while (i < kTextBufferSize && isMarkerByte(static_cast<uint8_t>(text[i]))) {
        const char c = text[i++];
        // Updated at every byte, so that a failed parse also tells the caller how far to skip.
        consumed = i;
        if (c == '(') {
            if (part != Name || t.tokenEmpty() || !t.put(0)) return false;
            // Needs its own case, since an empty token before ")" is refused below. "@CLS()" from
            // offset 0 ends here with one token and consumed at 6.
            if (i < kTextBufferSize && text[i] == ')') {  // "Name()": no arguments
                consumed = i + 1;
                t.argv[1] = nullptr;
                return true;
            }
            if (!t.startToken()) return false;
            part = Argument;
        } else if (c == ',' || c == ')') {
            if (part != Argument || t.tokenEmpty() || !t.put(0)) return false;
            if (c == ')') {
                t.argv[t.argc] = nullptr;
                return true;
            }
            if (!t.startToken()) return false;
        } else if (!t.put(c)) {
            return false;
        }
    }
    // A blank, a control byte, a byte from 0x80 up or the end of the buffer came before the ")".
    // That byte is left for the page flow.
    consumed = i;
    return false;
}

void updateTextOrigin() {
    auto& m = messageWindow();
    graphics::settextorigin(m.grid, kOriginX + m.scrollX, kOriginY + m.scrollY);
}

bool scrollStep() {
    auto& m = messageWindow();
    // A count of 0 starts a new scroll. The first 15 calls each move the text up by one and return
    // true; the 16th sets scrollY back to 0 and returns false.
    if (m.markerCounter == 0) m.markerCounter = kScrollSteps;
    m.scrollY -= 1;
    m.markerCounter -= 1;
    const bool more = m.markerCounter > 0;
    if (!more) m.scrollY = 0;
    updateTextOrigin();
    return more;
}

void waitPad() {
    auto& m = messageWindow();
    if (m.markerCounter == 0) {
        platform::trace("@WaitPad()");
        core::setMode(core::WaitIcon);
    }
    // Cycles through 1, 2 and 3, changing every 16 frames: frame 40 gives 3. It stays above 0, so
    // the wait mode is set only on the first call.
    m.markerCounter = (core::gameGlobals().frameCounter / 16) % 3 + 1;
}

void playVoice(int argc, char** argv) {
    // Set before the checks, so a voice that is refused still asks for the next page step.
    messageWindow().redraw = true;
    if (argc < 3) return;
    const int group = static_cast<uint8_t>(argv[1][0]) - 'A';
    const int number = resources::getnum(argv[2]);
    if (group < 0 || group >= kVoiceGroups) {
        platform::trace("[@P] voice group \"%s\" is not a letter from A to L", argv[1]);
        return;
    }
    sound::SndPlayXa(group, number);
    platform::trace("[@P]SndPlayXa(%d,%03d)", group, number);
    if (const auto hook = messageHooks().voicePlayed) hook(group, number);
}

void playEffect(int argc, char** argv) {
    auto& m = messageWindow();
    m.redraw = true;
    if (argc >= 2 && m.markerCounter == 0) {
        sound::effect(resources::getnum(argv[1]));
        m.markerCounter = 1;
    }
}

bool runCommand(int argc, char** argv) {
    auto& m = messageWindow();
    const std::string_view name = argv[0];
    if (name == "Scroll") return scrollStep();
    if (name == "WaitPad") {
        waitPad();
        return true;
    }
    if (name == "P") {
        playVoice(argc, argv);
    } else if (name == "E") {
        playEffect(argc, argv);
    } else if (name == "CLS") {
        m.redraw = true;
        msgclear();
        sound::sndstop();
    } else if (name == "PAD") {
        // Holds like WaitPad by returning true, but leaves the mode alone.
        if (m.markerCounter == 0) m.markerCounter = 1;
        return true;
    } else if (name != "END" && name != "Error") {
        platform::trace("msgcommand: unknown marker \"%s\"", argv[0]);
    }
    return false;
}

}  // namespace

bool msgcommand(int argc, char** argv) {
    if (argc < 1 || !argv || !argv[0]) return false;
    const bool inProgress = runCommand(argc, argv);
    if (!inProgress) messageWindow().markerCounter = 0;
    return inProgress;
}

int msgmarker(int position) {
    auto& m = messageWindow();
    if (position < 0 || position >= kTextBufferSize) return position;
    MarkerTokens tokens;
    // Even a marker that fails at its first byte moves the page flow past the "@".
    int consumed = position + 1;
    static char errorName[] = "Error";
    char* errorArgv[] = {errorName, nullptr};
    const bool valid = parseMarker(m.working, position, tokens, consumed);
    if (!valid) platform::trace("msgmarker: a malformed marker at byte %d of the text", position);
    int argc = valid ? tokens.argc : 1;
    char** argv = valid ? tokens.argv.data() : errorArgv;
    if (m.win.hook)
        m.win.hook(argc, argv);
    else
        msgcommand(argc, argv);
    // The result of the command is not passed on: the text position moves past the marker even
    // while msgcommand reports it in progress.
    return consumed;
}

}  // namespace msgwin
