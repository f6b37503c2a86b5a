#!/usr/bin/env bash
# Builds, once for a whole test run, the media the end-to-end runs start from: the demo medium
# (OUT/demo) and the demo medium with the test town built into it (OUT/town). Each run copies
# its own from here (see scene_medium.sh), so vmtool paints the pictures and speaks the
# voices once rather than once per run, which matters most in the sanitizer build.
# Usage: shared_media.sh VMTOOL TOWN_SOURCE OUT
set -euo pipefail
vmtool=$1 town=$2 out=$3
rm -rf "$out" && mkdir -p "$out"
"$vmtool" medium "$out/demo.part" >/dev/null
cp -r "$out/demo.part" "$out/town.part"
"$vmtool" scenario build "$town" "$out/town.part" >/dev/null
# Whole folders only: a run never copies a medium that was cut short.
mv "$out/demo.part" "$out/demo"
mv "$out/town.part" "$out/town"
