// Around the dialog: the store check, the source folder, the reinstall question, the title
// picture, and what an accepted or a cancelled dialog leaves in the registry and the menu.
#include "setup/install_sequence.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"
#include "platform/desktop/progman.h"
#include "setup/setup_state.h"
#include "setup/texts.h"
#include "setup_fixture.h"

namespace {

namespace fs = std::filesystem;
using setup::Begin;
using setup::DialogResult;
namespace texts = setup::texts;

// Runs the steps on either side of the dialog without opening it. beginInstall takes the source
// folder from the current folder into state().mydir and asks about an earlier installation,
// loadTitle reads the picture, and finishInstall turns the dialog's result into records and menu
// entries or takes the old records away. The tests put the chosen folder into state().instFile by
// hand, as an accepted dialog would. A medium has to be entered before beginInstall, because the
// source depends on the current folder at that moment.
class InstallSequenceTest : public setup_testing::SetupTest {
protected:
    // Gives "NoData" when the section has no value, so a missing record and a stored "NoData" look
    // the same here.
    static std::string installed() { return recorded("Install Directory"); }
    static std::string source() { return recorded("Source Directory"); }
};

TEST_F(InstallSequenceTest, TheSourceFolderIsTheCurrentFolderWithoutATrailingBackslash) {
    enterMedium("");
    EXPECT_EQ(setup::beginInstall(prompter), Begin::Go);
    // The root of a drive would be "D:\\"; without its backslash it becomes "D:", while a
    // subfolder has none to lose.
    EXPECT_EQ(setup::state().mydir, "D:");
    enterMedium("SETUP");
    EXPECT_EQ(setup::beginInstall(prompter), Begin::Go);
    EXPECT_EQ(setup::state().mydir, "D:\\SETUP");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(InstallSequenceTest, OnlyAValueOtherThanNoDataAsksBeforeReinstalling) {
    enterMedium();
    // The word that stands for a missing value is itself stored here, and it has to count as no
    // installation.
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "NoData"));
    EXPECT_EQ(setup::beginInstall(prompter), Begin::Go);
    EXPECT_TRUE(prompter.shown.empty());

    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\Old"));
    // Answers are used from the front: the first call gets no, the second yes.
    prompter.answers = {false, true};
    EXPECT_EQ(setup::beginInstall(prompter), Begin::Declined);
    // Declining leaves the earlier record as it was.
    EXPECT_EQ(installed(), "C:\\Old");
    EXPECT_EQ(setup::beginInstall(prompter), Begin::Go);
    // One question from each of the two later calls; the first call, with "NoData" stored, added
    // none.
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text, texts::kReinstall);
    EXPECT_EQ(prompter.shown[0].title, texts::kReinstallTitle);
}

TEST_F(InstallSequenceTest, ADamagedStoreEndsBeforeAnythingIsAsked) {
    enterMedium();
    fs::create_directories(storeFile());  // a folder where the file should be
    EXPECT_EQ(setup::beginInstall(prompter), Begin::Failed);
    ASSERT_EQ(prompter.shown.size(), 1u);
    // Searched for rather than compared, because the message holds the file's name besides the
    // fixed text.
    EXPECT_NE(prompter.shown[0].text.find(texts::kStoreDamaged), std::string::npos);
    EXPECT_NE(prompter.shown[0].text.find("SETUP.ini"), std::string::npos);
    // The check reports the obstacle and leaves it in place instead of clearing it away.
    EXPECT_TRUE(fs::is_directory(storeFile()));
}

TEST_F(InstallSequenceTest, AMissingOrBrokenTitleSaysTheInstallerWasStartedOnItsOwn) {
    ASSERT_EQ(chdir(home.root().c_str()), 0);
    fs::create_directories(driveD() + "/EMPTY");
    ASSERT_EQ(chdir((driveD() + "/EMPTY").c_str()), 0);
    // A folder without a picture still begins normally: the title is loadTitle's concern, and
    // beginInstall says nothing about it.
    ASSERT_EQ(setup::beginInstall(prompter), Begin::Go);
    EXPECT_FALSE(setup::loadTitle(prompter));
    // Starts with the two letters of a BMP but has no usable header. It leads to the same refusal
    // as having no file.
    testing_support::writeFile(driveD() + "/EMPTY/TITLE.BMP", "BM not a picture");
    EXPECT_FALSE(setup::loadTitle(prompter));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[1].text, texts::kNotStandalone);
    EXPECT_EQ(prompter.shown[1].title, texts::kErrorTitle);
    EXPECT_FALSE(fs::exists(storeFile()));
    enterMedium();
    // The current folder has changed, so the source has to be taken again before the title is
    // loaded.
    ASSERT_EQ(setup::beginInstall(prompter), Begin::Go);
    EXPECT_TRUE(setup::loadTitle(prompter));
}

TEST_F(InstallSequenceTest, AnAcceptedDialogRecordsBothFoldersAndTheMenu) {
    enterMedium();
    ASSERT_EQ(setup::beginInstall(prompter), Begin::Go);
    // Stands in for the dialog, which would have left the accepted folder here.
    setup::state().instFile = "C:\\Games\\Velmoranth";
    EXPECT_TRUE(setup::finishInstall(DialogResult::Ok, programs, prompter));
    EXPECT_EQ(installed(), "C:\\Games\\Velmoranth");
    EXPECT_EQ(source(), "D:\\SETUP");
    const std::string entry = testing_support::readFile(gameEntry());
    // The line break in the searched text pins the end of the value, so a longer path or added
    // arguments would fail.
    EXPECT_NE(entry.find("Exec=/opt/vm/Velmoranth\n"), std::string::npos) << entry;
    // The working folder is the source medium, not the install folder: D:\SETUP from the state,
    // turned into its host path.
    EXPECT_NE(entry.find("Path=" + driveD() + "/SETUP\n"), std::string::npos) << entry;
    const std::string help = testing_support::readFile(
        platform::progman::entryFile("Brennholt Zezudereror", "在线帮助"));
    EXPECT_NE(help.find("Name=在线帮助\n"), std::string::npos) << help;
    EXPECT_NE(help.find("Exec=xdg-open /opt/vm/Velmoranth.html\n"), std::string::npos) << help;
    const std::string uninstall = testing_support::readFile(
        platform::progman::entryFile("Brennholt Zezudereror", "UnInstall"));
    EXPECT_NE(uninstall.find("Exec=/opt/vm/setup --uninstall\n"), std::string::npos) << uninstall;
    // Each entry is filed under the registered games category beside the group's own, and
    // says in a line what it does.
    for (const std::string* e : {&entry, &help, &uninstall}) {
        EXPECT_NE(e->find("\nCategories=Game;X-ProgMan-brennholt-zezudereror;\n"),
                  std::string::npos) << *e;
        // "\nComment=" is nine characters long, so the character at comment + 9 is the first of
        // the value; a line break there would mean an empty comment.
        const size_t comment = e->find("\nComment=");
        ASSERT_NE(comment, std::string::npos) << *e;
        EXPECT_NE(e->at(comment + 9), '\n') << *e;
    }
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(InstallSequenceTest, ACancelledReinstallRemovesThePreviousValues) {
    enterMedium();
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\Old"));
    ASSERT_TRUE(platform::writeProfileString("Source Directory", "Directory", "D:\\OLD"));
    // A foreign file in the store's folder, to show that removing the store takes its own file and
    // not the folder around it.
    testing_support::writeFile(home.config() + "/Quillmarsh/other.txt", "not ours");
    prompter.answers = {true};
    ASSERT_EQ(setup::beginInstall(prompter), Begin::Go);
    // Cancel takes away the old record even though the user had agreed to the reinstall just
    // before.
    EXPECT_FALSE(setup::finishInstall(DialogResult::Cancel, programs, prompter));
    EXPECT_EQ(installed(), "NoData");
    EXPECT_EQ(source(), "NoData");
    // With both values gone the file itself goes too, rather than staying behind empty.
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_TRUE(fs::exists(home.config() + "/Quillmarsh/other.txt"));
    EXPECT_FALSE(fs::exists(gameEntry()));
}

TEST_F(InstallSequenceTest, AStoreThatCannotBeWrittenLeavesNoHalfRecord) {
    enterMedium();
    ASSERT_EQ(setup::beginInstall(prompter), Begin::Go);
    setup::state().instFile = "C:\\Games";
    setup::state().mydir = std::string("D:\\BAD\nLINE");  // INI text cannot hold it
    EXPECT_FALSE(setup::finishInstall(DialogResult::Ok, programs, prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, texts::kRecordFailed);
    // The install folder alone could have been stored. It must not remain without the source, and
    // the menu entry must not appear either.
    EXPECT_EQ(installed(), "NoData");
    EXPECT_FALSE(fs::exists(gameEntry()));
}

TEST_F(InstallSequenceTest, ReinstallingFromAnotherMediumReplacesTheItems) {
    for (const char* medium : {"FIRST", "SECOND"}) {
        enterMedium(medium);
        // The first round finds no record and leaves this answer unused; the second round needs it
        // for the reinstall question. Setting it anew keeps one answer ready for each round.
        prompter.answers = {true};
        setup::beginInstall(prompter);
        setup::state().instFile = "C:\\Games";
        ASSERT_TRUE(setup::finishInstall(DialogResult::Ok, programs, prompter));
    }
    const std::string entry = testing_support::readFile(gameEntry());
    // Both rounds use the same group and item name, so the second rewrites the same entry file and
    // its path now names the second medium.
    EXPECT_NE(entry.find("Path=" + driveD() + "/SECOND\n"), std::string::npos) << entry;
    EXPECT_EQ(source(), "D:\\SECOND");
}

}  // namespace
