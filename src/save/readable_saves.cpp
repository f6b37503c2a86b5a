// The save files the save and load screens offer: those whose summaries can be read.
#include "core/folders.h"
#include "core/run_report.h"
#include "platform/platform.h"
#include "save/save_file.h"

namespace save {

int scanReadable(SaveList& list) {
    savescan(list);
    SaveList readable;
    for (int i = 0; i < list.count; ++i) {
        const std::string& name = list.names[size_t(i)];
        SummaryBytes summary{};
        const std::string problem = savesummary(name, summary);
        if (problem.empty()) {
            readable.names[size_t(readable.count)] = name;
            readable.summaries[size_t(readable.count++)] = summary;
            continue;
        }
        // A folder that cannot be listed any more is the medium gone: the screens' notice for
        // that case tells the player.
        if (!platform::listFiles(core::folders().saveDir)) {
            platform::trace("savesummary: cannot read the summary of %s: the save folder is gone",
                            name.c_str());
            list.folderLost = true;
            return list.count;
        }
        // One damaged file must not hide the others: its slot is shown as free.
        const std::string message = core::folders().saveDir + "\\" + name + " " + problem +
                                    ": left out of the lists; a new save may take its slot";
        platform::trace("savesummary: %s", message.c_str());
        core::reportRunNotice(message);
    }
    list = readable;
    return list.count;
}

}  // namespace save
