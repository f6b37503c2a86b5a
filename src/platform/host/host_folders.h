// Host folder and file checks the installer and the tools ask for by host path.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// stat and S_ISDIR: whether a host path names a folder (a link to one counts).
bool isFolder(const std::string& hostPath);
// opendir and readdir: the names of the folders inside a host folder (links to folders count),
// in the order the host lists them; nullopt when it cannot be listed.
std::optional<std::vector<std::string>> listSubfolders(const std::string& hostFolder);
// The regular files anywhere below a host folder, as host paths in name order, folders walked
// depth first (links followed, to at most 8 levels); empty when nothing can be listed.
std::vector<std::string> filesBelow(const std::string& hostFolder);
// mkdir of one folder whose parent exists: open to everyone, or to its owner only. False
// (errno set, EEXIST when it is there already) on failure.
bool makeFolder(const std::string& hostFolder, bool ownerOnly = false);
// rmdir: removes a host folder only when it is empty. False (errno set) otherwise.
bool removeEmptyFolder(const std::string& hostFolder);
// access(W_OK | X_OK): whether files can be made inside a host folder.
bool writableFolder(const std::string& hostFolder);
// access(R_OK): whether this process may read a host file (errno set when not).
bool readableFile(const std::string& hostFile);
// GetModuleFileName: the host path of the running program; empty when unknown.
std::string programPath();
// A file named as it would lie beside the running program (the program's folder joined with
// the name); empty when the program's path is unknown.
std::string besideProgram(std::string_view name);

}  // namespace platform
