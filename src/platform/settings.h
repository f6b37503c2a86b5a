// The player's choices kept between runs: music, sound, full screen, window scale and the
// switches of the comforts.
#pragma once

namespace platform {

// The switches of the comforts the game offers beyond its original: each on at first.
struct ComfortSwitches {
    bool screenshot = true;
    bool spaceAndWheel = true;
    bool backlog = true;
    bool skipRead = true;
    bool autoMode = true;
    bool hideWindow = true;
};

struct Settings {
    bool music = true;
    bool sound = true;
    bool fullScreen = false;
    int scale = 0;  // 0: the largest that fits
    ComfortSwitches comforts;
};

// The settings in the game's own section of the profile store; a missing or damaged entry
// takes its default.
Settings loadSettings();
// Writes every entry in one write of the store. False when it cannot be written.
bool saveSettings(const Settings& settings);

}  // namespace platform
