// Processor time of whole frames of the game on the headless backend, in situations a player
// meets on the demo medium: a page waiting for its click, a page being typed, a choice menu
// open, the map's place menu with its pulsing marker, fades to black and back, and a
// character picture changing. Each situation runs in a
// child process (a fresh game), whose every pass of the message loop is timed; the benchmark
// reports the median and the worst frame, in milliseconds and as a share of a 60-Hz frame
// (16.7 ms), over the frames of the situation.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench_files.h"
#include "platform/headless/headless.h"
#include "shell/run/command_line.h"
#include "shell/run/run_outcome.h"
#include "shell/window/app.h"

namespace {

using bench_support::besideThisProgram;

constexpr double kFrameBudgetMs = 1000.0 / 60;
constexpr long kFrames = 600;

struct Situation {
    const char* name;
    const char* scene;  // script source; null: a new game of the map scenario instead
    const char* input;  // headless input script
    long from, to;      // the frames measured
};

// Message 0 is a short page, message 1 a long one that types for a while.
constexpr const char* kMessages =
    "@@ 0\n"
    "\u300c\u65e9\u4e0a\u597d\u3002\u300d\n"
    "@@ 1\n"
    "\u4eca\u5929\u7684\u5929\u6c14\u5f88\u597d\uff0c\u6211\u4eec\u4e00\u8d77\u53bb\u8857\u4e0a"
    "\u8d70\u8d70\u5427\u3002\u4eca\u5929\u7684\u5929\u6c14\u5f88\u597d\uff0c\u6211\u4eec\u4e00"
    "\u8d77\u53bb\u8857\u4e0a\u8d70\u8d70\u5427\u3002\n"
    "\u4eca\u5929\u7684\u5929\u6c14\u5f88\u597d\uff0c\u6211\u4eec\u4e00\u8d77\u53bb\u8857\u4e0a"
    "\u8d70\u8d70\u5427\u3002\n";

const Situation kSituations[] = {
    {"waiting_for_click", "  BG -1\n  CG 0 0\n  MSG 0\n  EXIT 0\n", "", 300, kFrames},
    {"typing_a_page", "  BG -1\n  CG 0 0\n  MSG 1\n  EXIT 0\n", "", 2, 40},
    {"menu_open",
     "  BG -1\n  MSG 0\n  CMDENT ask\n  MENU\n"
     "ask: .menu\n  .item 1 a \"\u53bb\u8857\u4e0a\u8d70\u8d70\"\n"
     "  .item 1 b \"\u544a\u8f9e\"\na: EXIT 0\nb: EXIT 0\n",
     "100 click\n", 300, kFrames},
    {"fades", "  BG -1\n  CG 0 0\nloop: FADEOUT 1 0\n  FADEIN 1\n  JMP loop\n", "", 2, kFrames},
    // A new game: the first click ends the first morning's wait, and the game goes to the
    // map; the second takes the first area, whose place menu opens over the area map with
    // the first place's marker pulsing.
    {"place_menu_with_pulsing_marker", nullptr, "40 click\n80 click\n", 200, kFrames},
    {"picture_changes", "  BG -1\nloop: CG 0 0\n  WAIT 1\n  CG 1 0\n  WAIT 1\n  JMP loop\n", "", 2,
     kFrames},
};

bool run(const std::string& command) { return std::system(command.c_str()) == 0; }

// The map scenario: an opening scene that ends at once, and a first morning whose scene at
// the start place sends the player to the map.
bool buildMapScenario(const std::string& folder) {
    const std::string tool = besideThisProgram("vmtool"), system = folder + "/medium/SYSTEM/";
    const std::pair<const char*, const char*> scenes[] = {{"SM000", "  EXIT 0\n"},
                                                          {"SH001", "  WORK 36 = 50\n  EXIT 0\n"}};
    for (const auto& [name, source] : scenes) {
        const std::string base = folder + "/" + name;
        std::ofstream(base + ".vms") << source;
        std::ofstream(base + ".txt");
        if (!run(tool + " script asm " + base + ".vms " + base + ".SCR") ||
            !run(tool + " msg build " + base + ".txt " + base + ".MSG"))
            return false;
    }
    std::ofstream(folder + "/day05.txt") << "15 8 H 1\n";
    return run(tool + " schedule build " + folder + "/day05.txt " + folder + "/DAY05.SCH") &&
           run(tool + " pack create " + system + "SC_M.DAT " + folder + "/SM000.SCR " + folder +
               "/SM000.MSG") &&
           run(tool + " pack create " + system + "SC_HIJKL.DAT " + folder + "/SH001.SCR " +
               folder + "/SH001.MSG") &&
           run(tool + " pack create " + system + "SCHEDULE.DAT " + folder + "/DAY05.SCH");
}

// One demo medium and scratch folder for the whole run.
struct Stage {
    std::string folder, error;
    Stage() {
        folder = bench_support::makeScratchFolder("vm_frames_", error);
        if (folder.empty()) return;
        std::ofstream(folder + "/texts.txt") << kMessages;
        if (!run(besideThisProgram("vmtool") + " medium " + folder + "/medium > /dev/null") ||
            !run(besideThisProgram("vmtool") + " msg build " + folder + "/texts.txt " + folder +
                 "/texts.msg"))
            error = "vmtool could not make the demo medium and messages";
        else if (!buildMapScenario(folder))
            error = "vmtool could not build the map scenario";
    }
    ~Stage() {
        if (!folder.empty()) run("rm -rf " + folder);
    }
};

Stage& stage() {
    static Stage instance;
    return instance;
}

double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Processor time at the end of each frame, filled by the child's frame observer.
std::vector<double>& stamps() {
    static std::vector<double> s;
    return s;
}
void stampFrame(long) { stamps().push_back(processorMs()); }

// Runs the game on a situation in a child process; returns the milliseconds of each frame.
std::vector<double> frameTimes(const Situation& s, std::string& error) {
    const std::string base = stage().folder + "/" + s.name;
    std::ofstream(base + ".input") << s.input;
    if (s.scene) {
        std::ofstream(base + ".vms") << s.scene;
        if (!run(besideThisProgram("vmtool") + " script asm " + base + ".vms " + base + ".scr")) {
            error = std::string("vmtool could not assemble the ") + s.name + " scene";
            return {};
        }
    }
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // The game reads its packs from the folder it runs in, as from its own.
        if (chdir((stage().folder + "/medium").c_str()) != 0) _exit(2);
        setenv("HOME", stage().folder.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        shell::CommandLine cl;
        std::string problem;
        std::vector<std::string> args = {"--headless",
                                         "--frames",
                                         std::to_string(kFrames),
                                         "--input",
                                         base + ".input",
                                         "--source-dir",
                                         stage().folder + "/medium",
                                         "--install-dir",
                                         stage().folder + "/install"};
        if (s.scene)
            args.insert(args.end(), {"--run-script", base + ".scr", "--messages",
                                     stage().folder + "/texts.msg"});
        else
            args.insert(args.end(), {"--new-game", "3"});
        if (!shell::parseCommandLine(args, cl, problem)) _exit(2);
        platform::headless::setFrameObserver(stampFrame);
        const int status = shell::runApplication(cl);
        const auto& t = stamps();
        const ssize_t bytes = static_cast<ssize_t>(t.size() * sizeof(double));
        if (write(fds[1], t.data(), static_cast<size_t>(bytes)) != bytes) _exit(3);
        _exit(status);
    }
    close(fds[1]);
    std::vector<double> ends;
    double value = 0;
    while (read(fds[0], &value, sizeof value) == sizeof value) ends.push_back(value);
    close(fds[0]);
    int status = 0;
    // The situations end while their scene still runs or waits, which the game reports as an
    // unfinished scene.
    const bool waited = waitpid(child, &status, 0) == child;
    if (!waited || !WIFEXITED(status) ||
        (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != shell::kExitSceneUnfinished)) {
        error = std::string("the game did not run the ") + s.name + " scene cleanly";
        return {};
    }
    std::vector<double> times;
    for (size_t i = 1; i < ends.size(); ++i) times.push_back(ends[i] - ends[i - 1]);
    return times;
}

void BM_Frame(benchmark::State& state, const Situation& s) {
    for (auto _ : state) {
        if (!stage().error.empty()) {
            state.SkipWithError(stage().error.c_str());
            return;
        }
        std::string error;
        const std::vector<double> all = frameTimes(s, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        // Frame i of the game is the time from the end of frame i - 1 to its own end.
        const long from = std::max(s.from, 1L), to = std::min<long>(s.to, long(all.size()) + 1);
        if (to - from < 1) {
            state.SkipWithError("the game ended before the frames measured");
            return;
        }
        std::vector<double> frames(all.begin() + (from - 1), all.begin() + (to - 1));
        double total = 0;
        for (double f : frames) total += f;
        std::sort(frames.begin(), frames.end());
        const double median = frames[frames.size() / 2], worst = frames.back();
        state.SetIterationTime(total / 1e3);
        state.counters["frames"] = double(frames.size());
        state.counters["median_ms"] = median;
        state.counters["worst_ms"] = worst;
        state.counters["median_percent_of_60hz"] = median / kFrameBudgetMs * 100;
        state.counters["worst_percent_of_60hz"] = worst / kFrameBudgetMs * 100;
    }
}

const int kRegistered = [] {
    for (const Situation& s : kSituations)
        benchmark::RegisterBenchmark((std::string("BM_Frame/") + s.name).c_str(), BM_Frame, s)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
