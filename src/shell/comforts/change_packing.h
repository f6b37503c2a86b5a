// A fast packing of the rollback's changes: repeats found through a hash of the next four
// bytes and written as copies from earlier in the output, as the fast LZ77 coders do.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace shell::comforts {

// A count of seven bits a byte, lowest first; takeCount is false when the bytes end inside it.
void putCount(std::vector<uint8_t>& out, size_t n);
bool takeCount(std::span<const uint8_t> in, size_t& at, size_t& n);

std::vector<uint8_t> packBytes(std::span<const uint8_t> bytes);
// The bytes again; nullopt when the packing is damaged or unpacks to more than maxSize.
std::optional<std::vector<uint8_t>> unpackBytes(std::span<const uint8_t> packed, size_t maxSize);

}  // namespace shell::comforts
