// The player's settings: read at start-up, applied after the game's initialisation and
// written whenever a switch or the display mode changes.
#include "shell/window/kept_settings.h"

#include <string>

#include "core/run_report.h"
#include "core/state_registry.h"
#include "core/window_commands.h"
#include "shell/comforts/comforts.h"
#include "shell/window/input.h"
#include "shell/window/key_settings.h"
#include "shell/window/settings_store.h"
#include "sound/sound.h"

namespace shell {
namespace {

struct KeptSettingsState {
    bool kept = false;
    Settings settings;
    platform::InputBindings keys;  // the [Keys] section, read with the rest
    bool failureSaid = false;  // the player was told once that the store cannot be written
};

KeptSettingsState& kept() {
    static KeptSettingsState instance;
    return instance;
}

}  // namespace

platform::Options withKeptSettings(const platform::Options& options) {
    auto& k = kept();
    platform::Options result = options;
    if (!platform::settingsKept()) return result;
    k.kept = true;
    k.settings = loadSettings();
    k.keys = loadKeyBindings();
    if (options.scale > 0)
        k.settings.scale = options.scale;
    else
        result.scale = k.settings.scale;
    return result;
}

void applyKeptSettings() {
    const auto& k = kept();
    if (!k.kept) return;
    auto& s = sound::soundState();
    s.musicFlag = k.settings.music ? 1 : 0;
    s.soundFlag = k.settings.sound ? 1 : 0;
    platform::setMenuCheck(core::kCmdMusic, k.settings.music);
    platform::setMenuCheck(core::kCmdSound, k.settings.sound);
    platform::setSpeechRate(k.settings.speechRate);
    platform::setInputBindings(k.keys);
    comforts::setSwitches(k.settings.comforts);
    if (k.settings.fullScreen && inputState().fullScreen == 0) toggleFullScreen();
}

void keepSettings() {
    auto& k = kept();
    if (!k.kept) return;
    k.settings.music = sound::soundState().musicFlag != 0;
    k.settings.sound = sound::soundState().soundFlag != 0;
    k.settings.fullScreen = inputState().fullScreen != 0;
    k.settings.comforts = comforts::switches();
    std::string problem;
    if (saveSettings(k.settings, &problem)) return;
    if (k.failureSaid) {
        platform::trace("settings: cannot keep them");
        return;
    }
    // A read-only store would otherwise lose every change without a word.
    k.failureSaid = true;
    const std::string text = "the settings cannot be kept: " + problem;
    platform::trace("settings: %s", text.c_str());
    core::reportRunNotice(text);
}

void resetKeptSettings() { kept() = KeptSettingsState{}; }

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&kept>("shell.kept_settings", core::StateFloor::Shell, resetKeptSettings);
}  // namespace

}  // namespace shell
