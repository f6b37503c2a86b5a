#!/usr/bin/env bash
# The demo's welcome scene: it assembles from content/demo, and clicks carry it
# through its messages and its menu to the end, with the clock moved on by the walk.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
"$vmtool" script asm "$here/../../content/demo/welcome.vms" "$work/medium/WELCOME.SCR"
"$vmtool" msg build "$here/../../content/demo/welcome.txt" "$work/medium/WELCOME.MSG"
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
