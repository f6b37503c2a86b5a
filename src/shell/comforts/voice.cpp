// Self-voicing: the synthesizer reads each page as it is shown, the highlighted item of a list
// whenever the highlight moves and every message box; a page with its own voice line is left
// to it, and the voice stops as soon as the player moves on.
#include <cstring>
#include <string>

#include "core/state_registry.h"
#include "msgwin/list_window.h"
#include "msgwin/message_window.h"
#include "platform/host/gbk_text.h"
#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

struct VoiceState {
    bool on = false;                          // the switch as last applied
    bool voicedPage = false;                  // the page now shown began with its own voice line
    bool voicePlayed = false;                 // a voice line played since the last page was drawn
    int spokenHighlight = msgwin::kNotDrawn;  // the list item last read out
    std::string pageText;                     // GBK: what the page now shown has drawn so far
    bool unavailableSaid = false;             // the trace told once that no voice can speak
};

VoiceState& voice() {
    static VoiceState instance;
    return instance;
}

bool voiceOn() { return comfortsState().on.voice; }

// GBK text without the blanks of its layout, spoken; nothing for a text of only blanks.
void speakGbk(std::string gbk) {
    const size_t first = gbk.find_first_not_of(' ');
    if (first == std::string::npos) return;
    gbk = gbk.substr(first, gbk.find_last_not_of(' ') - first + 1);
    if (const auto utf8 = platform::gbkToUtf8(gbk)) platform::speak(*utf8);
}

std::string fixedText(const char* text, size_t capacity) {
    return std::string(text, strnlen(text, capacity));
}

}  // namespace

bool voiceAvailable() {
    if (platform::speechAvailable()) return true;
    if (!voice().unavailableSaid) {
        voice().unavailableSaid = true;
        platform::trace("voice: no speech synthesizer with a Mandarin voice; the item is grey");
    }
    return false;
}

void voiceSwitched() {
    auto& v = voice();
    // The other comforts' switches pass here too, and leave the voice alone.
    if (v.on == voiceOn()) return;
    v.on = voiceOn();
    platform::setMessageBoxesSpoken(voiceOn());
    if (!voiceOn()) {
        platform::stopSpeaking();
        return;
    }
    // Turned on over a page, the voice reads it; over a list, the item highlighted.
    v.spokenHighlight = msgwin::kNotDrawn;
    if (msgwin::messageWindow().visible && !v.voicedPage && !menuShown()) speakGbk(v.pageText);
}

void voicePageDrawn(int first, int shown, int) {
    auto& v = voice();
    if (first == 0) {
        v.voicedPage = v.voicePlayed;
        v.voicePlayed = false;
        v.pageText.clear();
    }
    const auto& m = msgwin::messageWindow();
    std::string text;
    for (int k = first; k < first + shown && k < msgwin::kPageLines; ++k)
        text += fixedText(m.lines[k].data(), msgwin::kLineBytes);
    v.pageText += text;
    if (voiceOn() && !v.voicedPage) speakGbk(text);
}

void voiceLinePlayed() {
    voice().voicePlayed = true;
    if (voiceOn()) platform::stopSpeaking();
}

void voiceAfterFrame() {
    auto& v = voice();
    const auto& l = msgwin::listWindow();
    if (!voiceOn() || !menuShown()) {
        v.spokenHighlight = msgwin::kNotDrawn;
        return;
    }
    if (l.highlighted == v.spokenHighlight) return;
    v.spokenHighlight = l.highlighted;
    if (l.highlighted >= 0 && l.highlighted < l.count)
        speakGbk(fixedText(l.items[l.highlighted].data(), msgwin::kListItemBytes));
}

void voiceMovedOn() {
    if (voiceOn()) platform::stopSpeaking();
}

void resetVoice() { voice() = VoiceState{}; }

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&voice>("shell.comforts.voice", core::StateFloor::Shell, resetVoice);
}  // namespace

}  // namespace shell::comforts
