// The install dialog's logic: the proposed folder, and the checks and folder creation of
// its OK button.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "setup/prompter.h"

namespace setup {

// The edit control holds at most this many bytes of the program's code page.
constexpr size_t kMaxFolderText = 225;

enum class DialogResult { Stay, Ok, Cancel };

// OnInitDialog: sets defaultDir and returns the folder to propose (GBK): the default below
// the root of A: if it is mapped, else of C:, else of the first mapped drive.
std::string initialInstallFolder();

// OnOK on the edit control's text (UTF-8). Stay: a warning was shown and the player may
// correct the text. Cancel: the installation is abandoned after a message. Ok: the folder
// and its SaveData folder exist and instFile holds the folder.
DialogResult checkInstallFolder(std::string_view textUtf8, Prompter& prompter);

// _chdir: true when the folder exists; it becomes currentFolder.
bool enterFolder(std::string_view windowsFolderGbk);
// _chdir, else _mkdir (one level): true when the folder exists afterwards. A folder made
// current becomes currentFolder.
bool enterOrCreate(std::string_view windowsFolderGbk);

}  // namespace setup
