// The installer's real GTK windows on a virtual display, driven from timeout callbacks while
// their modal loops run: the install dialog's checks, the folder browser, the message boxes,
// the reinstall question and the tiled title frame.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <filesystem>
#include <functional>

#include "platform/platform.h"
#include "setup/gtk_ui.h"
#include "setup/setup_state.h"
#include "setup/texts.h"
#include "setup_fixture.h"
#include "support/environment_guard.h"

namespace {

namespace fs = std::filesystem;
using setup::DialogResult;
namespace texts = setup::texts;
using setup::gtk::findByName;

// Steps run one per timeout tick; a step that returns false (its window is not there yet)
// is tried again on the next tick. Each tick arms the next one before its step runs, since
// a step that opens a modal window only returns once that window closes, and the steps
// after it work inside that window meanwhile.
class Driver {
public:
    // The armed timeout holds a bare pointer to this object, so it must not outlive it.
    ~Driver() {
        if (pending_) g_source_remove(pending_);
    }
    void then(std::function<bool()> step) { steps_.push_back(std::move(step)); }
    // Arms a single tick 20 ms ahead. Each tick removes itself and, while steps are left, calls
    // this again.
    void start() { pending_ = g_timeout_add(20, tick, this); }
    // True once the last step has begun, and also after the driver gave up, in which case a
    // failure has already been recorded.
    bool finished() const { return next_ == steps_.size(); }

private:
    static gboolean tick(gpointer data) {
        auto& d = *static_cast<Driver*>(data);
        // The source that is running goes away through G_SOURCE_REMOVE. Clearing its id keeps the
        // destructor from removing it a second time.
        d.pending_ = 0;
        if (d.finished()) return G_SOURCE_REMOVE;
        // The count covers repeated tries of one step: 250 ticks of 20 ms allow about five
        // seconds.
        if (++d.waited_ > 250) {
            ADD_FAILURE() << "step " << d.next_ << " never found its window";
            // Skipping the remaining steps and closing the dialogs lets the modal loop return, so
            // the test fails instead of hanging.
            d.next_ = d.steps_.size();
            closeEveryDialog();
            return G_SOURCE_REMOVE;
        }
        d.start();
        // The index moves on before the step runs, because ticks inside a modal window opened by
        // this step must find the next step, not this one again.
        const size_t step = d.next_++;
        const int waited = d.waited_;
        // Steps that run inside a nested loop start their own count from zero; the saved value is
        // put back only if this step is retried.
        d.waited_ = 0;
        // A step is retried only if no nested tick has moved on meanwhile. If step 3 returns false
        // while next_ is 4, next_ goes back to 3; if it is already 5 or more, stepping back would
        // repeat finished steps.
        if (!d.steps_[step]() && d.next_ == step + 1) {
            d.next_ = step;
            d.waited_ = waited;
        }
        return G_SOURCE_REMOVE;
    }
    // Response 2 has the same number as the install dialog's give-up button. Windows that are not
    // dialogs are left alone, and only the list itself is freed, as it does not own the windows.
    static void closeEveryDialog() {
        GList* windows = gtk_window_list_toplevels();
        for (GList* w = windows; w; w = w->next)
            if (GTK_IS_DIALOG(w->data)) gtk_dialog_response(GTK_DIALOG(w->data), 2);
        g_list_free(windows);
    }
    std::vector<std::function<bool()>> steps_;
    size_t next_ = 0;
    int waited_ = 0;
    guint pending_ = 0;
};

// The visible top-level window with this title, else null.
GtkWidget* window(const char* title) {
    // The loop does not stop at a match, so of several visible windows with this title the last in
    // the list wins.
    GtkWidget* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w; w = w->next)
        if (gtk_widget_get_visible(GTK_WIDGET(w->data)) &&
            g_strcmp0(gtk_window_get_title(GTK_WINDOW(w->data)), title) == 0)
            found = GTK_WIDGET(w->data);
    g_list_free(windows);
    return found;
}

// The steps below take a null result to mean that the window is not there yet and try again on the
// next tick.
GtkWidget* control(const char* title, const char* name) { return findByName(window(title), name); }

// A step that clicks a named button of a window.
std::function<bool()> click(const char* title, const char* name) {
    // Only the pointers are captured, so both strings must live until the step runs; literals and
    // the shared text constants do.
    return [title, name] {
        GtkWidget* button = control(title, name);
        if (!button) return false;
        // If the click opens a modal window, this call returns only after that window has closed.
        gtk_button_clicked(GTK_BUTTON(button));
        return true;
    };
}

// A step that types a folder into the install dialog and presses its OK button.
std::function<bool()> submit(const char* text) {
    return [text] {
        GtkWidget* entry = control(texts::kDialogTitle, "1007");
        // False only while the dialog is missing. A refused folder still counts as a finished
        // step, and the next submit then types over the old text.
        if (!entry) return false;
        gtk_entry_set_text(GTK_ENTRY(entry), text);
        gtk_button_clicked(GTK_BUTTON(control(texts::kDialogTitle, "1")));
        return true;
    };
}

// A step that presses the button of a response in the message box titled `title`, after
// checking that the button carries our label.
std::function<bool()> answer(const char* title, int response, const char* label) {
    return [title, response, label] {
        GtkWidget* box = window(title);
        if (!box || !GTK_IS_MESSAGE_DIALOG(box)) return false;
        GtkWidget* button = gtk_dialog_get_widget_for_response(GTK_DIALOG(box), response);
        EXPECT_NE(button, nullptr) << label;
        // Trying again would not make a missing button appear, so the step ends here with the
        // failure recorded once.
        if (!button) return true;
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(button)), label);
        gtk_button_clicked(GTK_BUTTON(button));
        return true;
    };
}

// A step that checks the icon drawn in the message box titled `title`: the theme's image of
// that name, or none.
std::function<bool()> iconIs(const char* title, const char* expected) {
    return [title, expected] {
        GtkWidget* box = window(title);
        if (!box || !GTK_IS_MESSAGE_DIALOG(box)) return false;
        GtkWidget* icon = findByName(box, "icon");
        if (!expected) {
            EXPECT_EQ(icon, nullptr);
            return true;
        }
        EXPECT_TRUE(icon && GTK_IS_IMAGE(icon) && gtk_widget_get_visible(icon)) << expected;
        if (!icon || !GTK_IS_IMAGE(icon)) return true;
        const gchar* name = nullptr;
        gtk_image_get_icon_name(GTK_IMAGE(icon), &name, nullptr);
        EXPECT_STREQ(name, expected);
        EXPECT_TRUE(gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), expected)) << expected;
        return true;
    };
}

// A step for when the browser has closed: the install dialog's field holds `expected`, and
// the button `then` is pressed.
std::function<bool()> afterBrowsing(const char* expected, const char* then) {
    return [expected, then] {
        GtkWidget* entry = control(texts::kDialogTitle, "1007");
        // The field is read only once the browser is gone, since the chosen folder reaches it when
        // the browser closes.
        if (!entry || window(texts::kBrowse)) return false;
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(entry)), expected);
        gtk_button_clicked(GTK_BUTTON(control(texts::kDialogTitle, then)));
        return true;
    };
}

class DialogsTest : public setup_testing::SetupTest {
protected:
    // gtk_init_check reports a missing display instead of ending the program, so the suite fails
    // with a readable reason.
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display"; }
    // Members are built before the constructor body runs, so the guard already exists when the
    // variable is changed.
    DialogsTest() { setenv("XDG_RUNTIME_DIR", home.root().c_str(), 1); }
    std::string c(const std::string& relative) const { return home.driveC() + "/" + relative; }
    // The dialog gets the fixture's prompter, which collects its messages in a list, so these
    // warnings need no step to answer them.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> t;
        for (const auto& s : prompter.shown) t.push_back(s.text);
        return t;
    }
    testing_support::EnvironmentGuard runtime_{"XDG_RUNTIME_DIR"};
    Driver driver;
};

TEST_F(DialogsTest, TheDialogKeepsItsTemplateAndStaysOpenUntilAFolderPasses) {
    std::string proposed;
    driver.then([&] {
        GtkWidget* entry = control(texts::kDialogTitle, "1007");
        if (!entry) return false;
        proposed = gtk_entry_get_text(GTK_ENTRY(entry));
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(control(texts::kDialogTitle, "1"))),
                     texts::kStartInstall);
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(control(texts::kDialogTitle, "2"))),
                     texts::kGiveUp);
        EXPECT_STREQ(gtk_button_get_label(GTK_BUTTON(control(texts::kDialogTitle, "1003"))),
                     texts::kBrowse);
        return true;
    });
    // The first three folders are refused, for a missing root, a dot and a second colon, and the
    // dialog stays open for the next try. The last one passes and is created with its parents.
    for (const char* text : {"C:Games", "C:\\My.Games", "C:\\A:B", "C:\\A\\B\\C"}) driver.then(submit(text));
    driver.start();
    EXPECT_EQ(setup::gtk::runInstallDialog(nullptr, prompter), DialogResult::Ok);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(proposed, "C:\\Program Files\\Brennholt\\Velmoranth");
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{texts::kNotFromRoot, texts::kIllegalCharacter,
                                                      texts::kIllegalCharacter}));
    EXPECT_TRUE(fs::is_directory(c("A/B/C/SaveData")));
    EXPECT_EQ(setup::state().instFile, "C:\\A\\B\\C");
}

TEST_F(DialogsTest, ATrailingBackslashAndAFullDiskAndCancel) {
    driver.then(submit("C:\\A\\B\\"));
    driver.start();
    EXPECT_EQ(setup::gtk::runInstallDialog(nullptr, prompter), DialogResult::Ok);
    EXPECT_TRUE(fs::is_directory(c("A/B/SaveData")));
    // The backslash stays in the recorded folder, but the folder on disk is the same as without
    // it.
    EXPECT_EQ(setup::state().instFile, "C:\\A\\B\\");

    // Whatever the path, 900 * 1024 = 921,600 bytes are reported as free, which is too little for
    // the install.
    setup::state().freeSpace = [](std::string_view) -> std::optional<uint64_t> { return 900 * 1024; };
    // Each further dialog gets a new driver, because the steps of the first are used up.
    Driver full;
    full.then(submit("C:\\Full"));
    full.start();
    // A full disk closes the dialog with Cancel after the message, so no step has to press the
    // give-up button. The folder must not have been created by then.
    EXPECT_EQ(setup::gtk::runInstallDialog(nullptr, prompter), DialogResult::Cancel);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{texts::kDiskFull});
    EXPECT_FALSE(fs::exists(c("Full")));

    Driver cancel;
    cancel.then(click(texts::kDialogTitle, "2"));
    cancel.start();
    EXPECT_EQ(setup::gtk::runInstallDialog(nullptr, prompter), DialogResult::Cancel);
}

TEST_F(DialogsTest, BrowsingToTheRootOfDPutsDIntoTheFieldWhichDrawsTheRootWarning) {
    fs::create_directories(driveD() + "/Alpha/inner");
    // The browser starts in this folder, which is why the drive list below opens on its first
    // entry.
    setup::state().currentFolder = "C:\\";
    fs::create_directories(home.driveC());
    std::string shownFolder, listed;
    driver.then(click(texts::kDialogTitle, "1003"));
    driver.then([&] {
        GtkWidget* drives = control(texts::kBrowse, "1000");
        if (!drives) return false;
        EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(drives)), 0);  // [-c-]
        // The change is handled during this call, so the path and the folder list can be read
        // right after it.
        gtk_combo_box_set_active(GTK_COMBO_BOX(drives), 1);            // [-d-]
        shownFolder = gtk_entry_get_text(GTK_ENTRY(control(texts::kBrowse, "1152")));
        GtkTreeView* list = GTK_TREE_VIEW(control(texts::kBrowse, "1120"));
        GtkTreeModel* model = gtk_tree_view_get_model(list);
        GtkTreeIter row;
        if (gtk_tree_model_get_iter_first(model, &row)) {
            // The model hands out a copy of the string, which the caller must free.
            gchar* text = nullptr;
            gtk_tree_model_get(model, &row, 0, &text, -1);
            listed = text ? text : "";
            g_free(text);
        }
        return true;
    });
    driver.then(click(texts::kBrowse, "1"));
    // "D:" has no backslash, so pressing OK draws the root warning and leaves the dialog open for
    // the second round of browsing.
    driver.then(afterBrowsing("D:", "1"));
    // Browse again: the list walks into a folder on a double click.
    driver.then(click(texts::kDialogTitle, "1003"));
    driver.then([&] {
        GtkWidget* list = control(texts::kBrowse, "1120");
        if (!list) return false;
        // The path names the first row. Landing in D:\Alpha shows that the second browser opened
        // on drive D, where the first one ended.
        GtkTreePath* path = gtk_tree_path_new_from_indices(0, -1);
        gtk_tree_view_row_activated(GTK_TREE_VIEW(list), path, nullptr);
        gtk_tree_path_free(path);
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(control(texts::kBrowse, "1152"))), "D:\\Alpha");
        return true;
    });
    driver.then(click(texts::kBrowse, "1"));
    // Giving up ends the dialog without checking the folder, so the earlier warning stays the only
    // one.
    driver.then(afterBrowsing("D:\\Alpha", "2"));
    driver.start();
    EXPECT_EQ(setup::gtk::runInstallDialog(nullptr, prompter), DialogResult::Cancel);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(shownFolder, "D:\\");
    EXPECT_EQ(listed, "[Alpha]");
    EXPECT_EQ(shownTexts(), std::vector<std::string>{texts::kNotFromRoot});
}

TEST_F(DialogsTest, MessageBoxesCarryOurTitlesButtonsAndTheirTypesIcon) {
    setup::gtk::GtkPrompter boxes(nullptr);
    driver.then(iconIs(texts::kWarningTitle, "dialog-warning"));
    driver.then(answer(texts::kWarningTitle, GTK_RESPONSE_OK, texts::kConfirm));
    driver.then(iconIs(texts::kInstallTitle, "dialog-error"));
    driver.then(answer(texts::kInstallTitle, GTK_RESPONSE_OK, texts::kConfirm));
    driver.then(iconIs(texts::kUninstallTitle, nullptr));
    driver.then(answer(texts::kUninstallTitle, GTK_RESPONSE_OK, texts::kConfirm));
    driver.then(iconIs(texts::kReinstallTitle, "dialog-question"));
    driver.then(answer(texts::kReinstallTitle, GTK_RESPONSE_YES, texts::kYes));
    driver.then(answer(texts::kReinstallTitle, GTK_RESPONSE_NO, texts::kNo));
    driver.start();
    boxes.message(texts::kNotFromRoot, texts::kWarningTitle, setup::Icon::Exclamation);
    boxes.message(texts::kDiskFull, texts::kInstallTitle, setup::Icon::Stop);
    boxes.message(texts::kUninstalled, texts::kUninstallTitle, setup::Icon::None);
    EXPECT_TRUE(boxes.askYesNo(texts::kReinstall, texts::kReinstallTitle));
    EXPECT_FALSE(boxes.askYesNo(texts::kReinstall, texts::kReinstallTitle));
    EXPECT_TRUE(driver.finished());
}

TEST_F(DialogsTest, TheInstallerShowsItsTiledFrameThenRecordsTheFolders) {
    enterMedium();
    int frameWidth = 0, frameHeight = 0;
    driver.then([&] {
        GtkWidget* frame = window(texts::kFrameTitle);
        // Waits for both windows, so that the frame's size is read while the install dialog is
        // open over it.
        if (!frame || !control(texts::kDialogTitle, "1007")) return false;
        gtk_window_get_size(GTK_WINDOW(frame), &frameWidth, &frameHeight);
        return true;
    });
    driver.then(submit("C:\\Games"));
    driver.start();
    EXPECT_EQ(setup::gtk::runInstaller(programs), 0);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(frameWidth, 640);  // the virtual screen the test runs on
    EXPECT_EQ(frameHeight, 480);
    EXPECT_EQ(recorded("Install Directory"), "C:\\Games");
    EXPECT_EQ(recorded("Source Directory"), "D:\\SETUP");
}

// Answering No ends the installer with 0 and keeps the record. Answering Yes and then giving up
// ends it with 1 and leaves "NoData" as the folder, which the last run treats as nothing recorded.
TEST_F(DialogsTest, TheReinstallQuestionOnlyForARecordedFolderAndCancelRemovesIt) {
    enterMedium();
    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "C:\\Old"));
    driver.then(answer(texts::kReinstallTitle, GTK_RESPONSE_NO, texts::kNo));
    driver.start();
    EXPECT_EQ(setup::gtk::runInstaller(programs), 0);
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(recorded("Install Directory"), "C:\\Old");

    Driver again;
    again.then(answer(texts::kReinstallTitle, GTK_RESPONSE_YES, texts::kYes));
    again.then(click(texts::kDialogTitle, "2"));
    again.start();
    EXPECT_EQ(setup::gtk::runInstaller(programs), 1);
    EXPECT_TRUE(again.finished());
    EXPECT_EQ(recorded("Install Directory"), "NoData");

    ASSERT_TRUE(platform::writeProfileString("Install Directory", "Directory", "NoData"));
    Driver noQuestion;
    // If the question did appear, the install dialog would not be open, and this step would run
    // out of tries and fail the test.
    noQuestion.then(click(texts::kDialogTitle, "2"));
    noQuestion.start();
    EXPECT_EQ(setup::gtk::runInstaller(programs), 1);
    EXPECT_TRUE(noQuestion.finished());
}

TEST_F(DialogsTest, TheTitleSurfaceRepeatsA64By48PictureTenTimesEachWayInItsPalette) {
    enterMedium();
    auto title = setup::openTitlePicture(driveD() + "/SETUP/title.bmp");
    ASSERT_TRUE(title);
    cairo_surface_t* surface = setup::gtk::titleSurface(*title, 640, 480);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride counts bytes and may be larger than a row's pixels, so it is added to the byte
    // pointer before the cast.
    const int stride = cairo_image_surface_get_stride(surface);
    int mismatches = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The index repeats every 64 columns and 48 rows. Pixel (65, 50) has index 1 + 2 = 3,
            // so red is 3, green 252 and blue 1, or 0x03FC01. The largest index is 63 + 47 = 110.
            const int index = ((x % 64) + (y % 48)) & 255;  // the fixture's picture
            const uint32_t want = uint32_t(index) << 16 | uint32_t(255 - index) << 8 | uint32_t(index / 2);
            // The mask drops the top byte, which holds no colour.
            const uint32_t got = reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xFFFFFF;
            // Counting gives one result for all 307,200 pixels instead of a failure line for each
            // wrong one.
            mismatches += got != want;
        }
    cairo_surface_destroy(surface);
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
