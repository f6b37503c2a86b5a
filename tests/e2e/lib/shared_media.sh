#!/usr/bin/env bash
# Builds, once for a whole test run, the media the end-to-end runs start from: the demo medium
# (OUT/demo), the demo medium with the test town built into it (OUT/town) and the one with
# the demo story (OUT/story). Each run copies
# its own from here (see scene_medium.sh), so vmtool paints the pictures and speaks the
# voices once rather than once per run, which matters most in the sanitizer build.
# Usage: shared_media.sh VMTOOL TOWN_SOURCE STORY_SOURCE OUT
set -euo pipefail
vmtool=$1 town=$2 story=$3 out=$4
rm -rf "$out" && mkdir -p "$out"
"$vmtool" medium "$out/demo.part" >/dev/null
cp -r "$out/demo.part" "$out/town.part"
"$vmtool" scenario build "$town" "$out/town.part" >/dev/null
cp -r "$out/demo.part" "$out/story.part"
"$vmtool" scenario build "$story" "$out/story.part" >/dev/null
# Whole folders only: a run never copies a medium that was cut short.
mv "$out/demo.part" "$out/demo"
mv "$out/town.part" "$out/town"
mv "$out/story.part" "$out/story"
