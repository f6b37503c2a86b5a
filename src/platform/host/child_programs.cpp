// Starting programs with posix_spawnp and collecting their exit status with waitpid.
#include "platform/host/child_programs.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace platform {

std::optional<ProgramId> startProgram(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        errno = EINVAL;
        return std::nullopt;
    }
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (auto& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int error =
        posix_spawnp(&pid, args[0].c_str(), nullptr, nullptr, pointers.data(), environ);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    return pid;
}

std::optional<int> programStatus(ProgramId id, bool wait) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(static_cast<pid_t>(id), &status, wait ? 0 : WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return std::nullopt;
    if (ended < 0 || !WIFEXITED(status)) return kProgramKilled;
    return WEXITSTATUS(status);
}

std::optional<int> runProgram(const std::vector<std::string>& argv) {
    const auto id = startProgram(argv);
    if (!id) return std::nullopt;
    return programStatus(*id, true);
}

}  // namespace platform
