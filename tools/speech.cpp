// Speaks voice lines into WAV files with espeak-ng, or writes tones in their place.
#include "speech.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/host/child_programs.h"
#include "synth.h"
#include "wav_file.h"

namespace vmtool {

namespace {

constexpr int kSpawnFailed = 127;  // the child's status when espeak-ng could not be started

// What the lanes found, shared between them.
struct SpeechRun {
    std::mutex lock;
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};  // once one line failed or espeak-ng is missing
    bool ok = true;
    bool missing = false;
    std::string problem;
};

// One lane: speaks the next job nobody has taken until none is left or the run stops.
void speakLane(const std::vector<VoiceJob>& jobs, SpeechRun& run) {
    while (!run.stop) {
        const size_t index = run.next++;
        if (index >= jobs.size()) return;
        const VoiceJob& job = jobs[index];
        // Spoken beside the file and renamed over it, so a game playing the old one meanwhile
        // never reads half a file.
        const std::string spoken = job.file.string() + ".tmp";
        const auto status =
            platform::runProgram({"espeak-ng", "-v", "cmn", "-w", spoken, job.text});
        std::error_code renamed;
        if (status == 0) std::filesystem::rename(spoken, job.file, renamed);
        if (status == 0 && !renamed) continue;
        const std::lock_guard<std::mutex> guard(run.lock);
        if (status == 0) {
            run.problem = job.file.string() + ": " + renamed.message();
            run.ok = false;
        } else if (!status || *status == kSpawnFailed) {
            run.missing = true;
        } else if (run.ok) {
            run.problem = job.file.string() + ": espeak-ng failed";
            run.ok = false;
        }
        run.stop = true;
    }
}

// Speaks every job, as many at once as the machine has cores. Returns false with the
// problem on a failure; sets missing when espeak-ng could not be started at all.
bool speakAll(const std::vector<VoiceJob>& jobs, bool& missing, std::string& problem) {
    const size_t lanes =
        std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()), jobs.size());
    SpeechRun run;
    std::vector<std::thread> threads;
    for (size_t i = 0; i < lanes; ++i)
        threads.emplace_back(speakLane, std::cref(jobs), std::ref(run));
    for (auto& t : threads) t.join();
    missing = run.missing;
    if (!run.ok) problem = run.problem;
    return run.ok;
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
