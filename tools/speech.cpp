// Speaks voice lines into WAV files with espeak-ng, or writes tones in their place.
#include "speech.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "synth.h"
#include "wav_file.h"

extern char** environ;

namespace vmtool {

namespace {

constexpr int kSpawnFailed = 127;  // the child's status when espeak-ng could not be started

pid_t startSpeaking(const VoiceJob& job) {
    const std::string file = job.file.string();
    std::vector<std::string> args = {"espeak-ng", "-v", "cmn", "-w", file, job.text};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

// Speaks every job, as many at once as the machine has cores. Returns false with the
// problem on a failure; sets missing when espeak-ng could not be started at all.
bool speakAll(const std::vector<VoiceJob>& jobs, bool& missing, std::string& problem) {
    const size_t lanes = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::pair<pid_t, const VoiceJob*>> running;
    size_t next = 0;
    bool ok = true;
    while (next < jobs.size() || !running.empty()) {
        while (ok && !missing && next < jobs.size() && running.size() < lanes) {
            const pid_t pid = startSpeaking(jobs[next]);
            if (pid < 0) {
                missing = true;
                break;
            }
            running.emplace_back(pid, &jobs[next++]);
        }
        if (running.empty()) break;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        for (size_t i = 0; i < running.size(); ++i) {
            if (running[i].first != done) continue;
            const bool spoke = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (WIFEXITED(status) && WEXITSTATUS(status) == kSpawnFailed) {
                missing = true;
            } else if (!spoke && ok) {
                problem = running[i].second->file.string() + ": espeak-ng failed";
                ok = false;
            }
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return ok;
}

// A short rising tone, a little higher for each voice group, in place of the spoken line.
bool writeTone(const VoiceJob& job) {
    synth::Signal s = synth::silence(0.6);
    const double hz = 330.0 + 30.0 * job.group;
    synth::addTone(s, 0.0, 0.6, hz, hz * 1.25, 1.0);
    return writeWavMono16(job.file.string(), synth::kSampleRate, synth::toPcm(s, 20000));
}

}  // namespace

std::string spokenText(std::string_view laidOut) {
    std::string text;
    for (size_t i = 0; i < laidOut.size();) {
        bool skipped = false;
        for (std::string_view mark : {"「", "」", "\n"}) {
            if (laidOut.substr(i, mark.size()) == mark) {
                i += mark.size();
                skipped = true;
                break;
            }
        }
        if (!skipped) text += laidOut[i++];
    }
    return text;
}

bool speakVoices(const std::vector<VoiceJob>& jobs, const char* what, std::string& problem) {
    bool missing = false;
    if (!speakAll(jobs, missing, problem)) return false;
    if (!missing) return true;
    std::printf("espeak-ng is not installed: the %s are plain tones\n", what);
    for (const auto& job : jobs) {
        if (writeTone(job)) continue;
        problem = job.file.string() + ": cannot write the file";
        return false;
    }
    return true;
}

}  // namespace vmtool
