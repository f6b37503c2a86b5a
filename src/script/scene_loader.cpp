// The scene loaders: the members a day, hour and place ask for, and the report of a miss.
#include "script/scene_loader.h"

#include <optional>
#include <string>

#include "core/missing_notice.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "msgwin/menus.h"
#include "platform/platform.h"
#include "resources/pack.h"
#include "script/scenario_names.h"
#include "script/script_hooks.h"
#include "script/script_machine.h"

namespace script {

namespace {

// The player is told which file is missing and where the game looked: the pack that was
// searched, or the pack's folder when the pack itself could not be read.
void noteMissingForThePlayer(const std::string& what) {
    const auto& pack = resources::packState();
    const std::string packFile = core::shownPath(pack.path);
    if (pack.loaded) {
        core::noteFatalNotice(core::missingFileNotice(what, packFile));
        return;
    }
    const size_t slash = packFile.rfind('/');
    core::noteFatalNotice(
        slash == std::string::npos
            ? core::missingFileNotice(packFile, core::shownPath("."))
            : core::missingFileNotice(packFile.substr(slash + 1), packFile.substr(0, slash)));
}

void reportMissing(const std::string& what) {
    platform::trace("File Not Found %s", what.c_str());
    core::reportRunError("File Not Found " + what);
    noteMissingForThePlayer(what);
    interpreter().halted = true;
    msgwin::mawaitm();
    scriptHooks().fatalExit(0);
}

// A member name that does not fit a pack's name field cannot be found; the report says
// which scenario asked for it.
std::string nameOrDescription(const std::optional<std::string>& member, int letter, int number) {
    if (member) return *member;
    return "scenario " + std::to_string(number) + " of letter " + std::to_string(letter) +
           " (no member name fits)";
}

bool found(const std::optional<std::string>& member, std::span<uint8_t> into, size_t& length) {
    // The length is zeroed before anything can fail, so after a miss the previous member's length
    // does not stay beside the buffer.
    length = 0;
    if (!member) return false;
    size_t produced = 0;
    if (resources::unpressfile(*member, into, &produced) != 0) return false;
    length = produced;
    return true;
}

void fetch(const std::string& member, std::span<uint8_t> into, size_t& length) {
    if (!found(member, into, length)) reportMissing(member);
}

// The scene's script, named to whoever follows the scenes.
void fetchScript(const std::string& member) {
    auto& b = core::sceneBuffers();
    fetch(member, b.script, b.scriptLength);
    if (scriptHooks().scriptFetched) scriptHooks().scriptFetched(member);
}

void fetchPair(const std::string& messageName) {
    auto& b = core::sceneBuffers();
    fetch(messageName, b.message, b.messageLength);
    fetchScript(scriptMemberOf(messageName));
}

void ensureBuffers() {
    // An empty script buffer stands for both buffers not being allocated yet, so repeated loads
    // reuse the same memory.
    if (core::sceneBuffers().script.empty()) core::allocateSceneBuffers();
}

void loadCharacterScenario(int letter, int number) {
    auto& b = core::sceneBuffers();
    resources::checkfile(scenarioPack(letter));
    const int level = core::characterLevel(letter);
    std::optional<std::string> fetched;
    if (levelZeroFallback(level, number)) {
        fetched = fallbackMessageMember(letter);
        fetch(*fetched, b.message, b.messageLength);
    } else {
        const std::string_view order = variantOrder(level);
        for (char variant : order) {
            fetched = characterMessageMember(letter, number, variant);
            if (found(fetched, b.message, b.messageLength)) break;
            if (variant == order.back()) reportMissing(nameOrDescription(fetched, letter, number));
        }
    }
    if (!fetched) {
        b.scriptLength = 0;
        return;
    }
    core::setWork(core::kWorkVariant, (*fetched)[fetched->rfind('.') - 1] - 'A');
    fetchScript(scriptMemberOf(*fetched));
}

}  // namespace

SceneLoaderState& sceneLoader() {
    static SceneLoaderState instance;
    return instance;
}

// The whole buffer, not only its length: the record is hashed as bytes, and a schedule left
// from an earlier game would make a reset game hash otherwise than a fresh one.
void resetSceneLoader() { sceneLoader() = SceneLoaderState{}; }

void loadScheduledScene(int hour, int place) {
    auto& s = sceneLoader();
    const int day = core::getWork(core::kWorkDay);
    std::optional<int16_t> word;
    if (day >= 0 && hour >= 0) {
        resources::checkfile(kSchedulePack);
        const auto member = scheduleMember(day);
        if (found(member, s.schedule, s.scheduleLength)) {
            if (place < int(resources::kSchedulePlaces))
                word = resources::scheduleSlot({s.schedule.data(), s.scheduleLength}, place, hour);
        } else {
            reportMissing(member ? *member : "the schedule of day " + std::to_string(day));
        }
    }
    if (!word) {
        // Nothing readable for this day, hour and place: the place keeps to its default.
        platform::trace("schedule: day %d place %d slot %d unreadable, default script", day, place,
                        resources::hourSlot(hour));
        word = -1;
    }
    if (*word < 0) {
        core::setWork(core::kWorkNumber, *word);
        loadPlaceScript(place);
        return;
    }
    core::setWork(core::kWorkNumber, *word & 0xFF);
    core::setWork(core::kWorkLetter, *word >> 8);
    loadScenario(*word >> 8, *word & 0xFF);
}

void loadPlaceScript(int place) {
    ensureBuffers();
    core::setWork(core::kWorkVariant, -1);
    resources::checkfile(kDefaultScriptPack);
    const bool night = nightHour(core::getWork(core::kWorkHour));
    const auto message = placeMessageMember(place, night);
    auto& b = core::sceneBuffers();
    if (!message) {
        b.scriptLength = b.messageLength = 0;
        reportMissing("the " + std::string(night ? "night" : "day") + " default script of place " +
                      std::to_string(place));
        return;
    }
    fetchScript(scriptMemberOf(*message));
    fetch(*message, b.message, b.messageLength);
}

void loadScenario(int letter, int number) {
    ensureBuffers();
    if (letter >= 0 && letter < kCharacterLetters) {
        loadCharacterScenario(letter, number);
        return;
    }
    core::setWork(core::kWorkVariant, 0);
    auto& b = core::sceneBuffers();
    // This test comes before checkfile because scenarioPack returns nullptr for a letter outside 0
    // to 12, which a schedule word's high byte can hold.
    if (!scenarioPack(letter)) {
        b.scriptLength = b.messageLength = 0;
        reportMissing("scenario " + std::to_string(number) + " of letter " +
                      std::to_string(letter) + " (letters go to " +
                      std::to_string(kLetterCount - 1) + ")");
        return;
    }
    resources::checkfile(scenarioPack(letter));
    const auto message = specialMessageMember(letter, number);
    if (!message) {
        b.scriptLength = b.messageLength = 0;
        reportMissing(nameOrDescription(message, letter, number));
        return;
    }
    fetchPair(*message);
}

namespace {
[[maybe_unused]] const bool entered = core::enterCourseRecord<&sceneLoader>(
    "script.scene_loader", core::StateFloor::Script, resetSceneLoader);
}  // namespace

}  // namespace script
