#!/usr/bin/env bash
# The layering check refuses, naming file and line, an include of a higher floor, a host
# header outside the platform, and a floor library that links one above it; and accepts each
# tree once the fault is gone.
set -euo pipefail
checker="$1"
cmake_lists="$2"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/graphics" "$tree/src/shell" "$tree/src/setup" "$tree/src/platform" "$tree/tools"
printf '// a shell file\n#include "graphics/layers.h"\n' > "$tree/src/shell/app.cpp"
printf '// a graphics file\n#include <cstdio>\n#include "shell/input.h"\n' > "$tree/src/graphics/fades.cpp"
printf '// the installer\n#include "platform/platform.h"\n' > "$tree/src/setup/setup.cpp"
printf '// a backend\n#include <SDL.h>\n#include <unistd.h>\n' > "$tree/src/platform/window.cpp"
printf '// a vmtool command\n#include "shell/screens.h"\n' > "$tree/tools/command.cpp"

# $1: what the tree holds; the check must fail with exactly the one report $2.
refused() {
    local out
    if out="$(python3 "$checker" "$tree")"; then echo "$1 passed the check"; exit 1; fi
    grep -qxF "$2" <<<"$out" || { echo "$1: unexpected report: $out"; exit 1; }
    [ "$(grep -c "^$tree/" <<<"$out")" = 1 ] || { echo "$1: wrong count: $out"; exit 1; }
}
accepted() { python3 "$checker" "$tree" || { echo "$1 was refused"; exit 1; }; }

refused "an upward include" "$tree/src/graphics/fades.cpp:3: graphics includes shell, a floor above it"
sed -i 's|shell/input.h|core/game_state.h|' "$tree/src/graphics/fades.cpp"
accepted "a downward include"

printf '// the installer\n#include "graphics/bitmap.h"\n' > "$tree/src/setup/setup.cpp"
refused "the installer reaching graphics" \
    "$tree/src/setup/setup.cpp:2: setup includes graphics, a floor above it"
printf '// the installer\n#include "core/folders.h"\n' > "$tree/src/setup/setup.cpp"
accepted "the installer on the core"

printf '// a graphics file\n#include <SDL.h>\n' > "$tree/src/graphics/present.cpp"
refused "SDL in graphics" \
    "$tree/src/graphics/present.cpp:2: includes <SDL.h>: SDL is the platform's to include"
printf '// a graphics file\n#include <sys/stat.h>\n' > "$tree/src/graphics/present.cpp"
refused "POSIX in graphics" \
    "$tree/src/graphics/present.cpp:2: includes <sys/stat.h>: POSIX is the platform's to include"
rm "$tree/src/graphics/present.cpp"
printf '// the installer\n#include <gtk/gtk.h>\n' > "$tree/src/setup/setup.cpp"
refused "GTK outside the installer's dialogs" \
    "$tree/src/setup/setup.cpp:2: includes <gtk/gtk.h>: GTK is the platform's and the installer's dialogs' to include"
printf '// the installer\n#include <unistd.h>\n' > "$tree/src/setup/setup.cpp"
refused "POSIX in the installer" \
    "$tree/src/setup/setup.cpp:2: includes <unistd.h>: POSIX is the platform's to include"
printf '// the installer\n#include "core/folders.h"\n' > "$tree/src/setup/setup.cpp"
printf '// a vmtool command\n#include <dirent.h>\n' > "$tree/tools/command.cpp"
refused "POSIX in vmtool" \
    "$tree/tools/command.cpp:2: includes <dirent.h>: POSIX is the platform's to include"
printf '// a vmtool command\n#include "setup/texts.h"\n' > "$tree/tools/command.cpp"
refused "vmtool reaching the installer" \
    "$tree/tools/command.cpp:2: tools include setup, which is no floor of the game"
printf '// a vmtool command\n#include "shell/screens.h"\n' > "$tree/tools/command.cpp"
accepted "the host's headers in the platform alone"

# The build itself: the project's own CMakeLists.txt passes, and fails once the graphics
# library links the message window's.
cp "$cmake_lists" "$tree/CMakeLists.txt"
accepted "the project's CMakeLists.txt"
grep -q '^target_link_libraries(vm_graphics PUBLIC vm_sound)$' "$tree/CMakeLists.txt" ||
    { echo "the graphics library's link line has changed: update this test"; exit 1; }
sed -i 's|^target_link_libraries(vm_graphics PUBLIC vm_sound)$|target_link_libraries(vm_graphics PUBLIC vm_sound\n                      vm_msgwin)|' "$tree/CMakeLists.txt"
line="$(grep -n '^target_link_libraries(vm_graphics' "$tree/CMakeLists.txt" | cut -d: -f1)"
refused "an upward link" \
    "$tree/CMakeLists.txt:$line: vm_graphics links vm_msgwin, a library above its floor"
sed -i '/^                      vm_msgwin)$/d; s|^target_link_libraries(vm_graphics PUBLIC vm_sound$|target_link_libraries(vm_graphics PUBLIC vm_sound)|' "$tree/CMakeLists.txt"
accepted "the link restored"
