// Names in the scenario packs.
#include "script/scenario_names.h"

#include <cstdarg>
#include <cstdio>

#include "resources/pack.h"

namespace script {

namespace {

// Turns letters, numbers, places and levels into the names of packs and their members, without
// opening a pack or keeping state. A letter selects its pack and a level the order in which
// variants are tried; the member functions then format a message or schedule name through
// memberName, which enforces the length limit. scriptMemberOf derives the script's name from the
// message's, so the two cannot drift apart.
struct PlaceScripts {
    const char* day;
    const char* night;
};

// Indexed by place; one name for both times where the place keeps its script at night.
constexpr PlaceScripts kPlaceScripts[kPlaceScriptCount] = {
    {"SBG_A00A", "SBG_A00B"}, {"SBG_A01C", "SBG_A01C"}, {"SBG_A02C", "SBG_A02C"},
    {"SBG_A03C", "SBG_A03C"}, {"SBG_A04A", "SBG_A04B"}, {"SBG_A05A", "SBG_A05B"},
    {"SBG_A06A", "SBG_A06B"}, {"SBG_A06C", "SBG_A06C"}, {"SBG_A07A", "SBG_A07B"},
    {"SBG_A08A", "SBG_A08B"}, {"SBG_B00A", "SBG_B00B"}, {"SBG_B00C", "SBG_B00C"},
    {"SBG_B01A", "SBG_B01B"}, {"SBG_B02A", "SBG_B02B"}, {"SBG_B02C", "SBG_B02C"},
    {"SBG_B03C", "SBG_B03C"}, {"SBG_C00A", "SBG_C00B"}, {"SBG_C01C", "SBG_C01C"},
    {"SBG_C02A", "SBG_C02B"}, {"SBG_C02C", "SBG_C02C"}, {"SBG_D00A", "SBG_D00B"},
    {"SBG_D00C", "SBG_D00C"}, {"SBG_D01A", "SBG_D01B"}, {"SBG_D02A", "SBG_D02B"},
    {"SBG_D03A", "SBG_D03B"}, {"SBG_D03C", "SBG_D03C"}, {"SBG_E00A", "SBG_E00B"},
    {"SBG_E00C", "SBG_E00C"}, {"SBG_E01A", "SBG_E01B"}, {"SBG_E02A", "SBG_E02B"},
    {"SBG_E03A", "SBG_E03B"}, {"SBG_E04A", "SBG_E04B"}, {"SBG_E05A", "SBG_E05B"},
    {"SBG_E06A", "SBG_E06B"}, {"SBG_E06C", "SBG_E06C"}, {"SBG_F00A", "SBG_F00B"},
    {"SBG_F01A", "SBG_F01B"}, {"SBG_F02C", "SBG_F02C"}, {"SBG_F03C", "SBG_F03C"},
    {"SBG_F04A", "SBG_F04B"}, {"SBG_F04C", "SBG_F04C"}, {"SBG_G00A", "SBG_G00B"},
    {"SBG_G00C", "SBG_G00C"}, {"SBG_G01A", "SBG_G01B"}, {"SBG_G02A", "SBG_G02B"},
    {"SBG_H00A", "SBG_H00B"},
};

constexpr const char* kLetterPacks[kCharacterLetters] = {
    "AA:SC_A.DAT", "AA:SC_B.DAT", "AA:SC_C.DAT", "AA:SC_D.DAT",
    "AA:SC_E.DAT", "AA:SC_F.DAT", "AA:SC_G.DAT",
};
constexpr int kLetterM = 12;

bool validLetter(int letter) { return letter >= 0 && letter < kLetterCount; }

// The formatted name, or nullopt when it is longer than a member name may be.
[[gnu::format(printf, 1, 2)]] std::optional<std::string> memberName(const char* format, ...) {
    char name[resources::kPackNameMax + 1];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(name, sizeof name, format, args);
    va_end(args);
    // vsnprintf returns the length the whole name would need, so a cut-off name is refused, not
    // returned shortened. With a limit of 12, day 99999 just fits, while day 100000 needs 13
    // characters. A negative day becomes a large unsigned number and is refused too.
    if (length < 0 || size_t(length) > resources::kPackNameMax) return std::nullopt;
    return std::string(name, size_t(length));
}

}  // namespace

const char* scenarioPack(int letter) {
    if (!validLetter(letter)) return nullptr;
    if (letter < kCharacterLetters) return kLetterPacks[letter];
    return letter == kLetterM ? "AA:SC_M.DAT" : "AA:SC_HIJKL.DAT";
}

const char* placeScriptName(int place, bool night) {
    if (place < 0 || place >= kPlaceScriptCount) return nullptr;
    return night ? kPlaceScripts[place].night : kPlaceScripts[place].day;
}

std::string_view variantOrder(int level) {
    if (level >= 11) return "DCA";
    if (level >= 6) return "CA";
    // Each order ends in A, the last variant tried at any level. The scene loader reads the last
    // letter of the order, so it must never be empty.
    return "A";
}

std::optional<std::string> scheduleMember(int day) {
    return memberName("DAY%02u.SCH", static_cast<unsigned>(day));
}

std::optional<std::string> placeMessageMember(int place, bool night) {
    const char* base = placeScriptName(place, night);
    if (!base) return std::nullopt;
    // An eight-letter base name with its suffix, such as SBG_A00A.MSG, is exactly 12 characters
    // long, so a longer base name would not fit.
    return memberName("%s.MSG", base);
}

std::optional<std::string> characterMessageMember(int letter, int number, char variant) {
    if (!validLetter(letter)) return std::nullopt;
    // Letter 0, number 5 and variant C give SA005C.MSG. The three digits are a minimum width: a
    // larger number lengthens the name until memberName refuses it.
    return memberName("S%c%03u%c.MSG", 'A' + letter, static_cast<unsigned>(number), variant);
}

std::optional<std::string> fallbackMessageMember(int letter) {
    if (!validLetter(letter)) return std::nullopt;
    // This name has a fixed length of 10 characters, so a valid letter gets one every time;
    // loadCharacterScenario dereferences the result without a test.
    return memberName("S%c000A.MSG", 'A' + letter);
}

std::optional<std::string> specialMessageMember(int letter, int number) {
    if (!validLetter(letter)) return std::nullopt;
    return memberName("S%c%03u.MSG", 'A' + letter, static_cast<unsigned>(number));
}

std::string scriptMemberOf(std::string_view messageMember) {
    // A name without a dot is kept whole, since substr then runs to its end, and gets the suffix
    // appended.
    return std::string(messageMember.substr(0, messageMember.rfind('.'))) + ".SCR";
}

}  // namespace script
