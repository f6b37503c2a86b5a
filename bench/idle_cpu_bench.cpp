// Processor time the game uses while it waits for 5 s in its window: on the still title
// without music, with the frame limiter and with --uncapped (the unbounded loop, measured
// first as the baseline), and with its music playing through FluidSynth; at a message page
// whose wait icon turns, drawn by SDL's software renderer and by the one SDL picks; and
// (software renderer) at that page with music, against the same page with no soundfont (no
// music), whose difference is the synthesizer's share; that share is also read directly
// from the time of SDL's audio threads. Runs Velmoranth from this program's folder on a
// private virtual X server and reads its processor times from /proc once start-up has
// settled and 5 s later.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_files.h"

extern char** environ;

namespace {

using bench_support::besideThisProgram;

constexpr int kWaitSeconds = 5;
constexpr int kSettleSeconds = 1;
// The maker's logo shows for 3 s after start-up, then the title for 11 s; the title is measured
// once its picture and music are loaded.
constexpr int kTitleSettleSeconds = 6;
// The page's text: a speaker's greeting and a line (GBK once built, written here in UTF-8).
constexpr const char* kPageText =
    "\u300c\u65e9\u4e0a\u597d\u3002\u300d\n\u4eca\u5929\u7684\u5929\u6c14\u5f88\u597d\u3002";

// User plus system time so far, in seconds, from a /proc stat file of a process or thread;
// -1 if it cannot be read. name receives the command or thread name.
double processorSeconds(const std::string& statFile, std::string* name = nullptr) {
    std::ifstream in(statFile);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t open = text.find('('), close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos) return -1;
    if (name) *name = text.substr(open + 1, close - open - 1);
    // Fields after the command name, starting with the state (field 3): utime is 14, stime 15.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double processorSeconds(pid_t pid) {
    return processorSeconds("/proc/" + std::to_string(pid) + "/stat");
}

// The time of the process's audio threads, where SDL_mixer runs the synthesizer: the threads
// SDL names SDLAudio*.
double audioThreadSeconds(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::string name;
        const double seconds = processorSeconds(task.path().string() + "/stat", &name);
        if (seconds > 0 && name.rfind("SDLAudio", 0) == 0) total += seconds;
    }
    return total;
}

// Processor seconds of the whole game and of its audio threads.
struct Usage {
    double all = -1, audio = 0;
};
Usage usage(pid_t pid) { return {processorSeconds(pid), audioThreadSeconds(pid)}; }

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
        folder = bench_support::makeScratchFolder("vm_idle_", error);
        if (folder.empty()) return;
        medium = folder + "/medium";
        const pid_t tool = spawn({besideThisProgram("vmtool"), "medium", medium}, {}, "");
        int status = 0;
        if (tool < 0 || waitpid(tool, &status, 0) != tool || status != 0) {
            error = "vmtool medium failed";
            return;
        }
        if (!buildScene("quiet", "        MSG 0\n        EXIT 5\n") ||
            !buildScene("music", "        BGM 1\n        MSG 0\n        EXIT 5\n"))
            return;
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
    // A scene that shows one message page and waits for its click, and its message block.
    bool buildScene(const std::string& name, const std::string& source) {
        const std::string base = folder + "/" + name;
        std::ofstream(base + ".vms") << source;
        std::ofstream(base + ".txt") << "@@ 0\n" << kPageText << "\n";
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{besideThisProgram("vmtool"), "script", "asm", base + ".vms",
                                       base + ".scr"},
              std::vector<std::string>{besideThisProgram("vmtool"), "msg", "build", base + ".txt",
                                       base + ".msg"}}) {
            const pid_t tool = spawn(args, {}, "");
            int status = 0;
            if (tool < 0 || waitpid(tool, &status, 0) != tool || status != 0) {
                error = "vmtool could not build the " + name + " scene";
                return false;
            }
        }
        return true;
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

// What the game is started into, and how.
struct Situation {
    bool uncapped = false;
    const char* scene = nullptr;  // "quiet" or "music"; the title when null
    bool softwareRenderer = false;
    bool music = false;        // played in real time into a file, so the synthesizer works
    bool silentMusic = false;  // no soundfont, so the synthesizer never runs
    int settleSeconds = kSettleSeconds;
};

// Processor time (user + system) the game and its audio threads used over the wait; all is
// -1 on failure.
Usage runGame(const Situation& situation, std::string& error) {
    Stage& s = stage();
    if (!s.error.empty()) {
        error = s.error;
        return {};
    }
    std::vector<std::string> args = {besideThisProgram("Velmoranth"), "--source-dir", s.medium,
                                     "--install-dir", s.folder + "/install"};
    if (situation.uncapped) args.push_back("--uncapped");
    if (situation.scene) {
        const std::string base = s.folder + "/" + situation.scene;
        args.insert(args.end(), {"--run-script", base + ".scr", "--messages", base + ".msg"});
    }
    std::vector<std::string> env = {"DISPLAY=" + s.display, "XDG_RUNTIME_DIR=" + s.folder};
    // Music goes to a file in real time (SDL's disk driver), so the synthesizer does its work.
    if (situation.music)
        env.insert(env.end(),
                   {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + s.folder + "/music.raw"});
    else
        env.push_back("SDL_AUDIODRIVER=dummy");
    if (situation.softwareRenderer) env.push_back("SDL_RENDER_DRIVER=software");
    if (situation.silentMusic) env.push_back("SDL_SOUNDFONTS=" + s.folder + "/no-soundfont.sf2");
    const pid_t game = spawn(args, env, s.medium);
    if (game < 0) {
        error = "cannot start Velmoranth";
        return {};
    }
    std::this_thread::sleep_for(std::chrono::seconds(situation.settleSeconds));
    const Usage before = usage(game);
    std::this_thread::sleep_for(std::chrono::seconds(kWaitSeconds));
    const Usage after = usage(game);
    kill(game, SIGTERM);
    int status = 0;
    if (waitpid(game, &status, 0) != game || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        before.all < 0 || after.all < 0) {
        error = "Velmoranth did not run and close cleanly";
        return {};
    }
    return {after.all - before.all, after.audio - before.audio};
}

// Processor use of the situations measured so far, by name, for the ratios of later ones.
std::map<std::string, double>& measured() {
    static std::map<std::string, double> cpu;
    return cpu;
}

// Runs the game in a situation and reports its share of one core; with a baseline named,
// also the ratio to it ("vs_<baseline>") and the difference ("minus_<baseline>_percent").
void report(benchmark::State& state, const char* name, const Situation& situation,
            const char* baseline = nullptr) {
    for (auto _ : state) {
        std::string error;
        const Usage used = runGame(situation, error);
        if (used.all < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        const double cpu = used.all;
        state.SetIterationTime(kWaitSeconds);
        state.counters["cpu_percent_of_core"] = cpu / kWaitSeconds * 100;
        // The synthesizer's share, measured on its own thread, and the rest of the game.
        state.counters["audio_thread_percent"] = used.audio / kWaitSeconds * 100;
        state.counters["without_audio_percent"] = (cpu - used.audio) / kWaitSeconds * 100;
        measured()[name] = cpu;
        const auto base = baseline ? measured().find(baseline) : measured().end();
        if (base != measured().end() && base->second > 0) {
            state.counters[std::string("vs_") + baseline] = cpu / base->second;
            state.counters[std::string("minus_") + baseline + "_percent"] =
                (cpu - base->second) / kWaitSeconds * 100;
        }
    }
}

void BM_IdleUncapped(benchmark::State& state) {
    report(state, "uncapped",
           {.uncapped = true, .silentMusic = true, .settleSeconds = kTitleSettleSeconds});
}
void BM_IdleFrameLimiter(benchmark::State& state) {
    report(state, "title", {.silentMusic = true, .settleSeconds = kTitleSettleSeconds}, "uncapped");
}
void BM_TitleWithMusic(benchmark::State& state) {
    report(state, "title_music", {.music = true, .settleSeconds = kTitleSettleSeconds}, "title");
}
void BM_WaitingAtMessageSoftware(benchmark::State& state) {
    report(state, "message_software",
           {.scene = "quiet", .softwareRenderer = true, .silentMusic = true});
}
void BM_WaitingAtMessage(benchmark::State& state) {
    report(state, "message", {.scene = "quiet", .silentMusic = true});
}
void BM_WaitingWithoutMusic(benchmark::State& state) {
    report(state, "silent", {.scene = "music", .softwareRenderer = true, .silentMusic = true});
}
void BM_WaitingWithMusic(benchmark::State& state) {
    report(state, "music", {.scene = "music", .softwareRenderer = true, .music = true}, "silent");
}
BENCHMARK(BM_IdleUncapped)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleFrameLimiter)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_TitleWithMusic)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WaitingAtMessageSoftware)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WaitingAtMessage)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WaitingWithoutMusic)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_WaitingWithMusic)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
