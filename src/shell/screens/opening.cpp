// The attract loop: the maker's logo, the opening slides and the title card, round and
// round until the player confirms.
#include <string_view>

#include "core/game_state.h"
#include "core/timed_step.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "msgwin/list_window.h"
#include "shell/screens/opening.h"
#include "shell/screens/screen_state.h"
#include "sound/sound.h"

namespace shell {

namespace {

struct Slide {
    int seconds;  // 0 ends the table
    std::string_view picture;
};

// The title stays 11 seconds and the fourteen slides 4 each, 67 seconds in all without the fades.
// Row 15 is the end mark.
constexpr Slide kSlides[] = {
    {11, "TITLEX.BMP"}, {4, "OP1_00X.BMP"}, {4, "OP1_01X.BMP"}, {4, "OP1_02X.BMP"},
    {4, "OP1_03X.BMP"}, {4, "OP1_04X.BMP"}, {4, "OP1_05X.BMP"}, {4, "OP1_06X.BMP"},
    {4, "OP1_07X.BMP"}, {4, "OP1_08X.BMP"}, {4, "OP1_09X.BMP"}, {4, "OP1_10X.BMP"},
    {4, "OP1_11X.BMP"}, {4, "OP1_12X.BMP"}, {4, "OP1_13X.BMP"}, {0, ""},
};

constexpr int kLogoSeconds = 3;
constexpr int kTitleCardSeconds = 20;
constexpr int kOpeningMusic = 1;

}  // namespace

// Index 15, the end row, passes the check and gives its own empty name; 16 and above, or a
// negative number, give the empty view without touching the table.
std::string_view openingSlidePicture(int n) {
    return n >= 0 && n < static_cast<int>(std::size(kSlides)) ? kSlides[n].picture
                                                              : std::string_view();
}

void logoStep() {
    msgwin::listclose();
    sound::bgm(-1);
    // The three steps of the loop share this one timer. Each hands over to the next mode only from
    // its timeout callback, so their waits do not overlap.
    auto& s = core::shellState();
    core::timedStep(
        s.deadline, s.timerArmed,
        [] {
            graphics::fadeout(60, 1);
            graphics::opcg(kLogoPicture);
            graphics::fadein(1);
            return core::deadlineInSeconds(kLogoSeconds);
        },
        [] {
            graphics::fadeout(60, 0);
            // The slides have to start at row 0: the opening leaves the index on the end row,
            // whose picture is empty.
            screenState().openingIndex = 0;
            core::setMode(core::Opening);
        });
}

void openingStep() {
    graphics::vsyncs(120);
    sound::bgm(kOpeningMusic);
    auto& s = core::shellState();
    auto& index = screenState().openingIndex;
    core::timedStep(
        s.deadline, s.timerArmed,
        [&] {
            // The index is read when the slide is shown and raised only when its time is up, so
            // picture and duration come from the same row.
            graphics::opcg(kSlides[index].picture);
            graphics::fadein(0);
            return core::deadlineInSeconds(kSlides[index].seconds);
        },
        [&] {
            graphics::fadeout(60, 0);
            ++index;
            // Tests the row just moved to. From row 14 the index goes to 15, whose seconds are 0,
            // and the mode changes before that row could be shown.
            if (kSlides[index].seconds == 0) core::setMode(core::TitleCard);
        });
}

void titleCardStep() {
    auto& s = core::shellState();
    core::timedStep(
        s.deadline, s.timerArmed,
        [] {
            graphics::opcg(kTitleCardPicture);
            graphics::fadein(50);
            return core::deadlineInSeconds(kTitleCardSeconds);
        },
        [] {
            graphics::fadeout(60, 0);
            // Closes the circle: the title card leads back to the logo, which leads to the slides
            // again. Nothing in these three steps ends the loop.
            core::setMode(core::Logo);
            screenState().openingIndex = 0;
        });
}

}  // namespace shell
