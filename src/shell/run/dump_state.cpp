// Writes the state that tests and bug reports look at, as one JSON object.
#include "shell/run/dump_state.h"

#include <sstream>

#include "core/game_state.h"
#include "core/scenario_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/scene_record.h"
#include "platform/host/gbk_text.h"
#include "platform/host/resident_memory.h"
#include "platform/platform.h"
#include "save/save_file.h"
#include "script/day_loop.h"
#include "script/interpreter.h"
#include "script/scene_run.h"
#include "shell/screens/finale.h"
#include "shell/screens/screen_state.h"
#include "sound/sound.h"

namespace shell {

namespace {

// Gathers the state kept by the game's modules into one line of JSON and writes it to a file in a
// single call. The text is put together by hand: small helpers write arrays, strings and the save
// list, and the main function adds the names, commas and brackets around them. A new field
// therefore has to bring its own comma and stay inside the closing brace. Array values go through
// int, so that elements of a character type come out as numbers.
template <class Array>
void writeArray(std::ostream& out, const Array& values) {
    out << '[';
    for (size_t i = 0; i < values.size(); ++i) out << (i ? "," : "") << int(values[i]);
    out << ']';
}

// A JSON string of UTF-8 text.
void writeString(std::ostream& out, const std::string& text) {
    out << '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out << '\\' << c;
        else if (static_cast<unsigned char>(c) < 0x20)
            out << "\\u00"
                << "0123456789abcdef"[c >> 4] << "0123456789abcdef"[c & 15];
        else
            out << c;
    }
    out << '"';
}

// The save files as the load screen would list them, with their titles.
void writeSaves(std::ostream& out) {
    save::SaveList list;
    save::savescan(list);
    // Begins with a comma, so this can only follow another field of the object.
    out << ",\"saves\":[";
    for (int i = 0; i < list.count; ++i) {
        const std::string& name = list.names[size_t(i)];
        out << (i ? "," : "") << "{\"slot\":" << save::slotOfName(name) << ",\"title\":";
        // The title is converted first, because writeString copies bytes from 0x80 up as they are
        // and the report must be UTF-8.
        writeString(out, platform::gameTextToUtf8(save::savedtitle(name)));
        out << '}';
    }
    out << ']';
}

}  // namespace

// Returns the result of the file write. Everything before that only fills a string in memory.
bool dumpState(const std::string& file) {
    std::ostringstream out;
    const auto& g = core::gameGlobals();
    const auto& sc = core::scenario();
    // Any bool put into this stream comes out as 0 or 1, as boolalpha is not set; readers of the
    // report should expect numbers, not true and false.
    out << "{\"mode\":" << g.state.mode << ",\"savedMode\":" << g.savedMode
        << ",\"frameCounter\":" << g.frameCounter << ",\"clicked\":" << g.state.clicked
        << ",\"cancelled\":" << g.state.cancelled << ",\"flags\":";
    writeArray(out, sc.flags);
    out << ",\"work\":";
    writeArray(out, sc.work);
    out << ",\"seenScenes\":[";
    const auto& seen = msgwin::sceneRecord();
    // Only the first count entries are written, an inner array for each; with a count of 0 the
    // field is an empty array.
    for (int i = 0; i < seen.count; ++i) {
        out << (i ? "," : "");
        writeArray(out, seen.entries[i]);
    }
    out << ']';
    const auto& snd = sound::soundState();
    out << ",\"music\":" << snd.musicFlag << ",\"sound\":" << snd.soundFlag
        << ",\"musicRow\":" << snd.currentRow;
    const auto& interp = script::interpreter();
    out << ",\"script\":{\"running\":" << interp.running << ",\"halted\":" << interp.halted
        << ",\"pc\":" << interp.pc << ",\"result\":" << script::sceneRun().result << '}';
    const auto& day = script::dayLoop();
    out << ",\"dayLoop\":{\"choosing\":" << day.choosing << ",\"secondPhase\":" << day.secondPhase
        << ",\"followUpPending\":" << day.followUpPending << ",\"lastResult\":" << day.lastResult
        << ",\"dayAtCycleStart\":" << day.dayAtCycleStart
        << ",\"previousPlace\":" << day.previousPlace << '}';
    const auto& list = msgwin::listWindow();
    out << ",\"list\":{\"active\":" << list.active << ",\"visible\":" << list.visible
        << ",\"highlighted\":" << list.highlighted << ",\"menuKind\":" << msgwin::menuKind() << '}';
    const auto& screens = shell::screenState();
    out << ",\"quizClicks\":" << screens.questions.quizClicks
        << ",\"questionsAnswered\":" << screens.questions.questionsAnswered
        << ",\"openingIndex\":" << screens.openingIndex << ",\"creditsEntry\":["
        << screens.credits[0].entry << ',' << screens.credits[1].entry
        << "],\"finaleStep\":" << screens.finale.step;
    // The soak compares this between a short and a long run of the same input.
    out << ",\"residentKiB\":" << platform::residentKiB()
        << ",\"heapInUseKiB\":" << platform::heapInUseKiB();
    // Has to come before the closing brace, as it adds the last field of the object.
    writeSaves(out);
    out << "}\n";
    return platform::writeHostFile(file, out.str());
}

}  // namespace shell
