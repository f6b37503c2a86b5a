// The text form of message blocks, in both directions.
#include "msg_source.h"

#include <map>
#include <optional>

#include "platform/gbk_text.h"
#include "resources/byte_order.h"
#include "resources/msgblock.h"
#include "text_lines.h"

namespace vmtool {

namespace {

// Upper bound for the finished block with header, offset table and texts together; a block of
// exactly this size still passes.
constexpr size_t kMessageBufferSize = 32768;
constexpr int kMaxMessage = 32767;

// The number of a "@@ N" line (blanks allowed around N), or nullopt for a text line.
std::optional<long> headerNumber(std::string_view line) {
    // The blank after the two signs is required, and anything but one number in range leaves the
    // line as text: "@@ 7" is a header, "@@ 7 8" and "@@ seven" are not.
    if (line.substr(0, 3) != "@@ ") return std::nullopt;
    const auto words = splitWords(line.substr(3));
    if (words.size() != 1) return std::nullopt;
    // The range is wider than kMaxMessage so that 40000 still counts as a header and gets its own
    // error instead of silently joining the text of the message before it.
    return parseNumber(words[0], 0, 9999999);
}

struct Message {
    std::string gbk;
    // Line of the message's header, counted from 1, which errors about its text or a repeated
    // number point to.
    size_t line;
};

}  // namespace

// Collects the messages by number first and lays the block out afterwards, so the source may give
// them in any order. The block is usable only when this returns true; a failure can leave it
// empty, stale or oversized.
bool buildMessageBlock(std::string_view source, std::vector<uint8_t>& block,
                       std::string& problem) {
    std::map<long, Message> messages;
    // Points into the map, whose elements stay where they are when others are added.
    Message* current = nullptr;  // the message whose lines are being read
    long currentNumber = 0;
    bool firstLine = false;
    std::string utf8;
    size_t lineNumber = 0;
    // Converts the text gathered for the current message. It has to run before the next header
    // replaces current and utf8, and once more after the last line; before the first header it
    // does nothing.
    auto finish = [&]() -> bool {
        if (!current) return true;
        std::string why = "has a character that is not UTF-8 or has no GBK form";
        // A NUL ends a stored text, so one inside a message would cut it short.
        if (utf8.find('\0') != std::string::npos) {
            why = "contains a NUL byte";
        } else if (auto gbk = platform::utf8ToGbk(utf8)) {
            current->gbk = std::move(*gbk);
            return true;
        }
        problem = "line " + std::to_string(current->line) + ": message " +
                  std::to_string(currentNumber) + ": " + why;
        return false;
    };
    for (std::string_view line : sourceLines(source)) {
        ++lineNumber;
        if (const auto n = headerNumber(line)) {
            if (!finish()) return false;
            if (*n > kMaxMessage) {
                problem = "line " + std::to_string(lineNumber) + ": message number " +
                          std::to_string(*n) + " is above 32767";
                return false;
            }
            auto [it, fresh] = messages.try_emplace(*n, Message{{}, lineNumber});
            if (!fresh) {
                problem = "line " + std::to_string(lineNumber) + ": message " +
                          std::to_string(*n) + " was already given at line " +
                          std::to_string(it->second.line);
                return false;
            }
            current = &it->second;
            currentNumber = *n;
            utf8.clear();
            firstLine = true;
            continue;
        }
        if (!current) {
            // Blank lines and # lines are skipped only ahead of the first header; after it they
            // are message text.
            if (line.empty() || line[0] == '#') continue;
            problem = "line " + std::to_string(lineNumber) + ": text before the first '@@ N' line";
            return false;
        }
        // The newline goes between lines, not after them. Testing the flag instead of an empty
        // utf8 keeps leading blank lines: a blank line followed by "a" gives a newline and then
        // "a".
        if (!firstLine) utf8 += '\n';
        firstLine = false;
        // A leading backslash lets a text line begin like a header or with a backslash.
        utf8 += line.substr(!line.empty() && line[0] == '\\' ? 1 : 0);
    }
    if (!finish()) return false;

    // The table runs from 0 to the highest number given, so messages 0 and 3 make four entries, 8
    // bytes, and the texts start right behind them.
    const size_t count = messages.empty() ? 0 : static_cast<size_t>(messages.rbegin()->first) + 1;
    block.assign(resources::kMsgHeaderSize + 2 * count, 0);
    std::copy(std::begin(resources::kMsgTag), std::end(resources::kMsgTag), block.begin());
    // Equal texts (and the empty ones of unused numbers) are stored once.
    std::map<std::string, size_t> stored;
    for (size_t n = 0; n < count; ++n) {
        const auto it = messages.find(static_cast<long>(n));
        const std::string& gbk = it == messages.end() ? std::string() : it->second.gbk;
        // The offset counts from the start of the block and is its size before the text is
        // appended. With texts A, B, A the third entry reuses the first one's offset and nothing
        // is added.
        auto [at, fresh] = stored.try_emplace(gbk, block.size());
        if (fresh) {
            block.insert(block.end(), gbk.begin(), gbk.end());
            block.push_back(0);
        }
        // An offset that does not fit 16 bits means that the block is already past the buffer
        // limit, so the size check below is sure to refuse it.
        if (at->second > 0xFFFF) break;  // reported below as too large
        // The data pointer is taken afresh each time, since appending a text may move the block.
        resources::writeLe16(block.data() + resources::kMsgHeaderSize + 2 * n,
                             static_cast<uint32_t>(at->second));
    }
    if (block.size() > kMessageBufferSize) {
        problem = "the block would be " + std::to_string(block.size()) +
                  " bytes, larger than the game's 32768-byte message buffer";
        return false;
    }
    return true;
}

// Writes every number, so unused ones come out as empty messages and shared texts are repeated;
// building from the result merges them again.
bool dumpMessageBlock(std::span<const uint8_t> block, std::string& source, std::string& problem) {
    if (!resources::hasMsgTag(block)) {
        problem = "no msg tag";
        return false;
    }
    const char* why = nullptr;
    const size_t count = resources::messageCount(block);
    source = "# " + std::to_string(count) + " messages\n";
    for (size_t n = 0; n < count; ++n) {
        const auto gbk = resources::messageText(block, static_cast<int>(n), why);
        if (!gbk) {
            problem = "message " + std::to_string(n) + ": " + why;
            return false;
        }
        const auto utf8 = platform::gbkToUtf8(*gbk);
        if (!utf8) {
            problem = "message " + std::to_string(n) + ": the text is not GBK";
            return false;
        }
        source += "@@ " + std::to_string(n) + "\n";
        for (std::string_view line : splitOn(*utf8, '\n')) {
            // Puts a backslash before lines the builder would take for a header or strip: "@@ 5"
            // becomes "\@@ 5". A line such as "@@ five" is no header and stays as it is.
            if (headerNumber(line) || (!line.empty() && line[0] == '\\')) source += '\\';
            source.append(line);
            source += '\n';
        }
    }
    return true;
}

}  // namespace vmtool
