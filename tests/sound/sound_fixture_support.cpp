// The scratch medium and the recording helpers of the sound tests.
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "core/folders.h"
#include "core/game_state.h"
#include "core/random.h"
#include "core/state_registry.h"
#include "platform/backend.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "sound/sound_tables.h"
#include "trace_capture.h"

namespace soundtest {

namespace {

// Builds a scratch medium of one-byte placeholder files, makes it the current folder and gives the
// tests short ways to start, record and read back sound. `SetUp` and `TearDown` bracket each test;
// the helpers between them rely on the current folder and on `musicSourceDir`, both set by
// `SetUp`.
void touch(const std::filesystem::path& file) { std::ofstream(file).put('\0'); }

}  // namespace

void SoundTest::SetUp() {
    // Process id and test name together keep tests that run in parallel out of each other's
    // folders.
    root = std::filesystem::temp_directory_path() /
           ("vm_sound_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "WAVE");
    std::filesystem::create_directories(root / "MIDI");
    // The table has null entries, which must be skipped before a `std::string` is made from them.
    for (const char* name : sound::kMidiFileNames)
        if (name) touch(root / "MIDI" / (std::string(name) + ".MID"));
    for (const char* file : sound::kSpecialSoundFiles) touch(root / "WAVE" / file);
    for (const auto& entry : sound::kEffectCodeFiles) touch(root / "WAVE" / entry.file);
    for (const char* voice : {"KA001.WAV", "SS042.WAV", "MS105.WAV"}) touch(root / "WAVE" / voice);
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(root);
    platform::headless::reset();
    platform::openTraceFile((root / "trace.txt").string());
    core::resetGame();
    // Set after `resetGame`, so that the scratch folder is what counts whatever the reset does to
    // the folders.
    core::folders().musicSourceDir = platform::windowsPathFor(root.string());
}

// The trace lies inside `root`, so it is closed and the folder left before the tree is deleted.
void SoundTest::TearDown() {
    platform::closeTraceFile();
    std::filesystem::current_path(previousFolder);
    std::filesystem::remove_all(root);
}

// A relative path: it leads to the scratch medium only while `root` is the current folder.
std::string SoundTest::wav(const std::string& file) {
    return "wav " + platform::hostPath("WAVE\\" + file).value();
}

std::string SoundTest::open(const std::string& midiName) {
    return "open " +
           platform::hostPath(core::folders().musicSourceDir + "\\MIDI\\" + midiName + ".MID")
               .value();
}

std::vector<std::string> SoundTest::takeCalls() {
    auto calls = platform::headless::soundCalls();
    platform::headless::soundCalls().clear();
    return calls;
}

// The `bgm(-1)` matters for row 0, which a reset state already counts as current: without it
// `bgm(0)` would start nothing.
void SoundTest::startWithRow(int row) {
    sound::resetSound();
    platform::headless::reset();
    sound::bgm(-1);
    sound::bgm(row);
    takeCalls();
}

bool SoundTest::traced(const std::string& line) const {
    const auto lines = traceLines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> SoundTest::traceLines() const {
    return testing_support::fileLines(root / "trace.txt");
}

void SoundTest::dispatchNotifications() {
    platform::WindowHandlers handlers;
    handlers.musicNotify = sound::onMusicNotify;
    platform::dispatchPostedMessages(handlers);
}

void SoundTest::removeFile(const std::string& relative) const {
    std::filesystem::remove(root / relative);
}

}  // namespace soundtest
