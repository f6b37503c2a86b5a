// The numbers of a script against the game's own tables: messages, flags and words, pictures,
// music and effects.
#include <filesystem>
#include <optional>

#include "core/scenario_state.h"
#include "graphics/name_tables.h"
#include "scene_lint.h"
#include "script/command_table.h"
#include "sound/sound_tables.h"

namespace vmtool {

namespace {

using namespace script;

// The table an operand indexes: its name, its numbers and the vmtool list that shows it.
struct Range {
    const char* what;
    int low, high;
    const char* list;  // nullptr when no list shows it
};

constexpr Range kFlags{"flag", 0, core::kFlagCount - 1, nullptr};
constexpr Range kWords{"work word", 0, core::kWorkCount - 1, nullptr};
constexpr Range kLocalFlags{"local flag", 0, core::kLocalCount - 1, nullptr};
constexpr Range kLocalWords{"local word", 0, core::kLocalCount - 1, nullptr};
constexpr Range kBackgrounds{"background", 0, graphics::kBackgroundCount - 1, "bg"};
constexpr Range kCharacters{"character picture", 0, graphics::kCharacterPictureCount - 1, "cg"};
constexpr Range kEvents{"event picture", 0, graphics::kEventPictureCount - 1, "event"};

// The range operand 0 of a command must lie in, and whether a negative number is allowed
// (BG -1 shows the current place, CG -1 takes the character away).
std::optional<std::pair<Range, bool>> rangeOf(int opcode) {
    switch (opcode) {
        case op::IFF:
        case op::FLAG:
            return std::pair{kFlags, false};
        case op::IFW:
        case op::WORK:
            return std::pair{kWords, false};
        case op::IFLF:
        case op::LFLAG:
            return std::pair{kLocalFlags, false};
        case op::IFLW:
        case op::LWORK:
            return std::pair{kLocalWords, false};
        case op::BG:
            return std::pair{kBackgrounds, true};
        case op::CG:
            return std::pair{kCharacters, true};
        case op::ECG:
            return std::pair{kEvents, false};
        default:
            return std::nullopt;
    }
}

std::string rangeText(const Range& r) {
    return std::to_string(r.low) + " to " + std::to_string(r.high) +
           (r.list ? std::string("; vmtool list ") + r.list + " shows them" : std::string());
}

bool bgmKnown(int n) {
    return n < 0 || sound::musicRow(n) ||
           (n >= sound::kFirstPausedBgm && n <= sound::kLastPausedBgm);
}

}  // namespace

void checkOperands(const ScriptView& s, const resources::MessageSources* messages,
                   const std::string& messageFile, Diagnostics& out) {
    const std::string messageName = std::filesystem::path(messageFile).filename().string();
    for (const auto& [pos, st] : s.statements) {
        if (!st.command) continue;
        const int opcode = s.assembly->bytes[pos];
        // A command without operands (RET, MENU) may end the script: nothing to read after it.
        if (commandInfo(opcode)->operandCount == 0) continue;
        const int n = s.operand(pos, 0);
        const std::string head =
            std::string(commandInfo(opcode)->keyword) + " " + std::to_string(n) + ": ";
        if (const auto range = rangeOf(opcode)) {
            const auto& [r, negativeAllowed] = *range;
            if ((n < 0 && !negativeAllowed) || n > r.high)
                s.add(out, st.line,
                      head + "there is no " + r.what + " " + std::to_string(n) + " (the game has " +
                          rangeText(r) + ")");
        } else if (opcode == op::MSG) {
            if (messages && !messages->count(n))
                s.add(out, st.line,
                      head + (std::filesystem::exists(messageFile)
                                  ? messageName + " has no message " + std::to_string(n)
                                  : "there is no message text " + messageName +
                                        " beside the "
                                        "script"));
        } else if (opcode == op::BGM && !bgmKnown(n)) {
            s.add(out, st.line,
                  head + "there is no music row " + std::to_string(n) + " (rows 0 to " +
                      std::to_string(sound::kMusicRows.size() - 1) + ", sounds " +
                      std::to_string(sound::kFirstPausedBgm) + " to " +
                      std::to_string(sound::kLastPausedBgm) + ", -1 for silence; vmtool list bgm)");
        } else if (opcode == op::EFFECT && !sound::effectCode(n)) {
            s.add(out, st.line,
                  head + "there is no effect " + std::to_string(n) + " (1 to " +
                      std::to_string(sound::kEffectCodes.size()) + "; vmtool list effect)");
        }
    }
}

}  // namespace vmtool
