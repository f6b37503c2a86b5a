// The folder browser (template 1536): current folder, its sub-folders and the drives.
#include "platform/host/gbk_text.h"
#include "setup/dialog_template.h"
#include "setup/folder_browser_model.h"
#include "setup/gtk_ui.h"
#include "setup/setup_state.h"
#include "setup/texts.h"

namespace setup::gtk {
namespace {

// Shows the folder in state().currentFolder with its sub-folders and the mapped drives, and lets
// the player walk through them. Activating a row or changing the drive goes through enterEntry or
// enterDrive, which move state().currentFolder, and refill then redraws from that shared state.
// The response handler stores the outcome in the FolderBrowser on runFolderBrowser's stack and
// ends the modal run. Handlers get a pointer to that object, so it has to outlive the run.
constexpr int kOk = 1, kCancel = 2;

struct FolderBrowser {
    TemplateDialog t;
    GtkEntry* current = nullptr;
    GtkTreeView* list = nullptr;
    GtkListStore* entries = nullptr;
    GtkComboBoxText* drives = nullptr;
    // Row n of the list store shows listed[n]; a handler takes the GBK entry from here because the
    // store holds only the UTF-8 text.
    std::vector<std::string> listed;  // GBK, in list order
    std::vector<std::string> driveList;
    std::string workDir;
    bool chosen = false;
};

std::string utf8(const std::string& gbk) { return platform::gbkToUtf8(gbk).value_or(gbk); }

void refill(FolderBrowser& b) {
    const std::string& folder = state().currentFolder;
    gtk_entry_set_text(b.current, utf8(folder).c_str());
    gtk_list_store_clear(b.entries);
    // Rows and listed are rebuilt together in the same order, otherwise an activated row would
    // enter a different folder.
    b.listed = subfolderEntries(folder);
    for (const auto& entry : b.listed) {
        GtkTreeIter row;
        gtk_list_store_append(b.entries, &row);
        gtk_list_store_set(b.entries, &row, 0, utf8(entry).c_str(), -1);
    }
}

void onRowActivated(GtkTreeView*, GtkTreePath* path, GtkTreeViewColumn*, gpointer data) {
    auto& b = *static_cast<FolderBrowser*>(data);
    const int row = gtk_tree_path_get_indices(path)[0];
    if (row < 0 || size_t(row) >= b.listed.size()) return;
    std::string folder = state().currentFolder;
    // The local copy only feeds enterEntry; enterFolder inside it updates state().currentFolder,
    // which refill reads. On failure the list stays as it was.
    if (enterEntry(folder, b.listed[size_t(row)])) refill(b);
}

void onDriveChanged(GtkComboBox* combo, gpointer data) {
    auto& b = *static_cast<FolderBrowser*>(data);
    const int index = gtk_combo_box_get_active(combo);
    // GTK reports -1 when no drive is active.
    if (index < 0 || size_t(index) >= b.driveList.size()) return;
    std::string folder = state().currentFolder;
    if (enterDrive(folder, b.driveList[size_t(index)])) refill(b);
}

void onResponse(GtkDialog*, int id, gpointer data) {
    auto& b = *static_cast<FolderBrowser*>(data);
    // Esc and the window manager's close arrive with ids other than 1, so whatever is not OK
    // counts as Cancel.
    b.chosen = id == kOk;
    if (b.chosen) b.workDir = browserResult(state().currentFolder);
    endTemplateDialog(b.t, b.chosen ? kOk : kCancel);
}

}  // namespace

std::optional<std::string> runFolderBrowser(GtkWindow* parent) {
    FolderBrowser b;
    // A bare "D:" has to become "D:\" first, because isRoot recognises only the three-character
    // form and the list would otherwise offer "[..]" at a root.
    state().currentFolder = browsedFolder(state().currentFolder);
    makeTemplateDialog(b.t, parent, texts::kBrowse, 175, 133);
    place(b.t, gtk_label_new(texts::kCurrentFolder), 6, 6, 37, 8, nullptr);
    GtkWidget* current = gtk_entry_new();
    gtk_editable_set_editable(GTK_EDITABLE(current), FALSE);
    b.current = GTK_ENTRY(place(b.t, current, 6, 16, 96, 13, "1152"));
    b.entries = gtk_list_store_new(1, G_TYPE_STRING);
    GtkWidget* list = gtk_tree_view_new_with_model(GTK_TREE_MODEL(b.entries));
    // The tree view holds its own reference, so the store lives as long as the view and b.entries
    // stays usable.
    g_object_unref(b.entries);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(list), FALSE);
    gtk_tree_view_append_column(
        GTK_TREE_VIEW(list), gtk_tree_view_column_new_with_attributes(
                                 "", gtk_cell_renderer_text_new(), "text", 0, nullptr));
    // The list is named here because place gets the scroller, which stays unnamed.
    gtk_widget_set_name(list, "1120");
    b.list = GTK_TREE_VIEW(list);
    GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
                                   GTK_POLICY_ALWAYS);
    gtk_container_add(GTK_CONTAINER(scroller), list);
    place(b.t, scroller, 6, 32, 96, 68, nullptr);
    GtkWidget* drivesLabel = gtk_label_new_with_mnemonic(texts::kDrives);
    place(b.t, drivesLabel, 6, 105, 41, 8, nullptr);
    placeButton(b.t, texts::kConfirm, kOk, 110, 15, 58, 15, true);
    placeButton(b.t, texts::kGiveUp, kCancel, 110, 33, 58, 15, false);
    GtkWidget* drives = gtk_combo_box_text_new();
    b.drives = GTK_COMBO_BOX_TEXT(place(b.t, drives, 6, 115, 96, 14, "1000"));
    gtk_label_set_mnemonic_widget(GTK_LABEL(drivesLabel), drives);

    refill(b);
    b.driveList = driveEntries();
    for (const auto& entry : b.driveList) gtk_combo_box_text_append_text(b.drives, entry.c_str());
    // The drive is selected before "changed" is connected. With the handler already in place,
    // opening at "C:\Games" would run enterDrive and jump to "C:\". An index of -1 leaves nothing
    // selected.
    gtk_combo_box_set_active(GTK_COMBO_BOX(drives),
                             driveEntryIndex(b.driveList, state().currentFolder));
    g_signal_connect(drives, "changed", G_CALLBACK(onDriveChanged), &b);
    g_signal_connect(list, "row-activated", G_CALLBACK(onRowActivated), &b);
    g_signal_connect(b.t.dialog, "response", G_CALLBACK(onResponse), &b);
    gtk_widget_grab_focus(list);
    runTemplateDialog(b.t);
    if (!b.chosen) return std::nullopt;
    return b.workDir;
}

}  // namespace setup::gtk
