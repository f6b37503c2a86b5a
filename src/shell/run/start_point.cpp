// Reads and applies the start point options (--day, --hour, --place, --set).
#include "shell/run/start_point.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/scenario_state.h"
#include "platform/platform.h"
#include "resources/pack.h"
#include "script/places.h"
#include "script/scenario_names.h"

namespace shell {

namespace {

// The schedule's member name holds the day in two digits at most.
constexpr int kLastDay = 99;

// Accepts the text only when the number fills it and lies within low and high, both included.
// "12x" stops before its end, " 12" and "+12" do not parse, and a number too large for int comes
// back as an error; each gives nullopt.
std::optional<int> wholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// "H" or "H:MM".
bool parseHour(const std::string& text, StartPoint& point) {
    const size_t colon = text.find(':');
    // Without a colon the count is npos, which takes the whole text: "7" is 7:00. "20:" is
    // refused, because the empty minute is no number.
    const auto hour = wholeNumber(std::string_view(text).substr(0, colon), 0, 23);
    const auto minute = colon == std::string::npos
                            ? std::optional<int>(0)
                            : wholeNumber(std::string_view(text).substr(colon + 1), 0, 59);
    // Both parts are checked before either is stored, so a refused text leaves the point's earlier
    // hour and minute alone.
    if (!hour || !minute) return false;
    point.hour = hour;
    point.minute = minute;
    return true;
}

// "W1=6": a word from W0 to W63 and a signed 16-bit value; "F300=1": a flag and 0 or 1.
std::optional<StartSetting> parseSetting(std::string_view text) {
    const size_t equals = text.find('=');
    if (text.size() < 2 || equals == std::string_view::npos) return std::nullopt;
    StartSetting s;
    const char kind = text[0];
    // This also turns away a text that begins with "=", so from here on the equals sign is at
    // position 1 or later and equals - 1 below cannot wrap round. "W=6" gets past, but its empty
    // number is refused.
    if (kind != 'W' && kind != 'w' && kind != 'F' && kind != 'f') return std::nullopt;
    s.flag = kind == 'F' || kind == 'f';
    const auto number =
        wholeNumber(text.substr(1, equals - 1), 0, (s.flag ? core::kFlagCount : core::kWorkCount) - 1);
    const auto value =
        s.flag ? wholeNumber(text.substr(equals + 1), 0, 1)
               : wholeNumber(text.substr(equals + 1), INT16_MIN, INT16_MAX);
    if (!number || !value) return std::nullopt;
    s.number = *number;
    s.value = *value;
    return s;
}

// Reads the whole list into a vector of its own first, so one bad item adds none of the others to
// the point.
bool parseSettings(const std::string& text, std::vector<StartSetting>& into) {
    std::vector<StartSetting> read;
    size_t from = 0;
    for (;;) {
        // The last item has no comma after it, and the end of the text stands in. In "W1=6,F300=1"
        // the items run from 0 to 4 and from 5 to 11; a trailing comma leaves an empty last item,
        // which refuses the list.
        const size_t comma = std::min(text.find(',', from), text.size());
        const auto setting = parseSetting(std::string_view(text).substr(from, comma - from));
        if (!setting) return false;
        read.push_back(*setting);
        if (comma == text.size()) break;
        from = comma + 1;
    }
    // Appends, so several --set options add up in the order given.
    into.insert(into.end(), read.begin(), read.end());
    return true;
}

}  // namespace

std::optional<bool> parseStartOption(const std::vector<std::string>& args, size_t& i,
                                     StartPoint& point, std::string& error) {
    const std::string& option = args[i];
    if (option != "--day" && option != "--hour" && option != "--place" && option != "--set")
        return std::nullopt;
    if (i + 1 >= args.size()) {
        error = option + " needs a value";
        return false;
    }
    // From here i stands on the value, so the caller's own step takes it to the next option;
    // option still refers to the name before it.
    const std::string& text = args[++i];
    if (option == "--day") {
        point.day = wholeNumber(text, 0, kLastDay);
        if (!point.day) error = "--day: '" + text + "' is not a day from 0 to 99";
    } else if (option == "--hour") {
        if (!parseHour(text, point))
            error = "--hour: '" + text + "' is not an hour H or H:MM from 0:00 to 23:59";
    } else if (option == "--place") {
        point.place = wholeNumber(text, 0, script::kPlaceCount - 1);
        if (!point.place)
            error = "--place: '" + text + "' is not a place from 0 to " +
                    std::to_string(script::kPlaceCount - 1);
    } else if (!parseSettings(text, point.settings)) {
        error = "--set: '" + text +
                "' is not a list of W0-W63=-32768..32767 and F0-F511=0|1, comma separated";
    }
    // The error text is itself the verdict, so it must come in empty or a good value would also
    // return false.
    return error.empty();
}

std::string scheduleMissingFor(const StartPoint& point) {
    if (!point.day) return {};
    const auto member = script::scheduleMember(*point.day);
    const std::string pack = resources::packPath(script::kSchedulePack);
    const auto image = platform::readWholeFile(pack, resources::kPackBufferSize);
    std::string problem;
    // The tests run left to right: the pack is searched only when the day has a member name and
    // the file could be read. Failing any of them gives the same refusal, with "?" for a day
    // without a name.
    if (member && image && resources::findMember(*image, *member, problem)) return {};
    return "--day: " + std::to_string(*point.day) + " has no schedule (" +
           member.value_or("?") + " is not in " + pack + ")";
}

// Only what was given is written; the other words keep what the new game or the slot left in them.
void applyStartPoint(const StartPoint& point) {
    if (point.day) core::setWork(core::kWorkDay, *point.day);
    if (point.hour) core::setWork(core::kWorkHour, *point.hour);
    if (point.minute) core::setWork(core::kWorkMinute, *point.minute);
    if (point.place) {
        core::setWork(core::kWorkPlace, *point.place);
        // The area is not an option of its own but is looked up from the place. A place found in
        // no area's list leaves the area word as it was.
        for (int area = 0; area < script::kAreaCount; ++area) {
            const auto places = script::areaPlaces(area);
            if (std::find(places.begin(), places.end(), *point.place) != places.end())
                core::setWork(core::kWorkArea, area);
        }
    }
    // Settings come last, so one that names a word written above replaces that value, and of two
    // for the same word the later stays.
    for (const StartSetting& s : point.settings) {
        if (s.flag)
            core::setFlag(s.number, s.value);
        else
            core::setWork(s.number, s.value);
    }
}

}  // namespace shell
