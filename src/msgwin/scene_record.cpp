// The seen-scene record: lookup and append, its reset when full, and its saved form.
#include "msgwin/scene_record.h"

#include <algorithm>

#include "core/state_registry.h"
#include "platform/platform.h"

namespace msgwin {

// Remembers scenes as three-byte keys in a fixed array of which only the first count entries are
// live. scenecheck searches that part and appends a key it does not find, while scenesave and
// sceneload carry the count and the whole array through a fixed-size buffer.
SceneRecord& sceneRecord() {
    static SceneRecord instance;
    return instance;
}

// The old entries keep their bytes, but searches stop at count.
void sceneclear() { sceneRecord().count = 0; }

// The capacity test comes before the search, so with 96 entries even a recorded key returns 0 and
// becomes entry 0. Arguments are cut to a byte: 257 matches 1.
int scenecheck(int letter, int number, int variant) {
    auto& r = sceneRecord();
    if (r.count >= kSceneRecordCapacity) {
        r.count = 0;
        platform::trace("scene cache error");
    }
    const std::array<uint8_t, 3> key{static_cast<uint8_t>(letter), static_cast<uint8_t>(number),
                                     static_cast<uint8_t>(variant)};
    const auto end = r.entries.begin() + r.count;
    if (std::find(r.entries.begin(), end, key) != end) return 1;
    r.entries[r.count++] = key;
    return 0;
}

void scenesave(std::span<uint8_t, kSceneRecordSavedSize> buffer) {
    const auto& r = sceneRecord();
    buffer[0] = static_cast<uint8_t>(r.count);
    buffer[1] = static_cast<uint8_t>(r.count >> 8);
    for (int i = 0; i < kSceneRecordCapacity; ++i)
        std::copy(r.entries[i].begin(), r.entries[i].end(), buffer.begin() + 2 + 3 * i);
}

void sceneload(std::span<const uint8_t, kSceneRecordSavedSize> buffer) {
    auto& r = sceneRecord();
    // Low byte first: bytes 0 and 1 give 256, which is then limited to 96.
    const int count = buffer[0] | buffer[1] << 8;
    if (count > kSceneRecordCapacity)
        platform::trace("sceneload: count %d is above %d: taken as a full record", count,
                        kSceneRecordCapacity);
    r.count = std::min(count, kSceneRecordCapacity);
    for (int i = 0; i < kSceneRecordCapacity; ++i)
        std::copy_n(buffer.begin() + 2 + 3 * i, 3, r.entries[i].begin());
}

namespace {
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&sceneRecord>("msgwin.scene_record", core::StateFloor::Msgwin);
}  // namespace

}  // namespace msgwin
