// The menu kind belongs to the list window; the shell only hands it on.
#include "shell/window/menu_kind.h"

#include "msgwin/menus.h"

namespace shell {

void setMenuKind(int v) { msgwin::menuState().menuKind = v; }

}  // namespace shell
