// The snapshot's byte form: pointers written as places in records and rebuilt there, a pointer
// outside every record refused, and bytes that are cut, lengthened or renamed refused on read.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "core/scenario_state.h"
#include "core/state_registry.h"

namespace {

// A record that points into itself or into another record.
struct Pointing {
    std::array<int, 4> cells{};
    const void* at = nullptr;
};

// The function-local static is built on first call, so the record exists even when entering it
// runs before main. Its address never changes, which lets a rebuilt pointer be compared with the
// original.
Pointing& pointing() {
    static Pointing instance;
    return instance;
}

void hashState(core::StateHasher& h, const Pointing& p) { h.values(p.cells, p.at); }

// The fields go out in the order readState takes them back; change both together.
void writeState(core::StateWriter& w, const Pointing& p) {
    w.value(p.cells);
    w.pointer(p.at);
}

void readState(core::StateReader& r, Pointing& p) {
    r.value(p.cells);
    r.pointer(p.at);
}

// The initialiser enters the record before main, ahead of either test; the bool itself is never
// read.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&pointing>("test.pointing", core::StateFloor::Core);

std::optional<core::GameSnapshot> read(const std::string& bytes, std::string& why) {
    return core::readSnapshot({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, why);
}

TEST(StatePersistence, APointerIntoARecordIsRebuiltThereAndOneOutsideRefusesTheWrite) {
    const int outside = 7;
    const struct {
        const char* what;
        const void* at;
        bool written;
    } cases[] = {
        {"null", nullptr, true},
        {"its own cell", &pointing().cells[2], true},
        {"another record", &core::scenario().work[3], true},
        {"a local", &outside, false},
    };
    for (const auto& c : cases) {
        core::resetGame();
        pointing().cells = {1, 2, 3, 4};
        pointing().at = c.at;
        std::string why;
        // An empty string is the refusal, with the reason left in why.
        const std::string bytes = core::writeSnapshot(core::snapshotGame(), why);
        EXPECT_EQ(!bytes.empty(), c.written) << c.what;
        if (!c.written) {
            EXPECT_NE(why.find("test.pointing"), std::string::npos) << c.what << ": " << why;
            continue;
        }
        const uint64_t before = core::hashGame();
        const auto snapshot = read(bytes, why);
        ASSERT_TRUE(snapshot) << c.what << ": " << why;
        // Wiped so that the checks below pass only if the restore works: cells[3] must go from 0
        // back to 4, which also gives the null case something to prove.
        pointing() = {};
        core::restoreGame(*snapshot);
        EXPECT_EQ(pointing().at, c.at) << c.what;
        EXPECT_EQ(pointing().cells[3], 4) << c.what;
        EXPECT_EQ(core::hashGame(), before) << c.what;
    }
}

TEST(StatePersistence, CutLengthenedOrRenamedBytesAreRefusedAndTheGameIsLeftAsItIs) {
    core::resetGame();
    // A non-null pointer puts the record's name and a place into the bytes, for the two pointer
    // cases to damage.
    pointing().at = &pointing().cells[1];
    std::string why;
    const std::string good = core::writeSnapshot(core::snapshotGame(), why);
    ASSERT_FALSE(good.empty()) << why;
    const uint64_t before = core::hashGame();
    // The pointer ends the snapshot as this 13-letter name and then eight bytes, so size - 8 - 13
    // lands on the name's first letter.
    const size_t name = std::string("test.pointing").size();
    const struct {
        const char* what;
        // A std::function because one of the lambdas captures the name's length.
        std::function<void(std::string&)> damage;
        const char* why;
    } cases[] = {
        {"cut by a byte", [](std::string& b) { b.pop_back(); }, "test.pointing"},
        {"a byte more", [](std::string& b) { b.push_back('\0'); }, "after the last record"},
        {"the first record renamed", [](std::string& b) { b[8] = 'x'; }, "core.globals missing"},
        {"a name longer than the rest", [](std::string& b) { b[5] = '\x7f'; }, "missing"},
        {"the pointer into no record", [&](std::string& b) { b[b.size() - 8 - name] = 'q'; },
         "a pointer outside its record"},
        {"the pointer past its record", [](std::string& b) { b[b.size() - 2] = '\x7f'; },
         "a pointer outside its record"},
        {"nothing", [](std::string& b) { b.clear(); }, "missing"},
    };
    for (const auto& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        // Cleared so that the reason from the case before can't satisfy the search.
        why.clear();
        EXPECT_FALSE(read(bytes, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        // Reading only builds a snapshot; the game changes at restoreGame, which this test never
        // calls.
        EXPECT_EQ(core::hashGame(), before) << c.what;
    }
    // The undamaged bytes still read, so the refusals above come from the damage.
    EXPECT_TRUE(read(good, why)) << why;
}

}  // namespace
