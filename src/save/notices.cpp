// The texts the save and load screens show, converted to GBK once, and the screens' state.
#include "core/game_state.h"
#include "core/state_registry.h"
#include "msgwin/message_window.h"
#include "platform/host/gbk_text.h"
#include "save/save_screens.h"

namespace save {

namespace {

// Text that has no GBK form becomes an empty string, so a failed conversion shows as a blank
// notice and stops nothing.
std::string gbk(const char* utf8) { return platform::utf8ToGbk(utf8).value_or(""); }

}  // namespace

const Notices& notices() {
    // Built on the first call and kept until the program ends, so the c_str() pointers that
    // callers hand to sysmsg stay valid.
    static const Notices n = [] {
        Notices t;
        t.checkingDisk = gbk("检查硬碟中");
        t.noDisk = gbk("没有硬碟");
        t.diskFull = gbk("硬碟空间已满\n\n无法进行储存");
        t.cannotSave = gbk("无法进行储存");
        t.reallySave = gbk("真的要储存吗？");
        t.overwrite = gbk("原有的资料会被覆盖\n\n要进行覆盖吗？");
        t.saving = gbk("储存中\n\n请勿将游戏CD片拔起\n\n或关掉电源");
        t.saved = gbk("储存动作正常完成了");
        t.chooseSave = gbk("请选择储存的场所");
        t.chooseLoad = gbk("请选择读取的资料");
        t.nothingSaved = gbk("没有储存资料\n\n无法进行读取");
        t.cannotLoad = gbk("无法进行读取");
        t.loading = gbk("读取中\n\n请勿将游戏CD片拔起\n\n或关掉电源");
        t.openFailedLoading = gbk("硬碟空间已满\n\n无法进行读取");
        t.readFailedLoading = gbk("游戏CD被拔起来了\n\n读取失败了");
        t.loaded = gbk("读取动作正常完成了");
        t.summaryUnreadable = gbk("游戏CD被拔起来了");
        t.newFileDescription = gbk("重新生成存储的文件");
        t.fileRow = gbk("文件");
        t.newFileRow = gbk("新文件");
        t.commandWords = {gbk("查看"), gbk("思考"), gbk("睡觉"), gbk("移动"), gbk("系统")};
        return t;
    }();
    return n;
}

SaveScreens& saveScreens() {
    static SaveScreens instance;
    return instance;
}

// Assigns into the one instance, so references already taken from saveScreens() stay valid but see
// default values.
void resetSaveScreens() { saveScreens() = SaveScreens{}; }

// Overwrites savedMode with the mode that follows the click, so a caller that still needs the old
// value must keep it first, as gotoload does in returnMode. A caller passing its own mode sets its
// step as well: read() sets Leave, and loadscreen resumes there.
void waitForClick(const std::string& notice, int back) {
    msgwin::sysmsg(notice.c_str());
    core::gameGlobals().savedMode = back;
    core::setMode(core::WaitReturn);
}

// The file list's texts are hashed as text; everything else in the screens is plain values.
void hashState(core::StateHasher& h, const SaveScreens& s) {
    // Covers the same fields as persistScreens. A field added to only one of them would be
    // restored without being hashed, or hashed without being restored.
    for (const ScreenState* screen : {&s.save, &s.load}) {
        h.value(screen->step);
        h.texts(screen->list.names);
        h.value(screen->list.count);
        h.value(screen->list.summaries);
        h.value(screen->list.folderLost);
        h.value(screen->slot);
    }
    h.value(s.returnMode);
    const FileList& f = s.files;
    for (bool b : {f.active, f.openPending, f.cancelPending, f.saving, f.newFileChosen}) h.value(b);
    h.value(f.count);
    h.value(f.slotOfRow);
    h.value(f.used);
    h.value(f.summaries);
    h.texts(f.rows);
    h.value(f.newFileRow);
    h.value(f.lastShown);
}

// Screens deduces to const SaveScreens for the writer and plain SaveScreens for the reader, so one
// body fixes the field order for both directions.
template <class Io, class Screens>
void persistScreens(Io& io, Screens& s) {
    for (auto* screen : {&s.save, &s.load}) {
        io.values(screen->step, screen->list.count, screen->list.summaries,
                  screen->list.folderLost, screen->slot);
        io.texts(screen->list.names);
    }
    auto& f = s.files;
    io.values(s.returnMode, f.active, f.openPending, f.cancelPending, f.saving, f.newFileChosen,
              f.count, f.slotOfRow, f.used, f.summaries, f.newFileRow, f.lastShown);
    io.texts(f.rows);
}

void writeState(core::StateWriter& w, const SaveScreens& s) { persistScreens(w, s); }
void readState(core::StateReader& r, SaveScreens& s) { persistScreens(r, s); }

namespace {
// The flag's value is unused; its initialiser runs the registration at program start.
[[maybe_unused]] const bool entered =
    core::enterCourseRecord<&saveScreens>("save.screens", core::StateFloor::Save, resetSaveScreens);
}  // namespace

}  // namespace save
