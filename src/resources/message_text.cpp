// The text form of message blocks, in both directions.
#include "resources/message_text.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/host/gbk_text.h"
#include "resources/byte_order.h"
#include "resources/msgblock.h"
#include "resources/source_text.h"
#include "resources/text_lines.h"

namespace resources {

namespace {

constexpr size_t kMessageBufferSize = 32768;
constexpr int kMaxMessage = 32767;

// The number of a "@@ N" line (blanks allowed around N), or nullopt for a text line.
std::optional<long> headerNumber(std::string_view line) {
    if (line.substr(0, 3) != "@@ ") return std::nullopt;
    const auto words = splitWords(line.substr(3));
    if (words.size() != 1) return std::nullopt;
    return parseNumber(words[0], 0, 9999999);
}

// A line that starts like a header and is not one ("@@1", "@@ 2x", "@@ 3 # note"): meant as
// one, it would otherwise become text of the message before it.
bool looksLikeHeader(std::string_view line) {
    if (line.substr(0, 2) != "@@") return false;
    line.remove_prefix(2);
    while (!line.empty() && (line[0] == ' ' || line[0] == '\t')) line.remove_prefix(1);
    return !line.empty() && line[0] >= '0' && line[0] <= '9';
}

bool hexPair(std::string_view text, size_t at) {
    return at + 2 <= text.size() && std::isxdigit(static_cast<unsigned char>(text[at])) &&
           std::isxdigit(static_cast<unsigned char>(text[at + 1]));
}

// "\xHH" at a position of a text line: a byte written as it is.
bool escapeAt(std::string_view text, size_t at) {
    return text.substr(at, 2) == "\\x" && hexPair(text, at + 2);
}

// A text line in GBK: UTF-8 converted, each "\xHH" one byte as written (the speaker's bracket
// codes of the window have no UTF-8 form). nullopt when a character has no GBK form.
std::optional<std::string> lineToGbk(std::string_view text) {
    std::string gbk;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !escapeAt(text, i)) continue;
        const auto converted = platform::utf8ToGbk(text.substr(start, i - start));
        if (!converted) return std::nullopt;
        gbk += *converted;
        if (i == text.size()) break;
        gbk += static_cast<char>(std::stoi(std::string(text.substr(i + 2, 2)), nullptr, 16));
        i += 3;
        start = i + 1;
    }
    return gbk;
}

// A GBK text line in the text form: UTF-8, a double-byte code without a UTF-8 form as
// "\xHH\xHH", a backslash that would read as an escape as "\x5C". nullopt for bytes that are
// no GBK character at all.
std::optional<std::string> gbkToLine(std::string_view gbk) {
    std::string line;
    char hex[12];
    for (size_t i = 0; i < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        if (lead < 0x80) {
            line += escapeAt(gbk, i) ? std::string("\\x5C") : std::string(1, gbk[i]);
            ++i;
            continue;
        }
        if (!platform::isGbkLeadByte(lead) || i + 1 >= gbk.size() ||
            !platform::isGbkTrailByte(static_cast<unsigned char>(gbk[i + 1])))
            return std::nullopt;
        if (const auto utf8 = platform::gbkToUtf8(gbk.substr(i, 2))) {
            line += *utf8;
        } else {
            std::snprintf(hex, sizeof hex, "\\x%02X\\x%02X", lead,
                          static_cast<unsigned char>(gbk[i + 1]));
            line += hex;
        }
        i += 2;
    }
    return line;
}

}  // namespace

std::string_view unescapedTextLine(std::string_view line) {
    const bool escaped = !line.empty() && line[0] == '\\' && !escapeAt(line, 0);
    return line.substr(escaped ? 1 : 0);
}

std::string textLineSource(std::string_view text) {
    const bool escape = looksLikeHeader(text) || (!text.empty() && text[0] == '\\');
    return (escape ? "\\" : "") + std::string(text);
}

bool parseMessages(std::string_view source, MessageSources& messages, SourceProblem& problem) {
    messages.clear();
    MessageSource* current = nullptr;  // the message whose lines are being read
    long currentNumber = 0;
    bool firstLine = false;
    size_t lineNumber = 0;
    auto bad = [&](std::string what) {
        problem = {lineNumber, std::move(what)};
        return false;
    };
    for (std::string_view line : sourceLines(source)) {
        ++lineNumber;
        if (const auto n = headerNumber(line)) {
            if (*n > kMaxMessage)
                return bad("message number " + std::to_string(*n) + " is above 32767");
            auto [it, fresh] = messages.try_emplace(*n, MessageSource{lineNumber, {}});
            if (!fresh)
                return bad("message " + std::to_string(*n) + " was already given at line " +
                           std::to_string(it->second.line));
            current = &it->second;
            currentNumber = *n;
            firstLine = true;
            continue;
        }
        if (!current) {
            if (line.empty() || line[0] == '#') continue;
            return bad("text before the first '@@ N' line");
        }
        if (looksLikeHeader(line))
            return bad("'" + std::string(line) +
                       "' looks like a mistyped '@@ N' header (write '@@ N' alone on its line, "
                       "or start a text line with '\\')");
        // A leading backslash (not one of an escape) lets a text line begin like a header or
        // with a backslash.
        const std::string_view text = unescapedTextLine(line);
        const std::string message = "message " + std::to_string(currentNumber) + ": ";
        if (text.find('\0') != std::string_view::npos) return bad(message + "contains a NUL byte");
        const auto gbk = lineToGbk(text);
        if (!gbk) {
            auto p =
                gbkProblem(line, lineNumber).value_or(SourceProblem{lineNumber, "no GBK form"});
            p.what = message + p.what;
            problem = std::move(p);
            return false;
        }
        if (!firstLine) current->gbk += '\n';
        firstLine = false;
        current->gbk += *gbk;
    }
    return true;
}

bool layOutMessageBlock(const MessageSources& messages, std::vector<uint8_t>& block,
                        SourceProblem& problem) {
    const size_t count = messages.empty() ? 0 : static_cast<size_t>(messages.rbegin()->first) + 1;
    block.assign(resources::kMsgHeaderSize + 2 * count, 0);
    std::copy(std::begin(resources::kMsgTag), std::end(resources::kMsgTag), block.begin());
    // The message with which the block passes the buffer's size; the offset table alone
    // passes it with the highest number.
    size_t overLine = block.size() > kMessageBufferSize ? messages.rbegin()->second.line : 0;
    // Equal texts (and the empty ones of unused numbers) are stored once.
    std::map<std::string, size_t> stored;
    for (size_t n = 0; n < count && block.size() <= 0xFFFF; ++n) {
        const auto it = messages.find(static_cast<long>(n));
        const std::string& gbk = it == messages.end() ? std::string() : it->second.gbk;
        auto [at, fresh] = stored.try_emplace(gbk, block.size());
        if (fresh) {
            block.insert(block.end(), gbk.begin(), gbk.end());
            block.push_back(0);
        }
        if (!overLine && block.size() > kMessageBufferSize)
            overLine = it == messages.end() ? messages.rbegin()->second.line : it->second.line;
        resources::writeLe16(block.data() + resources::kMsgHeaderSize + 2 * n,
                             static_cast<uint32_t>(at->second));
    }
    if (overLine) {
        problem = {overLine, "the block would be " + std::to_string(block.size()) +
                                 " bytes or more, larger than the game's 32768-byte message "
                                 "buffer (it passes the limit with this message)"};
        return false;
    }
    return true;
}

bool buildMessageBlock(std::string_view source, std::vector<uint8_t>& block,
                       SourceProblem& problem) {
    MessageSources messages;
    return parseMessages(source, messages, problem) && layOutMessageBlock(messages, block, problem);
}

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
        source += "@@ " + std::to_string(n) + "\n";
        for (std::string_view gbkLine : splitOn(*gbk, '\n')) {
            const auto line = gbkToLine(gbkLine);
            if (!line) {
                problem = "message " + std::to_string(n) + ": the text is not GBK";
                return false;
            }
            source += textLineSource(*line);
            source += '\n';
        }
    }
    return true;
}

}  // namespace resources
