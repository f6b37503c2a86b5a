// Pack layout and lookup, checkfile and unpressfile with their trace lines, streams bounded
// by the loaded pack rather than stored sizes, and the refusal of packs that are missing, too
// large or run past their bytes.
#include "resources/pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "resources/prs_compress.h"
#include "trace_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Member {
    std::string name;   // written into the 13-byte field as given (NUL added if it fits)
    Bytes data;         // the stored bytes
    // The marker cannot clash with a size under test, because the directory field holds 24 bits
    // and its largest value is 0xFFFFFF.
    uint32_t storedSize = UINT32_MAX;  // UINT32_MAX: data.size()
};

// A pack laid out by hand: tag, count, zero header bytes, directory, aligned data.
Bytes buildPack(const std::vector<Member>& members, int declaredCount = -1) {
    // A declaredCount of 0 or more goes into the header in place of the real number, so a pack can
    // claim more entries than it has.
    const size_t count = declaredCount < 0 ? members.size() : size_t(declaredCount);
    Bytes pack(16, 0);
    pack[0] = 'f';
    pack[1] = 'p';
    pack[2] = uint8_t(count);
    pack[3] = uint8_t(count >> 8);
    for (const auto& m : members) {
        Bytes entry(16, 0);
        // Names of up to 12 characters keep at least one of the zero bytes as their NUL; one of 13
        // fills the field and has none.
        std::copy_n(m.name.begin(), std::min<size_t>(m.name.size(), 13), entry.begin());
        const uint32_t stored = m.storedSize == UINT32_MAX ? uint32_t(m.data.size()) : m.storedSize;
        entry[13] = uint8_t(stored);
        entry[14] = uint8_t(stored >> 8);
        entry[15] = uint8_t(stored >> 16);
        pack.insert(pack.end(), entry.begin(), entry.end());
    }
    // The data is placed by its real length, whatever size the entry states. A false storedSize
    // therefore makes the directory disagree with the layout, which the tests below rely on.
    for (const auto& m : members) {
        pack.insert(pack.end(), m.data.begin(), m.data.end());
        // Rounds up to the next multiple of 16: a pack of 48 bytes that gains 17 is 65 long and
        // grows to 80, while one that gains 16 stays at 64. The header and the entries are 16
        // bytes each, so the first member is aligned as well.
        pack.resize((pack.size() + 15) & ~size_t{15});
    }
    return pack;
}

Bytes packed(const std::string& text) {
    return resources::prsCompress(Bytes(text.begin(), text.end()));
}

// Turns the three outcomes of findMember into one string to compare: found, absent (no data and an
// empty problem), or bad with the problem. The size shown is what remains of the pack from the
// member on, not the stored size.
std::string lookup(const Bytes& pack, const std::string& name) {
    std::string problem;
    const auto data = resources::findMember(pack, name, problem);
    if (!data) return problem.empty() ? "absent" : "bad: " + problem;
    return "offset " + std::to_string(data->data() - pack.data()) + ", " +
           std::to_string(data->size()) + " bytes to the end";
}

TEST(PackLookup, FollowsTheLayout) {
    const Bytes sixteen(16, 1), seventeen(17, 2), last(3, 3);
    // The directory of two ends at 16 + 2 * 16 = 48. A.SCR fills 48 to 63, and B.MSG starts at 64
    // and is padded to 96, hence 48 and 32 bytes to the end. A third entry moves everything by 16:
    // B.MSG then covers 80 to 111 and C.SCH starts at 112.
    const Bytes twoMembers = buildPack({{"A.SCR", sixteen}, {"B.MSG", seventeen}});
    const Bytes threeMembers =
        buildPack({{"A.SCR", sixteen}, {"B.MSG", seventeen}, {"C.SCH", last}});
    const Bytes twins = buildPack({{"DAY05.SCH", {1}}, {"DAY05.SCH", {2, 2}}});
    const Bytes longName = buildPack({{"ABCDEFGH.SCR", {9, 9}}});
    const struct {
        const char* name;
        const Bytes& pack;
        const char* member;
        const char* expected;
    } cases[] = {
        {"empty pack", buildPack({}), "A.SCR", "absent"},
        {"first member after the directory", twoMembers, "A.SCR", "offset 48, 48 bytes to the end"},
        {"size 16 occupies 16", twoMembers, "B.MSG", "offset 64, 32 bytes to the end"},
        {"size 17 occupies 32", threeMembers, "C.SCH", "offset 112, 16 bytes to the end"},
        {"first of two equal names", twins, "DAY05.SCH", "offset 48, 32 bytes to the end"},
        {"names are case-sensitive", twins, "day05.sch", "absent"},
        {"a prefix is not a match", twins, "DAY05.SC", "absent"},
        {"twelve characters", longName, "ABCDEFGH.SCR", "offset 32, 16 bytes to the end"},
        {"longer request", longName, "ABCDEFGH.SCRX", "absent"},
    };
    for (const auto& c : cases) EXPECT_EQ(lookup(c.pack, c.member), c.expected) << c.name;
}

TEST(PackLookup, BoundsEveryLookupByTheImageNotByStoredSizes) {
    Bytes truncatedMember = buildPack({{"A.SCR", Bytes(40, 1)}});
    // The member starts at 32 and loses its padding and the last of its 40 bytes.
    truncatedMember.resize(32 + 39);
    const Bytes hugeStored = buildPack({{"A.SCR", Bytes(16, 1)}, {"B.SCR", {1}}});
    Bytes hugeEarlier = hugeStored;
    // Bytes 13 to 15 of the first entry are its stored size, now 0xFFFFFF. Rounded up to 16 that
    // is 16777216, and added to the directory's end at 48 it puts B.SCR at 16777264. A.SCR is
    // still found, since its own start does not depend on its size.
    hugeEarlier[16 + 13] = 0xFF, hugeEarlier[16 + 14] = 0xFF, hugeEarlier[16 + 15] = 0xFF;
    const struct {
        const char* name;
        Bytes pack;
        const char* member;
        const char* expected;
    } cases[] = {
        {"no tag", Bytes(32, 0), "A.SCR", "bad: no pack tag"},
        {"shorter than the header", Bytes{'f', 'p', 0, 0}, "A.SCR", "bad: no pack tag"},
        {"directory past the end", buildPack({{"A.SCR", {1}}}, 5), "A.SCR",
         "bad: directory of 5 entries runs past the 48-byte pack"},
        {"earlier size pushes a member out", hugeEarlier, "B.SCR",
         "bad: member B.SCR starts at offset 16777264, past the end of the 80-byte pack"},
        {"stored size runs past the end: the member's bytes up to the end", truncatedMember,
         "A.SCR", "offset 32, 39 bytes to the end"},
        {"stored size past the end of a larger pack", hugeEarlier, "A.SCR",
         "offset 48, 32 bytes to the end"},
    };
    for (const auto& c : cases) EXPECT_EQ(lookup(c.pack, c.member), c.expected) << c.name;
}

// Runs in a scratch folder with a SYSTEM subfolder, as the game's current folder.
class PackFiles : public ::testing::Test {
protected:
    // The pack buffer and the pack state outlive a test, so both are set up anew each time. The
    // process id in the folder's name keeps test processes that run side by side apart.
    void SetUp() override {
        old_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("vm_pack_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "SYSTEM");
        std::filesystem::current_path(dir_);
        resources::allocatePackBuffer();
        resources::resetPackState();
    }
    void TearDown() override {
        // Leave the scratch folder before it is removed; otherwise the process would be left in a
        // current folder that no longer exists.
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
    }
    // Replaces a file of the same name. The stream is a temporary, so the file is flushed and
    // closed when the statement ends and can be loaded by the next one.
    void write(const std::string& name, const Bytes& bytes) {
        std::ofstream(dir_ / "SYSTEM" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::filesystem::path old_, dir_;
};

TEST_F(PackFiles, LoadsAPackAndUnpacksItsMembers) {
    write("SCDEF.DAT", buildPack({{"SBG_A00A.SCR", packed("script bytes")},
                                  {"SBG_A00A.MSG", packed("message block")}}));
    testing_support::TraceCapture trace;
    // As the trace below shows, "AA:" does not become part of the path; the rest of the name is
    // looked up in SYSTEM.
    EXPECT_EQ(resources::checkfile("AA:SCDEF.DAT"), 0);
    uint8_t out[32] = {};
    size_t produced = 0;
    EXPECT_EQ(resources::unpressfile("SBG_A00A.MSG", out, &produced), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), produced), "message block");
    EXPECT_EQ(resources::unpressfile("SBG_A00B.MSG", out), -1);
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"checkfile(SYSTEM\\SCDEF.DAT)",
                                                        "unpressfile(SBG_A00A.MSG)", "find!",
                                                        "unpressfile(SBG_A00B.MSG)",
                                                        "not found"}));
}

TEST_F(PackFiles, AFailedLoadLeavesNoPackToSearch) {
    write("SC_A.DAT", buildPack({{"SA000A.MSG", packed("old")}}));
    write("BIG.DAT", Bytes(resources::kPackBufferSize + 1, 'f'));
    // A real pack padded with zeros to exactly the buffer's size: the limit itself is still
    // allowed, one byte more is not.
    write("EXACT.DAT", [] {
        Bytes b = buildPack({{"SA000A.MSG", packed("fits")}});
        b.resize(resources::kPackBufferSize);
        return b;
    }());
    uint8_t out[16];
    const struct {
        const char* pack;
        int expected;
        const char* trace;
    } cases[] = {
        {"AA:MISSING.DAT", -1, "readfile(SYSTEM\\MISSING.DAT): cannot open the file"},
        {"AA:BIG.DAT", -1, "readfile(SYSTEM\\BIG.DAT): 524289 bytes, larger than the 524288-byte buffer"},
        {"AA:EXACT.DAT", 0, "find!"},
    };
    for (const auto& c : cases) {
        // Each row first loads a good pack and proves that it can be searched. Without that, a -1
        // further down could not show that the failed load dropped it.
        resources::checkfile("AA:SC_A.DAT");
        ASSERT_EQ(resources::unpressfile("SA000A.MSG", out), 0);
        testing_support::TraceCapture trace;
        // checkfile answers 0 even when the file is missing or too large. The failure shows in the
        // trace and in the unpressfile that follows.
        EXPECT_EQ(resources::checkfile(c.pack), 0) << c.pack;
        EXPECT_EQ(resources::unpressfile("SA000A.MSG", out), c.expected) << c.pack;
        EXPECT_TRUE(trace.contains(c.trace)) << c.pack;
        if (c.expected < 0) {
            EXPECT_TRUE(trace.contains("no pack is loaded")) << c.pack;
        }
    }
}

TEST_F(PackFiles, AMemberThatCannotBeUnpackedIsNotFound) {
    Bytes noTag = packed("abc");
    noTag[0] = 'q';
    Bytes tooLarge = packed(std::string(17, 'x'));
    Bytes badDistance = packed("abcabcabc");
    // The index depends on how prsCompress lays out this very text, so a change to either may move
    // the distance byte. The text has nine bytes, so no reference in it can have nine bytes of
    // output before it, and a distance of 9 is too far.
    badDistance[16 + 2 + 3] = 9;  // the reference's distance now reaches before the start
    write("SC_B.DAT", buildPack({{"NOTAG.SCR", noTag},
                                 {"LARGE.SCR", tooLarge},
                                 {"BAD.SCR", badDistance}}));
    resources::checkfile("AA:SC_B.DAT");
    const struct {
        const char* member;
        const char* problem;
    } cases[] = {
        {"NOTAG.SCR", "SYSTEM\\SC_B.DAT: member NOTAG.SCR: no prs tag"},
        {"LARGE.SCR", "member LARGE.SCR: declared size 17 is larger than the 16-byte destination"},
        {"BAD.SCR", "member BAD.SCR: distance 9 reaches before the output start"},
    };
    for (const auto& c : cases) {
        uint8_t out[16];
        std::fill(std::begin(out), std::end(out), 0xEE);
        testing_support::TraceCapture trace;
        EXPECT_EQ(resources::unpressfile(c.member, out), -1) << c.member;
        EXPECT_TRUE(trace.contains(c.problem)) << c.member;
        // The cause is traced first and the outcome last, so a member that is there but damaged
        // ends like one that is absent.
        EXPECT_EQ(trace.lines().back(), "not found") << c.member;
    }
}

TEST_F(PackFiles, AStreamRunsToTheEndOfTheLoadedPackWhateverItsStoredSize) {
    const std::string text = "a text whose stream is longer than its entry says";
    const Bytes stream = packed(text);
    const Bytes whole = buildPack({{"A.MSG", stream}});
    Bytes cut = whole;
    // Drops the padding and the last five bytes of the stream.
    cut.resize(32 + stream.size() - 5);
    auto stored = [&](uint32_t size) { return buildPack({{"A.MSG", stream, size}}); };
    // A.MSG really lies at 64, but its place is worked out from the sizes before it: 48 + 16777216
    // = 16777264.
    const Bytes pushedOut = buildPack({{"BIG.SCR", {1}, 0xFFFFFF}, {"A.MSG", stream}});
    const struct {
        const char* name;
        Bytes pack;
        int expected;
        const char* trace;  // a line the lookup writes
    } cases[] = {
        {"stored size as long as the stream", whole, 0, "find!"},
        {"stored size smaller than the stream", stored(5), 0, "find!"},
        {"stored size 0", stored(0), 0, "find!"},
        {"stored size past the end of the pack", stored(0xFFFFFF), 0, "find!"},
        // The bytes of the longer pack loaded before still follow in the buffer.
        {"stream cut by the end of the loaded pack", cut, -1, "body ends after"},
        {"member pushed past the pack by an earlier stored size", pushedOut, -1,
         "member A.MSG starts at offset 16777264, past the end of the"},
    };
    for (const auto& c : cases) {
        write("WHOLE.DAT", whole);
        write("CASE.DAT", c.pack);
        // WHOLE.DAT has to be loaded first. It leaves the full stream in the buffer, so a reader
        // bounded by the buffer instead of the loaded pack would unpack the cut one without
        // complaint.
        resources::checkfile("AA:WHOLE.DAT");
        resources::checkfile("AA:CASE.DAT");
        Bytes out(64, 0xEE);
        size_t produced = 0;
        testing_support::TraceCapture trace;
        EXPECT_EQ(resources::unpressfile("A.MSG", out, &produced), c.expected) << c.name;
        EXPECT_TRUE(trace.contains(c.trace)) << c.name;
        if (c.expected == 0) {
            // The text is 49 bytes long and the buffer 64, so produced has to mark where the
            // output ends.
            EXPECT_EQ(std::string(out.begin(), out.begin() + long(produced)), text) << c.name;
        }
    }
}

}  // namespace
