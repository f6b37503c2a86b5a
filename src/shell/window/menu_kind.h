// The shell's setter of the list window's menu kind, used by the place chooser.
#pragma once

namespace shell {

// 0 plain menu, 1 area menu with pictures, 2 place menu with map markers.
void setMenuKind(int v);

}  // namespace shell
