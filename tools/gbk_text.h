// Conversion between the UTF-8 of source texts and the GBK the game reads.
#pragma once

#include <string>
#include <string_view>

namespace vmtool {

// On failure problem names the first byte that does not convert and its offset.
bool utf8ToGbk(std::string_view utf8, std::string& gbk, std::string& problem);
bool gbkToUtf8(std::string_view gbk, std::string& utf8, std::string& problem);

}  // namespace vmtool
