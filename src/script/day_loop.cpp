// The day loop's phases: opening scene, scheduled scene and follow-ups, choice of a place,
// travel and the change of day, and the way out by a scene's EXIT code.
#include "script/day_loop.h"

#include <string>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "core/window_commands.h"
#include "graphics/display_commands.h"
#include "graphics/effects.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "script/place_chooser.h"
#include "script/places.h"
#include "script/scenario_names.h"
#include "script/scene_loader.h"
#include "script/script_machine.h"
#include "sound/sound.h"

namespace script {

namespace {

// Carries the game through its day in short calls: an opening scene, the scene scheduled for the
// hour and place, then either a choice on the map or direct travel, and at last the scene's exit
// code. A scene or a choice can last many calls, so the position is kept in the DayLoop flags and
// in the interpreter's running state. Scenes and loop share the work words for place, letter,
// number and day. dayloop returns -1 while the player is choosing and 0 otherwise.
constexpr int kFollowUpOwnPlace = 255;  // LOADSC's number for the place's default script
constexpr int kMapMusic = 3;
constexpr int kTravelMinutes = 30;
constexpr int kChoiceFade = 30;

using core::getWork;
using core::setWork;

struct Ending {
    int code;
    const char* labelUtf8;  // written to the trace hook
    int mode;
};
constexpr Ending kEndings[] = {
    {-4, "男人", core::ClosingPicture},
    {-3, "工作人员 + 附加", core::EndingCreditsFinale},
    {-2, "工作人员", core::EndingCredits},
};

std::string gbk(const char* utf8) { return platform::utf8ToGbk(utf8).value_or(""); }

void announcePlace(int place) {
    static const std::string format = gbk("这里是");
    msgwin::msgclear();
    const std::string text = format + std::string(placeLongName(place));
    msgwin::msgshow(text.c_str());
}

// Step 11: what the scene's EXIT code asks of the game.
void finish(int result) {
    // Quitting only posts a command. A code that is neither this nor in the table does nothing, so
    // the day simply goes on.
    if (result == kResultQuit) {
        platform::postCommand(core::kCmdExit);
        return;
    }
    for (const auto& ending : kEndings) {
        if (ending.code != result) continue;
        sound::switchesOn();
        setWork(core::kWorkEventMode, 0);
        platform::trace("%s", gbk(ending.labelUtf8).c_str());
        core::setMode(ending.mode);
        return;
    }
}

// Step 5: the opening scene, then the scheduled scene of the hour and place.
bool openingPhase(DayLoop& d) {
    // The opening script is loaded only when none is running; later calls continue it, and loading
    // again would start it over.
    if (!interpreter().running) {
        graphics::dispdate();
        setWork(core::kWorkNumber, kOpeningNumber);
        setWork(core::kWorkLetter, kOpeningLetter);
        loadScenario(kOpeningLetter, kOpeningNumber);
    }
    d.lastResult = int16_t(runscript(core::loadedScript()));
    // A negative result ends this call. dayloop passes it to finish, which ignores codes it does
    // not know.
    if (d.lastResult < 0) return false;
    d.followUpPending = d.lastResult == kResultLoadsc;
    // When the opening scene asked for a successor, the scheduled scene is skipped: the next call
    // sees followUpPending and goes straight to startScene.
    if (d.followUpPending) return false;
    const int place = getWork(core::kWorkPlace);
    graphics::dispplacebg(place);
    loadScheduledScene(getWork(core::kWorkHour), place);
    if (place >= 0 && place < kPlaceCount) announcePlace(place);
    const auto script = core::loadedScript();
    // A script whose first command is BGM brings its own music; any other gets the map music. The
    // empty test guards the access to script[0].
    if (script.empty() || script[0] != op::BGM) {
        sound::bgm(-1);
        sound::bgm(kMapMusic);
    }
    return true;
}

// Step 6: a LOADSC successor is loaded; the seen word; the scene starts.
void startScene(DayLoop& d, bool followUp) {
    if (followUp) {
        // Number 255 stands for the default script of the current place; any other number is
        // loaded together with the letter word.
        if (getWork(core::kWorkNumber) == kFollowUpOwnPlace)
            loadPlaceScript(getWork(core::kWorkPlace));
        else
            loadScenario(getWork(core::kWorkLetter), getWork(core::kWorkNumber));
    }
    // The word is cleared first, so that the last scene's mark does not carry over. A negative
    // variant is not looked up and counts as unseen.
    setWork(core::kWorkSeen, 0);
    if (getWork(core::kWorkVariant) >= 0 &&
        msgwin::scenecheck(getWork(core::kWorkLetter), getWork(core::kWorkNumber),
                           getWork(core::kWorkVariant)) == 1)
        setWork(core::kWorkSeen, 1);
    // Noted before the scene runs, since the scene may change the place word; travel compares the
    // two afterwards.
    d.previousPlace = getWork(core::kWorkPlace);
    d.secondPhase = true;
}

// Step 9: -1 while the player chooses.
bool choosePlace(DayLoop& d) {
    // The argument is true only on the first call of a choice. Until a place is picked, the place
    // word holds the negative result.
    const int place = chooseplace(!d.choosing);
    setWork(core::kWorkPlace, place);
    if (place < 0) {
        d.choosing = true;
        return false;
    }
    d.choosing = false;
    graphics::fadeout(kChoiceFade, 0);
    graphics::dispplacebg(place);
    graphics::fadein(kChoiceFade);
    // With -1 as origin a chosen place always differs from it, so moveCostsTime decides about
    // every choice unless a follow-up is pending.
    d.previousPlace = -1;
    return true;
}

// Step 10.
void travel(DayLoop& d) {
    const int place = getWork(core::kWorkPlace);
    // Staying put or going on to a follow-up scene costs nothing. If a scene began at place 2 and
    // ended at 5, moveCostsTime(2, 5) decides whether 30 minutes are added.
    if (place != d.previousPlace && !d.followUpPending && moveCostsTime(d.previousPlace, place))
        core::advanceClock(0, kTravelMinutes);
    // This comes after the clock has moved, so that a new day reached by travelling counts as well
    // as one set by the scene.
    if (getWork(core::kWorkDay) != d.dayAtCycleStart) msgwin::sceneclear();
    graphics::dispdate();
}

// Steps 7 and 8: what this call of the running scene leads to.
enum class After { Running, Finish, Travel, Choose };
After secondPhase(DayLoop& d) {
    d.lastResult = int16_t(runscript(core::loadedScript()));
    if (interpreter().running) return After::Running;
    // Cleared only when the scene has ended, so that the next call begins a new cycle or loads the
    // follow-up.
    d.secondPhase = false;
    graphics::cg(-1, 0);
    // A negative code comes before everything else: neither a follow-up nor travel is considered.
    if (d.lastResult < 0) return After::Finish;
    d.followUpPending = d.lastResult == kResultLoadsc;
    // Only a scene that ends on the map lets the player choose; elsewhere the place word already
    // says where to go.
    if (getWork(core::kWorkPlace) != kMapPlace) return After::Travel;
    sound::bgm(kMapMusic);
    return After::Choose;
}

}  // namespace

DayLoop& dayLoop() {
    static DayLoop instance;
    return instance;
}

void resetDayLoop() { dayLoop() = DayLoop{}; }

bool startsEnding(int result) {
    // The same table serves finish, so both agree on which codes are endings.
    for (const auto& ending : kEndings)
        if (ending.code == result) return true;
    return false;
}

int dayloop() {
    auto& d = dayLoop();
    // After a fatal error nothing runs until the window closes.
    if (interpreter().halted || core::gameGlobals().exitPosted) return 0;
    // Choose is the starting value because a call during a choice skips the scene part below and
    // must come back to choosePlace.
    After next = After::Choose;
    if (!d.choosing) {
        if (!d.secondPhase) {
            // The day is noted only while no script runs, so an opening scene that spans several
            // calls keeps the day it started on.
            if (!interpreter().running) d.dayAtCycleStart = getWork(core::kWorkDay);
            const bool followUp = d.followUpPending;
            if (!followUp && !openingPhase(d)) {
                finish(d.lastResult);
                return 0;
            }
            startScene(d, followUp);
        }
        next = secondPhase(d);
        if (next == After::Running) return 0;
        if (next == After::Finish) {
            finish(d.lastResult);
            return 0;
        }
    }
    if (next == After::Choose && !choosePlace(d)) return -1;
    travel(d);
    // lastResult still holds the code of the scene that ended, even when a long choice came in
    // between.
    finish(d.lastResult);
    return 0;
}

void hashState(core::StateHasher& h, const DayLoop& d) {
    h.values(d.choosing, d.secondPhase, d.followUpPending, d.lastResult, d.dayAtCycleStart,
             d.previousPlace);
}

namespace {
// Enters the loop's state in the registry at start-up, with resetDayLoop as the way to start it
// afresh.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&dayLoop>("script.day_loop", core::StateFloor::Script, resetDayLoop);
}  // namespace

}  // namespace script
