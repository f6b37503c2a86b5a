// Walks a Standard MIDI File's header, chunks and events against the bytes that are there.
#include "platform/host/midi_check.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace platform {
namespace {

// The synthesizer keeps at most this many tracks of a file; with more it refuses the file.
constexpr uint32_t kMostTracks = 128;
constexpr uint32_t kDefaultTempo = 500000;  // microseconds a quarter note: 120 beats a minute

// Reads a big-endian number of up to four bytes: 01 E0 gives 1 << 8 | 0xE0 = 480. There is no
// bounds check here, so the caller must know that at + bytes lies within b.
uint32_t be(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | b[at + i];
    return value;
}

// The array of five is four letters and the closing zero, so a tag of another length does not
// compile. A buffer that ends before the fourth letter simply does not match.
bool tagAt(std::span<const uint8_t> b, size_t at, const char (&tag)[5]) {
    if (at + 4 > b.size()) return false;
    for (size_t i = 0; i < 4; ++i)
        if (b[at + i] != static_cast<uint8_t>(tag[i])) return false;
    return true;
}

// A format with a single placeholder may be passed too, since snprintf ignores the surplus
// argument. Text beyond 127 characters is cut, not overrun.
std::string fault(const char* format, unsigned long a, unsigned long b = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

struct TempoChange {
    uint64_t tick;
    uint32_t tempo;
};

// One MTrk chunk's events: delta times, running status, channel, system exclusive and meta
// events, each inside the chunk.
class TrackReader {
public:
    // Every track's reader appends to the same list, because a tempo set in one track governs them
    // all. The reader keeps only a reference and a view, so both must outlive it.
    TrackReader(std::span<const uint8_t> body, std::vector<TempoChange>& tempos)
        : body_(body), tempos_(tempos) {}

    // The problem, or nothing with lengthTicks set.
    std::optional<std::string> read() {
        // Stops at the end-of-track event or where the bytes run out between two events; running
        // out inside an event is a problem.
        while (at_ < body_.size() && !ended_)
            if (auto problem = event()) return problem;
        return std::nullopt;
    }
    uint64_t lengthTicks() const { return ticks_; }

private:
    bool take(uint8_t& byte) {
        if (at_ >= body_.size()) return false;
        byte = body_[at_++];
        return true;
    }
    // at_ never passes the end of the body, so the subtraction cannot wrap, and a huge count is
    // refused without being added first.
    bool skip(uint32_t count) {
        if (count > body_.size() - at_) return false;
        at_ += count;
        return true;
    }
    // At most four bytes, as the synthesizer reads them.
    bool varLength(uint32_t& value) {
        // Seven bits a byte, high bits first, the top bit meaning that more follow: 81 48 gives 1
        // << 7 | 0x48 = 200. A fourth byte that still has its top bit set fails the read.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t byte;
            if (!take(byte)) return false;
            value = value << 7 | (byte & 0x7F);
            if (!(byte & 0x80)) return true;
        }
        return false;
    }

    std::optional<std::string> event() {
        const size_t start = at_;
        uint32_t delta;
        if (!varLength(delta)) return fault("a damaged delta time at track byte %lu", start);
        // Deltas add up to the absolute tick within the track. The sum is kept in 64 bits, as a
        // long run of 28-bit deltas could exceed 32.
        ticks_ += delta;
        uint8_t status;
        if (!take(status)) return fault("an event cut off at track byte %lu", start);
        if (status < 0x80) {
            if (runningStatus_ == 0)
                return fault("a data byte without a running status at track byte %lu", start);
            // The byte just taken is already the first data byte, so it is handed back for
            // channelMessage to count. After 90 3C 40, the bytes 00 3E 40 are a delta of 0 and a
            // second 90 message.
            --at_;
            status = runningStatus_;
        }
        if (status < 0xF0) return channelMessage(status, start);
        // From here on the status is a system or meta one, which cancels running status: a data
        // byte straight after such an event is refused.
        runningStatus_ = 0;
        if (status == 0xF0) {
            uint32_t length;
            if (!varLength(length) || !skip(length))
                return fault("a system exclusive message cut off at track byte %lu", start);
            return std::nullopt;
        }
        if (status == 0xFF) return metaEvent(start);
        return fault("system message %02lX, which the synthesizer cannot read, at track byte %lu",
                     status, start);
    }

    std::optional<std::string> channelMessage(uint8_t status, size_t start) {
        runningStatus_ = status;
        // Messages Cx and Dx carry one data byte, the other channel messages two; the low four
        // bits are the channel and do not matter here.
        const uint32_t dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
        if (!skip(dataBytes)) return fault("a channel message cut off at track byte %lu", start);
        return std::nullopt;
    }

    std::optional<std::string> metaEvent(size_t start) {
        uint8_t type;
        uint32_t length;
        // The order counts: type, then length, and only then is the length held against what is
        // left behind both.
        if (!take(type) || !varLength(length) || length > body_.size() - at_)
            return fault("a meta event cut off at track byte %lu", start);
        const size_t data = at_;
        at_ += length;
        // The lengths the synthesizer insists on; it refuses the file over any other.
        struct Fixed {
            uint8_t type;
            uint32_t length;
        };
        for (const Fixed f : {Fixed{0x2F, 0}, {0x51, 3}, {0x54, 5}, {0x58, 4}, {0x59, 2}})
            if (type == f.type && length != f.length)
                return fault("meta event %02lX of %lu bytes", type, length);
        // Ends the loop in read(). Bytes left in the chunk after this event are not looked at, and
        // the chunk walk goes on by the chunk's own length.
        if (type == 0x2F) ended_ = true;
        if (type == 0x51) {
            // The loop above has already insisted on three bytes, so this read stays inside the
            // body. 07 A1 20 gives 500000.
            const uint32_t tempo = be(body_, data, 3);
            if (tempo == 0) return fault("a tempo of 0 at track byte %lu", start);
            tempos_.push_back({ticks_, tempo});
        }
        return std::nullopt;
    }

    std::span<const uint8_t> body_;
    std::vector<TempoChange>& tempos_;
    size_t at_ = 0;
    uint64_t ticks_ = 0;
    uint8_t runningStatus_ = 0;  // 0: none (at the start, after a system or meta event)
    bool ended_ = false;
};

// Milliseconds from tick 0 to endTick under the tempo changes of every track.
uint32_t playingMs(std::vector<TempoChange> tempos, uint64_t endTick, uint32_t division) {
    // Changes arrive track by track, so they must be ordered by tick first. The stable sort keeps
    // the reading order at equal ticks, where the last one read takes effect.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double microseconds = 0;
    uint64_t tick = 0;
    uint32_t tempo = kDefaultTempo;
    for (const auto& change : tempos) {
        if (change.tick >= endTick) break;
        // Each stretch is charged at the tempo in force before the change. With 480 ticks a
        // quarter note, a change to 250000 at tick 480 and an end at 960, this adds 500000 and the
        // line after the loop 250000: 750 ms.
        microseconds += double(change.tick - tick) * tempo / division;
        tick = change.tick;
        tempo = change.tempo;
    }
    microseconds += double(endTick - tick) * tempo / division;
    // The cap keeps the value within 32 bits, as converting a larger double would be undefined.
    return static_cast<uint32_t>(std::min(microseconds / 1000, 4e9));
}

MidiCheck checkStandardFile(std::span<const uint8_t> file) {
    MidiCheck result;
    // Eight bytes of chunk head and six of content: with 14 present, the fixed-offset header reads
    // below stay in bounds.
    if (file.size() < 14 || !tagAt(file, 0, "MThd")) {
        result.problem = "no MIDI header";
        return result;
    }
    if (const uint32_t length = be(file, 4, 4); length != 6) {
        result.problem = fault("a MIDI header of %lu bytes, not 6", length);
        return result;
    }
    const uint32_t format = be(file, 8, 2), tracks = be(file, 10, 2), division = be(file, 12, 2);
    if (format > 2)
        result.problem = fault("MIDI format %lu", format);
    else if (tracks == 0)
        result.problem = "no tracks";
    else if (tracks > kMostTracks)
        result.problem = fault("%lu tracks, more than %lu", tracks, kMostTracks);
    else if (division & 0x8000)
        result.problem = "SMPTE time, which the synthesizer cannot play";
    else if (division == 0)
        result.problem = "0 ticks a quarter note";
    if (!result.playable()) return result;

    std::vector<TempoChange> tempos;
    uint64_t longest = 0;
    uint32_t found = 0;
    // Only MTrk chunks count towards the total; others are stepped over. Whatever follows the last
    // announced track is not examined.
    for (size_t at = 14; found < tracks;) {
        if (at + 8 > file.size()) {
            result.problem = fault("only %lu of %lu tracks", found, tracks);
            return result;
        }
        for (size_t i = 0; i < 4; ++i)
            if (file[at + i] >= 0x80) {
                result.problem = fault("a damaged chunk name at byte %lu", at);
                return result;
            }
        const uint32_t length = be(file, at + 4, 4);
        // The check above guarantees eight bytes at this position, so the subtraction cannot wrap;
        // adding length to at could.
        if (length > file.size() - at - 8) {
            result.problem =
                fault("a chunk at byte %lu longer than the file (%lu bytes)", at, length);
            return result;
        }
        if (tagAt(file, at, "MTrk")) {
            TrackReader track(file.subspan(at + 8, length), tempos);
            if (auto problem = track.read()) {
                result.problem = fault("track %lu: ", found + 1) + *problem;
                return result;
            }
            longest = std::max(longest, track.lengthTicks());
            ++found;
        }
        // Chunks here follow each other without padding, unlike the RIFF chunks in checkMidi.
        at += 8 + length;
    }
    result.durationMs = playingMs(tempos, longest, division);
    if (result.durationMs == 0) result.problem = "no track lasts a millisecond";
    result.fileSize = file.size();
    return result;
}

}  // namespace

MidiCheck checkMidi(std::span<const uint8_t> bytes) {
    if (!tagAt(bytes, 0, "RIFF")) return checkStandardFile(bytes);
    if (bytes.size() < 12 || !tagAt(bytes, 8, "RMID"))
        return {.problem = "a RIFF file that is no RMID"};
    for (size_t at = 12; at + 8 <= bytes.size();) {
        // RIFF sizes are little-endian. The top byte is widened before its shift, since a byte of
        // 0x80 or more would otherwise land in the sign bit of an int.
        const uint64_t size = bytes[at + 4] | bytes[at + 5] << 8 | bytes[at + 6] << 16 |
                              uint64_t(bytes[at + 7]) << 24;
        if (size > bytes.size() - at - 8) break;
        if (tagAt(bytes, at, "data")) {
            MidiCheck inner = checkStandardFile(bytes.subspan(at + 8, size));
            // The inner check sees only its own part of the bytes, so the offset is added here.
            // Byte positions in its messages count from the inner file's start.
            inner.fileOffset = at + 8;
            return inner;
        }
        // RIFF chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {.problem = "an RMID file without a whole data chunk"};
}

}  // namespace platform
