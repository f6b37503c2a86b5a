// The place-script tables: the default script of each place by day and by night.
#include "script/place_scripts.h"

namespace script {

namespace {

// A name ending in C is the same script at both times of day.
constexpr const char* kDayNames[kPlaceScriptCount] = {
    "SBG_A00A", "SBG_A01C", "SBG_A02C", "SBG_A03C", "SBG_A04A", "SBG_A05A", "SBG_A06A",
    "SBG_A06C", "SBG_A07A", "SBG_A08A", "SBG_B00A", "SBG_B00C", "SBG_B01A", "SBG_B02A",
    "SBG_B02C", "SBG_B03C", "SBG_C00A", "SBG_C01C", "SBG_C02A", "SBG_C02C", "SBG_D00A",
    "SBG_D00C", "SBG_D01A", "SBG_D02A", "SBG_D03A", "SBG_D03C", "SBG_E00A", "SBG_E00C",
    "SBG_E01A", "SBG_E02A", "SBG_E03A", "SBG_E04A", "SBG_E05A", "SBG_E06A", "SBG_E06C",
    "SBG_F00A", "SBG_F01A", "SBG_F02C", "SBG_F03C", "SBG_F04A", "SBG_F04C", "SBG_G00A",
    "SBG_G00C", "SBG_G01A", "SBG_G02A", "SBG_H00A",
};

constexpr const char* kNightNames[kPlaceScriptCount] = {
    "SBG_A00B", "SBG_A01C", "SBG_A02C", "SBG_A03C", "SBG_A04B", "SBG_A05B", "SBG_A06B",
    "SBG_A06C", "SBG_A07B", "SBG_A08B", "SBG_B00B", "SBG_B00C", "SBG_B01B", "SBG_B02B",
    "SBG_B02C", "SBG_B03C", "SBG_C00B", "SBG_C01C", "SBG_C02B", "SBG_C02C", "SBG_D00B",
    "SBG_D00C", "SBG_D01B", "SBG_D02B", "SBG_D03B", "SBG_D03C", "SBG_E00B", "SBG_E00C",
    "SBG_E01B", "SBG_E02B", "SBG_E03B", "SBG_E04B", "SBG_E05B", "SBG_E06B", "SBG_E06C",
    "SBG_F00B", "SBG_F01B", "SBG_F02C", "SBG_F03C", "SBG_F04B", "SBG_F04C", "SBG_G00B",
    "SBG_G00C", "SBG_G01B", "SBG_G02B", "SBG_H00B",
};

}  // namespace

std::string_view placeScriptName(int place, bool night) {
    if (place < 0 || place >= kPlaceScriptCount) return {};
    return night ? kNightNames[place] : kDayNames[place];
}

}  // namespace script
