// The install dialog (template 130): the folder field, Browse, and the checks of OK.
#include "platform/host/gbk_text.h"
#include "setup/dialog_template.h"
#include "setup/gtk_ui.h"
#include "setup/texts.h"

namespace setup::gtk {
namespace {

// Asks for the install folder and keeps the dialog open until checkInstallFolder accepts the text
// or gives up, or the player cancels. Browse replaces the text with the folder runFolderBrowser
// returns, and OK checks whatever the field then holds. The handlers share the InstallDialog on
// runInstallDialog's stack, whose result field carries the answer out.
constexpr int kOk = 1, kCancel = 2, kBrowseId = 1003;

struct InstallDialog {
    TemplateDialog t;
    GtkEntry* folder = nullptr;
    Prompter* prompter = nullptr;
    DialogResult result = DialogResult::Cancel;
};

void focusFolder(InstallDialog& d) {
    gtk_widget_grab_focus(GTK_WIDGET(d.folder));
    gtk_editable_select_region(GTK_EDITABLE(d.folder), 0, -1);
}

void setFolderText(InstallDialog& d, const std::string& gbk) {
    gtk_entry_set_text(d.folder, platform::gbkToUtf8(gbk).value_or(gbk).c_str());
}

void onBrowse(GtkButton*, gpointer data) {
    auto& d = *static_cast<InstallDialog*>(data);
    // Cancelling the browser leaves the typed text alone; the field gets the focus back either
    // way.
    if (auto chosen = runFolderBrowser(GTK_WINDOW(d.t.dialog))) setFolderText(d, *chosen);
    focusFolder(d);
}

void onResponse(GtkDialog*, int id, gpointer data) {
    auto& d = *static_cast<InstallDialog*>(data);
    if (id != kOk) {
        d.result = DialogResult::Cancel;
        endTemplateDialog(d.t, kCancel);
        return;
    }
    d.result = checkInstallFolder(gtk_entry_get_text(d.folder), *d.prompter);
    // Stay does not end the dialog, so the modal run goes on with the text selected for
    // correction.
    if (d.result == DialogResult::Stay) {
        focusFolder(d);
        return;
    }
    endTemplateDialog(d.t, d.result == DialogResult::Ok ? kOk : kCancel);
}

}  // namespace

DialogResult runInstallDialog(GtkWindow* parent, Prompter& prompter) {
    InstallDialog d;
    d.prompter = &prompter;
    makeTemplateDialog(d.t, parent, texts::kDialogTitle, 227, 73);
    placeButton(d.t, texts::kStartInstall, kOk, 6, 52, 50, 14, true);
    placeButton(d.t, texts::kGiveUp, kCancel, 61, 52, 50, 14, false);
    place(d.t, gtk_label_new(texts::kAskFolder), 5, 15, 85, 8, nullptr);
    GtkWidget* entry = gtk_entry_new();
    // GTK counts characters here, while checkInstallFolder counts GBK bytes: 113 Chinese
    // characters fit the field but make 226 bytes and are refused there.
    gtk_entry_set_max_length(GTK_ENTRY(entry), int(kMaxFolderText));
    gtk_entry_set_activates_default(GTK_ENTRY(entry), TRUE);
    d.folder = GTK_ENTRY(place(d.t, entry, 5, 30, 169, 14, "1007"));
    // Browse is a plain button with its own handler. Made by placeButton it would emit a response,
    // and onResponse treats each id but OK as Cancel.
    GtkWidget* browse = gtk_button_new_with_label(texts::kBrowse);
    place(d.t, browse, 181, 30, 42, 14, std::to_string(kBrowseId).c_str());
    g_signal_connect(browse, "clicked", G_CALLBACK(onBrowse), &d);
    g_signal_connect(d.t.dialog, "response", G_CALLBACK(onResponse), &d);
    setFolderText(d, initialInstallFolder());
    focusFolder(d);
    runTemplateDialog(d.t);
    return d.result;
}

}  // namespace setup::gtk
