// The folder browser's content without its widgets: the folder being browsed, its
// sub-folders as "[NAME]" and the drives as "[-c-]", as the directory list boxes show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace setup {

// "[..]" (below a root) and "[NAME]" for each sub-folder of current (GBK), sorted ignoring
// ASCII case; names the program's code page cannot spell and hidden ones are left out.
std::vector<std::string> subfolderEntries(const std::string& currentGbk);
// "[-c-]" for every mapped drive letter.
std::vector<std::string> driveEntries();
// The drive entry of a folder's letter, or -1: at most 26 entries are looked at.
int driveEntryIndex(const std::vector<std::string>& entries, const std::string& currentGbk);

// Enters a list entry ("[..]" or "[NAME]"); false, current unchanged, when that fails.
bool enterEntry(std::string& currentGbk, std::string_view entry);
// Makes the root of a drive entry current; false, current unchanged, when that fails.
bool enterDrive(std::string& currentGbk, std::string_view entry);
// What OK hands back: the folder without a trailing backslash ("C:\" becomes "C:").
std::string browserResult(const std::string& currentGbk);
// A folder as the browser shows it: a drive alone ("D:") becomes its root ("D:\").
std::string browsedFolder(const std::string& folderGbk);

}  // namespace setup
