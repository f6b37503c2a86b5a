// Starting programs with posix_spawnp and collecting their exit status with waitpid.
#include "platform/host/child_programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Both startProgram forms go through spawn, which turns the argument list into the null-terminated
// pointer array posix_spawnp wants, and they differ only in the file actions they hand it. The
// process id that comes back is what programStatus gives to waitpid, and runProgram chains the two
// with a blocking wait. Programs get this process's environment through environ.
extern char** environ;

namespace platform {

namespace {

std::optional<ProgramId> spawn(const std::vector<std::string>& argv,
                               const posix_spawn_file_actions_t* actions) {
    if (argv.empty()) {
        errno = EINVAL;
        return std::nullopt;
    }
    // The pointers must not be const and must stay valid during the call, so they point into this
    // copy.
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (auto& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    pid_t pid = 0;
    const int error =
        posix_spawnp(&pid, args[0].c_str(), actions, nullptr, pointers.data(), environ);
    if (error != 0) {
        // posix_spawnp returns its error code, which is copied because callers look in errno.
        errno = error;
        return std::nullopt;
    }
    return pid;
}

}  // namespace

std::optional<ProgramId> startProgram(const std::vector<std::string>& argv) {
    return spawn(argv, nullptr);
}

std::optional<ProgramId> startProgram(const std::vector<std::string>& argv,
                                      const std::string& outputFile) {
    posix_spawn_file_actions_t actions;
    if (const int error = posix_spawn_file_actions_init(&actions); error != 0) {
        errno = error;
        return std::nullopt;
    }
    int error = posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(),
                                                 O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: standard error duplicates the descriptor that now leads to the file,
    // so both streams share one write position.
    if (error == 0) error = posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::optional<ProgramId> id;
    if (error == 0)
        id = spawn(argv, &actions);
    else
        errno = error;
    posix_spawn_file_actions_destroy(&actions);
    return id;
}

std::optional<int> programStatus(ProgramId id, bool wait) {
    int status = 0;
    pid_t ended = 0;
    do {
        ended = waitpid(static_cast<pid_t>(id), &status, wait ? 0 : WNOHANG);
    } while (ended < 0 && errno == EINTR);
    if (ended == 0) return std::nullopt;
    // An id that was already reaped makes waitpid fail and ends here too.
    if (ended < 0 || !WIFEXITED(status)) return kProgramKilled;
    return WEXITSTATUS(status);
}

std::optional<int> runProgram(const std::vector<std::string>& argv) {
    const auto id = startProgram(argv);
    if (!id) return std::nullopt;
    return programStatus(*id, true);
}

}  // namespace platform
