// Message blocks: the numbered texts of a scene, fetched with getmsg; getnum for their numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace resources {

constexpr size_t kMsgHeaderSize = 16;
constexpr uint8_t kMsgTag[3] = {'m', 's', 'g'};
constexpr size_t kMessageTextSize = 8192;  // the message window's text buffer

bool hasMsgTag(std::span<const uint8_t> block);
// Entries in the block's offset table, which ends where the lowest text offset at or past
// the table's own end begins (an entry pointing into the header or the table does not end
// it); 0 for a block without the tag.
size_t messageCount(std::span<const uint8_t> block);

// Text n of the block without its NUL; nullopt when the block has no tag, n lies outside
// the offset table, its offset inside the header or the table or outside the block, or its
// text has no NUL inside the block (problem then says which).
std::optional<std::string_view> messageText(std::span<const uint8_t> block, int n,
                                            const char*& problem);

// Copies text n of the block, with its NUL, into dest. 0 on success. -1 when the block has
// no "msg" tag (dest unchanged), or when message n cannot be fetched as messageText says or
// its text does not fit dest (dest then holds the empty string). Traces "getmsg(n)" and
// "find" or the problem and "not found".
int getmsg(std::span<const uint8_t> block, int n, std::span<char> dest);

// The decimal number formed by the text's digits, every other character skipped ("12,003"
// gives 12003, "A05" gives 5); saturates at the largest int instead of overflowing.
int getnum(std::string_view text);

}  // namespace resources
