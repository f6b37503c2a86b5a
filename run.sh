#!/usr/bin/env bash
# Installs what is missing, builds the game and the demo medium, and plays.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Velmoranth vmtool
data="${XDG_DATA_HOME:-$HOME/.local/share}/velmoranth"
medium="$data/medium"
mkdir -p "$data/install/SaveData"
./build/vmtool medium "$medium"
./build/vmtool scenario build content/town "$medium"
# Until the opening and the day loop are part of the game, play the demo's welcome scene.
./build/vmtool script asm content/demo/welcome.vms "$medium/WELCOME.SCR"
./build/vmtool msg build content/demo/welcome.txt "$medium/WELCOME.MSG"
game="$PWD/build/Velmoranth"
cd "$medium"
exec "$game" --source-dir "$medium" --install-dir "$data/install" \
  --run-script WELCOME.SCR --messages WELCOME.MSG "$@"
