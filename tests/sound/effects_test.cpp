// Effects, voices and special sounds on the headless backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/game_state.h"
#include "core/random.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"
#include "sound/sound_tables.h"

namespace {

using soundtest::SoundTest;
using Calls = std::vector<std::string>;

// Adds nothing to the shared fixture and only gives these tests their own name. Most of them set a
// starting state, make one call and compare the recorded device calls, which takeCalls also
// empties for the next check.
class EffectsTest : public SoundTest {};

TEST_F(EffectsTest, EffectNumbersPlayTheirSounds) {
    struct Case {
        int n;
        std::function<Calls()> expected;  // after bgm(3), with both switches on
        // A plain effect leaves the row at 3. The telephone, the jingle and the shock take over
        // the music channel, so the row becomes theirs: 21, 22 or 25.
        int row;                          // current music row afterwards
    };
    // Numbers 7 and 8 share one sound. Where the music is replaced, the close must come first,
    // before the new sound is started.
    const Case cases[] = {
        {1, [] { return Calls{wav("ENGINE1.WAV")}; }, 3},
        {6, [] { return Calls{wav("BRAKE.WAV")}; }, 3},
        {7, [] { return Calls{wav("ASHIOTO.WAV")}; }, 3},
        {8, [] { return Calls{wav("ASHIOTO.WAV")}; }, 3},
        {16, [] { return Calls{wav("STATION.WAV")}; }, 3},
        {17,
         [] {
             return Calls{"close", wav("PHONE1.WAV")};
         },
         21},
        {20,
         [] {
             return Calls{"close", wav("PHONE4.WAV")};
         },
         21},
        {22, [] { return Calls{wav("SUZU.WAV")}; }, 3},
        {23,
         [] {
             return Calls{"close", open("TENKAN"), "play"};
         },
         22},
        {26,
         [] {
             return Calls{"close", open("SHOCK"), "play"};
         },
         25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // Every case begins again from row 3, since the one before may have closed the tune and
        // changed the row.
        startWithRow(3);
        sound::effect(c.n);
        EXPECT_EQ(takeCalls(), c.expected());
        EXPECT_EQ(sound::soundState().currentRow, c.row);
    }
}

TEST_F(EffectsTest, TelephoneStopsTheTuneForGood) {
    sound::bgm(3);
    sound::effect(17);
    takeCalls();
    // With the loop mark cleared, the end of the music no longer starts it again.
    EXPECT_EQ(sound::soundState().loopMusic, 0);
    // The end is reported in both ways, through the platform's queue and by a direct call. Neither
    // may bring the tune back.
    platform::headless::deliverMusicEnd();
    dispatchNotifications();
    sound::onMusicNotify(platform::kMciNotifySuccessful);
    // Row 21 is the one the telephone left as current, so asking for it makes no device call, yet
    // it is still noted as the last tune asked for.
    sound::bgm(21);
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_EQ(sound::soundState().lastBgm, 21);
    // The tune was closed, so it has to be opened again and not merely resumed.
    sound::bgm(3);
    EXPECT_EQ(takeCalls(), (Calls{open("NITI"), "loop"}));
}

TEST_F(EffectsTest, RingingTakesASecondOfRandomPiecesOnTheGameGenerator) {
    sound::bgm(3);
    takeCalls();
    const uint32_t clockBefore = platform::clockMs();
    const int framesBefore = core::gameGlobals().frameCounter;
    // The call returns only when the ringing is over: 50 frames of 20 ms, which makes the 1000 ms.
    sound::effect(19);
    EXPECT_EQ(platform::clockMs() - clockBefore, 1000u);
    EXPECT_EQ(core::gameGlobals().frameCounter - framesBefore, 50);
    // The generator of the game, from its start state: a ring draws before the frame's end.
    uint32_t state = 1;
    auto draw = [&state] {
        // The recurrence of the Microsoft C runtime's rand, giving bits 16 to 30. From state 1 the
        // first state is 2745024 and the first draw 41, and 41 % 3 = 2 picks PHONE32.WAV.
        state = state * 214013u + 2531011u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
    const char* pieces[] = {"PHONE30.WAV", "PHONE31.WAV", "PHONE32.WAV"};
    Calls expected{"close"};
    for (int step = 0; step < 50; ++step) {
        // A piece starts on every fifth frame, ten in all. Its draw must come before the frame's
        // own, or the later pieces would differ.
        if (step % 5 == 0) expected.push_back(wav(pieces[draw() % 3]));
        // Each frame also uses up one draw. The value does not matter here, but the generator must
        // move on.
        draw();
    }
    EXPECT_EQ(takeCalls(), expected);
    // After 60 draws, 50 for the frames and 10 for the pieces, both states must agree. One draw
    // more or less would change all the chance that follows in the game.
    EXPECT_EQ(core::gameRandomState(), state);
}

TEST_F(EffectsTest, SwitchesSilenceTheirChannels) {
    struct Case {
        const char* what;
        int musicFlag, soundFlag;
        std::function<void()> call;
        std::function<Calls()> expected;
    };
    // Jingles started by an effect number obey the sound switch, not the music switch. A stop, or
    // a code outside the table, still reaches the device with the sound on and is silent with it
    // off.
    const Case cases[] = {
        {"jingle effect, sound off", 1, 0, [] { sound::effect(23); }, [] { return Calls{}; }},
        {"jingle effect, music off", 0, 1, [] { sound::effect(23); },
         [] {
             return Calls{open("TENKAN"), "play"};
         }},
        {"telephone, music off", 0, 1, [] { sound::effect(18); },
         [] { return Calls{wav("PHONE2.WAV")}; }},
        {"WAV effect, sound off", 1, 0, [] { sound::effect(12); }, [] { return Calls{}; }},
        {"voice, sound off", 1, 0, [] { sound::SndPlayXa(0, 1); }, [] { return Calls{}; }},
        {"stop, sound off", 1, 0, [] { sound::sndstop(); }, [] { return Calls{}; }},
        {"stop, sound on", 1, 1, [] { sound::sndstop(); }, [] { return Calls{"wavstop"}; }},
        {"code outside the table stops", 1, 1, [] { sound::seplay(0); },
         [] { return Calls{"wavstop"}; }},
        {"code 37 is not in the table", 1, 1, [] { sound::seplay(37); },
         [] { return Calls{"wavstop"}; }},
        {"code, sound off", 1, 0, [] { sound::seplay(0); }, [] { return Calls{}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startWithRow(-1);
        // Set after startWithRow, so that the call meets this case's switches and not those of the
        // start.
        sound::soundState().musicFlag = c.musicFlag;
        sound::soundState().soundFlag = c.soundFlag;
        c.call();
        EXPECT_EQ(takeCalls(), c.expected());
    }
}

TEST_F(EffectsTest, VoicePathsAndANewSoundCuttingTheOld) {
    // Groups 0, 11 and 2 give the letters KA, SS and MS, and the number is padded to three digits,
    // so 42 becomes 042.
    sound::SndPlayXa(0, 1);
    sound::SndPlayXa(11, 42);
    sound::SndPlayXa(2, 105);
    // No stop is recorded before the punch: the new sound goes straight to the channel and
    // replaces the voice.
    sound::effect(13);
    sound::sndstop();
    EXPECT_EQ(takeCalls(), (Calls{wav("KA001.WAV"), wav("SS042.WAV"), wav("MS105.WAV"),
                                  wav("PUNCH.WAV"), "wavstop"}));
}

TEST_F(EffectsTest, SoundFilesAreFoundWhateverTheCaseOfTheirNames) {
    // Both the folders and the files get another case, so each part of the path has to be matched
    // by itself.
    std::filesystem::rename(root / "WAVE", root / "wave");
    std::filesystem::rename(root / "wave" / "KA001.WAV", root / "wave" / "ka001.wav");
    std::filesystem::rename(root / "MIDI", root / "Midi");
    std::filesystem::rename(root / "Midi" / "NITI.MID", root / "Midi" / "Niti.mid");
    sound::SndPlayXa(0, 1);
    sound::bgm(3);
    // The paths are written out because the device must be given the names as they are on the
    // disk, not as the tables spell them.
    EXPECT_EQ(takeCalls(), (Calls{"wav " + (root / "wave" / "ka001.wav").string(),
                                  "open " + (root / "Midi" / "Niti.mid").string(), "loop"}));
}

TEST_F(EffectsTest, MissingWavStopsTheChannelAndIsTracedOnce) {
    sound::SndPlayXa(0, 1);
    sound::SndPlayXa(3, 7);
    // The second miss stops the channel again but adds no trace line, so a missing voice in a
    // repeated scene does not fill the trace.
    sound::SndPlayXa(3, 7);
    EXPECT_EQ(takeCalls(), (Calls{wav("KA001.WAV"), "wavstop", "wavstop"}));
    const auto lines = traceLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "WAVE\\YT007.WAV: sound file not found; playing nothing"),
              1);
}

TEST_F(EffectsTest, OutOfTableNumbersDoNothingButTrace) {
    struct Case {
        std::function<void()> call;
        const char* trace;
    };
    const Case cases[] = {
        {[] { sound::bgm(26); }, "bgm(26): no such music row"},
        {[] { sound::bgm(99); }, "bgm(99): no such music row"},
        {[] { sound::bgm(113); }, "bgm(113): no such jingle or sound"},
        {[] { sound::bgm(100000); }, "bgm(100000): no such jingle or sound"},
        {[] {
             // Selecting a bad row must also leave nothing for midiplay to start, so the two are
             // tested together.
             sound::midiselect(26);
             sound::midiplay();
         },
         "midiselect(26): no such music row"},
        {[] {
             sound::midiselect(-5);
             sound::midiplay();
         },
         "midiselect(-5): no such music row"},
        {[] { sound::effect(0); }, "effect(0): no such effect number"},
        {[] { sound::effect(27); }, "effect(27): no such effect number"},
        {[] { sound::effect(-3); }, "effect(-3): no such effect number"},
        {[] { sound::SndPlayXa(12, 1); }, "SndPlayXa(12, 1): no such voice"},
        {[] { sound::SndPlayXa(0, 1000); }, "SndPlayXa(0, 1000): no such voice"},
        {[] { sound::SndPlayXa(0, -1); }, "SndPlayXa(0, -1): no such voice"},
        {[] { sound::SndPlayXa(-1, 12); }, "SndPlayXa(-1, 12): no such special sound"},
        {[] { sound::SndPlayXa(-1, -2); }, "SndPlayXa(-1, -2): no such special sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trace);
        startWithRow(3);
        // The clock is compared because some effects, such as the ringing, take game time. A
        // refused number must take none.
        const uint32_t before = platform::clockMs();
        c.call();
        EXPECT_EQ(takeCalls(), Calls{});
        EXPECT_EQ(platform::clockMs(), before);
        // The tune from the start must stay both the current and the last one, so a bad number in
        // a script does not disturb the music.
        EXPECT_EQ(sound::soundState().currentRow, 3);
        EXPECT_EQ(sound::soundState().lastBgm, 3);
        EXPECT_TRUE(traced(c.trace));
    }
}

}  // namespace

// A plain test without the fixture, as the name comes from the tables alone and needs neither
// files nor a device.
TEST(VoiceFileName, NamesTheFileOfAGroupAndNumberInTheTables) {
    // The last four cases lie just outside the ranges, which are groups 0 to 11 and numbers of up
    // to three digits. Unlike SndPlayXa, this function gives group -1 no special meaning.
    const struct {
        int group, number;
        const char* file;
    } cases[] = {
        {0, 1, "KA001.WAV"}, {2, 105, "MS105.WAV"}, {11, 999, "SS999.WAV"}, {-1, 1, ""},
        {12, 1, ""},         {0, -1, ""},           {0, 1000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sound::voiceFileName(c.group, c.number), c.file) << c.group << "," << c.number;
}
