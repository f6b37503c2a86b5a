// The ending credits in the letter of each ending, and the finale's steps with and without
// the voices of ending 7, through the note and its click to the end picture.
#include <gtest/gtest.h>

#include <string>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "platform/platform.h"
#include "shell/screens/screen_state.h"
#include "shell/screens_support.h"
#include "sound/sound.h"

namespace {

using EndingsTest = screens_test::ScreensTest;

std::string voiceMissing(const char* file) {
    return std::string("WAVE\\") + file + ": sound file not found; playing nothing";
}

TEST_F(EndingsTest, CreditsLetterByEnding) {
    struct Case {
        int ending;
        char letter;
    };
    for (const auto& c : {Case{0, 'A'}, Case{6, 'G'}, Case{7, 'H'}, Case{9, 'H'}, Case{-1, 'H'}}) {
        SetUp();
        core::setWork(core::kWorkEnding, c.ending);
        core::setMode(core::EndingCredits);
        frame();
        const std::string first = std::string("edcg(ED_") + c.letter + "00X.BMP, EDC_00X.BMP)";
        EXPECT_TRUE(traced(first)) << first;
        TearDown();
    }
}

TEST_F(EndingsTest, CreditsRunSixteenPicturesOfSevenSecondsThenTheirNextMode) {
    struct Case {
        int mode, next;
    };
    for (const auto& c :
         {Case{core::EndingCredits, core::Idle}, Case{core::EndingCreditsFinale, core::Finale}}) {
        SetUp();
        core::setWork(core::kWorkEnding, 2);
        core::setMode(c.mode);
        frame();
        const uint32_t start = platform::clockMs();
        ASSERT_TRUE(runUntilMode(c.next, 100000));
        const uint32_t took = platform::clockMs() - start;
        EXPECT_GE(took, 16u * 7000u - 7000u);  // the first picture's time began before start
        EXPECT_LT(took, 16u * 7000u + 16u * 1000u);
        EXPECT_TRUE(traced("edcg(ED_C15X.BMP, EDC_15X.BMP)"));
        EXPECT_FALSE(traced("edcg(ED_C16X.BMP"));
        EXPECT_EQ(tracedCount("fin()"), 1);
        const auto& credits = shell::screenState().credits;
        EXPECT_EQ(credits[c.mode == core::EndingCredits ? 0 : 1].started, 0);
        // A later ending starts them afresh.
        core::setMode(c.mode);
        frame();
        EXPECT_EQ(credits[c.mode == core::EndingCredits ? 0 : 1].entry, 0);
        TearDown();
    }
}

class FinaleTest : public screens_test::ScreensTest {
protected:
    // Runs the finale of an ending until its note waits for a click.
    static void runFinale(int ending) {
        core::setWork(core::kWorkEnding, ending);
        core::setMode(core::Finale);
        ASSERT_TRUE(runUntilMode(core::WaitClickReturn, 200000));
    }
    // The click on the note, then on to the end picture.
    static void toTheEnd() {
        EXPECT_EQ(shell::screenState().finale.step, 3);
        EXPECT_EQ(core::gameGlobals().savedMode, core::Finale);
        click();
        EXPECT_EQ(core::getMode(), core::Finale);
        ASSERT_TRUE(runUntilMode(core::Finished, 200000));
    }
};

TEST_F(FinaleTest, EndingSevenSpeaksItsThreeVoicesFirst) {
    const int framesBefore = core::gameGlobals().frameCounter;
    core::setWork(core::kWorkEnding, 7);
    core::setMode(core::Finale);
    frame();
    // Two runs of 76 end-of-frame steps around the first voice, and the frame's own end.
    EXPECT_EQ(core::gameGlobals().frameCounter - framesBefore, 2 * 76 + 1);
    EXPECT_TRUE(traced(voiceMissing("RT048.WAV")));
    const uint32_t start = platform::clockMs();
    runFinale(7);
    EXPECT_TRUE(traced(voiceMissing("RT069.WAV")));
    EXPECT_TRUE(traced(voiceMissing("RT070.WAV")));
    // 15 + 12 + 15 seconds of voices, then the 30 quiet seconds.
    EXPECT_GE(platform::clockMs() - start, (12u + 15u + 30u) * 1000u);
    EXPECT_FALSE(traced(voiceMissing("RT050.WAV")));
    toTheEnd();
    EXPECT_TRUE(traced(voiceMissing("RT050.WAV")));
    EXPECT_TRUE(traced("opcg(OSHIMAI.BMP)"));
    EXPECT_EQ(shell::screenState().finale.step, 0);
}

TEST_F(FinaleTest, OtherEndingsWaitThirtySecondsShowTheNoteAndTheirClosingVoice) {
    const uint32_t start = platform::clockMs();
    runFinale(3);
    const uint32_t waited = platform::clockMs() - start;
    EXPECT_GE(waited, 30000u);
    EXPECT_LT(waited, 32000u);
    EXPECT_FALSE(traced(voiceMissing("RT048.WAV")));
    EXPECT_TRUE(traced("opcg(TITLEX.BMP)"));
    EXPECT_TRUE(traced("mawaitm()"));
    // The wait icon holds the finale until a click.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(core::getMode(), core::WaitClickReturn);
    const uint32_t clicked = platform::clockMs();
    toTheEnd();
    EXPECT_TRUE(traced(voiceMissing("YT275.WAV")));
    EXPECT_GE(platform::clockMs() - clicked, 35000u);
    EXPECT_EQ(core::getMode(), core::Finished);
}

TEST_F(FinaleTest, EndingOutsideTheTableHasNoClosingVoiceButTheRestRuns) {
    runFinale(9);
    toTheEnd();
    EXPECT_TRUE(traced("finale: ending 9 has no closing voice"));
    EXPECT_TRUE(traced("opcg(OSHIMAI.BMP)"));
}

}  // namespace
