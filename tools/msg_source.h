// The text form of message blocks: "@@ N" lines, each followed by message N's text in UTF-8.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vmtool {

// Builds a block from the text form. False with problem ("line N: ...") on a malformed
// source, a text without a GBK form, or a block too large for the game's message buffer.
bool buildMessageBlock(std::string_view source, std::vector<uint8_t>& block,
                       std::string& problem);
// Writes the text form of a block, which builds back to the same texts.
bool dumpMessageBlock(std::span<const uint8_t> block, std::string& source, std::string& problem);

}  // namespace vmtool
