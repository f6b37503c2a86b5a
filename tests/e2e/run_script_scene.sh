#!/usr/bin/env bash
# A scene assembled by vmtool runs on the demo medium with --run-script: two messages and an
# inline text shown in the message window and clicked through by scripted input; words and
# flags change on the way and the scene ends with its code.
set -euo pipefail
game=$1 vmtool=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
"$vmtool" medium "$work/medium" >/dev/null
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
        EXIT 5
bye:    .text "再见"
VMS
"$vmtool" msg build scene.txt scene.msg
"$vmtool" script asm scene.vms scene.scr
# One click a message page, each well after the page is drawn.
printf '30 click\n60 click\n90 click\n' > clicks.txt
cd medium
"$game" --headless --run-script ../scene.scr --messages ../scene.msg --input ../clicks.txt \
  --trace ../trace.txt --dump-state ../s.json --source-dir . --install-dir ../install \
  --snap 20:../first.png
cd ..
test -s first.png
grep -qx 'SCR_EXIT(5)' trace.txt
python3 - trace.txt s.json <<'PY'
import json, sys
lines = [l.rstrip("\n") for l in open(sys.argv[1])]
order = [l for l in lines if l.startswith(("MSG", "WORK (10)", "getmsg", "EXIT"))]
assert order == ["WORK (10) (47) (1)", "MSG (0)", "getmsg(0)", "WORK (10) (47) (2)", "MSG (1)",
                 "getmsg(1)", "WORK (10) (47) (3)", "MSG2 (10)", "WORK (10) (47) (4)",
                 "EXIT (5)"], order
s = json.load(open(sys.argv[2]))
assert s["work"][10] == 4 and s["flags"][33] == 1
assert s["script"]["result"] == 5 and s["script"]["halted"] == 0, s["script"]
assert 90 < s["frameCounter"] < 140, s["frameCounter"]
PY
# Without the clicks the scene stands at its first message, in the wait-icon mode.
cd medium
"$game" --headless --run-script ../scene.scr --messages ../scene.msg --frames 100 \
  --dump-state ../waiting.json --source-dir . --install-dir ../install
cd ..
python3 - waiting.json <<'PY'
import json, sys
s = json.load(open(sys.argv[1]))
assert s["mode"] == 8 and s["work"][10] == 1 and s["flags"][33] == 0, s
assert s["script"]["running"] == 1 and s["script"]["result"] == -1, s["script"]
PY
