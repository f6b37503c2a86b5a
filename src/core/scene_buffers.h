// The buffers a scene is loaded into: its script and its message block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace core {

constexpr size_t kSceneBufferSize = 32768;

struct SceneBuffers {
    std::vector<uint8_t> script;  // kSceneBufferSize bytes once allocated
    std::vector<uint8_t> message;
    size_t scriptLength = 0;   // bytes of the loaded script
    size_t messageLength = 0;  // bytes of the loaded message block
};

SceneBuffers& sceneBuffers();
// Allocates both buffers, empty, once at start-up.
void allocateSceneBuffers();
// Empties both buffers and keeps their storage, so that what points into them (the script the
// interpreter runs, the menus' texts) stays valid across a reset and a restore.
void clearSceneBuffers();
// The loaded script and message block, as long as what was loaded.
std::span<uint8_t> loadedScript();
std::span<const uint8_t> loadedMessages();

}  // namespace core
