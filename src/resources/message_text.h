// The text form of message blocks: "@@ N" lines, each followed by message N's text in UTF-8.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/text_lines.h"

namespace resources {

// One message of the text form: the line of its "@@ N" and its text in GBK.
struct MessageSource {
    size_t line = 0;
    std::string gbk;
};
using MessageSources = std::map<long, MessageSource>;  // by message number

// A text line of the form without its leading backslash (one that starts no "\xHH"), and
// the line that writes a text back: a backslash in front when it would read as a header or
// begins with a backslash.
std::string_view unescapedTextLine(std::string_view line);
std::string textLineSource(std::string_view text);

// Reads the text form. False with problem on a malformed source or a text line without a
// GBK form (the problem names that line).
bool parseMessages(std::string_view source, MessageSources& messages, SourceProblem& problem);
// Lays the messages out as a block. False when it would not fit the game's message buffer;
// the problem names the message with which it passes the limit.
bool layOutMessageBlock(const MessageSources& messages, std::vector<uint8_t>& block,
                        SourceProblem& problem);
// Both steps. False with problem on any of their failures.
bool buildMessageBlock(std::string_view source, std::vector<uint8_t>& block,
                       SourceProblem& problem);
// Writes the text form of a block, which builds back to the same texts.
bool dumpMessageBlock(std::span<const uint8_t> block, std::string& source, std::string& problem);

}  // namespace resources
