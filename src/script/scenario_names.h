// Names in the scenario packs: the pack of each scenario letter, the default scripts of the
// places by day and night, and the member names of scenes and schedules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace script {

constexpr int kPlaceScriptCount = 46;    // places 0 to 45 have default scripts
constexpr int kLetterCount = 13;         // scenario letters 0 (A) to 12 (M)
constexpr int kCharacterLetters = 7;     // letters 0 to 6: characters, with variants by level
constexpr int kDefaultScriptNumber = 255;  // a scenario number standing for the place's default
constexpr int kOpeningLetter = 12, kOpeningNumber = 0;  // SM000 opens every cycle of the day

constexpr const char* kSchedulePack = "AA:SCHEDULE.DAT";
constexpr const char* kDefaultScriptPack = "AA:SCDEF.DAT";

// The pack holding the scenes of a letter: "AA:SC_A.DAT" to "AA:SC_G.DAT" for 0 to 6,
// "AA:SC_M.DAT" for 12, "AA:SC_HIJKL.DAT" for 7 to 11; nullptr for any other letter, whose
// scenes are never found.
const char* scenarioPack(int letter);

// The day table serves the hours 6 to 18, the night table every other hour value.
constexpr bool nightHour(int hour) { return hour < 6 || hour > 18; }
// The base name of a place's default script ("SBG_A00A"); nullptr outside places 0 to 45.
const char* placeScriptName(int place, bool night);

// The variants tried for a character scenario at a level, in order: "DCA" from level 11,
// "CA" from 6 to 10, "A" below.
std::string_view variantOrder(int level);
// True when the character's scene is replaced by its scenario 000, variant A: at level 0,
// for every number except 81.
constexpr bool levelZeroFallback(int level, int number) { return level == 0 && number != 81; }

// Member names, at most 12 characters; nullopt when the name would be longer or the letter
// lies outside 0 to 12 (such a member is "not found").
std::optional<std::string> scheduleMember(int day);  // "DAY%02u.SCH"
std::optional<std::string> placeMessageMember(int place, bool night);  // base + ".MSG"
std::optional<std::string> characterMessageMember(int letter, int number, char variant);
std::optional<std::string> fallbackMessageMember(int letter);  // "S%c000A.MSG"
std::optional<std::string> specialMessageMember(int letter, int number);  // "S%c%03u.MSG"
// The script member of a message member: everything from the last '.' becomes ".SCR".
std::string scriptMemberOf(std::string_view messageMember);

}  // namespace script
