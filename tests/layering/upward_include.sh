#!/usr/bin/env bash
# The layering check refuses an include of a higher floor, naming the file and line, and
# accepts the same tree once the include points downward.
set -euo pipefail
checker="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/graphics" "$tree/shell" "$tree/setup"
printf '// a shell file\n#include "graphics/layers.h"\n' > "$tree/shell/app.cpp"
printf '// a graphics file\n#include <cstdio>\n#include "shell/input.h"\n' > "$tree/graphics/fades.cpp"
printf '// the installer\n#include "platform/platform.h"\n' > "$tree/setup/setup.cpp"

if out="$(python3 "$checker" "$tree")"; then
    echo "an upward include passed the check"; exit 1
fi
grep -qx "$tree/graphics/fades.cpp:3: graphics includes shell, a floor above it" <<<"$out" ||
    { echo "unexpected report: $out"; exit 1; }
[ "$(grep -c 'a floor above it' <<<"$out")" = 1 ] || { echo "wrong count: $out"; exit 1; }

printf '// the installer\n#include "graphics/bitmap.h"\n' > "$tree/setup/setup.cpp"
sed -i 's|shell/input.h|core/game_state.h|' "$tree/graphics/fades.cpp"
if python3 "$checker" "$tree" >/dev/null; then echo "the installer reached graphics"; exit 1; fi

printf '// the installer\n#include "core/folders.h"\n' > "$tree/setup/setup.cpp"
python3 "$checker" "$tree"
