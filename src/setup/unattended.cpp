// The installer's command-line forms: the dialog's sequence with a given folder, and removal.
#include "setup/unattended.h"

#include <filesystem>
#include <system_error>

#include "platform/desktop/registry_store.h"
#include "platform/host/gbk_text.h"
#include "platform/host/host_folders.h"
#include "platform/platform.h"
#include "setup/install_sequence.h"
#include "setup/instance_checks.h"
#include "setup/setup_state.h"
#include "setup/texts.h"

namespace setup {

namespace {

// Installs or removes the game without dialogs and turns the outcome into an exit status. An
// installation holds the installer's lock while it goes through the start checks, the title, the
// folder check and the records in that order. Removal works through the menu group, the saves and
// the registry key, carrying on after a failure and remembering it in ok.
int installAlone(const std::string& folderUtf8, const Programs& programs, Prompter& prompter) {
    const Begin begin = beginInstall(prompter);
    if (begin != Begin::Go) return begin == Begin::Declined ? 0 : 1;
    // The picture is not shown here; loading it only proves that the installer was started with
    // its files around it.
    if (!loadTitle(prompter)) return 1;
    std::string folder = folderUtf8;
    // The proposed folder is GBK, while the folder check takes the UTF-8 form used on the command
    // line.
    if (folder.empty()) folder = platform::gbkToUtf8(initialInstallFolder()).value_or("");
    DialogResult result = checkInstallFolder(folder, prompter);
    // Called for a refused folder too, since finishInstall is what removes the key when the result
    // is not Ok.
    return finishInstall(result, programs, prompter) ? 0 : 1;
}

}  // namespace

// The dialog's two checks end its run silently; here the caller is told why nothing was done.
int installUnattended(const std::string& folderUtf8, const Programs& programs,
                      Prompter& prompter) {
    if (gameRunning()) {
        prompter.message(texts::kGameRunning, texts::kInstallTitle, Icon::Stop);
        return 1;
    }
    platform::single_instance::Instance self;
    if (installerRunning(self)) {
        prompter.message(texts::kInstallerRunning, texts::kInstallTitle, Icon::Stop);
        return 1;
    }
    // installAlone has several early returns; wrapping it gives them all one release of the lock.
    const int status = installAlone(folderUtf8, programs, prompter);
    platform::single_instance::release(self);
    return status;
}

int uninstall(bool deleteSaves, const Programs& programs, Prompter& prompter) {
    bool ok = removeGroup(programs);
    // Read before the key is deleted below, because this value is what locates the saves.
    // "C:\GAME" leads to "C:\GAME\SaveData"; the default "NoData" means no folder is recorded and
    // the saves are skipped.
    const std::string installed = platform::profileString("Install Directory", "Directory", "NoData");
    auto saves = installed == "NoData" ? std::nullopt : platform::hostPath(installed + "\\SaveData");
    std::error_code error;
    if (saves && std::filesystem::is_directory(*saves, error)) {
        // deleteSaves answers in advance, so the question is not asked. With StderrPrompter the
        // answer is No and the saves stay.
        if (deleteSaves || prompter.askYesNo(texts::kDeleteSaves, texts::kUninstallTitle)) {
            std::filesystem::remove_all(*saves, error);
            ok = ok && !error;
            // The install folder held nothing but the saves; an emptied one goes too.
            if (!error) platform::removeEmptyFolder(std::filesystem::path(*saves).parent_path());
        }
    }
    // The call stands before && so that the key is deleted even when an earlier step failed; that
    // failure still makes the status 1.
    ok = platform::deleteProfileKey() && ok;
    if (ok) prompter.message(texts::kUninstalled, texts::kUninstallTitle, Icon::None);
    return ok ? 0 : 1;
}

}  // namespace setup
