// Fuzzes the save file reader: arbitrary bytes as a slot's file, loaded, applied when taken,
// summarised and described as the file list would.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/folders.h"
#include "core/scenario_state.h"
#include "msgwin/scene_record.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "scratch_folder.h"

namespace {

// The save folder is a scratch folder in memory, seen through the drive that holds it.
const std::filesystem::path& saveFolder() {
    static const std::filesystem::path dir = [] {
        const auto made = fuzz::freshScratchFolder("save");
        core::folders().saveDir = platform::windowsPathFor(made.string());
        core::folders().saveDrive = core::folders().saveDir.substr(0, 2);
        return made;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        std::ofstream out(saveFolder() / "QTX00004", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (save::loadfile(save::slotPath(4), save::saveBuffers()) == 0) {
        if (size != save::kFileSize) __builtin_trap();
        save::loadimage();
        if (msgwin::sceneRecord().count > msgwin::kSceneRecordCapacity) __builtin_trap();
        for (uint8_t flag : core::scenario().flags)
            if (flag > 1) __builtin_trap();
    }
    save::SummaryBytes summary{};
    if (save::savesummary("QTX00004", summary).empty()) {
        const std::string text = save::dateline(save::readSummary(summary), 1);
        if (text.size() > 64) __builtin_trap();
    }
    save::savedtitle("QTX00004");
    return 0;
}
