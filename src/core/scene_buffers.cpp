// The scene buffers, allocated once and kept for the whole run.
#include "core/scene_buffers.h"

namespace core {

SceneBuffers& sceneBuffers() {
    static SceneBuffers instance;
    return instance;
}

void allocateSceneBuffers() {
    auto& b = sceneBuffers();
    // assign also zeroes buffers that already exist, so a repeated call discards the loaded scene.
    b.script.assign(kSceneBufferSize, 0);
    b.message.assign(kSceneBufferSize, 0);
    b.scriptLength = b.messageLength = 0;
}

std::span<uint8_t> loadedScript() {
    auto& b = sceneBuffers();
    // first() must not be asked for more than the span holds. The minimum caps a length of 40,000
    // at 32,768 and gives an empty span before allocation.
    return std::span<uint8_t>(b.script).first(std::min(b.scriptLength, b.script.size()));
}

std::span<const uint8_t> loadedMessages() {
    const auto& b = sceneBuffers();
    return std::span<const uint8_t>(b.message).first(std::min(b.messageLength, b.message.size()));
}

}  // namespace core
