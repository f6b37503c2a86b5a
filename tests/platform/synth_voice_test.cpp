// The synthesizer's messages: a flood of complaints becomes one trace line naming the tune,
// the first complaint and how many there were, and its debugging chatter counts for nothing.
#include "platform/sdl/synth_voice.h"

#include <fluidsynth.h>
#include <gtest/gtest.h>

#include "trace_capture.h"

namespace {

TEST(SynthVoice, AFloodOfMessagesIsOneTraceLineATune) {
    testing_support::TraceCapture trace;
    platform::synth_voice::capture();
    for (int i = 0; i < 100000; ++i) fluid_log(FLUID_ERR, "Unexpected end of file %d", i);
    fluid_log(FLUID_WARN, "a warning");
    fluid_log(FLUID_DBG, "chatter");
    platform::synth_voice::report("BAD.MID");
    platform::synth_voice::report("BAD.MID");  // nothing said since
    fluid_log(FLUID_DBG, "chatter");
    platform::synth_voice::report("QUIET.MID");
    EXPECT_EQ(trace.lines(),
              std::vector<std::string>{
                  "BAD.MID: the synthesizer said \"Unexpected end of file 0\" (100001 "
                  "messages)"});
}

}  // namespace
