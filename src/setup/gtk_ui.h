// The installer's GTK windows: message boxes, the install dialog, the folder browser and
// the full-screen title frame. Widgets carry their template ids as names ("1007").
#pragma once

#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "setup/install_checks.h"
#include "setup/menu_items.h"
#include "setup/prompter.h"
#include "setup/title_picture.h"

namespace setup::gtk {

// Message boxes over a parent window (may be null), with our own Chinese button labels.
class GtkPrompter : public Prompter {
public:
    explicit GtkPrompter(GtkWindow* parent) : parent_(parent) {}
    void message(std::string_view text, std::string_view title, Icon icon) override;
    bool askYesNo(std::string_view text, std::string_view title) override;

private:
    GtkWindow* parent_;
};

// Template positions are in dialog units; a unit is this many pixels.
constexpr int kDialogUnitPixels = 2;

// The install dialog, run modally: Ok or Cancel as its OK button's checks decide.
DialogResult runInstallDialog(GtkWindow* parent, Prompter& prompter);
// The folder browser, run modally: the folder chosen with OK (GBK), nullopt on Cancel.
std::optional<std::string> runFolderBrowser(GtkWindow* parent);

// The title tiled over width x height in the picture's own palette.
cairo_surface_t* titleSurface(const TitlePicture& picture, int width, int height);
// The frame: titled, at the top-left corner, width x height, showing the tiled title.
GtkWidget* makeTitleFrame(const TitlePicture& picture, int width, int height);

// The whole installer with its windows (no arguments given): the single-instance checks,
// the reinstall question, the title frame, the dialog and the records. Exit status.
int runInstaller(const Programs& programs);

// A widget by its name below a window, for the dialogs' handlers and for tests.
GtkWidget* findByName(GtkWidget* root, const char* name);

}  // namespace setup::gtk
