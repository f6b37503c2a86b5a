// Converts between GBK and UTF-8 with iconv handles opened once for the whole run.
#include "platform/host/gbk_text.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace platform {
namespace {

// Both directions share one pair of iconv descriptors, opened on first use and kept open, and run
// through convert, which gives the whole text converted or nothing. For a text that fails,
// firstWithoutGbk finds the offset and describeCharacter puts what stands there into words,
// relying on wellFormedUtf8 to tell a character from loose bytes. gameTextToUtf8 converts one
// character at a time, so a bad one costs a '?' and not the whole text.
struct Converters {
    iconv_t toUtf8 = iconv_open("UTF-8", "CP936");
    iconv_t toGbk = iconv_open("CP936", "UTF-8");
};

Converters& converters() {
    static Converters instance;
    return instance;
}

std::optional<std::string> convert(iconv_t cd, std::string_view in) {
    // iconv_open failed, so each conversion in this direction gives nullopt.
    if (cd == iconv_t(-1)) return std::nullopt;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a failed call may leave a shift state
    // No character grows beyond three bytes either way (0x80 becomes a 3-byte euro sign).
    std::string out(in.size() * 3 + 4, '\0');
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1) || inLeft != 0)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::optional<std::string> gbkToUtf8(std::string_view gbk) {
    return convert(converters().toUtf8, gbk);
}

std::optional<std::string> utf8ToGbk(std::string_view utf8) {
    return convert(converters().toGbk, utf8);
}

size_t utf8Length(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

std::optional<size_t> firstWithoutGbk(std::string_view utf8) {
    if (utf8ToGbk(utf8)) return std::nullopt;
    for (size_t i = 0; i < utf8.size();) {
        // A sequence cut off by the end of the text is tried with the bytes that are left; it
        // fails to convert and its offset is returned.
        const size_t length = std::min(utf8Length(static_cast<unsigned char>(utf8[i])),
                                       utf8.size() - i);
        if (!utf8ToGbk(utf8.substr(i, length))) return i;
        i += length;
    }
    return utf8.size();
}

size_t wellFormedUtf8(std::string_view utf8, size_t offset) {
    const auto lead = static_cast<unsigned char>(offset < utf8.size() ? utf8[offset] : 0);
    // Inside the text this is one ASCII byte, NUL included; at or past the end it is no character.
    if (lead < 0x80) return offset < utf8.size() ? 1 : 0;
    const size_t length = utf8Length(lead);
    // 0xC0 and 0xC1 could only begin over-long forms, and leads above 0xF4 only codes past
    // U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4 || offset + length > utf8.size()) return 0;
    // The mask keeps the payload bits of the lead byte. For 0xE4 0xB8 0xAD it is 0x7F >> 3 = 0x0F,
    // and the code grows from 0x4 to 0x138 to 0x4E2D.
    uint32_t code = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(utf8[offset + k]);
        if ((b & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b & 0x3F);
    }
    // The smallest code that needs each length, indexed by length: 0xE0 0x80 0x80 decodes to 0,
    // below 0x800, and is refused as over-long.
    constexpr uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool wellFormed =
        code >= kShortest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return wellFormed ? length : 0;
}

std::string describeCharacter(std::string_view utf8, size_t offset) {
    const auto lead = static_cast<unsigned char>(offset < utf8.size() ? utf8[offset] : 0);
    const size_t length = wellFormedUtf8(utf8, offset);
    char hex[16];
    if (lead >= 0x80 && length > 1) {
        uint32_t code = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[offset + k]) & 0x3F);
        std::snprintf(hex, sizeof hex, "U+%04X", code);
        return "'" + std::string(utf8.substr(offset, length)) + "' (" + hex + ")";
    }
    // Bytes that form no character are named as bytes, as many as the lead byte claims:
    // decoding them would name a character the text does not hold.
    size_t run = 1;
    // Stops at the first byte that continues nothing: 0xE4 0xB8 0x41 is named as the two bytes
    // 0xE4 0xB8.
    while (lead >= 0xC0 && run < utf8Length(lead) && offset + run < utf8.size() &&
           (static_cast<unsigned char>(utf8[offset + run]) & 0xC0) == 0x80)
        ++run;
    std::string bytes = run == 1 ? "byte" : "byte sequence";
    for (size_t k = 0; k < run; ++k) {
        std::snprintf(hex, sizeof hex, " 0x%02X", static_cast<unsigned char>(utf8[offset + k]));
        bytes += hex;
    }
    return bytes;
}

std::string gameTextToUtf8(std::string_view gbk) {
    std::string out;
    for (size_t i = 0; i < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        size_t length = 1;
        // A lead byte without a valid trail byte counts as a single character, so the byte after
        // it is looked at afresh.
        if (isGbkLeadByte(lead) && i + 1 < gbk.size() &&
            isGbkTrailByte(static_cast<unsigned char>(gbk[i + 1])))
            length = 2;
        const auto trail = length == 2 ? static_cast<unsigned char>(gbk[i + 1]) : 0;
        if (lead == 0xA2 && trail >= 0xAF && trail <= 0xB8) {
            out += "\xEF\xBC";  // U+FF10 to U+FF19
            // Digit 5 is 0xA2 0xB4: 0x90 + 0xB4 - 0xAF = 0x95, the last byte of U+FF15.
            out += char(0x90 + trail - 0xAF);
        } else if (lead == 0xA1 && trail == 0x47) {
            out += "\xEF\xBC\x9A";  // U+FF1A
        } else {
            out += gbkToUtf8(gbk.substr(i, length)).value_or("?");
        }
        i += length;
    }
    return out;
}

}  // namespace platform
