// The ending credits: sixteen pictures of seven seconds over their backgrounds, in the
// letter of the ending; then the end picture, or the finale.
#include <string>

#include "core/game_state.h"
#include "core/timed_step.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "graphics/layers.h"
#include "platform/platform.h"
#include "shell/screens/credits.h"
#include "shell/screens/screen_state.h"
#include "sound/sound.h"

namespace shell {

namespace {

// Every entry gets the same time, so the sixteen pictures take 112 seconds, fades not counted.
constexpr int kCreditsSeconds = 7;
constexpr int kCreditsMusic = 12;
constexpr int kLastLetter = kCreditsLetters - 1;  // H: ending 7, and every number without a letter
constexpr size_t kLetterPosition = 3;

struct CreditsEntry {
    int seconds;  // 0 ends the table
    std::string picture, background;
};

// Entry n: ED_A<nn>X.BMP over EDC_<nn>X.BMP; the A becomes the ending's letter.
const std::array<CreditsEntry, kCreditsEntries + 1>& creditsTable() {
    static const auto table = [] {
        // The array has one element more than there are entries. Its value-initialised last
        // element has seconds 0, the end mark runCredits stops at.
        std::array<CreditsEntry, kCreditsEntries + 1> t{};
        for (int n = 0; n < kCreditsEntries; ++n) {
            // Pads to two digits: entry 3 gives "03", entry 12 gives "12".
            const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
            t[n] = {kCreditsSeconds, "ED_A" + number + "X.BMP", "EDC_" + number + "X.BMP"};
        }
        return t;
    }();
    return table;
}

// Called again and again while its mode lasts. The first call sets the screen up; after that the
// timed step shows an entry, waits out its deadline and moves to the next, with all progress kept
// in c between calls.
void runCredits(CreditsState& c, int ending, int nextMode) {
    if (!c.started) {
        c.started = 1;
        // Ending 3 gives letter 3, a D; endings 7, 9 and -1 all give 7, so the letter put into the
        // file name stays within A to H.
        c.letter = ending >= 0 && ending < kLastLetter ? ending : kLastLetter;
        graphics::setdatelayer(0);
        graphics::setcglayer(0);
        graphics::setbglayer(0);
        graphics::fadeout(60, 0);
        graphics::musicfade();
        c.entry = 0;
        sound::bgm(kCreditsMusic);
    }
    const auto& table = creditsTable();
    core::timedStep(
        c.deadline, c.armed,
        [&] {
            const auto& e = table[c.entry];
            graphics::edcg(creditsPicture(c.entry, c.letter), e.background);
            platform::invalidate();
            return core::deadlineInSeconds(e.seconds);
        },
        [&] {
            graphics::fadeout(60, 0);
            ++c.entry;
            // While entries remain, the next one is shown by a later call. Index 16 is reached
            // only to read the end mark and is reset below.
            if (table[c.entry].seconds != 0) return;
            // Without this reset, a later run of the credits in this mode would skip the setup and
            // keep the old letter and the music then playing.
            c.started = 0;
            c.entry = 0;
            graphics::fin();
            platform::invalidate();
            core::setMode(nextMode);
        });
}

}  // namespace

std::string creditsPicture(int entry, int letter) {
    std::string name = creditsTable()[entry].picture;
    // Position 3 of "ED_A05X.BMP" is the A, so letter 2 gives "ED_C05X.BMP". The end entry's name
    // is empty, which the size check allows for. The entry itself is not checked and must be 0 to
    // 16.
    if (name.size() > kLetterPosition) name[kLetterPosition] = static_cast<char>('A' + letter);
    return name;
}

std::string creditsBackground(int entry) { return creditsTable()[entry].background; }

void creditsStep(int ending) { runCredits(screenState().credits[0], ending, core::Idle); }

void creditsFinaleStep(int ending) { runCredits(screenState().credits[1], ending, core::Finale); }

}  // namespace shell
