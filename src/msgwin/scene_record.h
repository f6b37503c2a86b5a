// The record of scenes played since the day began, kept for the "seen before" word.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace msgwin {

constexpr int kSceneRecordCapacity = 96;
constexpr size_t kSceneRecordSavedSize = 2 + 3 * kSceneRecordCapacity;  // 290 bytes

struct SceneRecord {
    int count = 0;  // 0 to 96
    // Each key is the low bytes of letter, number and variant.
    std::array<std::array<uint8_t, 3>, kSceneRecordCapacity> entries{};
};

SceneRecord& sceneRecord();

// Empties the record (new game, change of day).
void sceneclear();
// 1 when the key is already recorded; otherwise records it and returns 0. A full record is
// emptied first, with the trace "scene cache error".
int scenecheck(int letter, int number, int variant);
// The 290-byte saved form: count (u16 little-endian), then all 96 entries as they are.
void scenesave(std::span<uint8_t, kSceneRecordSavedSize> buffer);
// Reads the saved form back; a count above 96 is taken as 96 (a full record).
void sceneload(std::span<const uint8_t, kSceneRecordSavedSize> buffer);

}  // namespace msgwin
