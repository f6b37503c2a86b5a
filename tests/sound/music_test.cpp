// The music channel on the headless backend: rows, bgm pauses, repetition, switches, volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/folders.h"
#include "core/game_state.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "sound/sound_fixture.h"

namespace {

using soundtest::SoundTest;
using Calls = std::vector<std::string>;

// Feeds row numbers and notifications to the sound module and compares what follows with the calls
// the headless backend recorded and with the fields of `soundState()`. Recorded calls pile up
// until `takeCalls` drains them, so a test drains once after its preparation and again after the
// step it judges. `sound::bgm` gets three kinds of number here: -1 for silence, small ones for
// music rows, and those from 100 up, which hold the game for five seconds.
class MusicTest : public SoundTest {};

// Each case starts from a fresh state, and only the calls of its last `bgm` are compared. A number
// equal to the current row changes nothing: with row 3 playing, `bgm(3)` records no call, while
// `bgm(4)` records close, open JAZZ, loop.
TEST_F(MusicTest, BgmStartsKeepsSwitchesAndSilencesRows) {
    struct Case {
        const char* what;
        std::vector<int> before;  // bgm calls whose recording is dropped
        int n;
        // Called only at the comparison, so `open` builds its host path from the folders in force
        // at that moment.
        std::function<Calls()> expected;
        int row, lastBgm;
        bool playing;
    };
    // A fresh state already has row 0 as its current row, which is why `bgm(0)` alone starts
    // nothing. The case for rows 0 and 1 therefore goes through -1 first: only then does 0 open
    // OPENING, which 1 must close and open again.
    const Case cases[] = {
        {"first start",
         {},
         3,
         [] {
             return Calls{open("NITI"), "loop"};
         },
         3,
         3,
         true},
        {"row 0 is current at start", {}, 0, [] { return Calls{}; }, 0, 0, false},
        {"same row keeps the tune", {3}, 3, [] { return Calls{}; }, 3, 3, true},
        {"another row closes and opens",
         {3},
         4,
         [] {
             return Calls{"close", open("JAZZ"), "loop"};
         },
         4,
         4,
         true},
        {"rows sharing a file reopen it",
         {-1, 0},
         1,
         [] {
             return Calls{"close", open("OPENING"), "loop"};
         },
         1,
         1,
         true},
        {"-1 silences both channels",
         {3},
         -1,
         [] {
             return Calls{"close", "wavstop"};
         },
         -1,
         -1,
         false},
        {"start after silence",
         {3, -1},
         3,
         [] {
             return Calls{open("NITI"), "loop"};
         },
         3,
         3,
         true},
        {"a jingle row plays once",
         {},
         23,
         [] {
             return Calls{open("WELLDONE"), "play"};
         },
         23,
         23,
         true},
        {"row 21 is silence", {3}, 21, [] { return Calls{"close"}; }, 21, 21, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The game's sound state and the backend's device are reset together; a tune left open by
        // one case would otherwise put a stray close into the next.
        sound::resetSound();
        platform::headless::reset();
        for (int n : c.before) sound::bgm(n);
        takeCalls();
        sound::bgm(c.n);
        EXPECT_EQ(takeCalls(), c.expected());
        const auto& s = sound::soundState();
        EXPECT_EQ(s.currentRow, c.row);
        EXPECT_EQ(s.lastBgm, c.lastBgm);
        EXPECT_EQ(s.playing, c.playing);
    }
}

// With row 3 open and the flag cleared, asking for row 4 closes the tune and leaves both row
// fields at -1. The second request finds no open tune, so wavstop is its only call.
TEST_F(MusicTest, MusicOffStopsEverythingAndForgetsTheRows) {
    sound::bgm(3);
    sound::soundState().musicFlag = 0;
    takeCalls();
    sound::bgm(4);
    EXPECT_EQ(takeCalls(), (Calls{"close", "wavstop"}));
    EXPECT_EQ(sound::soundState().currentRow, -1);
    EXPECT_EQ(sound::soundState().lastBgm, -1);
    sound::bgm(3);
    EXPECT_EQ(takeCalls(), (Calls{"wavstop"}));
}

// Row 3 is closed, the number's own sound plays, and row 3 is opened again after the wait. For 101
// that gives close, open TENKAN, play, close, open NITI, loop; for 105 the WAV leaves the music
// channel shut, so NITI follows it without a second close.
TEST_F(MusicTest, PausedBgmPlaysItsSoundStandsStillFiveSecondsThenResumesTheRow) {
    struct Case {
        int n;
        std::function<Calls()> during;
    };
    const Case cases[] = {
        {101,
         [] {
             return Calls{"close", open("TENKAN"), "play"};
         }},
        {104,
         [] {
             return Calls{"close", open("SHOCK"), "play"};
         }},
        {105,
         [] {
             return Calls{"close", wav("ENGINE1.WAV")};
         }},
        {112,
         [] {
             return Calls{"close", wav("STATION.WAV")};
         }},
        {100, [] { return Calls{"close"}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        startWithRow(3);
        const uint32_t before = platform::clockMs();
        sound::bgm(c.n);
        EXPECT_EQ(platform::clockMs() - before, 5000u);
        Calls expected = c.during();
        // Each `during` list holds at least one call, so `back()` is valid. A final "play" means a
        // jingle occupies the music channel and must be closed before the row resumes.
        const bool jingleOpen = expected.back() == "play";
        if (jingleOpen) expected.push_back("close");
        expected.push_back(open("NITI"));
        expected.push_back("loop");
        EXPECT_EQ(takeCalls(), expected);
        EXPECT_EQ(sound::soundState().currentRow, 3);
        EXPECT_EQ(sound::soundState().lastBgm, 3);
        EXPECT_EQ(sound::soundState().loopMusic, 1);
    }
}

// With `lastBgm` at -1 there is no row to return to, so the jingle of 102 is neither closed nor
// replaced, and its row 23 stays current.
TEST_F(MusicTest, PausedBgmWithoutAnEarlierRowStaysSilentAfterThePause) {
    sound::bgm(-1);
    takeCalls();
    sound::bgm(102);
    EXPECT_EQ(takeCalls(), (Calls{open("WELLDONE"), "play"}));
    EXPECT_EQ(sound::soundState().currentRow, 23);
    EXPECT_EQ(sound::soundState().lastBgm, -1);
}

// Row 21 is left out because it opens no tune that could end. The end is first posted by the
// backend and reaches the handler only through `dispatchNotifications`.
TEST_F(MusicTest, NaturalEndRepeatsRowsBelow21Only) {
    struct Case {
        int row;
        const char* file;  // nullptr: no repetition
    };
    const Case cases[] = {{0, "OPENING"}, {3, "NITI"},   {20, "NISHIKA"},
                          {22, nullptr},  {23, nullptr}, {25, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        startWithRow(c.row);
        platform::headless::deliverMusicEnd();
        dispatchNotifications();
        const Calls expected = c.file ? Calls{"close", open(c.file), "loop"} : Calls{};
        EXPECT_EQ(takeCalls(), expected);
        EXPECT_EQ(sound::soundState().currentRow, c.row);
    }
}

TEST_F(MusicTest, CloseOrOtherNotificationsNeverRestartATune) {
    sound::bgm(3);
    sound::bgm(-1);
    takeCalls();
    platform::headless::deliverMusicEnd();  // the device is closed: nothing ends naturally
    dispatchNotifications();
    // Goes straight to the handler, past the backend's own check for an open tune, so here the
    // handler itself must refuse to repeat row -1.
    sound::onMusicNotify(platform::kMciNotifySuccessful);
    EXPECT_EQ(takeCalls(), Calls{});

    sound::bgm(3);
    takeCalls();
    for (int code : {2, 4, 8}) sound::onMusicNotify(code);  // superseded, aborted, failure
    sound::midistop();
    sound::onMusicNotify(platform::kMciNotifySuccessful);
    EXPECT_EQ(takeCalls(), Calls{"close"});
}

TEST_F(MusicTest, MidiPathIsTracedWhenTheFileChanges) {
    sound::bgm(-1);
    sound::bgm(0);
    sound::bgm(1);
    sound::bgm(3);
    const std::string music = core::folders().musicSourceDir;
    EXPECT_EQ(traceLines(),
              (std::vector<std::string>{"bgm(-1)", "bgm(0)", music + "\\MIDI\\OPENING.MID",
                                        "bgm(1)", "bgm(3)", music + "\\MIDI\\NITI.MID"}));
}

// Row 4 is asked for twice, yet the message appears once. The second request still closes NITI and
// makes row 4 current, although nothing opens.
TEST_F(MusicTest, MissingMidiFilePlaysNothingAndIsTracedOnce) {
    removeFile("MIDI/JAZZ.MID");
    sound::bgm(4);
    sound::bgm(3);
    sound::bgm(4);
    EXPECT_EQ(takeCalls(), (Calls{open("NITI"), "loop", "close"}));
    const auto lines = traceLines();
    const std::string missing =
        core::folders().musicSourceDir + "\\MIDI\\JAZZ.MID: sound file not found; playing nothing";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), missing), 1);
    EXPECT_EQ(sound::soundState().currentRow, 4);
}

// The fade ignores the 64 set before it: it runs from 127 down to 1 in steps of 2, which makes
// (127 - 1) / 2 + 1 = 64 calls. A new tune sets the device back to 127 without touching the stored
// 1, and a request for 500 reaches the device as 127.
TEST_F(MusicTest, VolumeIsStoredAndAppliedToTheTuneThatPlays) {
    sound::bgm(3);
    takeCalls();
    sound::setvolume(64);
    EXPECT_EQ(takeCalls(), Calls{"volume 64"});
    sound::volumefade();
    const Calls fade = takeCalls();
    // An assertion rather than an expectation, since the lines below index into the list.
    ASSERT_EQ(fade.size(), 64u);
    EXPECT_EQ(fade.front(), "volume 127");
    EXPECT_EQ(fade[1], "volume 125");
    EXPECT_EQ(fade.back(), "volume 1");
    EXPECT_EQ(sound::soundState().volume, 1);
    EXPECT_EQ(platform::headless::musicVolume(), 1);
    sound::bgm(4);  // the next tune is heard at full volume again
    EXPECT_EQ(platform::headless::musicVolume(), 127);
    EXPECT_EQ(sound::soundState().volume, 1);
    sound::setvolume(500);
    EXPECT_EQ(platform::headless::musicVolume(), 127);
}

}  // namespace
