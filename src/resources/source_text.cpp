// Reading an author's text file: the encoding recognised, line ends made plain line feeds.
#include "resources/source_text.h"

#include <vector>

#include "platform/host/gbk_text.h"

namespace resources {

namespace {

// The offset of the first byte sequence that is not well-formed UTF-8, or nullopt.
std::optional<size_t> firstBadUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = platform::wellFormedUtf8(text, i);
        if (!length) return i;
        i += length;
    }
    return std::nullopt;
}

// A file of UTF-16 text: a byte-order mark, or zero bytes in every other place of its start.
bool looksUtf16(std::span<const uint8_t> bytes) {
    if (bytes.size() >= 2 &&
        ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF)))
        return true;
    size_t zeros = 0;
    const size_t n = std::min<size_t>(bytes.size(), 64);
    for (size_t i = 0; i < n; ++i) zeros += bytes[i] == 0;
    return n >= 4 && zeros * 3 >= n;
}

// The 1-based line and the line's start for a byte offset of a text.
std::pair<size_t, size_t> lineAt(std::string_view text, size_t offset) {
    size_t line = 1, start = 0;
    for (size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') ++line, start = i + 1;
    return {line, start};
}

}  // namespace

size_t columnOf(std::string_view line, size_t offset) {
    size_t column = 1;
    for (size_t i = 0; i < offset && i < line.size();
         i += platform::utf8Length(static_cast<unsigned char>(line[i])))
        ++column;
    return column;
}

std::optional<SourceProblem> gbkProblem(std::string_view line, size_t lineNumber) {
    const auto at = platform::firstWithoutGbk(line);
    if (!at) return std::nullopt;
    return SourceProblem{lineNumber, platform::describeCharacter(line, *at) + " has no GBK form",
                         columnOf(line, *at)};
}

bool decodeSource(std::span<const uint8_t> bytes, std::string& text, SourceProblem& problem) {
    if (looksUtf16(bytes)) {
        problem = {0, "the file is UTF-16 text; save it as UTF-8"};
        return false;
    }
    std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (raw.substr(0, 3) == "\xEF\xBB\xBF") raw.remove_prefix(3);
    text.clear();
    text.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\r') {
            text += raw[i];
        } else if (i + 1 >= raw.size() || raw[i + 1] != '\n') {
            text += '\n';
        }
    }
    if (const auto bad = firstBadUtf8(text)) {
        const auto [line, start] = lineAt(text, *bad);
        const std::string_view lineText(text.data() + start, *bad - start);
        const bool gbk = platform::gbkToUtf8(text).has_value();
        problem = {line,
                   gbk ? "the file is GBK text, not UTF-8; save it as UTF-8"
                       : platform::describeCharacter(text, *bad) +
                             " is not UTF-8; save the file "
                             "as UTF-8",
                   columnOf(lineText, lineText.size())};
        return false;
    }
    return true;
}

}  // namespace resources
