#!/usr/bin/env bash
# A scene assembled by vmtool runs on the demo medium with --run-script: two messages and an
# inline text clicked through by scripted input, then a menu with a sub-menu: the sub-menu
# is cancelled back to its parent (which opens on the item chosen before), chosen again, and
# its second item taken with the pointer. Words and flags change on the way and the scene
# ends with its code.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$1 vmtool=$2 work=$3
. "$here/lib/scene_medium.sh"
fresh_medium
cd "$work"
cat > scene.txt <<'TXT'
@@ 0
「早上好。」
@@ 1
今天的天气很好。
TXT
cat > scene.vms <<'VMS'
        WORK 10 = 1
        MSG 0
        WORK 10 = 2
        FLAG 33 1
        MSG 1
        WORK 10 = 3
        MSG2 bye
        WORK 10 = 4
        CMDENT top
        MENU
top:    .menu
        .item 1 school "学校"
        .item 1 more   "更多"
sub:    .menu top
        .item 1 shop   "商店"
        .item 1 park   "公园"
school: EXIT 1
more:   WORK 11 += 1
        CMDENT sub
        MENU
shop:   EXIT 2
park:   FLAG 40 1
        WORK 12 = 7
        EXIT 5
bye:    .text "再见"
VMS
"$vmtool" msg build scene.txt scene.msg
"$vmtool" script asm scene.vms scene.scr
# One click a text, each well after the page is drawn; in the menu: one item down, choose,
# cancel the sub-menu, choose the parent's remembered item again, one item down, choose.
printf '%s\n' '30 click' '60 click' '90 click' '110 move 300 40' '130 click' '150 rclick' \
  '170 click' '190 move 300 80' '210 click' > clicks.txt
cd medium
"$game" --headless --run-script ../scene.scr --messages ../scene.msg --input ../clicks.txt \
  --trace ../trace.txt --dump-state ../s.json --source-dir . --install-dir ../install \
  --snap 20:../first.png --snap 140:../sub.png
cd ..
grep -qx 'SCR_EXIT(5)' trace.txt
python3 - trace.txt s.json "$here" sub.png <<'PY'
import json, sys
sys.path.insert(0, sys.argv[3])
from snapshot import read_png, white
# The sub-menu stands in the list window, its first item on the highlight line.
sub = read_png(sys.argv[4])
assert white(sub, 98, 464, 528) > 50, white(sub, 98, 464, 528)
lines = [l.rstrip("\n") for l in open(sys.argv[1])]
flow = [l for l in lines if l.startswith(("MSG", "WORK (1", "getmsg", "MENU", "EXIT", "FLAG (40"))]
assert flow == ["WORK (10) (47) (1)", "MSG (0)", "getmsg(0)", "WORK (10) (47) (2)", "MSG (1)",
                "getmsg(1)", "WORK (10) (47) (3)", "MSG2 (85)", "WORK (10) (47) (4)", "MENU",
                "WORK (11) (48) (1)", "MENU", "WORK (11) (48) (1)", "MENU", "FLAG (40) (1)",
                "WORK (12) (47) (7)", "EXIT (5)"], flow
s = json.load(open(sys.argv[2]))
assert s["work"][10:13] == [4, 2, 7] and s["flags"][33] == 1 and s["flags"][40] == 1, s["work"][10:13]
assert s["script"]["result"] == 5 and s["script"]["halted"] == 0, s["script"]
assert s["list"]["active"] == 0, s["list"]
assert 210 < s["frameCounter"] < 240, s["frameCounter"]
PY
# Without the clicks the scene stands at its first message, in the wait-icon mode.
cd medium
status=0
"$game" --headless --run-script ../scene.scr --messages ../scene.msg --frames 100 \
  --dump-state ../waiting.json --source-dir . --install-dir ../install 2>/dev/null || status=$?
[ "$status" -eq 3 ]
cd ..
python3 - waiting.json <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["mode"] == 8 and s["work"][10] == 1 and s["flags"][33] == 0, s
assert s["script"]["running"] == 1 and s["script"]["result"] == -1, s["script"]
PY
