// The player's settings: defaults, a round trip beside the installer's values, damaged entries.
#include "shell/window/settings_store.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "support/scratch_home.h"

namespace shell {
namespace {

using testing_support::readFile;
using testing_support::ScratchHome;
using testing_support::writeFile;

// Compares field by field, so a failure names the setting that differs. A field added to Settings
// must be added here too, or the tests below will not notice its loss.
void expectSettings(const Settings& got, const Settings& want) {
    EXPECT_EQ(got.music, want.music);
    EXPECT_EQ(got.sound, want.sound);
    EXPECT_EQ(got.fullScreen, want.fullScreen);
    EXPECT_EQ(got.scale, want.scale);
    const auto &g = got.comforts, &w = want.comforts;
    EXPECT_EQ(g.screenshot, w.screenshot);
    EXPECT_EQ(g.spaceAndWheel, w.spaceAndWheel);
    EXPECT_EQ(g.backlog, w.backlog);
    EXPECT_EQ(g.skipRead, w.skipRead);
    EXPECT_EQ(g.autoMode, w.autoMode);
    EXPECT_EQ(g.hideWindow, w.hideWindow);
    EXPECT_EQ(g.endReturn, w.endReturn);
    EXPECT_EQ(g.rollback, w.rollback);
    EXPECT_EQ(g.voice, w.voice);
    EXPECT_EQ(g.controller, w.controller);
    EXPECT_EQ(g.touch, w.touch);
    EXPECT_EQ(got.speechRate, want.speechRate);
    EXPECT_EQ(g.quickSave, w.quickSave);
}

TEST(Settings, WrittenSettingsReadBackAndLeaveTheInstallerValuesAlone) {
    ScratchHome home;
    expectSettings(loadSettings(), Settings{});
    // Written before the first save, so every save below meets a section that is not its own.
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\GAME"));
    // The first two rows hold opposite values for all twelve comforts, so each is carried once as
    // true and once as false, and alternating them exposes neighbours that are swapped. The speech
    // rate has its own test below.
    const Settings cases[] = {
        {false, true, true, 3, {true, false, true, false, true, false, true, false, true, false, true, false}},
        {true, false, false, 0, {false, true, false, true, false, true, false, true, false, true, false, true}},
                              {false, false, true, 1, {}}};
    for (const Settings& s : cases) {
        ASSERT_TRUE(saveSettings(s));
        expectSettings(loadSettings(), s);
    }
    EXPECT_EQ(platform::profileString("Install Directory", "Directory", "NoData"), "C:\\GAME");
    // Reads the raw file, because the round trip alone would also pass if the values were kept
    // elsewhere.
    EXPECT_NE(readFile(home.config() + "/Quillmarsh/SETUP.ini").find("[Velmoranth]"),
              std::string::npos);
}

TEST(Settings, DamagedEntriesFallBackToTheirDefaults) {
    ScratchHome home;
    const std::string file = home.config() + "/Quillmarsh/SETUP.ini";
    writeFile(file, "[Velmoranth]\nMusic=off\nSound=\nFullScreen=2\nScale=9\n");
    expectSettings(loadSettings(), Settings{});
    // Damage counts per entry: Music, FullScreen and Backlog are well formed and must be kept,
    // although Sound, Scale and AutoMode beside them are not.
    writeFile(file, "[Velmoranth]\nMusic=0\nSound=yes\nFullScreen=1\nScale=-1\nBacklog=0\nAutoMode=x\n");
    Settings want{false, true, true, 0, {}};
    want.comforts.backlog = false;
    expectSettings(loadSettings(), want);
    // Control bytes, a number with a digit too many and a section header cut short: 22 must not be
    // read as 2.
    writeFile(file, std::string("[Velmoranth]\nMusic=\x01\xff\nScale=22\n[Install"));
    expectSettings(loadSettings(), Settings{});
}

TEST(Settings, TheVoiceAndItsRateAreKeptAndADamagedRateIsTheDefault) {
    ScratchHome home;
    Settings voiced;
    voiced.comforts.voice = true;
    voiced.speechRate = 120;
    ASSERT_TRUE(saveSettings(voiced));
    expectSettings(loadSettings(), voiced);
    const std::string file = home.config() + "/Quillmarsh/SETUP.ini";
    // Both ends, 80 and 450, are accepted and 451 is not. 0200 would be in range as a number, so
    // it is its leading zero that sends it to the default; 1e2 must not be read as 100.
    const struct {
        const char* entry;
        int rate;
    } cases[] = {{"80", 80},   {"450", 450}, {"079", kDefaultSpeechRate}, {"451", kDefaultSpeechRate},
                 {"-90", kDefaultSpeechRate}, {"1e2", kDefaultSpeechRate}, {"", kDefaultSpeechRate},
                 {"0200", kDefaultSpeechRate}, {"200", 200}};
    for (const auto& c : cases) {
        writeFile(file, std::string("[Velmoranth]\nSpeechRate=") + c.entry + "\n");
        EXPECT_EQ(loadSettings().speechRate, c.rate) << c.entry;
    }
}

}  // namespace
}  // namespace shell
