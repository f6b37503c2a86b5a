// Processor time the game uses while it waits on a still screen for 5 s in its window, with
// the frame limiter and with --uncapped (the unbounded loop, measured first as the
// baseline). Runs Velmoranth from this program's folder on a private virtual X server and
// reads its processor times from /proc once start-up has settled and 5 s later.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr int kWaitSeconds = 5;
constexpr int kSettleSeconds = 1;

// User plus system time of a process so far, in seconds; -1 if it cannot be read.
double processorSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    // Fields after the command name, starting with the state (field 3): utime is 14, stime 15.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string besideThisProgram(const std::string& name) {
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return name;
    std::string self(path, static_cast<size_t>(n));
    return self.substr(0, self.rfind('/') + 1) + name;
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& folder) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// One virtual X server and one demo medium for the whole run.
struct Stage {
    std::string display, folder, medium, error;
    pid_t server = -1;

    Stage() {
        char pattern[] = "/tmp/vm_idle_XXXXXX";
        if (!mkdtemp(pattern)) {
            error = "cannot make a scratch folder";
            return;
        }
        folder = pattern;
        medium = folder + "/medium";
        const pid_t tool = spawn({besideThisProgram("vmtool"), "medium", medium}, {}, "");
        int status = 0;
        if (tool < 0 || waitpid(tool, &status, 0) != tool || status != 0) {
            error = "vmtool medium failed";
            return;
        }
        int fds[2];
        if (pipe(fds) != 0) return;
        server = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp"},
                       {}, "");
        close(fds[1]);
        char number[16] = {};
        const ssize_t n = server > 0 ? read(fds[0], number, sizeof number - 1) : -1;
        close(fds[0]);
        if (n <= 0) {
            error = "Xvfb did not start";
            return;
        }
        display = ":" + std::string(number, static_cast<size_t>(n));
        while (!display.empty() && (display.back() == '\n' || display.back() == ' '))
            display.pop_back();
    }
    ~Stage() {
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
        if (!folder.empty()) {
            const pid_t rm = spawn({"rm", "-rf", folder}, {}, "");
            if (rm > 0) waitpid(rm, nullptr, 0);
        }
    }
};

Stage& stage() {
    static Stage instance;
    return instance;
}

double uncappedCpu = 0;

// Seconds of processor time (user + system) the game used over the wait, or -1.
double runGame(bool uncapped, std::string& error) {
    Stage& s = stage();
    if (!s.error.empty()) {
        error = s.error;
        return -1;
    }
    std::vector<std::string> args = {besideThisProgram("Velmoranth"), "--source-dir", s.medium,
                                     "--install-dir", s.folder + "/install"};
    if (uncapped) args.push_back("--uncapped");
    const pid_t game = spawn(
        args, {"DISPLAY=" + s.display, "SDL_AUDIODRIVER=dummy", "XDG_RUNTIME_DIR=" + s.folder},
        s.medium);
    if (game < 0) {
        error = "cannot start Velmoranth";
        return -1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
    const double before = processorSeconds(game);
    std::this_thread::sleep_for(std::chrono::seconds(kWaitSeconds));
    const double after = processorSeconds(game);
    kill(game, SIGTERM);
    int status = 0;
    if (waitpid(game, &status, 0) != game || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        before < 0 || after < 0) {
        error = "Velmoranth did not run and close cleanly";
        return -1;
    }
    return after - before;
}

void report(benchmark::State& state, bool uncapped) {
    for (auto _ : state) {
        std::string error;
        const double cpu = runGame(uncapped, error);
        if (cpu < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(kWaitSeconds);
        state.counters["cpu_percent_of_core"] = cpu / kWaitSeconds * 100;
        if (uncapped) uncappedCpu = cpu;
        if (!uncapped && uncappedCpu > 0) state.counters["vs_uncapped"] = cpu / uncappedCpu;
    }
}

void BM_IdleUncapped(benchmark::State& state) { report(state, true); }
void BM_IdleFrameLimiter(benchmark::State& state) { report(state, false); }
BENCHMARK(BM_IdleUncapped)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleFrameLimiter)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
