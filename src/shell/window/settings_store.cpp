// The player's choices, kept in a section of the profile store that the installer never reads.
#include "shell/window/settings_store.h"

#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/window_geometry.h"

namespace shell {
namespace {

constexpr const char* kSection = "Velmoranth";

// "0" or "1"; anything else is the default.
bool switchEntry(const char* entry, bool def) {
    const std::string value = platform::profileString(kSection, entry, "");
    if (value == "0" || value == "1") return value == "1";
    if (!value.empty())
        platform::trace("settings: %s=%s is no switch; using %d", entry, value.c_str(), def);
    return def;
}

int scaleEntry() {
    const std::string value = platform::profileString(kSection, "Scale", "");
    if (value.size() == 1 && value[0] >= '0' && value[0] <= '0' + platform::geometry::kMaxScale)
        return value[0] - '0';
    if (!value.empty())
        platform::trace("settings: Scale=%s is no scale; choosing one", value.c_str());
    return 0;
}

}  // namespace

Settings loadSettings() {
    Settings s;
    s.music = switchEntry("Music", s.music);
    s.sound = switchEntry("Sound", s.sound);
    s.fullScreen = switchEntry("FullScreen", s.fullScreen);
    s.scale = scaleEntry();
    auto& c = s.comforts;
    c.screenshot = switchEntry("Screenshot", c.screenshot);
    c.spaceAndWheel = switchEntry("SpaceAndWheel", c.spaceAndWheel);
    c.backlog = switchEntry("Backlog", c.backlog);
    c.skipRead = switchEntry("SkipRead", c.skipRead);
    c.autoMode = switchEntry("AutoMode", c.autoMode);
    c.hideWindow = switchEntry("HideWindow", c.hideWindow);
    c.endReturn = switchEntry("EndReturn", c.endReturn);
    c.rollback = switchEntry("Rollback", c.rollback);
    c.quickSave = switchEntry("QuickSave", c.quickSave);
    return s;
}

bool saveSettings(const Settings& s, std::string* problem) {
    const auto& c = s.comforts;
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    const std::string scale = std::to_string(s.scale);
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
                                              {"QuickSave", flag(c.quickSave)},
                                              {"Scale", scale}};
    return platform::writeProfileStrings(kSection, entries, problem);
}

}  // namespace shell
