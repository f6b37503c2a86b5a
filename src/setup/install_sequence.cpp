// Start and end of an installation: store check, source folder, reinstall question, records.
#include "setup/install_sequence.h"

#include "platform/platform.h"
#include "platform/desktop/registry_store.h"
#include "setup/setup_state.h"
#include "setup/texts.h"

namespace setup {
namespace {

// Frames an installation: beginInstall checks the profile store and fixes the source folder,
// loadTitle reads the picture from that folder, and finishInstall writes the records or clears
// them. beginInstall has to come first, because the other two read the state().mydir it sets.
// finishInstall also needs the state().instFile that checkInstallFolder fills in before it returns
// Ok.
constexpr const char* kNoData = "NoData";
constexpr const char* kInstallSection = "Install Directory";
constexpr const char* kSourceSection = "Source Directory";
constexpr const char* kValue = "Directory";

}  // namespace

std::string currentSourceFolder() {
    std::string folder = platform::windowsPathFor(".");
    // Without the trailing backslash a source at "D:\" becomes "D:", and loadTitle can append
    // "\title.bmp" to get "D:\title.bmp".
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

Begin beginInstall(Prompter& prompter) {
    // The store is checked before the profileString call below reads from it.
    const std::string problem = platform::profileStoreProblem();
    if (!problem.empty()) {
        prompter.message(std::string(texts::kStoreDamaged) + " " + problem, texts::kErrorTitle,
                         Icon::Stop);
        return Begin::Failed;
    }
    state().mydir = currentSourceFolder();
    if (state().mydir.empty()) {
        prompter.message(texts::kNotStandalone, texts::kErrorTitle, Icon::None);
        return Begin::Failed;
    }
    state().currentFolder = state().mydir;
    // kNoData goes in as the third argument and is compared with the answer; a different value
    // counts as an earlier install, and only then is the question asked.
    if (platform::profileString(kInstallSection, kValue, kNoData) != kNoData &&
        !prompter.askYesNo(texts::kReinstall, texts::kReinstallTitle))
        return Begin::Declined;
    return Begin::Go;
}

std::optional<TitlePicture> loadTitle(Prompter& prompter) {
    auto host = platform::hostPath(state().mydir + "\\title.bmp");
    std::optional<TitlePicture> picture = host ? openTitlePicture(*host) : std::nullopt;
    // An unmapped path and a picture that cannot be opened end in the same message and an empty
    // result.
    if (!picture) prompter.message(texts::kNotStandalone, texts::kErrorTitle, Icon::None);
    return picture;
}

bool finishInstall(DialogResult result, const Programs& programs, Prompter& prompter) {
    if (result == DialogResult::Ok) {
        sendGroupCommands(state().mydir, programs);
        // The second record is written only if the first succeeded; if either fails, the menu
        // group sent just before is removed again.
        if (platform::writeProfileString(kInstallSection, kValue, state().instFile) &&
            platform::writeProfileString(kSourceSection, kValue, state().mydir))
            return true;
        // Half a record would send the game to a folder that was never accepted.
        prompter.message(texts::kRecordFailed, texts::kInstallTitle, Icon::Stop);
        removeGroup(programs);
    }
    // Reached after a failed record and for results other than Ok. Folders already created are not
    // touched here.
    platform::deleteProfileKey();
    return false;
}

}  // namespace setup
