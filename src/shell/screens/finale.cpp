// The finale after the credits: the closing voices, the title again with its note, and the
// end picture, where only the unlock sequence leads on.
#include "core/game_state.h"
#include "core/timed_step.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "shell/screens/finale.h"
#include "shell/screens/gbk_items.h"
#include "shell/screens/screen_state.h"
#include "sound/sound.h"

namespace shell {

namespace {

struct TimedVoice {
    int number;  // 0 ends the table
    int seconds;
};

constexpr int kEnding7 = 7;
// Voice 48 is held for 15 seconds, 69 for 12 and 70 for 15, before the end row moves the finale
// on.
constexpr TimedVoice kEnding7Voices[] = {{48, 15}, {69, 12}, {70, 15}, {0, 0}};

constexpr int kFramesPerPause = 76;
constexpr int kQuietSeconds = 30;
constexpr int kClosingVoiceSeconds = 35;

// Runs 76 end-of-frame steps in place, so the caller does not go on until the pause is over.
void skipFrames() {
    for (int i = 0; i < kFramesPerPause; ++i) core::endOfFrameStep();
}

void ending7Voices(FinaleState& f) {
    core::timedStep(
        f.deadline, f.armed,
        [&] {
            skipFrames();
            sound::SndPlayXa(kEnding7, kEnding7Voices[f.entry].number);
            skipFrames();
            // The deadline is taken after both pauses, so the entry's seconds count from the end
            // of the second pause, not from the start of the voice.
            return core::deadlineInSeconds(kEnding7Voices[f.entry].seconds);
        },
        [&] {
            // Moves on first, then tests: after entry 2 the index is 3, the end row, and its
            // number 0 is never played.
            if (kEnding7Voices[++f.entry].number != 0) return;
            f.step = 1;
            f.entry = 0;
        });
}

void closingVoice(int ending) {
    // The range check keeps the table lookup within its eight endings; any other number leaves a
    // trace line, and the wait that follows still runs.
    if (ending >= 0 && ending < kClosingEndings)
        sound::SndPlayXa(ending, kClosingVoices[ending]);
    else
        platform::trace("finale: ending %d has no closing voice", ending);
}

}  // namespace

// Each call carries out the current step only, and f.step keeps the place between calls. The timed
// steps share one deadline and armed flag, which works because only one of them is under way at a
// time.
void finaleStep(int ending) {
    auto& f = screenState().finale;
    switch (f.step) {
        case 0:
            // The other endings have no voices here; they only set step 1, and the quiet wait
            // starts with the next call.
            if (ending == kEnding7)
                ending7Voices(f);
            else
                f.step = 1;
            break;
        case 1:
            // Stands outside the timed step, so every call in this step pauses first, not just the
            // one that sets the deadline.
            skipFrames();
            core::timedStep(
                f.deadline, f.armed, [] { return core::deadlineInSeconds(kQuietSeconds); },
                [&] { f.step = 2; });
            break;
        case 2: {
            static const std::string note = gbk("\n\n附属信息");
            graphics::fadeout(45, 0);
            graphics::opcg("TITLEX.BMP");
            graphics::fadein(45);
            platform::invalidate();
            msgwin::msgstart(note.c_str());
            msgwin::mawaitm();
            // Set before the mode changes, so that the finale resumes at the click test instead of
            // drawing the title again.
            f.step = 3;
            // Names the finale as the mode to come back to after the click.
            core::gameGlobals().savedMode = core::Finale;
            core::setMode(core::WaitClickReturn);
            platform::invalidate();
            break;
        }
        case 3:
            if (core::shellState().clicked) {
                // The click is used up here, so that it does not count again in a later mode.
                core::shellState().clicked = 0;
                f.step = 4;
            }
            break;
        case 4:
            core::timedStep(
                f.deadline, f.armed,
                [ending] {
                    closingVoice(ending);
                    return core::deadlineInSeconds(kClosingVoiceSeconds);
                },
                [&] {
                    msgwin::msgwindow(0);
                    skipFrames();
                    graphics::fadeout(45, 15);
                    f.step = 5;
                });
            break;
        case 5:
            graphics::opcg(kFinalePicture);
            graphics::fadein(45);
            platform::invalidate();
            // The next finale starts from the first step again; left at 5, it would go straight to
            // the end picture.
            f.step = 0;
            msgwin::liststyle(1);
            msgwin::listplace(112, 164);
            core::setMode(core::Finished);
            break;
        default:
            break;
    }
}

}  // namespace shell
