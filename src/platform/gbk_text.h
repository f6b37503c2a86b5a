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

// The game writes the digits of dates as its own two-byte codes 0xA2 0xAF + d and the clock's
// colon as 0xA1 0x47, which the code page has other or no characters for: these become the
// full-width digits and colon, other characters go through the code page, and a byte
// sequence it has no character for becomes '?'.
std::string gameTextToUtf8(std::string_view gbk);

}  // namespace platform
