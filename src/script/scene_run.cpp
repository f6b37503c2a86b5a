// A lone scene in the day mode, for authors trying a scene and for tests.
#include "script/scene_run.h"

#include <fstream>
#include <iterator>

#include "core/scenario_state.h"
#include "core/scene_buffers.h"
#include "platform/platform.h"
#include "script/interpreter.h"

namespace script {

namespace {

std::string readInto(const std::string& file, std::vector<uint8_t>& buffer, size_t& length) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return file + ": cannot open the file";
    std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (data.size() > buffer.size())
        return file + ": " + std::to_string(data.size()) + " bytes do not fit the " +
               std::to_string(buffer.size()) + "-byte scene buffer";
    std::copy(data.begin(), data.end(), buffer.begin());
    length = data.size();
    return {};
}

}  // namespace

SceneRun& sceneRun() {
    static SceneRun instance;
    return instance;
}

void resetSceneRun() { sceneRun() = SceneRun{}; }

std::string loadSceneFiles(const std::string& scriptFile, const std::string& messagesFile) {
    auto& b = core::sceneBuffers();
    if (b.script.empty()) core::allocateSceneBuffers();
    std::string error = readInto(scriptFile, b.script, b.scriptLength);
    if (error.empty() && !messagesFile.empty())
        error = readInto(messagesFile, b.message, b.messageLength);
    return error;
}

void sceneRunStep() {
    auto& run = sceneRun();
    if (run.ended) return;  // the window closes after this frame
    const int result = runscript(core::loadedScript());
    if (result == -1) return;
    run.ended = true;
    run.result = result;
    if (result == 1)
        platform::trace("run-script: LOADSC names letter %d number %d",
                        core::getWork(core::kWorkLetter), core::getWork(core::kWorkNumber));
    platform::postCommand(platform::kCmdExit);
}

}  // namespace script
