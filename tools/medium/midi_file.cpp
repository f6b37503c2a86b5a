// Standard MIDI File writer: header chunk, then one MTrk chunk per track.
#include "medium/midi_file.h"

#include <algorithm>

#include "file_io.h"

namespace vmtool {

namespace {

// Collects a track's events as tick-stamped MIDI bytes, then sorts them, turns ticks into delta
// times and wraps each track in an MTrk chunk behind one MThd header. Calls may come in any tick
// order, because encode sorts a copy. The values here settle ties at one tick: a repeated key is
// released before it is struck again, and a program or volume is set before the note that needs
// it.
enum Order { kNoteOff = 0, kSetting = 1, kNoteOn = 2 };

void putBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Splits the value into 7-bit groups, lowest first, then writes them highest first with the top
// bit set on all but the last: 200 becomes 0x81 0x48. Zero still yields one byte.
void putVariableLength(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t groups[5];
    int n = 0;
    do {
        groups[n++] = value & 0x7F;
        value >>= 7;
    } while (value != 0);
    while (n > 1) out.push_back(groups[--n] | 0x80);
    out.push_back(groups[0]);
}

// A data byte with its top bit set would read as a status byte, so values are clamped.
uint8_t data7(int value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }
uint8_t status(int kind, int channel) { return static_cast<uint8_t>(kind | (channel & 0x0F)); }

}  // namespace

// The duration must be above zero: at an equal tick the release sorts before its own start and the
// note would keep sounding.
void MidiTrack::note(uint32_t tick, uint32_t duration, int channel, int key, int velocity) {
    events_.push_back({tick, kNoteOn, {status(0x90, channel), data7(key), data7(velocity)}});
    events_.push_back({tick + duration, kNoteOff, {status(0x80, channel), data7(key), 64}});
}

void MidiTrack::program(uint32_t tick, int channel, int program) {
    events_.push_back({tick, kSetting, {status(0xC0, channel), data7(program)}});
}

void MidiTrack::control(uint32_t tick, int channel, int controller, int value) {
    events_.push_back({tick, kSetting, {status(0xB0, channel), data7(controller), data7(value)}});
}

void MidiTrack::volume(uint32_t tick, int channel, int level) {
    control(tick, channel, 7, static_cast<int>(level * kVolumeHeadroom + 0.5));
}

void MidiTrack::tempo(uint32_t tick, int beatsPerMinute) {
    // At 120 beats this gives 500000. The three bytes hold the result only from 4 beats a minute
    // up, and zero would divide by zero.
    const uint32_t microseconds = 60'000'000u / static_cast<uint32_t>(beatsPerMinute);
    std::vector<uint8_t> bytes{0xFF, 0x51, 0x03};
    putBigEndian(bytes, microseconds, 3);
    events_.push_back({tick, kSetting, bytes});
}

void MidiTrack::timeSignature(uint32_t tick, int beatsPerBar) {
    events_.push_back({tick, kSetting, {0xFF, 0x58, 0x04, data7(beatsPerBar), 2, 24, 8}});  // x/4
}

std::vector<uint8_t> MidiTrack::encode(uint32_t endTick) const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> out;
    uint32_t now = 0;
    for (const auto& e : sorted) {
        // Events past the end move onto it, so a long note is still released and the delta never
        // goes negative.
        const uint32_t tick = std::min(e.tick, endTick);
        putVariableLength(out, tick - now);
        out.insert(out.end(), e.bytes.begin(), e.bytes.end());
        now = tick;
    }
    putVariableLength(out, endTick - now);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    return out;
}

bool writeMidiFile(const std::string& file, const std::vector<MidiTrack>& tracks,
                   uint32_t endTick) {
    std::vector<uint8_t> out{'M', 'T', 'h', 'd'};
    putBigEndian(out, 6, 4);
    putBigEndian(out, 1, 2);  // format 1: tracks play together
    putBigEndian(out, static_cast<uint32_t>(tracks.size()), 2);
    putBigEndian(out, kTicksPerBeat, 2);
    for (const auto& track : tracks) {
        const auto bytes = track.encode(endTick);
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        putBigEndian(out, static_cast<uint32_t>(bytes.size()), 4);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return writeFile(file, out);
}

}  // namespace vmtool
