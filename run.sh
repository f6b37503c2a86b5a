#!/usr/bin/env bash
# Installs what is missing, builds the game, its installer and the demo medium with the demo
# story, installs the game on the first run, and plays.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Velmoranth vmtool setup
data="${XDG_DATA_HOME:-$HOME/.local/share}/velmoranth"
store="${XDG_CONFIG_HOME:-$HOME/.config}/Quillmarsh/SETUP.ini"
medium="$data/medium"
# Only what changed since the last start is built again (scripts/build-medium.sh).
./scripts/build-medium.sh ./build/vmtool content/story "$medium"
build="$PWD/build"
cd "$medium"
# The first run installs from the medium, as a player would with setup; later runs find
# the recorded folders.
if ! grep -qis '^\[Install Directory\]' "$store"; then
  "$build/setup" --unattended
fi
# As the menu entry starts it: in the medium's folder, the folders read from the records.
exec "$build/Velmoranth" "$@"
