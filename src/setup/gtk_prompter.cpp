// MessageBox as a GTK message dialog.
#include <string>

#include "setup/gtk_ui.h"
#include "setup/texts.h"

namespace setup::gtk {
namespace {

// Shows messages and yes/no questions as modal GTK dialogs, and finds widgets by name. Both
// prompts build a box without buttons through makeBox, add their own labelled ones, block in
// gtk_dialog_run and then destroy the box, which the run itself leaves alive.
GtkMessageType messageType(Icon icon) {
    switch (icon) {
        case Icon::Exclamation: return GTK_MESSAGE_WARNING;
        case Icon::Stop: return GTK_MESSAGE_ERROR;
        case Icon::Question: return GTK_MESSAGE_QUESTION;
        case Icon::None: break;
    }
    return GTK_MESSAGE_OTHER;
}

GtkWidget* makeBox(GtkWindow* parent, std::string_view text, std::string_view title, Icon icon) {
    // A string_view need not end in a zero byte, so it is copied before GTK reads it as a C
    // string. The "%s" keeps a percent sign in the text from being read as a format.
    const std::string body(text);
    GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, messageType(icon),
                                            GTK_BUTTONS_NONE, "%s", body.c_str());
    gtk_window_set_title(GTK_WINDOW(box), std::string(title).c_str());
    return box;
}

}  // namespace

void GtkPrompter::message(std::string_view text, std::string_view title, Icon icon) {
    GtkWidget* box = makeBox(parent_, text, title, icon);
    gtk_dialog_add_button(GTK_DIALOG(box), texts::kConfirm, GTK_RESPONSE_OK);
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}

bool GtkPrompter::askYesNo(std::string_view text, std::string_view title) {
    GtkWidget* box = makeBox(parent_, text, title, Icon::Question);
    gtk_dialog_add_button(GTK_DIALOG(box), texts::kYes, GTK_RESPONSE_YES);
    gtk_dialog_add_button(GTK_DIALOG(box), texts::kNo, GTK_RESPONSE_NO);
    // Enter answers No unless the focus is moved, and closing the box or pressing Esc returns a
    // response other than YES, so it also counts as No.
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_NO);
    const bool yes = gtk_dialog_run(GTK_DIALOG(box)) == GTK_RESPONSE_YES;
    gtk_widget_destroy(box);
    return yes;
}

// Searches depth first, with root itself tested before its children, and returns the first match
// or null.
GtkWidget* findByName(GtkWidget* root, const char* name) {
    if (!root) return nullptr;
    if (g_strcmp0(gtk_widget_get_name(root), name) == 0) return root;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = findByName(GTK_WIDGET(c->data), name);
    // The list is ours to free, but the widgets in it still belong to their container.
    g_list_free(children);
    return found;
}

}  // namespace setup::gtk
