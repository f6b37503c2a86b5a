#!/usr/bin/env bash
# The demo's welcome scene in its English sample translation: the texts laid out by words
# still take the clicks the scene's pages and menu ask for, through the walk to the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
. "$here/lib/welcome_walk.sh"
fresh_medium
demo="$here/../../content/demo"
"$vmtool" text apply "$demo/welcome.vms" "$demo/welcome.en.po" "$work/en" > "$work/apply.txt"
grep -q 'translated 12, untranslated 0, fuzzy 0' "$work/apply.txt"
if grep -q '上街走走' "$work/en/welcome.vms"; then exit 1; fi
"$vmtool" script asm "$work/en/welcome.vms" "$work/medium/WELCOME.SCR"
"$vmtool" msg build "$work/en/welcome.txt" "$work/medium/WELCOME.MSG"
play_welcome_walk
