// Decompression of whole prs streams into memory sized from their own (checked) header.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vmtool {

// Decompresses a whole stream; false with problem when it is not a valid stream.
bool decompressStream(std::span<const uint8_t> stream, std::vector<uint8_t>& out,
                      std::string& problem);
// For the dump commands: decompresses bytes that carry the prs tag, leaves others alone.
bool unpackIfCompressed(std::vector<uint8_t>& bytes, std::string& problem);

}  // namespace vmtool
