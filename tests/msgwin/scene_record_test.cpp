// The seen-scene record: first and repeated plays, the full-record reset, the saved form.
#include "msgwin/scene_record.h"

#include <gtest/gtest.h>

#include <vector>

#include "trace_capture.h"

namespace {

// Exercises the record of seen scenes, a global that SetUp replaces with a fresh one before each
// test. scenecheck returns 0 for a new three-part key and records it, and 1 for a key already
// there. The record holds 96 keys, and a check made when it is full empties it first. scenesave
// and sceneload use a form of 290 bytes: a two-byte count, low byte first, then 96 entries of
// three bytes.
class SceneRecordTest : public ::testing::Test {
protected:
    void SetUp() override { msgwin::sceneRecord() = msgwin::SceneRecord{}; }
};

TEST_F(SceneRecordTest, AKeyIsNewOnceThenSeen) {
    // The last two keys differ only in their third part, so that part must count as well.
    const int keys[][3] = {{1, 5, 0}, {12, 200, 0}, {3, 5, 2}, {3, 5, 3}};
    for (const auto& k : keys) EXPECT_EQ(msgwin::scenecheck(k[0], k[1], k[2]), 0);
    for (const auto& k : keys) EXPECT_EQ(msgwin::scenecheck(k[0], k[1], k[2]), 1);
    // Only the low bytes count.
    EXPECT_EQ(msgwin::scenecheck(1 + 256, 5 + 512, 0), 1);
    EXPECT_EQ(msgwin::sceneRecord().count, 4);
    msgwin::sceneclear();
    EXPECT_EQ(msgwin::scenecheck(1, 5, 0), 0);
}

TEST_F(SceneRecordTest, TheNinetySeventhKeyEmptiesAFullRecord) {
    // The second part differs in each pass, which makes 96 distinct keys.
    for (int i = 0; i < 96; ++i) ASSERT_EQ(msgwin::scenecheck(i / 8, i, 0), 0);
    testing_support::TraceCapture trace;
    EXPECT_EQ(msgwin::scenecheck(20, 0, 0), 0);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{"scene cache error"});
    EXPECT_EQ(msgwin::sceneRecord().count, 1);
    // This key was the first one recorded; it counts as new again because the reset dropped it.
    EXPECT_EQ(msgwin::scenecheck(0, 0, 0), 0);
    EXPECT_EQ(msgwin::sceneRecord().count, 2);
}

TEST_F(SceneRecordTest, SavesAllEntriesAfterTheCount) {
    std::array<uint8_t, 290> stale{};
    // A recognisable pattern behind a count of zero shows that unused entries are kept and saved
    // too.
    for (size_t i = 0; i < stale.size(); ++i) stale[i] = uint8_t(i);
    stale[0] = 0, stale[1] = 0;
    msgwin::sceneload(stale);
    msgwin::scenecheck(1, 5, 0);
    msgwin::scenecheck(12, 200, 0);
    // Cut to their low bytes, these parts become 2, 4 and 0xFF.
    msgwin::scenecheck(0x102, 0x304, -1);
    std::array<uint8_t, 290> saved{};
    msgwin::scenesave(saved);
    std::array<uint8_t, 290> expected = stale;
    const uint8_t head[] = {3, 0, 1, 5, 0, 12, 200, 0, 2, 4, 0xFF};
    std::copy(std::begin(head), std::end(head), expected.begin());
    EXPECT_EQ(saved, expected);
}

TEST_F(SceneRecordTest, LoadClampsTheCountAndNeverOverflows) {
    std::array<uint8_t, 290> form{};
    const struct {
        uint8_t low, high;
        int count;
        bool traced;
    } cases[] = {{3, 0, 3, false}, {96, 0, 96, false}, {97, 0, 96, true}, {0xFF, 0xFF, 96, true}};
    for (const auto& c : cases) {
        form[0] = c.low, form[1] = c.high;
        testing_support::TraceCapture trace;
        msgwin::sceneload(form);
        EXPECT_EQ(msgwin::sceneRecord().count, c.count) << int(c.low);
        EXPECT_EQ(trace.contains("sceneload: count"), c.traced) << int(c.low);
    }
    // A record loaded full is emptied by the next check, which then records its key.
    testing_support::TraceCapture trace;
    // The loaded entries are all zero, so this key is already among them. The result is still 0,
    // because a full record is emptied before the lookup.
    EXPECT_EQ(msgwin::scenecheck(0, 0, 0), 0);
    EXPECT_TRUE(trace.contains("scene cache error"));
    EXPECT_EQ(msgwin::sceneRecord().count, 1);
}

TEST_F(SceneRecordTest, SaveAndLoadRoundTrip) {
    for (int i = 0; i < 40; ++i) msgwin::scenecheck(i % 13, i * 3, i % 4);
    std::array<uint8_t, 290> saved{};
    msgwin::scenesave(saved);
    const auto before = msgwin::sceneRecord();
    msgwin::sceneRecord() = msgwin::SceneRecord{};
    msgwin::sceneload(saved);
    EXPECT_EQ(msgwin::sceneRecord().count, before.count);
    EXPECT_EQ(msgwin::sceneRecord().entries, before.entries);
    // This is the key from pass 5 of the loop: 5 % 13, 5 * 3 and 5 % 4.
    EXPECT_EQ(msgwin::scenecheck(5, 15, 1), 1);
}

}  // namespace
