// GBK (code page 936) to and from UTF-8 through iconv, for file names and text output.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A GBK double-byte character is a lead byte followed by a trail byte; anything else is
// one single-byte character.
constexpr bool isGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
constexpr bool isGbkTrailByte(unsigned char c) { return c >= 0x40 && c <= 0xFE && c != 0x7F; }

// nullopt when the text holds a byte sequence the other side has no character for.
std::optional<std::string> gbkToUtf8(std::string_view gbk);
std::optional<std::string> utf8ToGbk(std::string_view utf8);
// The byte offset of the first character of a UTF-8 text that is not UTF-8 or has no GBK
// form; nullopt when the whole text converts.
std::optional<size_t> firstWithoutGbk(std::string_view utf8);
// The length of the well-formed UTF-8 character at a byte offset (no over-long form, no
// surrogate, nothing past U+10FFFF), or 0 when none starts there.
size_t wellFormedUtf8(std::string_view utf8, size_t offset);
// The character at a byte offset of a UTF-8 text as an author reads it: 'X' (U+XXXX), or
// the bytes in hexadecimal ("byte sequence 0xE4 0xB8") when no well-formed UTF-8 character starts
// there.
std::string describeCharacter(std::string_view utf8, size_t offset);
// The length of the UTF-8 sequence that starts with this byte (1 for anything else).
size_t utf8Length(unsigned char lead);

// The game writes the digits of dates as its own two-byte codes 0xA2 0xAF + d and the clock's
// colon as 0xA1 0x47, which the code page has other or no characters for: these become the
// full-width digits and colon, other characters go through the code page, and a byte
// sequence it has no character for becomes '?'.
std::string gameTextToUtf8(std::string_view gbk);

}  // namespace platform
