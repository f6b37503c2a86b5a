// The fixed place data: names, areas, opening hours and the free moves.
#include "script/place_tables.h"

namespace script {

namespace {

// Keeps the fixed place data in tables indexed by place or area number and answers lookups from
// them. Opening hours are written as spans of clock hours and expanded by buildOpeningHours into
// one byte per place and slot, which openingHour then reads directly. The long names have one
// entry more than there are places: index 50, the map place.
constexpr const char* kLongNames[kPlaceCount + 1] = {
    "清华女子学校", "玄关", "中庭", "校舍内", "电影街", "本元町车站前", "侏罗纪公园",
    "侏罗纪公园内", "体育馆", "小丸阪", "长寿庵", "长寿庵店内", "新元町商店街", "探险家",
    "店内", "自己的房间", "中华街", "中华饭店店内", "Ｔｈｉｎｋ１２１５", "Ｔｈｉｎｋ１２１５店内",
    "新井机车行", "新井机车行店内", "布鲁斯横町", "黄金横町", "布鲁雷贝", "布鲁雷贝店内",
    "樱亭", "樱亭店内", "五月雨神社", "五月雨神社内", "西川真树家", "高级住宅区",
    "安田舞奈家", "黄昏时刻", "黄昏时刻内", "樱町购物中心", "司马医院", "诊察室", "病房",
    "图书馆", "图书馆内", "仓库", "仓库中", "观景台", "赛车场", "贝鲁桥", "海岸", "洞窟",
    "热气球大会会场", "飞行中的热气球", "返回地图",
};

// Where the menu's short name differs from the long name.
struct ShortName {
    int place;
    const char* name;
};
constexpr ShortName kShortNames[] = {
    {4, "电影院"}, {6, "侏罗纪游乐园"}, {7, "店内"},   {17, "店内"},     {18, "Think1215"},
    {19, "店内"},  {21, "店内"},         {25, "店内"}, {29, "五月雨神社里"}, {35, "购物中心"},
    {48, "大会会场"}, {49, "热气球内"},
};

constexpr const char* kAreaNames[kAreaCount] = {"本元町", "新元町", "山下町", "荣町",
                                                "山手町", "樱町",   "本牧",   "贝鲁桥"};

// These lists are in menu order, not number order (area 2 shows 18 before 16): an index here is
// the slot in the place menu. Places that no list holds, such as 7 or 11, cannot be picked from
// the chooser.
constexpr uint8_t kArea0[] = {0, 4, 5, 6, 8, 9, 50};
constexpr uint8_t kArea1[] = {10, 12, 13, 50};
constexpr uint8_t kArea2[] = {18, 16, 50};
constexpr uint8_t kArea3[] = {20, 22, 23, 24, 50};
constexpr uint8_t kArea4[] = {26, 28, 30, 31, 33, 50};
constexpr uint8_t kArea5[] = {35, 36, 39, 50};
constexpr uint8_t kArea6[] = {41, 43, 44, 50};
constexpr uint8_t kArea7[] = {45, 50};
constexpr std::span<const uint8_t> kAreaPlaces[kAreaCount] = {kArea0, kArea1, kArea2, kArea3,
                                                             kArea4, kArea5, kArea6, kArea7};

// Of these only place 30 stands in an area list, so it is the only one whose entry changes what
// the place menu shows.
constexpr uint8_t kNotSelectableAtStart[] = {17, 30, 32, 48, 49};

// Opening hours of each place as up to two spans of whole hours [from, to); a span whose
// end lies before its start runs past midnight; {0, 0} is empty.
struct OpenSpan {
    int from, to;
};
struct OpenHours {
    OpenSpan first, second;
};
constexpr OpenHours kAlways{{0, 24}, {}}, kNever{}, k7to21{{7, 21}, {}}, k10to19{{10, 19}, {}},
    k9to19{{9, 19}, {}}, k10to24{{10, 24}, {}}, k17to6{{17, 6}, {}}, k13to4{{13, 4}, {}},
    k10to23{{10, 23}, {}}, k11to22{{11, 22}, {}}, k9to13And14to19{{9, 13}, {14, 19}};

constexpr OpenHours kPlaceHours[kPlaceCount] = {
    kAlways, k7to21,    k7to21,   k7to21,  kAlways,   kAlways, kAlways, k10to19,   // 0-7
    kAlways, kAlways,    kAlways,   k10to19,    kAlways,   kAlways, k9to19, kAlways,  // 8-15
    kAlways, k10to24,     kAlways,   k17to6, kAlways, k10to24,  kAlways, kAlways,  // 16-23
    kAlways, k13to4,       kAlways,   k10to23, kAlways,  kAlways, kAlways, kAlways,  // 24-31
    kAlways, kAlways,    k11to22,     kAlways,  kAlways,   k9to13And14to19, k9to13And14to19, kAlways,  // 32-39
    k9to19, kAlways,  kAlways,   kAlways,  kAlways,   kAlways, kNever,  kNever,   // 40-47
    kNever,  kNever,                                                                 // 48-49
};

constexpr int kHourSlots = 24;
using OpeningHoursTable = std::array<std::array<uint8_t, kHourSlots>, kPlaceCount>;

// The start hour is included and the end hour is not. {17, 6} takes the second branch: 23 passes
// its first test and 5 its second, while 6 to 16 fail both. {0, 0} takes the first branch and
// holds no hour.
constexpr bool spanHolds(OpenSpan span, int hour) {
    return span.from <= span.to ? hour >= span.from && hour < span.to
                                : hour >= span.from || hour < span.to;
}

// One byte per place and hour slot (slot 0 is 06:00), 1 = open.
constexpr OpeningHoursTable buildOpeningHours() {
    OpeningHoursTable table{};
    // Hour 6 lands in slot (6 + 18) % 24 = 0 and hour 5 in slot 23. Place 11, open 10 to 19, fills
    // slots 4 to 12. placeOpen shifts the hour in the same way, so the two must change together.
    for (int place = 0; place < kPlaceCount; ++place)
        for (int hour = 0; hour < kHourSlots; ++hour)
            if (spanHolds(kPlaceHours[place].first, hour) ||
                spanHolds(kPlaceHours[place].second, hour))
                table[place][(hour + 18) % kHourSlots] = 1;
    return table;
}

constexpr OpeningHoursTable kOpeningHours = buildOpeningHours();

// Each pair is listed once, as moveCostsTime tries both directions. Pairs do not chain, so a group
// of three linked places, such as 13, 14 and 15, needs all three pairs.
constexpr uint8_t kFreeMoves[][2] = {{6, 7},   {10, 11}, {13, 14}, {13, 15}, {14, 15}, {16, 17},
                                     {18, 19}, {20, 21}, {24, 25}, {26, 27}, {28, 29}, {33, 34},
                                     {36, 37}, {36, 38}, {37, 38}, {39, 40}, {41, 42}};

}  // namespace

const char* placeLongNameUtf8(int place) {
    return place >= 0 && place <= kMapPlace ? kLongNames[place] : nullptr;
}

const char* placeShortNameUtf8(int place) {
    for (const auto& s : kShortNames)
        if (s.place == place) return s.name;
    // A number outside 0 to 50 matches no short name and gets nullptr from here.
    return placeLongNameUtf8(place);
}

const char* areaNameUtf8(int area) {
    return area >= 0 && area < kAreaCount ? kAreaNames[area] : nullptr;
}

std::span<const uint8_t> areaPlaces(int area) {
    return area >= 0 && area < kAreaCount ? kAreaPlaces[area] : std::span<const uint8_t>{};
}

std::span<const uint8_t> placesNotSelectableAtStart() { return kNotSelectableAtStart; }

// Neither index is checked here: the caller must pass a place from 0 to 49 and a slot from 0 to
// 23, as placeOpen does.
bool openingHour(int place, int slot) { return kOpeningHours[place][slot] != 0; }

int moveCostsTime(int from, int to) {
    for (const auto& pair : kFreeMoves)
        if ((from == pair[0] && to == pair[1]) || (from == pair[1] && to == pair[0])) return 0;
    // Staying in the same place matches no pair, so it counts as a move that costs time.
    return 1;
}

}  // namespace script
