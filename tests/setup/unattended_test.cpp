// Installing without dialogs and uninstalling: exit status, records, menu and saves.
#include "setup/unattended.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/platform.h"
#include "platform/desktop/progman.h"
#include "platform/host/single_instance.h"
#include "setup/texts.h"
#include "setup_fixture.h"
#include "support/environment_guard.h"

namespace {

namespace fs = std::filesystem;
namespace texts = setup::texts;

// Drives installUnattended and uninstall from start to exit status. An install first makes sure
// that neither the game nor another installer is running, then needs the title picture, asks about
// an earlier installation, checks and makes the folder, and last writes the records and the menu.
// It returns 1 when a step fails and 0 when it is done or the user declines. Questions still go
// through the prompter, so a test that expects one must queue its answer; an unexpected question
// fails the test.
class UnattendedTest : public setup_testing::SetupTest {
protected:
    // The running-instance locks live in this folder. Pointing it at the scratch home keeps a game
    // that is really running on the machine from stopping the tests.
    UnattendedTest() { setenv("XDG_RUNTIME_DIR", home.root().c_str(), 1); }
    static std::string installed() { return recorded("Install Directory"); }

private:
    // Members are built before the constructor's body runs, so the guard sees the variable before
    // setenv changes it.
    testing_support::EnvironmentGuard savedRuntime_{"XDG_RUNTIME_DIR"};
};

TEST_F(UnattendedTest, InstallsIntoTheGivenOrTheProposedFolder) {
    enterMedium();
    EXPECT_EQ(setup::installUnattended("D:\\Games\\VM", programs, prompter), 0);
    EXPECT_EQ(installed(), "D:\\Games\\VM");
    EXPECT_TRUE(fs::is_directory(driveD() + "/Games/VM/SaveData"));
    EXPECT_TRUE(fs::exists(gameEntry()));
    EXPECT_TRUE(prompter.shown.empty());

    // With true the saves go without a question; no answer is queued, so asking would fail the
    // test.
    ASSERT_EQ(setup::uninstall(true, programs, prompter), 0);
    // The second install starts from fresh state, as a new run of the program would.
    setup::resetState();
    // An empty folder text selects the proposed folder, on C: because the fixture maps no A:.
    EXPECT_EQ(setup::installUnattended("", programs, prompter), 0);
    EXPECT_EQ(installed(), "C:\\Program Files\\Brennholt\\Velmoranth");
    EXPECT_TRUE(fs::is_directory(home.driveC() + "/Program Files/Brennholt/Velmoranth/SaveData"));
}

TEST_F(UnattendedTest, AFolderWithParenthesesAndBracketsIsInstalledAndItsMenuMade) {
    enterMedium();
    EXPECT_EQ(setup::installUnattended("C:\\Program Files (x86)\\[VM]", programs, prompter), 0);
    EXPECT_EQ(installed(), "C:\\Program Files (x86)\\[VM]");
    EXPECT_TRUE(fs::is_directory(home.driveC() + "/Program Files (x86)/[VM]/SaveData"));
    EXPECT_TRUE(fs::exists(gameEntry()));
    EXPECT_TRUE(prompter.shown.empty());
}

// Another installer open (its Cancel would delete the new record) or the game running: the
// unattended run stops before it reads or writes anything, and says why.
TEST_F(UnattendedTest, ARunningGameOrInstallerStopsItBeforeAnything) {
    namespace instance = platform::single_instance;
    enterMedium();
    const std::string runtime = instance::runtimeFolder();
    // If the runtime folder were elsewhere, the locks below would be taken outside the scratch
    // home.
    ASSERT_EQ(runtime, home.root());
    const struct {
        std::string lockFolder;
        // The game's lock is in the runtime folder itself, the installer's in a subfolder, so
        // which one is held decides the message.
        const char* message;
    } cases[] = {{runtime, texts::kGameRunning},
                 {runtime + "/velmoranth-setup", texts::kInstallerRunning}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        fs::create_directories(c.lockFolder);
        instance::Instance holder;
        // False means the claim succeeded and holder now has the lock, which is what the install
        // must run into.
        ASSERT_FALSE(instance::claimOrSignal(holder, c.lockFolder));
        prompter.shown.clear();
        EXPECT_EQ(setup::installUnattended("C:\\Games", programs, prompter), 1);
        // Released before the assertions, since one that ends the test early would otherwise skip
        // it, and the next case and the last install need the lock free.
        instance::release(holder);
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, c.message);
        EXPECT_EQ(prompter.shown[0].icon, setup::Icon::Stop);
        EXPECT_FALSE(fs::exists(storeFile()));
        EXPECT_FALSE(fs::exists(home.driveC() + "/Games"));
    }
    // The same call now succeeds, so the refusals came from the locks and not from the folder.
    EXPECT_EQ(setup::installUnattended("C:\\Games", programs, prompter), 0);
    EXPECT_EQ(installed(), "C:\\Games");
}

TEST_F(UnattendedTest, AFailedCheckEndsWithStatusOneAndNoRecord) {
    enterMedium();
    // In the dialog this text would give Stay and another try; with no dialog to return to, it
    // ends the run.
    EXPECT_EQ(setup::installUnattended("C:Games", programs, prompter), 1);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, texts::kNotFromRoot);
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_FALSE(fs::exists(gameEntry()));
}

TEST_F(UnattendedTest, WithoutTheTitleNothingIsChecked) {
    fs::create_directories(driveD() + "/EMPTY");
    ASSERT_EQ(chdir((driveD() + "/EMPTY").c_str()), 0);
    EXPECT_EQ(setup::installUnattended("C:\\Games", programs, prompter), 1);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, texts::kNotStandalone);
    // The folder text is good, so its absence shows that the title is looked for before folders
    // are made.
    EXPECT_FALSE(fs::exists(home.driveC() + "/Games"));
    EXPECT_FALSE(fs::exists(storeFile()));
}

TEST_F(UnattendedTest, AnExistingInstallationIsLeftAloneWhenTheQuestionIsDeclined) {
    enterMedium();
    ASSERT_EQ(setup::installUnattended("C:\\First", programs, prompter), 0);
    prompter.answers = {false};
    // Declining is the user's choice and not a failure, hence status 0 although nothing was
    // installed.
    EXPECT_EQ(setup::installUnattended("C:\\Second", programs, prompter), 0);
    EXPECT_EQ(installed(), "C:\\First");
    EXPECT_FALSE(fs::exists(home.driveC() + "/Second"));
}

TEST_F(UnattendedTest, UninstallKeepsTheSavesUnlessToldOrAgreed) {
    enterMedium();
    struct Case {
        bool deleteSaves;
        std::deque<bool> answers;
        bool savesKept;
    } cases[] = {{false, {false}, true}, {false, {true}, false}, {true, {}, false}};
    for (const auto& c : cases) {
        setup::resetState();
        // No reinstall question comes here, because the row before has removed the record.
        ASSERT_EQ(setup::installUnattended("C:\\Game", programs, prompter), 0);
        testing_support::writeFile(home.driveC() + "/Game/SaveData/SAVE01.DAT", "save");
        prompter.answers = c.answers;
        EXPECT_EQ(setup::uninstall(c.deleteSaves, programs, prompter), 0);
        // A queued answer still left would mean that the question was not asked.
        EXPECT_TRUE(prompter.answers.empty());
        EXPECT_EQ(fs::exists(home.driveC() + "/Game/SaveData/SAVE01.DAT"), c.savesKept);
        // SaveData was all the folder held, so when the saves go the install folder goes with it.
        EXPECT_EQ(fs::exists(home.driveC() + "/Game"), c.savesKept);
        EXPECT_EQ(installed(), "NoData");
        EXPECT_FALSE(fs::exists(gameEntry()));
        EXPECT_FALSE(fs::exists(platform::progman::menuFile("Brennholt Zezudereror")));
        // Messages pile up over the rows and a question may come first, so the last one is
        // compared.
        EXPECT_EQ(prompter.shown.back().text, texts::kUninstalled);
        // The first row keeps its folder, which would carry old saves into the next row.
        fs::remove_all(home.driveC() + "/Game");
    }
}

TEST_F(UnattendedTest, DeletingSavesKeepsAnInstallFolderThatHoldsMore) {
    enterMedium();
    ASSERT_EQ(setup::installUnattended("C:\\Game", programs, prompter), 0);
    testing_support::writeFile(home.driveC() + "/Game/notes.txt", "mine");
    EXPECT_EQ(setup::uninstall(true, programs, prompter), 0);
    // SaveData goes, but the folder above it is removed only when nothing else is left in it, so
    // the user's own file survives.
    EXPECT_FALSE(fs::exists(home.driveC() + "/Game/SaveData"));
    EXPECT_TRUE(fs::exists(home.driveC() + "/Game/notes.txt"));
}

}  // namespace
