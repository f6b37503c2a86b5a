// Host file services the platform layer shares: the per-user base folders, bounded
// whole-file reads and atomic replacement of a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// $XDG_CONFIG_HOME, else ~/.config; empty when neither it nor a home folder is known.
std::string xdgConfigHome();
// $XDG_DATA_HOME, else ~/.local/share; empty when neither it nor a home folder is known.
std::string xdgDataHome();

enum class ReadStatus { Ok, Missing, NotAFile, TooLarge, Unreadable };

// Reads a regular file of at most maxBytes. The size is checked before anything is read.
ReadStatus readHostFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);
// A short description of a failed read, for trace lines ("does not exist", "is too large").
const char* describe(ReadStatus status);

// Creates a folder and its missing parents. False (with errno set) on failure.
bool makeFolders(const std::string& path);

// The folder holding a host path ("." for a bare name).
std::string parentFolder(const std::string& path);
// Flushes a folder, so that a rename inside it survives a power cut.
void flushFolder(const std::string& folder);

// Writes all bytes to a file descriptor, going on after partial writes and interrupts.
bool writeAll(int fd, std::string_view bytes);
// A new file that replaces path keeps path's permissions; a first file gets the usual ones.
void setNewFileMode(int fd, const std::string& path);

// Replaces a file's contents: writes a temporary file in the same folder, flushes it to the
// disk and renames it over the file. On failure the old file is untouched, no temporary
// file remains and error says what failed.
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace platform
