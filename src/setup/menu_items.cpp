// The program group of the game, its help page and its uninstaller.
#include "setup/menu_items.h"

#include "platform/host/ascii_case.h"
#include "platform/host/gbk_text.h"
#include "platform/host/host_folders.h"
#include "platform/platform.h"

namespace setup {
namespace {

// Turns Program Manager command strings into menu entries that start host programs.
// sendGroupCommands builds the strings and vm_ProgManCmd executes each one, with resolveItem as
// the callback that maps an item's Windows command line to a host command and folder. The host
// paths come from a Programs value. Removal finds the group by the same kGroup, so a changed name
// would leave groups created under the old one behind.
constexpr const char* kGroup = "Brennholt Zezudereror";
constexpr const char* kIcon = "velmoranth";
// Desktops that ignore the group's merged menu file the items by this registered category.
constexpr const char* kMainCategory = "Game";

// A failed conversion gives an empty string, so callers get no error to handle.
std::string gbk(std::string_view utf8) { return platform::utf8ToGbk(utf8).value_or(std::string()); }

// A path without a slash lies in ".", and a file directly below the root keeps the root: "/setup"
// gives "/", while "/usr/bin/setup" gives "/usr/bin".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

Programs programsBesideInstaller() {
    std::string installer = platform::programPath();
    if (installer.empty()) installer = "setup";
    const std::string folder = folderOf(installer);
    Programs programs{folder + "/Velmoranth", installer, folder + "/Velmoranth.html"};
    // Installed, the page lives with the game's data rather than beside the programs.
    const std::string installed = folderOf(folder) + "/share/velmoranth/Velmoranth.html";
    // For /usr/bin/setup the page is looked for as /usr/bin/Velmoranth.html, then as
    // /usr/share/velmoranth/Velmoranth.html. When neither is readable the first path stays.
    if (!platform::readableFile(programs.helpPage) && platform::readableFile(installed))
        programs.helpPage = installed;
    return programs;
}

std::optional<platform::progman::Launch> resolveItem(std::string_view commandLineGbk,
                                                     const Programs& programs) {
    const size_t backslash = commandLineGbk.rfind('\\');
    if (backslash == std::string_view::npos) return std::nullopt;
    const std::string_view file = commandLineGbk.substr(backslash + 1);
    std::string folder(commandLineGbk.substr(0, backslash));
    if (folder.size() == 2) folder += '\\';  // "D:" names the current folder of D:, not its root
    auto host = platform::hostPath(folder);
    if (!host) return std::nullopt;
    platform::progman::Launch launch{{}, *host, kIcon, kMainCategory, {}};
    if (platform::equalsIgnoringAsciiCase(file, "Velmoranth.exe")) {
        launch.argv = {programs.game};
        launch.comment = "开始游戏";
    } else if (platform::equalsIgnoringAsciiCase(file, "Velmoranth.hlp")) {
        launch.argv = {"xdg-open", programs.helpPage};
        launch.comment = "游戏的说明";
    } else if (platform::equalsIgnoringAsciiCase(file, "UnInstall.exe")) {
        launch.argv = {programs.installer, "--uninstall"};
        launch.comment = "卸载游戏,存档可以保留";
    } else {
        // Just the three names above have a host counterpart; another file name gives nullopt, as
        // does a folder without a host path.
        return std::nullopt;
    }
    return launch;
}

int vm_ProgManCmd(std::string_view commandGbk, const Programs& programs) {
    auto resolve = [&programs](std::string_view line) { return resolveItem(line, programs); };
    return platform::progman::execute(commandGbk, resolve) ? 1 : 0;
}

void sendGroupCommands(const std::string& sourceGbk, const Programs& programs) {
    const std::string group = kGroup;
    // The opening quote is closed by each AddItem below: source "D:\SETUP" gives
    // "D:\SETUP\Velmoranth.exe". A drive root "D:" gives "D:\Velmoranth.exe", which resolveItem
    // turns back into the root folder.
    const std::string item = "\"" + sourceGbk + "\\";
    const std::string help = gbk("在线帮助");
    const std::string commands[] = {
        "[CreateGroup(" + group + ")][ShowGroup(" + group + ",1)]",
        "[ReplaceItem(Lumenbrookvale)]",
        "[AddItem(" + item + "Velmoranth.exe\",Lumenbrookvale)]",
        "[ReplaceItem(" + help + ")]",
        "[AddItem(" + item + "Velmoranth.hlp\"," + help + ")]",
        "[ReplaceItem(UnInstall)]",
        "[AddItem(" + item + "UnInstall.exe\",UnInstall)]",
    };
    // The order matters: the group has to exist before its items, and ReplaceItem removes an old
    // entry so that the AddItem after it does not leave two. A failed command is traced and the
    // remaining ones are still sent.
    for (const auto& command : commands)
        if (!vm_ProgManCmd(command, programs))
            platform::trace("setup: menu command failed: %s", command.c_str());
}

bool removeGroup(const Programs& programs) {
    return vm_ProgManCmd(std::string("[DeleteGroup(") + kGroup + ")]", programs) == 1;
}

}  // namespace setup
