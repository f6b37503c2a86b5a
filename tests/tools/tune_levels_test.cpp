// The medium's tunes played through the synthesizer as the mixer drives it at full music
// volume: no tune reaches full scale in a whole pass, so none clips.
#include <fluidsynth.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "medium/medium_parts.h"
#include "sound/sound_tables.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// The synthesizer's gain the mixer sets at full music volume: its output in the game is 1.2
// times that of the synthesizer left at gain 1 (measured on the disk audio driver).
constexpr float kMixerGain = 1.2f;
constexpr int kRate = 44100;
// What the loudest tune may reach: room left for the effect or voice mixed over it.
constexpr float kLoudestPeak = 0.9f;

// The highest sample of one pass of the tune and its release, both channels.
float peakOfOnePass(const fs::path& tune) {
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", kRate);
    fluid_synth_t* synth = new_fluid_synth(settings);
    EXPECT_NE(fluid_synth_sfload(synth, kSoundFont, 1), FLUID_FAILED);
    fluid_synth_set_gain(synth, kMixerGain);
    fluid_player_t* player = new_fluid_player(synth);
    fluid_player_add(player, tune.c_str());
    fluid_player_play(player);
    constexpr int kBlock = 1024;
    std::vector<float> left(kBlock), right(kBlock);
    float peak = 0;
    int releaseBlocks = kRate / kBlock;  // a second after the last note
    for (int block = 0; block < 120 * kRate / kBlock && releaseBlocks > 0; ++block) {
        fluid_synth_write_float(synth, kBlock, left.data(), 0, 1, right.data(), 0, 1);
        for (int i = 0; i < kBlock; ++i)
            peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
        if (fluid_player_get_status(player) != FLUID_PLAYER_PLAYING) --releaseBlocks;
    }
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return peak;
}

TEST(TuneLevels, NoTuneOfTheMediumReachesFullScale) {
    ASSERT_TRUE(fs::exists(kSoundFont)) << "install timgm6mb-soundfont";
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    const fs::path root = testing_support::makeScratchFolder("vm_tune_levels");
    std::string problem;
    ASSERT_TRUE(vmtool::writeMusic(root, problem)) << problem;
    int tunes = 0;
    float loudest = 0;
    for (const auto& entry : fs::directory_iterator(root / "MIDI")) {
        const float peak = peakOfOnePass(entry.path());
        EXPECT_LT(peak, kLoudestPeak) << entry.path().filename();
        // A tune that stays silent would pass as well; every tune is heard.
        EXPECT_GT(peak, 0.05f) << entry.path().filename();
        loudest = std::max(loudest, peak);
        ++tunes;
    }
    EXPECT_EQ(tunes,
              std::count_if(std::begin(sound::kMidiFileNames), std::end(sound::kMidiFileNames),
                            [](const char* name) { return name != nullptr; }));
    fs::remove_all(root);
    RecordProperty("loudest_peak", std::to_string(loudest));
}

}  // namespace
