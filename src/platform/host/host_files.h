// Host file services the platform layer shares beyond the seam's own file calls: the reader
// behind every whole-file read, the one atomic writer, and the helpers both use.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

// Reads a regular file into out: when whole, all of it, refusing one larger than maxBytes
// before anything is read; otherwise its first maxBytes. fileSize receives the whole size.
ReadStatus readRegularFile(const std::string& path, size_t maxBytes, bool whole,
                           std::vector<uint8_t>& out, uint64_t& fileSize);

// The folder holding a host path ("." for a bare name).
std::string parentFolder(const std::string& path);

enum class ReplaceStatus { Done, CannotCreate, WriteFailed };
// The one way a file is replaced: the blocks, each with one write, go into a temporary file in
// path's folder (tempPath, written over when a dead writer left it; empty: a fresh hidden
// name), which is flushed to the disk, renamed over path, and the folder flushed. The new
// file keeps path's permissions. On failure the old file is untouched, the temporary file is
// removed and error says what failed.
ReplaceStatus replaceFile(const std::string& path, const std::string& tempPath,
                          std::span<const std::string_view> blocks, std::string& error);

}  // namespace platform
