// Template layout and the modal loop shared by the install dialog and the folder browser.
#include "setup/dialog_template.h"

#include <string>

#include "setup/gtk_ui.h"

namespace setup::gtk {
namespace {

// Turns a close request into response 2. Returning TRUE keeps GTK from destroying the window while
// the modal loop still uses it.
gboolean refuseClose(GtkWidget*, GdkEvent*, gpointer data) {
    gtk_dialog_response(GTK_DIALOG(data), 2);
    return TRUE;
}

void emitResponse(GtkButton* button, gpointer data) {
    const int id = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(button), "response-id"));
    gtk_dialog_response(GTK_DIALOG(data), id);
}

}  // namespace

// Builds the dialog and its loop but neither shows nor runs them. The response signal is left to
// the caller, whose handler has to reach endTemplateDialog for the loop to end.
void makeTemplateDialog(TemplateDialog& d, GtkWindow* parent, const char* title, int width,
                        int height) {
    d.dialog = gtk_dialog_new();
    gtk_window_set_title(GTK_WINDOW(d.dialog), title);
    gtk_window_set_modal(GTK_WINDOW(d.dialog), TRUE);
    gtk_window_set_deletable(GTK_WINDOW(d.dialog), FALSE);
    gtk_window_set_resizable(GTK_WINDOW(d.dialog), FALSE);
    if (parent) gtk_window_set_transient_for(GTK_WINDOW(d.dialog), parent);
    d.area = gtk_fixed_new();
    gtk_widget_set_size_request(d.area, width * kDialogUnitPixels, height * kDialogUnitPixels);
    gtk_container_add(GTK_CONTAINER(gtk_dialog_get_content_area(GTK_DIALOG(d.dialog))), d.area);
    g_signal_connect(d.dialog, "delete-event", G_CALLBACK(refuseClose), d.dialog);
    d.loop = g_main_loop_new(nullptr, FALSE);
}

GtkWidget* place(TemplateDialog& d, GtkWidget* control, int x, int y, int width, int height,
                 const char* name) {
    gtk_widget_set_size_request(control, width * kDialogUnitPixels, height * kDialogUnitPixels);
    if (name) gtk_widget_set_name(control, name);
    gtk_fixed_put(GTK_FIXED(d.area), control, x * kDialogUnitPixels, y * kDialogUnitPixels);
    return control;
}

// The id serves twice: as the response that emitResponse sends, and as text for the widget's name,
// so id 1 gives the name "1".
GtkWidget* placeButton(TemplateDialog& d, const char* label, int id, int x, int y, int width,
                       int height, bool isDefault) {
    GtkWidget* button = gtk_button_new_with_label(label);
    g_object_set_data(G_OBJECT(button), "response-id", GINT_TO_POINTER(id));
    g_signal_connect(button, "clicked", G_CALLBACK(emitResponse), d.dialog);
    place(d, button, x, y, width, height, std::to_string(id).c_str());
    if (isDefault) {
        // GTK needs this flag before the button can become the window's default.
        gtk_widget_set_can_default(button, TRUE);
        gtk_window_set_default(GTK_WINDOW(d.dialog), button);
    }
    return button;
}

int runTemplateDialog(TemplateDialog& d) {
    gtk_widget_show_all(d.dialog);
    g_main_loop_run(d.loop);
    gtk_widget_destroy(d.dialog);
    g_main_loop_unref(d.loop);
    const int result = d.result;
    // Clears the pointers to the destroyed dialog and the released loop; only the result is
    // carried over.
    d = TemplateDialog{};
    d.result = result;
    return result;
}

// The result is stored first because runTemplateDialog reads it once the loop returns. Call this
// only while that loop runs, since an earlier quit has no effect.
void endTemplateDialog(TemplateDialog& d, int result) {
    d.result = result;
    g_main_loop_quit(d.loop);
}

}  // namespace setup::gtk
