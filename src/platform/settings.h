// The player's choices kept between runs: music, sound, full screen and window scale.
#pragma once

namespace platform {

struct Settings {
    bool music = true;
    bool sound = true;
    bool fullScreen = false;
    int scale = 0;  // 0: the largest that fits
};

// The settings in the game's own section of the profile store; a missing or damaged entry
// takes its default.
Settings loadSettings();
// Writes all four entries in one write of the store. False when it cannot be written.
bool saveSettings(const Settings& settings);

}  // namespace platform
