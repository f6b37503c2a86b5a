// The scene loaders: member names, the variant order by level, and the report of a miss.
#include "script/scene_loader.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "resources/pack.h"
#include "script/place_scripts.h"
#include "script/script_machine.h"

namespace script {

namespace {

constexpr const char* kPacks[kLastLetter + 1] = {
    "AA:SC_A.DAT",     "AA:SC_B.DAT",     "AA:SC_C.DAT",     "AA:SC_D.DAT",     "AA:SC_E.DAT",
    "AA:SC_F.DAT",     "AA:SC_G.DAT",     "AA:SC_HIJKL.DAT", "AA:SC_HIJKL.DAT", "AA:SC_HIJKL.DAT",
    "AA:SC_HIJKL.DAT", "AA:SC_HIJKL.DAT", "AA:SC_M.DAT",
};
constexpr const char* kSchedulePack = "AA:SCHEDULE.DAT";
constexpr const char* kDefaultPack = "AA:SCDEF.DAT";
constexpr int kFirstSpecialLetter = core::kCharacterCount;
constexpr int kAlwaysOwnVariant = 81;  // the one scenario a level-0 character plays as it is
constexpr int kNightFrom = 19, kDayFrom = 6;

void reportMissing(const std::string& what) {
    platform::trace("File Not Found %s", what.c_str());
    interpreter().halted = true;
    SCRIPT_CALL(mawaitm);
    SCRIPT_CALL(fatalExit, 0);
}

// A member name from its format; longer than a pack can hold means it cannot be found.
std::string memberName(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string memberName(const char* format, ...) {
    char name[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    return name;
}

bool found(const std::string& member, std::span<uint8_t> into, size_t& length) {
    length = 0;
    if (member.size() > resources::kPackNameMax) return false;
    size_t produced = 0;
    if (resources::unpressfile(member, into, &produced) != 0) return false;
    length = produced;
    return true;
}

void fetch(const std::string& member, std::span<uint8_t> into, size_t& length) {
    if (!found(member, into, length)) reportMissing(member);
}

std::string scriptNameOf(const std::string& messageName) {
    return messageName.substr(0, messageName.rfind('.')) + ".SCR";
}

void fetchPair(const std::string& messageName) {
    auto& b = core::sceneBuffers();
    fetch(messageName, b.message, b.messageLength);
    fetch(scriptNameOf(messageName), b.script, b.scriptLength);
}

void ensureBuffers() {
    if (core::sceneBuffers().script.empty()) core::allocateSceneBuffers();
}

// The variants a character of this level may play, best first.
std::string_view variantOrder(int level) {
    if (level >= 11) return "DCA";
    if (level >= 6) return "CA";
    return "A";
}

void loadCharacterScenario(int letter, int number) {
    auto& b = core::sceneBuffers();
    resources::checkfile(kPacks[letter]);
    const int level = core::characterLevel(letter);
    const char name = char('A' + letter);
    std::string fetched;
    if (level == 0 && number != kAlwaysOwnVariant) {
        fetched = memberName("S%c000A.MSG", name);
        fetch(fetched, b.message, b.messageLength);
    } else {
        const std::string_view order = variantOrder(level);
        for (char variant : order) {
            fetched = memberName("S%c%03u%c.MSG", name, unsigned(number), variant);
            if (found(fetched, b.message, b.messageLength)) break;
            if (variant == order.back()) reportMissing(fetched);
        }
    }
    core::setWork(core::kWorkVariant, fetched[fetched.rfind('.') - 1] - 'A');
    fetch(scriptNameOf(fetched), b.script, b.scriptLength);
}

}  // namespace

SceneLoaderState& sceneLoader() {
    static SceneLoaderState instance;
    return instance;
}

void resetSceneLoader() { sceneLoader().scheduleLength = 0; }

std::string_view scenarioPack(int letter) {
    return letter >= 0 && letter <= kLastLetter ? kPacks[letter] : std::string_view{};
}

void loadScheduledScene(int hour, int place) {
    auto& s = sceneLoader();
    const int day = core::getWork(core::kWorkDay);
    std::optional<int16_t> word;
    if (day >= 0 && hour >= 0) {
        resources::checkfile(kSchedulePack);
        fetch(memberName("DAY%02u.SCH", unsigned(day)), s.schedule, s.scheduleLength);
        if (place < int(resources::kSchedulePlaces))
            word = resources::scheduleSlot({s.schedule.data(), s.scheduleLength}, place, hour);
    }
    if (!word) {
        // Nothing readable for this day, hour and place: the place keeps to its default.
        platform::trace("schedule: day %d place %d slot %d unreadable, default script", day,
                        place, resources::hourSlot(hour));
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
    resources::checkfile(kDefaultPack);
    const int hour = core::getWork(core::kWorkHour);
    const bool night = !(hour >= kDayFrom && hour < kNightFrom);
    const std::string_view base = placeScriptName(place, night);
    if (base.empty()) {
        auto& b = core::sceneBuffers();
        b.scriptLength = b.messageLength = 0;
        reportMissing(memberName("the %s default script of place %d", night ? "night" : "day",
                                 place));
        return;
    }
    auto& b = core::sceneBuffers();
    fetch(std::string(base) + ".SCR", b.script, b.scriptLength);
    fetch(std::string(base) + ".MSG", b.message, b.messageLength);
}

void loadScenario(int letter, int number) {
    ensureBuffers();
    if (letter >= 0 && letter < kFirstSpecialLetter) {
        loadCharacterScenario(letter, number);
        return;
    }
    core::setWork(core::kWorkVariant, 0);
    auto& b = core::sceneBuffers();
    if (letter < 0 || letter > kLastLetter) {
        b.scriptLength = b.messageLength = 0;
        reportMissing(memberName("scenario %d of letter %d (letters go to %d)", number, letter,
                                 kLastLetter));
        return;
    }
    resources::checkfile(kPacks[letter]);
    fetchPair(memberName("S%c%03u.MSG", char('A' + letter), unsigned(number)));
}

}  // namespace script
