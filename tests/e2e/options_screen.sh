#!/usr/bin/env bash
# A scene's EXEC opens the options screen: "音乐" then "音乐ＯＮ" restarts the music on row 3,
# a click answers the confirmation, and "结束" (three rows down) returns to the day with the
# command menu on "系统", where the scene goes on to its end. The options screen is snapped.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
source "$here/lib/scene_medium.sh"
fresh_medium
cd "$work/medium"
printf 'EXEC 0\nEXIT 5\n' > "$work/options.vms"
"$vmtool" script asm "$work/options.vms" OPTIONS.SCR
printf '%s\n' "40 click" "60 click" "80 click" "100 key DOWN" "101 key DOWN" "102 key DOWN" \
  "120 click" > "$work/input.txt"
"$game" --headless --frames 200 --source-dir "$work/medium" --install-dir "$work/install" \
  --run-script OPTIONS.SCR --input "$work/input.txt" --trace "$work/trace.txt" \
  --dump-state "$work/state.json" --snap 30:"$work/options.png"
grep -qx 'SCR_EXIT(5)' "$work/trace.txt"
test "$(grep -c '^mawaitm()$' "$work/trace.txt")" -eq 1
python3 - "$here" "$work" <<'PY'
import json, os, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png, white
work = sys.argv[2]
s = json.load(open(os.path.join(work, "state.json")))
assert s["mode"] == 7 and s["musicRow"] == 3 and s["music"] == 1, s
assert s["list"]["active"] == 1 and s["list"]["highlighted"] == 4, s["list"]
rows = read_png(os.path.join(work, "options.png"))
# "音乐" on the highlight line, and the opening text's two lines in the message window.
assert white(rows, 120, 464, 600) > 20, white(rows, 120, 464, 600)
assert white(rows, 366, 40, 300) > 50 and white(rows, 398, 40, 300) > 50
PY
