// Writer of Standard MIDI Files (format 1) for the music of the demo medium.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vmtool {

constexpr int kTicksPerBeat = 96;
// The share of each channel's volume level the tunes write.
constexpr double kVolumeHeadroom = 0.68;

// One track's events, collected in any order and sorted when written.
class MidiTrack {
public:
    void note(uint32_t tick, uint32_t duration, int channel, int key, int velocity);
    void program(uint32_t tick, int channel, int program);
    void control(uint32_t tick, int channel, int controller, int value);
    // The channel's volume (controller 7) for a level on the 0 to 127 scale, with the headroom
    // every tune of the medium leaves: the mixer drives the synthesizer so hard that a tune
    // written at its levels alone clips.
    void volume(uint32_t tick, int channel, int level);
    void tempo(uint32_t tick, int beatsPerMinute);
    void timeSignature(uint32_t tick, int beatsPerBar);
    // The track's bytes with delta times, ending with End of Track at endTick.
    std::vector<uint8_t> encode(uint32_t endTick) const;

private:
    struct Event {
        uint32_t tick;
        int order;  // at one tick: notes end before anything else, notes start last
        std::vector<uint8_t> bytes;
    };
    std::vector<Event> events_;
};

// Writes the tracks; every track ends at endTick, so a looping tune wraps exactly there.
bool writeMidiFile(const std::string& file, const std::vector<MidiTrack>& tracks, uint32_t endTick);

}  // namespace vmtool
