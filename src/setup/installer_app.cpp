// The installer with its windows: instance checks, reinstall question, frame, dialog, records.
#include <optional>

#include "setup/gtk_ui.h"
#include "setup/install_sequence.h"
#include "setup/instance_checks.h"
#include "setup/setup_state.h"

namespace setup::gtk {
namespace {

// Carries one windowed installation from the instance checks to the exit status. The title is
// loaded only after beginInstall says Go, and the dialog starts from inside the GTK main loop once
// the title frame has been mapped. A Run on runInstaller's stack links the signal handler, the
// idle callback and the code after gtk_main, which reads the outcome from it.
void screenSize(int& width, int& height) {
    GdkRectangle area{0, 0, 640, 480};
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
    if (monitor) gdk_monitor_get_geometry(monitor, &area);
    width = area.width;
    height = area.height;
}

struct Run {
    const Programs* programs = nullptr;
    GtkWidget* frame = nullptr;
    bool started = false;
    bool installed = false;
};

// OnSize: the frame is shown at screen size once; the sequence runs on its first showing.
gboolean installSequence(gpointer data) {
    auto& run = *static_cast<Run*>(data);
    // A frame can be mapped more than once, and each mapping queues this callback; the flag keeps
    // a second dialog from opening.
    if (run.started) return G_SOURCE_REMOVE;
    run.started = true;
    GtkPrompter prompter(GTK_WINDOW(run.frame));
    const DialogResult result = runInstallDialog(GTK_WINDOW(run.frame), prompter);
    run.installed = finishInstall(result, *run.programs, prompter);
    gtk_widget_destroy(run.frame);
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

}  // namespace

int runInstaller(const Programs& programs) {
    if (gameRunning()) return 0;
    platform::single_instance::Instance self;
    if (installerRunning(self)) return 0;
    GtkPrompter prompter(nullptr);
    const Begin begin = beginInstall(prompter);
    // Declining is a valid outcome and exits with 0; Failed, or Go without a title picture, leaves
    // 1.
    int status = begin == Begin::Declined ? 0 : 1;
    std::optional<TitlePicture> title;
    if (begin == Begin::Go) title = loadTitle(prompter);
    if (title) {
        int width = 0, height = 0;
        screenSize(width, height);
        Run run{&programs, makeTitleFrame(*title, width, height)};
        // Going through an idle callback lets the map handler return before the dialog takes over.
        g_signal_connect_swapped(run.frame, "map-event", G_CALLBACK(+[](gpointer data) {
                                     g_idle_add(installSequence, data);
                                     return FALSE;
                                 }),
                                 &run);
        gtk_widget_show_all(run.frame);
        gtk_main();
        status = run.installed ? 0 : 1;
    }
    platform::single_instance::release(self);
    return status;
}

}  // namespace setup::gtk
