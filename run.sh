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
game="$PWD/build/Velmoranth"
cd "$medium"
exec "$game" --source-dir "$medium" --install-dir "$data/install" "$@"
