// The rollback's changes and their packing: a change carries one copy into the other and
// back, the packing gives back what it packed, and damaged packings are refused.
#include "shell/comforts/rollback_history.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scenario_state.h"
#include "core/state_registry.h"
#include "shell/comforts/change_packing.h"
#include "sound/sound.h"

namespace shell::comforts {
namespace {

std::vector<uint8_t> patterned(size_t size, uint32_t seed) {
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    return bytes;
}

TEST(RollbackChange, CarriesEitherSideToTheOther) {
    const struct {
        const char* name;
        size_t size;
        std::vector<size_t> changed;  // offsets that differ
        bool allOther = false;        // b is other bytes altogether
    } cases[] = {
        {"equal", 64, {}},
        {"first byte", 64, {0}},
        {"last byte of an odd size", 61, {60}},
        {"scattered", 1000, {3, 9, 10, 11, 500, 511, 512, 999}},
        {"every byte", 37, {}, true},
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> a = patterned(c.size, 7);
        std::vector<uint8_t> b = a;
        for (size_t at : c.changed) b[at] ^= 0x5A;
        if (c.allOther) b = patterned(c.size, 8);
        const std::vector<uint8_t> change = encodeChange(a.data(), b.data(), c.size);
        EXPECT_EQ(change.empty(), a == b) << c.name;
        std::vector<uint8_t> there = a;
        applyChange(there.data(), there.size(), change);
        EXPECT_EQ(there, b) << c.name;
        applyChange(there.data(), there.size(), change);
        EXPECT_EQ(there, a) << c.name;
    }
}

TEST(RollbackChange, APageOfTextKeepsFarLessThanTheBytesItChanges) {
    // Glyph-like rows: one value over and over, in short strokes across a 1,280-byte row.
    std::vector<uint8_t> a(1280 * 126), b(a.size());
    for (size_t i = 0; i < a.size(); i += 2)
        if ((i / 6) % 5 == 1 || (i / 1280) % 7 == 3) b[i] = 0xFF, b[i + 1] = 0x7F;
    const std::vector<uint8_t> change = encodeChange(a.data(), b.data(), a.size());
    EXPECT_LT(change.size(), a.size() / 50);
    applyChange(a.data(), a.size(), change);
    EXPECT_EQ(a, b);
}

TEST(RollbackChange, ACutChangeOrOneForLongerBytesChangesNothing) {
    const std::vector<uint8_t> a = patterned(300, 1), b = patterned(300, 2);
    const std::vector<uint8_t> change = encodeChange(a.data(), b.data(), a.size());
    for (size_t cut = 0; cut < change.size(); ++cut) {
        const std::vector<uint8_t> shorter(change.begin(), change.begin() + static_cast<long>(cut));
        std::vector<uint8_t> same = a;
        applyChange(same.data(), same.size(), shorter);
        EXPECT_EQ(same, a) << "cut after " << cut << " bytes";
    }
    std::vector<uint8_t> smaller(a.begin(), a.begin() + 40);
    applyChange(smaller.data(), smaller.size(), change);
    EXPECT_EQ(smaller, std::vector<uint8_t>(a.begin(), a.begin() + 40));
}

TEST(ChangePacking, GivesBackWhatItPackedAndRefusesDamage) {
    std::vector<uint8_t> repeats(5000, 0);
    for (size_t i = 0; i < repeats.size(); i += 3) repeats[i] = static_cast<uint8_t>(i / 300);
    for (const std::vector<uint8_t>& bytes :
         {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3}, patterned(4000, 3), repeats}) {
        const std::vector<uint8_t> packed = packBytes(bytes);
        EXPECT_EQ(unpackBytes(packed, bytes.size()), bytes);
        if (!bytes.empty()) {
            EXPECT_EQ(unpackBytes(packed, bytes.size() - 1), std::nullopt);
        }
    }
    EXPECT_LT(packBytes(repeats).size(), repeats.size() / 4);
    // A copy from before the start, a copy of distance 0, bytes after the end, a cut count.
    const std::vector<std::vector<uint8_t>> damaged = {
        {1, 'a', 1, 2}, {1, 'a', 1, 0}, {0, 0, 9}, {0x80}, {5, 'a'}};
    for (const auto& bad : damaged) EXPECT_EQ(unpackBytes(bad, 100), std::nullopt);
}

// A plain record (the scenario's words) and one that is not (the sound record's path).
void setGame(int n) {
    core::scenario().work[5] = static_cast<int16_t>(10 * n);
    sound::soundState().path = "MIDI\\" + std::to_string(n);
}

void expectGame(int n) {
    EXPECT_EQ(core::scenario().work[5], 10 * n);
    EXPECT_EQ(sound::soundState().path, "MIDI\\" + std::to_string(n));
}

TEST(PointHistory, KeepsTheNewestPointsAndPutsBackEachInAnyOrder) {
    core::resetGame();
    PointHistory points(3);
    for (int n = 0; n < 5; ++n) {
        setGame(n);
        points.take(n);
    }
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.idAt(0), 2);
    for (size_t index : {0u, 2u, 1u, 0u}) {
        points.restore(index);
        expectGame(static_cast<int>(index) + 2);
        EXPECT_EQ(points.cursor(), index);
    }
    // Another way from the second point: the third is dropped for the new one.
    points.restore(1);
    setGame(9);
    points.take(9);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points.idAt(2), 9);
    points.restore(0);
    expectGame(2);
    points.restore(2);
    expectGame(9);
    core::resetGame();
}

}  // namespace
}  // namespace shell::comforts
