// The tune check: playable files pass with their length, every damage the synthesizer would
// choke on or loop on without end is named, and an RMID wrapper is seen through.
#include "platform/host/midi_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Puts MIDI files together in memory from small byte builders and passes them through check() to
// checkMidi. Playable tunes are compared by playing time and by the offset and size of the MIDI
// data; damaged ones by a fragment of the problem text. Most cases vary one short tune, a single
// note held for a beat, so that a failure points at the part that was changed. The last test wraps
// that tune in a RIFF file.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}
// RIFF stores its sizes with the low byte first, the opposite of MIDI: le32(12) gives 0C 00 00 00
// where be32(12) gives 00 00 00 0C.
std::string le32(uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24)};
}

// The length 6 covers three fields of two bytes each, high byte first. header(1, 2, 96) ends in 00
// 01 00 02 00 60 and is 14 bytes long with its tag and length.
std::string header(int format, int tracks, int division) {
    return "MThd" + be32(6) + std::string{char(format >> 8), char(format & 0xFF)} +
           std::string{char(tracks >> 8), char(tracks & 0xFF)} +
           std::string{char(division >> 8), char(division & 0xFF)};
}
// The length counts the body alone, not the eight bytes of tag and length before it. The tag has
// to be four characters long for the chunk to be well formed.
std::string chunk(const std::string& tag, const std::string& body) {
    return tag + be32(static_cast<uint32_t>(body.size())) + body;
}
std::string track(const std::string& events) { return chunk("MTrk", events); }

// The length must be given: without it the constructor would stop at the first zero byte and make
// an empty string. The same holds for the other event strings with zeros in them.
const std::string kEnd("\x00\xFF\x2F\x00", 4);
// A note held for one beat (96 ticks), then the end of the track.
const std::string kBeat = std::string("\x00\x90\x3C\x64\x60\x80\x3C\x40", 8) + kEnd;

MidiCheck check(const std::string& bytes) {
    // A char above 0x7F may be negative, but converting it to uint8_t wraps modulo 256 and gives
    // the intended byte back.
    return checkMidi(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

TEST(MidiCheck, PlayableTunesPassWithTheirPlayingTime) {
    const std::string tempo60("\x00\xFF\x51\x03\x0F\x42\x40", 7);  // 1,000,000 us a beat
    const struct {
        const char* what;
        std::string bytes;
        // Time is ticks / division * microseconds per beat. The note lasts 96 ticks at 96 per
        // beat, so one beat: 500 ms at MIDI's default of 500,000 us, and 1000 ms once a tempo
        // event sets 1,000,000 us.
        uint32_t ms;
    } cases[] = {
        {"one beat at 120", header(0, 1, 96) + track(kBeat), 500},
        {"one beat at 60", header(1, 1, 96) + track(tempo60 + kBeat), 1000},
        // The tempo track of a format 1 file sets the time of every track.
        {"tempo track", header(1, 2, 96) + track(tempo60 + kEnd) + track(kBeat), 1000},
        {"running status",
         header(0, 1, 96) + track(std::string("\x00\x90\x3C\x64\x60\x3C\x00", 7) + kEnd), 500},
        {"unknown chunk skipped", header(0, 1, 96) + chunk("XFIH", "abc") + track(kBeat), 500},
        {"bytes after the end event", header(0, 1, 96) + track(kBeat + "junk"), 500},
        {"track without an end event", header(0, 1, 96) + track(kBeat.substr(0, 8)), 500},
        {"system exclusive",
         header(0, 1, 96) + track(std::string("\x00\xF0\x02\x7E\xF7", 5) + kBeat), 500},
    };
    for (const auto& c : cases) {
        const MidiCheck result = check(c.bytes);
        EXPECT_TRUE(result.playable()) << c.what << ": " << result.problem;
        EXPECT_EQ(result.durationMs, c.ms) << c.what;
        EXPECT_EQ(result.fileOffset, 0u) << c.what;
        // For a bare MIDI file the data is the whole input, including skipped chunks and bytes
        // after the end event.
        EXPECT_EQ(result.fileSize, c.bytes.size()) << c.what;
    }
}

TEST(MidiCheck, DamagedTunesAreRefusedWithTheirFault) {
    // This tune is 34 bytes: a 14-byte header, 8 bytes of track tag and length, and 12 of events.
    // Cut to 20 it has only 6 bytes of the track's tag and length, so no track is counted; cut by
    // 3 it has 9 of the 12 event bytes its length promises.
    const std::string good = header(0, 1, 96) + track(kBeat);
    const struct {
        const char* what;
        std::string bytes;
        // A fragment that has to occur somewhere in the reported text. It also fixes which fault
        // is named when there are several: the case with 129 tracks holds just one, yet the count
        // itself is expected in the message.
        const char* problem;
    } cases[] = {
        {"empty", "", "no MIDI header"},
        {"twenty bytes", good.substr(0, 20), "only 0 of 1 tracks"},
        {"truncated track", good.substr(0, good.size() - 3), "longer than the file"},
        {"random", "\x8F\x13zq\x01\xFF\x90" + std::string(40, '\xA5'), "no MIDI header"},
        {"long header", "MThd" + be32(8) + good.substr(8, 6) + "\0\0" + track(kBeat),
         "header of 8 bytes"},
        {"format 3", header(3, 1, 96) + track(kBeat), "MIDI format 3"},
        {"no tracks", header(0, 0, 96), "no tracks"},
        {"too many tracks", header(1, 129, 96) + track(kBeat), "129 tracks"},
        {"SMPTE time", header(0, 1, 0xE728) + track(kBeat), "SMPTE"},
        {"division 0", header(0, 1, 0) + track(kBeat), "0 ticks"},
        {"missing second track", header(1, 2, 96) + track(kBeat), "only 1 of 2 tracks"},
        {"only zero-length tracks",
         header(1, 2, 96) + track(kEnd) + track(std::string("\x00\x90\x3C\x64", 4) + kEnd),
         "no track lasts"},
        {"empty track", header(0, 1, 96) + track(""), "no track lasts"},
        {"data byte first", header(0, 1, 96) + track(std::string("\x00\x3C\x64", 3) + kBeat),
         "running status"},
        {"running status after a meta event",
         header(0, 1, 96) + track(std::string("\x00\xFF\x01\x00\x00\x3C\x64", 7) + kBeat),
         "running status"},
        {"long delta time",
         header(0, 1, 96) + track(std::string("\xFF\xFF\xFF\xFF\x7F\x90\x3C\x64", 8) + kBeat),
         "delta time"},
        {"channel message cut", header(0, 1, 96) + track(std::string("\x00\x90\x3C", 3)),
         "channel message cut off"},
        {"escape message", header(0, 1, 96) + track(std::string("\x00\xF7\x01\x00", 4) + kBeat),
         "system message F7"},
        {"meta cut", header(0, 1, 96) + track(std::string("\x00\xFF\x01\x09zz", 6)),
         "meta event cut off"},
        {"tempo of 4 bytes",
         header(0, 1, 96) + track(std::string("\x00\xFF\x51\x04\x01\x02\x03\x04", 8) + kBeat),
         "meta event 51 of 4 bytes"},
        {"end with data",
         header(0, 1, 96) + track(kBeat.substr(0, 8) + std::string("\x00\xFF\x2F\x01\x00", 5)),
         "meta event 2F of 1 bytes"},
        {"tempo 0",
         header(0, 1, 96) + track(std::string("\x00\xFF\x51\x03\x00\x00\x00", 7) + kBeat),
         "tempo of 0"},
        {"chunk name not text", header(0, 1, 96) + chunk("\xC0\xC1\xC2\xC3", "") + track(kBeat),
         "chunk name"},
        {"bare RIFF", "RIFF" + le32(4) + "WAVE", "no RMID"},
        {"RMID without data", "RIFF" + le32(12) + "RMID" + "LIST" + le32(0),
         "without a whole data chunk"},
    };
    for (const auto& c : cases) {
        const MidiCheck result = check(c.bytes);
        EXPECT_FALSE(result.playable()) << c.what;
        EXPECT_NE(result.problem.find(c.problem), std::string::npos)
            << c.what << ": " << result.problem;
    }
}

TEST(MidiCheck, AnRmidWrapperIsSeenThrough) {
    const std::string smf = header(0, 1, 96) + track(kBeat);
    // RIFF chunks start at even offsets, so a body of 3 bytes is followed by a pad byte that its
    // length leaves out. The chunk takes 4 + 4 + 3 + 1 = 12 bytes, and a reader that forgot the
    // pad would look for "data" one byte too early.
    const std::string odd = "LIST" + le32(3) + "abc" + '\0';  // a padded chunk before the data
    // The RIFF length counts what follows it: 4 for "RMID", 12 for the padded chunk, 8 for the
    // data tag and length and 34 for the tune, 58 in total.
    const std::string rmid = "RIFF" + le32(uint32_t(4 + odd.size() + 8 + smf.size())) + "RMID" +
                             odd + "data" + le32(uint32_t(smf.size())) + smf;
    const MidiCheck result = check(rmid);
    ASSERT_TRUE(result.playable()) << result.problem;
    // The 12 bytes of RIFF tag, length and form type, the 12 of the padded chunk and the 8 of the
    // data tag and length put the tune at offset 32.
    EXPECT_EQ(result.fileOffset, 12 + odd.size() + 8);
    EXPECT_EQ(result.fileSize, smf.size());
    EXPECT_EQ(rmid.substr(result.fileOffset, result.fileSize), smf);
    EXPECT_EQ(result.durationMs, 500u);

    // The data chunk still claims 34 bytes while 32 are left, so the wrapped tune must be refused
    // as well.
    const std::string damaged = rmid.substr(0, rmid.size() - 2);
    EXPECT_FALSE(check(damaged).playable());
}

}  // namespace
}  // namespace platform
