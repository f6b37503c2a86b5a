// The player's choices, kept in a section of the profile store that the installer never reads.
#include "shell/window/settings_store.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/window_geometry.h"

namespace shell {
namespace {

// Reads and writes the player's choices as short texts under one section name. Loading starts from
// the defaults in Settings and puts each entry through a strict reader, which gives back the
// default when the text does not fit. Saving turns the same fields into text and hands them over
// as one list. The entry names are spelled out in both directions, so a name changed in only one
// of them makes that choice fall back to its default at the next load.
constexpr const char* kSection = "Velmoranth";

// "0" or "1"; anything else is the default.
bool switchEntry(const char* entry, bool def) {
    const std::string value = platform::profileString(kSection, entry, "");
    if (value == "0" || value == "1") return value == "1";
    // An empty value takes the default silently; only text that is there but unreadable, such as
    // "yes", leaves a trace line.
    if (!value.empty())
        platform::trace("settings: %s=%s is no switch; using %d", entry, value.c_str(), def);
    return def;
}

// Accepts exactly one digit from 0 up to kMaxScale, so "2" gives 2 if the maximum allows it, while
// "02" fails on its length. The test on characters holds only while kMaxScale is a single digit.
// Both a stored "0" and the fallback return 0, which leaves the choice of scale to the window.
int scaleEntry() {
    const std::string value = platform::profileString(kSection, "Scale", "");
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '0' + platform::geometry::kMaxScale)
        return value[0] - '0';
    if (!value.empty())
        platform::trace("settings: Scale=%s is no scale; choosing one", value.c_str());
    return 0;
}

int speechRateEntry() {
    const std::string value = platform::profileString(kSection, "SpeechRate", "");
    // The parser's optional keeps a rejected text apart from a valid rate, so the default is
    // chosen here and not inside the parser.
    if (const auto rate = speechRateValue(value)) return *rate;
    if (!value.empty())
        platform::trace("settings: SpeechRate=%s is no speaking rate; using %d", value.c_str(),
                        kDefaultSpeechRate);
    return kDefaultSpeechRate;
}

}  // namespace

// Digits only, so a sign, a blank or a decimal point is refused. Leading zeros pass within three
// characters: "080" is 80, but "0175" is too long.
std::optional<int> speechRateValue(std::string_view value) {
    // The length limit comes before the sum, which therefore cannot exceed 999 or overflow.
    if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != value.npos)
        return std::nullopt;
    int rate = 0;
    // For "175" the rate grows from 1 to 17 to 175.
    for (char c : value) rate = rate * 10 + (c - '0');
    // Both ends belong to the range: 80 and 450 are kept, 79 and 451 are not.
    if (rate < kSlowestSpeech || rate > kFastestSpeech) return std::nullopt;
    return rate;
}

// Each switch passes its own initial value as the default, so most defaults are changed in the
// structs alone. Full screen is the exception, since its default depends on the display.
Settings loadSettings() {
    Settings s;
    s.music = switchEntry("Music", s.music);
    s.sound = switchEntry("Sound", s.sound);
    const int height = platform::displayHeight();
    // A display height of 800 starts in full screen and 801 in a window; a height of 0 or less
    // also means a window. A stored "0" or "1" overrides this.
    s.fullScreen = switchEntry("FullScreen", height > 0 && height <= kSmallScreenHeight);
    s.scale = scaleEntry();
    s.speechRate = speechRateEntry();
    auto& c = s.comforts;
    c.screenshot = switchEntry("Screenshot", c.screenshot);
    c.spaceAndWheel = switchEntry("SpaceAndWheel", c.spaceAndWheel);
    c.backlog = switchEntry("Backlog", c.backlog);
    c.skipRead = switchEntry("SkipRead", c.skipRead);
    c.autoMode = switchEntry("AutoMode", c.autoMode);
    c.hideWindow = switchEntry("HideWindow", c.hideWindow);
    c.endReturn = switchEntry("EndReturn", c.endReturn);
    c.rollback = switchEntry("Rollback", c.rollback);
    c.voice = switchEntry("Voice", c.voice);
    c.controller = switchEntry("Controller", c.controller);
    c.touch = switchEntry("Touch", c.touch);
    c.quickSave = switchEntry("QuickSave", c.quickSave);
    return s;
}

// Values are written as they stand, without a range check; the limits are applied when they are
// read back. A scale or speech rate outside them would be stored but replaced by its default at
// the next load.
bool saveSettings(const Settings& s, std::string* problem) {
    const auto& c = s.comforts;
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    // The number texts are named locals so that they live until the write has returned.
    const std::string scale = std::to_string(s.scale);
    const std::string speechRate = std::to_string(s.speechRate);
    const platform::ProfileEntry entries[] = {{"Music", flag(s.music)},
                                              {"Sound", flag(s.sound)},
                                              {"FullScreen", flag(s.fullScreen)},
                                              {"Screenshot", flag(c.screenshot)},
                                              {"SpaceAndWheel", flag(c.spaceAndWheel)},
                                              {"Backlog", flag(c.backlog)},
                                              {"SkipRead", flag(c.skipRead)},
                                              {"AutoMode", flag(c.autoMode)},
                                              {"HideWindow", flag(c.hideWindow)},
                                              {"EndReturn", flag(c.endReturn)},
                                              {"Rollback", flag(c.rollback)},
                                              {"Voice", flag(c.voice)},
                                              {"Controller", flag(c.controller)},
                                              {"Touch", flag(c.touch)},
                                              {"QuickSave", flag(c.quickSave)},
                                              {"Scale", scale},
                                              {"SpeechRate", speechRate}};
    return platform::writeProfileStrings(kSection, entries, problem);
}

}  // namespace shell
