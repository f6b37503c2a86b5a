// The list of save files both screens offer: one row per file, the new-file row when saving,
// and the highlighted file's date, time and guide in the message window.
#include <cstdio>

#include "core/game_state.h"
#include "msgwin/list_window.h"
#include "msgwin/menus.h"
#include "msgwin/message_window.h"
#include "platform/platform.h"
#include "save/save_screens.h"

namespace save {

namespace {

// Runs the file list over many calls: the first builds the rows and shows a prompt, the next opens
// the list window, and later ones watch the highlight until a click or a cancel ends it. The state
// in between lives in saveScreens().files, so the list and count arguments matter only while that
// is inactive. Clicks, cancels and the highlight come from shared window and shell state.
int openList(SaveList& list, int count, bool saving) {
    auto& f = saveScreens().files;
    const auto& n = notices();
    f = FileList{};
    f.active = true;
    f.count = count;
    f.saving = saving;
    msgwin::listWindow().highlighted = msgwin::kNotDrawn;
    for (int i = 0; i < count; ++i) {
        const int slot = slotOfName(list.names[size_t(i)]);
        platform::trace("savelist: %s", list.names[size_t(i)].c_str());
        char number[8];
        std::snprintf(number, sizeof number, "%2d", slot);
        f.rows[size_t(i)] = n.fileRow + number;
        f.slotOfRow[size_t(i)] = slot;
        f.used[size_t(slot)] = true;
    }
    f.rows[size_t(count)] = n.newFileRow;
    f.newFileRow = count;
    const int back = saving ? core::SaveScreen : core::LoadScreen;
    if (list.folderLost) {
        // The caller gets kSummaryUnreadable now; once the notice is clicked away, the next call
        // reports a cancel.
        f.cancelPending = true;
        waitForClick(n.summaryUnreadable, back);
        return kSummaryUnreadable;
    }
    f.summaries = list.summaries;
    msgwin::mawaitm();
    waitForClick(saving ? n.chooseSave : n.chooseLoad, back);
    f.openPending = true;
    return kChoosing;
}

int chosenSlot(FileList& f, int h) {
    if (h > f.count - 1) {
        f.newFileChosen = true;
        // The lowest free slot is taken: with 0, 1 and 3 in use the new file goes to slot 2. With
        // none free the result is 24, which the save screen answers with its no-room step.
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (!f.used[size_t(slot)]) return slot;
        return kSlotCount;
    }
    // A negative highlight counts as the first row.
    return f.slotOfRow[size_t(h < 0 ? 0 : h)];
}

void describe(FileList& f, int d) {
    // d is the highlighted row less one. With three files, row 0 arrives as -1 and reads summary
    // 0, while the new-file row 3 arrives as 2, which equals count - 1.
    const std::string text = d == f.count - 1
                                 ? notices().newFileDescription
                                 : dateline(readSummary(f.summaries[size_t(d + 1)]), 1);
    platform::trace("savelist: %s", text.c_str());
    msgwin::msgbackground(0);
    msgwin::msgstart(text.c_str());
    f.lastShown = d;
}

}  // namespace

int savelist(SaveList& list, int count, bool saving) {
    auto& f = saveScreens().files;
    if (!f.active) return openList(list, count, saving);
    auto& shell = core::shellState();
    if (f.cancelPending) {
        f = FileList{};
        return kListCancelled;
    }
    if (f.openPending) {
        f.openPending = false;
        msgwin::listclose();
        std::array<std::string_view, kSlotCount + 1> texts;
        for (int i = 0; i <= f.count; ++i) texts[size_t(i)] = f.rows[size_t(i)];
        msgwin::listopen(std::span(texts.data(), size_t(f.saving ? f.count + 1 : f.count)), 1);
    }
    if (shell.cancelled) {
        // The flag is cleared once used, or the next screen would take the same cancel again. A
        // cancel is tested before a click and wins over it.
        shell.cancelled = 0;
        f.active = false;
        f.lastShown = -2;
        return kListCancelled;
    }
    if (shell.clicked) {
        shell.clicked = 0;
        f.active = false;
        f.lastShown = -2;
        return chosenSlot(f, msgwin::listWindow().highlighted);
    }
    const int d = msgwin::listWindow().highlighted - 1;
    // The description is redrawn only when the highlight moves; below -1 no row is highlighted.
    if (d == f.lastShown || d < -1) return kChoosing;
    // While loading there is no new-file row to describe.
    if (d + 1 >= f.count + (f.saving ? 1 : 0)) return kChoosing;
    describe(f, d);
    return kChoosing;
}

}  // namespace save
