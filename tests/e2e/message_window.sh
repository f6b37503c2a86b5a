#!/usr/bin/env bash
# A scene shows a two-page message with a voice line: the first page waits in the wait mode
# for a scripted click, the second for another; a one-page message ending in "~" then lets
# the script go on without a click. Trace, snapshots and the dumped state are checked.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
add_voice_line
cd "$work/medium"
cat > "$work/scene.vms" <<'VMS'
        MSG 0
        MSG 1
        EXIT 3
VMS
cat > "$work/texts.txt" <<'TXT'
@@ 0
@P(A,001)「早上好，你醒了吗？」
今天的天气很好。
@@ 1
走吧。~
TXT
"$vmtool" script asm "$work/scene.vms" "$work/scene.scr"
"$vmtool" msg build "$work/texts.txt" "$work/scene.msg"
printf '20 click\n40 click\n' > "$work/input.txt"
"$game" --headless --run-script "$work/scene.scr" --messages "$work/scene.msg" \
  --source-dir "$work/medium" --input "$work/input.txt" --frames 200 \
  --trace "$work/trace.txt" --dump-state "$work/s.json" \
  --snap 10:"$work/page1.png" --snap 30:"$work/page2.png"
# The voice starts with the first page; each page waits once; the script ends after the
# second click and the "~" text, which needs none.
grep -E '^(\[@P\]|@WaitPad|SCR_EXIT)' "$work/trace.txt" > "$work/flow.txt"
printf '%s\n' '[@P]SndPlayXa(0,001)' '@WaitPad()' '@WaitPad()' 'SCR_EXIT(3)' | diff - "$work/flow.txt"
python3 - "$here" "$work" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from snapshot import read_png as pixels, white
work = sys.argv[2]
s = json.load(open(work + "/s.json"))
assert s["mode"] == 7, s["mode"]
assert s["script"]["result"] == 3, s["script"]
assert 40 < s["frameCounter"] < 50, s["frameCounter"]

page1, page2 = pixels(work + "/page1.png"), pixels(work + "/page2.png")
# Line 0 of the window is drawn at (42, 364): page 1 holds 11 characters, page 2 eight.
assert white(page1, 364, 42, 42 + 11 * 32) > 200, white(page1, 364, 42, 42 + 11 * 32)
assert white(page2, 364, 42, 42 + 8 * 32) > 200
assert white(page2, 364, 42 + 8 * 32, 600) == 0
assert white(page1, 396, 42, 600) == 0  # one line per page
PY
