// One game per user: lock file plus a Unix-domain socket for the raise request.
#include "platform/host/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace platform::single_instance {
namespace {

// An exclusive flock decides which process runs the game, and a socket in the same folder carries
// requests to it. runtimeFolder picks the folder and claimOrSignal tries the lock: the winner
// binds and listens, the loser connects, writes a line and reports that it should exit. The winner
// then polls raiseRequested, which drains waiting connections without blocking. Instance owns both
// descriptors and the socket path until release gives them up.
constexpr const char* kLockName = "/velmoranth.lock";
constexpr const char* kSocketName = "/velmoranth.sock";
// Twenty tries with 50 ms between them give the lock holder about one second to start listening.
constexpr int kConnectAttempts = 20;
constexpr uint32_t kConnectRetryMs = 50;

bool socketAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too, so a path exactly as long as sun_path is already refused.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A private folder of ours: a real directory (not a link), owned by us, closed to others.
bool privateFolder(const std::string& folder) {
    struct stat st {};
    // lstat looks at the link itself, so a symbolic link fails the S_ISDIR test even when it
    // points to a directory.
    if (lstat(folder.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & 077) == 0;
}

// The first instance may hold the lock but not yet listen: retry the connection a while.
void signalRunning(const std::string& socketPath) {
    sockaddr_un address;
    if (!socketAddress(socketPath, address)) return;
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt) {
        // Each try gets a new socket, because the state of one whose connect failed is
        // unspecified.
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return;
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            const char request[] = "raise\n";
            if (write(fd, request, sizeof request - 1) < 0)
                trace("single instance: cannot send the raise request: %s", std::strerror(errno));
            ::close(fd);
            return;
        }
        ::close(fd);
        usleep(kConnectRetryMs * 1000);
    }
    trace("single instance: the running game does not answer on %s", socketPath.c_str());
}

}  // namespace

std::string runtimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value is ignored, since it would name a different folder for each working
    // directory.
    if (runtime && runtime[0] == '/') return runtime;
    const std::string folder = "/tmp/velmoranth-" + std::to_string(getuid());
    // An existing folder is no failure here; the check that follows decides whether it may be
    // used.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (!privateFolder(folder)) {
        trace("single instance: %s is not a private folder of this user; not used", folder.c_str());
        return {};
    }
    return folder;
}

bool claimOrSignal(Instance& instance, const std::string& folder) {
    // Dropping what the instance already holds keeps a repeated call from leaking descriptors or
    // meeting its own lock.
    release(instance);
    if (folder.empty()) return false;
    const std::string lockPath = folder + kLockName;
    instance.lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (instance.lockFd < 0) {
        trace("single instance: cannot open %s: %s", lockPath.c_str(), std::strerror(errno));
        return false;
    }
    const std::string socketPath = folder + kSocketName;
    if (flock(instance.lockFd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(instance.lockFd);
        instance.lockFd = -1;
        if (error != EWOULDBLOCK) {
            trace("single instance: cannot lock %s: %s", lockPath.c_str(), std::strerror(error));
            return false;
        }
        signalRunning(socketPath);
        // True even when the signal went unanswered: the lock is still held elsewhere.
        return true;
    }
    sockaddr_un address;
    if (!socketAddress(socketPath, address)) {
        trace("single instance: socket path too long: %s", socketPath.c_str());
        // The lock stays held on this and the later failures, so the game still counts as the
        // running one but receives no requests.
        return false;
    }
    // Holding the lock makes any socket left there a stale one from a crashed run.
    unlink(socketPath.c_str());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd, 4) != 0) {
        trace("single instance: cannot listen on %s: %s", socketPath.c_str(), std::strerror(errno));
        ::close(fd);
        return false;
    }
    instance.listenFd = fd;
    instance.socketPath = socketPath;
    return false;
}

// Several waiting connections merge into one true result. The listening socket is non-blocking, so
// accept4 fails once the queue is empty and ends the loop.
bool raiseRequested(Instance& instance) {
    if (instance.listenFd < 0) return false;
    bool requested = false;
    for (;;) {
        const int fd = accept4(instance.listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) break;
        // Only a process of this user can reach the private folder; any connection is a
        // request, whatever it sends.
        ::close(fd);
        requested = true;
    }
    return requested;
}

// The socket file is removed while the lock is still held; after unlocking, the name could already
// belong to a new instance. The lock file itself stays on disk, since only the flock marks a
// running game. Resetting the fields makes a second call harmless.
void release(Instance& instance) {
    if (instance.listenFd >= 0) {
        ::close(instance.listenFd);
        unlink(instance.socketPath.c_str());
    }
    if (instance.lockFd >= 0) ::close(instance.lockFd);
    instance = Instance{};
}

}  // namespace platform::single_instance
