// The game in the save buffers and back: header, title line, summary and body.
#include <algorithm>
#include <cstring>
#include <span>

#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "msgwin/message_window.h"
#include "msgwin/scene_record.h"
#include "platform/host/gbk_text.h"
#include "platform/platform.h"
#include "resources/byte_order.h"
#include "save/save_file.h"
#include "sound/sound.h"

namespace save {

namespace {

// Packs the running game into the shared save buffers and unpacks it again. saveimage fills header
// and body from the scenario, the sound switches, the text speed and the scene record; savetitle
// must follow it, since it builds the title from the summary already in the body. loadimage goes
// the other way but applies only the flags, the work words and the scene record, so the summary's
// music, sound and text speed do not reach the game. The date line is also used by the file list.
constexpr int kNamedCharacters = 12;
constexpr int kNameBytes = 16;
constexpr const char* kGameTitle = "Lumenbrookvale";
constexpr const char kColon[] = "\xA1\x47";  // the clock's colon, as the game writes it

constexpr const char* kNamesUtf8[kNamedCharacters] = {
    "新井圣美", "中本静",   "志村麻美", "谷由利加",   "安田舞奈",   "西川真树",
    "横山惠",   "高城丽子", "加藤夏美", "石桥美佐子", "犬冢莎欧莉", "樱井仙蒂"};

struct Texts {
    std::array<std::string, kNamedCharacters> names;
    std::string month, day;
};

// Two blanks, the name, blanks up to 16 bytes: converted once.
const Texts& texts() {
    static const Texts t = [] {
        Texts made;
        for (int i = 0; i < kNamedCharacters; ++i) {
            std::string name = "  " + platform::utf8ToGbk(kNamesUtf8[i]).value_or("");
            // Every name ends up exactly 16 bytes long: four two-byte characters make 2 + 8 = 10
            // bytes and get six blanks. A name that cannot be converted becomes 16 blanks.
            name.resize(kNameBytes, ' ');
            made.names[size_t(i)] = name;
        }
        made.month = platform::utf8ToGbk("月").value_or("");
        made.day = platform::utf8ToGbk("日").value_or("") + "  ";
        return made;
    }();
    return t;
}

bool isGuide(int c) { return c >= 0 && c < core::kCharacterCount; }

SummaryBytes currentSummary() {
    SummaryBytes s{};
    const auto& work = core::scenario().work;
    const int words[] = {core::kWorkMonth, core::kWorkDay, core::kWorkHour, core::kWorkMinute,
                         core::kWorkGuide};
    // The five words take bytes 0 to 9; bytes 10 and 11 stay zero, and the three 32-bit values
    // start at 12. readSummary relies on the same order and offsets, so both must change together.
    for (size_t i = 0; i < std::size(words); ++i)
        resources::writeLe16(&s[2 * i], uint16_t(work[size_t(words[i])]));
    const auto& sound = sound::soundState();
    resources::writeLe32(&s[12], uint32_t(sound.musicFlag));
    resources::writeLe32(&s[16], uint32_t(sound.soundFlag));
    resources::writeLe32(&s[20], uint32_t(msgwin::messageWindow().textSpeed));
    return s;
}

}  // namespace

Summary readSummary(const SummaryBytes& b) {
    Summary s;
    int16_t* words[] = {&s.month, &s.day, &s.hour, &s.minute, &s.guide};
    for (size_t i = 0; i < std::size(words); ++i)
        *words[i] = int16_t(resources::readLe16(&b[2 * i]));
    s.music = int32_t(resources::readLe32(&b[12]));
    s.sound = int32_t(resources::readLe32(&b[16]));
    s.textSpeed = int32_t(resources::readLe32(&b[20]));
    return s;
}

SaveBuffers& saveBuffers() {
    // There is a single instance, so loading a file into it overwrites an image that was built for
    // saving, and the other way round.
    static SaveBuffers instance;
    return instance;
}

std::string_view characterName(int character) {
    // An unknown number gives an empty view. Other views point into the static texts and stay
    // valid.
    if (character < 0 || character >= kNamedCharacters) return {};
    return texts().names[size_t(character)];
}

void numtext(int value, std::string& text, int n) {
    // The value is taken as unsigned 16-bit, so -1 counts as 65535 and its last two digits are 35.
    unsigned digits = uint16_t(value);
    std::string out(size_t(std::max(n, 0)) * 2, '\0');
    // Digits are filled from the right, each as 0xA2 and 0xAF plus the digit. The value 7 with n =
    // 2 gives A2 AF A2 B6; 123 with n = 2 loses its hundreds and gives 23.
    for (int i = n - 1; i >= 0; --i) {
        out[size_t(2 * i)] = char(0xA2);
        out[size_t(2 * i + 1)] = char(0xAF + digits % 10);
        digits /= 10;
    }
    text += out;
}

std::string dateline(const Summary& s, int monthDigits) {
    std::string text;
    numtext(s.month, text, monthDigits);
    text += texts().month;
    numtext(s.day, text, 2);
    text += texts().day;
    numtext(s.hour, text, 2);
    text += kColon;
    numtext(s.minute, text, 2);
    if (isGuide(s.guide))
        text += characterName(s.guide);
    else
        platform::trace("guide character %d is outside 0-6: no name", s.guide);
    return text;
}

void saveimage() {
    auto& b = saveBuffers();
    auto& h = b.header;
    int guide = core::getWork(core::kWorkGuide);
    if (!isGuide(guide)) {
        platform::trace("saveimage: guide character %d is outside 0-6: icon 0", guide);
        // Only the icon falls back to 0; the summary and the work words still store the number the
        // game holds.
        guide = 0;
    }
    // Clearing the first 96 bytes removes an older title. The rest needs no clearing: the palette
    // fills bytes 96 to 127 and the frames 128 to 511, as 128 + 3 * 128 = 512.
    std::fill(h.begin(), h.begin() + kPaletteOffset, uint8_t(0));
    h[0] = 'S';
    h[1] = 'C';
    h[2] = 0x13;
    h[3] = 0x01;
    // No terminator is copied; the zeros just written end this placeholder.
    std::memcpy(&h[kTitleOffset], kGameTitle, std::strlen(kGameTitle));
    const GuideIcon& icon = guideIcon(guide);
    std::copy(icon.palette.begin(), icon.palette.end(), h.begin() + kPaletteOffset);
    for (int f = 0; f < kIconFrames; ++f)
        std::copy(icon.frames[size_t(f)].begin(), icon.frames[size_t(f)].end(),
                  h.begin() + kFrameOffset + kFrameBytes * size_t(f));

    const SummaryBytes summary = currentSummary();
    std::copy(summary.begin(), summary.end(), b.body.begin());
    const auto& sc = core::scenario();
    std::copy(sc.flags.begin(), sc.flags.end(), b.body.begin() + kBodyFlags);
    // Word i goes to offset 536 + 2 * i, so word 3 takes body bytes 542 and 543. loadimage reads
    // from the same places.
    for (int i = 0; i < core::kWorkCount; ++i)
        resources::writeLe16(&b.body[kBodyWork + 2 * size_t(i)], uint16_t(sc.work[size_t(i)]));
    msgwin::scenesave(std::span<uint8_t, msgwin::kSceneRecordSavedSize>(
        &b.body[kBodySeen], msgwin::kSceneRecordSavedSize));
}

void savetitle() {
    const auto& b = saveBuffers();
    SummaryBytes summary;
    // The summary is read back from the buffer rather than from the game, so the title agrees with
    // what the file holds.
    std::copy(b.body.begin(), b.body.begin() + kSummarySize, summary.begin());
    const std::string text = kGameTitle + dateline(readSummary(summary), 2);
    platform::trace("savetitle: %s", text.c_str());
    auto& h = saveBuffers().header;
    // At most 63 bytes are copied, which leaves the last title byte for the zero. With every text
    // converted, the line is 14 + 40 = 54 bytes long.
    const size_t length = std::min(text.size(), kTitleBytes - 1);
    std::memcpy(&h[kTitleOffset], text.data(), length);
    h[kTitleOffset + length] = 0;
}

void loadimage() {
    const auto& body = saveBuffers().body;
    auto& sc = core::scenario();
    // 536 - 24 = 512 flag bytes are copied, so the scenario's flag array must hold at least that
    // many.
    std::copy(body.begin() + kBodyFlags, body.begin() + kBodyWork, sc.flags.begin());
    for (int i = 0; i < core::kWorkCount; ++i)
        sc.work[size_t(i)] = int16_t(resources::readLe16(&body[kBodyWork + 2 * size_t(i)]));
    msgwin::sceneload(std::span<const uint8_t, msgwin::kSceneRecordSavedSize>(
        &body[kBodySeen], msgwin::kSceneRecordSavedSize));
}

namespace {
// The variable exists so that its initialiser enters the buffers in the state registry at
// start-up.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&saveBuffers>("save.buffers", core::StateFloor::Save);
}  // namespace

}  // namespace save
