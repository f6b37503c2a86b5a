#!/usr/bin/env bash
# The demo's welcome scene played without an input file: --auto clicks through its messages,
# --choose talks twice and then takes leave, and the run ends with the scene.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
"$vmtool" msg build "$here/../../content/demo/welcome.txt" "$work/WELCOME.MSG"
cd "$work/medium"
"$game" --headless --frames 2000 --source-dir . --install-dir "$work/install" \
  --run-script "$here/../../content/demo/welcome.vms" --messages "$work/WELCOME.MSG" \
  --auto --choose 1,1,2 --trace "$work/trace.txt" --trace-frames --dump-state "$work/state.json"
# Each menu is answered once, in order; its trace line is written once per menu opened.
test "$(grep -c ' choose(' "$work/trace.txt")" -eq 3
grep ' choose(' "$work/trace.txt" | sed 's/^\[[0-9]*\] //' | paste -sd, | grep -qx 'choose(1),choose(1),choose(2)'
test "$(grep -c ' menuselect()$' "$work/trace.txt")" -eq 3
grep -q '^\[[0-9]*\] SCR_EXIT(0)$' "$work/trace.txt"
python3 - "$work/state.json" <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["work"][20] == 2, s["work"][20]        # talked twice
assert s["script"]["result"] == 0, s["script"]
assert s["frameCounter"] < 2000, s["frameCounter"]
PY
