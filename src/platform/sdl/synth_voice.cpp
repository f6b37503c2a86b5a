// The synthesizer's log hook: a tune it cannot read makes it repeat its complaint without end
// on the audio thread, so the messages are counted there and traced later from the main one.
#include "platform/sdl/synth_voice.h"

#include <fluidsynth.h>

#include <mutex>

#include "platform/platform.h"

namespace platform::synth_voice {

namespace {

struct Heard {
    std::mutex lock;
    std::string first;
    uint64_t count = 0;
};

Heard& heard() {
    static Heard instance;
    return instance;
}

void listen(int level, const char* message, void*) {
    auto& h = heard();
    const std::lock_guard<std::mutex> guard(h.lock);
    // Its debugging chatter is no complaint.
    if (level == FLUID_DBG) return;
    if (h.count++ == 0) h.first = message ? message : "";
}

}  // namespace

void capture() {
    for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, listen, nullptr);
}

void report(const std::string& tuneFile) {
    auto& h = heard();
    std::string first;
    uint64_t count = 0;
    {
        const std::lock_guard<std::mutex> guard(h.lock);
        first.swap(h.first);
        count = h.count;
        h.count = 0;
    }
    if (count == 0) return;
    trace("%s: the synthesizer said \"%s\" (%llu messages)",
          tuneFile.empty() ? "audio" : tuneFile.c_str(), first.c_str(),
          static_cast<unsigned long long>(count));
}

}  // namespace platform::synth_voice
