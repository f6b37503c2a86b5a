// Dialogs laid out from their templates: controls placed at template positions in dialog
// units, named by their ids, run modally until a handler ends them.
#pragma once

#include <gtk/gtk.h>

namespace setup::gtk {

struct TemplateDialog {
    GtkWidget* dialog = nullptr;
    GtkWidget* area = nullptr;  // the fixed layout the controls go into
    GMainLoop* loop = nullptr;
    int result = 0;             // the id the dialog ended with (1 OK, 2 Cancel)
};

// A modal dialog with a caption and no close box, width x height dialog units.
void makeTemplateDialog(TemplateDialog& d, GtkWindow* parent, const char* title, int width,
                        int height);
// Puts a control at a template position and names it (name may be null).
GtkWidget* place(TemplateDialog& d, GtkWidget* control, int x, int y, int width, int height,
                 const char* name);
// A push button that emits the dialog's response id when clicked (named by the id).
GtkWidget* placeButton(TemplateDialog& d, const char* label, int id, int x, int y, int width,
                       int height, bool isDefault);
// Runs the dialog until endTemplateDialog; Esc and the window manager's close end it with
// Cancel (2) through the response handler the caller connected.
int runTemplateDialog(TemplateDialog& d);
void endTemplateDialog(TemplateDialog& d, int result);

}  // namespace setup::gtk
