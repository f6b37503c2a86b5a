// F5 and F9: the whole game at a page or menu into the quick-save file beside the read record,
// and back, with a note in the window title for two seconds.
#include <cstdio>
#include <ctime>

#include "core/state_registry.h"
#include "platform/platform.h"
#include "resources/pack.h"
#include "script/scenario_names.h"
#include "shell/comforts/parts.h"
#include "shell/comforts/quick_save_file.h"
#include "shell/comforts/rollback.h"

namespace shell::comforts {
namespace {

constexpr const char* kQuickSaveFile = "quick.sav";
constexpr size_t kMaxQuickSave = 64u << 20;
constexpr size_t kMaxPack = 64u << 20;

// The medium is told by its scenario packs, which hold every script and text of the story: a
// file saved over other packs would run a scene whose bytes are not there.
uint64_t mediumFingerprint() {
    core::StateHasher h;
    for (int letter = 0; letter < script::kLetterCount; ++letter) {
        const auto pack = platform::readWholeFile(resources::packPath(script::scenarioPack(letter)), kMaxPack);
        h.value(pack.has_value());
        if (pack) h.bytes(pack->data(), pack->size());
    }
    return h.digest();
}

// Only where the player reads or chooses does a page stand still to be saved.
bool atAPage() { return openView() == View::None && pageOrMenuWaiting(); }

void tell(const char* what, const std::string& detail, const std::string& title) {
    platform::trace("quick %s: %s", what, detail.c_str());
    std::fprintf(stderr, "quick %s: %s\n", what, detail.c_str());
    note(title);
}

const char* refusalNote(QuickSaveRefusal refusal) {
    switch (refusal) {
        case QuickSaveRefusal::OtherVersion:
            return "快速存档属于其他版本，未读取";
        case QuickSaveRefusal::OtherMedium:
            return "快速存档属于其他光盘，未读取";
        default:
            return "快速存档已损坏，未读取";
    }
}

}  // namespace

std::string quickSavePath() {
    const std::string folder = recordFolder();
    return folder.empty() ? folder : platform::joinPath(folder, kQuickSaveFile);
}

void quickSave() {
    if (!atAPage()) return;
    const std::string path = quickSavePath();
    std::string why = "the run keeps no files of the player";
    const std::string file =
        path.empty() ? std::string{}
                     : writeQuickSave(core::snapshotGame(), mediumFingerprint(),
                                      int64_t(std::time(nullptr)), platform::clockMs(), why);
    if (!file.empty() && platform::makeFolders(recordFolder()) &&
        platform::replaceFileAtomically(path, file, why)) {
        platform::trace("quick save: %s", path.c_str());
        note("快速存档完成");
        return;
    }
    tell("save", why, "快速存档失败");
}

void quickLoad() {
    if (!atAPage() && !rollbackBrowsing()) return;
    const std::string path = quickSavePath();
    std::vector<uint8_t> bytes;
    const platform::ReadStatus status =
        path.empty() ? platform::ReadStatus::Missing
                     : platform::readHostFile(path, kMaxQuickSave, bytes);
    if (status != platform::ReadStatus::Ok) {
        const bool none = status == platform::ReadStatus::Missing;
        tell("load", path + ": " + platform::describe(status),
             none ? "没有快速存档" : refusalNote(QuickSaveRefusal::Damaged));
        return;
    }
    QuickSaveRead read = readQuickSave(bytes, mediumFingerprint());
    if (!read.snapshot) {
        tell("load", path + ": " + read.why, refusalNote(read.refusal));
        return;
    }
    // A running scene comes back as it was, so the day is not started again as a slot's load
    // does; the points of the game left behind are no way back from it.
    // Its deadlines stand on the clock of the run that saved it, which goes on from there.
    core::restoreGame(*read.snapshot);
    platform::continueClockFrom(read.clock);
    forgetPoints();
    platform::trace("quick load: %s", path.c_str());
    note("快速读档完成");
}

}  // namespace shell::comforts
