// MessageBox as a GTK message dialog.
#include <string>

#include "setup/gtk_ui.h"
#include "setup/texts.h"

namespace setup::gtk {
namespace {

// Builds modal message boxes on GTK and waits for the answer in a nested main loop. makeBox
// creates a box without buttons, and each GtkPrompter method then adds its own labelled ones, runs
// the box and destroys it. findByName stands apart from them and searches a widget tree by name.
GtkMessageType messageType(Icon icon) {
    switch (icon) {
        case Icon::Exclamation: return GTK_MESSAGE_WARNING;
        case Icon::Stop: return GTK_MESSAGE_ERROR;
        case Icon::Question: return GTK_MESSAGE_QUESTION;
        case Icon::None: break;
    }
    return GTK_MESSAGE_OTHER;
}

// The standard icon of the message type; a box without an icon type gets none.
const char* iconName(Icon icon) {
    switch (icon) {
        case Icon::Exclamation: return "dialog-warning";
        case Icon::Stop: return "dialog-error";
        case Icon::Question: return "dialog-question";
        case Icon::None: break;
    }
    return nullptr;
}

// GTK 3 message dialogs draw no image of their own any more: the icon goes in front of the
// text, in the row that holds it.
void addIcon(GtkWidget* box, Icon icon) {
    const char* name = iconName(icon);
    if (!name) return;
    GtkWidget* text = gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box));
    GtkWidget* row = gtk_widget_get_parent(text);
    // This relies on how GTK nests the message area; if the parent is not a box, the dialog simply
    // appears without an icon.
    if (!GTK_IS_BOX(row)) return;
    GtkWidget* image = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
    gtk_widget_set_name(image, "icon");
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    gtk_box_pack_start(GTK_BOX(row), image, FALSE, FALSE, 0);
    // Packing puts the image behind the text already in the row, so it is moved to position 0.
    gtk_box_reorder_child(GTK_BOX(row), image, 0);
    // gtk_dialog_run shows the dialog but not children added later, so the image needs its own
    // show.
    gtk_widget_show(image);
}

GtkWidget* makeBox(GtkWindow* parent, std::string_view text, std::string_view title, Icon icon) {
    // A string_view need not end in a zero byte, so GTK gets a copy. It is passed through "%s",
    // which keeps a '%' in the text from being read as a format.
    const std::string body(text);
    GtkWidget* box = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, messageType(icon),
                                            GTK_BUTTONS_NONE, "%s", body.c_str());
    gtk_window_set_title(GTK_WINDOW(box), std::string(title).c_str());
    addIcon(box, icon);
    return box;
}

}  // namespace

void GtkPrompter::message(std::string_view text, std::string_view title, Icon icon) {
    GtkWidget* box = makeBox(parent_, text, title, icon);
    gtk_dialog_add_button(GTK_DIALOG(box), texts::kConfirm, GTK_RESPONSE_OK);
    // The answer is ignored: closing the box counts the same as pressing its button.
    gtk_dialog_run(GTK_DIALOG(box));
    gtk_widget_destroy(box);
}

bool GtkPrompter::askYesNo(std::string_view text, std::string_view title) {
    GtkWidget* box = makeBox(parent_, text, title, Icon::Question);
    gtk_dialog_add_button(GTK_DIALOG(box), texts::kYes, GTK_RESPONSE_YES);
    gtk_dialog_add_button(GTK_DIALOG(box), texts::kNo, GTK_RESPONSE_NO);
    // Enter answers No unless the player moves to Yes. The call has to follow the buttons, since
    // GTK looks for the matching one among those already added.
    gtk_dialog_set_default_response(GTK_DIALOG(box), GTK_RESPONSE_NO);
    // Esc or closing the box returns another response id and so also counts as No.
    const bool yes = gtk_dialog_run(GTK_DIALOG(box)) == GTK_RESPONSE_YES;
    gtk_widget_destroy(box);
    return yes;
}

GtkWidget* findByName(GtkWidget* root, const char* name) {
    if (!root) return nullptr;
    // The root itself can match. GTK reports the class name for a widget that was never named, so
    // "GtkLabel" would find the first unnamed label.
    if (g_strcmp0(gtk_widget_get_name(root), name) == 0) return root;
    if (!GTK_IS_CONTAINER(root)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(root));
    GtkWidget* found = nullptr;
    // The search goes depth first and stops at the first match, so of two widgets with the same
    // name the earlier one wins.
    for (GList* c = children; c && !found; c = c->next) found = findByName(GTK_WIDGET(c->data), name);
    // Only the list belongs to the caller; the widgets in it stay with their container.
    g_list_free(children);
    return found;
}

}  // namespace setup::gtk
