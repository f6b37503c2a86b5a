// The text form of day schedules, in both directions.
#include "schedule_source.h"

#include <map>
#include <optional>

#include "resources/byte_order.h"
#include "resources/schedule.h"
#include "resources/text_lines.h"

namespace vmtool {

namespace {

// Converts a day schedule between a text listing and rows of little-endian 16-bit slot words.
// Building parses the source into a ScheduleText, whose map is keyed by place and hour, then
// writes those words over a buffer of 0xFF bytes, so that unlisted slots read as kDefaultWord.
// Dumping works straight from the bytes and merges equal neighbouring hours into ranges.
// parseScene and sceneText are the two halves of one word encoding and have to change together.
constexpr uint16_t kDefaultWord = 0xFFFF;
// Whole rows that fit the buffer; this bounds both the count in "places N" and, less one, the
// highest place a line may name.
constexpr long kMaxPlaces = resources::kScheduleBufferSize / resources::kScheduleRowSize;

// "LETTER NUMBER" (letter A-Z or 0-127, number 0-255), "default" or "default WORD" (a
// negative slot word): the slot word they stand for.
std::optional<uint16_t> parseScene(const std::vector<std::string_view>& words) {
    if (words[0] == "default") {
        if (words.size() == 1) return kDefaultWord;
        if (words.size() != 2) return std::nullopt;
        // The negative half of a 16-bit word, so the cast keeps its bits: -32768 becomes 0x8000,
        // and -1 becomes 0xFFFF, the same word as a bare "default".
        const auto word = resources::parseNumber(words[1], -32768, -1);
        if (!word) return std::nullopt;
        return static_cast<uint16_t>(*word);
    }
    if (words.size() != 2) return std::nullopt;
    std::optional<long> letter;
    if (words[0].size() == 1 && words[0][0] >= 'A' && words[0][0] <= 'Z')
        letter = words[0][0] - 'A';
    else
        letter = resources::parseNumber(words[0], 0, 127);
    const auto number = resources::parseNumber(words[1], 0, 255);
    if (!letter || !number) return std::nullopt;
    // The letter fills the high byte and the number the low one: "B 5" gives 1 << 8 | 5, or
    // 0x0105. A letter of at most 127 leaves bit 15 clear, so a scene can't be mistaken for a
    // default word.
    return static_cast<uint16_t>(*letter << 8 | *number);
}

std::string sceneText(uint16_t word) {
    if (word == kDefaultWord) return "default";
    // Negative words other than 0xFFFF keep their value in the text, so 0xFFFE is written as
    // "default -2" and parses back to the same bits.
    if (word & 0x8000) return "default " + std::to_string(static_cast<int16_t>(word));
    const unsigned letter = word >> 8;
    return (letter < 26 ? std::string(1, char('A' + letter)) : std::to_string(letter)) + " " +
           std::to_string(word & 0xFF);
}

}  // namespace

bool parseSchedule(std::string_view source, ScheduleText& schedule,
                   resources::SourceProblem& problem) {
    // Starts from a fresh object, so slots from an earlier parse can't show up as duplicates.
    schedule = ScheduleText{};
    size_t lineNumber = 0;
    // Captures lineNumber by reference: the line reported is whatever it holds at the moment of
    // the call.
    auto bad = [&](const std::string& why) {
        problem = {lineNumber, why};
        return false;
    };
    for (std::string_view line : resources::sourceLines(source)) {
        ++lineNumber;
        const auto w = resources::splitWords(line);
        if (w.empty() || w[0][0] == '#') continue;
        if (w[0] == "places") {
            const auto n =
                w.size() == 2 ? resources::parseNumber(w[1], 1, kMaxPlaces) : std::nullopt;
            if (!n) return bad("expected 'places N' with N from 1 to " + std::to_string(kMaxPlaces));
            schedule.places = *n;
            schedule.placesLine = lineNumber;
            continue;
        }
        if (w.size() < 3) return bad("expected 'PLACE HOUR SCENE'");
        const auto place = resources::parseNumber(w[0], 0, kMaxPlaces - 1);
        if (!place) return bad("place '" + std::string(w[0]) + "' is not a number from 0 to " +
                               std::to_string(kMaxPlaces - 1));
        const auto range = resources::splitOn(w[1], '-');
        const auto first = resources::parseNumber(range[0], 0, 23);
        // A single hour is a range of one, so "8" gives first and last both 8. A range can't wrap
        // past midnight: "22-3" is refused because last is below first.
        const auto last = range.size() == 2 ? resources::parseNumber(range[1], 0, 23) : first;
        if (range.size() > 2 || !first || !last || *last < *first)
            return bad("hour '" + std::string(w[1]) + "' is not an hour 0-23 or a range like 8-11");
        const auto word = parseScene({w.begin() + 2, w.end()});
        if (!word)
            return bad("scene must be 'LETTER NUMBER' (A-Z or 0-127, 0-255), 'default' or "
                       "'default WORD' (a negative word)");
        for (long hour = *first; hour <= *last; ++hour) {
            // try_emplace leaves an existing slot alone, so on a duplicate the entry still holds
            // the earlier line for the message.
            const auto [at, fresh] =
                schedule.slots.try_emplace({*place, hour}, ScheduleText::Slot{*word, lineNumber});
            if (!fresh)
                return bad("place " + std::to_string(*place) + " at hour " + std::to_string(hour) +
                           " was already given at line " + std::to_string(at->second.line));
        }
    }
    schedule.lastLine = lineNumber;
    // Checked only after the whole source is read, since "places N" may follow the slots it
    // limits. The map is ordered by place, so the lowest offending place is reported, not the
    // earliest line.
    for (const auto& [slot, given] : schedule.slots)
        if (slot.first >= schedule.places) {
            // Points bad at the line that gave the slot instead of the last line read.
            lineNumber = given.line;
            return bad("place " + std::to_string(slot.first) + " is beyond the " +
                       std::to_string(schedule.places) + " places of this schedule");
        }
    return true;
}

// Relies on each slot's place being below places and its hour being 0 to 23, as parseSchedule
// ensures, because the write offset is computed directly from them.
std::vector<uint8_t> scheduleBytes(const ScheduleText& schedule) {
    std::vector<uint8_t> bytes(static_cast<size_t>(schedule.places) * resources::kScheduleRowSize,
                               0xFF);
    for (const auto& [slot, given] : schedule.slots)
        resources::writeLe16(bytes.data() + slot.first * resources::kScheduleRowSize +
                                 resources::hourSlot(static_cast<int>(slot.second)) * 2,
                             given.word);
    return bytes;
}

bool buildSchedule(std::string_view source, std::vector<uint8_t>& schedule,
                   resources::SourceProblem& problem) {
    ScheduleText text;
    // A refused source returns before the output is assigned, so the caller's bytes stay as they
    // were.
    if (!parseSchedule(source, text, problem)) return false;
    schedule = scheduleBytes(text);
    return true;
}

bool dumpSchedule(std::span<const uint8_t> schedule, std::string& source, std::string& problem) {
    // Zero bytes would pass the remainder test, so an empty schedule needs its own check.
    if (schedule.size() % resources::kScheduleRowSize != 0 || schedule.empty()) {
        problem = std::to_string(schedule.size()) + " bytes is not a whole number of " +
                  std::to_string(resources::kScheduleRowSize) + "-byte rows";
        return false;
    }
    if (schedule.size() > resources::kScheduleBufferSize) {
        problem = std::to_string(schedule.size()) + " bytes, larger than the game's " +
                  std::to_string(resources::kScheduleBufferSize) + "-byte schedule buffer";
        return false;
    }
    const size_t places = schedule.size() / resources::kScheduleRowSize;
    source = "# PLACE HOUR SCENE; every slot not listed runs the place's default script\n";
    source += "places " + std::to_string(places) + "\n";
    for (size_t place = 0; place < places; ++place) {
        auto word = [&](int hour) {
            return static_cast<uint16_t>(*resources::scheduleSlot(schedule, int(place), hour));
        };
        // Each pass takes one run of equal words: if hours 8 to 11 match, last stops at 11, "8-11"
        // is written and the scan resumes at 12. Runs of the default word are skipped, since
        // building fills unlisted slots with it.
        for (int hour = 0; hour < 24;) {
            int last = hour;
            while (last < 23 && word(last + 1) == word(hour)) ++last;
            if (word(hour) != kDefaultWord) {
                source += std::to_string(place) + " " + std::to_string(hour);
                if (last > hour) source += "-" + std::to_string(last);
                source += " " + sceneText(word(hour)) + "\n";
            }
            hour = last + 1;
        }
    }
    return true;
}

}  // namespace vmtool
