// The OK button of the install dialog: drive, root, characters, free space, then the folders.
#include "setup/install_checks.h"

#include "platform/host/gbk_text.h"
#include "platform/host/host_folders.h"
#include "platform/platform.h"
#include "setup/setup_state.h"
#include "setup/texts.h"

namespace setup {
namespace {

constexpr uint64_t kMinimumFreeBytes = 1024 * 1024;
constexpr const char* kDefaultDir = "Program Files\\Brennholt\\Velmoranth";
constexpr const char* kSaveData = "\\SaveData";
// The install folder never goes into a menu command (only the quoted medium folder does),
// so ')' and ']' stay allowed, as in "C:\Program Files (x86)".
constexpr std::string_view kRefused = ".:;<>?|*/\"";

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// _chdrive: a mapped letter whose folder exists or can be made.
bool driveUsable(char letter) {
    auto root = platform::hostPath(std::string{letter, ':', '\\'});
    return root && (platform::isFolder(*root) || platform::makeFolders(*root));
}

bool driveMapped(char letter) { return platform::hostPath(std::string{letter, ':', '\\'}).has_value(); }

// Calls f(i) for every byte position i >= from that starts a character, so a GBK trail
// byte is never taken for the '\' or the punctuation it happens to equal.
template <typename F>
void forEachCharacter(std::string_view p, size_t from, F f) {
    for (size_t i = 0; i < p.size(); ++i) {
        if (i >= from) f(i);
        if (platform::isGbkLeadByte(static_cast<unsigned char>(p[i]))) ++i;
    }
}

bool writableFolder(std::string_view windowsFolder) {
    auto host = platform::hostPath(windowsFolder);
    return host && platform::writableFolder(*host);
}

}  // namespace

std::string initialInstallFolder() {
    state().defaultDir = kDefaultDir;
    char drive = 0;
    if (driveMapped('A'))
        drive = 'A';
    else if (driveMapped('C'))
        drive = 'C';
    for (char letter = 'A'; letter <= 'Z' && !drive; ++letter)
        if (driveMapped(letter)) drive = letter;
    return std::string{drive ? drive : 'C', ':', '\\'} + state().defaultDir;
}

bool enterFolder(std::string_view windowsFolderGbk) {
    auto host = platform::hostPath(windowsFolderGbk);
    if (!host || !platform::isFolder(*host)) return false;
    state().currentFolder = std::string(windowsFolderGbk);
    return true;
}

bool enterOrCreate(std::string_view windowsFolderGbk) {
    if (enterFolder(windowsFolderGbk)) return true;
    auto host = platform::hostPath(windowsFolderGbk);
    return host && platform::makeFolder(*host);
}

DialogResult checkInstallFolder(std::string_view textUtf8, Prompter& prompter) {
    auto warn = [&prompter](const char* text) {
        prompter.message(text, texts::kWarningTitle, Icon::Exclamation);
        return DialogResult::Stay;
    };
    auto abandon = [&prompter](const char* text) {
        prompter.message(text, texts::kInstallTitle, Icon::Stop);
        return DialogResult::Cancel;
    };
    auto gbk = platform::utf8ToGbk(textUtf8);
    if (!gbk) {
        prompter.message(texts::kIllegalCharacter, texts::kInstallTitle, Icon::Exclamation);
        return DialogResult::Stay;
    }
    const std::string& p = *gbk;
    if (p.size() > kMaxFolderText) return warn(texts::kTooLong);
    // The checks read the text as the zero-terminated buffer it was: past its end is '\0'.
    auto at = [&p](size_t i) { return i < p.size() ? p[i] : '\0'; };
    if (at(1) != ':') return warn(texts::kNoDriveName);
    if (!isLetter(p[0])) return warn(texts::kBadDrive);
    if (!driveUsable(char(p[0] & ~0x20))) return warn(texts::kDriveUnusable);
    if (at(2) != '\\') return warn(texts::kNotFromRoot);
    bool refused = false;
    forEachCharacter(p, 2, [&](size_t i) { refused |= kRefused.find(p[i]) != std::string_view::npos; });
    if (refused) {
        prompter.message(texts::kIllegalCharacter, texts::kInstallTitle, Icon::Exclamation);
        return DialogResult::Stay;
    }

    // An unknown amount of free space does not stop the installation: creating the folders
    // will tell whether the drive takes them.
    auto freeBytes = state().freeSpace(std::string_view(p).substr(0, 2));
    if (freeBytes && *freeBytes < kMinimumFreeBytes) return abandon(texts::kDiskFull);

    bool parentsMade = true;
    forEachCharacter(p, 4, [&](size_t i) {
        if (parentsMade && p[i] == '\\') parentsMade = enterOrCreate(std::string_view(p).substr(0, i));
    });
    if (!parentsMade) return abandon(texts::kParentFailed);
    state().instFile = p;
    if (!enterOrCreate(p)) return abandon(texts::kFolderFailed);
    // Every save goes to SaveData: an install without a writable one is no install.
    const std::string saveData = p + kSaveData;
    if (!enterOrCreate(saveData) || !writableFolder(saveData)) return abandon(texts::kFolderFailed);
    return DialogResult::Ok;
}

}  // namespace setup
