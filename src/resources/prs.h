// The "prs" compressed stream every pack member is stored in, and its decompressor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace resources {

// Header: tag "prs\0", u32 decompressed size, 8 bytes the game never reads.
constexpr size_t kPrsHeaderSize = 16;
constexpr uint8_t kPrsTag[4] = {'p', 'r', 's', 0};
// Back-references reach at most this far back and copy between 3 and 272 bytes.
constexpr unsigned kPrsMaxDistance = 4095;
constexpr unsigned kPrsMinLength = 3;
constexpr unsigned kPrsShortMaxLength = 17;
constexpr unsigned kPrsMaxLength = 272;

bool hasPrsTag(std::span<const uint8_t> stream);
// The decompressed size a tagged stream declares; nullopt without a full header and tag.
std::optional<uint32_t> prsDeclaredSize(std::span<const uint8_t> stream);
// Upper bound on what a stream of this many bytes can produce, so that a tool can size
// its output from the declared size without trusting it.
uint64_t prsMaxOutput(size_t streamSize);

// Decompresses a stream into dst. Returns the decompressed size, or -1 when the stream has
// no tag, declares more than dst holds, or its body is malformed (distance 0 or reaching
// before the output start, a copy past the declared size, a body ending too early); then
// problem (if given) says what is wrong, and dst may hold a partial output. Never reads
// outside src nor writes outside dst or beyond the declared size.
int64_t unpress(std::span<const uint8_t> src, std::span<uint8_t> dst,
                std::string* problem = nullptr);

}  // namespace resources
