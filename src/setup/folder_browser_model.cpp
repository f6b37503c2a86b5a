// Listing and walking folders through the drive map, for the folder browser.
#include "setup/folder_browser_model.h"

#include <algorithm>

#include "platform/host/ascii_case.h"
#include "platform/host/gbk_text.h"
#include "platform/host/host_folders.h"
#include "platform/platform.h"
#include "setup/install_checks.h"

namespace setup {
namespace {

// Turns GBK Windows paths into bracketed list entries and entries back into paths, with
// platform::hostPath deciding what exists. The listing functions only read; enterEntry and
// enterDrive build a candidate path and pass it to enterFolder, which also records it in
// state().currentFolder. A root is held as three characters such as "C:\", and other folders carry
// no trailing backslash.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(platform::asciiLower(x)) <
               static_cast<unsigned char>(platform::asciiLower(y));
    });
}

bool isRoot(const std::string& folder) { return folder.size() == 3 && folder[2] == '\\'; }

std::string parentOf(const std::string& folder) {
    const size_t backslash = folder.rfind('\\');
    // The backslash at index 2 belongs to the root and is kept: "C:\Games" gives "C:\", while
    // "C:\Games\Old" gives "C:\Games".
    return backslash <= 2 ? folder.substr(0, 3) : folder.substr(0, backslash);
}

}  // namespace

std::vector<std::string> subfolderEntries(const std::string& currentGbk) {
    std::vector<std::string> entries;
    auto host = platform::hostPath(currentGbk);
    auto names = host ? platform::listSubfolders(*host) : std::nullopt;
    // A folder that is unmapped or cannot be listed gives an empty list, without even "[..]".
    if (!names) return entries;
    for (const std::string& name : *names) {
        if (name[0] == '.') continue;
        if (auto gbk = platform::utf8ToGbk(name)) entries.push_back("[" + *gbk + "]");
    }
    if (!isRoot(currentGbk)) entries.push_back("[..]");
    // Bytes compare as unsigned, so GBK names come after ASCII ones. "[..]" is sorted like the
    // rest: ahead of letters and digits, but behind a name starting with '!' or '-'.
    std::sort(entries.begin(), entries.end(), lessIgnoringCase);
    return entries;
}

std::vector<std::string> driveEntries() {
    std::vector<std::string> entries;
    // The letter lands at index 2 of a five-character entry, the shape that driveEntryIndex and
    // enterDrive expect.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        if (platform::hostPath(std::string{letter, ':', '\\'}))
            entries.push_back(std::string("[-") + letter + "-]");
    return entries;
}

int driveEntryIndex(const std::vector<std::string>& entries, const std::string& currentGbk) {
    if (currentGbk.empty()) return -1;
    const char letter = platform::asciiLower(currentGbk[0]);
    for (size_t i = 0; i < entries.size() && i < 26; ++i)
        if (entries[i].size() > 2 && platform::asciiLower(entries[i][2]) == letter) return int(i);
    return -1;
}

bool enterEntry(std::string& currentGbk, std::string_view entry) {
    if (entry.size() < 3 || entry.front() != '[' || entry.back() != ']') return false;
    const std::string name(entry.substr(1, entry.size() - 2));
    std::string next;
    if (name == "..")
        next = parentOf(currentGbk);
    else
        next = isRoot(currentGbk) ? currentGbk + name : currentGbk + "\\" + name;
    // The caller's string changes only after enterFolder succeeds, so it and state().currentFolder
    // move together.
    if (!enterFolder(next)) return false;
    currentGbk = next;
    return true;
}

bool enterDrive(std::string& currentGbk, std::string_view entry) {
    if (entry.size() != 5 || entry.substr(0, 2) != "[-") return false;
    // Clearing bit 0x20 makes the letter upper case: 'c' (0x63) becomes 'C' (0x43), so "[-c-]"
    // leads to "C:\".
    const std::string root{char(entry[2] & ~0x20), ':', '\\'};
    if (!enterFolder(root)) return false;
    currentGbk = root;
    return true;
}

std::string browserResult(const std::string& currentGbk) {
    std::string folder = currentGbk;
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

std::string browsedFolder(const std::string& folderGbk) {
    return folderGbk.size() == 2 ? folderGbk + "\\" : folderGbk;
}

}  // namespace setup
