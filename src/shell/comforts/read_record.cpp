// The record of text read: for each numbered message of each scenario member, how many page
// steps of it have been shown. Kept in the user's data folder when the run keeps settings,
// replaced atomically on every change; a headless run keeps it in memory only.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "core/game_state.h"
#include "core/scene_buffers.h"
#include "core/state_registry.h"
#include "msgwin/message_window.h"
#include "shell/comforts/parts.h"

namespace shell::comforts {
namespace {

constexpr size_t kLargestRecord = 16u << 20;
constexpr const char* kRecordFolder = "velmoranth";  // beside the drives
constexpr const char* kRecordFile = "read-messages.txt";

// A member is known by its contents: a member replaced by an update counts as unread.
struct MessageKey {
    uint64_t member = 0;
    int number = 0;
    auto operator<=>(const MessageKey&) const = default;
};

struct ReadRecordState {
    bool loaded = false;
    std::map<MessageKey, int> stepsRead;
    bool current = false;  // a numbered message is being shown
    MessageKey shown;
    int stepsBefore = 0;  // steps of it read before this showing
    int stepsNow = 0;     // steps drawn in this showing
    int characters = 0;   // characters the window shows since the last step
    // The day shows a text the script does not wait for (the place's notice, an inline
    // text): nothing to keep, read as soon as it is shown.
    bool dayNotice = false;
};

ReadRecordState& record() {
    static ReadRecordState instance;
    return instance;
}

uint64_t fingerprint(std::span<const uint8_t> bytes) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
    return h;
}

}  // namespace

std::string recordFolder() {
    if (!platform::settingsKept()) return {};
    const std::string data = platform::userFolder(platform::UserFolder::Data);
    return data.empty() ? data : platform::joinPath(data, kRecordFolder);
}

namespace {

std::string recordPath() {
    const std::string folder = recordFolder();
    return folder.empty() ? folder : platform::joinPath(folder, kRecordFile);
}

void load() {
    auto& r = record();
    r.loaded = true;
    const std::string path = recordPath();
    std::vector<uint8_t> bytes;
    if (path.empty() ||
        platform::readHostFile(path, kLargestRecord, bytes) != platform::ReadStatus::Ok)
        return;
    std::istringstream lines(std::string(bytes.begin(), bytes.end()));
    std::string line;
    while (std::getline(lines, line)) {
        MessageKey key;
        int steps = 0;
        if (std::sscanf(line.c_str(), "%16" SCNx64 " %d %d", &key.member, &key.number, &steps) ==
                3 &&
            steps > 0)
            r.stepsRead[key] = std::max(r.stepsRead[key], steps);
    }
}

void save() {
    const std::string folder = recordFolder();
    if (folder.empty()) return;
    const std::string path = platform::joinPath(folder, kRecordFile);
    std::string text;
    char line[64];
    for (const auto& [key, steps] : record().stepsRead) {
        std::snprintf(line, sizeof line, "%016" PRIx64 " %d %d\n", key.member, key.number, steps);
        text += line;
    }
    std::string error;
    if (!platform::makeFolders(folder) || !platform::replaceFileAtomically(path, text, error))
        platform::trace("read record: cannot write %s %s", path.c_str(), error.c_str());
}

}  // namespace

void noteMessageShown(int number) {
    auto& r = record();
    if (!r.loaded) load();
    r.current = true;
    r.dayNotice = false;
    r.shown = {fingerprint(core::loadedMessages()), number};
    const auto found = r.stepsRead.find(r.shown);
    r.stepsBefore = found == r.stepsRead.end() ? 0 : found->second;
    r.stepsNow = 0;
}

void noteStepRead(int first, int shown) {
    auto& r = record();
    const auto& m = msgwin::messageWindow();
    int bytes = 0;
    for (int k = first; k < first + shown && k >= 0 && k < msgwin::kPageLines; ++k)
        bytes += static_cast<int>(strnlen(m.lines[k].data(), msgwin::kLineBytes));
    r.characters = bytes / 2;
    // Any other text in the window (a notice, a screen's own message) is nothing to record.
    if (!r.current || !core::gameGlobals().messagePause) {
        r.current = false;
        const int mode = core::getMode();
        r.dayNotice = mode == core::Day || mode == core::WaitIcon;
        return;
    }
    ++r.stepsNow;
    int& steps = r.stepsRead[r.shown];
    if (r.stepsNow <= steps) return;
    steps = r.stepsNow;
    save();
}

bool waitingPageReadBefore() {
    const auto& r = record();
    return r.dayNotice || (r.current && r.stepsNow > 0 && r.stepsNow <= r.stepsBefore);
}

bool dayNoticeShown() { return record().dayNotice; }

bool scenarioPageShown() {
    const auto& r = record();
    return r.current || r.dayNotice;
}

int shownCharacters() { return record().characters; }

void resetReadRecord() { record() = ReadRecordState{}; }

namespace {
[[maybe_unused]] const bool entered =
    core::enterRunRecord<&record>("shell.read_record", core::StateFloor::Shell, resetReadRecord);
}  // namespace

}  // namespace shell::comforts
