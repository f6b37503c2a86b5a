// Fuzzes the quick-save file and the snapshot bytes inside it: whatever the bytes, a refusal
// says why, and a snapshot that is read writes back to bytes that read as the same snapshot.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/state_registry.h"
#include "shell/comforts/quick_save_file.h"
#include "shell/window/app.h"

// The records are entered by the files that hold them: a reference to the game's entry point,
// kept by its outside linkage, links every one the game links, so that the corpus's snapshots
// meet the records they were written from.
int (*vmWholeGame)(const shell::CommandLine&) = &shell::runApplication;

namespace {

// The medium the corpus files were saved over: the story's scenario packs.
constexpr uint64_t kCorpusMedium = 0;

void checkSnapshot(std::span<const uint8_t> bytes) {
    std::string why;
    const auto read = core::readSnapshot(bytes, why);
    if (!read) {
        if (why.empty()) std::abort();
        return;
    }
    const std::string again = core::writeSnapshot(*read, why);
    const auto reread = core::readSnapshot(
        {reinterpret_cast<const uint8_t*>(again.data()), again.size()}, why);
    if (again.empty() || !reread || core::hashSnapshot(*reread) != core::hashSnapshot(*read))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const shell::comforts::QuickSaveRead file = shell::comforts::readQuickSave(bytes, kCorpusMedium);
    if (file.snapshot.has_value() != (file.refusal == shell::comforts::QuickSaveRefusal::None))
        std::abort();
    if (!file.snapshot && file.why.empty()) std::abort();
    // The snapshot reader takes what follows the header whatever the header says.
    checkSnapshot(bytes.subspan(std::min(size, shell::comforts::kQuickSaveHeaderBytes)));
    return 0;
}
