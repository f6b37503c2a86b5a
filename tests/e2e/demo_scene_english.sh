#!/usr/bin/env bash
# The demo's welcome scene in its English sample translation: the texts laid out by words
# still take the clicks the scene's pages and menu ask for, through the walk to the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
demo="$here/../../content/demo"
"$vmtool" text apply "$demo/welcome.vms" "$demo/welcome.en.po" "$work/en" > "$work/apply.txt"
grep -q 'translated 12, untranslated 0, fuzzy 0' "$work/apply.txt"
! grep -q '上街走走' "$work/en/welcome.vms"
"$vmtool" script asm "$work/en/welcome.vms" "$work/medium/WELCOME.SCR"
"$vmtool" msg build "$work/en/welcome.txt" "$work/medium/WELCOME.MSG"
for f in 40 80 120 160 200 240 280; do echo "$f click"; done > "$work/input.txt"
cd "$work/medium"
"$game" --headless --frames 400 --source-dir "$work/medium" --install-dir "$work/install" \
  --run-script WELCOME.SCR --messages WELCOME.MSG --input "$work/input.txt" \
  --trace "$work/trace.txt" --dump-state "$work/state.json"
grep -qx 'SCR_EXIT(0)' "$work/trace.txt"
grep -qx 'dispcg(2):CH_A002.GNA' "$work/trace.txt"
python3 - "$work/state.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["work"][34:36] == [8, 30], s["work"][34:36]
PY
