// The save and load screens driven through the frame tick: their notices, the files they
// write and read, where they return to, and what they say when a write fails.
#include "save/save_screens.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "core/folders.h"
#include "core/game_state.h"
#include "core/run_report.h"
#include "core/scenario_state.h"
#include "graphics/layers.h"
#include "msgwin/list_window.h"
#include "shell/save_screens_support.h"
#include "sound/sound.h"

namespace save_test {
namespace {

using save_screens_test::click;
using save_screens_test::clickRow;
using save_screens_test::frames;
using save_screens_test::rightClick;
using save_screens_test::shown;

class Screens : public SaveTest {
protected:
    // What the SAVE and LOAD commands do, then the first frame of the screen.
    void openSave() {
        core::gameGlobals().savedMode = core::Day;
        save::gotosave();
        frames(2);
    }
    void openLoad() {
        core::gameGlobals().savedMode = core::Day;
        save::gotoload();
        frames(2);
    }
    // The game being played when the screen opens.
    void playing(int month, int guide) {
        core::newGameReset();
        core::setWork(core::kWorkMonth, month);
        core::setWork(core::kWorkGuide, guide);
        core::setMode(core::Day);
    }
    // After the last notice: the click leads back to the day loop, the command menu open on
    // its fifth word.
    void expectBackInTheDayWithTheCommandMenu() {
        click();
        frames(1);
        EXPECT_EQ(core::getMode(), core::Day);
        EXPECT_EQ(core::gameGlobals().savedMode, core::Day);
        const auto& list = msgwin::listWindow();
        EXPECT_EQ(list.count, 5);
        EXPECT_EQ(std::string(list.items[4].data()), gbk("系统"));
        EXPECT_EQ(list.row, 5);
    }
    const save::Notices& n = save::notices();
};

TEST_F(Screens, AFirstSaveAsksAndWritesSlotZero) {
    playing(8, 1);
    openSave();
    EXPECT_EQ(shown(), n.reallySave);
    clickRow(0);  // yes
    EXPECT_EQ(shown(), n.saved);
    EXPECT_EQ(core::getMode(), core::WaitReturn);
    EXPECT_EQ(readSave(0).size(), 4608u);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"QTX00000"}) << "no temporary file is left";
    expectBackInTheDayWithTheCommandMenu();
}

TEST_F(Screens, AFirstSaveAnsweredNoWritesNothing) {
    playing(8, 1);
    openSave();
    clickRow(1);
    EXPECT_EQ(shown(), n.cannotSave);
    EXPECT_TRUE(folderNames().empty());
    expectBackInTheDayWithTheCommandMenu();
}

TEST_F(Screens, TheNewFileRowTakesTheFirstFreeSlotWithoutAsking) {
    writeSave(0, saveFileBytes(8, 5, 9, 0, 0));
    writeSave(2, saveFileBytes(8, 6, 9, 0, 0));
    playing(9, 4);
    openSave();
    EXPECT_EQ(shown(), n.chooseSave);
    click();  // the prompt away: the list opens
    frames(2);
    EXPECT_EQ(msgwin::listWindow().count, 3);
    EXPECT_EQ(std::string(msgwin::listWindow().items[1].data()), gbk("文件") + " 2");
    EXPECT_EQ(std::string(msgwin::listWindow().items[2].data()), gbk("新文件"));
    clickRow(2);
    EXPECT_EQ(shown(), n.saved);
    EXPECT_EQ(readSave(1).substr(512, 2), std::string("\x09\x00", 2));
    EXPECT_EQ(readSave(2).substr(512, 2), std::string("\x08\x00", 2));
}

TEST_F(Screens, AFileRowAsksBeforeOverwriting) {
    writeSave(0, saveFileBytes(8, 5, 9, 0, 0));
    writeSave(2, saveFileBytes(8, 6, 9, 0, 0));
    struct Case {
        int answer;
        bool written;
    } cases[] = {{0, true}, {1, false}};
    for (const auto& c : cases) {
        playing(10 + c.answer, 4);
        openSave();
        click();
        clickRow(1);  // the file of slot 2
        EXPECT_EQ(shown(), n.overwrite);
        clickRow(c.answer);
        EXPECT_EQ(shown(), c.written ? n.saved : n.cannotSave);
        // Yes wrote month 10 over the file; no, with month 11 played, left that file alone.
        EXPECT_EQ(readSave(2)[512], 10) << "answered " << c.answer;
        expectBackInTheDayWithTheCommandMenu();
    }
}

TEST_F(Screens, NoFreeSlotForANewFile) {
    const std::string bytes = saveFileBytes(8, 5, 9, 0, 0);
    for (int slot = 0; slot < 24; ++slot) writeSave(slot, bytes);
    playing(9, 4);
    openSave();
    click();
    clickRow(24);
    frames(1);
    EXPECT_EQ(shown(), n.diskFull);
    EXPECT_EQ(folderNames().size(), 24u);
    for (int slot = 0; slot < 24; ++slot) EXPECT_EQ(readSave(slot), bytes) << slot;
    expectBackInTheDayWithTheCommandMenu();
}

TEST_F(Screens, CancellingTheListWritesNothing) {
    const std::string bytes = saveFileBytes(8, 5, 9, 0, 0);
    writeSave(3, bytes);
    playing(9, 4);
    openSave();
    click();
    rightClick();
    EXPECT_EQ(shown(), n.cannotSave);
    EXPECT_EQ(readSave(3), bytes);
    expectBackInTheDayWithTheCommandMenu();
}

TEST_F(Screens, TheHighlightedFileIsDescribedWithAOneDigitMonth) {
    writeSave(5, saveFileBytes(12, 9, 7, 5, 2));
    playing(9, 4);
    openSave();
    click();
    frames(3);
    EXPECT_EQ(shown(), "\xA2\xB1" + gbk("月") + "\xA2\xAF\xA2\xB8" + gbk("日") +
                           "  \xA2\xAF\xA2\xB6\xA1\x47\xA2\xAF\xA2\xB4" +
                           std::string(save::characterName(2)));
}

TEST_F(Screens, AnUnwritableFolderSaysTheDiskIsFull) {
    std::filesystem::remove_all(folder());
    playing(9, 4);
    openSave();
    clickRow(0);
    EXPECT_EQ(shown(), n.diskFull);
    expectBackInTheDayWithTheCommandMenu();
}

TEST_F(Screens, NoDriveForTheSaveFolder) {
    core::folders().saveDrive = "Y:";
    playing(9, 4);
    openSave();
    EXPECT_EQ(shown(), n.noDisk);
    expectBackInTheDayWithTheCommandMenu();
}

// A damaged slot file among good ones: left out of both lists, named with its problem in the
// trace and on standard error, and its slot is the free one the next new save takes.
TEST_F(Screens, ADamagedSlotFileIsLeftOutAndANewSaveGoesInItsPlace) {
    const std::string good = saveFileBytes(8, 5, 9, 0, 0);
    struct Case {
        const char* what;
        std::string bytes;
        std::string problem;
    } cases[] = {
        {"empty", "", "is 0 bytes long"},
        {"a few bytes", "too short", "is 9 bytes long"},
        {"one byte short of its summary", good.substr(0, 535), "is 535 bytes long"},
    };
    for (const auto& c : cases) {
        for (int slot : {0, 1, 2, 3, 6}) writeSave(slot, good);
        writeSave(4, c.bytes);
        playing(9, 4);
        core::runReport().echo = true;
        testing::internal::CaptureStderr();
        openLoad();
        const std::string said = testing::internal::GetCapturedStderr();
        core::runReport().echo = false;
        EXPECT_EQ(shown(), n.chooseLoad) << c.what;
        EXPECT_NE(said.find("QTX00004 " + c.problem), std::string::npos) << said;
        EXPECT_TRUE(traced("QTX00004 " + c.problem)) << c.what;
        click();
        frames(2);
        ASSERT_EQ(msgwin::listWindow().count, 5) << c.what;
        EXPECT_EQ(std::string(msgwin::listWindow().items[4].data()), gbk("文件") + " 6");
        clickRow(4);
        EXPECT_EQ(shown(), n.loaded) << c.what;
        click();
        frames(1);
        EXPECT_EQ(core::getMode(), core::Day);

        openSave();
        click();
        frames(2);
        ASSERT_EQ(msgwin::listWindow().count, 6) << c.what;
        clickRow(5);  // 新文件: slot 4 is the first free one
        EXPECT_EQ(shown(), n.saved) << c.what;
        EXPECT_EQ(readSave(4).size(), save::kFileSize) << c.what;
        expectBackInTheDayWithTheCommandMenu();
    }
}

// Damaged files alone are no saves at all: nothing to load, and saving asks as the first save.
TEST_F(Screens, WithOnlyADamagedFileThereIsNothingToLoad) {
    writeSave(4, "");
    playing(9, 4);
    openLoad();
    EXPECT_EQ(shown(), n.nothingSaved);
    click();
    openSave();
    EXPECT_EQ(shown(), n.reallySave);
    clickRow(0);
    EXPECT_EQ(shown(), n.saved);
    EXPECT_EQ(readSave(0).size(), save::kFileSize);
    EXPECT_EQ(readSave(4), "");
}

// A save folder gone while its files were listed is the medium gone: the notice meant for
// it, and the list then takes the cancel path.
TEST_F(Screens, ASaveFolderGoneWhileListedSaysTheMediumWasPulled) {
    save::SaveList list;
    list.names[0] = "QTX00001";
    list.count = 1;
    list.folderLost = true;
    core::gameGlobals().savedMode = core::Day;
    EXPECT_EQ(save::savelist(list, 1, true), save::kSummaryUnreadable);
    EXPECT_EQ(shown(), n.summaryUnreadable);
    EXPECT_EQ(core::getMode(), core::WaitReturn);
    EXPECT_EQ(save::savelist(list, 1, true), save::kListCancelled);
}

TEST_F(Screens, ALoadAppliesTheFileAndReturnsToTheDay) {
    writeSave(6, saveFileBytes(12, 9, 7, 5, 2));
    playing(8, 4);
    sound::soundState().musicFlag = 0;
    sound::soundState().soundFlag = 0;
    openLoad();
    EXPECT_EQ(shown(), n.chooseLoad);
    click();
    clickRow(0);
    EXPECT_EQ(shown(), n.loaded);
    EXPECT_EQ(core::getWork(core::kWorkMonth), 12);
    EXPECT_EQ(core::getWork(core::kWorkGuide), 2);
    EXPECT_EQ(core::getFlag(7), 1);
    click();
    frames(1);
    EXPECT_EQ(core::getMode(), core::Day);
    EXPECT_EQ(sound::soundState().musicFlag, 1);
    EXPECT_EQ(sound::soundState().soundFlag, 1);
    EXPECT_EQ(sound::soundState().currentRow, 3);
    EXPECT_TRUE(graphics::layerState().dateLayerOn);
    EXPECT_TRUE(graphics::layerState().bgLayerOn);
}

TEST_F(Screens, AFileThatCannotBeReadIsNotAppliedAndTheDayGoesOn) {
    writeSave(6, saveFileBytes(12, 9, 7, 5, 2).substr(0, 4000));
    playing(8, 4);
    openLoad();
    click();
    clickRow(0);
    EXPECT_EQ(shown(), n.readFailedLoading);
    EXPECT_EQ(core::getWork(core::kWorkMonth), 8);
    click();
    frames(1);
    EXPECT_EQ(core::getMode(), core::Day);
    EXPECT_EQ(core::getWork(core::kWorkMonth), 8);
}

TEST_F(Screens, FromTheTitleNothingToLoadOrACancelReturnsToTheLogo) {
    struct Case {
        bool withFile;
        std::string notice;
    } cases[] = {{false, n.nothingSaved}, {true, n.cannotLoad}};
    for (const auto& c : cases) {
        if (c.withFile) writeSave(6, saveFileBytes(12, 9, 7, 5, 2));
        save::gotoloadFromTitle();
        frames(2);
        if (c.withFile) {
            click();
            rightClick();
        }
        EXPECT_EQ(shown(), c.notice);
        click();
        EXPECT_EQ(core::getMode(), core::Logo) << c.notice.size();
    }
}

TEST_F(Faults, TheSaveScreenSaysAFailedWriteCouldNotSave) {
    const int status = inChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        limitFileSize(1000);
        core::gameGlobals().savedMode = core::Day;
        save::gotosave();
        frames(2);
        click();      // the prompt away
        clickRow(0);  // the file of slot 3
        clickRow(0);  // yes, overwrite it
        return shown() == save::notices().cannotSave && core::getMode() == core::WaitReturn ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the notice after a failed write";
    expectOldSaveKept();
}

}  // namespace
}  // namespace save_test
