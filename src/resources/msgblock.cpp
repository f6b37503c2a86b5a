// Message blocks: the offset table, bounded text fetches and the digit reader.
#include "resources/msgblock.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/platform.h"
#include "resources/byte_order.h"

namespace resources {

namespace {

// Looks up numbered, NUL-terminated texts in a block held in memory. getmsg checks the tag, then
// goes through messageText, which relies on messageCount to bound the number before it reads the
// offset entry. A failure after the tag check ends here, where dest is emptied and the reason
// traced. getnum stands apart and needs no block.
int rejectText(int n, std::span<char> dest, const char* problem) {
    if (!dest.empty()) dest[0] = '\0';
    platform::trace("getmsg(%d): %s", n, problem);
    platform::trace("not found");
    return -1;
}

// Where the offset table ends: the count is not stored, so entries are read while they lie
// below the lowest text offset met so far. An entry pointing back into the header or at the
// table read so far cannot be where a text starts: it does not end the table, and only its
// own message is unusable.
size_t tableEnd(std::span<const uint8_t> block) {
    size_t end = block.size();
    for (size_t at = kMsgHeaderSize; at + 2 <= end; at += 2) {
        const size_t offset = readLe16(block.data() + at);
        if (offset >= at + 2) end = std::min(end, offset);
    }
    return end;
}

}  // namespace

bool hasMsgTag(std::span<const uint8_t> block) {
    return block.size() >= sizeof kMsgTag && std::memcmp(block.data(), kMsgTag, 3) == 0;
}

size_t messageCount(std::span<const uint8_t> block) {
    if (!hasMsgTag(block) || block.size() < kMsgHeaderSize) return 0;
    return (tableEnd(block) - kMsgHeaderSize) / 2;
}

std::optional<std::string_view> messageText(std::span<const uint8_t> block, int n,
                                            const char*& problem) {
    problem = nullptr;
    if (!hasMsgTag(block)) {
        problem = "no msg tag";
        return std::nullopt;
    }
    const size_t count = messageCount(block);
    if (n < 0 || static_cast<size_t>(n) >= count) {
        problem = "message number outside the offset table";
        return std::nullopt;
    }
    const size_t offset = readLe16(block.data() + kMsgHeaderSize + 2 * static_cast<size_t>(n));
    if (offset < kMsgHeaderSize + 2 * count) {
        problem = "text offset inside the header or the offset table";
        return std::nullopt;
    }
    if (offset >= block.size()) {
        problem = "text offset outside the block";
        return std::nullopt;
    }
    const char* text = reinterpret_cast<const char*>(block.data() + offset);
    const void* nul = std::memchr(text, 0, block.size() - offset);
    if (!nul) {
        problem = "text has no NUL inside the block";
        return std::nullopt;
    }
    return std::string_view(text, static_cast<size_t>(static_cast<const char*>(nul) - text));
}

int getmsg(std::span<const uint8_t> block, int n, std::span<char> dest) {
    platform::trace("getmsg(%d) ", n);
    if (!hasMsgTag(block)) {
        platform::trace("not found");
        return -1;
    }
    const char* problem = nullptr;
    const auto text = messageText(block, n, problem);
    if (!text) return rejectText(n, dest, problem);
    // Equal sizes are refused too, because the NUL needs one more byte; this also turns away an
    // empty dest.
    if (text->size() >= dest.size()) return rejectText(n, dest, "text does not fit the text buffer");
    std::memcpy(dest.data(), text->data(), text->size());
    dest[text->size()] = '\0';
    platform::trace("find");
    return 0;
}

int getnum(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c == '\0') break;
        if (c < '0' || c > '9') continue;
        const int digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined. For digit 8 the limit is
        // (2147483647 - 8) / 10 = 214748363, so 214748364 saturates, and further digits keep it
        // there.
        value = value > (INT_MAX - digit) / 10 ? INT_MAX : value * 10 + digit;
    }
    return value;
}

}  // namespace resources
