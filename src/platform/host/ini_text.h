// INI text as the profile store and the drive map keep it, parsed without touching files.
// Lines are kept verbatim, so rewriting a file changes only the entry that was set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ini {

// Longer lines are damaged data: never read as a section or an entry, kept on rewrite.
constexpr size_t kMaxLineBytes = 4096;

// The text split into lines without their "\n" or "\r\n" ends (and without a leading BOM);
// splitting joined lines gives the same lines again.
std::vector<std::string> splitLines(std::string_view text);
// The lines joined again, each ended by "\n".
std::string joinLines(const std::vector<std::string>& lines);

// The value of an entry; nullopt when the section or the entry is missing. Names compare
// ignoring ASCII case, blanks around names and values are not part of them, and one pair of
// double quotes around a value is taken off. When an entry occurs more than once in the
// section (or in repeated headers of it) the first occurrence wins, as the Windows profile
// reader does. Lines after a header without its ']' belong to no section.
std::optional<std::string> findValue(const std::vector<std::string>& lines,
                                     std::string_view section, std::string_view entry);

// Sets an entry: replaces its first occurrence, else adds it under the first header of the
// section, else appends the section. False (lines unchanged) when a name or the value
// cannot be stored in INI text: line breaks, NUL, '=' in an entry name, blanks around a
// name, or a line longer than kMaxLineBytes.
bool setValue(std::vector<std::string>& lines, std::string_view section, std::string_view entry,
              std::string_view value);

}  // namespace platform::ini
