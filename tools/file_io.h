// Whole-file reads and writes of vmtool, with one-line problems naming the file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vmtool {

// Reads the whole file; on failure fills problem ("FILE: what went wrong") and returns false.
bool readFile(const std::string& file, std::vector<uint8_t>& bytes, std::string& problem);
// Writes the file through FILE.tmp, flushed and renamed into place, so a failed write leaves
// any older file as it was.
bool writeFile(const std::string& file, std::span<const uint8_t> bytes, std::string& problem);
// The same for writers whose callers name the failed file themselves. A game reading the old
// file meanwhile goes on reading it whole.
bool writeFile(const std::string& file, std::span<const uint8_t> bytes);

}  // namespace vmtool
