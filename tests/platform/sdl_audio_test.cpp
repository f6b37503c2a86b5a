// The real sound backend on SDL's disk audio driver: the mixed output is written to a file,
// so a test can hear whether a WAV and a MIDI tune really play.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Writes the low byte first, as WAV files need: 0x1234 in 2 bytes gives 34 12.
void putLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// 0.3 s of a 440 Hz square wave, 22,050 Hz mono 16-bit.
std::vector<uint8_t> squareWaveWav() {
    // 22050 * 3 / 10 is 6615 samples, which makes 13230 bytes of sound.
    const uint32_t rate = 22050, samples = rate * 3 / 10;
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out its own 8-byte header: 4 bytes of WAVE, 24 of the format chunk and
    // 8 of the data chunk's header make 36, plus the samples.
    putLe(out, 36 + samples * 2, 4);
    for (char c : std::string("WAVEfmt ")) out.push_back(static_cast<uint8_t>(c));
    // The format chunk is 16 bytes: PCM, one channel, the rate, bytes per second, bytes per frame
    // and bits per sample. The order and the widths are fixed by the format.
    putLe(out, 16, 4);
    putLe(out, 1, 2);
    putLe(out, 1, 2);
    putLe(out, rate, 4);
    putLe(out, rate * 2, 4);
    putLe(out, 2, 2);
    putLe(out, 16, 2);
    for (char c : std::string("data")) out.push_back(static_cast<uint8_t>(c));
    putLe(out, samples * 2, 4);
    // 25 samples low and 25 high make a period of 50, or 441 Hz at this rate. The two levels are
    // 8192 and, read as signed 16-bit, -8192.
    for (uint32_t i = 0; i < samples; ++i) putLe(out, (i / 25) % 2 ? 0x2000 : 0xE000, 2);
    return out;
}

// One half-second piano C4 at the default 120 beats a minute, 96 ticks a beat.
const std::vector<uint8_t> kOneNoteMidi = {
    'M', 'T',  'h', 'd', 0, 0,    0,    6,  0, 0,    0, 1, 0,    96,       //
    'M', 'T',  'r', 'k', 0, 0,    0,    15, 0, 0xC0, 0, 0, 0x90, 60, 100,  //
    96,  0x80, 60,  64,  0, 0xFF, 0x2F, 0,                                 //
};

// A woodblock knock at the start of a half-second bar: its knocks show where the tune wraps.
const std::vector<uint8_t> kKnockMidi = {
    'M', 'T',  'h', 'd', 0,  0,    0,    6,  0, 0,    0,   1, 0,    96,       //
    'M', 'T',  'r', 'k', 0,  0,    0,    15, 0, 0xC0, 115, 0, 0x90, 72, 120,  //
    10,  0x80, 72,  64,  86, 0xFF, 0x2F, 0,                                   //
};

constexpr int kOutputFramesPerSecond = 44100;  // stereo 16-bit frames

// Gives each test a folder with playable files. A test opens the audio, plays, closes it and only
// then reads the output file, which is complete once the device is closed.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("vm_sdl_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        writeFile(dir / "TONE.WAV", squareWaveWav());
        writeFile(dir / "NOTE.MID", kOneNoteMidi);
        writeFile(dir / "KNOCK.MID", kKnockMidi);
    }
    void TearDown() override { fs::remove_all(dir); }

    static void writeFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // Opens the mixer on the disk driver, writing what it mixes to `output`.
    static void openAudio(const fs::path& output) {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // The driver is chosen during SDL_Init, so the variables above must be set by then. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        platform::sdl_audio::open();
    }
    static void closeAudio() {
        platform::sdl_audio::close();
        SDL_Quit();
    }

    // The mixed output's 16-bit samples.
    static std::vector<int16_t> samples(const fs::path& output) {
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        // Halving rounds down, so an odd byte at the end is dropped.
        std::vector<int16_t> result(bytes.size() / 2);
        std::memcpy(result.data(), bytes.data(), result.size() * 2);
        return result;
    }
    static int peak(const fs::path& output) {
        int loudest = 0;
        for (int16_t s : samples(output)) loudest = std::max(loudest, std::abs(int(s)));
        return loudest;
    }
    // Seconds at which the output becomes loud after being quiet, in 10 ms steps.
    static std::vector<double> onsets(const fs::path& output) {
        // Finds the starts of knocks by comparing each window's peak with the loudest sample of
        // the whole output, so the result does not depend on the volume.
        const auto all = samples(output);
        const int loudest = peak(output);
        // 441 stereo frames are 10 ms, or 882 samples.
        const size_t step = kOutputFramesPerSecond / 100 * 2;
        std::vector<double> found;
        bool quiet = true;
        for (size_t at = 0; at + step <= all.size(); at += step) {
            int windowPeak = 0;
            for (size_t i = at; i < at + step; ++i)
                windowPeak = std::max(windowPeak, std::abs(int(all[i])));
            if (quiet && windowPeak > loudest / 2)
                found.push_back(double(at / 2) / kOutputFramesPerSecond);
            // Loud begins above half the peak and quiet only below a tenth. Between the two the
            // state stays as it is, so a knock that flutters while it fades is not counted twice.
            // In a fully silent output neither test holds and nothing is found.
            if (windowPeak > loudest / 2) quiet = false;
            if (windowPeak < loudest / 10) quiet = true;
        }
        return found;
    }

    // Waits for the music-end event; false after timeoutMs without one.
    static bool musicEndWithin(uint32_t timeoutMs) {
        // Other events taken from the queue meanwhile are dropped. Each wait lasts up to 50 ms, so
        // the deadline can be passed by about that much.
        const uint32_t until = SDL_GetTicks() + timeoutMs;
        SDL_Event event;
        while (SDL_GetTicks() < until)
            if (SDL_WaitEventTimeout(&event, 50) &&
                event.type == platform::sdl_audio::musicEndEventType())
                return true;
        return false;
    }

    fs::path dir;
};

TEST_F(SdlAudioTest, WavAndMidiReallyPlayAndOnlyANaturalEndNotifies) {
    const fs::path wavOut = dir / "wav.raw";
    openAudio(wavOut);
    platform::sdl_audio::playWav((dir / "TONE.WAV").string());
    // The tone lasts 0.3 s; the rest leaves time for the device to start.
    SDL_Delay(500);
    closeAudio();
    EXPECT_GT(peak(wavOut), 2000);

    const fs::path midiOut = dir / "midi.raw";
    openAudio(midiOut);
    // A tune that plays once reports its end (after the synthesiser's release tail).
    ASSERT_TRUE(platform::sdl_audio::musicOpen((dir / "NOTE.MID").string()));
    platform::sdl_audio::musicPlay(false);
    // Returns as soon as the event arrives, so the long limit costs time only when the test fails.
    EXPECT_TRUE(musicEndWithin(10000));
    closeAudio();
    EXPECT_GT(peak(midiOut), 500);
}

TEST_F(SdlAudioTest, LoopingTuneWrapsWithoutAGapAndItsCloseNeverNotifies) {
    const fs::path output = dir / "loop.raw";
    openAudio(output);
    ASSERT_TRUE(platform::sdl_audio::musicOpen((dir / "KNOCK.MID").string()));
    platform::sdl_audio::musicPlay(true);
    // The tune is 10 + 86 = 96 ticks, one beat of half a second, so knocks fall at about 0, 0.5,
    // 1.0 and 1.5 s. Asking for three allows for a late start.
    SDL_Delay(1800);
    platform::sdl_audio::musicClose();
    // Nothing has read the queue since the tune began, so this would also catch an event sent at
    // one of the wraps.
    EXPECT_FALSE(musicEndWithin(300));
    closeAudio();
    const auto knocks = onsets(output);
    ASSERT_GE(knocks.size(), 3u);
    // The tolerance is three of the 10 ms steps in which onsets are measured.
    for (size_t i = 1; i < knocks.size(); ++i) EXPECT_NEAR(knocks[i] - knocks[i - 1], 0.5, 0.03);
}

TEST_F(SdlAudioTest, UnplayableFilesStaySilent) {
    // The header announces far more data than the file has and breaks off inside the WAVE mark.
    writeFile(dir / "BAD.WAV", {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F, 'W', 'A', 'V'});
    const fs::path output = dir / "out.raw";
    openAudio(output);
    EXPECT_FALSE(platform::sdl_audio::musicOpen((dir / "MISSING.MID").string()));
    // Playing after a failed open must do nothing, neither sound nor an end event.
    platform::sdl_audio::musicPlay(false);
    platform::sdl_audio::playWav((dir / "BAD.WAV").string());
    platform::sdl_audio::playWav((dir / "MISSING.WAV").string());
    EXPECT_FALSE(musicEndWithin(300));
    closeAudio();
    EXPECT_EQ(peak(output), 0);
}

TEST_F(SdlAudioTest, DamagedTunesStayClosedAndTheAudioThreadGoesOn) {
    std::vector<uint8_t> random(3000);
    uint32_t seed = 12345;
    // A fixed seed gives the same bytes on every run. The unsigned arithmetic wraps by definition,
    // and bits 16 to 23 of each step are used.
    for (auto& byte : random) byte = static_cast<uint8_t>((seed = seed * 1103515245 + 12345) >> 16);
    std::vector<uint8_t> badTrack = kOneNoteMidi;
    // Skips the 14-byte file header, the 8-byte track header and the first delta time. The byte
    // there was 0xC0; 0x3C is below 0x80, and with no earlier status to carry on from it cannot
    // begin an event.
    badTrack[14 + 8 + 1] = 0x3C;  // a data byte where the first status should stand
    // The 20 bytes end inside the track header, which runs to byte 22, and the truncated case
    // loses the last 4 bytes, the end-of-track event with its delta time.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"0 bytes", {}},
        {"20 bytes", std::vector<uint8_t>(kOneNoteMidi.begin(), kOneNoteMidi.begin() + 20)},
        {"truncated", std::vector<uint8_t>(kOneNoteMidi.begin(), kOneNoteMidi.end() - 4)},
        {"random", random},
        {"random after a header",
         [&] {
             // Keeps the valid 14-byte file header, so the parser gets past it and meets the junk
             // where a track should be.
             auto b = std::vector<uint8_t>(kOneNoteMidi.begin(), kOneNoteMidi.begin() + 14);
             b.insert(b.end(), random.begin(), random.end());
             return b;
         }()},
        {"damaged event", badTrack},
    };
    const fs::path output = dir / "damaged.raw";
    openAudio(output);
    for (const auto& c : cases) {
        writeFile(dir / "DAMAGED.MID", c.bytes);
        EXPECT_FALSE(platform::sdl_audio::musicOpen((dir / "DAMAGED.MID").string())) << c.what;
        // Looping is asked for so that a tune wrongly kept open would go on into the checks below.
        platform::sdl_audio::musicPlay(true);
    }
    // The mixer still mixes: the sound plays, and no end was ever reported.
    platform::sdl_audio::playWav((dir / "TONE.WAV").string());
    // Also serves as the wait in which the 0.3 s tone is played.
    EXPECT_FALSE(musicEndWithin(400));
    closeAudio();
    EXPECT_GT(peak(output), 2000);
}

TEST_F(SdlAudioTest, WithoutASoundfontNoTuneIsOpenedButSoundsStillPlay) {
    const fs::path output = dir / "fonts.raw";
    const std::string missing = (dir / "MISSING.SF2").string();
    const std::string real = "/usr/share/sounds/sf2/TimGM6mb.sf2";
    // The variable holds a list separated by semicolons. A missing font does not spoil the list as
    // long as a later one exists, so the last case needs the real font at this path.
    const struct {
        std::string fonts;
        bool tuneOpens;
    } cases[] = {{missing, false}, {";;", false}, {missing + ";" + real, true}};
    for (const auto& c : cases) {
        ::setenv("SDL_SOUNDFONTS", c.fonts.c_str(), 1);
        openAudio(output);
        // The tune is opened but never started, so the sound measured below comes from the WAV
        // alone.
        EXPECT_EQ(platform::sdl_audio::musicOpen((dir / "NOTE.MID").string()), c.tuneOpens)
            << c.fonts;
        platform::sdl_audio::playWav((dir / "TONE.WAV").string());
        SDL_Delay(300);
        closeAudio();
        ::unsetenv("SDL_SOUNDFONTS");
        EXPECT_GT(peak(output), 2000) << c.fonts;
    }
}

}  // namespace
