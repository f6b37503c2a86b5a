// The fixed name tables of the display commands: picture keys by number, the area maps,
// the weekday names of the date line and the closing lines. Each has a bounded lookup that
// answers an empty name for a number outside its table.
#pragma once

#include <array>
#include <string_view>

namespace graphics {

constexpr int kCharacterPictureCount = 103;
constexpr int kBackgroundCount = 51;
constexpr int kEventPictureCount = 197;
constexpr int kAreaCount = 9;  // areas 0 to 7 and the city map
constexpr int kCityMapArea = 8;
constexpr int kWeekdayCount = 7;
constexpr int kClosingLineCount = 11;
constexpr int kBlackEventPicture = 196;

// Character picture keys; the empty entry after the last one ends a search by name.
inline constexpr std::array<std::string_view, kCharacterPictureCount + 1> kCgKeys = {
    "CH_A000.GNA", "CH_A001.GNA", "CH_A002.GNA", "CH_A003.GNA",
    "CH_A100.GNA", "CH_A101.GNA", "CH_A102.GNA", "CH_A103.GNA",
    "CH_A200.GNA", "CH_A201.GNA", "CH_B000.GNA", "CH_B001.GNA",
    "CH_B002.GNA", "CH_B003.GNA", "CH_B100.GNA", "CH_B101.GNA",
    "CH_B102.GNA", "CH_B103.GNA", "CH_B200.GNA", "CH_B201.GNA",
    "CH_C000.GNA", "CH_C001.GNA", "CH_C002.GNA", "CH_C003.GNA",
    "CH_C100.GNA", "CH_C101.GNA", "CH_C102.GNA", "CH_C103.GNA",
    "CH_C200.GNA", "CH_C201.GNA", "CH_D000.GNA", "CH_D001.GNA",
    "CH_D002.GNA", "CH_D003.GNA", "CH_D100.GNA", "CH_D101.GNA",
    "CH_D102.GNA", "CH_D103.GNA", "CH_D200.GNA", "CH_D201.GNA",
    "CH_E000.GNA", "CH_E001.GNA", "CH_E002.GNA", "CH_E003.GNA",
    "CH_E100.GNA", "CH_E101.GNA", "CH_E102.GNA", "CH_E103.GNA",
    "CH_E200.GNA", "CH_E201.GNA", "CH_F000.GNA", "CH_F001.GNA",
    "CH_F002.GNA", "CH_F003.GNA", "CH_F100.GNA", "CH_F101.GNA",
    "CH_F102.GNA", "CH_F103.GNA", "CH_F200.GNA", "CH_F201.GNA",
    "CH_G000.GNA", "CH_G001.GNA", "CH_G002.GNA", "CH_G003.GNA",
    "CH_G100.GNA", "CH_G101.GNA", "CH_G102.GNA", "CH_G103.GNA",
    "CH_G200.GNA", "CH_G201.GNA", "CH_H000.GNA", "CH_H001.GNA",
    "CH_H002.GNA", "CH_H003.GNA", "CH_I000.GNA", "CH_I100.GNA",
    "CH_I101.GNA", "CH_I102.GNA", "CH_I103.GNA", "CH_J000.GNA",
    "CH_J001.GNA", "CH_J002.GNA", "CH_J003.GNA", "CH_K000.GNA",
    "CH_K001.GNA", "CH_K002.GNA", "CH_K003.GNA", "CH_L000.GNA",
    "CH_L100.GNA", "CH_L101.GNA", "CH_L102.GNA", "CH_L103.GNA",
    "CH_M000.GNA", "CH_M001.GNA", "CH_M002.GNA", "CH_M003.GNA",
    "CH_M004.GNA", "CH_M005.GNA", "CH_M006.GNA", "CH_M007.GNA",
    "CH_M008.GNA", "CH_M009.GNA", "CH_M010.GNA", "",
};

inline constexpr std::array<std::string_view, kBackgroundCount> kDayBgKeys = {
    "BG_A00A.GNA", "BG_A01C.GNA", "BG_A02C.GNA", "BG_A03C.GNA", "BG_A04A.GNA", "BG_A05A.GNA",
    "BG_A06A.GNA", "BG_A06C.GNA", "BG_A07A.GNA", "BG_A08A.GNA", "BG_B00A.GNA", "BG_B00C.GNA",
    "BG_B01A.GNA", "BG_B02A.GNA", "BG_B02C.GNA", "BG_B03A.GNA", "BG_C00A.GNA", "BG_C01C.GNA",
    "BG_C02A.GNA", "BG_C02C.GNA", "BG_D00A.GNA", "BG_D00C.GNA", "BG_D01A.GNA", "BG_D02A.GNA",
    "BG_D03A.GNA", "BG_D03C.GNA", "BG_E00A.GNA", "BG_E00C.GNA", "BG_E01A.GNA", "BG_E02A.GNA",
    "BG_E03A.GNA", "BG_E04A.GNA", "BG_E05A.GNA", "BG_E06A.GNA", "BG_E06C.GNA", "BG_F00A.GNA",
    "BG_F01A.GNA", "BG_F02C.GNA", "BG_F03C.GNA", "BG_F04A.GNA", "BG_F04C.GNA", "BG_G00A.GNA",
    "BG_G00C.GNA", "BG_G01A.GNA", "BG_G02A.GNA", "BG_H00A.GNA", "BG_I00A.GNA", "BG_I01A.GNA",
    "BG_I02C.GNA", "BG_I03C.GNA", "BG_BLCK.GNA",
};

// The day keys with a night picture in place of every day-only one ("A" before the point
// becomes "B"); the "C" keys and the black picture serve both.
inline constexpr std::array<std::string_view, kBackgroundCount> kNightBgKeys = {
    "BG_A00B.GNA", "BG_A01C.GNA", "BG_A02C.GNA", "BG_A03C.GNA", "BG_A04B.GNA", "BG_A05B.GNA",
    "BG_A06B.GNA", "BG_A06C.GNA", "BG_A07B.GNA", "BG_A08B.GNA", "BG_B00B.GNA", "BG_B00C.GNA",
    "BG_B01B.GNA", "BG_B02B.GNA", "BG_B02C.GNA", "BG_B03B.GNA", "BG_C00B.GNA", "BG_C01C.GNA",
    "BG_C02B.GNA", "BG_C02C.GNA", "BG_D00B.GNA", "BG_D00C.GNA", "BG_D01B.GNA", "BG_D02B.GNA",
    "BG_D03B.GNA", "BG_D03C.GNA", "BG_E00B.GNA", "BG_E00C.GNA", "BG_E01B.GNA", "BG_E02B.GNA",
    "BG_E03B.GNA", "BG_E04B.GNA", "BG_E05B.GNA", "BG_E06B.GNA", "BG_E06C.GNA", "BG_F00B.GNA",
    "BG_F01B.GNA", "BG_F02C.GNA", "BG_F03C.GNA", "BG_F04B.GNA", "BG_F04C.GNA", "BG_G00B.GNA",
    "BG_G00C.GNA", "BG_G01B.GNA", "BG_G02B.GNA", "BG_H00B.GNA", "BG_I00B.GNA", "BG_I01B.GNA",
    "BG_I02C.GNA", "BG_I03C.GNA", "BG_BLCK.GNA",
};

// The area maps; areas 6 and 7 have a day and a night picture of their own, and their
// entries here only name them in the trace.
inline constexpr std::array<std::string_view, kAreaCount> kAreaNames = {
    "MAP_T1X.BMP", "MAP_T4X.BMP",  "MAP_T2X.BMP",  "MAP_T5X.BMP", "MAP_T3X.BMP",
    "MAP_T0X.BMP", "BG_I00AS.BMP", "BG_H00AS.BMP", "MAP_XX.BMP",
};
inline constexpr std::string_view kArea6Day = "MAP_T07A.BMP";
inline constexpr std::string_view kArea6Night = "MAP_T07B.BMP";
inline constexpr std::string_view kArea7Day = "BG_H00As.BMP";
inline constexpr std::string_view kArea7Night = "BG_H00Bs.BMP";

// Event picture keys, without extension. Some pictures serve under two numbers (101 and
// 103, 102 and 104, 193 and 194); the empty entry ends the table.
inline constexpr std::array<std::string_view, kEventPictureCount + 1> kEventKeys = {
    "EA1_06A", "EA1_06B", "EA1_07",  "EA1_08",  "EA1_09A", "EA1_09B", "EA1_10A", "EA1_10B",
    "EA1_11A", "EA1_11B", "EA1_12",  "EA1_13",  "EA1_14",  "EA1_15",  "EA1_16",  "EA1_17",
    "EA1_18",  "EA1_19A", "EA1_19B", "EA1_21",  "EB1_06",  "EB1_07",  "EB1_08",  "EB1_09",
    "EB1_10",  "EB1_11",  "EB1_12",  "EB1_13",  "EB1_14",  "EB1_15",  "EB1_16",  "EB1_17",
    "EB1_18A", "EB1_18B", "EB1_18C", "EB1_19",  "EC1_06A", "EC1_06B", "EC1_07",  "EC1_08",
    "EC1_09A", "EC1_09B", "EC1_09C", "EC1_10",  "EC1_11A", "EC1_11B", "EC1_12",  "EC1_13A",
    "EC1_13B", "EC1_14A", "EC1_14B", "EC1_15",  "EC1_16A", "EC1_16B", "EC1_17",  "EC1_18",
    "ED1_06",  "ED1_07",  "ED1_08",  "ED1_09",  "ED1_10",  "ED1_11A", "ED1_11B", "ED1_11C",
    "ED1_12",  "ED1_13A", "ED1_13B", "ED1_14A", "ED1_14B", "ED1_15A", "ED1_15B", "ED1_16",
    "ED1_17A", "ED1_17B", "ED1_18",  "ED1_19A", "ED1_19B", "ED1_20",  "EE1_06",  "EE1_07A",
    "EE1_07B", "EE1_08A", "EE1_08B", "EE1_08C", "EE1_09A", "EE1_09B", "EE1_10A", "EE1_10B",
    "EE1_11",  "EE1_12",  "EE1_13",  "EE1_14",  "EE1_15A", "EE1_15B", "EE1_15C", "EE1_16",
    "EE1_17",  "EE1_18A", "EE1_18B", "EF1_06A", "EF1_06B", "EF1_07A", "EF1_07B", "EF1_07A",
    "EF1_07B", "EF1_08",  "EF1_09A", "EF1_09B", "EF1_09C", "EF1_10A", "EF1_10B", "EF1_10C",
    "EF1_10D", "EF1_11",  "EF1_12",  "EF1_13A", "EF1_13B", "EF1_13C", "EF1_14",  "EF1_15",
    "EF1_16A", "EF1_16B", "EF1_17",  "EF1_18A", "EF1_18B", "EF1_19",  "EF1_20A", "EF1_20B",
    "EG1_06A", "EG1_06B", "EG1_07A", "EG1_07B", "EG1_08A", "EG1_08B", "EG1_08C", "EG1_08D",
    "EG1_09A", "EG1_09B", "EG1_10A", "EG1_10B", "EG1_10C", "EG1_11",  "EG1_12A", "EG1_12B",
    "EG1_12C", "EG1_13",  "EG1_14",  "EG1_15",  "EG1_16",  "EG1_17",  "EG1_18A", "EG1_18B",
    "EG1_18C", "EG1_19A", "EG1_19B", "EH1_03",  "EH1_04",  "EH1_05",  "EI1_03A", "EI1_03B",
    "EI1_04",  "EJ1_03A", "EJ1_03B", "EJ1_04A", "EJ1_04B", "EK1_03A", "EK1_03B", "EL1_03A",
    "EL1_03B", "EM1_00A", "EM1_00B", "EM1_00C", "EM1_01",  "EM1_02",  "EM1_03A", "EM1_03B",
    "EM1_04A", "EM1_04B", "EM1_05A", "EM1_05B", "EM1_05C", "EM1_06",  "EM1_07",  "EM1_08",
    "EM1_09",  "ETC_00",  "ETC_01",  "ETC_02",  "EA0_07",  "EA0_06A", "EA0_08",  "EB0_10",
    "ED0_10",  "EF0_09B", "EF0_09B", "EJ0_03B", "E_BLACK", "",
};

// Monday to Sunday, UTF-8.
inline constexpr std::array<std::string_view, kWeekdayCount> kWeekdayNames = {
    "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日",
};

// What the character of closing picture CH_M000 to CH_M010 says, UTF-8, laid out for the
// message window: at most three lines of at most 16 double-byte characters, "\n\n" between.
inline constexpr std::array<std::string_view, kClosingLineCount> kClosingLines = {
    "今天也谢谢你陪我走了这么远。\n\n明天的路，我们还一起走吧。",
    "嘿，别一副没精神的样子嘛！\n\n日子还长着呢，\n\n我可不许你先放弃哦。",
    "夏天的风……好像在说再见呢。\n\n不过没关系，\n\n我会一直记得今天的。",
    "那个……其实我早就想说了。\n\n和你在一起的时候，\n\n我总是很开心。",
    "书里的故事总会有结局，\n\n可是我们的故事，\n\n才刚刚翻开第一页呢。",
    "哼，我才不是特地来送你的！\n\n只是……刚好路过而已。",
    "星星出来了呢。\n\n许个愿吧，\n\n说不定真的会实现哦。",
    "辛苦啦！今天就到这里吧。\n\n好好休息，\n\n明天见！",
    "街上的灯一盏一盏亮起来了。\n\n这座城市，\n\n好像也在为我们高兴呢。",
    "就算分开了，\n\n我也会在这里等你回来。\n\n约好了哦。",
    "下雨了……要不要一起撑伞？\n\n嗯，就这样慢慢走回去吧。",
};

// Bounded lookups: the entry, or an empty name for a number outside the table.
std::string_view cgKey(int n);
std::string_view dayBgKey(int n);
std::string_view nightBgKey(int n);
std::string_view areaName(int n);
std::string_view eventKey(int n);
std::string_view weekdayName(int n);
std::string_view closingLine(int n);

// The number of the first character picture whose key equals name, searched up to the
// empty end entry; -1 when there is none.
int findCgKey(std::string_view name);

}  // namespace graphics
