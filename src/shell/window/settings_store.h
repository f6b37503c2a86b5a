// The player's choices kept between runs: music, sound, full screen, window scale and the
// switches of the comforts, stored in the game's own section of the profile store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/comforts/comforts.h"

namespace shell {

// Displays no taller than this start the game in full screen until the player says otherwise.
constexpr int kSmallScreenHeight = 800;

constexpr int kDefaultSpeechRate = 175, kSlowestSpeech = 80, kFastestSpeech = 450;

struct Settings {
    bool music = true;
    bool sound = true;
    // Off at first, except on a handheld's or a TV's screen, which a window would not fill.
    bool fullScreen = false;
    int scale = 0;  // 0: the largest that fits
    comforts::Switches comforts;
    // How fast the voice reads, in words per minute.
    int speechRate = kDefaultSpeechRate;
};

// A SpeechRate entry as the store holds it: decimal words per minute the synthesizer keeps
// to; nullopt for anything else.
std::optional<int> speechRateValue(std::string_view value);

// The settings in the game's own section of the profile store; a missing or damaged entry
// takes its default.
Settings loadSettings();
// Writes every entry in one write of the store. False when it cannot be written; problem,
// when given, then says why.
bool saveSettings(const Settings& settings, std::string* problem = nullptr);

}  // namespace shell
