// The scene buffers, allocated once and kept for the whole run.
#include "core/scene_buffers.h"

#include <algorithm>

#include "core/state_registry.h"

namespace core {

// Keeps both scene buffers in one static record and enters it in the state registry, whose reset,
// snapshot, restore and hash then cover it. allocateSceneBuffers gives the vectors their size;
// until then the loaded views are empty spans. The stored lengths, not the vector sizes, decide
// how much those views show.
SceneBuffers& sceneBuffers() {
    static SceneBuffers instance;
    return instance;
}

void allocateSceneBuffers() {
    auto& b = sceneBuffers();
    b.script.assign(kSceneBufferSize, 0);
    b.message.assign(kSceneBufferSize, 0);
    b.scriptLength = b.messageLength = 0;
}

std::span<uint8_t> loadedScript() {
    auto& b = sceneBuffers();
    // first() needs a count within the span, so a length of 40000 over 32768 bytes is cut to
    // 32768.
    return std::span<uint8_t>(b.script).first(std::min(b.scriptLength, b.script.size()));
}

std::span<const uint8_t> loadedMessages() {
    const auto& b = sceneBuffers();
    return std::span<const uint8_t>(b.message).first(std::min(b.messageLength, b.message.size()));
}

void clearSceneBuffers() {
    auto& b = sceneBuffers();
    std::fill(b.script.begin(), b.script.end(), 0);
    std::fill(b.message.begin(), b.message.end(), 0);
    b.scriptLength = b.messageLength = 0;
}

void hashState(StateHasher& h, const SceneBuffers& b) {
    // Whole buffers are hashed, so bytes beyond the loaded lengths count too.
    h.value(b.script.size());
    h.bytes(b.script.data(), b.script.size());
    h.value(b.message.size());
    h.bytes(b.message.data(), b.message.size());
    h.value(b.scriptLength);
    h.value(b.messageLength);
}

template <class Io, class Buffers>
void persistBuffers(Io& io, Buffers& b) {
    io.sequence(b.script);
    io.sequence(b.message);
    io.values(b.scriptLength, b.messageLength);
}

void writeState(StateWriter& w, const SceneBuffers& b) { persistBuffers(w, b); }

void readState(StateReader& r, SceneBuffers& b) {
    persistBuffers(r, b);
    // Data that reads through can still carry impossible sizes; the refusal makes readSnapshot
    // discard the copy.
    if (b.script.size() > kSceneBufferSize || b.message.size() > kSceneBufferSize ||
        b.scriptLength > b.script.size() || b.messageLength > b.message.size())
        r.refuse("scene buffers beyond their size");
}

size_t stateBytes(const SceneBuffers& b) { return sizeof b + b.script.size() + b.message.size(); }

namespace {
// The default reset would assign a new SceneBuffers, whose vectors are empty.
[[maybe_unused]] const bool entered =
    enterCourseRecord<&sceneBuffers>("core.scene_buffers", StateFloor::Core, clearSceneBuffers);
}  // namespace

}  // namespace core
